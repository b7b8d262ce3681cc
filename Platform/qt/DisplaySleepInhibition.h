#pragma once

#include <memory>
#include <string>

class QDBusConnection;

namespace vxm {

/// Keeps the display from going to sleep while it lives, through the desktop's screen saver on the session bus.
/// Where there is no session bus, or no screen saver on it, the display may still sleep; the log says so once.
class DisplaySleepInhibition {
public:
    /// `application` and `reason` are what the desktop may show of the inhibition.
    DisplaySleepInhibition(std::string application, std::string reason);
    /// The same on another bus.
    DisplaySleepInhibition(const QDBusConnection& bus, std::string application, std::string reason);
    /// Gives the inhibition back, also when the screen saver has not answered yet.
    ~DisplaySleepInhibition();

    DisplaySleepInhibition(const DisplaySleepInhibition&) = delete;
    DisplaySleepInhibition& operator=(const DisplaySleepInhibition&) = delete;

private:
    struct State;

    std::shared_ptr<State> state_;
};

}  // namespace vxm
