#include "Vexmoor_Editor/runtime/world/walls/BreachPanelFlickerSection.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/SplitMix.h"
#include "VXMMapCore/geometry/CellNeighbours.h"

#include <array>

namespace vxm {
namespace {

constexpr double shortestWait = 4;
constexpr double longestWait = 8;
constexpr double framesPerSecond = 30;
constexpr std::array frameBrightness{0.9, 0.96, 0.86, 1.0};
constexpr double flickerDuration = frameBrightness.size() / framesPerSecond;

}  // namespace

std::vector<BreachPanelFlickerSection> BreachPanelFlickerSection::sections(std::set<MapCell> cells, Int mapWidth)
{
    require(mapWidth >= 1, "Breach-panel flicker grouping requires a positive map width");
    std::vector<BreachPanelFlickerSection> sections;
    while (!cells.empty())
        sections.emplace_back(takeConnectedGroup(cells), mapWidth);
    return sections;
}

BreachPanelFlickerSection::BreachPanelFlickerSection(std::set<MapCell> cells, Int mapWidth) : cells_(std::move(cells))
{
    require(mapWidth >= 1 && !cells_.empty(),
            "Breach-panel flicker sections require a positive map width and at least one cell");
    seed_ = static_cast<std::uint64_t>(cells_.begin()->index(mapWidth));
}

double BreachPanelFlickerSection::brightness() const
{
    if (!isFlickering_)
        return 1;
    const auto frame = static_cast<std::size_t>(phaseElapsedTime_ * framesPerSecond);
    return frameBrightness[std::min(frame, frameBrightness.size() - 1)];
}

double BreachPanelFlickerSection::phaseDuration() const
{
    if (isFlickering_)
        return flickerDuration;
    const std::uint64_t draw = SplitMix::mix(seed_ + (cycleIndex_ + 1) * SplitMix::increment);
    return mix(shortestWait, longestWait, static_cast<double>(draw >> 11) / (0x1p53 - 1));
}

void BreachPanelFlickerSection::advance(double elapsed)
{
    while (elapsed > 0) {
        const double rest = phaseDuration() - phaseElapsedTime_;
        if (elapsed < rest) {
            phaseElapsedTime_ += elapsed;
            return;
        }
        elapsed -= rest;
        phaseElapsedTime_ = 0;
        if (isFlickering_)
            ++cycleIndex_;
        isFlickering_ = !isFlickering_;
    }
}

}  // namespace vxm
