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

/// The pictures of effect nodes, kept from one paint to the next. Drawing a picture is a pass of its own, and on a
/// software rasteriser the draw that reads it waits for every pass handed over before it to finish; a picture kept
/// from the frame before, or painted before the frame's other passes, spares that wait.
class PictureCache {
public:
    /// A picture kept that shows what `list` draws at `size` at `time`: it has the same draws, each texture that they
    /// read has the revision it had then, and each shader the same attributes and, if any, time.
    const gl::Texture* find(const DrawList& list, PixelSize size, double time)
    {
        const std::vector<BatchInputs> inputs = inputsOf(list, time);
        const auto found = std::ranges::find_if(entries_, [&](const Entry& entry) {
            return entry.target.size() == size && entry.inputs == inputs && entry.batches == list.batches() &&
                   entry.cover == list.cover() && entry.indices == list.indices() && entry.vertices == list.vertices();
        });
        if (found == entries_.end())
            return nullptr;
        found->lastPaint = paint_;
        return &found->target.texture();
    }

    /// A cleared target to draw `list` into, kept for `find` and not handed out again in this paint.
    const gl::RenderTarget& take(const DrawList& list, PixelSize size, double time)
    {
        Entry& entry = spareEntry();
        entry.lastPaint = paint_;
        entry.target.ensure(size).clear();
        entry.vertices = list.vertices();
        entry.indices = list.indices();
        entry.batches = list.batches();
        entry.cover = list.cover();
        entry.inputs = inputsOf(list, time);
        return entry.target;
    }

    /// Starts the next paint, and lets go of the pictures that the last few dozen have not used.
    void nextPaint()
    {
        constexpr std::uint64_t unusedPaints = 64;
        ++paint_;
        std::erase_if(entries_, [&](const Entry& entry) { return paint_ - entry.lastPaint > unusedPaints; });
    }

private:
    /// What a batch reads besides its vertices.
    struct BatchInputs {
        std::uint64_t textureRevision = 0;
        const Shader* shader = nullptr;
        std::vector<ShaderValue> attributes;
        double time = 0;

        bool operator==(const BatchInputs&) const = default;
    };

    struct Entry {
        gl::RenderTarget target;
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
        std::vector<DrawList::Batch> batches;
        std::optional<DrawList::Cover> cover;
        std::vector<BatchInputs> inputs;
        std::uint64_t lastPaint = 0;
    };

    static std::vector<BatchInputs> inputsOf(const DrawList& list, double time)
    {
        std::vector<BatchInputs> inputs;
        inputs.reserve(list.batches().size());
        for (const DrawList::Batch& batch : list.batches()) {
            const Material& material = batch.material;
            BatchInputs& read = inputs.emplace_back();
            read.textureRevision = material.texture ? material.texture->revision() : 0;
            if (!material.shaded)
                continue;
            read.shader = material.shaded->shader().get();
            for (const ShaderAttribute& attribute : read.shader->attributes())
                read.attributes.push_back(material.shaded->attribute(attribute.name));
            read.time = time;
        }
        return inputs;
    }

    /// A new one while there are few, and otherwise the least recently used of those that this paint has not used.
    Entry& spareEntry()
    {
        constexpr std::size_t mostEntries = 4;
        Entry* spare = nullptr;
        for (Entry& entry : entries_) {
            if (entry.lastPaint != paint_ && (!spare || entry.lastPaint < spare->lastPaint))
                spare = &entry;
        }
        return spare && entries_.size() >= mostEntries ? *spare : entries_.emplace_back();
    }

    std::list<Entry> entries_;
    std::uint64_t paint_ = 1;
};

/// The pixels that an effect node's picture covers. Only what lies far outside the target is left out, so that the
/// shader's coordinates do not depend on how the node is cropped.
gl::PixelRect pictureArea(const DrawItem& effect, PixelSize targetSize)
{
    const int margin = std::max(targetSize.width, targetSize.height) / 4;
    const gl::PixelRect limit = gl::PixelRect::of(targetSize).outset(margin);
    return touchedPixels(effect.transform.apply(effect.node->subtreeBounds().value_or(Rect{}))).intersection(limit);
}

/// The scene as the root of what `paint` draws into a target of `targetSize`, unless nothing of it shows.
std::optional<DrawItem> sceneItem(const Scene& scene, PixelSize targetSize, const PaintOptions& options)
{
    const gl::PixelRect whole = gl::PixelRect::of(targetSize);
    const Rect viewport = options.viewport.value_or(toRect(whole));
    const gl::PixelRect clip = coveredPixels(viewport).intersection(whole).intersection(options.clip.value_or(whole));
    if (scene.isHidden() || scene.size().isEmpty() || clip.isEmpty())
        return std::nullopt;
    return DrawItem{&scene, scene.viewportTransform(viewport), 0, scene.alpha(), clip};
}

}  // namespace

