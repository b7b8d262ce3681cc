#pragma once

#include "Vexmoor_Editor/editor/libraries/common/LibraryPage.h"

namespace vxm {

/// What the library of mobs searches and sorts by.
std::vector<LibraryEntry> mobLibraryEntries(const VXMMap& map);

/// The page that manages the campaign's mob definitions.
class MobPanel : public LibraryPage {
public:
    explicit MobPanel(Workspace& workspace, QWidget* parent = nullptr);

private:
    bool canAdd() const;
    void edit(Identifier id);
};

}  // namespace vxm
