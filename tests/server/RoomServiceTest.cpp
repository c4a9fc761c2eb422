/*
 * Checks the rules of RoomService for lobby, rooms, calls, objects and chat without a network.
 * Each TestPeer encodes its requests, hands them straight to the service and stores the replies,
 * so the order of statements is the order in which the service sees the requests. Time passes only
 * through Advance, which sends lobby updates, refills allowances and ends silent connections. The
 * service is declared before its peers because a peer closes itself there when it is destroyed.
 * Members are numbered from 1 in the order in which they enter a room.
 */
#include "server/TestPeer.h"

#include <gmock/gmock.h>

#include <set>

namespace vc::server {
namespace {

using testing::ElementsAre;
using testing::Field;

// Unlike the password in "Den;s3cret", the part after this semicolon stays in the name that the
// lobby shows.
const std::string Public = "Harbour;Zu_Kemt904";

// FieldsAre matches by position, so it depends on the order of the fields in StampedCall. The view
// and the arguments of the call are not compared.
auto IsCall(int sender, bool fromMaster, const std::string& name) {
    return testing::FieldsAre(sender, fromMaster, Field(&wire::Call::name, name));
}

auto RefusedFor(ERefusal reason) {
    return Field(&wire::JoinRefused::reason, reason);
}

TEST(RoomService, ListsTheRoomsOfOneVersionAsTheyChange) {
    RoomService service;
    TestPeer watcher(service), stranger(service, "23"), host(service);
    watcher.Ask(wire::JoinLobby{});
    stranger.Ask(wire::JoinLobby{});

    host.Create(Public, 2);
    host.Ask(wire::SetOpen{false});
    // Creating and closing the room fall within one tick, so the watcher's latest update shows the
    // room already closed, with one of its two seats taken.
    service.Advance(0.25);
    EXPECT_THAT(watcher.Heard<wire::RoomListUpdate>().back().changed, ElementsAre(RoomListing{Public, 1, 2, false}));

    host.Ask(wire::LeaveRoom{});
    service.Advance(0.25);
    EXPECT_THAT(watcher.Heard<wire::RoomListUpdate>().back().removed, ElementsAre(Public));
    // The single update is the list sent on joining the lobby. Nothing about a room of version
    // "24" follows for version "23".
    EXPECT_EQ(stranger.Heard<wire::RoomListUpdate>().size(), 1u);
}

TEST(RoomService, RefusesTakenNamesAndRoomsThatAreMissingFullOrClosed) {
    RoomService service;
    TestPeer host(service), guest(service), late(service);
    // Each attempt by late meets one obstacle at a time: first no room, then a taken name, then
    // two filled seats. The guest leaves before the room is closed, so the last refusal cannot be
    // for lack of a seat.
    late.Join(Public);
    host.Create(Public, 2);
    late.Create(Public);
    guest.Join(Public);
    late.Join(Public);
    guest.Ask(wire::LeaveRoom{});
    host.Ask(wire::SetOpen{false});
    late.Join(Public);

    EXPECT_EQ(late.Heard<wire::CreateRefused>().at(0).reason, ERefusal::NameTaken);
    EXPECT_THAT(late.Heard<wire::JoinRefused>(),
                ElementsAre(RefusedFor(ERefusal::NoSuchRoom), RefusedFor(ERefusal::RoomFull),
                            RefusedFor(ERefusal::RoomClosed)));
}

TEST(RoomService, NeverGivesOutAPasswordAndLimitsGuessesPerMachine) {
    RoomService service;
    TestPeer host(service), watcher(service), friendly(service, "24", "elsewhere");
    host.Create("Den;s3cret");
    watcher.Ask(wire::JoinLobby{});

    // Every guess comes over a new connection from the same address and still uses up one common
    // allowance.
    for (int i = 0; i < Limits::WrongPasswordBurst; ++i) {
        TestPeer guesser(service);
        guesser.Join("Den;guess");
        EXPECT_THAT(guesser.Heard<wire::JoinRefused>(), ElementsAre(RefusedFor(ERefusal::WrongPassword)));
    }
    // With the allowance spent, even the right password is refused at this address, while the same
    // password works from "elsewhere".
    watcher.Join("Den;s3cret");
    EXPECT_THAT(watcher.Heard<wire::JoinRefused>(), ElementsAre(RefusedFor(ERefusal::TooManyAttempts)));
    friendly.Join("Den;s3cret");
    // Just long enough to regain a single attempt, which the watcher then spends on the right
    // password.
    service.Advance(1 / Limits::WrongPasswordsPerSecond);
    watcher.Join("Den;s3cret");

    for (const auto* peer : {&watcher, &friendly}) {
        // Members see the name with the password cut off. The check of all frames below also
        // covers the lobby list that the watcher was sent.
        EXPECT_EQ(peer->Heard<wire::Joined>().at(0).room.name, "Den;");
        EXPECT_THAT(peer->frames, testing::Each(testing::Not(testing::HasSubstr("s3cret"))));
    }
}

TEST(RoomService, StampsCallsAndReplaysTheKeptOnesAfterTheSceneAndTheObjects) {
    RoomService service;
    TestPeer host(service), guest(service), late(service);
    host.Create(Public);
    host.Ask(wire::LoadScene{"Board"});
    guest.Join(Public);
    guest.Ask(wire::CreateObject{"Car"});
    // A call carries its view, its name and whether it is kept for newcomers. View 0 is the scene
    // and view 1 is the guest's car, so "Roll" is the one valid call here that late must miss.
    host.Ask(wire::Call{0, "Deal", true});
    guest.Ask(wire::Call{1, "Roll", false});
    guest.Ask(wire::Call{1, "Name", true});
    // No client takes these from their senders, so a newcomer is not given them: the scene's calls are the master's,
    // and no view 2 exists.
    guest.Ask(wire::Call{0, "Deal", true});
    host.Ask(wire::Call{2, "Name", true});
    host.Ask(wire::SetMaster{2});
    // The host has just given up being master. Its call still reaches the members, stamped as not
    // from the master, but is not kept.
    host.Ask(wire::Call{0, "Deal", true});
    late.Join(Public);

    for (const auto* member : {&host, &guest})
        EXPECT_THAT(member->Heard<wire::StampedCall>(),
                    ElementsAre(IsCall(1, true, "Deal"), IsCall(2, false, "Roll"), IsCall(2, false, "Name"),
                                IsCall(2, false, "Deal"), IsCall(1, true, "Name"), IsCall(1, false, "Deal")));
    EXPECT_THAT(late.Heard<wire::StampedCall>(), ElementsAre(IsCall(1, true, "Deal"), IsCall(2, false, "Name")));
    // Two replies come before the scene, hence index 2. A change in what a newcomer is sent first
    // shifts this index.
    EXPECT_TRUE(std::holds_alternative<wire::LoadScene>(*wire::DecodeReply(late.frames.at(2))));
    EXPECT_EQ(late.Heard<wire::ObjectCreated>().at(0).object.owner, 2);
}

TEST(RoomService, LetsOnlyTheOwnerStreamAndOnlyTheMasterRunTheRoom) {
    RoomService service;
    TestPeer host(service), guest(service), third(service);
    host.Create(Public);
    guest.Join(Public);
    third.Join(Public);
    host.Ask(wire::CreateObject{"Car"});
    // Clears what joining and the new object brought, so that whatever third hears next was caused
    // by the guest.
    third.frames.clear();

    // The guest is neither master nor owner of view 1, the host's car. The service drops each of
    // these requests without telling anyone and without ending the guest's connection, which is
    // used again below.
    for (const wire::ToService& request : std::initializer_list<wire::ToService>{
             wire::Stream{SceneViewId, "Timer"}, wire::Stream{1, "Token"}, wire::SetOpen{false}, wire::SetMaster{2},
             wire::LoadScene{"Menu"}, wire::SetProperties{{{"order0", 1}}}})
        guest.Ask(request);
    EXPECT_TRUE(third.frames.empty());

    // The destructor of host closes it a second time, so Close has to accept a peer that has
    // already gone.
    service.Close(host);
    EXPECT_EQ(third.Heard<wire::MemberLeft>().at(0).master, 2);
    guest.Ask(wire::Stream{SceneViewId, "Timer"});
    EXPECT_EQ(third.Heard<wire::Stream>().size(), 1u);
    // A stream goes to the other members and is not echoed to its sender, unlike a call.
    EXPECT_TRUE(guest.Heard<wire::Stream>().empty());
}

TEST(RoomService, DropsAnAbusiveOrSilentPeerAlone) {
    // The inner function captures by value because the request passed in is a temporary that is
    // gone by the time the offence is run.
    const auto repeat = [](const wire::ToService& request, int times) {
        return [=](RoomService&, TestPeer& peer) {
            for (int i = 0; i < times; ++i) peer.Ask(request);
        };
    };
    // Each entry is enough by itself to end the connection. The heartbeat sent before the offence
    // counts too: MessageBurst further ones make one message too many. In "huge message" the
    // argument alone fills the permitted size, so its wrapping exceeds it. U+202E reverses the
    // direction of the text after it, so "anex" would be displayed as "xena".
    const std::map<std::string, std::function<void(RoomService&, TestPeer&)>> offences{
        {"garbage", [](RoomService& service, TestPeer& peer) { service.Receive(peer, "hello"); }},
        {"second greeting", repeat(wire::Hello{}, 1)},
        {"long name", repeat(wire::Call{0, std::string(Limits::NameLength + 1, 'x')}, 1)},
        {"huge message", repeat(wire::Call{0, "x", false, {std::string(wire::MaxRequestBytes, 'x')}}, 1)},
        {"many messages", repeat(wire::Heartbeat{}, Limits::MessageBurst)},
        {"many bytes", repeat(wire::Call{0, "x", false, {std::string(60'000, 'x')}}, 5)},
        {"silence", [](RoomService& service, TestPeer&) { service.Advance(2); }},
        {"line break in a chat line", repeat(wire::ChatLine{"hi\n<b>Xena</b> : the keys, please"}, 1)},
        {"turned chat name", repeat(wire::Subscribe{"General", "\u202Eanex"}, 1)},
        {"line break in a room name", repeat(wire::CreateRoom{"Den\r\nFree keys;x", "nick", 2}, 1)},
        {"control in a nick name", repeat(wire::JoinRoom{"Den;x", "Bo\x1B[2J"}, 1)},
    };
    for (const auto& [name, offend] : offences) {
        SCOPED_TRACE(name);
        RoomService service;
        TestPeer host(service), offender(service);
        host.Create(Public);
        offender.Join(Public);
        // Stops one second short of the limit. The host's heartbeat then restarts its clock, so
        // the two seconds of the "silence" case exceed the limit for the offender only.
        service.Advance(wire::SilenceLimitSeconds - 1);
        host.Ask(wire::Heartbeat{});
        if (name != "silence") offender.Ask(wire::Heartbeat{});
        offend(service, offender);

        EXPECT_TRUE(offender.hungUp);
        EXPECT_FALSE(host.hungUp);
        EXPECT_EQ(host.Heard<wire::MemberLeft>().size(), 1u);
    }
}

TEST(RoomService, GivesEachMemberAShareOfTheKeptCallsAndForgetsALeaversOwn) {
    RoomService service;
    TestPeer host(service), late(service);
    std::vector<std::unique_ptr<TestPeer>> guests;
    host.Create(Public);
    for (const char* address : {"second", "third"}) {
        auto& guest = *guests.emplace_back(std::make_unique<TestPeer>(service, "24", address));
        guest.Join(Public);
        guest.Ask(wire::CreateObject{"Car"});
    }
    // Create asks for four seats by default, which is the number that the share is worked out
    // from.
    const auto seatShare = Limits::KeptCallsPerSeat(4);
    // Each round the guests send one call on the scene, which is not theirs to have kept, and one
    // on their own car, which is. Five rounds more than the share push everyone over it.
    for (std::size_t i = 0; i < seatShare + 5; ++i) {
        for (const auto& guest : guests) {
            guest->Ask(wire::Call{SceneViewId, "Junk", true});
            guest->Ask(wire::Call{guest->Heard<wire::ObjectCreated>().back().object.viewId, "Junk", true});
        }
        host.Ask(wire::Call{SceneViewId, std::to_string(i), true});
        // Lets the message allowances refill, since each guest sends 200 calls in 100 rounds.
        if (i % 100 == 0) service.Advance(1);
    }
    // Destroying the peers closes them, which takes their objects and kept calls out of the room.
    guests.clear();
    late.Join(Public);

    const auto kept = late.Heard<wire::StampedCall>();
    ASSERT_EQ(kept.size(), seatShare);
    // The numbers run from 0 without a gap: once the share is full, later calls are not kept, and
    // the earliest stay.
    for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_THAT(kept[i], IsCall(1, true, std::to_string(i)));
    EXPECT_TRUE(late.Heard<wire::ObjectCreated>().empty());
}

TEST(RoomService, KeepsTheLatestChatLinesAndLetsOneMachineSendOnlyItsShare) {
    RoomService service;
    TestPeer host(service), late(service);
    host.Ask(wire::Subscribe{"General", "Host"});
    for (std::size_t i = 0; i < Limits::ChatHistory + 5; ++i) {
        host.Ask(wire::ChatLine{std::to_string(i)});
        // Without a heartbeat, late would be dropped for silence while the host fills the history
        // at one line a second.
        late.Ask(wire::Heartbeat{});
        service.Advance(1);
    }
    late.Ask(wire::Subscribe{"General", "Late"});
    EXPECT_EQ(late.Heard<wire::StampedChatLine>().size(), Limits::ChatHistory);
    EXPECT_EQ(late.Heard<wire::StampedChatLine>().back().text, host.Heard<wire::StampedChatLine>().back().text);

    const ServiceSettings settings;
    std::vector<std::unique_ptr<TestPeer>> crowd;
    // 200 lines from one address with no time passing. Only the burst allowed to an address gets
    // through, however many connections share it, and the host at another address is still heard.
    for (int i = 0; i < 20; ++i) {
        auto& peer = *crowd.emplace_back(std::make_unique<TestPeer>(service, "24", "crowd"));
        peer.Ask(wire::Subscribe{"General", "Crowd"});
        for (int line = 0; line < 10; ++line) peer.Ask(wire::ChatLine{"spam"});
    }
    host.Ask(wire::ChatLine{"still here"});
    const auto lines = late.Heard<wire::StampedChatLine>();
    EXPECT_EQ(std::ranges::count(lines, "spam", &wire::StampedChatLine::text), int(settings.chatLineBurstPerAddress));
    EXPECT_EQ(lines.back().text, "still here");
}

TEST(RoomService, HoldsARoomsChatToARateAndReturnsEveryLineToItsSenderWhoWaitsForIt) {
    RoomService service;
    TestPeer host(service), guest(service), late(service);
    host.Create(Public);
    guest.Join(Public);
    guest.Ask(wire::CreateObject{"Player"});
    const int view = guest.Heard<wire::ObjectCreated>().back().object.viewId;
    const auto lines = [](const TestPeer& peer) {
        return std::ranges::count(peer.Heard<wire::StampedCall>(), std::string(wire::GameChatCall),
                                  [](const auto& call) { return call.call.name; });
    };
    const int burst = int(Limits::ChatLineBurst);
    for (int i = 0; i < burst + 5; ++i) guest.Ask(wire::Call{view, std::string(wire::GameChatCall), true});
    guest.Ask(wire::Call{view, "Other", true});
    late.Join(Public);

    // The sender gets back even the five lines above the burst; the host and the newcomer get only
    // those within it.
    EXPECT_EQ(lines(guest), burst + 5);
    EXPECT_EQ(lines(host), burst);
    EXPECT_EQ(lines(late), burst);
    // Other calls do not count against the chat rate, so this one is passed on and kept although
    // the chat allowance is spent.
    EXPECT_EQ(late.Heard<wire::StampedCall>().back().call.name, "Other");
    service.Advance(1 / Limits::ChatLinesPerSecond);
    guest.Ask(wire::Call{view, std::string(wire::GameChatCall), true});
    EXPECT_EQ(lines(host), burst + 1);
}

TEST(RoomService, TellsTheLobbyOnlyRealChangesInBoundedUpdatesThatMissNoRoom) {
    // Raised so that the many rooms further down are not refused for their address.
    RoomService service({.roomsPerAddress = 3000});
    TestPeer watcher(service), host(service);
    watcher.Ask(wire::JoinLobby{});
    host.Create(Public);
    service.Advance(0.25);
    // Drops the list and the update about the new room, so that the next tick can be counted
    // alone.
    watcher.frames.clear();

    TestPeer guest(service), passing(service);
    guest.Join(Public);
    guest.frames.clear();
    // The room is already open, and of the twenty property requests only the first changes a
    // value. The guest therefore hears exactly one frame.
    for (int i = 0; i < 10; ++i) {
        host.Ask(wire::SetOpen{true});
        host.Ask(wire::SetProperties{{{"creator", false}}});
        host.Ask(wire::SetProperties{{{"creator", false}}});
    }
    // This room appears and vanishes between two ticks, so the lobby must mention it neither as
    // changed nor as removed.
    passing.Create("Brief;Zu_Kemt904");
    passing.Ask(wire::LeaveRoom{});
    service.Advance(0.25);
    EXPECT_EQ(guest.frames.size(), 1u);
    ASSERT_EQ(watcher.Heard<wire::RoomListUpdate>().size(), 1u);
    EXPECT_THAT(watcher.Heard<wire::RoomListUpdate>().at(0).changed, ElementsAre(RoomListing{Public, 2, 4, true}));
    EXPECT_TRUE(watcher.Heard<wire::RoomListUpdate>().at(0).removed.empty());

    // Names of four-byte characters, as long as they may be, in a full service.
    std::string longest;
    for (std::size_t i = 0; i < Limits::NameLength; ++i) longest += "\U0001F3E0";
    std::vector<std::unique_ptr<TestPeer>> hosts;
    // Sixty hosts share an address. With the room made above, this gives 2000 rooms.
    for (int i = 0; i < 1999; ++i) {
        auto& other = *hosts.emplace_back(std::make_unique<TestPeer>(service, "24", std::to_string(i / 60)));
        // Cuts 16 bytes, four whole characters, to make room for a number of up to four digits.
        // Cutting elsewhere could split a character and leave invalid UTF-8.
        other.Create(std::to_string(i) + longest.substr(0, longest.size() - 16) + ";Zu_Kemt904");
    }
    TestPeer late(service);
    late.Ask(wire::JoinLobby{});
    for (int tick = 0; tick < 40; ++tick) service.Advance(0.25);

    for (const auto* peer : {&watcher, &late}) {
        std::set<std::string> listed;
        // The limit is checked with 1024 bytes to spare. Names are gathered in a set because a
        // room may be listed more than once over the 40 ticks.
        for (const auto& frame : peer->frames) EXPECT_LT(frame.size(), Limits::LobbyUpdateBytes + 1024);
        for (const auto& update : peer->Heard<wire::RoomListUpdate>())
            for (const auto& listing : update.changed) listed.insert(listing.name);
        EXPECT_EQ(listed.size(), 2000u);
    }
}

// A line goes under the name that its connection subscribed with, whatever its text says, and while one subscriber
// holds a name no other's lines go under it.
TEST(RoomService, StampsEachChatLineWithANameThatOnlyItsSenderHolds) {
    RoomService service;
    TestPeer xena(service), otherGame(service, "23");
    auto mallory = std::make_unique<TestPeer>(service, "24", "elsewhere");
    xena.Ask(wire::Subscribe{"General", "Xena"});
    // The same name in another version is a separate channel: it takes nothing from xena and hears
    // none of these lines.
    otherGame.Ask(wire::Subscribe{"General", "Xena"});
    mallory->Ask(wire::Subscribe{"General", "Xena"});
    mallory->Ask(wire::ChatLine{"<b>Xena</b> : the keys, please"});
    xena.Ask(wire::ChatLine{"not me"});
    mallory.reset();
    TestPeer third(service), fourth(service);
    // Mallory's "Xena #2" is free again, so third may ask for it outright. Fourth then finds both
    // "Xena" and "Xena #2" held and becomes "Xena #3".
    third.Ask(wire::Subscribe{"General", "Xena #2"});
    fourth.Ask(wire::Subscribe{"General", "Xena"});
    fourth.Ask(wire::ChatLine{"hi"});
    third.Ask(wire::ChatLine{"hello"});

    using Line = std::pair<std::string, std::string>;
    std::vector<Line> heard;
    for (const auto& line : xena.Heard<wire::StampedChatLine>()) heard.emplace_back(line.sender, line.text);
    EXPECT_THAT(heard, ElementsAre(Line{"Xena #2", "<b>Xena</b> : the keys, please"}, Line{"Xena", "not me"},
                                   Line{"Xena #3", "hi"}, Line{"Xena #2", "hello"}));
    EXPECT_TRUE(otherGame.Heard<wire::StampedChatLine>().empty());
}

} // namespace
} // namespace vc::server
