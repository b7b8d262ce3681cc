#include "Platform/base/Files.h"
#include "Platform/base/Utility.h"
#include "Vexmoor_Editor/editor/document/assets/EditorAssetUsageIndex.h"
#include "Vexmoor_Editor/editor/document/assets/WADAssetNavigatorModel.h"
#include "tests/Vexmoor_Editor/editor/document/DocumentFixture.h"

namespace vxm::test {
namespace {

using namespace testing;
using Assets = DocumentFixture;
using enum WADAssetCategory;

TEST_F(Assets, OneBadFileRefusesAnImport)
{
    const Bytes png = solidPng(8, 8);
    const std::string longName = std::string(252, 'a') + ".png";
    const std::vector<std::pair<WADAssetImport, std::string>> cases{
        {{images, "b.PNG", png}, "WAD asset b.PNG must use the lowercase .png filename extension."},
        {{images, "b.png", {}}, "WAD asset b.png is empty."},
        {{images, "A.png", png}, "The import contains colliding WAD asset paths: images/a.png and images/A.png."},
        {{images, "b.png", pngHeader(8, 8)}, "b.png is not a supported PNG image."},
        {{images, "b.png", solidPng(8193, 1)}, "b.png is not a supported PNG image."},
        {{music, "b.m4a", png}, "b.m4a is not a readable M4A audio file."},
        {{fonts, "b.ttf", png}, "'fonts/b.ttf' is not a readable font."},
        {{images, "WALL.png", png}, "images/WALL.png"},
        {{images, "wall.png", png}, "64"},
        {{images, "../b.png", png}, "images/../b.png"},
        {{fonts, "b\\c.ttf", placeholderFont()}, "fonts/b\\c.ttf"},
        {{fonts, "b\tc.ttf", placeholderFont()}, "fonts/b\tc.ttf"},
        {{images, "\xFF.png", png}, "images/\uFFFD.png"},
        {{images, longName, png}, "images/" + longName},
    };
    for (const auto& refusal : cases) {
        const std::vector<WADAssetImport> imports{{images, "a.png", png}, refusal.first};
        EXPECT_REFUSED(edits::importWADAssets(document, imports), HasSubstr(refusal.second));
    }

    edits::importWADAssets(document, {{{images, longName.substr(1), png}, {images, "strip.png", solidPng(8192, 1)}}});
    const TemporaryDirectory folder;
    EXPECT_NO_THROW(document.wad().write(folder.path() / "Saved.vxmwad"));
}

TEST_F(Assets, OnlyRegularFilesOfTheRightExtensionAreRead)
{
    const TemporaryDirectory folder;
    std::filesystem::create_directory(folder.path() / "folder.png");
    writeFile(folder.path() / "a.PNG", "text");
    writeFile(folder.path() / "b.png", "text");
    const auto refusal = [&](const char* name, bool validatesPayload) {
        constexpr auto png = WADAssetTransfer::PayloadKind::png;
        return errorText([&] { return WADAssetTransfer::validateImport(folder.path() / name, png, validatesPayload); });
    };
    EXPECT_EQ(refusal("folder.png", false), "folder.png is not a regular file.");
    EXPECT_EQ(refusal("a.PNG", false), "a.PNG must use the lowercase .png filename extension.");
    EXPECT_EQ(refusal("b.png", false), "");
    EXPECT_EQ(refusal("b.png", true), "b.png is not a supported PNG image.");
    EXPECT_THAT(refusal("absent.png", false), StartsWith("Could not read"));
}

TEST_F(Assets, OnlyUnreferencedManagedFilesAreRemoved)
{
    open({{"images/spare.png", solidPng(8, 8)}});
    EXPECT_REFUSED(edits::removeWADAsset(document, "images/wall.png"), EndsWith("because it has 1 reference."));
    EXPECT_REFUSED(edits::removeWADAsset(document, "images/pause.png"), EndsWith("because it has 1 reference."));
    EXPECT_REFUSED(edits::removeWADAsset(document, "music/theme.m4a"), EndsWith("because it has 5 references."));
    EXPECT_REFUSED(edits::removeWADAsset(document, "map.json"), StartsWith("WAD entry map.json is outside"));
    edits::removeWADAsset(document, "images/spare.png");
    EXPECT_REFUSED(edits::removeWADAsset(document, "images/spare.png"), "The WAD does not contain images/spare.png.");
}

TEST_F(Assets, ARenameTakesEveryReferenceAlong)
{
    const TemporaryDirectory folder;
    const std::filesystem::path package = folder.path() / "Saved.vxmwad";
    document.wad().write(package);

    const std::vector<std::pair<std::string, std::string>> renames{
        {"images/decal.png", "Decal.png"},     {"images/sprites.png", "actors.png"},
        {"images/message-box.png", "box.png"}, {"music/theme.m4a", "tune.m4a"},
        {"sfx/beep.m4a", "blip.m4a"},          {campaign().terminalFont.rawValue(), "terminal.ttf"}};
    for (const auto& [path, name] : renames) {
        const std::size_t referenceCount = EditorAssetUsageIndex(campaign()).references(path, true).size();
        const std::string newPath = edits::renameWADAsset(document, path, name);
        EXPECT_EQ(EditorAssetUsageIndex(campaign()).references(newPath, true).size(), referenceCount) << path;
        EXPECT_THAT(EditorAssetUsageIndex(campaign()).references(path, true), IsEmpty()) << path;
    }
    EXPECT_EQ(level().floorImagePath, image("Decal.png"));

    document.wad().write(package);
    EXPECT_FALSE(exists(package / "images/decal.png"));
    EXPECT_TRUE(VexmoorMapDocument(VXMWAD::read(package)) == document);
}

TEST_F(Assets, RenamesAreRefused)
{
    const auto rename = [&](std::string_view name) { edits::renameWADAsset(document, "images/decal.png", name); };
    for (const char* name : {"b.PNG", "b", ".png", "x/b.png", "x\\b.png", "a\tb.png", "a\u200Db.png"})
        EXPECT_REFUSED(rename(name), EndsWith("must be a single nonempty filename with the lowercase .png extension."));
    for (const std::string& name : {std::string("wall.png"), std::string("\xFF.png"), std::string(252, 'a') + ".png"})
        EXPECT_REFUSED(rename(name), HasSubstr("images/"));
    EXPECT_REFUSED(rename("decal.png"), IsEmpty());

    const auto reserved = StartsWith("WAD asset path images/pause.png is reserved by the runtime");
    EXPECT_REFUSED(rename("PAUSE.png"), reserved);
    EXPECT_REFUSED(edits::renameWADAsset(document, "images/pause.png", "b.png"), reserved);
}

TEST_F(Assets, UsagesComeInTheOrderOfTheCampaign)
{
    const EditorAssetUsageIndex index(campaign());
    std::vector<std::string> rows;
    for (const char* path : {"images/decal.png", "images/sprites.png", "images/door.png"}) {
        for (const WADAssetReference& row : index.references(path, true))
            rows.push_back(row.title + " | " + row.detail);
    }
    EXPECT_THAT(rows, ElementsAreArray({
                          "Level 1 | Level floor image",
                          "Decal | Static tile definition at 0,0",
                          "Level 1 | Decal: Tile at 6,1",
                          "Level 2 | Decal: Tile at 5,0",
                          "Chaser | Mob definition at 0,0",
                          "Turret | Mob definition at 0,0",
                          "Health | Powerup definition at 16,0",
                          "Fragment | Powerup definition at 32,0",
                          "Level 1 | Chaser: Mob at 6,2",
                          "Level 1 | Chaser: Trigger enemy at 7,0",
                          "Level 1 | Turret: Trigger enemy at 0,4",
                          "Level 2 | Turret: Mob at 4,0",
                          "Level 1 | Health: Powerup at 0,3",
                          "Door | Key-wall and key definition",
                          "Gate | Touch-wall definition",
                          "Level 1 | Door: Matching key at 2,0",
                          "Level 2 | Door: Tile at 1,0",
                          "Level 2 | Door: Tile at 2,0",
                      }));
    EXPECT_EQ(index.mobUsages("chaser").back().id,
              fmt::format("triggerMobSpawn:{}:{}:1", levelID(), level().triggers[0].id));
    EXPECT_EQ(index.references("images/decal.png", true)[2].id,
              fmt::format("map:image:images/decal.png:decal:tilePlacement:{}:6:1", levelID()));
}

TEST_F(Assets, TheNavigatorListsManagedAndMissingFiles)
{
    const Bytes any("data");
    const VXMWAD wad = document.wad().removingEntries({"music/theme.m4a", "images/pause.png"});
    document = VexmoorMapDocument(wad.addingFiles({{"images/ui/tile10.png", any},
                                                   {"images/ui/tile2.png", any},
                                                   {"images/PAUSE.png", any},
                                                   {"fonts/A.TTF", any}}));
    const std::vector<WADAssetNavigatorItem> items = WADAssetNavigatorModel::build(document);
    const auto shown = [&](std::string_view search, WADAssetFilter filter) {
        std::vector<std::string> rows;
        for (const WADAssetNavigatorItem& item : items) {
            if (item.matches(search, filter))
                rows.push_back(fmt::format("{} {}/{}{}", item.asset.name, item.directReferenceCount,
                                           item.usageReferenceCount, item.isRuntimeRequired ? " runtime" : ""));
        }
        return rows;
    };
    EXPECT_THAT(shown(" ", WADAssetFilter::unused),
                ElementsAre("PAUSE.png 0/0", "ui/tile2.png 0/0", "ui/tile10.png 0/0"));
    EXPECT_THAT(shown("", WADAssetFilter::missing), ElementsAre("pause.png 1/1 runtime", "theme.m4a 5/5"));
    EXPECT_THAT(shown(" IMAGES/D", WADAssetFilter::used), ElementsAre("decal.png 2/4", "door.png 2/5"));
    EXPECT_THAT(shown("sprites", WADAssetFilter::all), ElementsAre("sprites.png 4/9"));
}

}  // namespace
}  // namespace vxm::test
