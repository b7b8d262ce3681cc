#include "Platform/base/Files.h"
#include "Platform/base/Utility.h"
#include "Platform/base/Uuid.h"
#include "Vexmoor_Editor/resources/ApplicationBundle.h"
#include "Vexmoor_Editor/resources/WADResourceStore.h"
#include "Vexmoor_Editor/resources/WADRuntimeAssetValidator.h"
#include "tests/support/ErrorText.h"
#include "tests/support/PlaceholderPackages.h"

#include <gmock/gmock.h>

#include <csignal>
#include <cstdlib>

namespace vxm::test {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::HasSubstr;
using testing::StartsWith;

/// Sends temporary files elsewhere while it exists.
auto useTemporaryFolder(const fs::path& folder)
{
    const fs::path usual = temporaryFolder();
    setenv("TMPDIR", folder.c_str(), 1);
    return ScopeExit([usual] { setenv("TMPDIR", usual.c_str(), 1); });
}

TEST(WADResourceStore, AcceptsOnlyCanonicalRelativePaths)
{
    for (const std::string& path :
         {""s, "images//a.png"s, "./map.json"s, "images/../map.json"s, "/map.json"s, "images/"s, "a\\b"s, "a\0b"s})
        EXPECT_THROW(WADResourceStore::validateRelativePath(path), WADResourceStoreError) << path;
    EXPECT_THAT(WADResourceStore::validateRelativePath("sfx/a b/C.m4a"), testing::ElementsAre("sfx", "a b", "C.m4a"));
}

TEST(WADResourceStore, OpensTheConfiguredPackage)
{
    const TemporaryDirectory folder;
    const VXMWAD wad = playablePackage();
    wad.write(folder.path() / "Game.vxmwad");
    writeFile(folder.path() / "File.vxmwad", "");
    fs::create_directory_symlink("Game.vxmwad", folder.path() / "Link.vxmwad");

    const auto open = [&](std::optional<std::string> name) {
        return WADResourceStore(ApplicationBundle{"/app", folder.path(), name});
    };
    const auto failure = [&](std::optional<std::string> name) { return errorText([&] { return open(name); }); };
    EXPECT_TRUE(open("Game.vxmwad").wad().campaign() == wad.campaign());
    EXPECT_EQ(failure(std::nullopt), "Bundle '/app' does not define required Info.plist key 'VXMWADFileName'");
    for (const char* name : {"Game.VXMWAD", "a/b.vxmwad", ".vxmwad", ""})
        EXPECT_THAT(failure(name), HasSubstr("must be a single nonempty .vxmwad file name"));
    EXPECT_THAT(failure("None.vxmwad"), HasSubstr("is unreadable: "));
    EXPECT_THAT(failure("File.vxmwad"), HasSubstr("is not a directory package"));
    EXPECT_THAT(errorText([&] { return WADResourceStore(folder.path() / "Link.vxmwad/"); }),
                HasSubstr("contains a symbolic link"));
    EXPECT_TRUE(fs::exists(folder.path() / "Game.vxmwad"));
}

TEST(WADResourceStore, VerifiesEachFileAgainstTheLoadedPackage)
{
    const auto store = WADResourceStore::materializing(VXMWAD(
        smallCampaign(), {{"changed", Bytes("abc")}, {"gone", {}}, {"folder", {}}, {"a/linked", {}}, {"e\u0301", {}}}));
    const fs::path root = store.rootURL();
    writeFile(root / "changed", "abd");
    writeFile(root / "unlisted", "");
    fs::remove(root / "gone");
    fs::remove(root / "folder");
    fs::create_directory(root / "folder");
    fs::rename(root / "a", root / "b");
    fs::create_directory_symlink("b", root / "a");

    const auto failure = [&](const char* path) { return errorText([&] { return store.verifiedResourceURL(path); }); };
    EXPECT_EQ(failure("changed"), "VXM WAD resource 'changed' in 'Campaign.vxmwad' changed after the WAD was loaded");
    EXPECT_EQ(failure("unlisted"), "VXM WAD 'Campaign.vxmwad' is missing required resource 'unlisted'");
    EXPECT_THAT(failure("gone"), HasSubstr("is unreadable: "));
    EXPECT_THAT(failure("folder"), HasSubstr("is not a regular file"));
    EXPECT_EQ(failure("a/linked"), fmt::format("VXM WAD path '{}/a' contains a symbolic link", root.string()));
    EXPECT_EQ(store.verifiedResourceURL("map.json"), root / "map.json");
    EXPECT_EQ(store.verifiedResourceURL("\u00E9"), root / "e\u0301");
}

TEST(WADResourceStore, TemporaryCopyIsPrivateAndGoesWithItsLastStore)
{
    std::optional store = WADResourceStore::materializing(playablePackage());
    const fs::path temporaryRoot = store->rootURL().parent_path();
    EXPECT_THAT(temporaryRoot.filename().string(), StartsWith("Vexmoor-WAD-"));
    EXPECT_EQ(fs::status(temporaryRoot).permissions(), fs::perms::owner_all);

    std::optional copy = store;
    store.reset();
    EXPECT_TRUE(fs::exists(temporaryRoot));
    copy.reset();
    EXPECT_FALSE(fs::exists(temporaryRoot));
}

TEST(WADResourceStore, NothingIsLeftAfterAFailureOrAnExit)
{
    const TemporaryDirectory folder;
    const auto restore = useTemporaryFolder(folder.path());
    const VXMWAD unwritable(smallCampaign(), {{"a", {}}, {std::string(300, 'z'), {}}});
    EXPECT_THAT(errorText([&] { return WADResourceStore::materializing(unwritable); }),
                StartsWith("Could not materialize in-memory VXM WAD at '"));

    const auto quitWithAStoreOpen = [] {
        const auto store = WADResourceStore::materializing(VXMWAD(smallCampaign()));
        std::exit(0);
    };
    EXPECT_EXIT(quitWithAStoreOpen(), testing::ExitedWithCode(0), "");
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST(WADResourceStore, StartUpRemovesOnlyTheCopiesOfProcessesThatAreGone)
{
    const TemporaryDirectory folder;
    const auto restore = useTemporaryFolder(folder.path());
    const auto store = WADResourceStore::materializing(VXMWAD(smallCampaign()));
    const auto killedWithAStoreOpen = [] {
        const auto abandoned = WADResourceStore::materializing(VXMWAD(smallCampaign()));
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(killedWithAStoreOpen(), testing::KilledBySignal(SIGKILL), "");

    // Lookalikes that a copy did not make, or whose owner cannot be told: no owner file, an empty one (a copy being
    // made), a name without an identifier, a link, and a plain file. Fixed names, since a forked process draws the
    // same random ones.
    const auto named = [&](char digit) {
        return folder.path() / ("Vexmoor-WAD-" + std::string(8, digit) + "-0000-4000-8000-000000000000");
    };
    ASSERT_TRUE(Uuid::parse(named('1').filename().string().substr(12)));
    fs::create_directory(named('1'));
    fs::create_directory(named('2'));
    writeFile(named('2') / ".owner", "");
    const fs::path unnamed = folder.path() / "Vexmoor-WAD-mine";
    fs::create_directory(unnamed);
    writeFile(unnamed / ".owner", "1");
    fs::create_directory_symlink(unnamed, named('3'));
    writeFile(named('4'), "1");
    ASSERT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 7);

    EXPECT_EQ(WADResourceStore::removeAbandonedCopies(folder.path()), 1);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 6);
    EXPECT_TRUE(fs::exists(store.rootURL() / "map.json"));
    EXPECT_TRUE(fs::exists(unnamed / ".owner"));
    EXPECT_EQ(WADResourceStore::removeAbandonedCopies(folder.path()), 0);
}

TEST(WADResourceStore, TheEditorsChecksNeedNoTemporaryFolder)
{
    const VXMWAD wad = playablePackage();
    const auto restore = useTemporaryFolder("/nonexistent");
    WADRuntimeAssetValidator::validateRuntimeAssets(wad, {"music/idle.m4a", "images/ring.png"});
    PreparedPresentationAudio::validateSoundEffectLibrary(wad);
    EXPECT_EQ(WADRuntimeAssetValidator::compatibleLevelMusicPaths(wad).size(), 3);
}

}  // namespace
}  // namespace vxm::test
