#include "Platform/base/Files.h"
#include "VXMMapCore/package/PackageWriter.h"
#include "tests/support/ErrorText.h"
#include "tests/support/PlayableCampaigns.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vxm {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// Does the real work, but calls `interrupt` in place of the operation with a given number.
class InterruptedOperations final : public FileOperations {
public:
    InterruptedOperations(int step, bool canExchange, void (*interrupt)())
        : stepsLeft_(step), canExchange_(canExchange), interrupt_(interrupt)
    {
    }

    bool wasInterrupted() const { return stepsLeft_ < 0; }

    void createDirectory(const Path& path) override { step().FileOperations::createDirectory(path); }
    void createFile(const Path& path, std::string_view bytes) override
    {
        step().FileOperations::createFile(path, bytes);
    }
    void syncDirectory(const Path& path) override { step().FileOperations::syncDirectory(path); }
    bool exchange(const Path& a, const Path& b) override
    {
        return canExchange_ && step().FileOperations::exchange(a, b);
    }
    void rename(const Path& from, const Path& to) override { step().FileOperations::rename(from, to); }
    void removeTree(const Path& path) override { step().FileOperations::removeTree(path); }

private:
    FileOperations& step()
    {
        if (stepsLeft_-- == 0)
            interrupt_();
        return *this;
    }

    int stepsLeft_;
    bool canExchange_;
    void (*interrupt_)();
};

class PackageOnDisk : public testing::Test {
protected:
    PackageOnDisk() { reset(); }

    void reset()
    {
        folder = TemporaryDirectory();
        root = folder.path() / "Game.vxmwad";
        oldPackage.write(root);
    }

    std::string readError(const fs::path& path) const
    {
        return test::errorText([&] { return VXMWAD::read(path); });
    }
    std::vector<fs::path> siblings() const { return {fs::directory_iterator(folder.path()), fs::directory_iterator()}; }

    const VXMWAD oldPackage{test::playableCampaign({test::drawnLevel({"SFE"})}), {{"images/old.png", Bytes("old")}}};
    const VXMWAD newPackage{test::playableCampaign({test::drawnLevel({"SEF"})}), {{"sfx/new.m4a", Bytes("new")}}};
    TemporaryDirectory folder;
    fs::path root;
};

TEST_F(PackageOnDisk, SavingKeepsWhatTheEditorDoesNotKnow)
{
    fs::create_directories(root / "music/empty");
    fs::create_directory(root / "e\u0301");
    writeFile(root / ".hidden", "kept");
    fs::permissions(root, fs::perms::owner_all);

    const VXMWAD edited = VXMWAD::read(root / "").addingFiles({{"\u00E9/added", Bytes("added")}});
    edited.write(root / "");

    EXPECT_TRUE(VXMWAD::read(root) == edited);
    EXPECT_EQ(readFile(root / ".hidden").view(), "kept");
    EXPECT_TRUE(fs::is_directory(root / "music/empty"));
    EXPECT_TRUE(fs::exists(root / "e\u0301/added"));
    EXPECT_EQ(fs::status(root).permissions(), fs::perms::owner_all);
    EXPECT_EQ(siblings().size(), 1U);
}

TEST_F(PackageOnDisk, ReadingRefusesWhatIsNotAPlainTreeWithAManifest)
{
    const std::pair<std::function<void()>, std::string_view> cases[]{
        {[&] { fs::create_symlink("old.png", root / "images/x.png"); },
         "The WAD package entry must be a regular file or directory: images/x.png."},
        {[&] { ::mkfifo((root / "pipe").c_str(), 0600); },
         "The WAD package entry must be a regular file or directory: pipe."},
        {[&] { writeFile(root / "images/a\\b", ""); }, "The WAD package path is unsafe: a\\b."},
        {[&] { writeFile(root / "\xFF", ""); }, "The WAD package path is unsafe: \uFFFD."},
        {[&] { writeFile(root / "Map.json", ""); },
         "The WAD package paths differ only by case: Map.json and map.json."},
        {[&] {
             writeFile(root / "\u00E9", "");
             writeFile(root / "e\u0301", "");
         },
         "The WAD package paths differ only by case: e\u0301 and \u00E9."},
        {[&] { fs::rename(root / "map.json", root / "Map.json"); }, "The WAD package is missing manifest map.json."},
        {[&] { writeFile(root / "map.json", "{"); }, "The WAD package manifest is malformed: map.json."},
        {[&] { writeFile(root / "map.json", R"({"schemaVersion": 44})"); },
         "Unsupported map schema version 44. This build requires schema version 45."},
        {[&] { fs::remove_all(root); }, "The WAD package root is not a directory."},
    };
    for (const auto& [damage, message] : cases) {
        damage();
        EXPECT_EQ(readError(root), message);
        reset();
    }

    fs::create_directory_symlink(root, folder.path() / "link");
    EXPECT_THAT(readError(folder.path() / "link/"), HasSubstr("regular file or directory: <root>."));
}

TEST_F(PackageOnDisk, SavingReplacesOnlyAPackageOrAnEmptyDirectory)
{
    fs::create_directory(folder.path() / "empty");
    EXPECT_NO_THROW(newPackage.write(folder.path() / "empty"));

    fs::create_directory_symlink(root, folder.path() / "link");
    for (const fs::path& taken : {root / "images", root / "map.json", folder.path() / "link"})
        EXPECT_THAT(test::errorText([&] { newPackage.write(taken); }), HasSubstr("not a WAD package"));
    EXPECT_THROW(newPackage.write(folder.path() / "missing/Game.vxmwad"), FileError);
    EXPECT_TRUE(VXMWAD::read(root) == oldPackage);
}

TEST_F(PackageOnDisk, ASaveThatFailsAtAnyStepLeavesAWholePackage)
{
    for (const bool canExchange : {true, false}) {
        for (int step = 0;; ++step) {
            reset();
            InterruptedOperations operations(step, canExchange,
                                             [] { throw std::system_error(ENOSPC, std::generic_category()); });
            const std::string error = test::errorText([&] { writePackageTree(newPackage.tree(), root, operations); });

            const VXMWAD found = VXMWAD::read(root);
            if (found == oldPackage) {
                EXPECT_THAT(error, HasSubstr("No space left on device")) << step;
                EXPECT_EQ(siblings().size(), 1U) << step;
            } else {
                EXPECT_TRUE(found == newPackage) << step;
            }
            if (!operations.wasInterrupted()) {
                EXPECT_EQ(error, "");
                break;
            }
        }
    }
}

TEST_F(PackageOnDisk, ASaveThatIsKilledAtAnyStepLeavesAWholePackage)
{
    for (const bool canExchange : {true, false}) {
        for (int step = 0, status = -1; status != 0; ++step) {
            reset();
            if (const pid_t child = ::fork(); child != 0) {
                ASSERT_EQ(::waitpid(child, &status, 0), child);
            } else {
                InterruptedOperations operations(step, canExchange, [] { ::raise(SIGKILL); });
                test::errorText([&] { writePackageTree(newPackage.tree(), root, operations); });
                ::_exit(0);
            }

            fs::path survivor = root;
            if (!canExchange && !fs::exists(root)) {
                for (const fs::path& sibling : siblings()) {
                    if (sibling.filename().string().starts_with("Previous"))
                        survivor = sibling;
                }
            }
            const VXMWAD found = VXMWAD::read(survivor);
            EXPECT_TRUE(found == newPackage || (status != 0 && found == oldPackage)) << step;
        }
    }
}

}  // namespace
}  // namespace vxm
