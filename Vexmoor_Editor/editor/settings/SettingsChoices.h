#pragma once

#include "Vexmoor_Editor/editor/settings/CompatibleFiles.h"
#include "Vexmoor_Editor/editor/widgets/core/Options.h"

// What the settings pages offer in their pickers, and how they name it.
namespace vxm {

CompatibleFiles<WADImagePath> managerMessageBoxCandidates();
CompatibleFiles<WADFontPath> terminalFontCandidates();
CompatibleFiles<WADMusicPath> gameMusicCandidates(GameMusicRole role);
CompatibleFiles<WADMusicPath> levelMusicCandidates();
CompatibleFiles<WADSoundEffectPath> soundEffectCandidates();

/// The choices of a picker that may also choose no file, which comes first under `noneTitle`. Files are named
/// within their folder, such as "level/boss.m4a".
template <class Path>
std::vector<ui::Choice<std::optional<Path>>> optionalFileChoices(const std::vector<Path>& paths,
                                                                 const std::string& noneTitle = "None")
{
    std::vector<ui::Choice<std::optional<Path>>> choices{{std::nullopt, noneTitle}};
    for (const Path& path : paths)
        choices.push_back({path, path.leafName()});
    return choices;
}

template <class Path>
std::vector<ui::Choice<Path>> fileChoices(const std::vector<Path>& paths)
{
    std::vector<ui::Choice<Path>> choices;
    choices.reserve(paths.size());
    for (const Path& path : paths)
        choices.push_back({path, path.leafName()});
    return choices;
}

/// What a picker shows while its file is not among those offered.
template <class Path>
std::string notOfferedTitle(const std::optional<Path>& path)
{
    return path ? path->leafName() + " (not compatible)" : "None";
}

}  // namespace vxm
