#include "Platform/graphics/painter/DrawOrder.h"

#include "Platform/graphics/painter/DrawList.h"
#include "Platform/scene/CropNode.h"
#include "Platform/scene/EffectNode.h"
#include "Platform/scene/EmitterNode.h"
#include "Platform/scene/SpriteNode.h"
#include "Platform/scene/TileLayer.h"

#include <algorithm>
#include <cmath>

namespace vxm::painter {
namespace {

/// Far beyond any target, and safe to add and subtract as an `int`.
constexpr double farthestPixel = 1 << 24;

gl::PixelRect wholePixels(double minX, double minY, double maxX, double maxY)
{
    const auto toInt = [](double edge) {
        return std::isnan(edge) ? 0 : static_cast<int>(std::clamp(edge, -farthestPixel, farthestPixel));
    };
    return {toInt(minX), toInt(minY), toInt(maxX) - toInt(minX), toInt(maxY) - toInt(minY)};
}

const Image* imageOf(const DrawItem& item)
{
    if (item.node->kind() != Node::Kind::sprite)
        return nullptr;
    const TexturePtr& texture = static_cast<const SpriteNode&>(*item.node).texture();
    return texture ? texture->image().get() : nullptr;
}

/// Walks a tree and lists what is visible, in tree order.
class Collector {
public:
    explicit Collector(const DrawItem& root) : root_(root) { visitChildren(root); }

    std::vector<DrawItem> take() { return std::move(items_); }

private:
    void visitChildren(const DrawItem& parent)
    {
        for (const NodePtr& child : parent.node->children())
            visit(*child, parent);
    }

    void visit(const Node& node, const DrawItem& parent)
    {
        if (node.isHidden() || !(node.alpha() > 0))
            return;
        DrawItem item{&node, parent.transform * node.transform(), parent.z + node.zPosition(),
                      parent.alpha * node.alpha(), parent.clip};
        switch (node.kind()) {
        case Node::Kind::effect: return visitEffect(static_cast<const EffectNode&>(node), item);
        case Node::Kind::tileLayer: return visitTiles(static_cast<const TileLayer&>(node), item);
        case Node::Kind::crop: {
            const Rect crop = item.transform.apply(static_cast<const CropNode&>(node).cropRect());
            item.clip = item.clip.intersection(coveredPixels(crop));
            break;
        }
        case Node::Kind::emitter: addParticles(static_cast<const EmitterNode&>(node), item); break;
        case Node::Kind::group: break;
        case Node::Kind::sprite:
        case Node::Kind::floor:
        case Node::Kind::shape:
        case Node::Kind::label: addIfVisible(item, node.contentBounds()); break;
        }
        if (!item.clip.isEmpty())
            visitChildren(item);
    }

    void visitEffect(const EffectNode& effect, const DrawItem& item)
    {
        if (effect.shader() || item.alpha < 1)
            return addIfVisible(item, effect.subtreeBounds());
        // A picture would be shown unchanged, so its content is drawn in its place.
        for (DrawItem content : drawOrder(item)) {
            content.z = item.z;
            items_.push_back(content);
        }
    }

    void visitTiles(const TileLayer& layer, const DrawItem& item)
    {
        const auto first = std::ssize(items_);
        for (const Node* child : layer.childrenNear(item.transform.inverted().apply(toRect(item.clip))))
            visit(*child, item);
        std::ranges::stable_sort(items_.begin() + first, items_.end(), {}, imageOf);
    }

    void addIfVisible(const DrawItem& item, const std::optional<Rect>& bounds)
    {
        if (bounds && item.transform.apply(*bounds).intersects(toRect(item.clip)))
            items_.push_back(item);
    }

    void addParticles(const EmitterNode& emitter, DrawItem item)
    {
        const auto target = emitter.target();
        if (!target || !emitter.style().texture || emitter.particles().empty())
            return;
        item.transform = root_.transform * target->transformTo(*root_.node);
        item.z = root_.z + emitter.style().zPosition;
        for (const Node* node = target.get(); node && node != root_.node; node = node->parent())
            item.z += node->zPosition();
        items_.push_back(item);
    }

    const DrawItem& root_;
    std::vector<DrawItem> items_;
};

}  // namespace

std::vector<DrawItem> drawOrder(const DrawItem& root)
{
    std::vector<DrawItem> items = Collector(root).take();
    std::ranges::stable_sort(items, {}, &DrawItem::z);
    return items;
}

gl::PixelRect coveredPixels(const Rect& rect)
{
    const auto edge = [](double value) { return std::ceil(value - 0.5); };
    return wholePixels(edge(rect.minX()), edge(rect.minY()), edge(rect.maxX()), edge(rect.maxY()));
}

gl::PixelRect touchedPixels(const Rect& rect)
{
    constexpr double roundingError = 1e-6;
    const Rect inner = rect.inset(roundingError, roundingError);
    return wholePixels(std::floor(inner.minX()), std::floor(inner.minY()), std::ceil(inner.maxX()),
                       std::ceil(inner.maxY()));
}

}  // namespace vxm::painter
