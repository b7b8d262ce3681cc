#include "Platform/base/Files.h"
#include "Platform/base/PreferenceStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace vxm {
namespace {

TEST(Files, ReadingRefusesPipesAndUnwantedLinks)
{
    const TemporaryDirectory folder;
    writeFile(folder.path() / "file", "contents");
    std::filesystem::create_symlink("file", folder.path() / "link");
    ASSERT_EQ(mkfifo((folder.path() / "pipe").c_str(), 0600), 0);

    EXPECT_EQ(readFile(folder.path() / "link").view(), "contents");
    EXPECT_THROW(readFile(folder.path() / "link", Links::refuse), FileError);
    EXPECT_THROW(readFile(folder.path() / "pipe"), FileError);
}

TEST(Files, ReadingLeavesRoomToReadAheadAndTakesWhatOutgrowsTheStatedSize)
{
    const TemporaryDirectory folder;
    writeFile(folder.path() / "file", std::string(1000, 'a'));
    const Bytes bytes = readFile(folder.path() / "file");
    EXPECT_EQ(bytes.view(), std::string(1000, 'a'));
    EXPECT_GE(bytes.capacity(), bytes.size() + 64);

    // The kernel states a size of 0 for its own files, whatever they hold.
    const Bytes status = readFile("/proc/self/status");
    EXPECT_TRUE(status.view().starts_with("Name:"));
    EXPECT_TRUE(status.view().ends_with("\n"));
    EXPECT_NE(status.view().find("\nThreads:"), std::string_view::npos);
}

TEST(Preferences, TwoStoresOnOneFileKeepEachOthersValues)
{
    const TemporaryDirectory folder;
    const auto file = folder.path() / "new" / "settings.conf";
    FilePreferenceStore first(file);
    FilePreferenceStore second(file);
    first.set("a=b", "100%41\nsure");
    second.set("gone", "soon");
    second.remove("gone");

    const FilePreferenceStore reopened(file);
    EXPECT_EQ(reopened.value("a=b"), "100%41\nsure");
    EXPECT_EQ(reopened.value("gone"), std::nullopt);
}

TEST(Preferences, AFailedWriteIsReportedAndChangesNothing)
{
    const TemporaryDirectory folder;
    writeFile(folder.path() / "obstacle", "");
    FilePreferenceStore store(folder.path() / "obstacle" / "settings.conf");
    EXPECT_THROW(store.set("key", "value"), Error);
    EXPECT_EQ(store.value("key"), std::nullopt);
}

}  // namespace
}  // namespace vxm
