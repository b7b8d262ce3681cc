#include "Platform/base/Files.h"
#include "Platform/media/Png.h"
#include "Vexmoor_Editor/editor/assets/WADAssetThumbnails.h"
#include "Vexmoor_Editor/editor/assets/WADAssetsPanelState.h"
#include "Vexmoor_Editor/editor/workspace/TriggerActions.h"
#include "tests/support/PlaceholderPackages.h"
#include "tests/support/SampleCampaigns.h"
#include "tests/support/WorkspaceWindow.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

namespace vxm {
namespace {

namespace fs = std::filesystem;
using namespace test;
using enum WADAssetCategory;
using enum WADAssetRowAction;

class AssetsState : public testing::Test {
protected:
    fs::path file(const std::string& name, const Bytes& data) const
    {
        writeFile(sources.path() / name, data.view());
        return sources.path() / name;
    }

    /// Lets the background work and its deliveries run, then settles as a window would.
    void run()
    {
        queue.drain();
        settle();
    }

    void settle()
    {
        workspace.settle();
        state.settle();
    }

    const WADAssetNavigatorItem& item(const std::string& path) const
    {
        const auto& items = state.inventoryItems();
        const auto found = std::ranges::find(items, path, [](const auto& each) { return each.asset.path; });
        if (found == items.end())
            throw std::runtime_error("No asset " + path);
        return *found;
    }

    bool contains(const std::string& path) const { return workspace.document().wad().containsFile(path); }

    void importDirectly(const std::vector<std::string>& names)
    {
        std::vector<WADAssetImport> imports;
        for (const std::string& name : names)
            imports.push_back({images, name, solidPng(8, 8)});
        workspace.edit([&](VexmoorMapDocument& document) { edits::importWADAssets(document, imports); });
        settle();
    }

    std::vector<fs::path> previewFolders() const
    {
        return {fs::directory_iterator(previews.path()), fs::directory_iterator()};
    }

    void lock()
    {
        actions::startTriggerDraft(workspace, TriggerDraftKind::enemySpawns);
        settle();
        ASSERT_TRUE(state.documentEditingDisabled());
    }

