#pragma once

#include "Vexmoor_Editor/editor/settings/CompatibleFiles.h"
#include "Vexmoor_Editor/editor/workspace/Page.h"

#include <QImage>

namespace vxm {

/// The page of the terminal font, in which the game writes every menu, briefing and message.
class GameFontPanel : public Page {
public:
    explicit GameFontPanel(Workspace& workspace, QWidget* parent = nullptr);

private:
    QImage sample();
    std::string unofferedFonts();

    CompatibleFiles<WADFontPath> fonts_;
    /// The sample, drawn again only for other bytes.
    Bytes sampleFont_;
    QColor sampleInk_;
    QImage sample_;
};

}  // namespace vxm
