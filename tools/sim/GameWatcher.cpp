/*
 * Turns the messages of one game into a report: a rolling history, a count of turns and the faults
 * found at each change of player. Every game message passes through Hear, which traces it, notes
 * it unless it is noise and restarts the stall clock on progress. A change of player takes two
 * steps: it is counted at once, while the check waits in a posted callback, and OnNextPlayer is
 * raised only after that.
 */
#include "sim/GameWatcher.h"

#include "engine/Application.h"
#include "sim/GameState.h"
#include "sim/Trace.h"

#include <fmt/format.h>

namespace vc {
namespace {

constexpr std::size_t HistoryLength = 60;

/// Opening and closing windows is no progress: a game in which only that is possible has stalled.
bool IsProgress(EMessage message) {
    return message == EMessage::NextCurrentPlayerSetted || message == EMessage::DiceRollCompleted ||
           message == EMessage::BeforePlayerBet || message == EMessage::BoardGameStarted;
}

bool IsNoise(EMessage message) {
    return message == EMessage::CameraMovingStateChanged || message == EMessage::DieHitExecuted ||
           message == EMessage::PlayerStepStarted || message == EMessage::PlayerStepCompleted ||
           message == EMessage::PlayersResultsSetted;
}

} // namespace

// The stall clock runs from construction, so a game that never starts can stall too.
GameWatcher::GameWatcher(GameReport& report, Trace* trace)
    : _report(report), _trace(trace), _lastProgress(App().Time().UnscaledNow()),
      _messages(Messenger::OnAction().Subscribe([this](const GameEventArgs& e) { Hear(e); })),
      _interactions(Messenger::OnInteraction().Subscribe([this](const InteractionEventArgs& e) {
          Note(fmt::format("{} {}", NameOf(e.Interaction), Trace::DataOf(e)));
      })) {}

bool GameWatcher::IsStalled() const {
    return App().Time().UnscaledNow() - _lastProgress > StallSeconds;
}

void GameWatcher::Note(std::string line) {
    if (_report.history.size() == HistoryLength) _report.history.pop_front();
    _report.history.push_back(fmt::format("{:8.2f} {}", App().Time().UnscaledNow(), line));
}

void GameWatcher::Hear(const GameEventArgs& e) {
    if (_trace) _trace->Write(e);
    if (!IsNoise(e.Message)) Note(fmt::format("{} {}", NameOf(e.Message), Trace::DataOf(e)));
    if (IsProgress(e.Message)) _lastProgress = App().Time().UnscaledNow();
    if (e.Message == EMessage::BoardGameStarted) _started = true;
    if (e.Message == EMessage::GameOver) _over = true;
    // Changes of player before BoardGameStarted restart the stall clock but are neither counted
    // nor checked.
    if (e.Message != EMessage::NextCurrentPlayerSetted || !_started) return;

    ++_report.turns;
    _changingPlayer = true;
    // A loser's squares go back to the bank later in the same chain of posts.
    App().Post([this] { CheckNewTurn(); });
}

void GameWatcher::CheckNewTurn() {
    _changingPlayer = false;
    for (std::string& fault : GameState::BrokenInvariants()) _report.violations.push_back(std::move(fault));
    OnNextPlayer.Raise();
}

} // namespace vc
