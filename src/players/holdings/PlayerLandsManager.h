#pragma once

#include "players/IPlayerManager.h"

namespace vc {

class PropertyLand;
class RealEstateLand;

/// A player's squares: buying, mortgaging and upgrading them, and who pays what for it.
class PlayerLandsManager : public IPlayerManager {
public:
    using IPlayerManager::IPlayerManager;

    void Awake() override;
    void HandleOnAction(const GameEventArgs& e) override;
    void HandleOnInteraction(const InteractionEventArgs& e) override;

    /// In the order of acquiring them.
    const std::vector<PropertyLand*>& Lands() const { return _lands; }
    bool Owns(const PropertyLand& land) const;
    bool HasLandsWithUpgrades() const { return GetNormalUpgradesCount() + GetHightUpgradesCount() > 0; }
    int GetNormalUpgradesCount() const;
    int GetHightUpgradesCount() const;
    /// What selling every upgrade and mortgaging every square would raise.
    int GetBunkruptPropertiesCost() const;
    /// That value when somebody last fell below zero in this turn: the most that a creditor gets at a loss.
    int DebtMoney() const { return _debtMoney; }

    bool CanMortgage(const PropertyLand& land) const;
    /// Only whether the money is there.
    bool CanUnMortgage(const PropertyLand& land) const;
    bool CanLevelUp(const RealEstateLand& land) const;
    bool CanLevelDown(const RealEstateLand& land) const;

    // Requests, which act only for the current player. On one device the caller is trusted to have made the checks.
    void BuyLand(int landId);
    void MortgageLand(int landId);
    void UnmortgageLand(int landId);
    void LevelUp(int landId);
    void LevelDown(int landId);

    /// Pays for a square won at auction or in a trade, and takes it. Called on every client.
    void GetLandForDeal(PropertyLand& land, int money);
    /// Takes the saved holdings of a resumed game.
    void LoadData();

private:
    // A square keeps its owner's list up to date.
    friend class PropertyLand;
    void AddLand(PropertyLand& land) { _lands.push_back(&land); }
    void RemoveLand(PropertyLand& land) { std::erase(_lands, &land); }

    bool MayAct() const;
    bool CanBuy(const PropertyLand& land) const;
    void RequestIfCurrent(void (PlayerLandsManager::*twin)(int), int landId);

    void BuyLandExecute(int landId);
    void MortgageLandExecute(int landId);
    void UnMortgageLandExecute(int landId);
    void LevelUpExecute(int landId);
    void LevelDownExecute(int landId);

    std::vector<PropertyLand*> _lands;
    int _debtMoney = 0;
};

} // namespace vc
