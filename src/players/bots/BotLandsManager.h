#pragma once

#include "players/bots/BotManager.h"
#include "players/holdings/PlayerLandsManager.h"

namespace vc {

/// The computer player's decisions about property. Each is a routine for the turn to await, and acts through the same
/// requests as a person does.
class BotLandsManager : public BotManager<PlayerLandsManager> {
public:
    enum class EMortgageReason { NotEnoughMoney, PreBunkrupt };
    /// From what is missed least to what is missed most.
    enum class EMortgageStage {
        OneCityCompany,
        OneRealEstate,
        NotFullTransport,
        FullCityCompany,
        RealEstateNotFullSet,
        RealEstateFullSet,
        FullSetWithUpgrades,
        Property,
    };
    enum class EUnmortgageStage { Transport, RealEstate, Company };

    using BotManager::BotManager;

    /// Buys the free square on which the player stands, or sees it through an auction.
    Routine MakeBuyDecision();
    /// Mortgages for as long as the reason holds and something is left. Upgrades are sold only to pay a debt.
    Routine MakeMortgageDecision(EMortgageReason reason);
    Routine MakeUnMortgageDecision();
    Routine MakeUpgradeDecision();

    bool CanBuy(const PropertyLand& land) const;
    bool NeedBuy(const PropertyLand& land) const;

private:
    bool NeedToMortgage(EMortgageReason reason) const;
    Routine MortgageStage(EMortgageStage stage, EMortgageReason reason);
    bool GetMortgageDecision(EMortgageStage stage, const PropertyLand& land) const;
    static bool GetUnmortgageDecision(EUnmortgageStage stage, const PropertyLand& land);
    int GetUpgradesNeedCount(const RealEstateLand& street) const;
    bool CanUpgrade(const RealEstateLand& street, int levelsToUpgrade) const;
};

} // namespace vc
