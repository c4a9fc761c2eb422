/*
 * Times the messages as they arrive and, when one follows another too quickly, shows the earlier
 * one as unread for a while.
 */
#include "presentation/log/GameLogView.h"

namespace vc {
namespace {

constexpr double GlanceSeconds = 0.3;
constexpr float LingerSeconds = 3;

} // namespace

void GameLogView::HandleOnAction(const GameEventArgs& e) {
    if (e.Message != EMessage::UILogInfoSetted) return;
    const double now = App().Time().Now();
    if (now - _latestTime < GlanceSeconds) {
        Host().Set("unreadMessage", _latest);
        // Otherwise the timer of a previous message would blank this one early.
        _lingering.Cancel();
        _lingering = Invoke(LingerSeconds, [this] { Host().Set("unreadMessage", ""); });
    }
    _latest = e.Data0.As<std::string>();
    _latestTime = now;
}

} // namespace vc
