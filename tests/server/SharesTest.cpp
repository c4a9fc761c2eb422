/*
 * Checks how the service divides connections, rooms, channels and attempts among machines, and how
 * incoming bytes are metered. MachineOf turns an address into the key under which shares are
 * counted, so the tests vary addresses within and across IPv6 /64 networks. Small limits in
 * ServiceSettings make each share run out after a few requests. The meter tests need no service:
 * they feed raw WebSocket bytes to FrameCounter and IncomingMeter.
 */
#include "server/IncomingMeter.h"
#include "server/Machine.h"
#include "server/TestPeer.h"

#include <gmock/gmock.h>

namespace vc::server {
namespace {

using testing::ElementsAre;

/// A connection that has not greeted the service.
struct Unready final : Peer {
    void Send(const Frame&) override {}
    void HangUp() override { hungUp = true; }
    bool hungUp = false;
};

// An IPv4 address mapped into IPv6 counts as the plain IPv4 one, and a zone such as %eth0 is
// dropped. Text that is not an address is returned unchanged.
TEST(Machine, IsAnIpv4AddressOrTheFirst64BitsOfAnIpv6One) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"127.0.0.2", "127.0.0.2"},
        {"::ffff:127.0.0.2", "127.0.0.2"},
        {"2001:db8:1:2::1", "2001:db8:1:2::/64"},
        {"2001:db8:1:2:ffff:eeee:dddd:cccc", "2001:db8:1:2::/64"},
        {"2001:db8:1:3::1", "2001:db8:1:3::/64"},
        {"fe80::1%eth0", "fe80::/64"},
        {"not an address", "not an address"},
    };
    for (const auto& [address, machine] : cases) EXPECT_EQ(MachineOf(address), machine) << address;
}

TEST(RoomService, GivesEachMachineOnlyItsShareOfWhatAllShare) {
    RoomService service({.connections = 6,
                         .connectionsPerAddress = 3,
                         .handshakesPerAddress = 2,
                         .roomsPerAddress = 2,
                         .channelsPerAddress = 1,
                         .lobbyListBurstPerAddress = 2});
    // The household's addresses differ only in the last 64 bits and so count as one machine; the
    // neighbour differs in the fourth group and is another.
    const std::string household = "2001:db8:0:1::", neighbour = "2001:db8:0:2::1";

    TestPeer first(service, "24", household + "1"), second(service, "24", household + "2");
    first.Create("One;Zu_Kemt904");
    second.Create("Two;Zu_Kemt904");
    // The household may hold three connections and two rooms, so the fourth connection is refused,
    // and the third peer is admitted but cannot create a room.
    TestPeer third(service, "24", household + "3"), refused(service, "24", household + "4");
    third.Create("Three;Zu_Kemt904");
    third.Ask(wire::Subscribe{"General"});
    EXPECT_FALSE(refused.opened);
    EXPECT_EQ(third.Heard<wire::CreateRefused>().at(0).reason, ERefusal::ServiceFull);
    // The allowance is two lists. The third request brings no list and ends the connection.
    for (int i = 0; i < 3; ++i) third.Ask(wire::JoinLobby{});
    EXPECT_THAT(third.Heard<wire::RoomListUpdate>(), testing::SizeIs(2));
    EXPECT_TRUE(third.hungUp);

    TestPeer next(service, "24", neighbour);
    // The name is free because the household's attempt to create this room was refused.
    next.Create("Three;Zu_Kemt904");
    next.Ask(wire::Subscribe{"Other"});
    next.Ask(wire::ChatLine{"heard"});
    next.Ask(wire::LeaveRoom{});
    next.Ask(wire::JoinLobby{});
    EXPECT_TRUE(next.opened);
    EXPECT_THAT(next.Heard<wire::RoomListUpdate>(), testing::SizeIs(1));
    EXPECT_THAT(next.Heard<wire::Joined>(), testing::SizeIs(1));
    EXPECT_THAT(next.Heard<wire::StampedChatLine>(),
                ElementsAre(testing::Field(&wire::StampedChatLine::text, "heard")));

    // Connections that never greet the service hold a smaller share, and only for a while.
    Unready waiting[4];
    EXPECT_TRUE(service.Open(waiting[0], "10.0.0.1") && service.Open(waiting[1], "10.0.0.1"));
    EXPECT_FALSE(service.Open(waiting[2], "10.0.0.1"));
    EXPECT_TRUE(service.Open(waiting[3], "10.0.0.2"));
    // All six connections are taken: first, second, next and three that wait. The third peer no
    // longer counts since it was hung up.
    EXPECT_FALSE(TestPeer(service, "24", "10.0.0.3").opened);
    service.Advance(Limits::HandshakeSeconds + 1);
    EXPECT_TRUE(waiting[0].hungUp && waiting[1].hungUp && waiting[3].hungUp);
    EXPECT_TRUE(TestPeer(service, "24", "10.0.0.1").opened);
    // This includes waiting[2], which was never admitted; Close has to accept that as well.
    for (auto& peer : waiting) service.Close(peer);

    // A channel that nobody uses any more gives its place up to one that is asked for.
    TestPeer(service, "24", "10.0.0.1").Ask(wire::Subscribe{"Old"});
    TestPeer returning(service, "24", "10.0.0.1");
    returning.Ask(wire::Subscribe{"New"});
    returning.Ask(wire::ChatLine{"new"});
    EXPECT_THAT(returning.Heard<wire::StampedChatLine>(),
                ElementsAre(testing::Field(&wire::StampedChatLine::text, "new")));

    // A connection that is there for a channel has nothing more to do without one.
    first.Ask(wire::Subscribe{"Another"});
    // The household may have one channel, and first now uses it. Second therefore gets none and is
    // hung up.
    second.Ask(wire::Subscribe{"Yet another"});
    EXPECT_FALSE(first.hungUp);
    EXPECT_TRUE(second.hungUp);
}

