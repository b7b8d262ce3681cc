#include "Platform/qt/MainQueue.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <chrono>
#include <mutex>

#if defined(__SANITIZE_THREAD__)
extern "C" void __tsan_acquire(void* address);
extern "C" void __tsan_release(void* address);
#endif

namespace vxm {
namespace {

/// Qt's event queue orders an event's posting before its delivery by a lock inside the library, which the thread
/// sanitizer cannot see; these tell it so: whatever the posting thread did before the post happens before delivery.
void handOver([[maybe_unused]] QEvent* event)
{
#if defined(__SANITIZE_THREAD__)
    __tsan_release(event);
#endif
}

void takeOver([[maybe_unused]] QEvent* event)
{
#if defined(__SANITIZE_THREAD__)
    __tsan_acquire(event);
#endif
}

/// A task on its way to the main thread.
class TaskEvent final : public QEvent {
public:
    explicit TaskEvent(Task task) : QEvent(type()), task_(std::move(task)) {}

    static Type type()
    {
        static const auto registered = static_cast<Type>(registerEventType());
        return registered;
    }

    void run() { task_(); }

private:
    Task task_;
};

/// Runs the tasks on the thread of the application.
class TaskReceiver final : public QObject {
public:
    bool event(QEvent* event) override
    {
        takeOver(event);
        if (event->type() != TaskEvent::type())
            return QObject::event(event);
        static_cast<TaskEvent*>(event)->run();
        return true;
    }
};

/// Turns each task into an event for an object on the application's thread.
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
        auto* event = new TaskEvent(std::move(task));
        handOver(event);
        QCoreApplication::postEvent(receiver(*application), event);
    }

private:
    /// Made by whichever thread posts first, and given to the application's thread. It lasts as long as the process.
    QObject* receiver(QCoreApplication& application)
    {
        std::call_once(made_, [&] {
            receiver_ = new TaskReceiver;
            receiver_->moveToThread(application.thread());
        });
        return receiver_;
    }

    std::once_flag made_;
    QObject* receiver_ = nullptr;
};

}  // namespace

TaskQueue& mainQueue()
{
    // Never destroyed: the sound threads can still post while the process exits.
    static TaskQueue& queue = *new EventLoopQueue;
    return queue;
}

}  // namespace vxm
