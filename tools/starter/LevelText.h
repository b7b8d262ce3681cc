#pragma once

#include "VXMMapCore/model/MapLevel.h"

#include <string_view>

namespace vxm {
class RandomGenerator;
}

namespace vxm::starter {

/// Reads a level written as README.md describes, drawing its IDs from `ids`. Only "[map]" is required.
/// Throws `SourceError`.
MapLevel parseLevel(std::string_view text, RandomGenerator& ids);

}  // namespace vxm::starter
