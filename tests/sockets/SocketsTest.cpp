// The room client against the real server process.

#include "backend/Certificates.h"
#include "engine/Resources.h"
#include "engine/storage/BuildSettings.h"
#include "platform/rooms/RoomClient.h"
#include "platform/rooms/WebSocketDialer.h"

#include <QProcess>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryFile>
#include <QTest>
#include <gtest/gtest.h>

namespace vc {
namespace {

constexpr int PatienceMilliseconds = 60'000;

bool Eventually(const std::function<bool()>& condition) {
    return QTest::qWaitFor(condition, PatienceMilliseconds);
}

BuildSettings OnlineSettings(const char* key, const std::string& value) {
    BuildSettings settings;
    settings.Set("Online", key, value);
    return settings;
}

/// Tells whether the client reached the lobby.
bool Connects(RoomClient& client, const BuildSettings& settings) {
    WebSocketDialer dialer(settings, SERVER_PROGRAM);
    client.Connect(dialer, "24");
    EXPECT_TRUE(Eventually([&] {
        client.Poll(0);
        return client.IsConnected() || client.IsIdle();
    }));
    return client.IsConnected();
}

bool Connects(const std::string& address) {
    RoomClient client;
    return Connects(client, OnlineSettings("ServiceAddress", address));
}

quint16 FreePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

class Sockets : public testing::Test {
protected:
    Sockets() { Resources::Register(); }
    ~Sockets() override {
        server.kill();
        server.waitForFinished();
    }

    std::string StartServer(const QStringList& options = {}) {
        server.start(SERVER_PROGRAM, QStringList{"--listen", "127.0.0.1:0"} + options);
        EXPECT_TRUE(server.waitForReadyRead(PatienceMilliseconds));
        return server.readLine().trimmed().split(':').back().toStdString();
    }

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
    first.Disconnect();

    second.CreateRoom("Harbour;key", 2, {});
    EXPECT_TRUE(Eventually([&] {
        second.Poll(0);
        return second.IsInRoom();
    }));
    second.Disconnect();
    EXPECT_TRUE(Eventually([&] { return QTcpServer().listen(QHostAddress::LocalHost, port); }));
}

TEST_F(Sockets, AnAddressThatLeadsNowhereFails) {
    for (const auto& address : {"ws://127.0.0.1:" + std::to_string(FreePort()), std::string("no address")})
        EXPECT_FALSE(Connects(address)) << address;
}

TEST_F(Sockets, TlsNeedsATrustedCertificateOfThatHost) {
    const backend::CertificateAuthority authority;
    const auto identity = authority.Issue("localhost", 1);
    QTemporaryFile pem;
    pem.open();
    pem.write(QByteArray::fromStdString(identity.Certificate + identity.PrivateKey));
    pem.close();
    const auto port = StartServer({"--certificate", pem.fileName(), "--key", pem.fileName()});

    EXPECT_FALSE(Connects("wss://localhost:" + port));
    auto trusting = QSslConfiguration::defaultConfiguration();
    trusting.addCaCertificate(QSslCertificate(QByteArray::fromStdString(authority.Certificate())));
    QSslConfiguration::setDefaultConfiguration(trusting);
    EXPECT_TRUE(Connects("wss://localhost:" + port));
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
    stranger.write(QByteArray(100'000, '\xff'));
    const auto glutton = WebSocketDialer(settings).Dial();
    glutton->Send(std::string(wire::MaxRequestBytes + 1, 'x'));
    EXPECT_TRUE(Eventually([&] { return stranger.state() == QTcpSocket::UnconnectedState && glutton->IsClosed(); }));
    client.Poll(0);
    EXPECT_TRUE(client.IsConnected());

    server.terminate();
    EXPECT_TRUE(Eventually([&] {
        client.Poll(0);
        return client.IsIdle() && server.state() == QProcess::NotRunning;
    }));
    EXPECT_EQ(server.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(server.exitCode(), 0);
}

TEST_F(Sockets, TheServerRefusesOptionsThatItCannotUse) {
    for (const QStringList& options : {QStringList{},
                                       {"--listen", "127.0.0.1"},
                                       {"--listen", "127.0.0.1:0", "--key", "key.pem"},
                                       {"--listen", "127.0.0.1:0", "--certificate", "none", "--key", "none"}}) {
        server.start(SERVER_PROGRAM, options);
        ASSERT_TRUE(server.waitForFinished(PatienceMilliseconds));
        EXPECT_EQ(server.exitCode(), 1);
        EXPECT_TRUE(server.readAllStandardError().startsWith("vellocarta-server: "));
    }
}

} // namespace
} // namespace vc
