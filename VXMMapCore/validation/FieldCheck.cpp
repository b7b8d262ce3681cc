#include "VXMMapCore/validation/FieldCheck.h"

#include "Platform/base/Text.h"
#include "Platform/base/Utility.h"
#include "VXMMapCore/geometry/MapAtlas.h"

namespace vxm {

void FieldCheck::fail(std::string_view field, std::string_view message) const
{
    throw makeError_(subject_, field, message);
}

void FieldCheck::displayName(std::string_view name) const
{
    if (text::isBlank(name))
        fail("displayName", "Display name must not be empty.");
}

void FieldCheck::sourceRectangle(std::string_view noun, Int x, Int y, MapImageDimensions image) const
{
    if (x < 0)
        fail("x", "X must be zero or greater.");
    if (y < 0)
        fail("y", "Y must be zero or greater.");
    if (x > image.width - MapAtlas::spriteSize)
        fail("x", fmt::format("The 16x16 {} source rectangle exceeds the image width.", noun));
    if (y > image.height - MapAtlas::spriteSize)
        fail("y", fmt::format("The 16x16 {} source rectangle exceeds the image height.", noun));
}

MapImageDimensions validatedDimensions(const MapImageDimensionTable& table, const WADImagePath& path,
                                       std::string_view noun)
{
    if (const MapImageDimensions* dimensions = lookup(table, path))
        return *dimensions;
    fatal(fmt::format("Validated image dimensions are missing for {} image '{}'", noun, path.rawValue()));
}

}  // namespace vxm
