#include "Platform/qt/DisplaySleepInhibition.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVirtualObject>
#include <QProcess>
#include <QTest>

#include <gmock/gmock.h>

namespace vxm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A session bus of the test's own, with nobody else on it.
class PrivateBus {
public:
    PrivateBus()
    {
        daemon_.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
        if (daemon_.waitForReadyRead(10'000))
            address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
    }
    ~PrivateBus()
    {
        for (const QString& name : names_)
            QDBusConnection::disconnectFromBus(name);
        daemon_.kill();
        daemon_.waitForFinished();
    }

    bool isRunning() const { return !address_.isEmpty(); }

    QDBusConnection connect(const QString& name)
    {
        names_.push_back(name);
        return QDBusConnection::connectToBus(address_, name);
    }

private:
    QProcess daemon_;
    QString address_;
    QStringList names_;
};

const QString screenSaverName = "org.freedesktop.ScreenSaver";
const QString screenSaverPath = "/org/freedesktop/ScreenSaver";
/// Answered, and not recorded, by the screen saver; by the bus when there is none.
const QString barrierInterface = "vexmoor.test.Barrier";

/// The desktop's screen saver as far as inhibition goes: it records each call, and answers Inhibit with a cookie.
class FakeScreenSaver final : public QDBusVirtualObject {
public:
    static constexpr uint cookie = 17;

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.interface() == barrierInterface) {
            connection.send(message.createReply());
            return true;
        }
        if (message.interface() != screenSaverName)
            return false;
        std::string call = message.member().toStdString();
        for (const QVariant& argument : message.arguments())
            call += " " + argument.toString().toStdString();
        calls.push_back(call);
        if (message.member() == "Inhibit")
            connection.send(message.createReply(QVariant::fromValue(cookie)));
        else
            connection.send(message.createReply());
        return true;
    }

    std::vector<std::string> calls;
};

class DisplaySleepInhibitionTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bus.isRunning()) << "dbus-daemon did not start";
        client = bus.connect("client");
        screenSaverSide = bus.connect("screen-saver");
        ASSERT_TRUE(client.isConnected() && screenSaverSide.isConnected());
    }

    void registerScreenSaver()
    {
        ASSERT_TRUE(screenSaverSide.registerVirtualObject(screenSaverPath, &screenSaver));
        ASSERT_TRUE(screenSaverSide.registerService(screenSaverName));
    }

    /// Waits until the client has handled every answer to what it sent the screen saver before: the answers come
    /// back in the order of the calls, and the client handles them in the order they came.
    bool answersHandled()
    {
        bool isAnswered = false;
        auto* answer = new QDBusPendingCallWatcher(client.asyncCall(
            QDBusMessage::createMethodCall(screenSaverName, screenSaverPath, barrierInterface, "Wait")));
        QObject::connect(answer, &QDBusPendingCallWatcher::finished, [&isAnswered](QDBusPendingCallWatcher* call) {
            call->deleteLater();
            isAnswered = true;
        });
        return QTest::qWaitFor([&] { return isAnswered; }, 10'000);
    }

    bool callsReach(std::size_t count)
    {
        return QTest::qWaitFor([&] { return screenSaver.calls.size() >= count; }, 10'000);
    }

    PrivateBus bus;
    QDBusConnection client{QString()};
    QDBusConnection screenSaverSide{QString()};
    FakeScreenSaver screenSaver;
};

TEST_F(DisplaySleepInhibitionTest, InhibitsWhileItLivesAndGivesItBack)
{
    registerScreenSaver();
    {
        const DisplaySleepInhibition inhibition(client, "vexmoor-performance", "Measuring frames");
        ASSERT_TRUE(answersHandled());
        EXPECT_THAT(screenSaver.calls, ElementsAre("Inhibit vexmoor-performance Measuring frames"));
    }
    ASSERT_TRUE(callsReach(2));
    EXPECT_THAT(screenSaver.calls, ElementsAre("Inhibit vexmoor-performance Measuring frames", "UnInhibit 17"));
}

TEST_F(DisplaySleepInhibitionTest, GivesBackAnInhibitionThatIsAnsweredAfterItIsGone)
{
    registerScreenSaver();
    // Gone before the event loop runs, so before the answer can be handled.
    {
        const DisplaySleepInhibition inhibition(client, "vexmoor-performance", "Measuring frames");
    }
    ASSERT_TRUE(callsReach(2));
    EXPECT_THAT(screenSaver.calls, ElementsAre("Inhibit vexmoor-performance Measuring frames", "UnInhibit 17"));
}

TEST_F(DisplaySleepInhibitionTest, SaysOnceThatTheDisplayMaySleepWithoutAScreenSaver)
{
    testing::internal::CaptureStderr();
    {
        const DisplaySleepInhibition inhibition(client, "vexmoor-performance", "Measuring frames");
        // The bus answers that nobody has the name.
        EXPECT_TRUE(answersHandled());
    }
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, HasSubstr("The display may sleep: the screen saver could not be asked to stay off"));
    EXPECT_EQ(std::ranges::count(log, '\n'), 1) << log;
}

TEST(DisplaySleepInhibition, SaysOnceThatTheDisplayMaySleepWithoutABus)
{
    const QDBusConnection absent = QDBusConnection::connectToBus("unix:path=/nonexistent/bus", "absent");
    testing::internal::CaptureStderr();
    {
        const DisplaySleepInhibition inhibition(absent, "vexmoor-performance", "Measuring frames");
    }
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, HasSubstr("The display may sleep: there is no session bus"));
    EXPECT_EQ(std::ranges::count(log, '\n'), 1) << log;
    QDBusConnection::disconnectFromBus("absent");
}

}  // namespace
}  // namespace vxm