TEST(RoomService, LetsAMachineConnectAnewOnlySoOften) {
    RoomService service({.connectsPerAddressPerSecond = 1, .connectBurstPerAddress = 3});
    // Each peer is destroyed at the end of its check, so this limits how often a machine connects
    // and not how many connections it holds. One second later one more is allowed.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(TestPeer(service, "25", "10.0.0.1").opened);
    EXPECT_FALSE(TestPeer(service, "25", "10.0.0.1").opened);
    EXPECT_TRUE(TestPeer(service, "25", "10.0.0.2").opened);
    service.Advance(1);
    EXPECT_TRUE(TestPeer(service, "25", "10.0.0.1").opened);
}

TEST(RoomService, CountsWrongPasswordsByTheNetworkOfAnIpv6Address) {
    RoomService service;
    TestPeer host(service);
    host.Create("Den;s3cret");
    // Every guess comes from a different address, yet all lie in 2001:db8::/64. An address there
    // that never guessed is refused too, while 2001:db8:0:1::/64 is not.
    for (int i = 0; i < Limits::WrongPasswordBurst; ++i)
        TestPeer(service, "24", "2001:db8::" + std::to_string(i + 1)).Join("Den;guess");
    TestPeer sameNetwork(service, "24", "2001:db8::ffff"), otherNetwork(service, "24", "2001:db8:0:1::1");
    sameNetwork.Join("Den;s3cret");
    otherNetwork.Join("Den;s3cret");
    EXPECT_EQ(sameNetwork.Heard<wire::JoinRefused>().at(0).reason, ERefusal::TooManyAttempts);
    EXPECT_THAT(otherNetwork.Heard<wire::Joined>(), testing::SizeIs(1));
}

// Builds a WebSocket frame as a client sends it. The caller puts the final bit into opcode, and
// 0x80 in the second byte marks the frame as masked. Lengths from 126 follow as two bytes, high
// byte first: 300 becomes 0x01 0x2c. Lengths above 65535 do not fit this form.
std::string MaskedFrame(unsigned char opcode, std::size_t length) {
    std::string frame{static_cast<char>(opcode)};
    if (length < 126) {
        frame += static_cast<char>(0x80 | length);
    } else {
        frame += static_cast<char>(0x80 | 126);
        frame += {static_cast<char>(length >> 8), static_cast<char>(length & 0xff)};
    }
    return frame + std::string(4, '\x01') + std::string(length, 'x');
}

TEST(IncomingMeter, CountsEveryFrameAfterTheHandshakeHoweverTheBytesArrive) {
    constexpr unsigned char Text = 0x01, Continuation = 0x00, Final = 0x80, Ping = 0x89;
    const std::string request = "GET / HTTP/1.1\r\nHost: x\r\nUpgrade: websocket\r\n\r\n";
    // Five frames: a text message in three fragments with a ping between them, then an empty
    // binary one. They cover empty payloads, the longest ping and the two-byte length.
    const std::string frames = MaskedFrame(Text, 3) + MaskedFrame(Continuation, 0) + MaskedFrame(Ping, 125) +
                               MaskedFrame(Continuation | Final, 300) + MaskedFrame(Final | 0x02, 0);
    FrameCounter whole, byByte;
    EXPECT_EQ(whole.Feed(request + frames), 5u);
    std::size_t counted = 0;
    // Headers and payloads are split at every possible place here, so the counter must carry its
    // position from one call to the next.
    for (const char byte : request + frames) counted += byByte.Feed({&byte, 1});
    EXPECT_EQ(counted, 5u);
    // Without its last byte the request's closing blank line is incomplete, and nothing counts as
    // a frame yet.
    EXPECT_EQ(FrameCounter().Feed(request.substr(0, request.size() - 1)), 0u);

    IncomingMeter meter;
    const auto ping = MaskedFrame(Ping, 0);
    // The handshake uses up no message allowance: a full burst of pings still fits after it. The
    // second argument is the time, so nothing refills until it moves to 1.
    EXPECT_TRUE(meter.Take(request, 0));
    for (int i = 0; i < Limits::MessageBurst; ++i) ASSERT_TRUE(meter.Take(ping, 0));
    EXPECT_FALSE(meter.Take(ping, 0));
    EXPECT_TRUE(meter.Take(ping, 1));
    // Bytes are limited on their own, even before a handshake has ended.
    EXPECT_FALSE(IncomingMeter().Take(std::string(Limits::ByteBurst + 1, 'x'), 0));
}

} // namespace
} // namespace vc::server
