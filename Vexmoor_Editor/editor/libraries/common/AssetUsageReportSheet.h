#pragma once

#include "Vexmoor_Editor/editor/libraries/common/AssetUsageReport.h"

class QWidget;

/// The sheet that lists the uses of a definition, leads to each, and replaces them all.
namespace vxm::AssetUsageReportSheet {

using Navigate = std::function<void(const MapAssetUsage&)>;

/// Without `onNavigate` the rows lead nowhere.
void present(QWidget* origin, Workspace& workspace, AssetUsageSubject subject, Navigate onNavigate = {});

}  // namespace vxm::AssetUsageReportSheet
