#pragma once

#include "Vexmoor_Editor/editor/libraries/common/LibraryPage.h"

namespace vxm {

/// What the library of powerups searches and sorts by.
std::vector<LibraryEntry> powerupLibraryEntries(const VXMMap& map);

/// The page that manages the campaign's powerup definitions.
class PowerupPanel : public LibraryPage {
public:
    explicit PowerupPanel(Workspace& workspace, QWidget* parent = nullptr);

private:
    bool canAdd() const;
    void edit(Identifier id);
};

}  // namespace vxm
