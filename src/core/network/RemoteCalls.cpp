/*
 * Carries twin calls between members. Request decides whether this client is to send, and sends or
 * queues; Send adds the turn and counts the call as in flight; Receive checks an arriving call
 * against its twin and runs it, on the sender's client too. What a twin asks of the master is kept
 * until it arrives, so that a new master can send it.
 */
#include "core/network/RemoteCalls.h"

#include "core/network/BoardPunBehaviour.h"
#include "core/utils/DebugLog.h"
#include "platform/rooms/wire/Codec.h"

namespace vc {
namespace {

bool IsFrom(const Twin& twin, From from) {
    const auto* rule = std::get_if<From>(&twin.responsible);
    return rule && *rule == from;
}

int OwnerOf(const FromOwnerOf& find) {
    const auto* object = find ? find() : nullptr;
    return object ? object->OwnerId() : NoMember;
}

/// The turn's number travels after the arguments.
std::optional<int> TakeTurn(NetValues& values) {
    // Send appends the turn last: values 7 and 3 leave 7 as the argument and give turn 3.
    if (values.empty() || !std::holds_alternative<int>(values.back())) return std::nullopt;
    const int turn = std::get<int>(values.back());
    values.pop_back();
    return turn;
}

} // namespace

RemoteCalls::RemoteCalls(RoomClient& client)
    : _client(client), _reports(client.AddListener(*this)),
      _arrivals(client.OnCall.Subscribe([this](const wire::StampedCall& call) { Receive(call); })) {}

void RemoteCalls::Add(const std::shared_ptr<const Twin>& twin) {
    std::erase_if(_twins, [](const auto& other) { return other.expired(); });
    _twins.push_back(twin);
}

void RemoteCalls::OnLeftRoom() {
    _turn = _inFlight = 0;
    _waiting.clear();
    _owedByMaster.clear();
}

void RemoteCalls::Request(const std::shared_ptr<const Twin>& twin, NetValues arguments) {
    if (!_client.IsInRoom()) return DebugLog::Warning("Dropped " + twin->name + ", as this client is in no room");
    // Noted before IsOurs is asked, because a client that is not master now may become it. The
    // arguments are copied, as they may be moved below.
    if (_insideTwin && IsFrom(*twin, From::Master)) _owedByMaster.push_back({twin, arguments, _turn});
    if (!IsOurs(*twin)) return;

    // A landing takes several round trips (the square, the rent, the money). Were the mover's next move sent at
    // once, a quick press of "end turn" would get in before the rent.
    const bool mustWait = !_insideTwin && (!_waiting.empty() || (_inFlight > 0 && IsFrom(*twin, From::Mover)));
    // Outside a twin, a Master request with an empty queue goes at once even with a call in
    // flight; a Mover request waits, and later ones queue behind it.
    if (mustWait)
        _waiting.push_back({twin, std::move(arguments), _turn});
    else
        Send(*twin, std::move(arguments));
}

void RemoteCalls::SendWaiting() {
    // Send raises _inFlight, so at most one request leaves each time. Those no longer due or
    // acceptable are dropped and the next is tried.
    while (_inFlight == 0 && !_waiting.empty()) {
        auto pending = std::move(_waiting.front());
        _waiting.pop_front();
        const auto twin = IfStillDue(pending);
        if (twin && twin->Accepts(pending.arguments)) Send(*twin, std::move(pending.arguments));
    }
}

void RemoteCalls::OnMasterChanged() {
    // The entries stay until the call arrives, so a second change of master can send them again.
    for (const auto& owed : _owedByMaster)
        if (const auto twin = IfStillDue(owed)) Send(*twin, owed.arguments);
}

// Null when the twin is gone, this client is not responsible, or the turn has moved on and the
// twin is not marked anyTurn.
std::shared_ptr<const Twin> RemoteCalls::IfStillDue(const Pending& pending) const {
    auto twin = pending.twin.lock();
    return twin && IsOurs(*twin) && (twin->anyTurn || pending.turn == _turn) ? twin : nullptr;
}

void RemoteCalls::Send(const Twin& twin, NetValues arguments) {
    arguments.emplace_back(_turn);
    ++_inFlight;
    _client.SendToRoom(wire::Call{twin.host.ViewId(), twin.name, twin.kept, wire::EncodeValues(arguments)});
}

std::shared_ptr<const Twin> RemoteCalls::Find(const wire::Call& call) const {
    for (const auto& entry : _twins)
        if (auto twin = entry.lock(); twin && twin->name == call.name && twin->host.ViewId() == call.viewId)
            return twin;
    return nullptr;
}

bool RemoteCalls::MayOvertake(const wire::Call& call) const {
    const auto twin = Find(call);
    return twin && twin->outOfOrder;
}

int RemoteCalls::ResponsibleMember(const Twin& twin) const {
    if (IsFrom(twin, From::Master)) return _client.CurrentRoom().master;
    if (IsFrom(twin, From::Owner)) return twin.host.OwnerId();
    return OwnerOf(IsFrom(twin, From::Mover) ? _mover : std::get<FromOwnerOf>(twin.responsible));
}

bool RemoteCalls::IsOurs(const Twin& twin) const {
    return ResponsibleMember(twin) == _client.LocalId() || (twin.orMaster && _client.IsMaster());
}

bool RemoteCalls::ComesFromResponsible(const Twin& twin, const wire::StampedCall& stamped) const {
    if (IsFrom(twin, From::Master)) return stamped.fromMaster;
    if (twin.orMaster && stamped.fromMaster) return true;
    // A sender and a responsible member that are both NoMember would be equal, so that value is
    // ruled out first.
    return stamped.sender != NoMember && stamped.sender == ResponsibleMember(twin);
}

void RemoteCalls::Receive(const wire::StampedCall& stamped) {
    // Counted before the checks, as a refused call would otherwise keep _inFlight above zero and
    // block SendWaiting.
    if (stamped.sender == _client.LocalId() && _inFlight > 0) --_inFlight;

    const auto twin = Find(stamped.call);
    if (!twin) return Refuse(stamped, "there is no such twin");
    auto arguments = wire::DecodeValues(stamped.call.payload);
    const auto turn = arguments ? TakeTurn(*arguments) : std::nullopt;
    if (!turn || stamped.call.kept != twin->kept) return Refuse(stamped, "it is malformed");
    if (!twin->anyTurn && *turn != _turn) return Refuse(stamped, "its turn has passed");
    if (!ComesFromResponsible(*twin, stamped)) return Refuse(stamped, "the sender is not responsible");

    // Comes after the sender check, so a call from the wrong member settles nothing, and before
    // Accepts, so one with unfitting arguments still does.
    std::erase_if(_owedByMaster, [&](const Pending& owed) { return owed.twin.lock() == twin; });
    if (!twin->Accepts(*arguments)) return Refuse(stamped, "its arguments do not fit the game");

    // While this is set, requests made by the twin skip the queue, and those for the master are
    // noted as owed.
    _insideTwin = true;
    App().Guard(&twin->host, [&] { twin->Run(*arguments); });
    _insideTwin = false;
}

void RemoteCalls::Refuse(const wire::StampedCall& stamped, const char* reason) {
    const auto line = "Refused " + stamped.call.name + " from member " + std::to_string(stamped.sender) + ": " + reason;
    DebugLog::Warning(line);
    OnRefused.Raise(line);
}

} // namespace vc
