#include "VXMMapCore/model/MapError.h"
#include "VXMMapCore/package/PNGProbe.h"
#include "VXMMapCore/package/WADRuntimeAsset.h"
#include "tests/support/ErrorText.h"
#include "tests/support/PlayableCampaigns.h"

#include <gmock/gmock.h>

namespace vxm {
namespace {

using testing::ElementsAre;

PackageFiles files(std::initializer_list<std::string> paths)
{
    PackageFiles result;
    for (const std::string& path : paths)
        result.emplace(path, Bytes(path));
    return result;
}

VXMWAD package(std::initializer_list<std::string> paths)
{
    return VXMWAD(test::playableCampaign({test::drawnLevel({"SFE"})}), files(paths));
}

#define EXPECT_REFUSED(action, error) EXPECT_EQ(test::errorText([&] { return action; }), MapError::error.what())

TEST(PackageEntries, RefuseUnsafeAndClashingPaths)
{
    for (const char* path : {"", "/a", "a/", "a//b", "a/./b", "../a", "a\\b", "a\tb", "a\u200Bb"})
        EXPECT_REFUSED(validateEntries(files({path}), {}), invalidPackagePath(path));
    EXPECT_REFUSED(validateEntries({}, {"images", "Images"}), caseCollidingPackagePaths("Images", "images"));
    EXPECT_REFUSED(validateEntries(files({"É/a", "é/b"}), {}), caseCollidingPackagePaths("É", "é"));
    EXPECT_REFUSED(validateEntries(files({"a", "a/b"}), {}), conflictingPackagePaths("a", "a/b"));
    EXPECT_REFUSED(validateEntries(files({"a", "a/b"}), {"a"}), conflictingPackagePaths("a", "a"));
    EXPECT_NO_THROW(validateEntries(files({".hidden", "\u00E9/a", "e\u0301/b"}), {}));
}

TEST(Package, ChangesKeepDirectoriesAndShareBytes)
{
    const VXMWAD original = package({"images/Flag.png"});
    const VXMWAD added = original.addingFiles(files({"sfx/new/boom.m4a"}));
    EXPECT_THAT(added.directories(), ElementsAre("images", "sfx", "sfx/new"));
    EXPECT_EQ(added.fileData("images/Flag.png")->identity(), original.fileData("images/Flag.png")->identity());

    const VXMWAD removed = added.removingEntries({"sfx/new/boom.m4a"});
    EXPECT_EQ(removed.assetFiles(), original.assetFiles());
    EXPECT_FALSE(removed == original);

    const VXMWAD renamed = original.movingEntry("images/Flag.png", "images/flag.png");
    EXPECT_EQ(renamed.fileData("images/flag.png")->view(), "images/Flag.png");
    EXPECT_FALSE(renamed.fileData("images/Flag.png"));
    EXPECT_TRUE(original.movingEntry("images/Flag.png", "images/Flag.png") == original);
    EXPECT_TRUE(original.addingFiles({{"images/Flag.png", Bytes()}}).fileData("images/Flag.png")->empty());
}

TEST(Package, RefusesChangesInAFixedOrder)
{
    const VXMWAD wad = package({"images/a.png", "images/b.png"});
    EXPECT_REFUSED(wad.addingFiles(files({"map.json", "z/"})), protectedPackageEntry("map.json"));
    EXPECT_REFUSED(wad.addingFiles(files({"Map.json"})), caseCollidingPackagePaths("Map.json", "map.json"));
    EXPECT_REFUSED(wad.addingFiles(files({"map.json/a"})), conflictingPackagePaths("map.json", "map.json"));
    EXPECT_REFUSED(wad.removingEntries({"images"}), missingPackageEntry("images"));
    EXPECT_REFUSED(wad.removingEntries({"map.json"}), protectedPackageEntry("map.json"));
    EXPECT_REFUSED(wad.movingEntry("map.json", "../a"), invalidPackagePath("../a"));
    EXPECT_REFUSED(wad.movingEntry("gone", "map.json"), protectedPackageEntry("map.json"));
    EXPECT_REFUSED(wad.movingEntry("gone", "images/a.png"), missingPackageEntry("gone"));
    EXPECT_REFUSED(wad.movingEntry("images/a.png", "images"), packageEntryAlreadyExists("images"));
    EXPECT_REFUSED(wad.movingEntry("images/a.png", "images/B.png"),
                   caseCollidingPackagePaths("images/B.png", "images/b.png"));
}

TEST(Package, KeepsTheManifestItReadUntilTheCampaignIsReplaced)
{
    const VXMWAD built = package({});
    const Bytes byHand(std::string(built.manifestData().view()) + "\n\n");
    const VXMWAD read = VXMWAD::fromTree({{{"map.json", byHand}}});

    EXPECT_EQ(read.addingFiles(files({"notes"})).fileData("map.json"), byHand);
    EXPECT_FALSE(read == built);
    EXPECT_TRUE(read.replacingCampaign(read.campaign()) == built);
    EXPECT_TRUE(VXMWAD::fromTree(built.tree()) == built);

    VXMMap unwritable = built.campaign();
    unwritable.levels.edit(0).parTime = infinity;
    EXPECT_THROW((void)built.replacingCampaign(unwritable), Error);
}

TEST(Package, ListsOnlyRootLevelImages)
{
    const auto paths =
        package({"images/b.png", "images/a.png", "images/sub/c.png", "images/.png", "images/D.PNG", "e.png"})
            .imagePaths();
    EXPECT_THAT(paths, ElementsAre(WADImagePath::fromLeafName("a.png"), WADImagePath::fromLeafName("b.png")));
}

TEST(PNGProbe, ReadsOnlyAWholeHeaderWithASize)
{
    const std::string png(test::playableCampaignImages().at("images/laser.png").view().substr(0, 24));
    EXPECT_EQ(PNGProbe::dimensions(Bytes(png)), (MapImageDimensions{64, 16}));
    EXPECT_EQ(PNGProbe::dimensions(Bytes(std::string(png).replace(16, 4, 4, '\xFF')))->width, 0xFFFFFFFF);
    EXPECT_FALSE(PNGProbe::dimensions(Bytes(png.substr(0, 23))));
    for (const std::size_t position : {0, 12, 19})
        EXPECT_FALSE(PNGProbe::dimensions(Bytes(std::string(png).replace(position, 1, 1, '\0'))));
}

TEST(RuntimeAssets, AreFoundByPath)
{
    for (const WADRuntimeAssetInfo& entry : requiredImageAssets()) {
        EXPECT_EQ(&info(entry.asset), &entry);
        EXPECT_EQ(entry.imagePath().rawValue(), entry.path);
    }
    EXPECT_EQ(runtimeAssetAtPath("IMAGES/FLAG.PNG"), WADRuntimeAsset::imageFlag);
    EXPECT_FALSE(runtimeAssetWithRawValue("IMAGES/FLAG.PNG"));
    EXPECT_FALSE(runtimeAssetAtPath("images/flag.png "));
}

}  // namespace
}  // namespace vxm
