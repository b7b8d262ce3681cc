#pragma once

#include "Platform/base/Error.h"

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace vxm {

class FontFace;

/// A font that cannot be registered beside those that the process already has.
class ProcessFontRegistrarError : public Error {
public:
    static ProcessFontRegistrarError conflictingPayload(std::string_view postScriptName,
                                                        std::string_view registeredSource,
                                                        std::size_t registeredByteCount,
                                                        std::string_view requestedSource,
                                                        std::size_t requestedByteCount);

private:
    using Error::Error;
};

/// Keeps one face for each PostScript name, for as long as the process runs.
class ProcessFontRegistrar {
public:
    static ProcessFontRegistrar& shared();

    /// Returns the face that the name stands for: an earlier one if it has the same bytes, while other bytes under a
    /// registered name throw. `url` and `resource` say where the face came from, on disk and in its package.
    std::shared_ptr<const FontFace> registerFace(std::shared_ptr<const FontFace> face, const std::filesystem::path& url,
                                                 std::string_view resource);

private:
    struct OwnedRegistration {
        std::shared_ptr<const FontFace> face;
        std::string source;
    };

    std::mutex mutex_;
    std::map<std::string, OwnedRegistration> registrations_;
};

}  // namespace vxm
