#include "Vexmoor_Editor/editor/document/assets/PngChecks.h"

#include "Platform/base/IdentityCache.h"
#include "Platform/media/Png.h"

#include <algorithm>

namespace vxm {
namespace {

// An entry keeps its file alive, so the bytes are bounded as well as the count.
constexpr std::size_t rememberedBytes = 256 << 20;
constexpr std::size_t rememberedCount = 512;

}  // namespace

bool isTooLargeToDecode(MapImageDimensions dimensions)
{
    return std::max(dimensions.width, dimensions.height) > maximumDecodedImageSide;
}

bool isDecodablePng(const Bytes& data)
{
    static IdentityCache<Bytes, bool> verdicts(rememberedBytes);
    const auto decodes = [&] { return decodePng(data).has_value(); };
    return verdicts.get(data, decodes, std::max(data.size(), rememberedBytes / rememberedCount));
}

}  // namespace vxm
