#include "platform/desktop/ScreenSaverInhibitor.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace vc {
namespace {

constexpr auto Service = "org.freedesktop.ScreenSaver", Path = "/org/freedesktop/ScreenSaver",
               Interface = "org.freedesktop.ScreenSaver";
/// The hold goes with the program in any case, since the service forgets a caller that leaves the bus.
constexpr int ReleaseMilliseconds = 1000;

QDBusMessage Call(const char* method, const QVariantList& arguments) {
    QDBusMessage call = QDBusMessage::createMethodCall(Service, Path, Interface, method);
    call.setArguments(arguments);
    return call;
}

QDBusConnection Bus(const QString& name) {
    return name.isEmpty() ? QDBusConnection::sessionBus() : QDBusConnection(name);
}

} // namespace

// The program may be ending, and the release must leave before it does.
ScreenSaverInhibitor::~ScreenSaverInhibitor() {
    if (_cookie) Release();
    for (QDBusPendingCallWatcher* pending : _answers.findChildren<QDBusPendingCallWatcher*>()) {
        QObject::disconnect(pending, nullptr, &_answers, nullptr);
        pending->waitForFinished();
    }
}

void ScreenSaverInhibitor::SetHeld(bool held) {
    _isWanted = held;
    if (held && !_cookie && !_isAsking) Inhibit();
    if (!held && _cookie) Release();
}

void ScreenSaverInhibitor::Inhibit() {
    QDBusConnection bus = Bus(_connectionName);
    if (!bus.isConnected()) return;
    _isAsking = true;
    const auto call = Call("Inhibit", {QStringLiteral("Vellocarta"), QStringLiteral("A game is being played")});
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), &_answers);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &_answers, [this](QDBusPendingCallWatcher* answer) {
        answer->deleteLater();
        _isAsking = false;
        const QDBusPendingReply<quint32> reply = *answer;
        if (reply.isError()) return;
        _cookie = reply.value();
        // Let go of it at once if the game has left the screen meanwhile.
        if (!_isWanted) Release();
    });
}

void ScreenSaverInhibitor::Release() {
    const auto call = Call("UnInhibit", {*std::exchange(_cookie, std::nullopt)});
    auto* watcher = new QDBusPendingCallWatcher(Bus(_connectionName).asyncCall(call, ReleaseMilliseconds), &_answers);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, &QObject::deleteLater);
}

} // namespace vc
