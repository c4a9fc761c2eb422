#pragma once

#include "players/BoardPlayer.h"

namespace vc {

class BotAuctionManager;
class BotInJailManager;
class BotLandsManager;
class BotTradeManager;

/// A computer player. It drives its own turn through one routine at a time, which awaits the decisions of its
/// managers in order; whatever ends the turn, or moves the token on, ends that routine with all that it awaits.
class BotPlayer : public BoardPlayer {
public:
    BotPlayer() : BoardPlayer(EType::Bot) {}

    void HandleOnAction(const GameEventArgs& e) override;

    BotLandsManager& Landowner() const;
    BotAuctionManager& Auctioneer() const;
    BotTradeManager& Trader() const;
    BotInJailManager& Jailer() const;

    bool IsVeryRich() const { return Money() >= Constants::BotVeryRichStateBoundValue; }
    bool IsRich() const { return Money() >= Constants::BotRichStateBoundValue; }
    bool IsWealthy() const { return Money() >= Constants::BotWealthyStateBoundValue; }
    bool IsPoor() const { return Money() < Constants::BotMediumStateBoundValue; }

    /// Every decision waits through this, so that people can follow what happens.
    virtual Routine DecisionPause(float time);
    /// Online a request takes a round trip; until it is back, the money and the squares are as they were.
    static Routine RequestsAnswered();

    /// Raises money or goes bankrupt when below zero; then rolls again after a double, or ends the turn.
    void EndMove();

protected:
    virtual float BeforeRollDicePause() const { return Constants::BotBeforeMakeMovePause; }
    /// Asked between the decisions that follow a move; false skips the rest.
    virtual bool CanMakeAfterTurnDecision() const { return true; }

    void CreateManagers() override;
    void SetName() override { _name = SeatName("Bot"); }

private:
    void MakeMove();
    void OnPlayerMoveCompleted(const Land& land);
    void Drive(Routine routine);

    Routine MakeBeforeTurnDecisions();
    Routine MakeAfterTurnDecisions();
    Routine FinishMove();

    TaskHandle _routine;
};

} // namespace vc
