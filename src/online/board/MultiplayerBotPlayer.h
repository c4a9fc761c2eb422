#pragma once

#include "players/bots/BotPlayer.h"

namespace vc {

/// The computer player that takes the empty seat of a public two-seat room. It decides like any other, but under a
/// person's default name and at a person's pace. Its master is alone in the room, so it exists on that client only.
class MultiplayerBotPlayer final : public BotPlayer {
public:
    void HandleOnAction(const GameEventArgs& e) override;
    Routine DecisionPause(float) override;

private:
    float BeforeRollDicePause() const override;
    bool CanMakeAfterTurnDecision() const override;
    void SetName() override;
    int GetIdFromOwnerId() const override { return BotPlayer::GetIdFromOwnerId() + 1; }

    TaskHandle _closeCard;
};

} // namespace vc
