#pragma once

#include "core/BoardShortcuts.h"
#include "core/log/ChangeableMessageLog.h"

namespace vc {

/// The board's running commentary: every line posted on the bus, after those of a resumed game.
class GameLog : public ChangeableMessageLog, private BoardShortcuts {
public:
    void HandleOnAction(const GameEventArgs& e) override;

private:
    void InitData() override;
    void OnBoardGameStarted();
};

} // namespace vc
