#include "server/RoomService.h"

#include "platform/rooms/wire/RoomName.h"
#include "server/RequestCheck.h"

#include <utility>

namespace vc::server {
namespace {

double CostOf(const wire::ToService& request) {
    const bool longAnswer =
        std::holds_alternative<wire::JoinLobby>(request) || std::holds_alternative<wire::JoinRoom>(request) ||
        std::holds_alternative<wire::CreateRoom>(request) || std::holds_alternative<wire::Subscribe>(request);
    return longAnswer ? Limits::LongAnswerCost : 1;
}

} // namespace

void RoomService::Open(Peer& peer, std::string address) {
    _sessions.emplace(&peer, Session{peer, std::move(address)});
}

void RoomService::Receive(Peer& peer, std::string_view bytes) {
    const auto found = _sessions.find(&peer);
    if (found == _sessions.end()) return;
    Session& session = found->second;

    const auto request = session.bytes.Spend(bytes.size()) ? wire::DecodeRequest(bytes) : std::nullopt;
    const bool inOrder = request && std::holds_alternative<wire::Hello>(*request) != session.application.has_value();
    if (!inOrder || !IsWithinLimits(*request) || !session.messages.Spend(CostOf(*request))) return Drop(peer);

    session.silence = 0;
    std::visit([&](const auto& message) { this->Handle(session, message); }, *request);
}

void RoomService::Close(Peer& peer) {
    const auto found = _sessions.find(&peer);
    if (found == _sessions.end()) return;
    Session& session = found->second;
    Leave(session);
    if (session.application) LobbyOf(session).Unwatch(peer);
    if (session.channel) session.channel->Unsubscribe(peer);
    _sessions.erase(found);
}

void RoomService::Drop(Peer& peer) {
    Close(peer);
    peer.HangUp();
}

void RoomService::Advance(double seconds) {
    std::vector<Peer*> silent;
    for (auto& [peer, session] : _sessions) {
        for (auto* allowance : {&session.messages, &session.bytes, &session.chatLines}) allowance->Refill(seconds);
        session.silence += seconds;
        if (session.silence > wire::SilenceLimitSeconds) silent.push_back(peer);
    }
    for (auto* peer : silent) Drop(*peer);

    for (auto& [address, guesses] : _guessesByAddress) guesses.Refill(seconds);
    std::erase_if(_guessesByAddress, [](const auto& entry) { return entry.second.IsFull(); });
    for (auto& [application, lobby] : _lobbies) lobby.AnnounceChanges();
    std::erase_if(_lobbies, [](const auto& entry) { return entry.second.IsUnused(); });
}

void RoomService::Handle(Session& session, const wire::Hello& hello) {
    session.application = hello.application;
    session.peer.Send(MakeFrame(wire::Welcome{}));
}

void RoomService::Handle(Session& session, const wire::Heartbeat& heartbeat) {
    session.peer.Send(MakeFrame(heartbeat));
}

void RoomService::Handle(Session& session, const wire::JoinLobby&) {
    if (!session.room) LobbyOf(session).Watch(session.peer);
}

void RoomService::Handle(Session& session, const wire::CreateRoom& create) {
    if (session.room) return;
    auto& lobby = LobbyOf(session);
    const auto refuse = [&](ERefusal reason) { session.peer.Send(MakeFrame(wire::CreateRefused{reason})); };
    if (lobby.Find(RoomName::Listed(create.name))) return refuse(ERefusal::NameTaken);
    if (RoomCount() >= Limits::Rooms) return refuse(ERefusal::ServiceFull);
    Enter(session, lobby.Add({create.name, create.maxPlayers, create.properties}), create.nickName);
}

void RoomService::Handle(Session& session, const wire::JoinRoom& join) {
    if (session.room) return;
    auto* room = LobbyOf(session).Find(RoomName::Listed(join.name));
    auto refusal = room ? room->WhyClosed() : ERefusal::NoSuchRoom;
    if (!refusal && !RoomName::IsPublic(join.name))
        refusal = CheckPassword(session, *room, RoomName::Password(join.name));
    if (refusal) return session.peer.Send(MakeFrame(wire::JoinRefused{*refusal}));
    Enter(session, *room, join.nickName);
}

std::optional<ERefusal> RoomService::CheckPassword(const Session& session, const HostedRoom& room,
                                                   std::string_view password) {
    auto& guesses =
        _guessesByAddress.try_emplace(session.address, Limits::WrongPasswordsPerSecond, Limits::WrongPasswordBurst)
            .first->second;
    if (!guesses.Has(1)) return ERefusal::TooManyAttempts;
    if (room.HasPassword(password)) return std::nullopt;
    guesses.Spend(1);
    return ERefusal::WrongPassword;
}

void RoomService::Handle(Session& session, const wire::LeaveRoom&) {
    Leave(session);
}

void RoomService::Handle(Session& session, const wire::SetOpen& state) {
    if (!session.room) return;
    session.room->Handle(session.member, state);
    LobbyOf(session).Changed(*session.room);
}

template <class RoomRequest> void RoomService::Handle(Session& session, const RoomRequest& request) {
    if (session.room) session.room->Handle(session.member, request);
}

void RoomService::Handle(Session& session, const wire::Subscribe& subscribe) {
    if (session.channel) return;
    const std::pair key{*session.application, subscribe.channel};
    const auto hasRoom = [&] { return _channels.contains(key) || _channels.size() < Limits::Channels; };
    if (!hasRoom()) std::erase_if(_channels, [](const auto& entry) { return entry.second.IsUnused(); });
    if (!hasRoom()) return;
    session.channel = &_channels[key];
    session.chatName = session.channel->Subscribe(session.peer, subscribe.nickName);
}

void RoomService::Handle(Session& session, const wire::ChatLine& line) {
    // The line goes under the name that the channel knows its sender by, whatever its text may claim.
    if (session.channel && session.chatLines.Spend(1)) session.channel->Publish(session.chatName, line.text);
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
    LobbyOf(session).Changed(room);
}

void RoomService::Leave(Session& session) {
    auto* room = std::exchange(session.room, nullptr);
    if (!room) return;
    room->Remove(session.member);
    LobbyOf(session).Changed(*room);
}

} // namespace vc::server
