// Attacks on the real server process from other loopback addresses, while honest players on 127.0.0.1 play. Each
// checks what the honest players still get: their connections, their calls whole and in one order, the lobby's list,
// a new room and the lobby chat.

#include "platform/rooms/wire/Codec.h"
#include "platform/rooms/wire/RoomName.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>
#include <QWebSocket>
#include <gmock/gmock.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <set>

namespace vc {
namespace {

constexpr int PatienceMilliseconds = 60'000;
const std::string Harbour = RoomName::Compose("Harbour", RoomName::NoPassword);
const std::string Channel = "GeneralChanel";

/// Small budgets, so that a few sockets from one machine would be enough to use up what all share.
const QStringList Limits{"--limit", "connections=60",
                         "--limit", "connections-per-address=20",
                         "--limit", "handshakes-per-address=4",
                         "--limit", "rooms=12",
                         "--limit", "rooms-per-address=5",
                         "--limit", "channels=8",
                         "--limit", "channels-per-address=2",
                         "--limit", "game-chat-burst-per-address=12",
                         "--limit", "game-chat-lines-per-address=0.1"};

bool Eventually(const std::function<bool()>& condition) {
    return QTest::qWaitFor(condition, PatienceMilliseconds);
}

/// An honest client on 127.0.0.1, which keeps all that it is told.
class Player {
public:
    Player(quint16 port, const std::string& application = "25") {
        QObject::connect(&_socket, &QWebSocket::binaryMessageReceived, [this](const QByteArray& bytes) {
            const auto reply = wire::DecodeReply(bytes.toStdString());
            ASSERT_TRUE(reply);
            replies.push_back(*reply);
        });
        _socket.setMaxAllowedIncomingMessageSize(wire::MaxReplyBytes);
        _socket.open(QUrl(QString("ws://127.0.0.1:%1").arg(port)));
        EXPECT_TRUE(Eventually([&] { return IsConnected(); }));
        Send(wire::Hello{.application = application});
    }

    void Send(const wire::ToService& message) {
        _socket.sendBinaryMessage(QByteArray::fromStdString(wire::EncodeRequest(message)));
    }
    bool IsConnected() const { return _socket.state() == QAbstractSocket::ConnectedState; }

    template <class Message> std::vector<Message> Heard() const {
        std::vector<Message> matching;
        for (const auto& reply : replies)
            if (const auto* message = std::get_if<Message>(&reply)) matching.push_back(*message);
        return matching;
    }
    std::vector<std::string> CallNames() const {
        std::vector<std::string> names;
        for (const auto& call : Heard<wire::StampedCall>()) names.push_back(call.call.name);
        return names;
    }
    std::set<std::string> ListedRooms() const {
        std::set<std::string> names;
        for (const auto& update : Heard<wire::RoomListUpdate>())
            for (const auto& listing : update.changed) names.insert(listing.name);
        return names;
    }
    bool HeardLine(const std::string& text) const {
        return std::ranges::count(Heard<wire::StampedChatLine>(), text, &wire::StampedChatLine::text) > 0;
    }

    std::vector<wire::ToClient> replies;

private:
    QWebSocket _socket;
};

/// A client from 127.0.0.`host` that frames its messages by hand, and may send what no honest client would.
class Hostile {
public:
    Hostile(int host, quint16 port) : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
        const sockaddr_in local{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK - 1 + host)}};
        const sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        const timeval timeout{.tv_sec = 5, .tv_usec = 0};
        setsockopt(_socket, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
        setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        EXPECT_EQ(bind(_socket, reinterpret_cast<const sockaddr*>(&local), sizeof local), 0);
        EXPECT_EQ(connect(_socket, reinterpret_cast<const sockaddr*>(&server), sizeof server), 0);
    }
    ~Hostile() { close(_socket); }
    Hostile(const Hostile&) = delete;

    /// Does the WebSocket handshake and says Hello. Returns false if the server would not have it.
    bool Greet() {
        Write("GET / HTTP/1.1\r\nHost: localhost\r\nConnection: Upgrade\r\nUpgrade: websocket\r\n"
              "Sec-WebSocket-Version: 13\r\nSec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\n\r\n");
        std::string reply;
        for (char byte = 0; !reply.ends_with("\r\n\r\n") && recv(_socket, &byte, 1, 0) == 1;) reply += byte;
        return reply.starts_with("HTTP/1.1 101") && Send(wire::Hello{.application = "25"});
    }
    bool Send(const wire::ToService& message) { return Write(Frame(0x82, wire::EncodeRequest(message))); }

