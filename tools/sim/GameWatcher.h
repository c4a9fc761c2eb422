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
    /// Adds a line to the report's history.
    void Note(std::string line);

    /// As the post of a change of player begins.
    Event<> OnNextPlayer;

private:
    void Hear(const GameEventArgs& e);

    GameReport& _report;
    Trace* _trace;
    bool _started = false, _over = false;
    double _lastProgress = 0;
    Subscription _messages, _interactions;
};

} // namespace vc
