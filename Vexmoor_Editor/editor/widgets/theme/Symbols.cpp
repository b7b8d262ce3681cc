#include "Vexmoor_Editor/editor/widgets/theme/Symbols.h"

#include "Platform/base/EmbeddedFiles.h"
#include "Platform/base/Log.h"
#include "Platform/qt/Strings.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

#include <map>
#include <sstream>

namespace vxm {
EmbeddedFiles symbolTableFile();
EmbeddedFiles symbolDrawings();
}  // namespace vxm

namespace vxm::ui {
namespace {

/// The drawings of each symbol, from the bottom up.
using SymbolTable = std::map<std::string, std::vector<std::string>, std::less<>>;

SymbolTable readSymbolTable()
{
    SymbolTable table;
    std::istringstream lines{std::string(symbolTableFile().at("symbols.txt"))};
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string name;
        if (!(words >> name) || name.starts_with('#'))
            continue;
        for (std::string drawing; words >> drawing;)
            table[name].push_back(drawing + ".svg");
    }
    return table;
}

const SymbolTable& symbolTable()
{
    static const SymbolTable table = readSymbolTable();
    return table;
}

const std::vector<std::string>& drawingsOf(std::string_view name)
{
    if (const auto found = symbolTable().find(name); found != symbolTable().end())
        return found->second;
    Log("editor").warning("No symbol is named {}", name);
    return symbolTable().at("questionmark.circle");
}

QPixmap symbolPixmap(std::string_view name, int pixels, const QColor& color)
{
    const QString key = toQString(fmt::format("symbol {} {} {}", name, pixels, color.rgba()));
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;

    pixmap = QPixmap(pixels, pixels);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        for (const std::string& drawing : drawingsOf(name)) {
            const bool isMirrored = drawing.starts_with('~');
            const std::string_view svg = symbolDrawings().at(std::string_view(drawing).substr(isMirrored ? 1 : 0));
            painter.setTransform(isMirrored ? QTransform(-1, 0, 0, 1, pixels, 0) : QTransform());
            QSvgRenderer(QByteArray(svg.data(), std::ssize(svg)).replace("currentColor", "black")).render(&painter);
        }
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(pixmap.rect(), color);
    }
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

/// Tints a symbol each time it is drawn.
class SymbolIconEngine : public QIconEngine {
public:
    SymbolIconEngine(std::string_view name, Tone tone) : name_(name), tone_(tone) {}

    void paint(QPainter* painter, const QRect& bounds, QIcon::Mode mode, QIcon::State) override
    {
        paintSymbol(*painter, name_, bounds, tint(mode));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        return size.isEmpty() ? QPixmap() : symbolPixmap(name_, std::min(size.width(), size.height()), tint(mode));
    }

    QIconEngine* clone() const override { return new SymbolIconEngine(name_, tone_); }

private:
    QColor tint(QIcon::Mode mode) const
    {
        if (mode == QIcon::Disabled)
            return color(Tone::disabled);
        return color(mode == QIcon::Selected ? Tone::onAccent : tone_);
    }

    std::string name_;
    Tone tone_;
};

}  // namespace

void paintSymbol(QPainter& painter, std::string_view name, const QRectF& bounds, const QColor& color)
{
    const double scale = painter.device()->devicePixelRatioF();
    const int pixels = qRound(std::min(bounds.width(), bounds.height()) * scale);
    if (name.empty() || pixels <= 0)
        return;
    const QPoint corner = (bounds.center() * scale - QPointF(pixels, pixels) / 2).toPoint();
    const QPixmap pixmap = symbolPixmap(name, pixels, color);
    painter.drawPixmap(QRectF(QPointF(corner) / scale, QSizeF(pixels, pixels) / scale), pixmap, pixmap.rect());
}

QIcon symbolIcon(std::string_view name, Tone tone)
{
    return name.empty() ? QIcon() : QIcon(new SymbolIconEngine(name, tone));
}

std::vector<std::string_view> symbolNames()
{
    std::vector<std::string_view> names;
    for (const auto& [name, drawings] : symbolTable())
        names.push_back(name);
    return names;
}

}  // namespace vxm::ui
