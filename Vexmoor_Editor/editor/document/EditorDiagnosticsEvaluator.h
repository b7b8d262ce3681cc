#pragma once

#include "VXMMapCore/diagnostics/MapDiagnostic.h"
#include "VXMMapCore/package/VXMWAD.h"

/// The editor's findings about a campaign and its images. Any thread may ask.
namespace vxm::EditorDiagnosticsEvaluator {

/// The campaign check, and a finding for each image that does not decode: errors first, then by message in natural
/// order. Takes a document's campaign and `imageAssets()`; only what changed since the last call is examined again.
MapDiagnosticList diagnostics(const VXMMap& campaign, const ResolvedMapImages& images);

/// Throws `MapError` unless the image decodes and has exactly the size of the manager message box.
void validateManagerMessageBoxImage(const WADImagePath& path, const VXMWAD& wad);

}  // namespace vxm::EditorDiagnosticsEvaluator
