#include "Vexmoor_Editor/editor/widgets/theme/DesktopAppearance.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QPalette>
#include <QTimer>

namespace vxm::ui {
namespace {

constexpr auto portalService = "org.freedesktop.portal.Desktop";
constexpr auto portalPath = "/org/freedesktop/portal/desktop";
constexpr auto settingsInterface = "org.freedesktop.portal.Settings";
constexpr int portalTimeoutMilliseconds = 150;

Appearance guessFromToolkits()
{
    const bool isDark = qEnvironmentVariable("GTK_THEME").contains("dark", Qt::CaseInsensitive) ||
                        QApplication::palette().color(QPalette::Window).lightness() < 128;
    return isDark ? Appearance::dark : Appearance::light;
}

Appearance askPortal(Appearance fallback)
{
    auto request = QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface, "Read");
    request.setArguments({"org.freedesktop.appearance", "color-scheme"});
    const QDBusMessage reply = QDBusConnection::sessionBus().call(request, QDBus::Block, portalTimeoutMilliseconds);
    QVariant scheme = reply.arguments().value(0);
    while (scheme.metaType() == QMetaType::fromType<QDBusVariant>())
        scheme = scheme.value<QDBusVariant>().variant();
    switch (scheme.toUInt()) {
    case 1: return Appearance::dark;
    case 2: return Appearance::light;
    default: return fallback;
    }
}

}  // namespace

void followDesktopAppearance()
{
    const Appearance fallback = guessFromToolkits();
    // Asking for the bus where there is none would start one.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        setAppearance(fallback);
        return;
    }
    setAppearance(askPortal(fallback));

    // The bus connects to named slots only; a timer has one, and merges a burst of changes too.
    auto* changed = new QTimer(qApp);
    changed->setSingleShot(true);
    QObject::connect(changed, &QTimer::timeout, [fallback] { setAppearance(askPortal(fallback)); });
    QDBusConnection::sessionBus().connect(portalService, portalPath, settingsInterface, "SettingChanged", changed,
                                          SLOT(start()));
}

}  // namespace vxm::ui
