/*
 * Turns game messages and button presses into close-up shots. A shot goes on through Enable and
 * off through Disable; both switch the object, tell the tokens and notify listeners, so a shot is
 * showing exactly while the object is active. LateUpdate closes a shot whose window has gone and
 * hands its running time to the scene. When the local player loses an online game without
 * disconnecting, _cameraBlocked makes the handlers ignore everything until GameOver.
 */
#include "presentation/cameras/LandCamera.h"

#include "core/roots/RootGame.h"
#include "players/BoardPlayer.h"
#include "players/PlayersManager.h"
#include "presentation/cameras/BoardGlobalCamera.h"
#include "presentation/windows/UiManager.h"
#include "rules/board/PropertyLand.h"
#include "rules/cards/Card.h"
#include "rules/results/GameOverManager.h"
#include "rules/turn/TurnManager.h"

namespace vc {
namespace {

// Both tests are needed: the device test alone would let a bot's turn through wherever the device
// counts as its mover's.
bool IsPersonsMoveHere() {
    return !BoardShortcuts::CurPlayer().IsBot() && BoardShortcuts::IsMoversDevice();
}

} // namespace

void LandCamera::Start() {
    BoardBehaviour::Start();
    GameObject().SetActive(false);
}

void LandCamera::HandleOnAction(const GameEventArgs& e) {
    // This has to come before the blocked check, or a player who lost earlier would never get the
    // winner's shot.
    if (e.Message == EMessage::GameOver) FollowMainCamera(false);
    if (_cameraBlocked) return;
    switch (e.Message) {
    case EMessage::BoardGameStarted:
        // A resumed turn in jail has been announced by now.
        if (_state != ELandCameraState::Prison) Disable();
        return;
    case EMessage::CameraStateChanged: return Disable();
    case EMessage::TurnTypeChanged: return OnTurnTypeChanged(e);
    case EMessage::PlayerTradeResourcesReceived: return OnTradeResourcesReceived();
    case EMessage::PlayerGetOutOfJail:
    case EMessage::BeforeRollDice: return DisableOnMoversDevice();
    case EMessage::PlayerMoveTimeOver:
    case EMessage::BeforeTurnEnd:
    case EMessage::BeforeAutorollExecute: return OnTurnInterrupted();
    case EMessage::LandReached: return OnLandReached();
    case EMessage::BeforeCardOpened: return OnCardOpened(e);
    case EMessage::CardClosed:
    case EMessage::AuctionFinished: return RestoreState();
    case EMessage::GameOver: return Enable(ELandCameraState::Win);
    case EMessage::NextCurrentPlayerSetted:
        // A turn that starts in jail keeps the shot it may already have.
        if (Turn().Type() != TurnManager::EType::InJail) DisableOnMoversDevice();
        return;
    case EMessage::BeforeAuctionStarts: return Enable(CurLand());
    case EMessage::PlayerLost: return OnPlayerLost(e.Data0.As<int>(), e.Data1.As<bool>());
    default: return;
    }
}

void LandCamera::HandleOnInteraction(const InteractionEventArgs& e) {
    if (_cameraBlocked) return;
    switch (e.Interaction) {
    case EInteraction::BuyPropBtnPressed:
    case EInteraction::TradeBtnPressed:
    case EInteraction::LandCloseBtnPressed:
    case EInteraction::AuctionCancelBtnPressed: return Disable();
    case EInteraction::LandItemBtnPressed:
    case EInteraction::LandMarkTouched: return Enable(*e.Data0.As<Land*>());
    default: return;
    }
}

// The interrupted shot is noted before _state changes, and only if it was showing. Asking again
// for the shot that is up keeps its clock running, while a different shot, or any shot after the
// camera was off, starts at 0.
void LandCamera::Enable(ELandCameraState state) {
    if (GOM().IsGameOver() && state != ELandCameraState::Win) return;
    _prevState = IsShowing() ? std::optional(_state) : std::nullopt;
    if (_prevState != state) _secondsIntoShot = 0;
    _state = state;
    Host().Set("shot", state);
    GameObject().SetActive(true);
    TellTokens(true);
    Invoke(0, [] { Messenger::Notify(EMessage::LandCameraActivated); });
}

// Relies on ownable squares having IDs below Win = 40: square 5 becomes shot 5, a valid value
// without a name in the enum.
void LandCamera::Enable(const Land& land) {
    Enable(static_cast<ELandCameraState>(land.ID()));
}

// A repeated call sends no second notice, and after game over the winner stays in view. _state and
// _prevState are left alone, which RestoreState needs.
void LandCamera::Disable() {
    if (!IsShowing() || GOM().IsGameOver()) return;
    GameObject().SetActive(false);
    TellTokens(false);
    Messenger::Notify(EMessage::LandCameraDeactivated);
}

// The marker over the token whose turn it is helps in a view of the board, but in a close-up it hangs in front of the
// building.
void LandCamera::TellTokens(bool closeUp) const {
    if (!Root().playersManager) return;
    for (const BoardPlayer* player : PM().Players()) player->GameObject().Set("closeUp", closeUp);
}

void LandCamera::DisableOnMoversDevice() {
    if (IsMoversDevice()) Disable();
}

// Say shot 5 is up when a bonus card opens: _prevState becomes 5. Closing the card switches the
// camera off and then enables 5 again, provided a land or player window is still there. As nothing
// was showing at that moment, _prevState ends up empty and the clock restarts.
void LandCamera::RestoreState() {
    Disable();
    const UI::EState closed = UI::PreviousState();
    const bool wasInterrupted = closed == UI::EState::CardWindow || closed == UI::EState::AuctionWindow;
    if (wasInterrupted && _prevState && (UI::IsLandWnd() || UI::IsPlayerWnd())) Enable(*_prevState);
}

// Following switches the object on without Enable, so the shot, the tokens and the listeners hear
// nothing of it. Ending it leaves the object active.
void LandCamera::FollowMainCamera(bool follow) {
    _cameraBlocked = follow;
    Host().Set("following", follow);
    if (follow) GameObject().SetActive(true);
}

void LandCamera::LateUpdate() {
    // A turn that goes on, here or on another device, closes windows without a word to this camera.
    const bool needsWindow = _state != ELandCameraState::Prison && !_cameraBlocked;
    if (needsWindow && BoardGlobalCamera::IsBoardOnTop()) return Disable();
    // Time is counted before the drawing check, so a shot does not fall behind during frames that
    // are skipped.
    _secondsIntoShot += App().Time().Delta();
    if (!App().IsDrawn()) return;
    Host().Set("seconds", _secondsIntoShot);
    Host().Set("besideList", UI::IsPlayerWnd());
}

void LandCamera::OnTurnTypeChanged(const GameEventArgs& e) {
    const bool jailTurnBegins = e.Data0.As<TurnManager::EType>() == TurnManager::EType::InJail &&
                                e.Data1.As<TurnManager::EState>() == TurnManager::EState::Roll;
    if (jailTurnBegins && IsPersonsMoveHere()) Enable(ELandCameraState::Prison);
}

void LandCamera::OnTradeResourcesReceived() {
    if (!UI::IsPlayerWnd()) return;
    const BoardPlayer* shown = UIM().ActiveTopBarPlayer();
    // A player who has traded away the last land has nothing left to show in close-up.
    if (shown && !shown->HasLands()) Disable();
}

void LandCamera::OnTurnInterrupted() {
    // A single-player game always drops the shot here. Otherwise it goes only if the local mover's
    // land menu must close, or if the current player stays in jail with the turn window up.
    if (IsSinglePlayer() || (IsLocalPlayerMove() && UIM().NeedCloseLandMenu()) ||
        (CurPlayer().StayInJail() && UI::IsTurnWnd()))
        Disable();
}

void LandCamera::OnLandReached() {
    const PropertyLand* property = CurLand().AsProperty();
    if (property && !property->IsOwned() && IsPersonsMoveHere()) Enable(*property);
}

// Not limited to the mover's device, unlike the shot of a free property.
void LandCamera::OnCardOpened(const GameEventArgs& e) {
    switch (e.Data2.As<Card::EEffectType>()) {
    case Card::EEffectType::Bonus: return Enable(ELandCameraState::CardBonus);
    case Card::EEffectType::Penalty: return Enable(ELandCameraState::CardPenalty);
    case Card::EEffectType::AdvanceTo: return Enable(ELandCameraState::CardAdvanceTo);
    case Card::EEffectType::GoToJail: return Enable(ELandCameraState::CardGoToJail);
    default: return;
    }
}

void LandCamera::OnPlayerLost(int playerId, bool byDisconnection) {
    if (IsMultiplayer() && !byDisconnection && GOM().GetPlayerResultData(playerId).IsMine()) FollowMainCamera(true);
}

} // namespace vc
