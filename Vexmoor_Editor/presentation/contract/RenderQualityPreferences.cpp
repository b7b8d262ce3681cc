#include "Vexmoor_Editor/presentation/contract/RenderQualityPreferences.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/Utility.h"
#include "Vexmoor_Editor/presentation/contract/StoredPreference.h"

#include <fmt/format.h>

#include <array>

namespace vxm {
namespace {

using enum BloomResolution;

constexpr std::array coreBloomChoices{off, half, geometry};
constexpr std::array wideBloomChoices{off, quarter, half, geometry};

template <class Choices, class Value>
Value stepped(const Choices& choices, Value value, int step, std::string_view setting)
{
    const auto found = std::ranges::find(choices, value);
    if (found == choices.end())
        fatal(fmt::format("Render configuration {} value is not present in its ordered cases", setting));
    return choices[std::clamp<std::ptrdiff_t>(found - choices.begin() + step, 0, std::ssize(choices) - 1)];
}

/// The wanted resolution, else the nearest coarser one, else the coarsest.
GeometryResolution nearestAvailable(GeometryResolution wanted, const std::vector<GeometryResolution>& available)
{
    require(!available.empty(), "Render configuration has no valid geometry resolutions");
    const auto coarser = std::find_if(available.rbegin(), available.rend(),
                                      [&](GeometryResolution choice) { return choice.divisor >= wanted.divisor; });
    return coarser == available.rend() ? available.front() : *coarser;
}

RenderQualityConfiguration loadUsable(const PreferenceStore& defaults, int displayScale)
{
    auto configuration = stored::load<RenderQualityConfiguration>(defaults, RenderQualityPreferencesController::key);
    configuration.geometryResolution =
        nearestAvailable(configuration.geometryResolution, GeometryResolution::availableResolutions(displayScale));
    if (!contains(coreBloomChoices, configuration.coreBloomResolution))
        configuration.coreBloomResolution = RenderQualityConfiguration().coreBloomResolution;
    return configuration;
}

}  // namespace

InMemoryRenderQualityPreferencesController::InMemoryRenderQualityPreferencesController(
    const RenderQualityConfiguration& configuration, int displayScale)
    : current_(configuration), available_(GeometryResolution::availableResolutions(displayScale))
{
    require(contains(available_, current_.geometryResolution),
            fmt::format("In-memory render configuration {} is invalid at display scale {}",
                        current_.geometryResolution.displayName(), displayScale));
    require(contains(coreBloomChoices, current_.coreBloomResolution),
            "In-memory render configuration inner glow cannot use " + displayName(current_.coreBloomResolution));
    require(contains(wideBloomChoices, current_.wideBloomResolution),
            "In-memory render configuration outer glow cannot use " + displayName(current_.wideBloomResolution));
}

void InMemoryRenderQualityPreferencesController::setChangeHandler(ChangeHandler handler)
{
    require(!changeHandler_, "In-memory render configuration change handler was installed more than once");
    changeHandler_ = std::move(handler);
}

void InMemoryRenderQualityPreferencesController::updateDisplayScale(int displayScale)
{
    available_ = GeometryResolution::availableResolutions(displayScale);
    RenderQualityConfiguration next = current_;
    next.geometryResolution = nearestAvailable(next.geometryResolution, available_);
    apply(next);
}

bool InMemoryRenderQualityPreferencesController::stepGeometry(int step)
{
    RenderQualityConfiguration next = current_;
    next.geometryResolution = stepped(available_, next.geometryResolution, step, "geometry");
    return apply(next);
}

bool InMemoryRenderQualityPreferencesController::stepCoreBloom(int step)
{
    RenderQualityConfiguration next = current_;
    next.coreBloomResolution = stepped(coreBloomChoices, next.coreBloomResolution, step, "core bloom");
    return apply(next);
}

bool InMemoryRenderQualityPreferencesController::stepWideBloom(int step)
{
    RenderQualityConfiguration next = current_;
    next.wideBloomResolution = stepped(wideBloomChoices, next.wideBloomResolution, step, "wide bloom");
    return apply(next);
}

bool InMemoryRenderQualityPreferencesController::apply(const RenderQualityConfiguration& configuration)
{
    if (configuration == current_)
        return false;
    current_ = configuration;
    store(configuration);
    if (changeHandler_)
        changeHandler_(configuration);
    return true;
}

RenderQualityPreferencesController::RenderQualityPreferencesController(PreferenceStore& defaults, int displayScale)
    : InMemoryRenderQualityPreferencesController(loadUsable(defaults, displayScale), displayScale), defaults_(defaults)
{
}

void RenderQualityPreferencesController::store(const RenderQualityConfiguration& configuration)
{
    stored::save(defaults_, key, configuration.encode());
}

}  // namespace vxm
