#include "Platform/base/Files.h"
#include "Vexmoor_Editor/editor/assets/WADAssetPreviewWindow.h"
#include "Vexmoor_Editor/editor/assets/WADAssetsPanel.h"
#include "Vexmoor_Editor/editor/widgets/collections/RowList.h"
#include "tests/support/PlaceholderPackages.h"
#include "tests/support/SampleCampaigns.h"
#include "tests/support/WidgetEvents.h"
#include "tests/support/WorkspaceWindow.h"

#include <QApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QUrl>

#include <gmock/gmock.h>

#include <cstdlib>

namespace vxm {
namespace {

namespace fs = std::filesystem;
using namespace test;
using testing::Contains;
using testing::IsSupersetOf;

/// Keeps the previews of one test apart from everything else.
struct PreviewFolder {
    PreviewFolder() { ::setenv("TMPDIR", folder.path().c_str(), 1); }
    ~PreviewFolder() { ::unsetenv("TMPDIR"); }

    bool isEmpty() const { return fs::is_empty(folder.path()); }

    TemporaryDirectory folder;
};

class AssetsPage : public testing::Test {
protected:
    AssetsPage()
    {
        editor.perform([&] {
            workspace.edit([](VexmoorMapDocument& document) {
                edits::importWADAssets(
                    document, std::vector<WADAssetImport>{{WADAssetCategory::images, "hero.png", solidPng(16, 16)}});
            });
        });
    }

    /// The row of a path, among the sections as the list shows them.
    ui::ItemIndex indexOf(const std::string& path)
    {
        const auto& sections = list.sections();
        for (std::size_t section = 0; section < sections.size(); ++section) {
            for (std::size_t item = 0; item < sections[section].count; ++item) {
                if (path.ends_with("/" + sections[section].row(item).title))
                    return {section, item};
            }
        }
        throw std::runtime_error("No row for " + path);
    }

    void settleQueues()
    {
        editor.perform([&] { editor.queue.drain(); });
        flushEvents();
    }

