#pragma once

#include "VXMMapCore/model/KestrixConfiguration.h"

#include <span>
#include <string_view>
#include <variant>

namespace vxm {

/// One of the ten values of the tank that the designer sets, in the order of the manifest.
struct KestrixField {
    std::string_view section;
    std::string_view title;
    /// What the stored value counts.
    std::string_view unit;
    std::string help;
    std::variant<Int KestrixConfiguration::*, double KestrixConfiguration::*> member;
};

std::span<const KestrixField> kestrixFields();

}  // namespace vxm
