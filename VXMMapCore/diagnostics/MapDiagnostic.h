#pragma once

#include "Platform/base/Uuid.h"
#include "VXMMapCore/model/MapCell.h"
#include "VXMMapCore/model/WADAssetPath.h"

#include <optional>
#include <string>
#include <vector>

namespace vxm {

/// One finding of the campaign check.
struct MapDiagnostic {
    /// An error keeps the campaign from being played; a warning does not.
    enum class Severity { warning, error };

    /// What a finding concerns. Only the fields of its kind are set.
    struct Location {
        enum class Kind { campaign, level, image, tile, mob, powerup };

        Kind kind = Kind::campaign;
        std::optional<Uuid> levelID{};
        std::optional<MapCell> cell{};
        std::optional<WADImagePath> imagePath{};
        /// Of the tile, mob or powerup.
        Identifier definitionID{};

        static Location campaign() { return {}; }
        static Location level(const Uuid& id, std::optional<MapCell> cell = {}) { return {Kind::level, id, cell}; }
        static Location image(const WADImagePath& path) { return {.kind = Kind::image, .imagePath = path}; }
        static Location tile(Identifier id) { return {.kind = Kind::tile, .definitionID = id}; }
        static Location mob(Identifier id) { return {.kind = Kind::mob, .definitionID = id}; }
        static Location powerup(Identifier id) { return {.kind = Kind::powerup, .definitionID = id}; }

        /// The key by which findings are ordered.
        std::string sortText() const;

        bool operator==(const Location&) const = default;
    };

    Severity severity = Severity::error;
    /// Dotted, such as "level.missingExit".
    std::string code;
    std::string message;
    Location location;

    static MapDiagnostic error(std::string code, std::string message, Location location = Location::campaign());
    static MapDiagnostic warning(std::string code, std::string message, Location location = Location::campaign());

    bool isError() const { return severity == Severity::error; }
    /// What identifies the finding in a list, whatever its wording.
    std::string id() const { return code + "|" + location.sortText(); }
    std::optional<Uuid> levelID() const { return location.levelID; }
    std::optional<MapCell> cell() const { return location.cell; }

    bool operator==(const MapDiagnostic&) const = default;
};

using MapDiagnosticList = std::vector<MapDiagnostic>;

/// Errors first, then by the location's key, then by code. Findings that tie keep their order.
MapDiagnosticList sortedDiagnostics(MapDiagnosticList diagnostics);

}  // namespace vxm
