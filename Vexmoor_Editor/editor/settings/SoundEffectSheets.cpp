#include "Vexmoor_Editor/editor/settings/SoundEffectSheets.h"

#include "Platform/base/Fatal.h"
#include "Vexmoor_Editor/editor/document/edits/SettingsEdits.h"
#include "Vexmoor_Editor/editor/libraries/common/DefinitionForm.h"
#include "Vexmoor_Editor/editor/settings/SettingsChoices.h"
#include "Vexmoor_Editor/editor/settings/SoundCueInput.h"
#include "Vexmoor_Editor/editor/workspace/Workspace.h"

#include <cmath>

namespace vxm {
namespace {

constexpr DefinitionForm::Chrome soundEffectSheetChrome{"Sound Effect", 440, 0};

/// The form of the sound-effect sheets, which offers the files that can play beside the campaign's other cues.
class SoundEffectFormFields : public DefinitionForm {
public:
    explicit SoundEffectFormFields(Workspace& workspace)
        : DefinitionForm(workspace, std::nullopt),
          offered_(offeredFiles(workspace.document(), std::nullopt)),
          input_(SoundCueInput::newCue(workspace.campaign(), offered_))
    {
    }

    SoundEffectFormFields(Workspace& workspace, const MapSoundEffect& cue)
        : DefinitionForm(workspace, cue.id),
          editedID_(cue.id),
          offered_(offeredFiles(workspace.document(), cue.asset)),
          input_(SoundCueInput::editing(cue))
    {
    }

private:
    /// The compatible files, and the cue's own file even when it no longer is.
    static std::vector<WADSoundEffectPath> offeredFiles(const VexmoorMapDocument& document,
                                                        const std::optional<WADSoundEffectPath>& own)
    {
        std::vector<WADSoundEffectPath> files = soundEffectCandidates()(document);
        if (own && !std::ranges::count(files, *own)) {
            files.push_back(*own);
            std::ranges::sort(files);
        }
        return files;
    }

    InputProblem validationMessage() const override
    {
        return input_.validationMessage(workspace().campaign(), editedID_);
    }

    Identifier add(VexmoorMapDocument& document) const override
    {
        return edits::addSoundEffect(document, input_.displayName, chosenAsset(), input_.validatedMixLevel());
    }

    void save(VexmoorMapDocument& document, Identifier id) const override
    {
        edits::replaceSoundEffect(document, id, input_.displayName, chosenAsset(), input_.validatedMixLevel());
    }

    void addRows(ui::Form& form) override
    {
        form.section("Sound Effect");
        form.text("Display Name", input_.displayName);
        form.picker("File", {input_.asset, optionalFileChoices(offered_, "No File")}, "No File")
            .help("Sound files must share the sample rate, channels and format of the campaign's other cues.");
        form.slider("Mix Level", input_.mixLevel, {0, 100, 1},
                    [](double shown) { return fmt::format("{} %", static_cast<int>(std::round(shown))); });
        form.section().visibleIf([this] { return validationMessage().has_value(); });
        form.problem([this] { return validationMessage(); });
        form.section().visibleIf([this] { return offered_.empty(); });
        form.notice("info.circle", "Import an M4A file into the sfx folder on the Files page first.",
                    ui::Tone::secondary)
            .visibleIf([this] { return offered_.empty(); });
    }

    /// Asked for only once the input is valid, which takes a file.
    const WADSoundEffectPath& chosenAsset() const
    {
        if (!input_.asset)
            fatal("A sound effect is stored only once it has a file");
        return *input_.asset;
    }

    std::optional<Identifier> editedID_;
    std::vector<WADSoundEffectPath> offered_;
    SoundCueInput input_;
};

}  // namespace

void AddSoundEffectSheet::present(QWidget* origin, Workspace& workspace)
{
    DefinitionForm::present(origin, std::make_unique<SoundEffectFormFields>(workspace), soundEffectSheetChrome,
                            workspace.audio.selectedSoundEffectID);
}

void EditSoundEffectSheet::present(QWidget* origin, Workspace& workspace, const MapSoundEffect& cue)
{
    DefinitionForm::present(origin, std::make_unique<SoundEffectFormFields>(workspace, cue), soundEffectSheetChrome,
                            workspace.audio.selectedSoundEffectID);
}

}  // namespace vxm
