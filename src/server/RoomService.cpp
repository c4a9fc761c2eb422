/*
 * Admits peers, checks and charges what they send, and routes it to rooms, lobbies and chat
 * channels. Receive decodes a message and hands it to the Handle overload for its kind, while
 * Advance supplies the passing of time: it refills allowances, drops silent peers and sends the
 * lobbies' news. What a machine holds is counted in its MachineUse, and each count taken must be
 * given back when the connection, room or channel goes. Drop destroys the session, so a handler
 * must return at once after calling it.
 */
#include "server/RoomService.h"

#include "platform/rooms/wire/RoomName.h"
#include "server/Machine.h"
#include "server/RequestCheck.h"

#include <utility>

namespace vc::server {
namespace {

double CostOf(const wire::ToService& request) {
    // At 100 messages each, a burst of 1000 covers ten such requests, and at 200 a second one is
    // earned back in half a second.
    const bool longAnswer =
        std::holds_alternative<wire::JoinLobby>(request) || std::holds_alternative<wire::JoinRoom>(request) ||
        std::holds_alternative<wire::CreateRoom>(request) || std::holds_alternative<wire::Subscribe>(request);
    return longAnswer ? Limits::LongAnswerCost : 1;
}

/// A chat line is charged to its connection and to its machine, or to neither when either has none left.
bool SpendLine(Allowance& connection, Allowance& machine) {
    // Both are asked before either is charged. Spending straight away could take a line from the
    // connection and then find the machine's allowance empty.
    return connection.Has(1) && machine.Has(1) && connection.Spend(1) && machine.Spend(1);
}

} // namespace

bool RoomService::Open(Peer& peer, std::string_view address) {
    auto machine = server::MachineOf(address);
    auto& use = Use(machine);
    // The connect allowance is spent last, so a peer refused for one of the other bounds does not
    // use it up.
    if (_sessions.size() >= _settings.connections || use.connections >= _settings.connectionsPerAddress ||
        _handshakes >= _settings.handshakes || use.handshakes >= _settings.handshakesPerAddress ||
        !use.connects.Spend(1))
        return false;
    ++use.connections;
    ++use.handshakes;
    ++_handshakes;
    _sessions.emplace(&peer, Session{peer, std::move(machine)});
    return true;
}

void RoomService::Receive(Peer& peer, std::string_view bytes) {
    const auto found = _sessions.find(&peer);
    if (found == _sessions.end()) return;
    Session& session = found->second;

    // The bytes are charged before decoding, so a message beyond the allowance costs no decoding
    // work.
    const auto request = session.bytes.Spend(bytes.size()) ? wire::DecodeRequest(bytes) : std::nullopt;
    // True for a Hello from a session without an application, and for any other request from a
    // session with one. A second Hello or an early request fails. The handlers rely on this when
    // they dereference the application.
    const bool inOrder = request && std::holds_alternative<wire::Hello>(*request) != session.application.has_value();
    if (!inOrder || !IsWithinLimits(*request) || !session.messages.Spend(CostOf(*request))) return Drop(peer);

    session.silence = 0;
    std::visit([&](const auto& message) { this->Handle(session, message); }, *request);
}

void RoomService::Close(Peer& peer) {
    const auto found = _sessions.find(&peer);
    if (found == _sessions.end()) return;
    Session& session = found->second;
    // The room and the channel hold on to the peer, so it leaves both before its session is
    // erased.
    Leave(session);
    if (session.channel) session.channel->Unsubscribe(peer);
    auto& use = Use(session.machine);
    --use.connections;
    // The application is set by the greeting, which already gave the handshake back. Only a peer
    // that never greeted still counts as one.
    if (session.application) {
        LobbyOf(session).Unwatch(peer);
    } else {
        --use.handshakes;
        --_handshakes;
    }
    _sessions.erase(found);
}

void RoomService::Drop(Peer& peer) {
    // The session goes first, so a Close that follows from the hang-up finds nothing and does no
    // harm.
    Close(peer);
    peer.HangUp();
}

void RoomService::Advance(double seconds) {
    // Collected first, because Drop erases from the map that the loop walks.
    std::vector<Peer*> silent;
    for (auto& [peer, session] : _sessions) {
        for (auto* allowance : {&session.messages, &session.bytes, &session.chatLines, &session.gameChatLines})
            allowance->Refill(seconds);
        session.silence += seconds;
        // Before the greeting nothing resets the silence, so this limit runs from the opening of
        // the connection.
        const double limit = session.application ? wire::SilenceLimitSeconds : Limits::HandshakeSeconds;
        if (session.silence > limit) silent.push_back(peer);
    }
    for (auto* peer : silent) Drop(*peer);

    for (auto& [machine, use] : _machines)
        for (auto* allowance : {&use.guesses, &use.connects, &use.chatLines, &use.gameChatLines, &use.lobbyLists})
            allowance->Refill(seconds);
    // A machine is forgotten only once its allowances are full again. Otherwise reconnecting would
    // bring it fresh ones early.
    std::erase_if(_machines, [](const auto& entry) { return entry.second.IsIdle(); });
    // Comes after the silent peers are dropped, so the rooms they leave are queued for this same
    // batch.
    for (auto& [application, lobby] : _lobbies) lobby.AnnounceChanges();
    std::erase_if(_lobbies, [](const auto& entry) { return entry.second.IsUnused(); });
}

void RoomService::Handle(Session& session, const wire::Hello& hello) {
    session.application = hello.application;
    --Use(session.machine).handshakes;
    --_handshakes;
    session.peer.Send(MakeFrame(wire::Welcome{}));
}

void RoomService::Handle(Session& session, const wire::Heartbeat& heartbeat) {
    session.peer.Send(MakeFrame(heartbeat));
}

void RoomService::Handle(Session& session, const wire::JoinLobby&) {
    if (session.room) return;
    // The whole list is the longest answer to the shortest request.
    if (!Use(session.machine).lobbyLists.Spend(1)) return Drop(session.peer);
    LobbyOf(session).Watch(session.peer);
}

void RoomService::Handle(Session& session, const wire::CreateRoom& create) {
    if (session.room) return;
    auto& lobby = LobbyOf(session);
    auto& use = Use(session.machine);
    const auto refuse = [&](ERefusal reason) { session.peer.Send(MakeFrame(wire::CreateRefused{reason})); };
    // Must come before Add, which would hand back the existing room instead of the new one.
    if (lobby.Find(RoomName::Listed(create.name))) return refuse(ERefusal::NameTaken);
    if (RoomCount() >= _settings.rooms || use.rooms >= _settings.roomsPerAddress) return refuse(ERefusal::ServiceFull);
    // Charged to the machine that creates the room, even after its maker leaves. Leave gives it
    // back when the room empties.
    ++use.rooms;
    Enter(session, lobby.Add({create.name, create.maxPlayers, create.properties, session.machine}), create.nickName);
}

void RoomService::Handle(Session& session, const wire::JoinRoom& join) {
    if (session.room) return;
    auto* room = LobbyOf(session).Find(RoomName::Listed(join.name));
    // A missing or closed room is refused before the password is looked at, so it costs no guess.
    auto refusal = room ? room->WhyClosed() : ERefusal::NoSuchRoom;
    if (!refusal && !RoomName::IsPublic(join.name))
        refusal = CheckPassword(session, *room, RoomName::Password(join.name));
    if (refusal) return session.peer.Send(MakeFrame(wire::JoinRefused{*refusal}));
    Enter(session, *room, join.nickName);
}

std::optional<ERefusal> RoomService::CheckPassword(const Session& session, const HostedRoom& room,
                                                   std::string_view password) {
    auto& guesses = Use(session.machine).guesses;
    // With no guess left even the right password is refused, so the answer gives nothing away.
    // Only wrong ones are charged: five at once, then one every ten seconds for the whole machine.
    if (!guesses.Has(1)) return ERefusal::TooManyAttempts;
    if (room.HasPassword(password)) return std::nullopt;
    guesses.Spend(1);
    return ERefusal::WrongPassword;
}

void RoomService::Handle(Session& session, const wire::LeaveRoom&) {
    Leave(session);
}

void RoomService::Handle(Session& session, const wire::SetOpen& state) {
    // The lobby hears of it only when the room reports a change.
    if (session.room && session.room->Handle(session.member, state)) LobbyOf(session).Changed(*session.room);
}

template <class RoomRequest> void RoomService::Handle(Session& session, const RoomRequest& request) {
    // Takes the requests without an overload of their own. Outside a room they are ignored.
    if (session.room) session.room->Handle(session.member, request);
}

void RoomService::Handle(Session& session, const wire::Subscribe& subscribe) {
    if (session.channel) return;
    const std::pair key{*session.application, subscribe.channel};
    auto found = _channels.find(key);
    if (found == _channels.end()) {
        auto& use = Use(session.machine);
        const auto hasRoom = [&] {
            return _channels.size() < _settings.channels && use.channels < _settings.channelsPerAddress;
        };
        // A channel keeps its history while there is room, for whoever comes back to it.
        if (!hasRoom()) ForgetUnusedChannels();
        // The connection is there for its one channel, and has nothing more to do without it.
        if (!hasRoom()) return Drop(session.peer);
        ++use.channels;
        found = _channels.emplace(key, OpenChannel{session.machine, {}}).first;
    }
    // Sent before joining, so that it precedes anything the channel sends the new subscriber.
    session.peer.Send(MakeFrame(wire::Subscribed{}));
    session.channel = &found->second.channel;
    session.chatName = session.channel->Subscribe(session.peer, subscribe.nickName);
}

void RoomService::ForgetUnusedChannels() {
    std::erase_if(_channels, [this](const auto& entry) {
        const auto& [machine, channel] = entry.second;
        // The share goes back to the machine that opened the channel, whoever used it last.
        if (channel.IsUnused()) --Use(machine).channels;
        return channel.IsUnused();
    });
}

void RoomService::Handle(Session& session, const wire::ChatLine& line) {
    // The line goes under the name that the channel knows its sender by, whatever its text may claim.
    if (session.channel && SpendLine(session.chatLines, Use(session.machine).chatLines))
        session.channel->Publish(session.chatName, line.text);
}

void RoomService::Handle(Session& session, const wire::Call& call) {
    if (!session.room) return;
    // The name is compared first, so calls other than chat spend no line.
    if (call.name != wire::GameChatCall || SpendLine(session.gameChatLines, Use(session.machine).gameChatLines))
        return session.room->Handle(session.member, call);
    // A client waits for each of its calls to come back before it moves on, so a line beyond the allowance goes
    // back to its sender, and to nobody else.
    session.room->ReturnToSender(session.member, call);
}

RoomService::MachineUse& RoomService::Use(const std::string& machine) {
    // Makes the entry on first use. References into an unordered_map survive later insertions, so
    // callers may keep one until Advance erases idle entries.
    return _machines.try_emplace(machine, _settings).first->second;
}

std::size_t RoomService::RoomCount() const {
    std::size_t count = 0;
    for (const auto& [application, lobby] : _lobbies) count += lobby.RoomCount();
    return count;
}

void RoomService::Enter(Session& session, HostedRoom& room, const std::string& nickName) {
    LobbyOf(session).Unwatch(session.peer);
    session.room = &room;
    session.member = room.Admit(session.peer, nickName);
    // The lobby is told after Admit. A new room is still empty before that, and Changed would take
    // it down.
    LobbyOf(session).Changed(room);
}

void RoomService::Leave(Session& session) {
    auto* room = std::exchange(session.room, nullptr);
    if (!room) return;
    room->Remove(session.member);
    // Must come before Changed, which destroys an empty room and with it the creator's name.
    if (room->IsEmpty()) --Use(room->Creator()).rooms;
    LobbyOf(session).Changed(*room);
}

} // namespace vc::server
