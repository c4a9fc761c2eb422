#pragma once

#include "players/IPlayerManager.h"

namespace vc {

class FreeCard;

/// A player's stay in jail, the four ways out of it, and the jail-free cards that the player holds.
class PlayerInJailManager : public IPlayerManager {
public:
    enum class EOutOfJailType { ByTerm, ByMoney, ByCard, ByDouble };

    using IPlayerManager::IPlayerManager;

    void Awake() override;
    void HandleOnAction(const GameEventArgs& e) override;
    void HandleOnInteraction(const InteractionEventArgs& e) override;

    bool InJail() const { return _inJail; }
    void SetInJail(bool inJail) { _inJail = inJail; }
    /// The failed escape rolls of this stay, which the turn manager counts.
    int InJailThrowAttempt() const { return _inJailThrowAttempt; }
    void SetInJailThrowAttempt(int attempts) { _inJailThrowAttempt = attempts; }
    bool CantExitBuyAttempt() const { return _inJailThrowAttempt < Constants::PlayerInJailThrowMax; }
    bool CanPayForGetOut() const;

    // These act only for the current player.
    void GoToJail();
    void ExitJailForMoney(int money);
    void ExitJailByCard();

    /// In the order of receiving them.
    const std::vector<FreeCard*>& FreeCards() const { return _freeCards; }
    /// Draws a card from the bank, if it has one left.
    void AddJailFreeCard();
    /// Takes a card from its holder.
    void GetFreeCard(FreeCard& card);

    /// Takes the saved stay and cards of a resumed game.
    void LoadData();

private:
    // A card keeps its holder's list up to date.
    friend class FreeCard;

    void FinishFlightToJail();
    void ExitJail(EOutOfJailType how);
    void WalkOut(EOutOfJailType how, int steps);
    void ExitJailForMoneyExecute(int money);
    void ExitJailByCardExecute();

    bool _inJail = false;
    int _inJailThrowAttempt = 0;
    std::vector<FreeCard*> _freeCards;
};

} // namespace vc
