#include "Vexmoor_Editor/presentation/contract/RenderQuality.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/JsonError.h"
#include "Platform/base/JsonReader.h"
#include "Platform/base/Utility.h"

#include <fmt/format.h>

#include <array>

namespace vxm {
namespace {

constexpr std::array<std::string_view, 4> bloomLabels{"OFF", "1/4", "1/2", "GEOMETRY"};
constexpr std::array<std::string_view, 3> configurationKeys{"geometryResolution", "coreBloomResolution",
                                                            "wideBloomResolution"};

BloomResolution decodeBloom(std::string_view name)
{
    if (const auto resolution = fromRawValue<BloomResolution>(name))
        return *resolution;
    throw JsonError(fmt::format("Unknown bloom resolution {}", name));
}

}  // namespace

std::vector<GeometryResolution> GeometryResolution::availableResolutions(int displayScale)
{
    if (displayScale < 1)
        fatal(fmt::format("Geometry display scale must be positive; received {}", displayScale));
    std::vector<GeometryResolution> resolutions;
    for (int candidate = displayScale; candidate >= 1; --candidate) {
        if (displayScale % candidate == 0)
            resolutions.push_back({candidate});
    }
    return resolutions;
}

int GeometryResolution::rasterScale(int displayScale) const
{
    if (displayScale < 1 || divisor < 1 || displayScale % divisor != 0)
        fatal(fmt::format("Geometry resolution 1/{} is not pixel-perfect at display scale {}", divisor, displayScale));
    return static_cast<int>(displayScale / divisor);
}

std::string GeometryResolution::displayName() const
{
    return divisor == 1 ? "NATIVE" : fmt::format("1/{}", divisor);
}

std::string displayName(BloomResolution resolution)
{
    return std::string(bloomLabels.at(static_cast<std::size_t>(resolution)));
}

RenderQualityConfiguration RenderQualityConfiguration::decode(std::string_view json)
{
    const JsonReader reader(json);
    return decode(reader.root().object());
}

RenderQualityConfiguration RenderQualityConfiguration::decode(const JsonObject& object)
{
    for (const JsonMember member : object) {
        if (!contains(configurationKeys, member.key))
            throw JsonError(fmt::format("Render configuration has the unexpected key {}", member.key));
    }
    const Int divisor = object.at("geometryResolution").integer();
    if (divisor < 1)
        throw JsonError(fmt::format("Geometry resolution divisor must be positive; received {}", divisor));
    return {{divisor},
            decodeBloom(object.at("coreBloomResolution").string()),
            decodeBloom(object.at("wideBloomResolution").string())};
}

std::string RenderQualityConfiguration::encode() const
{
    return fmt::format(R"({{"geometryResolution":{},"coreBloomResolution":"{}","wideBloomResolution":"{}"}})",
                       geometryResolution.divisor, rawValue(coreBloomResolution), rawValue(wideBloomResolution));
}

}  // namespace vxm
