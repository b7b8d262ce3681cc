#pragma once

#include "Vexmoor_Editor/editor/widgets/core/View.h"

#include <QWidget>

#include <vector>

namespace vxm::ui {

struct LibraryPanelDescription {
    LiveText title{};
    /// Beside the title.
    LiveText count{};
    /// The title of the alert for errors that the panel's actions throw.
    std::string errorTitle = "Error";
    /// Icon and menu buttons at the end of the header.
    std::vector<View> actions{};
    /// The bar below the header, usually a `searchBox` first; absent when empty.
    std::vector<View> filters{};
    /// A `CardGrid`, a `RowList` or a `Form`.
    View content{};
};

/// The frame of a page that manages a collection: a header with actions, a filter bar, and the collection.
View libraryPanel(const LibraryPanelDescription& description);

}  // namespace vxm::ui
