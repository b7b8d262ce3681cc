#include "tests/support/MenuStage.h"

#include "Platform/base/Files.h"
#include "Platform/base/Text.h"
#include "Platform/input/InputDevices.h"
#include "Platform/media/FontFace.h"
#include "Platform/scene/Scene.h"
#include "Platform/scene/ShapeNode.h"
#include "Platform/scene/SpriteNode.h"
#include "Vexmoor_Editor/presentation/crt/TerminalText.h"

#include <fmt/format.h>

#include <limits>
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

/// A label of box-drawing characters draws a frame in text, as a terminal does.
bool drawsFrame(const LabelNode& label)
{
    const std::u32string text = text::scalars(label.text());
    return std::ranges::all_of(text, [](char32_t c) { return c == U' ' || (c >= U'\u2500' && c <= U'\u257F'); });
}

std::vector<LabelNode*> shownLabels(const Node& root)
{
    std::vector<LabelNode*> labels;
    collectShown(root, labels);
    std::erase_if(labels, [](const LabelNode* label) { return label->text().empty(); });
    return labels;
}

Rect frameInScene(const Node& node, const Scene& scene)
{
    const Rect frame = node.frame();
    const Point lower = node.parent()->convertTo(frame.origin(), scene);
    const Point upper = node.parent()->convertTo({frame.maxX(), frame.maxY()}, scene);
    return Rect::fromEdges(std::min(lower.x, upper.x), std::min(lower.y, upper.y), std::max(lower.x, upper.x),
                           std::max(lower.y, upper.y));
}

/// An outline that is drawn: a panel's, or a button's with its focus brackets.
struct Outline {
    Rect frame;
    const CRTButtonNode* button;
    std::string name;
};

template <class Filter>
std::vector<Outline> shownOutlines(const Scene& scene, const Filter& filter)
{
    std::vector<ShapeNode*> shapes;
    collectShown(scene, shapes);
    shapes = filter(shapes);
    std::vector<Outline> outlines;
    for (const ShapeNode* shape : shapes) {
        if (shape->strokeColor().alpha <= 0 || shape->lineWidth() <= 0 || !shape->path().bounds())
            continue;
        const Rect frame = frameInScene(*shape, scene);
        const auto* button = dynamic_cast<const CRTButtonNode*>(shape->parent());
        const auto same = std::ranges::find(outlines, button, &Outline::button);
        if (button && same != outlines.end())
            same->frame = same->frame.united(frame);
        else
            outlines.push_back({frame, button,
                                button                  ? fmt::format("button '{}'", button->title())
                                : shape->name().empty() ? "a frame"
                                                        : fmt::format("frame '{}'", shape->name())});
    }
    return outlines;
}

double zInScene(const Node& node)
{
    double z = 0;
    for (const Node* level = &node; level; level = level->parent())
        z += level->zPosition();
    return z;
}

/// How high the topmost shade that veils the whole scene lies; what lies below it cannot crowd what lies above.
double veilZ(const Scene& scene)
{
    std::vector<SpriteNode*> sprites;
    collectShown(scene, sprites);
    double z = -std::numeric_limits<double>::infinity();
    for (const SpriteNode* sprite : sprites) {
        if (sprite->alpha() * sprite->color().alpha >= 0.8 && frameInScene(*sprite, scene).contains(scene.frame()))
            z = std::max(z, zInScene(*sprite));
    }
    return z;
}

/// What arithmetic may leave of a position that a layout set exactly, in scene units.
constexpr double rounding = 1e-9;

/// How far apart two rectangles that do not overlap lie, along the axis on which they are apart the most.
double distance(const Rect& one, const Rect& other)
{
    return std::max(std::max(one.minX() - other.maxX(), other.minX() - one.maxX()),
                    std::max(one.minY() - other.maxY(), other.minY() - one.maxY()));
}

bool isInside(const Node& node, const Node& ancestor)
{
    for (const Node* parent = node.parent(); parent; parent = parent->parent()) {
        if (parent == &ancestor)
            return true;
    }
    return false;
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
    const double veil = veilZ(scene);
    const auto unveiled = [&](auto nodes) {
        std::erase_if(nodes, [&](const auto* node) { return zInScene(*node) < veil; });
        return nodes;
    };
    std::vector<LabelNode*> labels = unveiled(shownLabels(scene));
    std::vector<Outline> outlines = shownOutlines(scene, unveiled);
    for (const LabelNode* label : labels) {
        if (drawsFrame(*label))
            outlines.push_back({frameInScene(*label, scene), nullptr, fmt::format("'{}'", label->text())});
    }
    std::erase_if(labels, [](const LabelNode* label) { return drawsFrame(*label); });

    std::vector<std::string> problems;
    for (std::size_t index = 0; index < labels.size(); ++index) {
        const LabelNode& label = *labels[index];
        const Rect frame = frameInScene(label, scene);
        if (!scene.frame().contains(frame))
            problems.push_back(fmt::format("'{}' leaves the scene", label.text()));
        for (std::size_t other = 0; other < index; ++other) {
            const Rect otherFrame = frameInScene(*labels[other], scene);
            if (frame.intersects(otherFrame))
                problems.push_back(fmt::format("'{}' overlaps '{}'", label.text(), labels[other]->text()));
        }
        // Text may sit inside a panel's outline, or inside its own button's, but never across one.
        for (const Outline& outline : outlines) {
            const bool isOwnButton = outline.button && isInside(label, *outline.button);
            if (!frame.intersects(outline.frame) || (outline.frame.contains(frame) && (!outline.button || isOwnButton)))
                continue;
            problems.push_back(
                fmt::format("'{}' {} {}", label.text(), isOwnButton ? "leaves" : "overlaps", outline.name));
        }
    }
    return problems;
}

std::vector<std::string> touchingTexts(const Scene& scene)
{
    std::vector<LabelNode*> labels = shownLabels(scene);
    std::erase_if(labels, [](const LabelNode* label) { return drawsFrame(*label); });
    std::vector<std::string> problems;
    for (std::size_t index = 0; index < labels.size(); ++index) {
        const Rect frame = frameInScene(*labels[index], scene);
        for (std::size_t other = 0; other < index; ++other) {
            const Rect otherFrame = frameInScene(*labels[other], scene);
            if (!frame.intersects(otherFrame) &&
                distance(frame, otherFrame) <
                    leastTextGap(*labels[index], frame, *labels[other], otherFrame) - rounding)
                problems.push_back(fmt::format("'{}' touches '{}'", labels[index]->text(), labels[other]->text()));
        }
    }
    return problems;
}

void forEveryFontAndSize(SceneStage& stage, const PreparedTerminalFont& font,
                         const std::function<void(const std::string& which)>& body)
{
    PreparedTerminalFont square = font;
    const PreparedTerminalFont* const fonts[] = {&font, &square};
    square.face = FontFace::open(readFile("/usr/share/fonts/pc/Px_IBM_CGA.ttf"));
    for (const PreparedTerminalFont* each : fonts) {
        const TerminalFontScope scope(*each);
        for (const Size view : {Size{1280, 720}, Size{1920, 1080}}) {
            stage.host()->teardownPresentation();
            stage.resize(view);
            body(fmt::format("{} at {}x{}", each == &font ? "campaign font" : "8x8 font", view.width, view.height));
        }
    }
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
