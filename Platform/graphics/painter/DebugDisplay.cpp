#include "Platform/graphics/painter/DebugDisplay.h"

#include "Platform/scene/LabelNode.h"
#include "Platform/scene/Scene.h"
#include "Platform/scene/ShapeNode.h"
#include "Platform/scene/SpriteNode.h"

#include <fmt/format.h>

namespace vxm::painter {
namespace {

constexpr Color dynamicBodyColor = Color::hex(0xFFD24A);
constexpr Color staticBodyColor = Color::hex(0x4AD2FF);
constexpr double outlineWidth = 0.5;
constexpr double smallestFontSize = 11;
/// The height of the area, in font sizes.
constexpr double emsPerHeight = 54;
constexpr double lineHeightInEms = 1.5;

}  // namespace

NodePtr makePhysicsOutlines(const Scene& scene, const Rect& visibleArea)
{
    auto outlines = std::make_shared<Node>();
    for (const PhysicsBody* body : scene.physicsWorld().bodies()) {
        const Rect bounds = body->bounds().offset(body->node()->convertTo({}, scene) - Point{});
        if (!bounds.intersects(visibleArea))
            continue;
        const bool isCircle = body->shape() == PhysicsBody::Shape::circle;
        const auto outline = outlines->add<ShapeNode>(isCircle ? Path::circle(bounds.center(), bounds.width / 2)
                                                               : Path::rectangle(bounds));
        outline->setStrokeColor(body->isDynamic() ? dynamicBodyColor : staticBodyColor);
        outline->setLineWidth(outlineWidth);
    }
    return outlines;
}

NodePtr makeStatisticsDisplay(const PaintStatistics& statistics, const Rect& area, int line)
{
    const double fontSize = std::max(std::round(area.height / emsPerHeight), smallestFontSize);
    const std::string text =
        fmt::format(" {} nodes  {} quads  {} draws ", statistics.nodeCount, statistics.quadCount, statistics.drawCount);
    const auto label = std::make_shared<LabelNode>(nullptr, text, fontSize);
    label->setAlignment(HorizontalAlignment::center, VerticalAlignment::center);

    auto display = std::make_shared<Node>();
    const Size size{label->frame().width, fontSize * lineHeightInEms};
    const auto backing = display->add<SpriteNode>(Color::gray(0, 0.7), size);
    backing->setPosition({area.maxX() - size.width / 2, area.minY() + (line + 0.5) * size.height});
    backing->addChild(label);
    return display;
}

}  // namespace vxm::painter
