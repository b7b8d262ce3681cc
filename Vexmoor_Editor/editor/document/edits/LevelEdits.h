#pragma once

#include "Vexmoor_Editor/editor/document/VexmoorMapDocument.h"

#include <set>

namespace vxm {

/// A level of 32 by 24 bare cells, with a new ID.
MapLevel makeEmptyLevel();

// These throw `MapDocumentError` when the campaign has no such level.

std::size_t levelIndex(const Uuid& levelID, const VXMMap& map);

/// Lets `edit` change a copy of one level, and commits that unless it is still equal.
void editLevel(VexmoorMapDocument& document, const Uuid& levelID, const std::function<void(MapLevel&)>& edit);

}  // namespace vxm

namespace vxm::edits {

/// Appends an empty level, and returns its ID.
Uuid addLevel(VexmoorMapDocument& document);

/// The copy follows its source and keeps its triggers' IDs.
Uuid duplicateLevel(VexmoorMapDocument& document, const Uuid& levelID);

void removeLevel(VexmoorMapDocument& document, const Uuid& levelID);

/// Puts these levels, in their order, before the level that is now at `toOffset`, or else at the end.
void moveLevels(VexmoorMapDocument& document, const std::set<std::size_t>& fromOffsets, std::size_t toOffset);

void setParTime(VexmoorMapDocument& document, double seconds, const Uuid& levelID);
void setSurvivorCount(VexmoorMapDocument& document, Int count, const Uuid& levelID);
void setIdleMusicPath(VexmoorMapDocument& document, const std::optional<WADMusicPath>& path, const Uuid& levelID);
void setFightMusicPath(VexmoorMapDocument& document, const std::optional<WADMusicPath>& path, const Uuid& levelID);
void setFloorImage(VexmoorMapDocument& document, const std::optional<WADImagePath>& path, const Uuid& levelID);
void setStartCell(VexmoorMapDocument& document, MapCell cell, const Uuid& levelID);
void setExitCell(VexmoorMapDocument& document, MapCell cell, const Uuid& levelID);

/// Stores the text trimmed; a blank one removes the briefing.
void setBriefingText(VexmoorMapDocument& document, std::string_view text, const Uuid& levelID);

/// Likewise, but a message must obey the manager's rules, and the terminal font must be able to draw it.
void setOnLevelStartManagerMessage(VexmoorMapDocument& document, std::string_view text, const Uuid& levelID);

}  // namespace vxm::edits
