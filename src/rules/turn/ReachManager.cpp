/*
 * Carries out what happens when the current player's token passes Start or comes to rest on a
 * square. Movement messages are noted in `_due` and then passed to `Request`, naming one of the
 * methods registered in `Awake`. The conditions given there compare a call with `_due`, and each
 * effect clears its own entry as it starts, so the same call does not match twice. `_due` must
 * therefore be set before `Request`. Resting on another player's property leads to a second
 * request of this kind, for the rent.
 */
#include "rules/turn/ReachManager.h"

#include "core/roots/RootGame.h"
#include "core/utils/Utils.h"
#include "players/PlayersManager.h"
#include "rules/LogLine.h"
#include "rules/TokenMover.h"
#include "rules/board/LandsManager.h"
#include "rules/board/TaxLand.h"
#include "rules/turn/TurnManager.h"

#include <algorithm>

namespace vc {
namespace {

using Localization::GetFormattedText;
using Utils::GetFormatedPrice;

// The move type that `ExecuteLandEffect` compares with, to tell a teleport from a move by steps.
constexpr int TeleportMove = 1;

/// Logs that the current player has stopped on the square, and what comes of it.
void SendReachLandLogMessage(const Land& land, const std::string& outcome = {}) {
    const std::string name = BoardShortcuts::CurPlayer().PainedName();
    const std::string stopped = GetFormattedText("PlayerHasStoppedOnProperty", name, land.PainedName());
    BoardShortcuts::SetLogInfo(outcome.empty() ? stopped : stopped + " " + outcome);
}

/// For the squares that leave the player nothing to decide.
void FinishLanding(const Land& land, const std::string& outcome = {}) {
    // The log line for the square goes first, and the turn's check for a doubled roll follows it.
    SendReachLandLogMessage(land, outcome);
    BoardShortcuts::Turn().CheckDoubleRollLogMsg();
}

// The tax is taken in full without a look at the player's money.
void PayTax(const TaxLand& land) {
    BoardShortcuts::CurPlayer().ChangeMoneyValue(-land.Tax());
    FinishLanding(land, GetFormattedText("Pay", GetFormatedPrice(land.Tax())));
}

void ReachFreeProperty(const PropertyLand& land, const BoardPlayer& player) {
    Messenger::Notify(EMessage::LandFreePropertyReached);
    std::string outcome = Localization::GetText("ThisPropertyIsUnowned");
    // Money equal to the cost is enough: with 200 for a property of 200, nothing is added to the
    // line.
    if (player.Money() < land.LandCost())
        outcome += " " + GetFormattedText("PlayerHasNotEnoughMoneyToBuyProperty", player.PainedName());
    SendReachLandLogMessage(land, outcome);
}

} // namespace

void ReachManager::Awake() {
    // The salary is paid only while one is due, and `PaySalary` clears the mark.
    AddTwin("LandPassedEffectExecute", &ReachManager::LandPassedEffectExecute, From::Mover).When([this] {
        return _due.salary;
    });
    AddTwin("CheckStartPass", &ReachManager::CheckStartPass, From::Mover).When([this](int side) {
        return _due.salary && side == 0;
    });
    // Both the kind of move and the square must agree with what this device has seen itself. With
    // no move noted, `_due.moveType` is empty and equals no number.
    AddTwin("ExecuteLandEffect", &ReachManager::ExecuteLandEffect, From::Mover).When([this](int moveType, int landId) {
        return _due.moveType == moveType && landId == CurLand().ID();
    });
    // The amount must be the rent that `ChargeRent` noted here, and the receiver the owner of the
    // current property.
    AddTwin("ReceiveRentIncome", &ReachManager::ReceiveRentIncome, From::Mover).When([this](int playerId, int money) {
        return _due.rent == money && LM().CurPropertyLand().OwnerPlayer() == PM().FindPlayer(playerId);
    });
}

void ReachManager::HandleOnAction(const GameEventArgs& e) {
    switch (e.Message) {
    case EMessage::PlayerStepCompleted: return OnStepCompleted();
    case EMessage::PlayerTeleportMoveSideChanged: return OnTeleportSideChanged(e.Data0.As<int>());
    case EMessage::PlayerMoveCompleted: return OnMoveCompleted(e.Data1.As<int>());
    case EMessage::BeforeRollDice:
    // Whatever was not carried out lapses with a new roll or a new player, so a late call finds
    // nothing due.
    case EMessage::NextCurrentPlayerSetted: _due = {}; return;
    default: return;
    }
}

// Online the token has hopped on by the time the twin runs, so whether this was its last step is noted now.
void ReachManager::OnStepCompleted() {
    if (CurLand().Type() != Land::EType::Start) return;
    // Replaces all of `_due`, not just the salary. If the mover counts 1 step as Start is reached,
    // the token stops there and earns the higher salary; with 4 it is passing and earns the normal
    // one.
    _due = {.salary = true, .stopsOnStart = Root().Mover().NumberOfSteps() == 1};
    Request(&ReachManager::LandPassedEffectExecute);
}

void ReachManager::OnTeleportSideChanged(int side) {
    // Only side 0 earns a salary. `stopsOnStart` stays false here, so it is the normal one.
    if (side != 0) return;
    _due = {.salary = true};
    Request(&ReachManager::CheckStartPass, side);
}

void ReachManager::OnMoveCompleted(int moveType) {
    // Sets this member alone, so that a salary still waiting to be paid stays due.
    _due.moveType = moveType;
    Request(&ReachManager::ExecuteLandEffect, moveType, CurLand().ID());
}

void ReachManager::LandPassedEffectExecute() {
    PaySalary();
}

void ReachManager::CheckStartPass(int /*side*/) {
    PaySalary();
}

void ReachManager::PaySalary() {
    _due.salary = false;
    // Stopping on Start replaces the normal salary with the higher one; they are not added
    // together.
    if (_due.stopsOnStart) return OnStartReached();
    CurPlayer().ChangeMoneyValue(Constants::LandStartNormalSalary);
    LogLine("PlayerPassingAndCollects", CurPlayer().PainedName(), LM().GetLand(ELand::Land0Start).Name(),
            GetFormatedPrice(Constants::LandStartNormalSalary));
}

// Reached by two routes: from `PaySalary` for a move by steps that ends on Start, and from
// `ExecuteLandEffect` for a teleport that ends there.
void ReachManager::OnStartReached() {
    BoardPlayer& player = CurPlayer();
    player.ChangeMoneyValue(Constants::LandStartHightSalary);
    FinishLanding(CurLand(), GetFormattedText("PlayerCollects", player.PainedName(),
                                              GetFormatedPrice(Constants::LandStartHightSalary)));
}

void ReachManager::ExecuteLandEffect(int moveType, int landId) {
    // Cleared before the effect runs, so that a repeated call no longer meets its condition.
    _due.moveType.reset();
    Land& land = LM().GetLand(landId);
    switch (land.Type()) {
    case Land::EType::Start:
        // A step move was paid on its last step.
        if (moveType == TeleportMove) OnStartReached();
        break;
    case Land::EType::Chest:
    // Only the stop is logged here; the square has no further effect in this method.
    case Land::EType::Chance: SendReachLandLogMessage(land); break;
    case Land::EType::Tax: PayTax(static_cast<TaxLand&>(land)); break;
    case Land::EType::Jail:
        // A player who is in jail is no visitor, and gets no log line here.
        if (!CurPlayer().InJail()) FinishLanding(land, Localization::GetText("JustVisiting"));
        break;
    case Land::EType::Parking: FinishLanding(land); break;
    case Land::EType::PoliceStation:
        CurPlayer().Jailer().GoToJail();
        // Logged without the doubled-roll check that `FinishLanding` would add.
        SendReachLandLogMessage(land, GetFormattedText("PlayerGoesToJail", CurPlayer().PainedName()));
        break;
    case Land::EType::RealEstate:
    case Land::EType::Transport:
    case Land::EType::Utility: ReachProperty(*land.AsProperty()); break;
    }
    // Sent for every kind of square, after its effect and log line. For a rented property, the
    // rent has been requested by then.
    Messenger::Notify(EMessage::LandReached);
}

void ReachManager::ReachProperty(PropertyLand& land) {
    const BoardPlayer& player = CurPlayer();
    // The test for an owner comes first, because `ChargeRent` uses the owner without checking for
    // null.
    if (!land.IsOwned()) return ReachFreeProperty(land, player);
    if (land.Owner() == &player) return LogLine("PlayerHasStoppedOnHisProperty", player.PainedName());
    ChargeRent(land);
}

void ReachManager::ChargeRent(PropertyLand& land) {
    const int ownerId = land.Owner()->ID();
    Messenger::Notify(EMessage::LandCompetitorPropertyReached, ownerId);
    // Called for a mortgaged property too, ahead of the test that ends the method without payment.
    const int rent = land.TakeRent();
    if (land.IsMortgaged()) return LogLine("PlayersPropertyIsMortgagedNoRentIsRequired", CurPlayer().PainedName());

    // Noted before the request, whose condition compares the amount with it.
    _due.rent = rent;
    Request(&ReachManager::ReceiveRentIncome, ownerId, rent);
    LogLine("PlayerHasStoppedAtOpponentsPropertyAndPays", CurPlayer().PainedName(), GetFormatedPrice(rent));
}

// The payer is charged in full, but the owner gets only what was there; the rest is a debt that the roster settles.
void ReachManager::ReceiveRentIncome(int playerId, int money) {
    _due.rent.reset();
    BoardPlayer& owner = PM().GetPlayer(playerId);
    // Worked out before the payer is charged. With 50 in hand and a rent of 200, 50 is covered:
    // the owner receives 50 and is owed 150 more, and the payer ends at -150. A payer already
    // below 0 covers nothing.
    const int covered = std::clamp(CurPlayer().Money(), 0, money);
    // Added to what is already owed, so an earlier debt is not lost.
    owner.SetDebtFromCurPlayer(owner.DebtFromCurPlayer() + money - covered);
    CurPlayer().ChangeMoneyValue(-money);
    if (covered > 0) owner.ChangeMoneyValue(covered);
}

} // namespace vc
