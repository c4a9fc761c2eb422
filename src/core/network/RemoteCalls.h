#pragma once

// Sends the requests that this client is responsible for, and judges and runs the calls that arrive.
//
// Two races are settled here, so that no twin has to know of them. A call carries the number of the turn in which it
// was made and is dropped once that turn has passed: a time-out and an end of turn that cross pass the turn once. And
// every client notes what the master owes in answer to a call, so a new master sends what the old one did not.

#include "core/network/Twin.h"
#include "platform/rooms/RoomClient.h"

namespace vc {

class RemoteCalls final : RoomListener {
public:
    explicit RemoteCalls(RoomClient& client);

    /// It is served for as long as its host keeps it.
    void Add(const std::shared_ptr<const Twin>& twin);
    void Request(const std::shared_ptr<const Twin>& twin, NetValues arguments);

    /// Gives the current player, if there is one.
    void SetMover(FromOwnerOf mover) { _mover = std::move(mover); }
    void BeginNextTurn() { ++_turn; }
    int Turn() const { return _turn; }

    bool MayOvertake(const wire::Call& call) const;
    /// Sends the requests that were waiting for this client's earlier calls to come back.
    void SendWaiting();
    /// Nothing that this client has asked for is still on its way.
    bool IsSettled() const { return _inFlight == 0 && _waiting.empty(); }

    /// Tells why a call was dropped.
    Event<const std::string&> OnRefused;

private:
    struct Pending {
        std::weak_ptr<const Twin> twin;
        NetValues arguments;
        int turn = 0;
    };

    void OnLeftRoom() override;
    void OnMasterChanged() override;

    std::shared_ptr<const Twin> Find(const wire::Call& call) const;
    std::shared_ptr<const Twin> IfStillDue(const Pending& pending) const;
    int ResponsibleMember(const Twin& twin) const;
    bool IsOurs(const Twin& twin) const;
    bool ComesFromResponsible(const Twin& twin, const wire::StampedCall& stamped) const;
    void Send(const Twin& twin, NetValues arguments);
    void Receive(const wire::StampedCall& stamped);
    void Refuse(const wire::StampedCall& stamped, const char* reason);

    RoomClient& _client;
    std::vector<std::weak_ptr<const Twin>> _twins;
    FromOwnerOf _mover;
    int _turn = 0;
    int _inFlight = 0;
    bool _insideTwin = false;
    std::deque<Pending> _waiting;
    std::vector<Pending> _owedByMaster;
    Subscription _reports, _arrivals;
};

} // namespace vc
