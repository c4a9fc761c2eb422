/*
 * Connects a log with its panel: the buttons step the state by one and play the matching
 * animation, and new messages update the list and the ticker. The list's cells are refilled in the
 * wide state alone.
 */
#include "core/log/LogView.h"

#include <algorithm>

namespace vc {

void LogView::Awake() {
    _log = FindInTree<Log>(GameObject(), GameObject().Name());
    _animator = Animator(GameObject());
    _scroll = Find<LoopScroll>("LoopScroll");
    _txtScrollingMessage = FindInTree<Text>(GameObject(), "TXT_ScrollingMessage", false);
    if (_txtScrollingMessage) _txtScrollingMessage.SetText("");
    _onAdded = _log->OnAdded.Subscribe([this](const Log::Lines& lines) { OnInfoAdded(lines); });
    RefillIfWideOpened();
}

void LogView::OnButtonClick(const Button& button) {
    // The trigger depends on the state before the step: down from WideOpened plays OpenFromWide
    // and leaves the log Opened.
    const Log::EState state = _log->State();
    if (button.Name() == "BTN_LogDown") {
        if (state != Log::EState::Closed) _animator.SetTrigger(state == Log::EState::Opened ? "Close" : "OpenFromWide");
        ChangeState(-1);
    } else if (button.Name() == "BTN_LogUp") {
        if (state != Log::EState::WideOpened)
            _animator.SetTrigger(state == Log::EState::Opened ? "OpenWide" : "OpenFromClosed");
        ChangeState(+1);
    }
}

void LogView::ChangeState(int step) {
    // At either end the step gives -1 or 3, which SetState ignores, so the state stays.
    _log->SetState(static_cast<Log::EState>(static_cast<int>(_log->State()) + step));
    RefillIfWideOpened();
}

void LogView::RefillIfWideOpened() {
    if (_log->State() == Log::EState::WideOpened) _scroll.RefillCells();
}

void LogView::OnInfoAdded(const Log::Lines& lines) {
    // Read before the count changes. At -10 a wide list is refilled for the new lines; at -40 its
    // cells are left alone.
    const bool atLastPosition = _scroll.ContentPosition() > SCROLL_LAST_POSITION_OFFSET;
    _scroll.SetTotalCount(static_cast<int>(_log->List().size()));
    if (atLastPosition) RefillIfWideOpened();
    // The ticker shows the last line: the ones before it would only be laid out, never drawn.
    const auto last = std::find_if(lines.rbegin(), lines.rend(), [](const std::string& line) { return !line.empty(); });
    if (_txtScrollingMessage && last != lines.rend()) _txtScrollingMessage.SetText(*last);
}

} // namespace vc
