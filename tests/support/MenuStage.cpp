#include "tests/support/MenuStage.h"

#include "Platform/input/InputDevices.h"
#include "Platform/scene/Scene.h"

#include <fmt/format.h>

#include <stdexcept>

namespace vxm::test {
namespace {

constexpr ControllerID fakeControllerID = 1'000'000;

template <class NodeType>
void collectShown(const Node& parent, std::vector<NodeType*>& found)
{
    for (const NodePtr& child : parent.children()) {
        if (child->isHidden())
            continue;
        if (auto* node = dynamic_cast<NodeType*>(child.get()))
            found.push_back(node);
        collectShown(*child, found);
    }
}

std::vector<LabelNode*> shownLabels(const Node& root)
{
    std::vector<LabelNode*> labels;
    collectShown(root, labels);
    std::erase_if(labels, [](const LabelNode* label) { return label->text().empty(); });
    return labels;
}

Rect frameInScene(const LabelNode& label, const Scene& scene)
{
    const Rect frame = label.frame();
    const Point lower = label.parent()->convertTo(frame.origin(), scene);
    const Point upper = label.parent()->convertTo({frame.maxX(), frame.maxY()}, scene);
    return Rect::fromEdges(lower.x, lower.y, upper.x, upper.y);
}

}  // namespace

std::vector<std::string> visibleTexts(const Node& root)
{
    std::vector<std::string> texts;
    for (const LabelNode* label : shownLabels(root))
        texts.push_back(label->text());
    return texts;
}

std::vector<std::string> layoutProblems(const Scene& scene)
{
    std::vector<std::string> problems;
    const std::vector<LabelNode*> labels = shownLabels(scene);
    for (std::size_t index = 0; index < labels.size(); ++index) {
        const Rect frame = frameInScene(*labels[index], scene);
        if (!scene.frame().contains(frame))
            problems.push_back(fmt::format("'{}' leaves the scene", labels[index]->text()));
        for (std::size_t other = 0; other < index; ++other) {
            if (frame.intersects(frameInScene(*labels[other], scene)))
                problems.push_back(fmt::format("'{}' overlaps '{}'", labels[index]->text(), labels[other]->text()));
        }
    }
    return problems;
}

MenuStage::~MenuStage()
{
    InputDevices::shared().keyboard().releaseAll();
    InputDevices::shared().disconnect(fakeControllerID);
}

void MenuStage::show(ScenePresentationProviding& scene)
{
    show(scene.scenePresentation());
    step();
}

void MenuStage::hold(PresentationKey key, bool isDown)
{
    // Both enumerations list the keys that they share in one order.
    if (key != PresentationKey::f1)
        InputDevices::shared().keyboard().setPressed(static_cast<PhysicalKey>(key), isDown);
    if (isDown)
        input().keyDown(key);
    else
        input().keyUp(key);
    step();
}

void MenuStage::tapAll(std::initializer_list<PresentationKey> keys)
{
    for (const PresentationKey key : keys)
        tap(key);
}

void MenuStage::holdGamepad(const ExtendedGamepad& controls)
{
    InputDevices::shared().update({.id = fakeControllerID, .extendedGamepad = controls});
    step();
}

void MenuStage::holdRemote(const MicroGamepad& controls)
{
    InputDevices::shared().update({.id = fakeControllerID, .microGamepad = controls});
    step();
}

void MenuStage::tapGamepad(const ExtendedGamepad& controls)
{
    holdGamepad(controls);
    holdGamepad({});
}

CRTButtonNode& MenuStage::button(std::string_view title) const
{
    std::vector<CRTButtonNode*> buttons;
    if (const auto scene = renderer().currentPointerReceiver())
        collectShown(*scene, buttons);
    const auto found = std::ranges::find(buttons, title, &CRTButtonNode::title);
    if (found == buttons.end())
        throw std::runtime_error(fmt::format("No button '{}' is shown", title));
    return **found;
}

void MenuStage::clickButton(std::string_view title)
{
    const CRTButtonNode& target = button(title);
    click(target.convertTo({}, *target.scene()));
}

std::vector<std::string> MenuStage::texts() const
{
    const auto scene = renderer().currentPointerReceiver();
    return scene ? visibleTexts(*scene) : std::vector<std::string>{};
}

}  // namespace vxm::test
