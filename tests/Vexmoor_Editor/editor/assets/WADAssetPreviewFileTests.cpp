#include "Platform/base/Files.h"
#include "Vexmoor_Editor/editor/assets/WADAssetPreviewFile.h"
#include "tests/support/ErrorText.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

namespace vxm {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::StartsWith;

std::vector<fs::path> entries(const fs::path& folder)
{
    return {fs::directory_iterator(folder), fs::directory_iterator()};
}

TEST(WADAssetPreviewFile, EachPreparationHasAPrivateFolderOfItsOwn)
{
    const TemporaryDirectory parent;
    const Bytes data("pixels");
    const WADAssetPreviewFile first = WADAssetPreviewFile::prepare(data, "hero.png", parent.path());
    const WADAssetPreviewFile second = WADAssetPreviewFile::prepare(data, "hero.png", parent.path());

    EXPECT_NE(first.directory, second.directory);
    EXPECT_EQ(first.file.filename(), "hero.png");
    EXPECT_THAT(first.directory.filename().string(), StartsWith("Vexmoor-WADPreview-"));
    EXPECT_EQ(first.directory.filename().string().size(), std::string_view("Vexmoor-WADPreview-").size() + 36);
    EXPECT_EQ(readFile(second.file).view(), "pixels");
    struct stat status {};
    ASSERT_EQ(::stat(first.directory.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700);

    first.remove();
    EXPECT_NO_THROW(first.remove());
    EXPECT_EQ(entries(parent.path()), std::vector{second.directory});
}

TEST(WADAssetPreviewFile, AFailedPreparationLeavesNothingBehind)
{
    const TemporaryDirectory parent;
    std::stop_source stop;
    stop.request_stop();
    EXPECT_THROW(WADAssetPreviewFile::prepare(Bytes("x"), "a.png", parent.path(), stop.get_token()),
                 OperationCancelled);

    // A name that cannot be written fails after the folder was made, which then goes again.
    EXPECT_THAT(
        test::errorText([&] { return WADAssetPreviewFile::prepare(Bytes("x"), "no/such/a.png", parent.path()); }),
        HasSubstr("Could not write"));
    EXPECT_THAT(
        test::errorText([&] { return WADAssetPreviewFile::prepare(Bytes("x"), "a.png", parent.path() / "gone"); }),
        HasSubstr("Could not create"));
    EXPECT_TRUE(entries(parent.path()).empty());

    const WADAssetPreviewFileError both = WADAssetPreviewFileError::preparationAndCleanup("Disk full.", "Busy.");
    EXPECT_STREQ(both.what(), "Preview preparation failed: Disk full. Temporary cleanup also failed: Busy.");
}

}  // namespace
}  // namespace vxm
