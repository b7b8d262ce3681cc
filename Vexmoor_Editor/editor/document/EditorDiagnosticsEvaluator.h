#pragma once

#include "VXMMapCore/diagnostics/MapDiagnostic.h"
#include "VXMMapCore/package/VXMWAD.h"

/// The editor's findings about a campaign and its images. Any thread may ask.
namespace vxm::EditorDiagnosticsEvaluator {

/// The campaign check, a finding for each image that does not decode, and one for each text of the campaign that the
/// play-test's preparation would refuse for its font: errors first, then by message in natural order. Takes a
/// document's package and `imageAssets()`; only what changed since the last call is examined again.
MapDiagnosticList diagnostics(const VXMWAD& package, const ResolvedMapImages& images);

/// Throws `MapError` unless the image decodes and has exactly the size of the manager message box.
void validateManagerMessageBoxImage(const WADImagePath& path, const VXMWAD& wad);

}  // namespace vxm::EditorDiagnosticsEvaluator
