/*
 * Opens WebSocket connections to the configured service or, without an address, to one on the
 * loopback that it can start itself. `Dial` returns at once; signals from Qt's event loop then
 * move the connection through its states and fill its queue, which the owner empties with
 * `Receive`. Only an attempt that has never opened is repeated, and only for the local service. A
 * link that breaks later is closed for good.
 */
#include "platform/rooms/WebSocketDialer.h"

#include "engine/storage/BuildSettings.h"
#include "platform/rooms/wire/Messages.h"

#include <QCoreApplication>
#include <QNetworkProxy>
#include <QProcess>
#include <QTimer>
#include <QWebSocket>

#include <deque>

namespace vc {
namespace {

// Together with the count below this gives a new server 50 × 100 ms, so at least 5 seconds, to
// begin listening.
constexpr int RedialMilliseconds = 100;
constexpr int LocalRedials = 50;

/// Of several that race for the port, all but one end at once. The one that stays outlives this game if it has clients.
bool StartLocalServer(const QString& program, const QString& endpoint) {
    QProcess server;
    server.setProgram(program.isEmpty() ? QCoreApplication::applicationDirPath() + "/vellocarta-server" : program);
    server.setArguments({"--listen", endpoint, "--until-idle"});
    server.setStandardInputFile(QProcess::nullDevice());
    server.setStandardOutputFile(QProcess::nullDevice());
    server.setStandardErrorFile(QProcess::nullDevice());
    // True means that the process was launched, not that it is listening yet, which is why the
    // connection redials.
    return server.startDetached();
}

// Messages sent before the socket opens wait in `_outgoing`; those sent after it has closed are
// dropped.
class WebSocketConnection final : public Connection {
public:
    /// `startServer` is set for a service on this machine, and tells whether it could start one.
    WebSocketConnection(QUrl url, std::function<bool()> startServer)
        : _url(std::move(url)), _startServer(std::move(startServer)) {
        _socket.setMaxAllowedIncomingMessageSize(wire::MaxReplyBytes);
        // Loopback means this machine, and a proxy would look for the address on its own.
        if (_startServer) _socket.setProxy(QNetworkProxy::NoProxy);
        QObject::connect(&_socket, &QWebSocket::connected, &_context, [this] { OnOpened(); });
        QObject::connect(&_socket, &QWebSocket::binaryMessageReceived, &_context,
                         [this](const QByteArray& message) { _incoming.push_back(message.toStdString()); });
        QObject::connect(&_socket, &QWebSocket::stateChanged, &_context, [this](QAbstractSocket::SocketState state) {
            if (state == QAbstractSocket::UnconnectedState) OnClosed();
        });
        // One failure may be signalled both here and by the state change above; `OnClosed` copes
        // with being called twice.
        QObject::connect(&_socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), &_context,
                         [this] { OnClosed(); });
        _socket.open(_url);
    }

    void Send(std::string message) override {
        if (_state == EState::Open)
            _socket.sendBinaryMessage(QByteArray::fromStdString(message));
        else if (_state != EState::Closed)
            _outgoing.push_back(std::move(message));
    }

    std::optional<std::string> Receive() override {
        if (_incoming.empty()) return std::nullopt;
        auto message = std::move(_incoming.front());
        _incoming.pop_front();
        return message;
    }

    void Flush() override { _socket.flush(); }
    bool IsClosed() const override { return _state == EState::Closed; }

private:
    enum class EState { Opening, AwaitingServer, Open, Closed };

    void OnOpened() {
        // Set before the loop, or `Send` would put each message back into the queue.
        _state = EState::Open;
        for (auto& message : std::exchange(_outgoing, {})) Send(std::move(message));
    }

    void OnClosed() {
        // A redial is already planned, so a second signal of the same failure must not count as
        // another attempt.
        if (_state == EState::AwaitingServer) return;
        // On the first failure `_redials++ > 0` is false, so the server is started, once. Later
        // failures find 1, 2 and so on and only redial, until the count reaches 50. If the server
        // cannot be started, the connection closes at once.
        const bool tryAgain =
            _state == EState::Opening && _startServer && _redials < LocalRedials && (_redials++ > 0 || _startServer());
        _state = tryAgain ? EState::AwaitingServer : EState::Closed;
        if (!tryAgain) return;
        // Tied to `_context`, so the timer does not fire into a connection that has been
        // destroyed.
        QTimer::singleShot(RedialMilliseconds, &_context, [this] {
            // The state is still `AwaitingServer` here, so signals caused by the abort are
            // ignored.
            _socket.abort();
            _state = EState::Opening;
            _socket.open(_url);
        });
    }

    QUrl _url;
    std::function<bool()> _startServer;
    EState _state = EState::Opening;
    int _redials = 0;
    std::deque<std::string> _incoming, _outgoing;
    QWebSocket _socket;
    // Destroyed first, so the socket's last signals reach nobody.
    QObject _context;
};

} // namespace

WebSocketDialer::WebSocketDialer(const BuildSettings& settings, std::string serverProgram)
    : _address(settings.Get("Online", "ServiceAddress")), _serverProgram(std::move(serverProgram)) {
    // With a configured address `_localEndpoint` stays empty, which tells `Dial` not to start a
    // server.
    if (!_address.empty()) return;
    _localEndpoint = "127.0.0.1:" + settings.Get("Online", "LocalPort");
    _address = "ws://" + _localEndpoint;
}

std::unique_ptr<Connection> WebSocketDialer::Dial() {
    std::function<bool()> startServer;
    // The lambda holds copies of both strings, so the connection may outlive the dialer.
    if (!_localEndpoint.empty())
        startServer = [program = QString::fromStdString(_serverProgram),
                       endpoint = QString::fromStdString(_localEndpoint)] {
            return StartLocalServer(program, endpoint);
        };
    return std::make_unique<WebSocketConnection>(QUrl(QString::fromStdString(_address)), std::move(startServer));
}

} // namespace vc
