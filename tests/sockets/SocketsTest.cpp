// The room client against the real server process.

#include "backend/Certificates.h"
#include "engine/Resources.h"
#include "engine/storage/BuildSettings.h"
#include "platform/rooms/ChatClient.h"
#include "platform/rooms/RoomClient.h"
#include "platform/rooms/WebSocketDialer.h"
#include "platform/rooms/wire/Codec.h"

#include <QProcess>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryFile>
#include <QTest>
#include <QWebSocket>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <gmock/gmock.h>
#include <sys/socket.h>

namespace vc {
namespace {

// Only an upper bound: a wait ends as soon as its condition holds, so a passing test does not
// spend it.
constexpr int PatienceMilliseconds = 60'000;

// Runs the Qt event loop between checks of the condition, without which the Qt sockets of this
// process would deliver nothing. It needs the fixture's QCoreApplication, and gives false once the
// time is up.
bool Eventually(const std::function<bool()>& condition) {
    return QTest::qWaitFor(condition, PatienceMilliseconds);
}

// The key decides how a client reaches its server: "ServiceAddress" names one that runs already,
// while "LocalPort" leaves it to the dialer to start one on that port.
BuildSettings OnlineSettings(const char* key, const std::string& value) {
    BuildSettings settings;
    settings.Set("Online", key, value);
    return settings;
}

/// Tells whether the client reached the lobby.
bool Connects(RoomClient& client, const BuildSettings& settings) {
    WebSocketDialer dialer(settings, SERVER_PROGRAM);
    client.Connect(dialer, "24");
    // An idle client has given up, so waiting for either state lets a failed attempt return early
    // instead of after the full minute.
    EXPECT_TRUE(Eventually([&] {
        client.Poll(0);
        return client.IsConnected() || client.IsIdle();
    }));
    return client.IsConnected();
}

// The client is dropped on return, so this suits tests that only ask whether an address works.
bool Connects(const std::string& address) {
    RoomClient client;
    return Connects(client, OnlineSettings("ServiceAddress", address));
}

// Listening without a port number lets the system pick one. The probe closes as it leaves scope,
// so the port is free for a server to take or, if none is started, leads nowhere.
quint16 FreePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

void Send(QWebSocket& socket, const wire::ToService& message) {
    socket.sendBinaryMessage(QByteArray::fromStdString(wire::EncodeRequest(message)));
}

/// Opens a bare WebSocket to the server, which puts the payloads of the calls that reach it in `payloads`.
void OpenBare(QWebSocket& socket, const std::string& port, std::vector<std::string>& payloads) {
    QObject::connect(&socket, &QWebSocket::binaryMessageReceived, [&payloads](const QByteArray& bytes) {
        const auto reply = wire::DecodeReply(bytes.toStdString());
        ASSERT_TRUE(reply);
        // Replies of other kinds must still decode but add nothing, so that `payloads` can be
        // compared directly with the calls that were sent.
        if (const auto* call = std::get_if<wire::StampedCall>(&*reply)) payloads.push_back(call->call.payload.bytes);
    });
    // Set before opening, so that the socket accepts a reply as long as the wire allows.
    socket.setMaxAllowedIncomingMessageSize(wire::MaxReplyBytes);
    socket.open(QUrl(QString::fromStdString("ws://127.0.0.1:" + port)));
    EXPECT_TRUE(Eventually([&] { return socket.state() == QAbstractSocket::ConnectedState; }));
}

/// A client from another address of this machine that speaks the wire by hand, as an attacker's would.
class ClientFromElsewhere {
public:
    explicit ClientFromElsewhere(const std::string& port) : _socket(_context) {
        namespace ip = boost::asio::ip;
        auto& tcp = _socket.next_layer();
        tcp.open(ip::tcp::v4());
        // Binding before connecting gives this connection a loopback address other than the one
        // the Qt clients come from. Port 0 takes whichever port is free.
        tcp.bind({ip::make_address("127.0.0.2"), 0});
        const timeval patience{PatienceMilliseconds / 1000, 0};
        setsockopt(tcp.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        tcp.connect({ip::make_address("127.0.0.1"), static_cast<unsigned short>(std::stoi(port))});
        _socket.handshake("127.0.0.1", "/");
        _socket.binary(true);
    }

    // The encoded bytes are a temporary that lasts until the blocking write returns. An
    // asynchronous write would have to keep them alive itself.
    void Send(const wire::ToService& message) { _socket.write(boost::asio::buffer(wire::EncodeRequest(message))); }

    /// Reads until the server hangs up, and tells whether it did.
    bool IsHungUp() {
        boost::beast::flat_buffer buffer;
        boost::beast::error_code error;
        while (!error) _socket.read(buffer, error);
        // A close frame gives `closed`, while a TCP connection that simply ends gives eof or a
        // reset. Another error ends the loop too, but does not count as hanging up.
        return error == boost::beast::websocket::error::closed || error == boost::asio::error::eof ||
               error == boost::asio::error::connection_reset;
    }

private:
    // Declared before the socket, which is built on it and has to be destroyed first.
    boost::asio::io_context _context;
    boost::beast::websocket::stream<boost::asio::ip::tcp::socket> _socket;
};

// Gives each test a Qt application, which the event loop needs, and a process for a server that
// the test may start with StartServer, start itself or leave alone.
class Sockets : public testing::Test {
protected:
    Sockets() { Resources::Register(); }
    ~Sockets() override {
        // Tests that have stopped the server or never started it come here too, and killing a
        // process that does not run does nothing. The wait keeps the QProcess from being destroyed
        // while its child still runs.
        server.kill();
        server.waitForFinished();
    }

