#include "server/HostedRoom.h"

#include "platform/rooms/wire/RoomName.h"
#include "server/Limits.h"

#include <algorithm>

namespace vc::server {

HostedRoom::HostedRoom(std::string_view fullName, int maxPlayers, RoomProperties properties)
    : _state{.name = RoomName::Listed(fullName), .maxPlayers = maxPlayers, .properties = std::move(properties)},
      _password(RoomName::Password(fullName)) {}

RoomListing HostedRoom::Listing() const {
    return {_state.name, _state.PlayerCount(), _state.maxPlayers, _state.open};
}

bool HostedRoom::HasPassword(std::string_view password) const {
    return password == _password;
}

std::optional<ERefusal> HostedRoom::WhyClosed() const {
    if (!_state.open) return ERefusal::RoomClosed;
    if (_state.PlayerCount() >= _state.maxPlayers) return ERefusal::RoomFull;
    return std::nullopt;
}

int HostedRoom::Admit(Peer& peer, std::string nickName) {
    const RoomMember member{++_lastMemberId, std::move(nickName)};
    const bool created = IsEmpty();
    if (created) _state.master = member.id;
    Tell(MakeFrame(wire::MemberJoined{member}));
    _state.members.push_back(member);
    _peers[member.id] = &peer;

    peer.Send(MakeFrame(wire::Joined{_state, member.id, created}));
    if (!_scene.empty()) peer.Send(MakeFrame(wire::LoadScene{_scene}));
    for (const auto& kept : _kept) peer.Send(kept.frame);
    return member.id;
}

void HostedRoom::Remove(int member) {
    _peers.erase(member);
    std::erase_if(_state.members, [&](const auto& other) { return other.id == member; });
    std::erase_if(_ownerByView, [&](const auto& view) { return view.second == member; });
    std::erase_if(_kept, [&](const Kept& kept) {
        const bool gone = kept.viewId != SceneViewId && !_ownerByView.contains(kept.viewId);
        if (gone) _keptBytes -= kept.frame->size();
        return gone;
    });
    if (IsEmpty()) return;
    if (IsMaster(member)) _state.master = _state.members.front().id;
    Tell(MakeFrame(wire::MemberLeft{member, _state.master}));
}

void HostedRoom::Handle(int member, const wire::SetProperties& update) {
    auto merged = update.properties;
    merged.insert(_state.properties.begin(), _state.properties.end());
    if (!IsMaster(member) || merged.size() > Limits::PropertiesPerRoom) return;
    _state.properties = std::move(merged);
    Tell(MakeFrame(update));
}

void HostedRoom::Handle(int member, const wire::SetOpen& state) {
    if (!IsMaster(member) || state.open == _state.open) return;
    _state.open = state.open;
    Tell(MakeFrame(state));
}

void HostedRoom::Handle(int member, const wire::SetMaster& master) {
    if (!IsMaster(member) || !_peers.contains(master.member)) return;
    _state.master = master.member;
    Tell(MakeFrame(master));
}

void HostedRoom::Handle(int member, const wire::LoadScene& load) {
    if (!IsMaster(member) || !_scene.empty()) return;
    _scene = load.scene;
    Tell(MakeFrame(load), member);
}

void HostedRoom::Handle(int member, const wire::CreateObject& create) {
    const std::size_t owned = std::ranges::count_if(_ownerByView, [&](auto view) { return view.second == member; });
    if (owned >= Limits::ObjectsPerMember) return;
    const NetworkObject object{++_lastViewId, member, create.templateName};
    _ownerByView[object.viewId] = member;
    const auto frame = MakeFrame(wire::ObjectCreated{object});
    Keep(object.viewId, frame);
    Tell(frame);
}

void HostedRoom::Handle(int member, const wire::Call& call) {
    // A call on the object of a member who has just left goes round too: its sender waits to see it come back.
    const auto frame = MakeFrame(wire::StampedCall{member, IsMaster(member), call});
    const bool fits = _kept.size() < Limits::KeptCallsPerRoom && _keptBytes + frame->size() <= Limits::KeptBytesPerRoom;
    if (call.kept && fits) Keep(call.viewId, frame);
    Tell(frame);
}

void HostedRoom::Handle(int member, const wire::Stream& stream) {
    if (OwnerOf(stream.viewId) == member) Tell(MakeFrame(stream), member);
}

int HostedRoom::OwnerOf(int viewId) const {
    if (viewId == SceneViewId) return _state.master;
    const auto found = _ownerByView.find(viewId);
    return found == _ownerByView.end() ? NoMember : found->second;
}

void HostedRoom::Tell(const Frame& frame, int except) const {
    for (const auto& [member, peer] : _peers)
        if (member != except) peer->Send(frame);
}

void HostedRoom::Keep(int viewId, const Frame& frame) {
    _kept.push_back({viewId, frame});
    _keptBytes += frame->size();
}

} // namespace vc::server
