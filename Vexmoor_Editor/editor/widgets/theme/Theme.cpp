#include "Vexmoor_Editor/editor/widgets/theme/Theme.h"

#include "Vexmoor_Editor/editor/widgets/theme/DesktopAppearance.h"
#include "Vexmoor_Editor/editor/widgets/theme/EditorStyle.h"

#include <QApplication>
#include <QPalette>
#include <QToolTip>
#include <QWidget>

namespace vxm::ui {
namespace {

Appearance currentAppearance = Appearance::light;

/// Takes 0xAARRGGBB.
QColor either(QRgb light, QRgb dark)
{
    return QColor::fromRgba(currentAppearance == Appearance::light ? light : dark);
}

QFont makeFont(int pixelSize, QFont::Weight weight = QFont::Normal, const char* family = "Inter")
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

QPalette makePalette()
{
    QPalette palette(color(Surface::control), color(Surface::window));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText}) {
        palette.setColor(role, color(Tone::primary));
        palette.setColor(QPalette::Disabled, role, color(Tone::disabled));
    }
    palette.setColor(QPalette::Base, color(Surface::content));
    palette.setColor(QPalette::AlternateBase, color(Surface::window));
    palette.setColor(QPalette::ToolTipBase, color(Surface::popup));
    palette.setColor(QPalette::PlaceholderText, either(0xff8e9099, 0xff85878f));
    palette.setColor(QPalette::Highlight, color(Tone::accent));
    palette.setColor(QPalette::HighlightedText, color(Tone::onAccent));
    palette.setColor(QPalette::Link, color(Tone::accent));
    return palette;
}

}  // namespace

void installTheme()
{
    const QString forced = qEnvironmentVariable("VXM_APPEARANCE");
    if (forced == "light" || forced == "dark")
        setAppearance(forced == "dark" ? Appearance::dark : Appearance::light);
    else
        followDesktopAppearance();
    QApplication::setStyle(new EditorStyle);
    QApplication::setFont(font(TextRole::body));
    QToolTip::setFont(font(TextRole::subheadline));
}

Appearance appearance()
{
    return currentAppearance;
}

void setAppearance(Appearance appearance)
{
    currentAppearance = appearance;
    const QPalette palette = makePalette();
    QApplication::setPalette(palette);
    QToolTip::setPalette(palette);
    for (QWidget* widget : QApplication::allWidgets())
        widget->update();
}

QColor color(Tone tone)
{
    switch (tone) {
    case Tone::primary: return either(0xff1d1e22, 0xffececef);
    case Tone::secondary: return either(0xff676a73, 0xffa0a2ab);
    case Tone::disabled: return either(0xffb0b2ba, 0xff62646c);
    case Tone::accent: return either(0xff1f6feb, 0xff3b86f7);
    case Tone::onAccent: return Qt::white;
    case Tone::error: return either(0xffd92d33, 0xffff6b6b);
    case Tone::warning: return either(0xffcf6f00, 0xffffa93d);
    case Tone::success: return either(0xff1f9148, 0xff46cf76);
    case Tone::favorite: return either(0xffe9ac00, 0xffffd23f);
    }
    return {};
}

QColor color(Surface surface)
{
    switch (surface) {
    case Surface::window: return either(0xfff5f5f7, 0xff222327);
    case Surface::sidebar: return either(0xffebecef, 0xff1b1c1f);
    case Surface::content: return either(0xffffffff, 0xff2a2b30);
    case Surface::canvas: return either(0xffdcdde2, 0xff141518);
    case Surface::control: return either(0xffffffff, 0xff3b3d44);
    case Surface::field: return either(0xffffffff, 0xff1d1e22);
    case Surface::popup: return either(0xfffdfdfe, 0xff303137);
    case Surface::well: return either(0x12101830, 0x12ffffff);
    case Surface::hover: return either(0x0e101830, 0x10ffffff);
    case Surface::pressed: return either(0x20101830, 0x24ffffff);
    case Surface::accentTint: return either(0x241f6feb, 0x333b86f7);
    case Surface::separator: return either(0x1c101830, 0x18ffffff);
    case Surface::outline: return either(0x32101830, 0x26ffffff);
    }
    return {};
}

QFont font(TextRole role)
{
    // In the order of the roles.
    static const std::array fonts{
        makeFont(18, QFont::DemiBold),
        makeFont(15),
        makeFont(13, QFont::DemiBold),
        makeFont(13),
        makeFont(12),
        makeFont(11, QFont::DemiBold),
        makeFont(11),
        makeFont(10),
        makeFont(13, QFont::Normal, "DejaVu Sans Mono"),
        makeFont(13, QFont::DemiBold, "DejaVu Sans Mono"),
    };
    return fonts[static_cast<std::size_t>(role)];
}

}  // namespace vxm::ui
