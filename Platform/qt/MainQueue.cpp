#include "Platform/qt/MainQueue.h"

#include <QCoreApplication>
#include <QTimer>

#include <chrono>

namespace vxm {
namespace {

/// Turns each task into an event for the application object.
class EventLoopQueue final : public TaskQueue {
public:
    void postAfter(double seconds, Task task) override
    {
        QCoreApplication* application = QCoreApplication::instance();
        if (!application)
            return;
        if (seconds > 0) {
            // A timer has to be started on the thread that it is to fire on.
            const auto delay = std::chrono::ceil<std::chrono::milliseconds>(std::chrono::duration<double>(seconds));
            task = [application, delay, task = std::move(task)] {
                QTimer::singleShot(delay, Qt::PreciseTimer, application, task);
            };
        }
        QMetaObject::invokeMethod(application, std::move(task), Qt::QueuedConnection);
    }
};

}  // namespace

TaskQueue& mainQueue()
{
    static EventLoopQueue queue;
    return queue;
}

}  // namespace vxm
