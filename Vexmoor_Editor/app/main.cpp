#include "Platform/base/EmbeddedFiles.h"
#include "Platform/base/Files.h"
#include "Platform/qt/MainQueue.h"
#include "Platform/qt/Strings.h"
#include "Vexmoor_Editor/app/Pages.h"
#include "Vexmoor_Editor/editor/playtest/EditorPlaytestWindows.h"
#include "Vexmoor_Editor/editor/shell/DocumentController.h"
#include "Vexmoor_Editor/editor/shell/documents/EditorLaunchDocumentPolicy.h"
#include "Vexmoor_Editor/editor/shell/window/EditorMenus.h"
#include "Vexmoor_Editor/editor/widgets/core/ViewPreferences.h"
#include "Vexmoor_Editor/editor/widgets/theme/Theme.h"
#include "Vexmoor_Editor/frontend/menus/DesktopAboutURLOpener.h"
#include "Vexmoor_Editor/presentation/sound/SoundSystem.h"
#include "Vexmoor_Editor/resources/ApplicationBundle.h"
#include "Vexmoor_Editor/resources/WADResourceStore.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QPainter>
#include <QSvgRenderer>
#include <QWindow>

#include <algorithm>

namespace vxm {

EmbeddedFiles applicationFiles();

namespace {

QIcon applicationIcon()
{
    const std::string_view drawing = applicationFiles().at("vexmoor-editor.svg");
    QSvgRenderer renderer(QByteArray(drawing.data(), std::ssize(drawing)));
    QIcon icon;
    for (const int side : {32, 128}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

void describeApplication()
{
    QApplication::setApplicationName("vexmoor-editor");
    QApplication::setApplicationDisplayName("Vexmoor Editor");
    QApplication::setApplicationVersion(toQString(ApplicationBundle::main().version));
    QApplication::setDesktopFileName("vexmoor-editor");
    QApplication::setWindowIcon(applicationIcon());
}

std::vector<std::filesystem::path> packagesOnCommandLine(const QApplication& application)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Edits and play-tests Vexmoor campaigns.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument("package", "A campaign (a .vxmwad directory) to open.", "[package...]");
    parser.process(application);

    std::vector<std::filesystem::path> packages;
    for (const QString& argument : parser.positionalArguments())
        packages.push_back(pathFromQString(argument));
    return packages;
}

/// Qt would quit as the last window closes, even when that is an alert which the open dialog is about to follow.
void quitWhenNothingIsShown(QApplication& application)
{
    const auto check = [] {
        if (std::ranges::none_of(QApplication::topLevelWindows(), &QWindow::isVisible))
            QApplication::quit();
    };
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(&application, &QApplication::lastWindowClosed, &application, check, Qt::QueuedConnection);
}

/// The sound system of each play-test's game. The one place to give play-tests their music, sounds and haptics.
PresentationFeedbackFactory playtestFeedback(const PreparedCampaignPtr& campaign)
{
    return presentationFeedbackFactory(campaign, mainQueue());
}

int run(QApplication& application)
{
    describeApplication();
    const auto packages = packagesOnCommandLine(application);
    // The play-tests' package copies that an editor killed before its exit left behind.
    WADResourceStore::removeAbandonedCopies(temporaryFolder());
    ui::installTheme();
    quitWhenNothingIsShown(application);

    FilePreferenceStore settings(FilePreferenceStore::standardFile("editor"));
    ui::ViewPreferences preferences(settings);
    BackgroundQueue analysis;
    BackgroundQueue background;
    // Made below; no play-test window opens before it is.
    DocumentController* documents = nullptr;
    EditorPlaytestWindows playtests({.makeFeedback = playtestFeedback,
                                     .aboutURLOpener = std::make_shared<DesktopAboutURLOpener>(mainQueue()),
                                     .makeMenuBar = [&documents](QWidget& window, QAction& close) {
                                         return makePlaytestMenuBar(*documents, window, close);
                                     }});
    const WorkspaceServices services{.main = mainQueue(),
                                     .analysis = analysis,
                                     .background = background,
                                     .preferences = preferences,
                                     .startPlaytest = playtests.starter()};

    DocumentController controller(services, settings, editorPages());
    documents = &controller;
    controller.launch(packages, qgetenv(EditorLaunchDocumentPolicy::pathVariable).toStdString());
    return QApplication::exec();
}

}  // namespace
}  // namespace vxm

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    return vxm::run(application);
}
