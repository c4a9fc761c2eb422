/*
 * Restarts the ticker after each new message or valid state, and runs it while the log is Opened.
 */
#include "core/log/ChangeableMessageLog.h"

namespace vc {

void ChangeableMessageLog::AddInfo(const std::string& info) {
    Log::AddInfo(info);
    RestartTicker();
}

void ChangeableMessageLog::SetState(EState state) {
    if (!IsState(state)) return;
    Log::SetState(state);
    RestartTicker();
}

void ChangeableMessageLog::RestartTicker() {
    _ticker.Cancel();
    _splitId = 0;
    // Also keeps the modulo in ChangeFirstMessage from dividing by zero.
    const bool hasSeveralLines = SplitData().size() > 1 && !SplitData()[1].empty();
    if (State() == EState::Opened && hasSeveralLines)
        _ticker = InvokeRepeating(0, CHANGE_MESSAGE_WAIT, [this] { ChangeFirstMessage(); });
}

void ChangeableMessageLog::ChangeFirstMessage() {
    // Three lines give ids 0, 1, 2, then 3 % 3 = 0 again.
    OnChanged.Raise(SplitData()[_splitId++ % SplitData().size()]);
}

} // namespace vc