/// What the painter keeps between pictures, and the painting of one tree with it.
struct ScenePainter::Resources {
    TextureCache textures;
    GlyphAtlas glyphs;
    PictureCache pictures;
    BatchRenderer renderer;
    DrawList list;
    double time = 0;
    PaintStatistics statistics;

    void begin(const Scene& scene)
    {
        textures.releaseUnused();
        renderer.releaseUnused();
        glyphs.trim();
        pictures.nextPaint();
        time = scene.elapsedTime();
        statistics = {};
    }

    /// False when it declined to paint a picture that was not pixel exact for `exactFor`.
    bool paintDescendants(const DrawItem& root, const gl::Surface& target, double exactFor = 0,
                          const std::optional<Tint>& background = {})
    {
        if (!mesh(root, target.size, exactFor))
            return false;
        draw(target, background);
        statistics.touched.insert(statistics.touched.end(), list.touched().begin(), list.touched().end());
        return true;
    }

    /// Fills the list with what `root` draws, once the pictures of the effect nodes among it are painted. False when
    /// it declined a list that was not pixel exact for `exactFor`.
    bool mesh(const DrawItem& root, PixelSize targetSize, double exactFor = 0)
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
            itemPictures.push_back(item.node->kind() == Node::Kind::effect ? paintPicture(item, targetSize) : nullptr);

        list.clear(exactFor);
        NodeMesher mesher(list, textures, glyphs);
        for (std::size_t index = 0; index < items.size(); ++index) {
            if (itemPictures[index])
                mesher.addEffect(items[index], *itemPictures[index], pictureArea(items[index], targetSize));
            else
                mesher.add(items[index]);
        }
        if (exactFor > 0 && !list.isPixelExact())
            return false;
        statistics.nodeCount += static_cast<int>(items.size());
        statistics.quadCount += list.quadCount();
        return true;
    }

    void draw(const gl::Surface& target, const std::optional<Tint>& background = {})
    {
        renderer.draw(list, target, time, background);
        statistics.drawCount += static_cast<int>(list.batches().size());
    }

    /// The effect's picture for a target of `targetSize`, drawn unless one kept shows the same.
    const gl::Texture* paintPicture(const DrawItem& effect, PixelSize targetSize)
    {
        const gl::PixelRect area = pictureArea(effect, targetSize);
        if (area.isEmpty())
            return nullptr;
        const PixelSize size{area.width, area.height};
        const Transform transform = Transform::translation(-area.x, -area.y) * effect.transform;
        mesh({effect.node, transform, 0, 1, gl::PixelRect::of(size)}, size);
        if (const gl::Texture* kept = pictures.find(list, size, time))
            return kept;
        const gl::RenderTarget& picture = pictures.take(list, size, time);
        draw(picture.surface());
        return &picture.texture();
    }
};

ScenePainter::ScenePainter() : resources_(std::make_unique<Resources>()) {}

ScenePainter::~ScenePainter() = default;

PaintStatistics ScenePainter::paint(const Scene& scene, const gl::Surface& target, const PaintOptions& options)
{
    const std::optional<Tint> background =
        options.background ? std::optional(makeTint(*options.background, 1)) : std::nullopt;
    const std::optional<DrawItem> root = sceneItem(scene, target.size, options);
    if (!root) {
        bindCleared(target, background);
        return {};
    }

    resources_->begin(scene);
    if (!resources_->paintDescendants(*root, target, options.exactFor, background)) {
        bindCleared(target, background);
        return {.declined = true};
    }
    // The counts are the scene's own; the outlines and the counts' display only add to what was touched.
    PaintStatistics statistics = resources_->statistics;

    if (options.showsPhysics) {
        const NodePtr outlines = makePhysicsOutlines(scene, root->transform.inverted().apply(toRect(root->clip)));
        resources_->paintDescendants({outlines.get(), root->transform, 0, 1, root->clip}, target);
    }
    if (options.showsStatistics) {
        const NodePtr display = makeStatisticsDisplay(statistics, toRect(root->clip), options.statisticsLine);
        resources_->paintDescendants({display.get(), {}, 0, 1, root->clip}, target);
    }
    statistics.touched = std::move(resources_->statistics.touched);
    return statistics;
}

void ScenePainter::preparePictures(const Scene& scene, PixelSize targetSize, const PaintOptions& options)
{
    const std::optional<DrawItem> root = sceneItem(scene, targetSize, options);
    if (!root || options.exactFor > 0)
        return;
    resources_->begin(scene);
    for (const DrawItem& item : drawOrder(*root)) {
        if (item.node->kind() == Node::Kind::effect)
            resources_->paintPicture(item, targetSize);
    }
}

}  // namespace vxm
