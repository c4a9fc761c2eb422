#pragma once

#include "players/IPlayerManager.h"

namespace vc {

class PropertyLand;

/// One player's part in an auction: it turns the player's choices into bids and passes, and announces what the
/// player may do for the auction window to show.
class PlayerAuctionManager : public IPlayerManager {
public:
    enum class EState { Enabled, Disabled, Passed, CantBet, Winner };

    using IPlayerManager::IPlayerManager;

    void Awake() override;
    void HandleOnAction(const GameEventArgs& e) override;
    void HandleOnInteraction(const InteractionEventArgs& e) override;

    EState State() const { return _state; }

    // Requests; each does nothing when it is not the player's turn to make it.
    /// Puts the square on which the player stands up for auction.
    void StartAuction(int landId);
    void Bet(int value);
    void Pass();

protected:
    virtual void OnAuctionBetPlayerSetted(int id, int highBet);
    /// The lowest bid that beats `highBet`.
    static int GetNextBetValue(int highBet) { return std::max(highBet, 0) + 1; }

private:
    bool CanStartAuction(int landId) const;
    bool CanBet(int value) const;
    void OnAuctionWon(int winnerId, PropertyLand& land, int price);
    void SetState(EState state);

    void SendBeforeAuctionStartsMsg(int landId);
    void SendBeforePlayerBetMsg(int id, int betValue);
    void SendBeforePlayerPassMsg(int id, int lastBetValue);
    void SendAuctionMinSldrValueSettedMsg(int minValue);
    void SendStateChangedMsg();

    /// What the player has chosen to bid next.
    int _betValue = 0;
    int _lastBetValue = 0;
    EState _state = EState::Disabled;
};

} // namespace vc