    /// A masked frame, with a mask of zeros that leaves the payload as it is.
    static std::string Frame(unsigned char opcodeAndFin, std::string_view payload) {
        std::string frame{static_cast<char>(opcodeAndFin)};
        if (payload.size() < 126) {
            frame += static_cast<char>(0x80 | payload.size());
        } else {
            frame += {static_cast<char>(0x80 | 126), static_cast<char>(payload.size() >> 8),
                      static_cast<char>(payload.size() & 0xff)};
        }
        return frame + std::string(4, '\0') + std::string(payload);
    }

    /// Returns false once the server has hung up.
    bool Write(std::string_view bytes) {
        for (; !bytes.empty();) {
            const auto sent = send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) return false;
            bytes.remove_prefix(sent);
        }
        return true;
    }

    /// Reads what waits, and tells whether the server has hung up.
    bool IsCut() {
        char buffer[4096];
        for (;;) {
            const auto size = recv(_socket, buffer, sizeof buffer, MSG_DONTWAIT);
            if (size > 0) continue;
            return size == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
        }
    }

private:
    int _socket;
};

/// Connects `count` times from 127.0.0.`host`, greeting each time, and keeps the connections that the server took.
std::vector<std::unique_ptr<Hostile>> Crowd(int host, quint16 port, int count) {
    std::vector<std::unique_ptr<Hostile>> crowd;
    for (int i = 0; i < count; ++i)
        if (auto intruder = std::make_unique<Hostile>(host, port); intruder->Greet())
            crowd.push_back(std::move(intruder));
    return crowd;
}

class Attacks : public testing::Test {
protected:
    Attacks() {
        server.start(SERVER_PROGRAM, QStringList{"--listen", "127.0.0.1:0"} + Limits);
        EXPECT_TRUE(server.waitForReadyRead(PatienceMilliseconds));
        port = server.readLine().trimmed().split(':').back().toUShort();

        host.emplace(port);
        host->Send(wire::CreateRoom{.name = Harbour, .nickName = "Ada", .maxPlayers = 4});
        EXPECT_TRUE(Eventually([&] { return !host->Heard<wire::Joined>().empty(); }));
        guest.emplace(port);
        guest->Send(wire::JoinRoom{.name = Harbour, .nickName = "Bo"});
        watcher.emplace(port);
        watcher->Send(wire::JoinLobby{});
        chatter.emplace(port);
        chatter->Send(wire::Subscribe{Channel, "Di"});
        EXPECT_TRUE(Eventually([&] { return !guest->Heard<wire::Joined>().empty(); }));
    }
    ~Attacks() override {
        server.kill();
        server.waitForFinished();
    }

    /// What every attack must leave the honest players.
    void ExpectHonestPlayersServed() {
        for (auto* player : {&*host, &*guest, &*watcher, &*chatter}) {
            player->Send(wire::Heartbeat{});
            EXPECT_TRUE(player->IsConnected());
        }

        std::vector<std::string> sent[2];
        for (int i = 0; i < 20; ++i) {
            host->Send(wire::Call{.name = sent[0].emplace_back("host " + std::to_string(i))});
            guest->Send(wire::Call{.name = sent[1].emplace_back("guest " + std::to_string(i))});
        }
        const auto honest = [&](const Player& player) {
            auto names = player.CallNames();
            std::erase_if(names, [](const auto& name) { return name.find(' ') == name.npos; });
            return names;
        };
        ASSERT_TRUE(Eventually([&] { return honest(*host).size() == 40 && honest(*guest).size() == 40; }));
        EXPECT_EQ(honest(*host), honest(*guest));
        for (int i = 0; i < 2; ++i) {
            auto own = honest(*host);
            std::erase_if(own, [&](const auto& name) { return !name.starts_with(i == 0 ? "host" : "guest"); });
            EXPECT_EQ(own, sent[i]);
        }

        Player newcomer(port);
        newcomer.Send(wire::JoinLobby{});
        EXPECT_TRUE(Eventually([&] { return newcomer.ListedRooms().contains(Harbour); }));
        newcomer.Send(wire::CreateRoom{.name = RoomName::Compose("New", "key"), .nickName = "Cy", .maxPlayers = 2});
        EXPECT_TRUE(Eventually([&] { return !newcomer.Heard<wire::Joined>().empty(); }));

        chatter->Send(wire::ChatLine{"still here"});
        EXPECT_TRUE(Eventually([&] { return chatter->HeardLine("still here"); }));
        EXPECT_TRUE(watcher->IsConnected());
    }

