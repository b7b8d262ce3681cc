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
