/*
 * Decides what the computer player buys, mortgages, redeems and builds. The public routines share
 * one rhythm: test the need, pause, send one request through the base class, and wait for its
 * answer before looking at the money again. That wait matters because the next test reads state
 * which the request is about to change. Mortgaging and redeeming walk through the stages of an
 * enum in order, so the order of the enumerators is the order of preference.
 */
#include "players/bots/BotLandsManager.h"

#include "players/auction/AuctionManager.h"
#include "players/bots/BotAuctionManager.h"
#include "rules/board/GroupsManager.h"
#include "rules/board/LandsManager.h"
#include "rules/board/RealEstateLand.h"

#include <algorithm>

namespace vc {
namespace {

bool HasUpgrades(const PropertyLand& land) {
    return land.IsRealEstate() && land.AsRealEstate()->HasUpgrades();
}

// Steps past the last enumerator too, which is what ends the stage loops: after Property comes a
// value that fails the test for stage <= Property.
template <class Stage> Stage Next(Stage stage) {
    return Stage{static_cast<int>(stage) + 1};
}

template <class List> List Reversed(const List& list) {
    return List(list.rbegin(), list.rend());
}

} // namespace

// Leaves at once for a square that cannot be bought or already has an owner. Otherwise the square
// is either bought or put up for auction, and a bot that lacks the money takes the auction as
// well.
Routine BotLandsManager::MakeBuyDecision() {
    if (!CurLand().IsProperty()) co_return;
    const PropertyLand& land = LM().CurPropertyLand();
    if (land.IsOwned()) co_return;

    if (CanBuy(land) && NeedBuy(land)) {
        BuyLand(land.ID());
        co_await Pause();
    } else {
        Player().Auctioneer().StartAuction(land.ID());
        // The start of the auction is itself a request. Without this wait the next line could find
        // no auction running yet and let the turn go on too early.
        co_await BotPlayer::RequestsAnswered();
        co_await WaitUntil([] { return !AM().IsRunning(); });
    }
    co_await BotPlayer::RequestsAnswered();
}

bool BotLandsManager::CanBuy(const PropertyLand& land) const {
    return Player().Money() >= land.LandCost();
}

// A wealthy bot buys everything it can pay for, and anybody buys into a group that is still wholly
// the bank's. Otherwise the square must extend the bot's own holding or stop a rival: in a group
// of three, a rival with two gives 2 + 1 == 3, so the third is bought.
bool BotLandsManager::NeedBuy(const PropertyLand& land) const {
    const Group& group = land.GetGroup();
    if (Player().IsWealthy() || group.IsOwnedByBank()) return true;
    return std::any_of(group.Lands().begin(), group.Lands().end(), [&](const PropertyLand* other) {
        const bool blocksFullSet = other->LandsOwnedInGroup() + 1 == group.Size();
        return other->IsOwned() && (other->Owner() == &Player() || blocksFullSet);
    });
}

Routine BotLandsManager::MakeMortgageDecision(EMortgageReason reason) {
    // Asked at every end of a move and before a jail decision, where a player who owes nothing must not be held up.
    if (reason == EMortgageReason::PreBunkrupt && !NeedToMortgage(reason)) co_return;
    using enum EMortgageStage;
    // The need is tested after every stage, so a later and more painful stage is reached only when
    // the earlier ones did not raise enough.
    for (auto stage = OneCityCompany; stage <= Property; stage = Next(stage)) {
        // One pass sells one level of each upgraded square, so a street at level 3 takes three
        // passes. The loop ends when the debt is covered or no upgrades are left.
        do co_await MortgageStage(stage, reason);
        while (stage == FullSetWithUpgrades && Player().IsPreBankrupt() && HasLandsWithUpgrades());

        // The need is looked at on the way through the player's squares, so one with none to look at
        // goes through every stage and the closing pause.
        const bool wouldSellUpgrades = stage == FullSetWithUpgrades && HasLandsWithUpgrades();
        // The second condition stops the routine before the Property stage while upgraded squares
        // remain, which happens when the bot is merely poor and may not sell them.
        if ((!NeedToMortgage(reason) && !Lands().empty()) || wouldSellUpgrades) co_return;
    }
    co_await Pause();
}

// Makes one pass over the squares for a single stage, with at most one request for each square.
// The need is tested before each square, so the pass stops as soon as the last answer has brought
// in enough.
Routine BotLandsManager::MortgageStage(EMortgageStage stage, EMortgageReason reason) {
    const auto lands = Lands();
    for (const PropertyLand* land : lands) {
        if (!NeedToMortgage(reason)) co_return;
        if (land->IsMortgaged() || !GetMortgageDecision(stage, *land)) continue;

        co_await Pause();
        if (HasUpgrades(*land)) {
            if (!Player().IsPreBankrupt()) co_return;
            LevelDown(land->ID());
        } else if (!land->GetGroup().HasUpgrades()) {
            // Squares in a group with upgrades are passed over, since CanMortgage in the base
            // class refuses them.
            MortgageLand(land->ID());
        }
        co_await BotPlayer::RequestsAnswered();
    }
}

// The two reasons have different thresholds: NotEnoughMoney asks for a reserve and holds while the
// bot is poor, whereas PreBunkrupt holds only while it is in debt.
bool BotLandsManager::NeedToMortgage(EMortgageReason reason) const {
    return reason == EMortgageReason::NotEnoughMoney ? Player().IsPoor() : Player().IsPreBankrupt();
}

// Later stages may accept squares that earlier ones took, because MortgageStage skips whatever is
// mortgaged by then. FullCityCompany, for example, needs no count of its own: a lone company has
// already had its turn in OneCityCompany.
bool BotLandsManager::GetMortgageDecision(EMortgageStage stage, const PropertyLand& land) const {
    const int ownCount = land.LandsOwnedInGroup();
    switch (stage) {
    case EMortgageStage::OneCityCompany: return land.IsCityCompany() && ownCount == 1;
    case EMortgageStage::OneRealEstate: return land.IsRealEstate() && ownCount == 1;
    case EMortgageStage::NotFullTransport: return land.IsTransport() && ownCount < Constants::LandTransportsCount;
    case EMortgageStage::FullCityCompany: return land.IsCityCompany();
    case EMortgageStage::RealEstateNotFullSet: return land.IsRealEstate() && !land.IsFullSet();
    case EMortgageStage::RealEstateFullSet: return land.IsRealEstate() && !HasUpgrades(land);
    case EMortgageStage::FullSetWithUpgrades: return HasUpgrades(land);
    case EMortgageStage::Property: return true;
    }
    return false;
}

// Redeems one square at a time while the bot stays wealthy, so spending stops by itself once the
// money falls below that bound.
Routine BotLandsManager::MakeUnMortgageDecision() {
    if (!Player().IsWealthy() || Player().StayInJail()) co_return;
    const auto newestFirst = Reversed(Lands());
    for (auto stage = EUnmortgageStage::Transport; stage <= EUnmortgageStage::Company; stage = Next(stage)) {
        for (const PropertyLand* land : newestFirst) {
            if (!Player().IsWealthy()) co_return;
            if (!land->IsMortgaged() || !GetUnmortgageDecision(stage, *land)) continue;
            co_await Pause();
            UnmortgageLand(land->ID());
            co_await BotPlayer::RequestsAnswered();
        }
    }
    co_await Pause();
}

bool BotLandsManager::GetUnmortgageDecision(EUnmortgageStage stage, const PropertyLand& land) {
    switch (stage) {
    case EUnmortgageStage::Transport: return land.IsTransport();
    case EUnmortgageStage::RealEstate: return land.IsRealEstate();
    case EUnmortgageStage::Company: return land.IsCityCompany();
    }
    return false;
}

Routine BotLandsManager::MakeUpgradeDecision() {
    if (Player().StayInJail()) co_return;
    const auto dearestFirst = Reversed(GM().GetFullSetGroups(Player()));
    for (const Group* group : dearestFirst) {
        if (!group->IsRealEstate()) continue;
        for (const PropertyLand* land : group->Lands()) {
            // The count is fixed before the first level is bought and is not drawn again, but each
            // level is a separate request with its own pause.
            for (int left = GetUpgradesNeedCount(*land->AsRealEstate()); left > 0; --left) {
                co_await Pause();
                LevelUp(land->ID());
                co_await BotPlayer::RequestsAnswered();
            }
        }
    }
}

// Draws a random number of levels, bounded by what the street can still take and by the limit for
// one move. If the bot cannot afford the whole number, it builds none rather than fewer.
int BotLandsManager::GetUpgradesNeedCount(const RealEstateLand& street) const {
    if (street.IsCapped()) return 0;
    const int limit = std::min(Constants::LandMaxUpgradeLevel - street.Level(), Constants::BotMaxUpgradesCountByMove);
    const int count = App().Rng().Range(1, limit);
    return CanUpgrade(street, count) ? count : 0;
}

// The comparison is strict, so building leaves the bot above the bound under which IsPoor would
// make it mortgage again.
bool BotLandsManager::CanUpgrade(const RealEstateLand& street, int levelsToUpgrade) const {
    return Player().Money() - levelsToUpgrade * street.UpgradeCost() > Constants::BotMediumStateBoundValue;
}

} // namespace vc
