#pragma once

#include "sim/OnlineClient.h"

#include <nlohmann/json.hpp>

namespace vc {

/// One game of whole clients and the real service logic, from the lobby to the results. Each client notes its state at
/// every change of player and at every roll, which all of them reach at the same step of the room; the notes must
/// agree.
class OnlineGame {
public:
    /// `trace` may be null; it follows the first client.
    OnlineGame(std::uint64_t seed, bool faults, Trace* trace);

    GameReport Play();

private:
    void DrawPlans();
    void Launch(const OnlineClient::Plan& plan);
    bool HasMoverForged() const;
    void Compare(std::size_t client, std::size_t checkpoint);
    void Strike();
    bool IsLeftWaiting(OnlineClient& client) const;
    std::optional<GameReport::EEnd> Ending();
    void GatherReports();

    Random _random;
    bool _faults;
    Trace* _trace;
    SimulatedNetwork _network;
    std::vector<OnlineClient::Plan> _plans;
    std::vector<std::unique_ptr<OnlineClient>> _clients;
    std::vector<Subscription> _checks;
    std::vector<nlohmann::ordered_json> _checkpoints;
    GameReport _report;
    double _now = 0, _nextFault = 0;
    float _meanSecondsBetweenFaults = 0;
};

} // namespace vc
