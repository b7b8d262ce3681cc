#pragma once

#include "Platform/media/Image.h"

#include <map>
#include <string>

namespace vxm::starter {

/// Every picture of the campaign, by file name. Throws `SourceError`.
std::map<std::string, Image> drawPictures();

}  // namespace vxm::starter
