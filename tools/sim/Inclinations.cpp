/*
 * Gives each control two weights, a sensible one that depends on the state of the game and a
 * foolish one that does not. Both start from HabitOf, which goes by the control's place, name or
 * component. Sensible then raises controls that lead to a chore, meaning a square of the current
 * player's that should be sold down, mortgaged, redeemed or built on, and lowers a bet that has
 * become too dear.
 */
#include "sim/Inclinations.h"

#include "players/PlayersManager.h"
#include "players/auction/AuctionManager.h"
#include "presentation/land/LandMenuView.h"
#include "presentation/land/SelectableLandItem.h"
#include "presentation/trade/TradeItem.h"
#include "presentation/windows/UiManager.h"
#include "rules/board/LandsManager.h"

#include <map>

namespace vc::Inclinations {
namespace {

using Board = BoardShortcuts;

// Eager is five times the highest sensible weight in the table, 80, so a chore nearly always comes
// first.
constexpr float Eager = 400, Willing = 40, Curious = 0.1f;
/// The money that a sensible player keeps for rents.
constexpr int Reserve = 150;

struct Habit {
    float sensible, foolish;
};

// For example, buying weighs 80 to the sensible and an auction 5; with the foolish part added it
// is 80 against 45.
const std::map<std::string, Habit, std::less<>> Habits{
    {"BTN_TurnRollDice", {Willing, 0}},
    {"BTN_TurnOver", {Willing, 0}},
    {"BTN_InJailPay", {Willing / 2, 0}},
    {"BTN_InJailUseCard", {Willing, 0}},
    {"BTN_Bankrupt", {2, 5}},
    {"BTN_CardClose", {Willing, 0}},
    {"BTN_MyProperties", {Curious, 5}},
    {"BTN_Player", {0.3f, 0.3f}},

    {"BTN_LandMenuBuy", {Willing * 2, 0}},
    {"BTN_LandMenuAuction", {5, Willing}},
    {"BTN_LandMenuMortgage", {Curious, 10}},
    {"BTN_LandMenuUnMortgage", {Curious, Willing}},
    {"BTN_LandMenuLevelUp", {Curious, Willing * 2}},
    {"BTN_LandMenuLevelDown", {Curious, 10}},
    {"BTN_LandMenuTrade", {Willing * 2, 0}},
    {"BTN_LandMenuClose", {Willing, 0}},

    {"BTN_Bet", {Willing, 10}},
    {"BTN_Cancel", {10, 5}},
    {"SLDR_Bet", {1, 10}},
    {"BTN_Calc", {1, 3}},
    {"BTN_Exit", {5, 0}},

    {"BTN_TradeDeal", {20, 0}},
    {"BTN_TradeCancel", {5, 0}},
    {"BTN_TransferDevice", {Willing, 0}},
    {"SLDR_Money", {5, 5}},

    {"BTN_Continue", {Willing, 0}},
    {"BTN_Stay", {Willing, 0}},
    {"BTN_OfferClose", {Willing, 0}},
};

Habit HabitOf(const Selectable& control) {
    // The sheets of the outside services lie on the overlay, and any answer gets them out of the way.
    if (IsBelow(control, App().Overlay())) return {Willing, 0};
    // A name in the table wins over the BTN_N prefix, and both win over the component on the
    // control.
    const std::string name = control.Name();
    if (const auto found = Habits.find(name); found != Habits.end()) return found->second;
    if (name.starts_with("BTN_N")) return {10, 0};
    if (control.GetComponent<TradeItem>()) return {2, 2};
    if (control.GetComponent<SelectableLandItem>()) return {Curious, 5};
    return {Curious, 0};
}

/// The land menu's button that the current player should press for a square; empty for none.
std::string_view ChoreFor(const PropertyLand& land) {
    const BoardPlayer& player = Board::CurPlayer();
    if (land.OwnerPlayer() != &player) return {};
    const RealEstateLand* street = land.AsRealEstate();
    // While the player is pre-bankrupt, levels are sold before the square is mortgaged, and
    // nothing is bought.
    if (player.IsPreBankrupt()) {
        if (street && player.CanLevelDown(*street)) return "BTN_LandMenuLevelDown";
        return player.Landowner().CanMortgage(land) ? "BTN_LandMenuMortgage" : "";
    }
    // With 400 in hand 250 is spare, so a mortgage that costs 249 is lifted and one that costs 250
    // is not.
    const int spare = player.Money() - Reserve;
    if (land.IsMortgaged()) return spare > land.UnMortgageCost() ? "BTN_LandMenuUnMortgage" : "";
    return street && player.CanLevelUp(*street) && spare > street->UpgradeCost() ? "BTN_LandMenuLevelUp" : "";
}

bool HasChores() {
    const auto& lands = Board::CurPlayer().Lands();
    return std::any_of(lands.begin(), lands.end(), [](const PropertyLand* land) { return !ChoreFor(*land).empty(); });
}

bool LeadsToChore(const Selectable& control) {
    if (Board::CurPlayer().IsBot() || !Board::IsMoversDevice()) return false;
    if (control.Name() == "BTN_MyProperties") return HasChores();
    // With no square selected, any item with a chore will do. Otherwise another item counts only
    // once the selected square has no chore left, so one square is finished before the next is
    // opened.
    const PropertyLand* selected = Board::UIM().ActiveLandMenuView().GetLandMenu().SelectedLand();
    if (const auto* item = control.GetComponent<SelectableLandItem>())
        return &item->GetLand() != selected && !ChoreFor(item->GetLand()).empty() &&
               (!selected || ChoreFor(*selected).empty());
    // ChoreFor answers with an empty name for no chore, which a nameless control would otherwise
    // match.
    return selected && !control.Name().empty() && ChoreFor(*selected) == control.Name();
}

bool IsOverpriced() {
    const PropertyLand* lot = Board::CurLand().AsProperty();
    // A lot that costs 200 is overpriced from a high bet of 200 on. The weight of BTN_Bet then
    // falls from 40 to 0.1, below that of cancelling or waiting, both 10.
    return Board::AM().IsRunning() && lot && Board::AM().HighBetValue() >= lot->LandCost();
}

} // namespace

float Sensible(const Selectable& control) {
    // The chore and auction checks ask for the current player or land, so until there is a player
    // only the table counts.
    if (!Board::PM().FindCurPlayer()) return HabitOf(control).sensible;
    if (LeadsToChore(control)) return Eager;
    return control.Name() == "BTN_Bet" && IsOverpriced() ? Curious : HabitOf(control).sensible;
}

float Foolish(const Selectable& control) {
    return HabitOf(control).foolish;
}

// An object counts as below itself. Running out of parents leaves an empty object, and so the
// answer false.
bool IsBelow(SceneObject object, const SceneObject& ancestor) {
    while (object && object != ancestor) object = object.Parent();
    return static_cast<bool>(object);
}

bool IsForbidden(const Selectable& control) {
    constexpr std::string_view Names[] = {"BTN_GoToMenu", "BTN_ReturnToMenu", "BTN_Buy", "BTN_Open", "BTN_Rate"};
    return std::count(std::begin(Names), std::end(Names), control.Name()) > 0;
}

} // namespace vc::Inclinations
