/*
 * Carries out one player's dealings with property: buying, mortgaging, redeeming and changing
 * street levels. A button press or a bot's decision calls a public request method, which passes
 * through RequestIfCurrent to the matching Execute twin. Awake registers each twin with a
 * condition that holds the full rules, while the Execute bodies repeat only the tests against
 * doing the same thing twice. Money, ownership and log lines change in the Execute methods, so the
 * request methods alter nothing themselves.
 */
#include "players/holdings/PlayerLandsManager.h"

#include "core/utils/Utils.h"
#include "players/BoardPlayer.h"
#include "players/auction/AuctionManager.h"
#include "players/trade/TradeManager.h"
#include "rules/LogLine.h"
#include "rules/board/LandsManager.h"
#include "rules/save/BoardData.h"

namespace vc {
namespace {

// Adds up a value over the streets only; for other squares AsRealEstate gives null and they count
// as nothing. std::invoke lets the value be a member function or a lambda.
template <class Value> int SumOverStreets(const std::vector<PropertyLand*>& lands, Value value) {
    int sum = 0;
    for (const PropertyLand* land : lands)
        if (const RealEstateLand* street = land->AsRealEstate()) sum += std::invoke(value, *street);
    return sum;
}

} // namespace

void PlayerLandsManager::Awake() {
    using Self = PlayerLandsManager;
    // The conditions here share a pattern: the player may act now, the id names a square of the
    // right kind, and the rule for the action holds. The null test must come before the square is
    // dereferenced.
    AddTwin("BuyLandExecute", &Self::BuyLandExecute, From::Mover).When([this](int id) {
        const PropertyLand* land = LM().FindPropertyLand(id);
        return MayAct() && land && CanBuy(*land);
    });
    AddTwin("MortgageLandExecute", &Self::MortgageLandExecute, From::Mover).When([this](int id) {
        const PropertyLand* land = LM().FindPropertyLand(id);
        return MayAct() && land && CanMortgage(*land);
    });
    AddTwin("UnMortgageLandExecute", &Self::UnMortgageLandExecute, From::Mover).When([this](int id) {
        const PropertyLand* land = LM().FindPropertyLand(id);
        // Ownership and the mortgage are tested here because CanUnMortgage looks at the money
        // alone.
        return MayAct() && land && Owns(*land) && land->IsMortgaged() && CanUnMortgage(*land);
    });
    AddTwin("LevelUpExecute", &Self::LevelUpExecute, From::Mover).When([this](int id) {
        const RealEstateLand* street = LM().FindRealEstateLand(id);
        return MayAct() && street && CanLevelUp(*street);
    });
    AddTwin("LevelDownExecute", &Self::LevelDownExecute, From::Mover).When([this](int id) {
        const RealEstateLand* street = LM().FindRealEstateLand(id);
        return MayAct() && street && CanLevelDown(*street);
    });
}

// Rebuilds holdings from the save without touching the player's money: the amount that LevelUp
// returns is dropped here, whereas LevelUpExecute charges it. A player who has lost gets nothing
// back.
void PlayerLandsManager::LoadData() {
    const BoardData::PlayerData& record = SaveData().GetPlayerData(Player().ID());
    if (record.isLost) return;
    for (const BoardData::PropertyData& property : record.propertiesData) {
        PropertyLand& land = LM().GetPropertyLand(property.id);
        land.RestoreOwner(Player());
        // A mortgaged square is restored without levels, in keeping with the rule that a group
        // with upgrades cannot be mortgaged. For a square that is not a street the saved level
        // must be 0, or AsRealEstate would be dereferenced as null.
        if (property.isMortgaged)
            land.SetMortgaged(true);
        else
            for (int level = 0; level < property.level; ++level) land.AsRealEstate()->LevelUp();
    }
}

void PlayerLandsManager::HandleOnAction(const GameEventArgs& e) {
    // The figure is taken once, when the debt is announced, and is not lowered as squares are then
    // sold off. It is cleared when the next player's turn begins.
    if (e.Message == EMessage::PlayerPreBankrupt) _debtMoney = GetBunkruptPropertiesCost();
    if (e.Message == EMessage::NextCurrentPlayerSetted) _debtMoney = 0;
}

void PlayerLandsManager::HandleOnInteraction(const InteractionEventArgs& e) {
    switch (e.Interaction) {
    // Buying takes the square under the player's token, while the other buttons carry their square
    // in the event.
    case EInteraction::BuyPropBtnPressed: return BuyLand(Player().LandId());
    case EInteraction::MortPropBtnPressed: return MortgageLand(e.Data0.As<Land*>()->ID());
    case EInteraction::UnMortPropBtnPressed: return UnmortgageLand(e.Data0.As<Land*>()->ID());
    case EInteraction::LevelUpBtnPressed: return LevelUp(e.Data0.As<Land*>()->ID());
    case EInteraction::LevelDownBtnPressed: return LevelDown(e.Data0.As<Land*>()->ID());
    default: return;
    }
}

bool PlayerLandsManager::Owns(const PropertyLand& land) const {
    return land.Owner() == &Player();
}

int PlayerLandsManager::GetNormalUpgradesCount() const {
    return SumOverStreets(_lands, &RealEstateLand::NormalUpgradesCount);
}

int PlayerLandsManager::GetHightUpgradesCount() const {
    return SumOverStreets(_lands, &RealEstateLand::HightUpgradesCount);
}

// What the player could still raise by selling every level and mortgaging every square not yet
// mortgaged. A street at level 2 with a downgrade cost of 50 and a mortgage cost of 100 adds 2 *
// 50 + 100 = 200.
int PlayerLandsManager::GetBunkruptPropertiesCost() const {
    int cost = SumOverStreets(_lands, [](const RealEstateLand& land) { return land.Level() * land.DowngradeCost(); });
    for (const PropertyLand* land : _lands)
        if (!land->IsMortgaged()) cost += land->MortgageCost();
    return cost;
}

// What is being bid on or offered must stay as it is.
bool PlayerLandsManager::MayAct() const {
    return Player().IsCurrent() && Turn().IsGameStarted() && !AM().IsRunning() && !TM().IsOpen();
}

// Only the square the token stands on can be bought, and only once the move is over, so a square
// merely passed on the way does not qualify.
bool PlayerLandsManager::CanBuy(const PropertyLand& land) const {
    return land.ID() == Player().LandId() && !Turn().IsMoveUnderWay() && !land.IsOwned() &&
           Player().Money() >= land.LandCost();
}

// Upgrades anywhere in the group block the mortgage, even when this square has none; they have to
// be sold first.
bool PlayerLandsManager::CanMortgage(const PropertyLand& land) const {
    return Owns(land) && !land.IsMortgaged() && !land.GetGroup().HasUpgrades();
}

bool PlayerLandsManager::CanUnMortgage(const PropertyLand& land) const {
    return Player().Money() >= land.UnMortgageCost();
}

// Levels of neighbouring streets are not compared, so one street of a full set may be raised well
// ahead of the others.
bool PlayerLandsManager::CanLevelUp(const RealEstateLand& land) const {
    return Owns(land) && land.IsFullSet() && !land.IsCapped() && Player().Money() >= land.UpgradeCost();
}

bool PlayerLandsManager::CanLevelDown(const RealEstateLand& land) const {
    return Owns(land) && land.IsFullSet() && land.HasUpgrades();
}

void PlayerLandsManager::BuyLand(int landId) {
    RequestIfCurrent(&PlayerLandsManager::BuyLandExecute, landId);
}

void PlayerLandsManager::MortgageLand(int landId) {
    RequestIfCurrent(&PlayerLandsManager::MortgageLandExecute, landId);
}

void PlayerLandsManager::UnmortgageLand(int landId) {
    RequestIfCurrent(&PlayerLandsManager::UnMortgageLandExecute, landId);
}

void PlayerLandsManager::LevelUp(int landId) {
    RequestIfCurrent(&PlayerLandsManager::LevelUpExecute, landId);
}

void PlayerLandsManager::LevelDown(int landId) {
    RequestIfCurrent(&PlayerLandsManager::LevelDownExecute, landId);
}

// Drops the call silently when it is not this player's turn. Whether the action is allowed is left
// to the condition registered for the twin in Awake.
void PlayerLandsManager::RequestIfCurrent(void (PlayerLandsManager::*twin)(int), int landId) {
    if (Player().IsCurrent()) Request(twin, landId);
}

void PlayerLandsManager::BuyLandExecute(int landId) {
    PropertyLand& land = LM().GetPropertyLand(landId);
    // A second purchase of the same square ends here, before any money is taken.
    if (land.IsOwned()) return;
    Player().ChangeMoneyValue(-land.LandCost());
    LogLine("PlayerHasBoughtProperty", Player().PainedName(), land.PainedName(),
            Utils::GetFormatedPrice(land.LandCost()));
    land.SetNewOwner(Player());
    Turn().CheckDoubleRollLogMsg();
    // Sent last, so that listeners find the price paid and the new owner set.
    Messenger::Notify(EMessage::LandBought, &land);
}

void PlayerLandsManager::MortgageLandExecute(int landId) {
    PropertyLand& land = LM().GetPropertyLand(landId);
    // Guards against a repeated request, which would otherwise pay out the mortgage twice.
    if (!Owns(land) || land.IsMortgaged()) return;
    land.SetMortgaged(true);
    Player().ChangeMoneyValue(land.MortgageCost());
    LogLine("PlayerHasMortgagedProperty", Player().PainedName(), land.PainedName());
}

void PlayerLandsManager::UnMortgageLandExecute(int landId) {
    PropertyLand& land = LM().GetPropertyLand(landId);
    // The mirror of the test in MortgageLandExecute: without it a repeat would charge the player
    // again for a square already redeemed.
    if (!Owns(land) || !land.IsMortgaged()) return;
    land.SetMortgaged(false);
    Player().ChangeMoneyValue(-land.UnMortgageCost());
    LogLine("PlayerHasUnmortgagedProperty", Player().PainedName(), land.PainedName());
}

void PlayerLandsManager::LevelUpExecute(int landId) {
    RealEstateLand& street = LM().GetRealEstateLand(landId);
    if (street.IsCapped()) return;
    // LevelUp both raises the street and returns the price. The level in the log line and in the
    // message is therefore the new one, and IsCapped below tells whether this step reached the
    // top.
    Player().ChangeMoneyValue(-street.LevelUp());
    LogLine(street.IsCapped() ? "PlayerIncreasedPropertyLevelToMaxLevel" : "PlayerIncreasedPropertyLevelTo",
            Player().PainedName(), street.PainedName(), street.Level());
    Messenger::Notify(EMessage::RealEstateLevelChanged, street.Level());
}

void PlayerLandsManager::LevelDownExecute(int landId) {
    RealEstateLand& street = LM().GetRealEstateLand(landId);
    if (!street.HasUpgrades()) return;
    // LevelDown lowers the street and returns the refund, so HasUpgrades afterwards tells whether
    // the last level has just gone.
    Player().ChangeMoneyValue(street.LevelDown());
    LogLine(street.HasUpgrades() ? "PlayerDecreasedPropertyLevelTo" : "PlayerDecreasedPropertyLevelToMinLevel",
            Player().PainedName(), street.PainedName(), street.Level());
    Messenger::Notify(EMessage::RealEstateLevelChanged, street.Level());
}

// Takes over a square at an agreed price instead of its land cost. It tests neither the balance
// nor the present owner, and writes no log line and sends no LandBought, so the caller must have
// settled all of that.
void PlayerLandsManager::GetLandForDeal(PropertyLand& land, int money) {
    Player().ChangeMoneyValue(-money);
    land.SetNewOwner(Player());
}

} // namespace vc
