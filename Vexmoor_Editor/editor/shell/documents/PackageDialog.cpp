#include "Vexmoor_Editor/editor/shell/documents/PackageDialog.h"

#include "Vexmoor_Editor/editor/widgets/Kit.h"

#include <QAbstractButton>
#include <QAbstractFileIconProvider>
#include <QHeaderView>
#include <QLineEdit>
#include <QTreeView>

#include <fmt/format.h>

namespace vxm {
namespace {

namespace fs = std::filesystem;

constexpr QSize dialogSize{760, 480};
constexpr int placesWidth = 170;
enum Column { nameColumn, sizeColumn, typeColumn, dateColumn };

bool hasPackageName(const fs::path& path)
{
    return path.extension() == PackageDialog::extension;
}

/// Tells packages from folders, in the editor's own symbols.
class PackageIcons : public QAbstractFileIconProvider {
public:
    QIcon icon(IconType) const override { return folder_; }
    QIcon icon(const QFileInfo& file) const override { return isPackage(file) ? package_ : folder_; }

private:
    static bool isPackage(const QFileInfo& file) { return hasPackageName(pathFromQString(file.fileName())); }

    // Made beforehand, because the dialog also asks from a thread of its own.
    QIcon folder_ = ui::symbolIcon("folder", ui::Tone::secondary);
    QIcon package_ = ui::symbolIcon("shippingbox", ui::Tone::accent);
};

/// Leaves out what says nothing about a package, and gives the buttons the editor's symbols.
void tidy(QFileDialog& dialog)
{
    for (const char* name : {"fileTypeLabel", "fileTypeCombo", "listModeButton", "detailModeButton"}) {
        if (auto* part = dialog.findChild<QWidget*>(name))
            part->hide();
    }
    for (const auto& [name, symbol] : {std::pair{"backButton", "chevron.left"},
                                       {"forwardButton", "chevron.right"},
                                       {"toParentButton", "arrow.up"},
                                       {"newFolderButton", "folder.badge.plus"}}) {
        if (auto* button = dialog.findChild<QAbstractButton*>(name))
            button->setIcon(ui::symbolIcon(symbol));
    }
    if (auto* places = dialog.findChild<QAbstractItemView*>("sidebar")) {
        places->setIconSize({ui::metrics::symbolSize, ui::metrics::symbolSize});
        places->setMinimumWidth(placesWidth);
    }
    if (auto* files = dialog.findChild<QTreeView*>("treeView")) {
        files->hideColumn(sizeColumn);
        files->hideColumn(typeColumn);
        files->header()->setStretchLastSection(false);
        files->header()->setSectionResizeMode(nameColumn, QHeaderView::Stretch);
        files->header()->setSectionResizeMode(dateColumn, QHeaderView::ResizeToContents);
    }
}

}  // namespace

PackageDialog::PackageDialog(QWidget* window, const QString& title, const fs::path& folder, Choose choose)
    : QFileDialog(window, title), choose_(std::move(choose))
{
    // Never destroyed, because a dialog's thread may outlast the statics.
    static auto* const icons = new PackageIcons;
    // The desktop's own dialog would open a package as a folder.
    setOptions(DontUseNativeDialog | DontConfirmOverwrite);
    setIconProvider(icons);
    setDirectory(pathToQString(folder));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(window ? Qt::WindowModal : Qt::NonModal);
    setViewMode(Detail);
    tidy(*this);
    resize(ui::sizeOnScreen(window, dialogSize));
    connect(this, &QFileDialog::directoryEntered, this, &PackageDialog::directoryWasEntered);
}

void PackageDialog::choosePackage(QWidget* window, const fs::path& folder, Choose choose)
{
    auto* dialog = new PackageDialog(window, "Open Campaign", folder, std::move(choose));
    dialog->setFileMode(Directory);
    dialog->setOption(ShowDirsOnly);
    dialog->setLabelText(FileName, "Campaign:");
    dialog->setLabelText(Accept, "Open");
    dialog->show();
}

void PackageDialog::chooseDestination(QWidget* window, const fs::path& proposal, Choose choose)
{
    auto* dialog = new PackageDialog(window, "Save Campaign As", proposal.parent_path(), std::move(choose));
    dialog->setAcceptMode(AcceptSave);
    dialog->setOption(ShowDirsOnly);
    dialog->setLabelText(FileName, "Save as:");
    dialog->selectFile(pathToQString(proposal.stem()));
    dialog->show();
}

void PackageDialog::accept()
{
    if (selectedFiles().isEmpty())
        return;
    const QString selection = QDir::cleanPath(selectedFiles().front());
    fs::path path = pathFromQString(selection);
    if (hasPackageName(path)) {
        propose(path);
    } else if (QFileInfo(selection).isDir()) {
        setDirectory(selection);
        if (auto* name = findChild<QLineEdit*>("fileNameEdit"))
            name->clear();
    } else {
        propose(path += extension);
    }
}

void PackageDialog::directoryWasEntered(const QString& directory)
{
    const fs::path path = pathFromQString(QDir::cleanPath(directory));
    if (!hasPackageName(path))
        return;
    setDirectory(pathToQString(path.parent_path()));
    propose(path);
}

void PackageDialog::propose(const fs::path& package)
{
    std::error_code failure;
    if (acceptMode() == AcceptOpen || !fs::exists(package, failure))
        return finish(package);
    ui::askToConfirm(this, fmt::format("Replace “{}”?", package.filename().string()),
                     "A campaign with this name already exists in this folder. Replacing it overwrites its contents.",
                     {"Replace", [this, package] { finish(package); }, ui::AlertButton::Role::destructive});
}

void PackageDialog::finish(const fs::path& package)
{
    const Choose choose = choose_;
    QWidget* window = parentWidget();
    done(Accepted);
    ui::perform(window, [&] { choose(package); });
}

}  // namespace vxm
