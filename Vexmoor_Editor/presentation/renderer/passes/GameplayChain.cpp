#include "Vexmoor_Editor/presentation/renderer/passes/GameplayChain.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/GeometryText.h"
#include "Platform/base/Utility.h"
#include "Platform/graphics/Device.h"
#include "Platform/scene/Scene.h"
#include "Vexmoor_Editor/presentation/renderer/passes/FilmGrain.h"
#include "Vexmoor_Editor/presentation/renderer/passes/PassSupport.h"

#include <algorithm>
#include <utility>

namespace vxm {
namespace {

using text::describe;

constexpr float gameplayScanlineDepth = 0.11F;
/// In pixels.
constexpr double cameraTolerance = 1.0 / 1024;

void checkSceneGeometry(const ScenePresentation& presentation, Size visibleSize, const GameplayRasterGeometry& geometry)
{
    const Scene& content = *presentation.contentScene();
    require(presentation.rasterization() == ScenePresentationRasterization::native,
            "Gameplay post-processing requires native rasterization");
    require(content.scaleMode() == Scene::ScaleMode::fill, "Gameplay presentation content must use fill scaling");
    if (visibleSize != geometry.visibleSize) {
        fatal(fmt::format("Gameplay visible size {} does not match pixel grid {}", describe(visibleSize),
                          describe(geometry.visibleSize)));
    }
    if (content.size() != geometry.sceneSize) {
        fatal(fmt::format("Gameplay content size {} does not match visible size {} and bloom overscan",
                          describe(content.size()), describe(visibleSize)));
    }
    if (const auto& terrain = presentation.gameplayTerrainScene()) {
        require(dynamic_cast<const GameplayLineOfSightProviding*>(&content) != nullptr,
                "Gameplay terrain presentation content must provide line-of-sight state");
        require(terrain->scaleMode() == Scene::ScaleMode::fill && terrain->size() == content.size() &&
                    terrain->anchorPoint() == content.anchorPoint(),
                "Gameplay terrain scene geometry must match the gameplay content scene");
    }
}

Point alignedCamera(const GameplayPostProcessProviding& provider, const Scene& content, Size rasterScale)
{
    const Point aligned = gameplayCameraRasterAlignment(provider.exactGameplayCameraTranslation(), rasterScale,
                                                        content.size(), content.anchorPoint())
                              .alignedTranslation;
    const Point position = provider.worldRoot().position();
    require(position == provider.terrainProjectionWorldRoot().position(),
            "Gameplay content and terrain camera roots are not aligned");
    const Vector error = (position - aligned) * rasterScale.width;
    if (std::max(std::abs(error.dx), std::abs(error.dy)) > cameraTolerance) {
        fatal(fmt::format("Gameplay rasterized camera {} does not match aligned translation {}", describe(position),
                          describe(aligned)));
    }
    return aligned;
}

std::optional<GameplayLineOfSightState> lineOfSight(const Scene& content)
{
    const auto* provider = dynamic_cast<const GameplayLineOfSightProviding*>(&content);
    if (!provider)
        return std::nullopt;
    GameplayLineOfSightState sight = provider->lineOfSightSnapshot();
    sight.validate();
    return sight;
}

PaintOptions layerOptions(const WorkArea& area)
{
    return {.viewport = area.fromSource(area.geometry().sceneViewport)};
}

/// Where the picture lies in the drawable.
gl::PixelRect letterboxed(const GameplayPixelGrid& grid)
{
    const PixelSize size = wholePixels(grid.contentSize);
    return {static_cast<int>(grid.letterboxOffset.x), static_cast<int>(grid.letterboxOffset.y), size.width,
            size.height};
}

/// Hands a finished pass to the device. A software rasterizer starts a pass only when it is handed over, and the pass
/// after it, which reads what it drew, waits at its first draw until it is done; handing each over at once lets the
/// rasterizer work on it while the next one is set up.
void submit()
{
    gl::flush();
}

GameplayGlitchUniforms outputGlitch(const GamePostProcess& postProcess, const GameplayPixelGrid& grid)
{
    return GamePostProcess::glitchParameters(grid.contentSize, postProcess.time, postProcess.glitchIntensity,
                                             grid.scale);
}

/// One line to a gameplay pixel; a grid of single pixels has no room for them.
gl::Float2 scanlines(const GameplayPixelGrid& grid, float depth)
{
    return {static_cast<float>(grid.scale), grid.scale > 1 ? depth : 0};
}

/// The vignette's place for the part of the visible area that a composite draws.
gl::Float4 vignetteRect(const GameplayRasterGeometry& geometry, const Rect& sourceRect)
{
    const Rect& visible = geometry.baseLevel.visibleRect;
    return unitRect(sourceRect.offset({-visible.x, -visible.y}), visible.size());
}

/// What the presentation reads of the graded picture: the visible rows, and the visible columns with as many on each
/// side as the glitch shifts and splits them at its intensity. A pixel more all round allows for rounding.
gl::PixelRect gradedReach(const GameplayRasterGeometry& geometry, const GamePostProcess& postProcess)
{
    const int reach = GamePostProcess::glitchPaddingPixels(geometry.rasterScale.width, postProcess.glitchIntensity) + 1;
    const Rect& visible = geometry.gradedVisibleRect;
    const gl::PixelRect read{static_cast<int>(visible.x) - reach, static_cast<int>(visible.y) - 1,
                             static_cast<int>(visible.width) + 2 * reach, static_cast<int>(visible.height) + 2};
    return read.intersection(gl::PixelRect::of(wholePixels(geometry.gradedSize)));
}

}  // namespace

GameplayChain::GameplayChain(ScenePainter& painter)
    : painter_(painter),
      transparent_(solidTexture(0)),
      white_(solidTexture(255)),
      lightPasses_{{{makePass("GameplayLight.frag", {}, "GameplayLight.vert"),
                     makePass("GameplayLight.frag", "REVEAL", "GameplayLight.vert")},
                    {makePass("GameplayLight.frag", "WIDE_BLOOM", "GameplayLight.vert"),
                     makePass("GameplayLight.frag", "WIDE_BLOOM\n#define REVEAL", "GameplayLight.vert")}}},
      compositePass_(makePass("GameplayComposite.frag", {}, "GameplayComposite.vert")),
      emissiveCompositePass_(makePass("GameplayComposite.frag", "EMISSIVE", "GameplayComposite.vert")),
      gradedCompositePass_(makePass("GameplayComposite.frag", "WITHOUT_SCANLINES", "GameplayComposite.vert")),
      gradedEmissiveCompositePass_(
          makePass("GameplayComposite.frag", "EMISSIVE\n#define WITHOUT_SCANLINES", "GameplayComposite.vert")),
      presentationPass_(makePass("GameplayPresentation.frag", {}, "GameplayPresentation.vert")),
      glitchPass_(makePass("GameplayPresentation.frag", "GLITCH", "GameplayPresentation.vert"))
{
    for (int slice = 0; slice < filmGrainSliceCount; ++slice)
        grain_.emplace_back(PixelSize{filmGrainSide, filmGrainSide}, gl::Format::r8, filmGrainSlice(slice).data());
}

void GameplayChain::draw(const FrameDescription& frame, const gl::Surface& destination)
{
    const Scene& content = *frame.presentation.contentScene();
    const auto* provider = dynamic_cast<const GameplayPostProcessProviding*>(&content);
    require(provider != nullptr, "Gameplay presentation content must provide post-processing state");
    const auto geometry = gameplayRasterGeometry(GameplayPixelGrid(frame.metrics.drawableSize), frame.quality);
    checkSceneGeometry(frame.presentation, provider->gameplayVisibleSize(), geometry);

    const WorkArea area(geometry, alignedCamera(*provider, content, geometry.rasterScale), content.anchorPoint());
    const std::optional<GameplayLineOfSightState> sight = lineOfSight(content);
    // The masks need only the sight, so they come first: the device draws them while the layers are painted.
    const bool isWarm = std::exchange(isWarm_, true);
    const std::optional<SightMasks::Textures> masks = isWarm ? drawMasks(sight, area) : std::nullopt;
    const Terrain terrain = paintTerrain(frame.presentation, area);
    const auto [contentLayer, blank] = paintContent(frame, area);
    const Source source{.area = area,
                        .terrain = terrain,
                        .content = contentLayer,
                        .emissive = paintEmissive(content, area),
                        .postProcess = provider->postProcess(),
                        .blank = blank};
    if (isWarm) {
        process(source, masks, destination);
    } else {
        warmUp(source, destination);  // which lets go of the masks it drew, so this frame's come after it
        process(source, drawMasks(sight, area), destination);
    }
}

std::optional<SightMasks::Textures> GameplayChain::drawMasks(const std::optional<GameplayLineOfSightState>& sight,
                                                             const WorkArea& area)
{
    if (!sight)
        return std::nullopt;
    const SightMasks::Textures masks = masks_.draw(*sight, area);
    submit();
    return masks;
}

void GameplayChain::releaseTargets()
{
    for (gl::RenderTarget* target : {&terrain_, &coarseTerrain_, &content_, &emissive_, &light_, &graded_})
        target->release();
    contentClear_.forget();
    for (std::optional<gl::Texture>& blocks : contentBlocks_)
        blocks.reset();
    masks_.releaseTargets();
    coreBloom_.releaseTargets();
    wideBloom_.releaseTargets();
    sheet_.releaseTargets();
    featherKey_.reset();
    glitchRows_.releaseTargets();
    // What a hit draws into is made again by the next frame's warm-up, not by the hit: a level's first hit at
    // 1920x1080 made and first filled the graded picture in its own frame, which took half again as long as the next.
    isWarm_ = false;
}

GameplayChain::Terrain GameplayChain::paintTerrain(const ScenePresentation& presentation, const WorkArea& area)
{
    terrainScale_ = area.renderScale();
    if (!presentation.gameplayTerrainScene())
        return {transparent_};
    const Scene& terrain = *presentation.gameplayTerrainScene();
    if (area.renderScale() > 1) {
        if (auto coarse = paintCoarseTerrain(terrain, area)) {
            terrainScale_ = 1;
            return *coarse;
        }
    }
    const gl::Surface surface = terrain_.ensure(area.pixelSize());
    surface.clear();
    painter_.paint(terrain, surface, layerOptions(area));
    return {terrain_.texture()};
}

// The layers' camera lies on their pixels, s to a point, so the world's origin is k pixels from the area's corner.
// The coarse layer starts on the whole point at or below the corner, c pixels from it (-s < c <= 0), and holds a
// point more where c is not 0. A place u of the layers, in unit coordinates of their W points, is then
// (u W - c / s) / (W - c / s rounded up) of the coarse layer. Each pixel of a finer layer lies inside one point of
// the world, and so inside one pixel of the coarse layer, and its centre is at least 1 / (2 s) points from the
// coarse pixel's edges; a place beyond the layers is clamped to the same pixel in both.
std::optional<GameplayChain::Terrain> GameplayChain::paintCoarseTerrain(const Scene& terrain, const WorkArea& area)
{
    const double scale = area.renderScale();
    const Point origin = area.locate({});
    const auto corner = [&](double points) {
        const double pixels = std::round(points * scale);
        return pixels - scale * std::ceil(pixels / scale);
    };
    const Vector offset{corner(origin.x), corner(origin.y)};
    const Size size = area.size();
    const PixelSize pixels{static_cast<int>(size.width) + (offset.dx < 0 ? 1 : 0),
                           static_cast<int>(size.height) + (offset.dy < 0 ? 1 : 0)};

    const Rect viewport = area.fromSource(area.geometry().sceneViewport);
    const gl::Surface surface = coarseTerrain_.ensure(pixels);
    surface.clear();
    const PaintOptions options{.viewport = Rect{(viewport.x - offset.dx) / scale, (viewport.y - offset.dy) / scale,
                                                viewport.width / scale, viewport.height / scale},
                               .exactFor = scale};
    if (painter_.paint(terrain, surface, options).declined)
        return std::nullopt;
    return Terrain{coarseTerrain_.texture(),
                   {static_cast<float>(size.width / pixels.width), static_cast<float>(size.height / pixels.height),
                    static_cast<float>(-offset.dx / (scale * pixels.width)),
                    static_cast<float>(-offset.dy / (scale * pixels.height))}};
}

std::pair<const gl::Texture&, std::optional<GameplayLayers::ContentBlocks>> GameplayChain::paintContent(
    const FrameDescription& frame, const WorkArea& area)
{
    const Scene& content = *frame.presentation.contentScene();
    const Color background = frame.presentation.gameplayTerrainScene() ? Color::clear() : content.backgroundColor();
    const gl::Surface surface = content_.ensure(area.pixelSize());
    // A few sprites on a large layer: clearing only where the last frame painted them is a fraction of the work.
    contentClear_.clear(surface, {static_cast<float>(background.red), static_cast<float>(background.green),
                                  static_cast<float>(background.blue), 0});

    PaintOptions options = layerOptions(area);
    options.showsPhysics = frame.debugOptions.showsPhysics;
    contentClear_.markPainted(painter_.paint(content, surface, options).touched);
    submit();
    // Blank content shows the terrain as it is only where it is cleared to nothing.
    return {content_.texture(), background == Color::clear() ? mapBlankContent(surface.size) : std::nullopt};
}

std::optional<GameplayLayers::ContentBlocks> GameplayChain::mapBlankContent(PixelSize layer)
{
    const std::span<const std::uint8_t> painted = contentClear_.paintedBlocks();
    const auto blank = std::ranges::find(painted, 0);
    if (blank == painted.end())
        return std::nullopt;

    const int columns = contentClear_.blockColumns();
    const PixelSize blocks{columns, static_cast<int>(painted.size()) / columns};
    contentBlockTexels_.resize(painted.size() * 4);
    for (std::size_t block = 0; block < painted.size(); ++block)
        std::fill_n(contentBlockTexels_.begin() + static_cast<std::ptrdiff_t>(block * 4), 4, painted[block] * 255);
    contentBlocksIndex_ = (contentBlocksIndex_ + 1) % contentBlocks_.size();
    std::optional<gl::Texture>& texture = contentBlocks_[contentBlocksIndex_];
    if (!texture || texture->size() != blocks)
        texture.emplace(blocks, gl::Format::rgba8);
    texture->upload(gl::PixelRect::of(blocks), contentBlockTexels_.data());

    constexpr int side = gl::DirtyClear::blockSide;
    const auto blankBlock = static_cast<int>(blank - painted.begin());
    return GameplayLayers::ContentBlocks{*texture,
                                         {static_cast<float>(layer.width) / static_cast<float>(side * blocks.width),
                                          static_cast<float>(layer.height) / static_cast<float>(side * blocks.height)},
                                         toFloats(((blankBlock % columns) * side + 0.5) / layer.width,
                                                  ((blankBlock / columns) * side + 0.5) / layer.height)};
}

/// Null when no motif is in the area.
const gl::Texture* GameplayChain::paintEmissive(const Scene& content, const WorkArea& area)
{
    const auto* provider = dynamic_cast<const GameplayEmissiveProjectionProviding*>(&content);
    if (!provider)
        return nullptr;
    provider->emissiveProjection();
    Node& cropped = provider->visibilityCropNode();
    Node& motifs = provider->keyWallMotifContainer();
    if (std::ranges::all_of(motifs.children(), &Node::isHidden))
        return nullptr;

    const ScopeExit restore([&, wasCroppedHidden = cropped.isHidden(), wereMotifsHidden = motifs.isHidden()] {
        cropped.setHidden(wasCroppedHidden);
        motifs.setHidden(wereMotifsHidden);
    });
    cropped.setHidden(true);
    motifs.setHidden(false);
    const gl::Surface surface = emissive_.ensure(area.pixelSize());
    surface.clear();
    return painter_.paint(content, surface, layerOptions(area)).drawCount > 0 ? &emissive_.texture() : nullptr;
}

/// Runs the passes that only a hit, a reveal or a motif needs, and makes their targets: a driver may put off
/// compiling until the first use, and a software one touches a new target's memory only when it is first drawn.
void GameplayChain::warmUp(Source source, const gl::Surface& destination)
{
    const std::vector<Point> triangle{{0, 0}, {1, 0}, {0, 1}};
    const GameplayVisibilityRevealState reveal{.previousPolygon = triangle,
                                               .revealedPolygon = triangle,
                                               .sources = triangle,
                                               .featherWidth = 1,
                                               .edgeIntensity = 1};
    const auto masks =
        drawMasks(GameplayLineOfSightState{.polygon = triangle, .featherWidth = 1, .reveal = reveal}, source.area);
    source.emissive = &source.content;
    source.postProcess.glitchIntensity = 1;
    process(source, masks, destination);
    source.emissive = nullptr;  // a hit with no motif in sight
    process(source, masks, destination);
    masks_.releaseTargets();
    featherKey_.reset();
}

void GameplayChain::process(const Source& source, const std::optional<SightMasks::Textures>& masks,
                            const gl::Surface& destination)
{
    const GameplayRasterGeometry& geometry = source.area.geometry();
    const GameplayLayers layers{.terrain = source.terrain.texture,
                                .content = source.content,
                                .emissive = source.emissive ? *source.emissive : transparent_,
                                .hardMask = masks ? masks->hard : white_,
                                .hasEmissive = source.emissive != nullptr,
                                .terrainMapping = source.terrain.mapping,
                                .contentBlocks = source.blank ? *source.blank : GameplayLayers::ContentBlocks{white_}};
    gatherLight(layers, masks ? &*masks : nullptr, source.area);

    // With nothing to enlarge or displace, the composite is the finished picture.
    const bool isDirect = geometry.geometryDivisor == 1 && source.postProcess.glitchIntensity == 0;
    if (!isDirect) {
        const gl::Surface graded = graded_.ensure(wholePixels(geometry.gradedSize));
        graded.bindClipped(gradedReach(geometry, source.postProcess));
        composite(source, layers, geometry.gradedSourceRect, 0, gl::PixelRect::of(graded.size));
        submit();
    }
    const gl::PixelRect viewport = letterboxed(geometry.pixelGrid);
    if (source.postProcess.glitchIntensity > 0) {
        glitchRows_.update(outputGlitch(source.postProcess, geometry.pixelGrid),
                           unitRect(geometry.gradedVisibleRect, geometry.gradedSize),
                           scanlines(geometry.pixelGrid, gameplayScanlineDepth), viewport);
    }
    if (viewport != gl::PixelRect::of(destination.size))
        destination.clear(0, 0, 0, 1);  // the bars
    destination.bind(viewport);
    if (isDirect)
        composite(source, layers, geometry.baseLevel.visibleRect, gameplayScanlineDepth, viewport);
    else
        present(source, viewport);
}

// The blooms and the soft mask are blurred side by side in one sheet, so that each step is one pass for all.
GameplayChain::Blurred GameplayChain::blur(const GameplayLayers& layers, const SightMasks::Textures* masks,
                                           const WorkArea& area)
{
    const auto& core = area.geometry().coreBloomLevel;
    const auto& wide = area.geometry().wideBloomLevel;
    std::vector<PixelSize> sizes;
    const auto place = [&](PixelSize size) { return (sizes.push_back(size), sizes.size() - 1); };
    const std::optional<std::size_t> coreIndex =
        core ? std::optional(place(coreBloom_.prepare(layers, *core, area))) : std::nullopt;
    const std::optional<std::size_t> wideIndex =
        wide ? std::optional(place(wideBloom_.prepare(layers, *wide, area))) : std::nullopt;
    const SightMasks::Feather* feather = masks ? &masks->feather : nullptr;
    const std::optional<std::size_t> featherIndex =
        feather ? std::optional(place(gl::GaussianBlur::reducedSize(feather->source.size(), feather->sigma)))
                : std::nullopt;
    if (sheet_.arrange(sizes))
        featherKey_.reset();
    // The soft mask holds while the sight and the camera do; a reveal changes it every frame.
    const bool drawsFeather = feather && (!feather->key || featherKey_ != feather->key);
    const bool readsFeatherSource = drawsFeather && gl::GaussianBlur::reduction(feather->sigma) == 1;
    featherKey_ = drawsFeather ? feather->key : featherKey_;

    const gl::Surface reduced = sheet_.target(0);
    if (core) {
        reduced.bind(sheet_.region(*coreIndex));
        coreBloom_.drawReduced(layers, *core, area, sheet_);
    }
    if (wide) {
        reduced.bind(sheet_.region(*wideIndex));
        wideBloom_.drawReduced(layers, *wide, area, sheet_);
    }
    if (drawsFeather && !readsFeatherSource) {
        reduced.bind(sheet_.region(*featherIndex));
        sheet_.drawReduction(feather->source, feather->sigma);
    }
    submit();
    for (const auto& [from, to, axis] : {std::tuple(0, 1, gl::Float2{1, 0}), std::tuple(1, 0, gl::Float2{0, 1})}) {
        const gl::Surface target = sheet_.target(to);
        const auto sweep = [&](std::size_t index, float sigma, bool isReadFromSource = false) {
            target.bind(sheet_.region(index));
            sheet_.drawSweep(isReadFromSource ? gl::TextureRegion::whole(feather->source) : sheet_.picture(from, index),
                             axis, sigma);
        };
        if (core)
            sweep(*coreIndex, core->blurSigma);
        if (wide)
            sweep(*wideIndex, wide->blurSigma);
        if (drawsFeather)
            sweep(*featherIndex, feather->sigma, readsFeatherSource && from == 0);
        submit();
    }

    const auto blurred = [&](const std::optional<std::size_t>& index, const gl::Texture& otherwise) {
        return index ? sheet_.picture(0, *index) : gl::TextureRegion::whole(otherwise);
    };
    return {blurred(featherIndex, white_), blurred(coreIndex, transparent_), blurred(wideIndex, transparent_)};
}

void GameplayChain::gatherLight(const GameplayLayers& layers, const SightMasks::Textures* masks, const WorkArea& area)
{
    const auto& core = area.geometry().coreBloomLevel;
    const auto& wide = area.geometry().wideBloomLevel;
    const auto [soft, coreGlow, wideGlow] = blur(layers, masks, area);
    const auto [coreX, coreY] = core ? area.offsetOf(*core) : gl::Float2{};
    const auto [wideX, wideY] = wide ? area.offsetOf(*wide) : gl::Float2{};
    const bool hasReveal = masks && masks->revealEdge;

    const gl::FullScreenPass& pass = lightPasses_[wide ? 1 : 0][hasReveal ? 1 : 0];
    // The glow is no finer than the blur that made it, and the soft mask is coarser still, so the light is gathered
    // at the size the core bloom's blur works at. A reveal's front is read without filtering, and keeps the level's
    // size so that it stays as sharp as it is.
    const int reduction = core && !hasReveal ? gl::GaussianBlur::reduction(core->blurSigma) : 1;
    const double lightScale = core ? core->scale.width / reduction : 1;
    light_.ensure(area.pixelSize(lightScale)).bind();
    pass.use();
    const auto bindRegion = [&](const char* name, const char* rectName, const char* clampName, int unit,
                                const gl::TextureRegion& region) {
        pass.setTexture(name, unit, region.texture, gl::Filter::linear);
        pass.set(rectName, region.unitRect());
        pass.set(clampName, region.clampRect());
    };
    bindRegion("softMask", "softRect", "softClamp", 0, soft);
    bindRegion("coreBloom", "coreRect", "coreClamp", 1, coreGlow);
    if (wide)
        bindRegion("wideBloom", "wideRect", "wideClamp", 2, wideGlow);
    if (hasReveal)
        pass.setTexture("reveal", 3, *masks->revealEdge, gl::Filter::nearest);
    pass.set("bloomOffsets", gl::Float4{coreX, coreY, wideX, wideY});
    pass.draw();
    submit();
}

/// Fills the bound viewport with a rectangle of the whole scene's picture.
void GameplayChain::composite(const Source& source, const GameplayLayers& layers, const Rect& sourceRect,
                              float scanlineDepth, const gl::PixelRect& viewport)
{
    const GameplayRasterGeometry& geometry = source.area.geometry();
    const auto frameIndex = static_cast<std::size_t>(outputGlitch(source.postProcess, geometry.pixelGrid).a[2]);

    const gl::FullScreenPass& pass = scanlineDepth == 0
                                         ? (source.emissive ? gradedEmissiveCompositePass_ : gradedCompositePass_)
                                         : (source.emissive ? emissiveCompositePass_ : compositePass_);
    pass.use();
    layers.bind(pass);
    pass.setTexture("light", GameplayLayers::freeUnit, light_.texture(), gl::Filter::linear);
    pass.setTexture("grain", GameplayLayers::freeUnit + 1, grain_[frameIndex % grain_.size()], gl::Filter::nearest,
                    gl::Wrap::repeat);
    pass.set("sourceRect", unitRect(source.area.fromSource(sourceRect), source.area.pixelSize().toSize()));
    pass.set("visibleRect", vignetteRect(geometry, sourceRect));
    pass.set("scanlines", scanlines(geometry.pixelGrid, scanlineDepth));
    pass.set("beamRows", toFloats(viewport.y, viewport.height));
    // The grain lies in tiles from the surface's corner.
    pass.set("grainRect", unitRect(toRect(viewport), Size{filmGrainSide, filmGrainSide}));
    pass.draw();
}

/// Fills the bound viewport with the visible part of the graded picture.
void GameplayChain::present(const Source& source, const gl::PixelRect& viewport)
{
    const GameplayRasterGeometry& geometry = source.area.geometry();
    const gl::FullScreenPass& pass = source.postProcess.glitchIntensity > 0 ? glitchPass_ : presentationPass_;
    pass.use();
    pass.setTexture("source", 0, graded_.texture(), gl::Filter::nearest);
    pass.set("sourceRect", unitRect(geometry.gradedVisibleRect, geometry.gradedSize));
    pass.set("scanlines", scanlines(geometry.pixelGrid, gameplayScanlineDepth));
    pass.set("beamRows", toFloats(viewport.y, viewport.height));
    setGlitchUniforms(pass, outputGlitch(source.postProcess, geometry.pixelGrid));
    if (source.postProcess.glitchIntensity > 0)
        glitchRows_.bind(pass, 1);
    pass.draw();
}

}  // namespace vxm
