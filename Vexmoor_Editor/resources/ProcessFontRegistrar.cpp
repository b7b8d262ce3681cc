#include "Vexmoor_Editor/resources/ProcessFontRegistrar.h"

#include "Platform/media/FontFace.h"

#include <fmt/format.h>

namespace vxm {

ProcessFontRegistrarError ProcessFontRegistrarError::conflictingPayload(std::string_view postScriptName,
                                                                        std::string_view registeredSource,
                                                                        std::size_t registeredByteCount,
                                                                        std::string_view requestedSource,
                                                                        std::size_t requestedByteCount)
{
    return ProcessFontRegistrarError(
        fmt::format("VXM WAD font '{}' provides a different {}-byte payload for PostScript name '{}' than the {}-byte "
                    "payload already registered from '{}'; process font registrations cannot switch WAD payloads",
                    requestedSource, requestedByteCount, postScriptName, registeredByteCount, registeredSource));
}

ProcessFontRegistrar& ProcessFontRegistrar::shared()
{
    static ProcessFontRegistrar registrar;
    return registrar;
}

std::shared_ptr<const FontFace> ProcessFontRegistrar::registerFace(std::shared_ptr<const FontFace> face,
                                                                   const std::filesystem::path& url,
                                                                   std::string_view resource)
{
    const std::string source = fmt::format("{} (WAD resource '{}')", url.string(), resource);
    const std::scoped_lock lock(mutex_);
    const OwnedRegistration& registered =
        registrations_.try_emplace(face->postScriptName(), face, source).first->second;
    if (registered.face->bytes() != face->bytes()) {
        throw ProcessFontRegistrarError::conflictingPayload(
            face->postScriptName(), registered.source, registered.face->bytes().size(), source, face->bytes().size());
    }
    return registered.face;
}

}  // namespace vxm
