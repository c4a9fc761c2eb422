#pragma once

#include "core/log/ChangeableMessageLogView.h"

namespace vc {

/// The panel of the board's `GameLog`. A message that the next one pushes off the ticker before anybody could
/// read it, such as a computer player's purchase at the end of its turn, lingers above the ticker.
class GameLogView : public ChangeableMessageLogView {
public:
    void HandleOnAction(const GameEventArgs& e) override;

private:
    std::string _latest;
    double _latestTime = 0;
    TaskHandle _lingering;
};

} // namespace vc
