#pragma once

#include "core/bus/Messenger.h"
#include "sim/GameReport.h"

namespace vc {

class Trace;

/// Follows one game on the bus of the current application: counts its turns, checks its invariants at each of them,
/// and notices when it ends or gets stuck. Made before the scene is loaded, it hears each post first.
class GameWatcher {
public:
    static constexpr int MaxTurns = 600;
    static constexpr double StallSeconds = 300;

    /// `trace` may be null.
    GameWatcher(GameReport& report, Trace* trace);

    bool HasStarted() const { return _started; }
    bool IsOver() const { return _over; }
    bool IsCapped() const { return _report.turns >= MaxTurns; }
    bool IsStalled() const;
    /// From a change of player until `OnNextPlayer`.
    bool IsChangingPlayer() const { return _changingPlayer; }
    /// Adds a line to the report's history.
    void Note(std::string line);

    /// Once a change of player has been dealt with.
    Event<> OnNextPlayer;

private:
    void Hear(const GameEventArgs& e);
    void CheckNewTurn();

    GameReport& _report;
    Trace* _trace;
    bool _started = false, _over = false, _changingPlayer = false;
    double _lastProgress = 0;
    Subscription _messages, _interactions;
};

} // namespace vc
