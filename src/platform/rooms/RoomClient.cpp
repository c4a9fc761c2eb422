/*
 * Keeps a local picture of the lobby and the current room from the messages of one `ServiceLink`.
 * `Poll` handles lobby news and the answers to joining straight away and puts everything else in
 * `_steps`, which `ApplyNext` and `ApplyOutOfTurn` work off at the owner's pace. A chosen scene
 * halts both until `SceneIsReady`. Leaving is only noted in a flag, and the next `Poll` reports
 * it.
 */
#include "platform/rooms/RoomClient.h"

#include "platform/rooms/wire/Overloaded.h"

#include <algorithm>
#include <utility>

namespace vc {

// The listener is held by reference and has to outlive the subscription.
Subscription RoomClient::AddListener(RoomListener& listener) {
    return _reports.Subscribe([&listener](const auto& report) { report(listener); });
}

void RoomClient::Connect(Dialer& dialer, const std::string& gameVersion) {
    _link.emplace(dialer, gameVersion);
    // The link has sent its greeting on construction, so this is the second message.
    _link->Send(wire::JoinLobby{});
}

// Reports nothing itself. If there was a room, the next `Poll` raises `OnLeftRoom`, even though
// the link is gone by then.
void RoomClient::Disconnect() {
    ForgetRoom();
    _link.reset();
    _rooms.clear();
    _inLobby = false;
}

void RoomClient::CreateRoom(std::string name, int maxPlayers, RoomProperties properties) {
    if (_link) _link->Send(wire::CreateRoom{std::move(name), _nickName, maxPlayers, std::move(properties)});
}

void RoomClient::JoinRoom(std::string name) {
    if (_link) _link->Send(wire::JoinRoom{std::move(name), _nickName});
}

void RoomClient::LeaveRoom() {
    // Sent before forgetting, since `SendToRoom` sends nothing once `_inRoom` is false.
    SendToRoom(wire::LeaveRoom{});
    ForgetRoom();
}

void RoomClient::ForgetRoom() {
    // With `|=` a second call, which finds `_inRoom` already false, does not wipe a report that is
    // still due. `_room` is left as it is for `CurrentRoom`.
    _leftUnreported |= std::exchange(_inRoom, false);
    _sceneLoading = false;
    _steps.clear();
}

void RoomClient::SetProperty(std::string key, int value) {
    SendToRoom(wire::SetProperties{{{std::move(key), value}}});
}

void RoomClient::CloseRoom() {
    SendToRoom(wire::SetOpen{false});
}

void RoomClient::SetMaster(int member) {
    SendToRoom(wire::SetMaster{member});
}

void RoomClient::LoadScene(const std::string& scene) {
    SendToRoom(wire::LoadScene{scene});
    // The scene is chosen here without waiting for the service, and outside a room as well, where
    // nothing is sent.
    ChooseScene(scene);
}

void RoomClient::ChooseScene(const std::string& scene) {
    // Set before the event: a handler that calls `SceneIsReady` at once would otherwise have its
    // answer overwritten, and the steps would stay halted.
    _sceneLoading = true;
    OnSceneChosen.Raise(scene);
}

void RoomClient::CreateObject(std::string templateName) {
    SendToRoom(wire::CreateObject{std::move(templateName)});
}

void RoomClient::SendToRoom(const wire::ToService& message) {
    if (_inRoom) _link->Send(message);
}

void RoomClient::Flush() {
    if (_link) _link->Flush();
}

void RoomClient::Poll(float seconds) {
    // A listener may call `Disconnect` during a report, so the link is tested before each message
    // and the remaining ones are dropped.
    if (_link)
        for (auto& message : _link->Poll(seconds))
            if (_link) Take(std::move(message));

    if (_link && _link->IsLost()) {
        // The state is cleared before the report, so a listener finds the client idle and can
        // connect again from inside it.
        Disconnect();
        Report(&RoomListener::OnConnectionFailed);
    }
    // Taken last, so `OnConnectionFailed` comes before `OnLeftRoom`. The flag is cleared before
    // the listeners run.
    if (std::exchange(_leftUnreported, false)) Report(&RoomListener::OnLeftRoom);
}

void RoomClient::Take(wire::ToClient message) {
    std::visit(
        wire::Overloaded{
            [&](wire::RoomListUpdate& update) { UpdateRoomList(update); },
            [&](wire::Joined& joined) { Enter(std::move(joined)); },
            [&](wire::CreateRefused& no) { Report([&](RoomListener& to) { to.OnCreateRoomFailed(no.reason); }); },
            [&](wire::JoinRefused& no) { Report([&](RoomListener& to) { to.OnJoinRoomFailed(no.reason); }); },
            [&](auto& step) {
                // Steps that still arrive after `LeaveRoom` belong to the room just left and are
                // dropped here.
                if (_inRoom) _steps.push_back(std::move(step));
            },
        },
        message);
}

void RoomClient::UpdateRoomList(const wire::RoomListUpdate& update) {
    // Removals come before changes, so a name found in both lists ends up listed anew, at the end.
    for (const auto& name : update.removed) std::erase_if(_rooms, [&](const auto& room) { return room.name == name; });
    for (const auto& changed : update.changed) {
        const auto listed = std::ranges::find(_rooms, changed.name, &RoomListing::name);
        (listed == _rooms.end() ? _rooms.emplace_back() : *listed) = changed;
    }
    // The first list after connecting is what tells that the lobby has been joined; later ones
    // count as changes.
    Report(std::exchange(_inLobby, true) ? &RoomListener::OnRoomListChanged : &RoomListener::OnJoinedLobby);
}

void RoomClient::Enter(wire::Joined joined) {
    _room = std::move(joined.room);
    _localId = joined.member;
    // Room, own id and flag are all set before the reports, so listeners can already query and use
    // the room.
    _inRoom = true;
    if (joined.created) Report(&RoomListener::OnCreatedRoom);
    Report(&RoomListener::OnJoinedRoom);
}

// Also false while a scene is loading, even with steps waiting.
bool RoomClient::ApplyNext() {
    if (_steps.empty() || _sceneLoading) return false;
    const auto step = std::move(_steps.front());
    // The step is taken out of the queue before it is applied, because a handler may call
    // `LeaveRoom`, which clears the queue.
    _steps.pop_front();
    Apply(step);
    return true;
}

// With the queue [call A, member joined, call B] and only B allowed to overtake, B is applied and
// [call A, member joined] stays. The search starts from the front after each call, since handlers
// may change the queue, and it ends when one of them chooses a scene.
void RoomClient::ApplyOutOfTurn(const std::function<bool(const wire::Call&)>& mayOvertake) {
    while (!_sceneLoading) {
        const auto found = std::ranges::find_if(_steps, [&](const auto& step) {
            const auto* stamped = std::get_if<wire::StampedCall>(&step);
            return stamped && mayOvertake(stamped->call);
        });
        if (found == _steps.end()) return;
        const auto step = std::move(*found);
        _steps.erase(found);
        Apply(step);
    }
}

void RoomClient::Apply(const wire::ToClient& step) {
    std::visit(wire::Overloaded{
                   [&](const wire::StampedCall& call) { OnCall.Raise(call); },
                   [&](const wire::Stream& stream) { OnStream.Raise(stream); },
                   [&](const wire::MemberJoined& joined) {
                       // Added before the report, so listeners already find the member in
                       // `CurrentRoom`.
                       _room.members.push_back(joined.member);
                       Report([&](RoomListener& to) { to.OnMemberJoined(joined.member); });
                   },
                   [&](const wire::MemberLeft& left) { RemoveMember(left); },
                   [&](const wire::SetMaster& master) { ChangeMaster(master.member); },
                   [&](const wire::SetOpen& state) { _room.open = state.open; },
                   [&](const wire::SetProperties& update) {
                       for (const auto& [key, value] : update.properties) _room.properties[key] = value;
                   },
                   [&](const wire::LoadScene& load) { ChooseScene(load.scene); },
                   [&](const wire::ObjectCreated& created) {
                       Report([&](RoomListener& to) { to.OnObjectCreated(created.object); });
                   },
                   [](const auto&) {},
               },
               step);
}

void RoomClient::ChangeMaster(int member) {
    // Naming the present master again raises nothing: 2 after 2 is silent, 3 after 2 is reported.
    if (std::exchange(_room.master, member) != member) Report(&RoomListener::OnMasterChanged);
}

void RoomClient::RemoveMember(const wire::MemberLeft& left) {
    const auto* found = _room.FindMember(left.member);
    if (!found) return;
    // Copied, because `found` points into the list that the next line shrinks, and the report
    // still needs the member.
    const RoomMember member = *found;
    std::erase_if(_room.members, [&](const auto& other) { return other.id == member.id; });
    ChangeMaster(left.master);
    Report([&](RoomListener& to) { to.OnMemberLeft(member); });
}

} // namespace vc
