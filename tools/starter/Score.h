#pragma once

#include "tools/starter/SourceText.h"
#include "tools/starter/Synthesiser.h"

#include <map>

namespace vxm::starter {

/// Pieces written as bars of notes, with the voices that play them. Its pieces must not outlive it.
class Score {
public:
    /// Throws `SourceError`.
    Score(std::string_view voices, std::string_view pieces);

    const std::vector<Section>& sections() const { return pieces_.sections(); }

    /// The notes of one section, whose bars last `barLength` seconds. Throws `SourceError`.
    Piece piece(const Section& section, double barLength) const;

private:
    void addNotes(const Section& section, double barLength, std::vector<Note>& notes) const;
    void addLine(std::string_view line, double barLength, std::vector<Note>& notes) const;

    std::map<std::string_view, Voice> voices_;
    SourceText pieces_;
};

}  // namespace vxm::starter
