#pragma once

#include "Platform/base/Numbers.h"
#include "Platform/base/RawValue.h"

#include <string>
#include <string_view>
#include <vector>

namespace vxm {

class JsonObject;

/// The gameplay geometry is drawn at the pixel grid's scale divided by `divisor`.
struct GeometryResolution {
    Int divisor = 1;

    /// Every resolution that is pixel-perfect at this scale, the coarsest first.
    static std::vector<GeometryResolution> availableResolutions(int displayScale);

    /// Pixels to a gameplay pixel. The resolution must be available at this scale.
    int rasterScale(int displayScale) const;
    std::string displayName() const;

    bool operator==(const GeometryResolution&) const = default;
};

enum class BloomResolution { off, quarter, half, geometry };

constexpr auto rawValues(BloomResolution)
{
    return rawValueList("off", "quarter", "half", "geometry");
}

std::string displayName(BloomResolution resolution);

/// How the player trades picture quality for speed.
struct RenderQualityConfiguration {
    GeometryResolution geometryResolution;
    BloomResolution coreBloomResolution = BloomResolution::half;
    BloomResolution wideBloomResolution = BloomResolution::off;

    /// Throws `JsonError` unless the object holds exactly the three settings, each valid.
    static RenderQualityConfiguration decode(std::string_view json);
    static RenderQualityConfiguration decode(const JsonObject& object);
    std::string encode() const;

    bool operator==(const RenderQualityConfiguration&) const = default;
};

}  // namespace vxm
