#pragma once

#include "Vexmoor_Editor/editor/assets/WADAssetTexts.h"
#include "Vexmoor_Editor/editor/assets/WADAssetThumbnails.h"
#include "Vexmoor_Editor/editor/assets/WADAssetsPanelState.h"
#include "Vexmoor_Editor/editor/widgets/core/View.h"

#include <QWidget>

namespace vxm {

/// All that the editor knows of one package file: its name, path, kind and size, a picture, and every place that
/// uses it, by where the use lives. Choosing a use in the map leads there and closes the popover it lies in.
class WADAssetInfoView : public QWidget {
public:
    static constexpr QSize size{420, 460};

    using Navigate = std::function<void(const MapAssetUsage&)>;

    /// Shows the state's info item, which must be set, and follows it for as long as there is one.
    /// Shows `item` until the state has another info item.
    WADAssetInfoView(WADAssetsPanelState& state, const WADAssetNavigatorItem& item, WADAssetThumbnails& thumbnails,
                     Navigate navigate);

private:
    ui::View header();
    ui::View references();
    /// Leads to the use, then closes.
    void navigate(const MapAssetUsage& usage);

    WADAssetsPanelState& state_;
    WADAssetThumbnails& thumbnails_;
    Navigate navigate_;
    // As of the last refresh that had an item.
    WADAssetNavigatorItem shown_;
    WADAssetReferenceGroups groups_;
};

}  // namespace vxm
