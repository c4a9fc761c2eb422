#include "platform/desktop/ScreenSaverInhibitor.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QProcess>
#include <QThread>
#include <gmock/gmock.h>
#include <mutex>

namespace vc {
namespace {

using testing::ElementsAre;

/// A session bus of the test's own, so that neither the machine's desktop nor another test hears it.
class PrivateBus {
public:
    PrivateBus() {
        _daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        if (_daemon.waitForReadyRead()) _address = QString::fromUtf8(_daemon.readLine()).trimmed();
    }
    ~PrivateBus() {
        for (const char* name : {"game", "stand-in"}) QDBusConnection::disconnectFromBus(name);
        _daemon.terminate();
        _daemon.waitForFinished();
    }
    /// False when the bus could not be started.
    QDBusConnection Connect(const QString& name) { return QDBusConnection::connectToBus(_address, name); }

private:
    QProcess _daemon;
    QString _address;
};

/// What a desktop's screen saver answers, with a note of each call.
class StandInScreenSaver : public QDBusVirtualObject {
public:
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        const std::scoped_lock lock(_mutex);
        if (message.member() == "Inhibit") {
            _calls.push_back("Inhibit by " + message.arguments().value(0).toString().toStdString());
            connection.send(message.createReply(QVariant::fromValue(++_lastCookie)));
        } else {
            _calls.push_back("UnInhibit " + std::to_string(message.arguments().value(0).toUInt()));
            connection.send(message.createReply());
        }
        return true;
    }
    QString introspect(const QString&) const override { return {}; }

    std::vector<std::string> Calls() {
        const std::scoped_lock lock(_mutex);
        return _calls;
    }

private:
    std::mutex _mutex;
    std::vector<std::string> _calls;
    quint32 _lastCookie = 0;
};

/// Runs Qt's events until the condition holds; false if it never does.
bool Await(const std::function<bool()>& condition) {
    constexpr int Tries = 500;
    for (int i = 0; i < Tries && !condition(); ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    return condition();
}

class ScreenSaver : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(_bus.Connect("game").isConnected()) << "dbus-daemon is missing";
        // A desktop answers from a process of its own, while the game waits for the answer to its release.
        _standIn.moveToThread(&_desktop);
        _desktop.start();
        QDBusConnection desktop = _bus.Connect("stand-in");
        ASSERT_TRUE(desktop.registerService("org.freedesktop.ScreenSaver"));
        ASSERT_TRUE(desktop.registerVirtualObject("/org/freedesktop/ScreenSaver", &_standIn));
    }

    int _argumentCount = 1;
    char _name[6] = "tests";
    char* _arguments[1] = {_name};
    QCoreApplication _qt{_argumentCount, _arguments};
    PrivateBus _bus;
    StandInScreenSaver _standIn;
    QThread _desktop;

    ~ScreenSaver() override {
        _desktop.quit();
        _desktop.wait();
    }
};

TEST_F(ScreenSaver, IsHeldOffWhileTheGameIsShownAndLetGoOfOnceItIsNot) {
    {
        ScreenSaverInhibitor inhibitor("game");
        inhibitor.SetHeld(true);
        ASSERT_TRUE(Await([&] { return inhibitor.IsHeld(); }));
        inhibitor.SetHeld(true);
        inhibitor.SetHeld(false);
        EXPECT_FALSE(inhibitor.IsHeld());
        EXPECT_TRUE(Await([&] { return _standIn.Calls().size() == 2; }));

        // Shown and hidden again before the first answer: the hold that comes is given back at once.
        inhibitor.SetHeld(true);
        inhibitor.SetHeld(false);
        EXPECT_TRUE(Await([&] { return _standIn.Calls().size() == 4; }));

        inhibitor.SetHeld(true);
        ASSERT_TRUE(Await([&] { return inhibitor.IsHeld(); }));
    }
    // The game ends holding it.
    EXPECT_THAT(_standIn.Calls(), ElementsAre("Inhibit by Vellocarta", "UnInhibit 1", "Inhibit by Vellocarta",
                                              "UnInhibit 2", "Inhibit by Vellocarta", "UnInhibit 3"));
}

TEST_F(ScreenSaver, ADesktopWithoutOneOrWithoutABusChangesNothing) {
    QDBusConnection("stand-in").unregisterService("org.freedesktop.ScreenSaver");
    ScreenSaverInhibitor withoutService("game"), withoutBus("no-such-bus");
    for (ScreenSaverInhibitor* inhibitor : {&withoutService, &withoutBus}) {
        inhibitor->SetHeld(true);
        QCoreApplication::processEvents();
    }
    // The bus answers in order, so the error has come by the time that a later call is answered.
    QDBusConnection("game").call(QDBusMessage::createMethodCall("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                                "org.freedesktop.DBus", "GetId"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(withoutService.IsHeld());
    EXPECT_FALSE(withoutBus.IsHeld());
    withoutService.SetHeld(false);
    EXPECT_TRUE(_standIn.Calls().empty());
}

} // namespace
} // namespace vc