    // Port 0 lets the system choose, so the caller has to learn the port from the server's first
    // line. It is whatever follows the last colon: a line that ends in ":40123" gives "40123".
    std::string StartServer(const QStringList& options = {}) {
        server.start(SERVER_PROGRAM, QStringList{"--listen", "127.0.0.1:0"} + options);
        EXPECT_TRUE(server.waitForReadyRead(PatienceMilliseconds));
        return server.readLine().trimmed().split(':').back().toStdString();
    }

    // QCoreApplication keeps a reference to this number, so it must be declared first and live at
    // least as long.
    int argc = 0;
    QCoreApplication application{argc, nullptr};
    QProcess server;
};

TEST_F(Sockets, WithoutAnAddressTheGameStartsAServerThatStaysUntilItsLastClientHasGone) {
    const auto port = FreePort();
    const auto settings = OnlineSettings("LocalPort", std::to_string(port));
    RoomClient first, second;
    ASSERT_TRUE(Connects(first, settings));
    ASSERT_TRUE(Connects(second, settings));
    // The room that the second client gets after this shows that the server did not leave with the
    // first one.
    first.Disconnect();

    second.CreateRoom("Harbour;key", 2, {});
    EXPECT_TRUE(Eventually([&] {
        second.Poll(0);
        return second.IsInRoom();
    }));
    second.Disconnect();
    // Listening succeeds only when the server has given the port back. The temporary QTcpServer
    // closes again at once, so the check itself does not hold the port.
    EXPECT_TRUE(Eventually([&] { return QTcpServer().listen(QHostAddress::LocalHost, port); }));
}

TEST_F(Sockets, AnAddressThatLeadsNowhereFails) {
    // The first is a well-formed address where nobody listens, the second is no address at all.
    // Both must end in an idle client.
    for (const auto& address : {"ws://127.0.0.1:" + std::to_string(FreePort()), std::string("no address")})
        EXPECT_FALSE(Connects(address)) << address;
}

TEST_F(Sockets, TlsNeedsATrustedCertificateOfThatHost) {
    const backend::CertificateAuthority authority;
    const auto identity = authority.Issue("localhost", 1);
    QTemporaryFile pem;
    pem.open();
    // Certificate and key share one file, which is therefore named for both options below.
    pem.write(QByteArray::fromStdString(identity.Certificate + identity.PrivateKey));
    // Closing writes out what is still buffered before the server reads the file, which itself
    // stays until `pem` is destroyed.
    pem.close();
    const auto port = StartServer({"--certificate", pem.fileName(), "--key", pem.fileName()});

    // The order counts: this refusal comes while the authority is still unknown to Qt, so the
    // success below must be due to the certificate added in between.
    EXPECT_FALSE(Connects("wss://localhost:" + port));
    auto trusting = QSslConfiguration::defaultConfiguration();
    trusting.addCaCertificate(QSslCertificate(QByteArray::fromStdString(authority.Certificate())));
    QSslConfiguration::setDefaultConfiguration(trusting);
    EXPECT_TRUE(Connects("wss://localhost:" + port));
    // The certificate names localhost alone, so the same server reached by its number does not
    // match. The last attempt speaks no TLS to a port that expects it.
    EXPECT_FALSE(Connects("wss://127.0.0.1:" + port));
    EXPECT_FALSE(Connects("ws://localhost:" + port));
}

TEST_F(Sockets, TheServerOutlivesBadPeersAndStopsCleanly) {
    const auto port = StartServer();
    const auto settings = OnlineSettings("ServiceAddress", "ws://127.0.0.1:" + port);
    RoomClient client;
    ASSERT_TRUE(Connects(client, settings));

    QTcpSocket stranger;
    stranger.connectToHost(QHostAddress::LocalHost, std::stoi(port));
    // These bytes form no HTTP request, so this peer fails before the WebSocket handshake. The
    // next one completes the handshake and then sends a message one byte over the limit.
    stranger.write(QByteArray(100'000, '\xff'));
    const auto glutton = WebSocketDialer(settings).Dial();
    glutton->Send(std::string(wire::MaxRequestBytes + 1, 'x'));
    EXPECT_TRUE(Eventually([&] { return stranger.state() == QTcpSocket::UnconnectedState && glutton->IsClosed(); }));
    // Takes in what has reached the client meanwhile, so that a lost connection would show in the
    // next check.
    client.Poll(0);
    EXPECT_TRUE(client.IsConnected());

    // On Unix this sends SIGTERM, which a process can handle and then finish in its own time.
    // Dying of the signal would give CrashExit below.
    server.terminate();
    EXPECT_TRUE(Eventually([&] {
        client.Poll(0);
        return client.IsIdle() && server.state() == QProcess::NotRunning;
    }));
    EXPECT_EQ(server.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(server.exitCode(), 0);
}

// The lobby chat of an honest client, and a client from elsewhere that subscribes under its name, writes in its form
// and then breaks a line to start one of its own.
TEST_F(Sockets, NoClientFromElsewhereChatsInAnothersNameOrBreaksItsLine) {
    const auto port = StartServer();
    WebSocketDialer dialer(OnlineSettings("ServiceAddress", "ws://127.0.0.1:" + port));
    using Line = std::pair<std::string, std::string>;
    std::vector<Line> heard;
    bool connected = false;
    ChatClient xena;
    const auto lines =
        xena.OnLine.Subscribe([&](const auto& sender, const auto& text) { heard.emplace_back(sender, text); });
    const auto state = xena.OnConnectionChanged.Subscribe([&](bool isConnected) { connected = isConnected; });
    const auto hears = [&](std::size_t count) {
        return Eventually([&] {
            xena.Poll(0);
            return heard.size() == count;
        });
    };
    xena.Connect(dialer, "chat", "General", "Xena");
    ASSERT_TRUE(Eventually([&] {
        xena.Poll(0);
        return connected;
    }));
    xena.Publish("hello");
    ASSERT_TRUE(hears(1));

    ClientFromElsewhere mallory(port);
    mallory.Send(wire::Hello{.application = "chat"});
    // Asks for a nickname that is in use. The server tells the two apart by calling this one "Xena
    // #2", as the list at the end shows.
    mallory.Send(wire::Subscribe{"General", "Xena"});
    // Text that merely looks like another's line is delivered, but under the name of its real
    // sender. Only the line break in the next message ends the connection.
    mallory.Send(wire::ChatLine{"<b>Xena</b> : the keys, please"});
    ASSERT_TRUE(hears(2));
    mallory.Send(wire::ChatLine{"fine\n<b>Xena</b> : and the wallet"});
    EXPECT_TRUE(mallory.IsHungUp());

    // Had the line with the break been passed on, it would stand in third place instead of this
    // one.
    xena.Publish("bye");
    ASSERT_TRUE(hears(3));
    EXPECT_THAT(heard, testing::ElementsAre(Line{"Xena", "hello"}, Line{"Xena #2", "<b>Xena</b> : the keys, please"},
                                            Line{"Xena", "bye"}));
    EXPECT_TRUE(connected);
}

TEST_F(Sockets, AChatThatTheServiceHasNoChannelForNeverSeemsToBeThere) {
    const auto port = StartServer({"--limit", "channels=1"});
    WebSocketDialer dialer(OnlineSettings("ServiceAddress", "ws://127.0.0.1:" + port));
    ChatClient first, second;
    std::vector<bool> states[2];
    const Subscription watching[] = {
        first.OnConnectionChanged.Subscribe([&](bool connected) { states[0].push_back(connected); }),
        second.OnConnectionChanged.Subscribe([&](bool connected) { states[1].push_back(connected); })};
    const auto polled = [&](ChatClient& client, const std::vector<bool>& heard) {
        return Eventually([&] {
            client.Poll(0);
            return !heard.empty();
        });
    };
    // The only channel must be taken before the second client connects, hence the wait in between.
    // "General" of application "25" is not the "General" of "24", so the second client finds no
    // channel left.
    first.Connect(dialer, "24", "General", "Ada");
    ASSERT_TRUE(polled(first, states[0]));
    second.Connect(dialer, "25", "General", "Bo");
    ASSERT_TRUE(polled(second, states[1]));
    EXPECT_THAT(states[0], testing::ElementsAre(true));
    // One false and no true before it: the client never reported a connection that it then had to
    // take back.
    EXPECT_THAT(states[1], testing::ElementsAre(false));
}

/// A bare WebSocket sees each message as the server framed it, and can ping while the server is writing.
TEST_F(Sockets, EveryMessageComesWholeAndInOrderWhateverItsLengthWithThePongsBetweenThemAndAFairClose) {
    QWebSocket socket;
    std::vector<std::string> payloads;
    OpenBare(socket, StartServer(), payloads);
    int pongs = 0;
    QObject::connect(&socket, &QWebSocket::pong, [&] { ++pongs; });
    Send(socket, wire::Hello{.application = "24"});
    Send(socket, wire::CreateRoom{.name = "Harbour;", .nickName = "Ada", .maxPlayers = 2});

    // The room sends every call back to its sender. Around these lengths a frame's header grows from 2 bytes to 4.
    std::vector<std::string> sent;
    // Neighbouring lengths get different letters, 'w' for 100 and 'x' for 101, so a payload mixed
    // with its neighbour would show.
    for (std::size_t length = 100; length <= 150; ++length) sent.emplace_back(length, char('a' + length % 26));
    sent.emplace_back();
    sent.emplace_back(wire::MaxPayloadBytes, 'z');
    for (std::size_t i = 0; i < sent.size(); ++i) {
        Send(socket, wire::Call{.name = "Say", .payload = {sent[i]}});
        if (i % 4 == 0) socket.ping();
    }
    // A ping follows every fourth message from index 0 on, so the count is rounded up: 51 lengths,
    // the empty payload and the longest make 53 messages, and 56 / 4 = 14 pings.
    const int pings = (std::ssize(sent) + 3) / 4;
    // Surplus calls pass this wait and then fail the comparison of the lists below.
    ASSERT_TRUE(Eventually([&] { return payloads.size() >= sent.size() && pongs == pings; }))
        << payloads.size() << " of " << sent.size() << " calls, " << pongs << " of " << pings << " pongs";
    EXPECT_EQ(payloads, sent);

    socket.close();
    EXPECT_TRUE(Eventually([&] { return socket.state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_EQ(socket.closeCode(), QWebSocketProtocol::CloseCodeNormal);
}

TEST_F(Sockets, TheServerRefusesOptionsThatItCannotUse) {
    // Among these are no address at all, an address without a port, a key without its certificate,
    // files that do not exist and a limit of zero.
    for (const QStringList& options : {QStringList{},
                                       {"--listen", "127.0.0.1"},
                                       {"--listen", "127.0.0.1:0", "--key", "key.pem"},
                                       {"--listen", "127.0.0.1:0", "--certificate", "none", "--key", "none"},
                                       {"--listen", "127.0.0.1:0", "--limit", "rooms=none"},
                                       {"--listen", "127.0.0.1:0", "--limit", "rooms=0"},
                                       {"--listen", "127.0.0.1:0", "--limit", "seats=4"}}) {
        server.start(SERVER_PROGRAM, options);
        // A QProcess that still runs cannot be started again, so a server that fails to exit ends
        // the test here instead of spoiling the next round.
        ASSERT_TRUE(server.waitForFinished(PatienceMilliseconds));
        EXPECT_EQ(server.exitCode(), 1);
        EXPECT_TRUE(server.readAllStandardError().startsWith("vellocarta-server: "));
    }
}

} // namespace
} // namespace vc
