#include "Platform/qt/DisplaySleepInhibition.h"

#include "Platform/base/Log.h"
#include "Platform/qt/Strings.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <optional>

namespace vxm {
namespace {

constexpr Log log("display");

const QString service = "org.freedesktop.ScreenSaver";
const QString path = "/org/freedesktop/ScreenSaver";
const QString interface = "org.freedesktop.ScreenSaver";

}  // namespace

/// Shared with the pending answer, which may come after the inhibition is gone.
struct DisplaySleepInhibition::State {
    QDBusConnection bus;
    std::optional<uint> cookie;
    bool isReleased = false;

    void release() const
    {
        auto message = QDBusMessage::createMethodCall(service, path, interface, "UnInhibit");
        message << *cookie;
        // Sent without waiting: a screen saver that hangs must not hold the caller up.
        bus.send(message);
    }
};

DisplaySleepInhibition::DisplaySleepInhibition(std::string application, std::string reason)
    : DisplaySleepInhibition(QDBusConnection::sessionBus(), std::move(application), std::move(reason))
{
}

DisplaySleepInhibition::DisplaySleepInhibition(const QDBusConnection& bus, std::string application, std::string reason)
    : state_(std::make_shared<State>(bus))
{
    if (!bus.isConnected()) {
        log.warning("The display may sleep: there is no session bus ({})", fromQString(bus.lastError().message()));
        return;
    }
    auto message = QDBusMessage::createMethodCall(service, path, interface, "Inhibit");
    message << toQString(application) << toQString(reason);
    auto* answer = new QDBusPendingCallWatcher(state_->bus.asyncCall(message));
    QObject::connect(answer, &QDBusPendingCallWatcher::finished, [state = state_](QDBusPendingCallWatcher* call) {
        call->deleteLater();
        const QDBusPendingReply<uint> reply = *call;
        if (reply.isError()) {
            log.warning("The display may sleep: the screen saver could not be asked to stay off ({})",
                        fromQString(reply.error().message()));
            return;
        }
        state->cookie = reply.value();
        if (state->isReleased)
            state->release();
    });
}

DisplaySleepInhibition::~DisplaySleepInhibition()
{
    state_->isReleased = true;
    if (state_->cookie)
        state_->release();
}

}  // namespace vxm
