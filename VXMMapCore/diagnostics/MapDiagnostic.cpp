#include "VXMMapCore/diagnostics/MapDiagnostic.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/Text.h"

#include <utility>

namespace vxm {

namespace {

/// A finding's place in the order, worked out once.
struct SortKey {
    bool isWarning;
    std::string location;
    std::string code;
    std::size_t position;

    auto operator<=>(const SortKey&) const = default;
};

}  // namespace

std::string MapDiagnostic::Location::sortText() const
{
    switch (kind) {
    case Kind::campaign: return "campaign";
    case Kind::level:
        if (!levelID)
            fatal("A level finding needs its level");
        return cell ? fmt::format("level:{}:{},{}", *levelID, cell->x, cell->y) : fmt::format("level:{}:-", *levelID);
    case Kind::image:
        if (!imagePath)
            fatal("An image finding needs its image");
        return "image:" + imagePath->rawValue();
    case Kind::tile: return "tile:" + definitionID.str();
    case Kind::mob: return "mob:" + definitionID.str();
    case Kind::powerup: return "powerup:" + definitionID.str();
    }
    std::unreachable();
}

MapDiagnostic MapDiagnostic::error(std::string code, std::string message, Location location)
{
    return {Severity::error, std::move(code), std::move(message), location};
}

MapDiagnostic MapDiagnostic::warning(std::string code, std::string message, Location location)
{
    return {Severity::warning, std::move(code), std::move(message), location};
}

MapDiagnosticList sortedDiagnostics(MapDiagnosticList diagnostics)
{
    std::vector<SortKey> keys;
    keys.reserve(diagnostics.size());
    for (const MapDiagnostic& diagnostic : diagnostics) {
        keys.push_back({!diagnostic.isError(), text::composed(diagnostic.location.sortText()),
                        text::composed(diagnostic.code), keys.size()});
    }
    std::ranges::sort(keys);

    MapDiagnosticList sorted;
    sorted.reserve(keys.size());
    for (const SortKey& key : keys)
        sorted.push_back(std::move(diagnostics[key.position]));
    return sorted;
}

}  // namespace vxm
