#pragma once

#include "Platform/base/Numbers.h"
#include "VXMMapCore/model/MapError.h"
#include "VXMMapCore/package/MapImageSource.h"

#include <string>
#include <string_view>

namespace vxm {

/// Checks the fields of one definition or level, and throws the error that names it.
class FieldCheck {
public:
    using MakeError = MapError (*)(std::string_view subject, std::string_view field, std::string_view message);

    FieldCheck(MakeError makeError, std::string subject) : makeError_(makeError), subject_(std::move(subject)) {}

    [[noreturn]] void fail(std::string_view field, std::string_view message) const;

    void operator()(bool holds, std::string_view field, std::string_view message) const
    {
        if (!holds)
            fail(field, message);
    }

    void displayName(std::string_view name) const;
    /// The sprite's square must lie inside its image. `noun` is "tile", "mob" or "powerup".
    void sourceRectangle(std::string_view noun, Int x, Int y, MapImageDimensions image) const;

private:
    MakeError makeError_;
    std::string subject_;
};

/// The size of an image that has been resolved already.
MapImageDimensions validatedDimensions(const MapImageDimensionTable& table, const WADImagePath& path,
                                       std::string_view noun);

}  // namespace vxm
