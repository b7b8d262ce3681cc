#include "Vexmoor_Editor/editor/assets/WADAssetPreviewWindow.h"

#include "Platform/audio/PreviewPlayer.h"
#include "Platform/media/M4a.h"
#include "Vexmoor_Editor/editor/assets/WADAssetTexts.h"
#include "Vexmoor_Editor/editor/widgets/Kit.h"
#include "Vexmoor_Editor/editor/widgets/core/Images.h"

#include <QCloseEvent>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>

#include <cmath>

namespace vxm {
namespace {

constexpr QSize imageWindowSize{560, 480};
constexpr QSize fontWindowSize{640, 400};
constexpr QSize plainWindowSize{420, 220};

/// The image as large as whole multiples of its pixels allow, on a quiet well.
class SharpImage : public QWidget {
public:
    explicit SharpImage(QImage image) : image_(std::move(image)) { setMinimumSize(120, 120); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        ui::paintBox(painter, rect(), ui::color(ui::Surface::well));
        ui::paintSprite(painter, QRectF(rect()).adjusted(12, 12, -12, -12), image_);
    }

private:
    QImage image_;
};

/// Lines of text set in the font itself, at a size that keeps the pixels of a terminal font whole.
class FontSample : public QWidget {
public:
    static constexpr std::array lines{"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz",
                                      "0123456789 .,:;!?'\"()[]<>+-*/=", "The quick brown fox",
                                      "jumps over the lazy dog."};
    static constexpr double pixelSize = 32;

    explicit FontSample(const Bytes& data)
        : font_(QByteArray(data.view().data(), static_cast<qsizetype>(data.size())), pixelSize)
    {
        setMinimumSize(200, 120);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        ui::paintBox(painter, rect(), ui::color(ui::Surface::well));
        if (!font_.isValid())
            return;
        painter.setPen(ui::color(ui::Tone::primary));
        const double pitch = std::ceil(font_.ascent() + font_.descent() + font_.leading());
        QPointF pen(16, 16 + std::ceil(font_.ascent()));
        for (const char* line : lines) {
            const QString text = QString::fromUtf8(line);
            QGlyphRun run;
            run.setRawFont(font_);
            const QList<quint32> glyphs = font_.glyphIndexesForString(text);
            QList<QPointF> positions;
            QPointF position;
            for (const QPointF& advance : font_.advancesForGlyphIndexes(glyphs)) {
                positions.push_back(position);
                position += advance;
            }
            run.setGlyphIndexes(glyphs);
            run.setPositions(positions);
            painter.drawGlyphRun(pen, run);
            pen.ry() += pitch;
        }
    }

private:
    QRawFont font_;
};

std::string durationText(const Bytes& data)
{
    const auto audio = inspectM4a(data);
    if (!audio || audio->format.sampleRate <= 0)
        return {};
    const auto seconds =
        static_cast<Int>(std::round(static_cast<double>(audio->frameCount) / audio->format.sampleRate));
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace

WADAssetPreviewWindow::WADAssetPreviewWindow(QWidget* owner, WADAssetPreview preview, TaskQueue& main,
                                             ui::Callback closed)
    : QWidget(owner ? owner->window() : nullptr, Qt::Window),
      preview_(std::move(preview)),
      main_(main),
      closed_(std::move(closed))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(toQString(preview_.item.asset.name));
    setAccessibleName(toQString(preview_.item.asset.name));
    const ui::View title = ui::label(preview_.item.asset.name, ui::TextRole::headline);
    const ui::View detail = ui::label(fileKindLine(preview_.item), ui::TextRole::caption, ui::Tone::secondary);
    const ui::View header = ui::column({title, detail}, {.spacing = 2});
    ui::setContent(this, ui::surface(ui::Surface::window, ui::column({header, content().grow()},
                                                                     {.spacing = 12, .margins = ui::inset(16)})));
    using Content = WADAssetPreview::Content;
    resize(ui::sizeOnScreen(owner, preview_.content == Content::image  ? imageWindowSize
                                   : preview_.content == Content::font ? fontWindowSize
                                                                       : plainWindowSize));
}

WADAssetPreviewWindow::~WADAssetPreviewWindow() = default;

ui::View WADAssetPreviewWindow::content()
{
    switch (preview_.content) {
    case WADAssetPreview::Content::image: return imageContent();
    case WADAssetPreview::Content::font: return fontContent();
    case WADAssetPreview::Content::audio: return audioContent();
    case WADAssetPreview::Content::other: break;
    }
    return ui::centered(
        ui::symbolView(std::string(info(preview_.item.asset.category).systemImage), ui::Tone::secondary, 48));
}

ui::View WADAssetPreviewWindow::imageContent()
{
    const Image& image = *preview_.image;
    const ui::View size = ui::label(fmt::format("{} × {} pixels", image.width(), image.height()), ui::TextRole::caption,
                                    ui::Tone::secondary);
    return ui::column({ui::View(new SharpImage(ui::toQImage(preview_.image))).grow(), size});
}

ui::View WADAssetPreviewWindow::fontContent()
{
    return ui::View(new FontSample(preview_.data)).accessibleName("Font Sample");
}

ui::View WADAssetPreviewWindow::audioContent()
{
    player_ = std::make_unique<PreviewPlayer>(main_);
    const auto isPlaying = [this] { return player_->isPlaying(); };
    const ui::View play = ui::button(
                              "play.fill", "Play", [this] { togglePlayback(); }, ui::ButtonRole::primary)
                              .visibleIf([isPlaying] { return !isPlaying(); });
    const ui::View stop = ui::button(
                              "stop.fill", "Stop", [this] { togglePlayback(); }, ui::ButtonRole::primary)
                              .visibleIf(isPlaying);
    const ui::View length = ui::label(durationText(preview_.data), ui::TextRole::monospaced, ui::Tone::secondary);
    const ui::View problem =
        ui::label([this] { return playbackError_; }, ui::TextRole::caption, ui::Tone::error).visibleIf([this] {
            return !playbackError_.empty();
        });
    const ui::View symbol =
        ui::symbolView(std::string(info(preview_.item.asset.category).systemImage), ui::Tone::secondary, 40);
    return ui::centered(ui::column({symbol, ui::row({play, stop, length}), problem}, {.spacing = 12}));
}

void WADAssetPreviewWindow::togglePlayback()
{
    if (player_->isPlaying())
        return player_->stop();
    const auto finished = [window = QPointer<QWidget>(this)] {
        if (window)
            ui::settle(window);
    };
    const auto played = player_->play(preview_.data, 1, finished);
    playbackError_ = played ? std::string() : std::string("The sound could not be played.");
}

void WADAssetPreviewWindow::dismiss()
{
    closed_ = {};
    close();
}

void WADAssetPreviewWindow::closeEvent(QCloseEvent* event)
{
    if (player_)
        player_->stop();
    event->accept();
    if (auto closed = std::exchange(closed_, {}))
        ui::perform(parentWidget() ? parentWidget() : this, closed);
}

void WADAssetPreviewWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}

}  // namespace vxm