    TemporaryDirectory sources;
    TemporaryDirectory previews;
    TestWorkspace test{VexmoorMapDocument(placeholderPackage(sampleCampaign()))};
    Workspace& workspace = test.workspace;
    ManualQueue& queue = test.queue;
    int changes = 0;
    WADAssetsPanelState state{workspace, [this] { ++changes; }, previews.path()};
};

TEST_F(AssetsState, AChosenBatchIsImportedWholeAsOneStepOrNotAtAll)
{
    const fs::path a = file("a.png", solidPng(8, 8));
    const fs::path upper = file("b.PNG", solidPng(8, 8));
    const fs::path c = file("c.png", solidPng(8, 8));

    state.beginImport(images);
    EXPECT_TRUE(state.isImporting());
    state.importerDidClose(std::vector{a, upper, c});
    EXPECT_FALSE(state.isImporting());
    EXPECT_TRUE(state.isBusy());
    EXPECT_FALSE(state.canImport());
    EXPECT_EQ(state.importHelp(), "Wait for the current import to finish");
    run();
    EXPECT_EQ(state.errorMessage(), "b.PNG must use the lowercase .png filename extension.");
    EXPECT_FALSE(contains("images/a.png"));
    EXPECT_FALSE(workspace.history().canUndo());
    EXPECT_EQ(changes, 1);

    state.errorAlertDidClose();
    state.beginImport(images);
    state.importerDidClose(std::vector{a, c});
    run();
    EXPECT_EQ(state.errorMessage(), std::nullopt);
    EXPECT_TRUE(contains("images/a.png") && contains("images/c.png"));
    EXPECT_EQ(state.files().selectedPath, "images/c.png");
    EXPECT_EQ(state.files().scrollPath, "images/c.png");
    EXPECT_EQ(item("images/c.png").asset.byteCount, static_cast<Int>(solidPng(8, 8).size()));

    workspace.history().undo();
    settle();
    EXPECT_FALSE(contains("images/a.png") || contains("images/c.png"));
    EXPECT_EQ(state.files().selectedPath, std::nullopt);
}

TEST_F(AssetsState, ACancelledImportSaysNothing)
{
    state.beginImport(images);
    state.importerDidClose(std::nullopt);
    EXPECT_FALSE(state.isBusy());

    // The lock calls off an import under way, whose failure would otherwise be reported.
    state.beginImport(images);
    state.importerDidClose(std::vector{file("b.PNG", solidPng(8, 8))});
    lock();
    EXPECT_FALSE(state.isBusy());
    run();
    EXPECT_EQ(state.errorMessage(), std::nullopt);

    // An answer that arrives under the lock is refused aloud.
    state.importerDidClose(std::vector{file("a.png", solidPng(8, 8))});
    run();
    EXPECT_EQ(state.errorMessage(), WADAssetsPanelState::editingLockMessage);
    EXPECT_FALSE(contains("images/a.png"));
    EXPECT_EQ(state.importHelp(), "Finish or cancel the trigger draft before editing WAD assets");
}

TEST_F(AssetsState, DroppedSoundsGoWhereTheyAreDropped)
{
    const fs::path sound = file("hit.m4a", toneM4a(4800));
    state.drop(music, {sound}, 1);
    run();
    state.drop(soundEffects, {sound}, 1);
    run();
    EXPECT_EQ(state.errorMessage(), std::nullopt);
    EXPECT_TRUE(contains("music/hit.m4a") && contains("sfx/hit.m4a"));
    EXPECT_EQ(item("sfx/hit.m4a").asset.category, soundEffects);
    EXPECT_EQ(state.files().selectedPath, "sfx/hit.m4a");
}

TEST_F(AssetsState, ADropIsRefusedWholeWhenAnyItemFails)
{
    fs::create_directory(sources.path() / "folder.png");
    const fs::path a = file("a.png", solidPng(8, 8));
    const fs::path upper = file("b.PNG", solidPng(8, 8));
    const fs::path text = file("notes.txt", Bytes("notes"));
    const fs::path font = file("f.ttf", placeholderFont());
    const fs::path fake = file("fake.png", Bytes("not a picture"));
    const struct {
        std::vector<fs::path> files;
        std::size_t itemCount;
        std::string message;
    } cases[] = {
        {{a, upper, a}, 3, "The drop contained 3 items, but only 2 could be read. Nothing was imported."},
        {{a, text}, 2, "The drop contained 2 items, but only 1 could be read. Nothing was imported."},
        {{a, sources.path() / "folder.png"},
         2,
         "The drop contained 2 items, but only 1 could be read. Nothing was imported."},
        {{a}, 2, "The drop contained 2 items, but only 1 could be read. Nothing was imported."},
        {{a, font}, 2, std::string(WADAssetsPanelState::wrongDropMessage)},
        {{a, fake}, 2, "fake.png is not a supported PNG image."},
    };
    for (const auto& refused : cases) {
        state.drop(images, refused.files, refused.itemCount);
        run();
        EXPECT_EQ(state.errorMessage(), refused.message);
        state.errorAlertDidClose();
    }
    EXPECT_FALSE(contains("images/a.png"));
    EXPECT_FALSE(workspace.history().canUndo());

    // Refused without a word while a rename is open, and aloud under the lock.
    state.beginRename(item("images/wall.png"));
    state.drop(images, {a}, 1);
    run();
    EXPECT_EQ(state.errorMessage(), std::nullopt);
    lock();
    state.drop(images, {a}, 1);
    EXPECT_EQ(state.errorMessage(), WADAssetsPanelState::editingLockMessage);
    EXPECT_EQ(state.renamingPath(), std::nullopt);
}

TEST_F(AssetsState, RemovalSelectsTheNextVisibleAssetOrExplainsWhyNot)
{
    importDirectly({"extra1.png", "extra2.png", "extra3.png", "extra4.png", "extra5.png"});
    state.files().searchText = "extra";
    EXPECT_EQ(state.countText(), fmt::format("5 of {}", state.inventoryItems().size()));

    const auto remove = [&](const std::string& path) {
        state.select(path);
        state.requestRemovalOfSelection();
        EXPECT_EQ(state.removalPath(), path);
        EXPECT_EQ(state.removalTitle(), "Remove " + path.substr(7) + " from the WAD?");
        state.confirmRemoval();
        settle();
        return state.files().selectedPath;
    };
    EXPECT_EQ(remove("images/extra3.png"), "images/extra4.png");
    EXPECT_EQ(remove("images/extra5.png"), "images/extra4.png");
    state.files().searchText = "extra1";
    EXPECT_EQ(remove("images/extra1.png"), std::nullopt);
    EXPECT_EQ(state.files().scrollPath, "images/extra4.png");
    EXPECT_FALSE(contains("images/extra1.png"));

    const std::vector<std::pair<std::string, std::string>> refusals{
        {"images/bullet.png", "This asset is required by the game runtime and cannot be removed."},
        {"images/wall.png",
         fmt::format("This asset is used in {} places. Inspect its uses before changing the references.",
                     item("images/wall.png").usageReferenceCount)},
    };
    state.files().searchText.clear();
    for (const auto& [path, reason] : refusals) {
        state.select(path);
        state.requestRemovalOfSelection();
        EXPECT_EQ(state.removalPath(), std::nullopt);
        EXPECT_EQ(state.removalBlockTitle(), "Can\u2019t Remove " + path.substr(7));
        EXPECT_EQ(state.removalBlockReason(), reason);
    }
    state.select("images/extra2.png");
    state.showInfoForBlockedItem();
    EXPECT_EQ(state.blockedRemovalItem(), std::nullopt);
    EXPECT_EQ(state.files().selectedPath, "images/wall.png");
    EXPECT_EQ(state.infoItem()->asset.path, "images/wall.png");
    EXPECT_GT(state.infoReferences().size(), 1u);
}

TEST_F(AssetsState, WhatARowOffersDependsOnTheAssetAndOnWhatIsUnderWay)
{
    importDirectly({"spare.png"});
    const std::vector<std::pair<std::string, std::vector<WADAssetRowAction>>> cases{
        {"images/bullet.png", {preview, showInfo}},
        {"images/wall.png", {preview, showInfo, rename}},
        {"images/spare.png", {preview, showInfo, rename, remove}},
    };
    for (const auto& [path, actions] : cases)
        EXPECT_EQ(state.rowActions(item(path)), actions) << path;

    state.drop(images, {file("a.png", solidPng(8, 8))}, 1);
    EXPECT_EQ(state.rowActions(item("images/spare.png")), (std::vector{preview, showInfo}));
    run();
    state.beginRename(item("images/spare.png"));
    EXPECT_TRUE(state.rowActions(item("images/spare.png")).empty());
}

TEST_F(AssetsState, ARenameCommitsOnceAndKeepsWhatWasTypedWhenRefused)
{
    importDirectly({"hero.png"});
    state.beginRename(item("images/bullet.png"));
    EXPECT_EQ(state.renamingPath(), std::nullopt);

    state.beginRename(item("images/hero.png"));
    EXPECT_EQ(state.renameStem(), "hero");
    EXPECT_FALSE(state.canImport());
    EXPECT_EQ(state.importHelp(), "Finish or cancel the current rename");
    state.renameStem() = "bullet";
    state.commitRename("images/hero.png");
    EXPECT_THAT(state.errorMessage().value(), testing::HasSubstr("images/bullet.png"));
    EXPECT_EQ(state.renamingPath(), "images/hero.png");
    EXPECT_EQ(state.renameStem(), "bullet");

    state.errorAlertDidClose();
    state.renameStem() = "villain.png";
    state.commitRename("images/hero.png");
    state.commitRename("images/hero.png");
    settle();
    EXPECT_TRUE(contains("images/villain.png.png"));
    EXPECT_EQ(state.files().selectedPath, "images/villain.png.png");
    EXPECT_EQ(state.renamingPath(), std::nullopt);

    // Undo takes the file away from under an open field, and one step brings back the old name.
    state.beginRename(item("images/villain.png.png"));
    workspace.history().undo();
    settle();
    EXPECT_EQ(state.renamingPath(), std::nullopt);
    EXPECT_TRUE(contains("images/hero.png"));
}

TEST_F(AssetsState, APreviewIsAPrivateCopyThatGoesWithIt)
{
    state.showPreview(item("images/wall.png"));
    state.showPreview(item("images/brick.png"));
    EXPECT_TRUE(state.isBusy());
    run();
    ASSERT_TRUE(state.preview());
    EXPECT_EQ(state.preview()->item.asset.path, "images/brick.png");
    EXPECT_EQ(state.preview()->content, WADAssetPreview::Content::image);
    EXPECT_EQ(state.preview()->image->width(), 64);
    EXPECT_EQ(previewFolders(), std::vector{state.preview()->file.directory});
    EXPECT_EQ(state.preview()->file.file.filename(), "brick.png");

    state.showPreview(item(workspace.campaign().terminalFont.rawValue()));
    EXPECT_TRUE(previewFolders().empty());
    run();
    EXPECT_EQ(state.preview()->content, WADAssetPreview::Content::font);
    state.showPreview(item("sfx/beep.m4a"));
    run();
    EXPECT_EQ(state.preview()->content, WADAssetPreview::Content::audio);
    state.closePreview();
    EXPECT_TRUE(previewFolders().empty());

    state.showPreview(item("images/clock.png"));
    run();
    {
        WADAssetsPanelState other(
            workspace, [] {}, previews.path());
        other.showPreview(item("images/wall.png"));
    }
    run();
    EXPECT_EQ(previewFolders().size(), 1u);
}

TEST_F(AssetsState, SearchFilterAndSectionsFollowTheWorkspace)
{
    const std::size_t total = state.inventoryItems().size();
    EXPECT_EQ(state.countText(), fmt::format("{} assets", total));
    state.files().searchText = "  ";
    EXPECT_FALSE(state.hasActiveQuery());
    state.setExpanded(images, false);
    EXPECT_FALSE(state.isExpanded(images));

    state.files().searchText = "WALL";
    EXPECT_TRUE(state.isExpanded(images));
    state.setExpanded(fonts, false);
    EXPECT_TRUE(state.files().expandedCategories.contains(fonts));
    const auto imageCount =
        std::ranges::count_if(state.inventoryItems(), [](const auto& each) { return each.asset.category == images; });
    EXPECT_EQ(state.sectionCountText(images), fmt::format("1/{}", imageCount));
    state.files().searchText = "sfx/";
    EXPECT_TRUE(std::ranges::all_of(state.visibleItems(),
                                    [](const auto* each) { return each->asset.category == soundEffects; }));

    // The selection stays in sight outside the filter, and a revealed image clears what hides it.
    state.select("images/wall.png");
    state.files().filter = WADAssetFilter::missing;
    EXPECT_EQ(state.selectedItemOutsideFilter()->asset.path, "images/wall.png");
    EXPECT_FALSE(state.reveal({AssetRevealRequest::Target::Kind::tile, "wall"}));
    EXPECT_EQ(state.files().filter, WADAssetFilter::missing);
    EXPECT_TRUE(state.reveal({AssetRevealRequest::Target::Kind::image, {}, WADImagePath::fromLeafName("brick.png")}));
    EXPECT_EQ(state.files().searchText, "");
    EXPECT_EQ(state.files().filter, WADAssetFilter::all);
    EXPECT_TRUE(state.isExpanded(images));
    EXPECT_EQ(state.files().selectedPath, "images/brick.png");
    EXPECT_EQ(state.files().scrollPath, "images/brick.png");
}

TEST_F(AssetsState, TheLockClosesWhatWouldEdit)
{
    importDirectly({"spare.png"});
    state.select("images/spare.png");
    state.requestRemovalOfSelection();
    state.beginImport(images);
    lock();
    EXPECT_FALSE(state.isImporting());
    EXPECT_EQ(state.removalPath(), std::nullopt);
    state.beginRename(item("images/spare.png"));
    EXPECT_EQ(state.errorMessage(), WADAssetsPanelState::editingLockMessage);
    EXPECT_EQ(state.renamingPath(), std::nullopt);
}

TEST(WADAssetThumbnails, AreMadeOnceInTheBackgroundAndKeepTheirPixelsSharp)
{
    ManualQueue queue;
    int made = 0;
    WADAssetThumbnails thumbnails(queue, queue, [&] { ++made; });
    Image wide(300, 150, {255, 0, 0, 255});
    wide.fill(150, 0, 150, 150, {0, 0, 255, 255});
    const Bytes png = encodePng(wide);

    EXPECT_EQ(thumbnails.thumbnail(png), nullptr);
    EXPECT_EQ(thumbnails.thumbnail(png), nullptr);
    queue.drain();
    EXPECT_EQ(made, 1);
    const auto small = thumbnails.thumbnail(png);
    ASSERT_TRUE(small);
    EXPECT_EQ(small->width(), 128);
    EXPECT_EQ(small->height(), 64);
    EXPECT_EQ(small->at(63, 10), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(small->at(64, 10), (Pixel{0, 0, 255, 255}));

    const Bytes damaged("no picture");
    thumbnails.thumbnail(damaged);
    queue.drain();
    EXPECT_EQ(thumbnails.thumbnail(damaged), nullptr);
    EXPECT_EQ(made, 2);
    EXPECT_EQ(WADAssetThumbnails::shrunk(Image(16, 16)).width(), 16);
}

}  // namespace
}  // namespace vxm
