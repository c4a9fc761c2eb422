#pragma once

#include "sim/GameWatcher.h"
#include "sim/ScriptedPerson.h"
#include "simnet/SimulatedNetwork.h"

namespace vc {

/// One whole game on a device of its own, with a person who goes from the lobby into a room and plays there.
class OnlineClient {
public:
    enum class EEntry { Hosts, Joins, Searches };
    enum class EFault {
        LineStalls,
        DeviceFreezes,
        Idles,
        GoesToBackground,
        Misbehaves,
        Surrenders,
        LineBreaks,
        LineDies
    };

    struct Plan {
        EEntry entry = EEntry::Hosts;
        /// Seconds in the lobby before that.
        float dawdle = 0;
        int seats = 0;
        std::string password;
        ScriptedPerson::ETemper temper{};
    };

    /// `trace` may be null.
    OnlineClient(std::shared_ptr<SimulatedLine> line, std::uint64_t seed, Plan plan, Trace* trace);

    GameRig& Rig() { return *_rig; }
    GameWatcher& Watcher() { return *_watcher; }
    /// This client's own view of the game; complete once it `IsDone`.
    GameReport& Report() { return _report; }

    /// Runs the frames that are due by `now`.
    void RunUntil(double now);
    void Suffer(EFault fault, double now);

    bool IsInRoom();
    /// It has seen the results, is back in the menu, or never found its room.
    bool IsDone() const { return _stage == EStage::Done; }
    std::string DescribeScreen() { return _person->DescribeScreen(); }
    /// This client, as the member `member`, sent forged calls in turn `turn` of the room.
    bool HasForged(int member, int turn) const { return _forged == std::pair(member, turn); }

private:
    enum class EStage { InLobby, Entering, OnBoard, Returning, Done };

    void Act(double now);
    void Enter(double now);
    void CheckReturn();
    void Remember(const wire::Call& call);
    void ForgeCalls();

    Random _random;
    Plan _plan;
    std::shared_ptr<SimulatedLine> _line;
    GameReport _report;
    std::unique_ptr<GameRig> _rig;
    std::unique_ptr<GameWatcher> _watcher;
    std::unique_ptr<ScriptedPerson> _person;
    /// The latest call of each name and view.
    std::map<std::pair<std::string, int>, wire::Call> _callsHeard;
    Subscription _refusals, _calls;
    EStage _stage = EStage::InLobby;
    float _frameSeconds;
    double _nextFrame = 0, _idleUntil = 0;
    bool _paused = false, _leftWillingly = false;
    /// The member it was and the turn, when it last forged calls.
    std::optional<std::pair<int, int>> _forged;
};

} // namespace vc
