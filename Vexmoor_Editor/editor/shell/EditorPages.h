#pragma once

#include <functional>

class QWidget;

namespace vxm {

class Workspace;

using PageFactory = std::function<QWidget*(Workspace&, QWidget* parent)>;

template <class PageType>
PageFactory pageFactory()
{
    return [](Workspace& workspace, QWidget* parent) -> QWidget* { return new PageType(workspace, parent); };
}

/// Makes the pages and panels of an editor window, each when it comes into view. One without a factory stays blank.
struct EditorPages {
    // Beside the page.
    PageFactory projectNavigator;
    PageFactory levelNavigator;

    /// Made anew for each level, and only while `currentLevel()` exists.
    PageFactory mapCanvas;

    // The inspector's tabs.
    PageFactory placementPanel;
    PageFactory mapInfoPanel;
    PageFactory triggerPanel;

    // The pages of the whole campaign.
    PageFactory gameplayPanel;
    PageFactory kestrixPanel;
    PageFactory gameAudioPanel;
    PageFactory gameFontPanel;
    PageFactory personaPanel;
    PageFactory tilePanel;
    PageFactory mobPanel;
    PageFactory powerupPanel;
    PageFactory soundEffectsPanel;
    PageFactory wadAssetsPanel;
};

}  // namespace vxm
