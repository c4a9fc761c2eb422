/*
 * Checks requests against the sender's role and the limits, changes the room's state, and sends
 * the outcome to the members. Object creations and accepted kept calls are also stored in order of
 * arrival, so `Admit` can replay them to a newcomer after the room's state and scene. `Remove`
 * drops what hung on the member's objects and, if the master left, names the next one.
 */
#include "server/HostedRoom.h"

#include "platform/rooms/wire/RoomName.h"
#include "server/Limits.h"

#include <algorithm>

namespace vc::server {

// The full name holds both parts: the listed one goes into `_state`, which `Joined` carries to
// members, and the password stays apart.
HostedRoom::HostedRoom(std::string_view fullName, int maxPlayers, RoomProperties properties, std::string creator)
    : _state{.name = RoomName::Listed(fullName), .maxPlayers = maxPlayers, .properties = std::move(properties)},
      _password(RoomName::Password(fullName)), _creator(std::move(creator)) {}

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
    // Told before the newcomer is in `_peers`, so only the others hear it; the newcomer finds
    // itself in the member list of `Joined`.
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
    // Must come before the kept frames are sifted: a view without an owner is what marks its
    // frames as gone.
    std::erase_if(_ownerByView, [&](const auto& view) { return view.second == member; });
    // The scene's kept calls are the masters' (no other sender's are kept), and stay: they deal the decks and pass
    // the turns, which a newcomer replays to catch up.
    std::erase_if(_kept, [&](const Kept& kept) {
        const bool gone = kept.viewId != SceneViewId && !_ownerByView.contains(kept.viewId);
        if (gone) _keptBytes -= kept.frame->size();
        return gone;
    });
    _keptBy.erase(member);
    if (IsEmpty()) return;
    // Members are appended on joining, so the front one has been here longest. `MemberLeft` names
    // the master, so all agree on the successor.
    if (IsMaster(member)) _state.master = _state.members.front().id;
    Tell(MakeFrame(wire::MemberLeft{member, _state.master}));
}

bool HostedRoom::Handle(int member, const wire::SetProperties& update) {
    auto merged = update.properties;
    // `insert` skips keys already present, so the update wins: {a:1, b:2} with an update {b:3}
    // gives {a:1, b:3}. The limit is on the merged set, while only the update is sent round.
    merged.insert(_state.properties.begin(), _state.properties.end());
    if (!IsMaster(member) || merged.size() > Limits::PropertiesPerRoom || merged == _state.properties) return false;
    _state.properties = std::move(merged);
    Tell(MakeFrame(update));
    return true;
}

bool HostedRoom::Handle(int member, const wire::SetOpen& state) {
    if (!IsMaster(member) || state.open == _state.open) return false;
    _state.open = state.open;
    Tell(MakeFrame(state));
    return true;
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
    // Kept without asking `MayKeep`, since later calls on the object mean nothing to a newcomer
    // who does not know it. The number of objects is bounded above, and the frame still counts
    // towards the sender's share.
    Keep(object.viewId, member, frame);
    Tell(frame);
}

void HostedRoom::Handle(int member, const wire::Call& call) {
    // A call on the object of a member who has just left goes round too: its sender waits to see it come back.
    const auto frame = MakeFrame(wire::StampedCall{member, IsMaster(member), call});
    if (MayKeep(member, call, frame)) Keep(call.viewId, member, frame);
    Tell(frame);
}

void HostedRoom::ReturnToSender(int member, const wire::Call& call) const {
    if (const auto found = _peers.find(member); found != _peers.end())
        found->second->Send(MakeFrame(wire::StampedCall{member, IsMaster(member), call}));
}

void HostedRoom::Handle(int member, const wire::Stream& stream) {
    if (OwnerOf(stream.viewId) == member) Tell(MakeFrame(stream), member);
}

int HostedRoom::OwnerOf(int viewId) const {
    if (viewId == SceneViewId) return _state.master;
    // An unknown view gives `NoMember`, which matches no member, as ids start one above it.
    const auto found = _ownerByView.find(viewId);
    return found == _ownerByView.end() ? NoMember : found->second;
}

void HostedRoom::Tell(const Frame& frame, int except) const {
    for (const auto& [member, peer] : _peers)
        if (member != except) peer->Send(frame);
}

/// Every client judges a kept call by its sender, and takes one only from the owner of its view: the master's on the
/// scene's. Keeping any other would only replay junk to a newcomer.
bool HostedRoom::MayKeep(int member, const wire::Call& call, const Frame& frame) const {
    if (!call.kept || OwnerOf(call.viewId) != member) return false;
    // A call must fit both the room's total and its sender's share, which depends on the number of
    // seats. The byte checks add the new frame first, so a limit may be reached but not passed.
    const auto found = _keptBy.find(member);
    const Share share = found == _keptBy.end() ? Share{} : found->second;
    const auto bytes = frame->size();
    return _kept.size() < Limits::KeptCallsPerRoom && _keptBytes + bytes <= Limits::KeptBytesPerRoom &&
           share.calls < Limits::KeptCallsPerSeat(_state.maxPlayers) &&
           share.bytes + bytes <= Limits::KeptBytesPerSeat(_state.maxPlayers);
}

void HostedRoom::Keep(int viewId, int sender, const Frame& frame) {
    _kept.push_back({viewId, frame});
    _keptBytes += frame->size();
    auto& share = _keptBy[sender];
    ++share.calls;
    share.bytes += frame->size();
}

} // namespace vc::server