    PreviewFolder previews;
    WorkspaceWindow editor{VexmoorMapDocument(placeholderPackage(sampleCampaign()))};
    Workspace& workspace = editor.workspace;
    WADAssetsPanel& panel = editor.show<WADAssetsPanel>();
    ui::RowList& list = *findVisible<ui::RowList>(panel);
};

TEST_F(AssetsPage, ListsEachCategoryWithItsCounts)
{
    const auto& sections = list.sections();
    ASSERT_EQ(sections.size(), 4u);
    EXPECT_EQ(sections[0].title, "Images");
    EXPECT_EQ(sections[3].title, "Sound Effects");
    EXPECT_EQ(sections[3].help, "Drop M4A files anywhere in this section to import them as sound effects");
    EXPECT_EQ(list.row(indexOf("images/hero.png")).accessories.front().text, "Unused");
    EXPECT_EQ(list.row(indexOf("images/bullet.png")).accessories.front().symbol, "lock.fill");

    typeText(named(panel, "Search Assets"), "hero");
    EXPECT_THAT(visibleTexts(panel), Contains(fmt::format("1 of {}", panel.state().inventoryItems().size())));
    EXPECT_EQ(list.sections()[0].accessories.back().text,
              fmt::format("1/{}", std::ranges::count_if(panel.state().inventoryItems(), [](const auto& item) {
                              return item.asset.category == WADAssetCategory::images;
                          })));

    click(panel, "Import Assets");
    QMenu* menu = openMenu();
    ASSERT_TRUE(menu);
    EXPECT_THAT(menuTitles(*menu), IsSupersetOf({"Import Images\u2026", "Import Fonts\u2026", "Import Music\u2026",
                                                 "Import Sound Effects\u2026"}));
    menu->close();
}

TEST_F(AssetsPage, ARefusedRenameKeepsItsFieldAndTextAndALaterOneCommitsOnce)
{
    clickItem(list, indexOf("images/hero.png"));
    pressKey(list, Qt::Key_Return);
    auto& field = dynamic_cast<QLineEdit&>(named(panel, "Asset name"));
    EXPECT_EQ(field.text().toStdString(), "hero");

    typeText(field, "bullet");
    pressKey(field, Qt::Key_Return);
    EXPECT_THAT(answerAlert(editor.window), testing::StartsWith("WAD Asset Error: "));
    flushEvents();
    EXPECT_EQ(field.text().toStdString(), "bullet");
    EXPECT_TRUE(field.isVisible());
    EXPECT_TRUE(waitUntil([&] { return QApplication::focusWidget() == &field; }));

    typeText(field, "villain");
    pressKey(field, Qt::Key_Return);
    list.setFocus();
    flushEvents();
    EXPECT_TRUE(workspace.document().wad().containsFile("images/villain.png"));
    EXPECT_EQ(workspace.files.selectedPath, "images/villain.png");
    editor.perform([&] { workspace.history().undo(); });
    EXPECT_TRUE(workspace.document().wad().containsFile("images/hero.png"));
}

TEST_F(AssetsPage, ARenameShowsItsRowInSightWithTheFieldFocused)
{
    resizeWindow(editor.window, {900, 240});
    typeText(named(panel, "Search Assets"), "png");
    list.verticalScrollBar()->setValue(0);
    flushEvents();
    const ui::ItemIndex hero = indexOf("images/hero.png");
    ASSERT_FALSE(list.viewport()->rect().contains(list.itemRect(hero))) << "The row starts out of sight";

    editor.perform([&] { workspace.files.selectedPath = "images/hero.png"; });
    list.setFocus();
    pressKey(list, Qt::Key_Return);
    auto& field = dynamic_cast<QLineEdit&>(named(panel, "Asset name"));
    EXPECT_TRUE(list.viewport()->rect().contains(list.itemRect(hero)));
    EXPECT_TRUE(list.viewport()->rect().contains(QRect(field.mapTo(list.viewport(), QPoint()), field.size())));
    EXPECT_TRUE(waitUntil([&] { return QApplication::focusWidget() == &field; }));
    typeText(field, "villain");
    pressKey(field, Qt::Key_Return);
    EXPECT_TRUE(workspace.document().wad().containsFile("images/villain.png"));
}

TEST_F(AssetsPage, SpaceOpensAPreviewWindowWhoseCopyGoesWhenItCloses)
{
    clickItem(list, indexOf("images/hero.png"));
    pressKey(list, Qt::Key_Space);
    settleQueues();
    auto* window = findVisible<WADAssetPreviewWindow>(editor.window);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowTitle().toStdString(), "hero.png");
    EXPECT_FALSE(previews.isEmpty());
    window->close();
    flushEvents();
    EXPECT_TRUE(previews.isEmpty());
    EXPECT_EQ(panel.state().preview(), std::nullopt);
}

TEST_F(AssetsPage, TheContextMenuShowsAnAssetsUses)
{
    QMenu* menu = openContextMenu(list, indexOf("images/hero.png"));
    ASSERT_TRUE(menu);
    EXPECT_EQ(menuTitles(*menu), (std::vector<std::string>{"Preview", "Show Asset Info", "Rename", "Remove from WAD"}));
    menu->close();
    menu = openContextMenu(list, indexOf("images/bullet.png"));
    ASSERT_TRUE(menu);
    EXPECT_EQ(menuTitles(*menu), (std::vector<std::string>{"Preview", "Show Asset Info"}));
    chooseMenuItem(*menu, "Show Asset Info");
    EXPECT_EQ(workspace.files.selectedPath, "images/bullet.png");
    QWidget* uses = QApplication::activePopupWidget();
    ASSERT_TRUE(uses);
    EXPECT_THAT(visibleTexts(*uses), IsSupersetOf({"bullet.png", "images/bullet.png", "Required by the game runtime"}));
}

TEST_F(AssetsPage, ASoundLandsInTheSectionItIsDroppedOn)
{
    editor.perform([&] { workspace.files.expandedCategories = {WADAssetCategory::music}; });
    const TemporaryDirectory sources;
    writeFile(sources.path() / "hit.m4a", toneM4a(4800).view());
    const auto dropAt = [&](QPoint position) {
        QMimeData files;
        files.setUrls({QUrl::fromLocalFile(QString::fromStdString((sources.path() / "hit.m4a").string()))});
        QDragEnterEvent enter(position, Qt::CopyAction, &files, Qt::LeftButton, {});
        QCoreApplication::sendEvent(list.viewport(), &enter);
        QDropEvent drop(position, Qt::CopyAction, &files, Qt::LeftButton, {});
        QCoreApplication::sendEvent(list.viewport(), &drop);
        flushEvents();
        settleQueues();
    };
    dropAt(list.itemRect({2, 0}).center());
    dropAt(list.headerRect(3).center());
    EXPECT_TRUE(workspace.document().wad().containsFile("music/hit.m4a"));
    EXPECT_TRUE(workspace.document().wad().containsFile("sfx/hit.m4a"));
    EXPECT_EQ(workspace.files.selectedPath, "sfx/hit.m4a");
}

TEST_F(AssetsPage, ChoosingAUseInTheInfoLeadsThereAndCloses)
{
    editor.perform([&] {
        workspace.files.selectedPath = "images/wall.png";
        panel.state().showInfoForSelection();
    });
    QWidget* popover = QApplication::activePopupWidget();
    ASSERT_TRUE(popover);
    auto& uses = *findVisible<ui::RowList>(*popover);
    const auto& sections = uses.sections();
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(sections[0].title, "LIBRARY");
    EXPECT_EQ(sections[1].title, "LEVELS");
    EXPECT_EQ(uses.row({1, 0}).subtitle, "Wall: Tile at 5,3");

    clickItem(uses, {1, 0});
    flushEvents();
    EXPECT_EQ(panel.state().infoItem(), std::nullopt);
    EXPECT_TRUE(workspace.destination().isLevel());
    EXPECT_EQ(workspace.canvas.selectedCell, (MapCell{5, 3}));
}

}  // namespace
}  // namespace vxm
