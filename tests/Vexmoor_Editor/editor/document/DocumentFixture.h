#pragma once

#include "Vexmoor_Editor/editor/document/Edits.h"
#include "tests/support/ErrorText.h"
#include "tests/support/PlaceholderPackages.h"

#include <gmock/gmock.h>

/// Expects an edit to fail with a matching text, and to leave `document` as it was.
#define EXPECT_REFUSED(edit, textMatcher)                         \
    do {                                                          \
        const VexmoorMapDocument before = document;               \
        EXPECT_THAT(test::errorText([&] { edit; }), textMatcher); \
        EXPECT_TRUE(document == before);                          \
    } while (false)

namespace vxm::test {

using Cells = std::vector<MapCell>;

inline WADImagePath image(std::string_view leafName)
{
    return WADImagePath::fromLeafName(leafName);
}

/// The start of a PNG that claims these sides, with no pixels behind it.
inline Bytes pngHeader(std::uint32_t width, std::uint32_t height)
{
    std::string header(solidPng(1, 1).view().substr(0, 33));
    for (int byte = 0; byte < 4; ++byte) {
        header[19 - byte] = static_cast<char>(width >> 8 * byte);
        header[23 - byte] = static_cast<char>(height >> 8 * byte);
    }
    return Bytes(header);
}

/// A document of two small levels, with every file that play needs.
class DocumentFixture : public testing::Test {
protected:
    static VXMMap twoLevels()
    {
        MapLevel first = drawnLevel({"S.k.....",  //
                                     ".###..,.",  //
                                     "......c.",  //
                                     "h.F....E",  //
                                     "........"});
        first.floorImagePath = image("decal.png");
        first.triggers = {{{7, 7},
                           {{4, 4}, {5, 4}},
                           MapTriggerAction::enemySpawns({{"turret", {0, 4}, MapFacing::left}, {"chaser", {7, 0}}})}};
        return playableCampaign({first, drawnLevel({"SDD.t,E"})});
    }

    void open(PackageFiles files) { document = VexmoorMapDocument(placeholderPackage(twoLevels(), std::move(files))); }
    const VXMMap& campaign() const { return document.campaign(); }
    const MapLevel& level(std::size_t index = 0) const { return campaign().levels[index]; }
    Uuid levelID(std::size_t index = 0) const { return level(index).id; }

    VexmoorMapDocument document{placeholderPackage(twoLevels())};
};

}  // namespace vxm::test