    int argc = 0;
    QCoreApplication application{argc, nullptr};
    QProcess server;
    quint16 port = 0;
    std::optional<Player> host, guest, watcher, chatter;
};

TEST_F(Attacks, KeptCallsOfGuestsThatLeaveDoNotCrowdOutTheMastersForALateJoiner) {
    host->Send(wire::Call{.name = "Deal", .kept = true});
    for (const int address : {2, 3}) {
        Hostile intruder(address, port);
        ASSERT_TRUE(intruder.Greet());
        intruder.Send(wire::JoinRoom{.name = Harbour});
        for (int i = 0; i < 520; ++i) intruder.Send(wire::Call{.name = "junk", .kept = true});
        intruder.Send(wire::LeaveRoom{});
    }
    host->Send(wire::Call{.name = "Pass", .kept = true});
    ASSERT_TRUE(Eventually([&] { return std::ranges::count(host->CallNames(), "Pass") == 1; }));

    Player late(port);
    late.Send(wire::JoinRoom{.name = Harbour});
    ASSERT_TRUE(Eventually([&] { return !late.CallNames().empty(); }));
    EXPECT_TRUE(Eventually([&] { return late.CallNames() == std::vector<std::string>{"Deal", "Pass"}; }));
    ExpectHonestPlayersServed();
}

TEST_F(Attacks, IdleSocketsFromOneMachineLeaveRoomForOthers) {
    std::vector<std::unique_ptr<Hostile>> idle;
    for (int i = 0; i < 100; ++i) idle.push_back(std::make_unique<Hostile>(2, port));
    EXPECT_EQ(Crowd(3, port, 30).size(), 20u);
    ExpectHonestPlayersServed();
}

TEST_F(Attacks, OneMachineMakesOnlyItsShareOfRooms) {
    auto crowd = Crowd(2, port, 20);
    for (int i = 0; auto& intruder : crowd) {
        intruder->Send(wire::CreateRoom{.name = RoomName::Compose(std::to_string(i++), "x"), .maxPlayers = 2});
    }
    ASSERT_TRUE(Eventually([&] { return watcher->ListedRooms().size() == 6; }));
    ExpectHonestPlayersServed();
}

TEST_F(Attacks, RoomsThatSayTheyAreOpenAgainAndAgainCostTheLobbyNothing) {
    auto crowd = Crowd(2, port, 5);
    for (int i = 0; auto& intruder : crowd)
        intruder->Send(wire::CreateRoom{.name = RoomName::Compose(std::to_string(i++), "x"), .maxPlayers = 2});
    ASSERT_TRUE(Eventually([&] { return watcher->ListedRooms().size() == 6; }));
    const auto updates = watcher->Heard<wire::RoomListUpdate>().size();
    // Over several of the lobby's ticks.
    for (int round = 0; round < 100; ++round) {
        for (auto& intruder : crowd) intruder->Send(wire::SetOpen{true});
        if (round % 20 == 0) QTest::qWait(300);
    }
    ExpectHonestPlayersServed();
    // The newcomer's room, and nothing from the intruders.
    EXPECT_LE(watcher->Heard<wire::RoomListUpdate>().size(), updates + 1);
}

TEST_F(Attacks, OneMachineOpensOnlyItsShareOfChannelsAndAnotherVersionStillChats) {
    auto crowd = Crowd(2, port, 20);
    for (int i = 0; auto& intruder : crowd) intruder->Send(wire::Subscribe{"channel " + std::to_string(i++)});
    Player nextVersion(port, "26");
    nextVersion.Send(wire::Subscribe{Channel, "Ed"});
    nextVersion.Send(wire::ChatLine{"hello"});
    EXPECT_TRUE(Eventually([&] { return nextVersion.HeardLine("hello"); }));
    ExpectHonestPlayersServed();
}

TEST_F(Attacks, ManyConnectionsOfOneMachineCannotFlushTheChatHistory) {
    chatter->Send(wire::ChatLine{"before"});
    ASSERT_TRUE(Eventually([&] { return chatter->HeardLine("before"); }));
    auto crowd = Crowd(2, port, 20);
    for (auto& intruder : crowd) {
        intruder->Send(wire::Subscribe{Channel, "Xena"});
        for (int line = 0; line < 10; ++line) intruder->Send(wire::ChatLine{"flood"});
    }
    ExpectHonestPlayersServed();
    Player reader(port);
    reader.Send(wire::Subscribe{Channel, "Flo"});
    EXPECT_TRUE(Eventually([&] { return reader.HeardLine("still here"); }));
    EXPECT_TRUE(reader.HeardLine("before"));
}

