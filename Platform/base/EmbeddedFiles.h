#pragma once

#include "Platform/base/Fatal.h"

#include <optional>
#include <span>
#include <string_view>

namespace vxm {

struct EmbeddedFile {
    std::string_view name;
    std::string_view contents;
};

/// Files compiled into the program by `vxm_embed()`.
struct EmbeddedFiles {
    std::span<const EmbeddedFile> files;

    std::optional<std::string_view> find(std::string_view name) const
    {
        for (const EmbeddedFile& file : files) {
            if (file.name == name)
                return file.contents;
        }
        return std::nullopt;
    }

    std::string_view at(std::string_view name) const
    {
        if (const auto contents = find(name))
            return *contents;
        fatal(fmt::format("No embedded file is named {}", name));
    }
};

}  // namespace vxm
