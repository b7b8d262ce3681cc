#include "Platform/graphics/ScenePainter.h"

#include "Platform/graphics/RenderTarget.h"
#include "Platform/graphics/painter/BatchRenderer.h"
#include "Platform/graphics/painter/DebugDisplay.h"
#include "Platform/graphics/painter/NodeMesher.h"
#include "Platform/scene/Scene.h"

#include <algorithm>
#include <list>

namespace vxm {

using namespace painter;

namespace {

/// The targets that effect nodes are painted into. A frame paints several scenes, so they are kept by size.
class PicturePool {
public:
    /// A cleared target, which is not handed out again before `recycle`.
    const gl::RenderTarget& take(PixelSize size)
    {
        const auto fitting = std::ranges::find(spare_, size, &gl::RenderTarget::size);
        gl::RenderTarget target = fitting == spare_.end() ? gl::RenderTarget() : std::move(*fitting);
        if (fitting != spare_.end())
            spare_.erase(fitting);
        target.ensure(size).clear();
        return taken_.emplace_back(std::move(target));
    }

    void recycle()
    {
        constexpr std::size_t mostSpare = 4;
        spare_.splice(spare_.begin(), taken_);
        while (spare_.size() > mostSpare)
            spare_.pop_back();
    }

private:
    std::list<gl::RenderTarget> taken_;
    std::list<gl::RenderTarget> spare_;
};

/// The pixels that an effect node's picture covers. Only what lies far outside the target is left out, so that the
/// shader's coordinates do not depend on how the node is cropped.
gl::PixelRect pictureArea(const DrawItem& effect, PixelSize targetSize)
{
    const int margin = std::max(targetSize.width, targetSize.height) / 4;
    const gl::PixelRect limit = gl::PixelRect::of(targetSize).outset(margin);
    return touchedPixels(effect.transform.apply(effect.node->subtreeBounds().value_or(Rect{}))).intersection(limit);
}

}  // namespace

/// What the painter keeps between pictures, and the painting of one tree with it.
struct ScenePainter::Resources {
    TextureCache textures;
    GlyphAtlas glyphs;
    PicturePool pictures;
    BatchRenderer renderer;
    DrawList list;
    double time = 0;
    PaintStatistics statistics;

    void begin(const Scene& scene)
    {
        textures.releaseUnused();
        renderer.releaseUnused();
        glyphs.trim();
        pictures.recycle();
        time = scene.elapsedTime();
        statistics = {};
    }

    /// False when it declined to paint a picture that was not pixel exact for `exactFor`. Painting `target` of
    /// `paint` itself, not an effect's picture, counts in the statistics.
    bool paintDescendants(const DrawItem& root, const gl::Surface& target, double exactFor = 0,
                          bool isPaintTarget = true, const std::optional<Tint>& background = {})
    {
        const std::vector<DrawItem> items = drawOrder(root);
        const auto dependsOnScale = [&](const DrawItem& item) {
            const Node::Kind kind = item.node->kind();
            return kind == Node::Kind::effect || kind == Node::Kind::label || item.clip != root.clip;
        };
        if (exactFor > 0 && std::ranges::any_of(items, dependsOnScale))
            return false;
        // Pictures come first, since painting them uses the same list.
        std::vector<const gl::Texture*> itemPictures;
        itemPictures.reserve(items.size());
        for (const DrawItem& item : items)
            itemPictures.push_back(item.node->kind() == Node::Kind::effect ? paintPicture(item, target) : nullptr);

        list.clear(exactFor);
        NodeMesher mesher(list, textures, glyphs);
        for (std::size_t index = 0; index < items.size(); ++index) {
            if (itemPictures[index])
                mesher.addEffect(items[index], *itemPictures[index], pictureArea(items[index], target.size));
            else
                mesher.add(items[index]);
        }
        if (exactFor > 0 && !list.isPixelExact())
            return false;
        renderer.draw(list, target, time, background);
        if (isPaintTarget)
            statistics.touched.insert(statistics.touched.end(), list.touched().begin(), list.touched().end());

        statistics.nodeCount += static_cast<int>(items.size());
        statistics.quadCount += list.quadCount();
        statistics.drawCount += static_cast<int>(list.batches().size());
        return true;
    }

    const gl::Texture* paintPicture(const DrawItem& effect, const gl::Surface& target)
    {
        const gl::PixelRect area = pictureArea(effect, target.size);
        if (area.isEmpty())
            return nullptr;
        const gl::RenderTarget& picture = pictures.take({area.width, area.height});
        const Transform transform = Transform::translation(-area.x, -area.y) * effect.transform;
        paintDescendants({effect.node, transform, 0, 1, gl::PixelRect::of(picture.size())}, picture.surface(), 0,
                         false);
        return &picture.texture();
    }
};

ScenePainter::ScenePainter() : resources_(std::make_unique<Resources>()) {}

ScenePainter::~ScenePainter() = default;

PaintStatistics ScenePainter::paint(const Scene& scene, const gl::Surface& target, const PaintOptions& options)
{
    const gl::PixelRect whole = gl::PixelRect::of(target.size);
    const Rect viewport = options.viewport.value_or(toRect(whole));
    const gl::PixelRect clip = coveredPixels(viewport).intersection(whole).intersection(options.clip.value_or(whole));
    const std::optional<Tint> background =
        options.background ? std::optional(makeTint(*options.background, 1)) : std::nullopt;
    if (scene.isHidden() || scene.size().isEmpty() || clip.isEmpty()) {
        bindCleared(target, background);
        return {};
    }

    const Transform transform = scene.viewportTransform(viewport);
    resources_->begin(scene);
    if (!resources_->paintDescendants({&scene, transform, 0, scene.alpha(), clip}, target, options.exactFor, true,
                                      background)) {
        bindCleared(target, background);
        return {.declined = true};
    }
    // The counts are the scene's own; the outlines and the counts' display only add to what was touched.
    PaintStatistics statistics = resources_->statistics;

    if (options.showsPhysics) {
        const NodePtr outlines = makePhysicsOutlines(scene, transform.inverted().apply(toRect(clip)));
        resources_->paintDescendants({outlines.get(), transform, 0, 1, clip}, target);
    }
    if (options.showsStatistics) {
        const NodePtr display = makeStatisticsDisplay(statistics, toRect(clip), options.statisticsLine);
        resources_->paintDescendants({display.get(), {}, 0, 1, clip}, target);
    }
    statistics.touched = std::move(resources_->statistics.touched);
    return statistics;
}

}  // namespace vxm