TEST_F(Attacks, FloodsOfPingsOrEmptyFragmentsAreCutOff) {
    const std::string emptyContinuation = Hostile::Frame(0x00, {});
    std::string pings, fragments = Hostile::Frame(0x02, "x");
    for (int i = 0; i < 20'000; ++i) {
        pings += Hostile::Frame(0x89, {});
        fragments += emptyContinuation;
    }
    for (const auto* flood : {&pings, &fragments}) {
        Hostile intruder(2, port);
        ASSERT_TRUE(intruder.Greet());
        intruder.Write(*flood);
        EXPECT_TRUE(Eventually([&] { return intruder.IsCut(); }));
    }
    ExpectHonestPlayersServed();
}

TEST_F(Attacks, OneMachineChatsInARoomOnlyAtItsShareAndEveryHonestLineStillReachesALateJoiner) {
    const auto viewsHeard = [&] { return guest->Heard<wire::ObjectCreated>().size(); };
    const auto createObject = [&](auto& member) {
        const auto before = viewsHeard();
        member.Send(wire::CreateObject{"Player"});
        EXPECT_TRUE(Eventually([&] { return viewsHeard() > before; }));
        return guest->Heard<wire::ObjectCreated>().back().object.viewId;
    };
    const auto chat = [](int viewId, const std::string& text) {
        return wire::Call{viewId, std::string(wire::GameChatCall), true, {text}};
    };
    const int hostView = createObject(*host);
    host->Send(chat(hostView, "before"));

    std::vector<std::unique_ptr<Hostile>> intruders;
    for (int i = 0; i < 2; ++i) {
        auto& intruder = *intruders.emplace_back(std::make_unique<Hostile>(2, port));
        ASSERT_TRUE(intruder.Greet());
        intruder.Send(wire::JoinRoom{.name = Harbour});
        const int view = createObject(intruder);
        for (int line = 0; line < 300; ++line) intruder.Send(chat(view, "junk"));
        intruder.Send(wire::Call{view, "done"});
    }
    ASSERT_TRUE(Eventually([&] { return std::ranges::count(guest->CallNames(), "done") == 2; }));
    host->Send(chat(hostView, "after"));
    guest->Send(chat(createObject(*guest), "me too"));
    intruders.back()->Send(wire::LeaveRoom{});

    const auto lines = [](const Player& player) {
        std::vector<std::string> texts;
        for (const auto& call : player.Heard<wire::StampedCall>())
            if (call.call.name == wire::GameChatCall) texts.push_back(call.call.payload.bytes);
        return texts;
    };
    const auto withoutJunk = [](std::vector<std::string> texts) {
        std::erase(texts, "junk");
        return texts;
    };
    const std::vector<std::string> honest{"before", "after", "me too"};
    ASSERT_TRUE(Eventually([&] { return withoutJunk(lines(*host)) == honest; }));
    EXPECT_LE(std::ranges::count(lines(*host), "junk"), 12);

    Player late(port);
    late.Send(wire::JoinRoom{.name = Harbour});
    ASSERT_TRUE(Eventually([&] { return withoutJunk(lines(late)) == honest; }));
    EXPECT_LE(std::ranges::count(lines(late), "junk"), 12);
    ExpectHonestPlayersServed();
}

TEST_F(Attacks, GuessingPasswordsFromAnotherMachineLocksOnlyThatMachineOut) {
    Player owner(port);
    const auto den = RoomName::Compose("Den", "s3cret");
    owner.Send(wire::CreateRoom{.name = den, .maxPlayers = 4});
    ASSERT_TRUE(Eventually([&] { return !owner.Heard<wire::Joined>().empty(); }));
    Hostile guesser(2, port);
    ASSERT_TRUE(guesser.Greet());
    for (int i = 0; i < 8; ++i) guesser.Send(wire::JoinRoom{.name = RoomName::Compose("Den", std::to_string(i))});

    Player friendly(port);
    friendly.Send(wire::JoinRoom{.name = den});
    EXPECT_TRUE(Eventually([&] { return !friendly.Heard<wire::Joined>().empty(); }));
    ExpectHonestPlayersServed();
}

} // namespace
} // namespace vc
