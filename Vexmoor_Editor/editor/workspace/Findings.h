#pragma once

#include "VXMMapCore/diagnostics/MapDiagnostic.h"
#include "VXMMapCore/model/VXMMap.h"

#include <map>
#include <string>

namespace vxm {

/// How a level stands in the last analysis.
struct LevelNavigatorStatus {
    enum class DiagnosticCategory { ready, error, warning };

    DiagnosticCategory diagnosticCategory = DiagnosticCategory::ready;
    std::string diagnosticLabel;
    std::string diagnosticSystemImage;

    bool operator==(const LevelNavigatorStatus&) const = default;
};

struct FindingCounts {
    std::size_t errors = 0;
    std::size_t warnings = 0;

    void add(const MapDiagnostic& diagnostic) { ++(diagnostic.isError() ? errors : warnings); }
};

/// The result of one analysis, counted once. It is cheap to copy, and may describe a campaign that has since changed.
class Findings {
public:
    Findings() = default;
    explicit Findings(MapDiagnosticList diagnostics);

    const SharedList<MapDiagnostic>& diagnostics() const { return diagnostics_; }
    FindingCounts counts() const { return counts_; }
    LevelNavigatorStatus levelStatus(const Uuid& levelID) const;
    /// The one sentence that answers a request for validation.
    std::string summary() const;
    /// Without the findings about levels that `map` no longer has.
    Findings about(const VXMMap& map) const;

private:
    SharedList<MapDiagnostic> diagnostics_;
    FindingCounts counts_;
    std::map<Uuid, FindingCounts> levelCounts_;
};

/// Where a finding lies, such as "Level 3 · 12,7". A level that it names must be in `map`.
std::string locationText(const MapDiagnostic& diagnostic, const VXMMap& map);

}  // namespace vxm
