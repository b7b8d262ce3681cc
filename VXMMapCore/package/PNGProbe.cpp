#include "VXMMapCore/package/PNGProbe.h"

namespace vxm::PNGProbe {

namespace {

constexpr std::string_view signature = "\x89PNG\r\n\x1A\n";
constexpr std::size_t chunkTypeOffset = 12;
constexpr std::size_t widthOffset = 16;
constexpr std::size_t heightOffset = 20;
constexpr std::size_t headerSize = 24;

Int bigEndian32(const Bytes& bytes, std::size_t offset)
{
    Int value = 0;
    for (const std::uint8_t byte : bytes.span().subspan(offset, 4))
        value = value << 8 | byte;
    return value;
}

}  // namespace

std::optional<MapImageDimensions> dimensions(const Bytes& bytes)
{
    const std::string_view file = bytes.view();
    if (file.size() < headerSize || !file.starts_with(signature) || !file.substr(chunkTypeOffset).starts_with("IHDR"))
        return std::nullopt;
    const MapImageDimensions size{bigEndian32(bytes, widthOffset), bigEndian32(bytes, heightOffset)};
    return size.width > 0 && size.height > 0 ? std::optional(size) : std::nullopt;
}

}  // namespace vxm::PNGProbe
