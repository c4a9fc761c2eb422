/*
 * Runs the controls of the player on the move: it charges a throw while the roll button is held,
 * sends the player's choices, and decides what shows. Messages that may change the turn all end in
 * one recalculation, which reads the current state and keeps no record of what was visible before.
 * Two timers cut across this: one hides the controls during a purchase, the other refuses presses
 * that follow too closely. The charge lives from press to release and is dropped when the window
 * on top changes.
 */
#include "presentation/turn/TurnWindowView.h"

#include "core/localization/Localization.h"
#include "core/utils/Utils.h"
#include "core/windows/WindowsManager.h"
#include "players/BoardPlayer.h"
#include "rules/dice/RollDiceManager.h"
#include "rules/turn/StatusManager.h"
#include "rules/turn/TurnManager.h"

namespace vc {
namespace {

constexpr float FullChargeSeconds = 1.75f;
// The strength of a roll button released at once. A full bar gives 1, and the values between
// follow in a straight line.
constexpr float WeakestThrow = 0.3f;
constexpr float DoubleTapSeconds = 0.45f;

} // namespace

void TurnWindowView::Awake() {
    _turnGo = Find("Turn");
    _inJailGo = Find("InJail");
    _inDebtGo = Find("InDebt");
    _bankruptGo = Find("BTN_Bankrupt");
    _myPropertiesGo = Find("OwnProperties");
    _inJailPayBtnGo = Find("BTN_InJailPay");
    _inJailFreeCardBtnGo = Find("BTN_InJailUseCard");
    _rollDiceBtnGos = FindAllInTree(GameObject(), "BTN_TurnRollDice");
    _endTurnGos = FindAllInTree(GameObject(), "BTN_TurnOver");
    _imgProgressBar = FindAllInTree<Image>(GameObject(), "IMG_ProgressBar");
    Find<Text>("TXT_InJailPay")
        .SetText(Localization::GetFormattedText("PayOff", Utils::GetFormatedPrice(Constants::JailFreePayValue)));

    Expose("OnButtonDown", [this] { OnButtonDown(); });
    Expose("OnButtonUp", [this] { OnButtonUp(); });
    Expose("DefaultProgressBar", [this] { DefaultProgressBar(); });
}

void TurnWindowView::Update() {
    // The charge grows by the share of the full time that the frame took: 0.035 s adds 0.02. Once
    // full it stays at 1 for as long as the button is held.
    if (_activeForceThrow) SetCharge(Clamp01(_forceThrow + App().Time().Delta() / FullChargeSeconds));
}

void TurnWindowView::HandleOnAction(const GameEventArgs& e) {
    switch (e.Message) {
    case EMessage::BoardGameStarted:
    case EMessage::NextCurrentPlayerSetted: return OnTurnBegan();
    case EMessage::TurnStateChanged:
    case EMessage::TurnTypeChanged:
    case EMessage::PlayerMoneyValueChanged:
    case EMessage::PlayerTradeResourcesReceived:
    case EMessage::PlayerMoveStarted:
    case EMessage::PlayerInJailRollCompleted:
    case EMessage::LandReached:
    case EMessage::CardClosed: return UpdateControls();
    case EMessage::BeforeRollDice:
        // The mover's other windows are cleared first, so that the controls are worked out after
        // the windows have changed.
        if (IsMoversDevice()) WM().Clear();
        return UpdateControls();
    case EMessage::UIStateChanged: return OnUIStateChanged();
    default: return;
    }
}

void TurnWindowView::HandleOnInteraction(const InteractionEventArgs& e) {
    if (e.Interaction == EInteraction::BuyPropBtnPressed) MakeDelay(Constants::LandBuyAnimationDelay);
}

void TurnWindowView::OnButtonClick(const Button& button) {
    const std::string name = button.Name();
    // This button neither waits for the rest after a press nor starts one. In the branches below
    // AcceptPress stands last, because it starts the rest: a press that the rules refuse must not
    // block the next one.
    if (name == "BTN_MyProperties")
        Messenger::Notify(EInteraction::ShowPlayerPropertiesBtnPressed, CurPlayer().ID());
    else if (name == "BTN_TurnOver" && Turn().CanOver() && AcceptPress())
        CurPlayer().SendBeforeTurnOverMsg();
    else if (button == _bankruptGo && Turn().CanBankrupt() && AcceptPress())
        CurPlayer().SendBunkruptMsg();
    else if (button == _inJailPayBtnGo && AcceptPress())
        Messenger::Notify(EInteraction::JailPayMoneyBtnPressed, Constants::JailFreePayValue);
    else if (button == _inJailFreeCardBtnGo && AcceptPress())
        Messenger::Notify(EInteraction::JailUseCardBtnPressed);
}

void TurnWindowView::OnButtonDown() {
    _activeForceThrow = true;
    SetCharge(0);
}

void TurnWindowView::OnButtonUp() {
    // Both values are read before the reset below clears them. A bar charged to one half gives 0.3
    // + 0.7 * 0.5 = 0.65.
    const bool wasCharging = _activeForceThrow;
    const float strength = std::lerp(WeakestThrow, 1.0f, _forceThrow);
    DefaultProgressBar();
    // A release counts only if its press is still charging; after a change of window the charge is
    // gone and nothing is rolled. The turn is asked again here, since it may have moved on while
    // the button was held.
    if (!wasCharging || Turn().IsMoveUnderWay() || !Turn().CanRoll() || !AcceptPress()) return;
    // The force is set before the message goes out, so that whoever handles the roll finds the
    // strength of this throw.
    RollDiceManager::Instance().SetThrowForce(strength);
    CurPlayer().SendBeforeRollDiceMsg();
}

void TurnWindowView::DefaultProgressBar() {
    _activeForceThrow = false;
    SetCharge(0);
}

void TurnWindowView::SetCharge(float charge) {
    _forceThrow = charge;
    for (const Image& bar : _imgProgressBar) bar.SetFillAmount(charge);
}

void TurnWindowView::OnTurnBegan() {
    // A delay left from the last turn would otherwise fire in this one and could show the controls
    // in the middle of a new purchase.
    _purchaseDelay.Cancel();
    _isPurchaseShowing = false;
    UpdateControls();
}

void TurnWindowView::OnUIStateChanged() {
    DefaultProgressBar();
    UpdateControls();
    // The button that closed the other window may have stood where the main one stands now.
    if (UI::IsTurnWnd() && UI::PreviousState() != UI::EState::MainBoardWindow) Rest();
}

void TurnWindowView::MakeDelay(float delay) {
    _isPurchaseShowing = true;
    UpdateControls();
    _purchaseDelay = Invoke(delay, [this] {
        // Online, when the move timer has run down this far, the controls stay hidden. The flag
        // then holds until OnTurnBegan or a later delay clears it.
        if (IsMultiplayer() && SM().Timer() <= Constants::PlayerBeforeTimeOverTime) return;
        _isPurchaseShowing = false;
        UpdateControls();
    });
}

void TurnWindowView::UpdateControls() {
    using EState = TurnManager::EState;
    if (!Turn().IsGameStarted()) return;
    // Everything below depends on this, so a running move, a purchase on show or a mover who is
    // not a person here hides all the controls at once.
    const bool canAct = !Turn().IsMoveUnderWay() && !_isPurchaseShowing && IsPersonHereOnMove();
    // The turn has one state at a time, so at most one of the roll, end and debt groups can show.
    const auto mayDo = [canAct](EState state) { return canAct && Turn().State() == state; };
    const bool isInJail = canAct && Turn().Type() == TurnManager::EType::InJail;

    _turnGo.SetActive(canAct && !isInJail);
    Utils::SetSceneObjectsActiveState(mayDo(EState::Roll), _rollDiceBtnGos);
    Utils::SetSceneObjectsActiveState(mayDo(EState::End), _endTurnGos);
    Utils::SetSceneObjectsActiveState(mayDo(EState::Bankrupt), {_inDebtGo, _bankruptGo});
    // In jail the button is still there for the roll and for a debt, but not once the turn can
    // only be ended.
    _myPropertiesGo.SetActive(canAct && CurPlayer().HasLands() && !(isInJail && mayDo(EState::End)));
    UpdateJailControls(isInJail && mayDo(EState::Roll));
}

void TurnWindowView::UpdateJailControls(bool isJailRoll) {
    _inJailGo.SetActive(isJailRoll);
    _inJailPayBtnGo.SetActive(isJailRoll && CurPlayer().CanPayForGetOutJail());
    _inJailFreeCardBtnGo.SetActive(isJailRoll && CurPlayer().HasJailFreeCard());
}

bool TurnWindowView::AcceptPress() {
    if (_pressGuard.IsRunning()) return false;
    Rest();
    return true;
}

void TurnWindowView::Rest() {
    Host().Set("resting", true);
    // A rest may begin while another runs, as when a window closes just after a press. Without the
    // cancel the older timer would end the new rest early: with rests begun at 0 and 0.3 s, at
    // 0.45 s instead of 0.75 s.
    _pressGuard.Cancel();
    _pressGuard = Invoke(DoubleTapSeconds, [this] { Host().Set("resting", false); });
}

} // namespace vc
