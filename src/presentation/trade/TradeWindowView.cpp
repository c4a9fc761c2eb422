/*
 * Shows the phase of a trade and turns the window's buttons into interaction messages. Each change
 * of the trade's state runs ShowState, which sets the guidance and what may be pressed; Update
 * adds the move timer online and the back key. CanEdit is the shared test of whether the person at
 * this device may act, and the panels and items of the window use it too.
 */
#include "presentation/trade/TradeWindowView.h"

#include "core/localization/Localization.h"
#include "core/windows/WindowsManager.h"
#include "engine/EnumName.h"
#include "players/BoardPlayer.h"
#include "presentation/keypad/Calculator.h"
#include "rules/turn/StatusManager.h"

namespace vc {

using EState = TradeManager::EState;

void TradeWindowView::Awake() {
    _calc = Find<Calculator>("Calculator");
    _dragContainerGo = Find("DragContainer");
    _btnCancel = Find<Button>("BTN_TradeCancel");
}

void TradeWindowView::Start() {
    BoardView::Start();
    _phases = TM().OnChanged.Subscribe([this](EState state) { ShowState(state); });
}

void TradeWindowView::HandleOnAction(const GameEventArgs& e) {
    if (e.Message == EMessage::TradeManagerItemsPositionsReset) _calc->CloseWithoutBet();
}

void TradeWindowView::OnButtonClick(const Button& button) {
    const std::string name = button.Name();
    if (name == "BTN_TradeDeal") return Messenger::Notify(EInteraction::TradeDealBtnPressed);
    if (name == "BTN_TradeCancel") return Messenger::Notify(EInteraction::TradeCancelBtnPressed);
    if (name == "BTN_TransferDevice") Messenger::Notify(EInteraction::TradeTransferDeviceBtnPressed);
}

bool TradeWindowView::CanEdit() {
    return TM().IsEditable() && TM().CurTradePlayer()->IsPersonHere();
}

void TradeWindowView::Update() {
    if (!UI::IsTradeWnd()) return;
    if (IsMultiplayer()) ShowMoveTime();
    if (App().Input().KeyDown(Key::Escape)) OnBackKey();
}

void TradeWindowView::ShowMoveTime() const {
    GameObject().Set("timed", SM().TimerEnabled());
    // The timer may run below zero, so it is cut off there; 12.6 seconds shows as 13.
    GameObject().Set("seconds", std::lround(std::max(SM().Timer(), 0.f)));
    GameObject().Set("timeLeft", Clamp01(SM().Timer() / Constants::PlayerMoveTime));
}

void TradeWindowView::OnBackKey() {
    // An open calculator takes the key first, so leaving the trade from there needs a second
    // press.
    if (_calc->IsOpened())
        _calc->CloseWithoutBet();
    else if (_btnCancel.IsUsable())
        Messenger::Notify(EInteraction::TradeCancelBtnPressed);
}

void TradeWindowView::ShowState(EState state) {
    GameObject().Set("phase", EnumName(state));
    GameObject().Set("mayAct", CanEdit());
    GameObject().Set("mayAnswer", ShowsDealButtons(state));
    Find<Text>("TXT_Guidance").SetText(Guidance(state));
    // Online the other party sees nothing of a trade until it is offered.
    if (IsMultiplayer() && state == EState::Respond && CanEdit()) WM().OpenWindow(*GameObject().GetComponent<Window>());
}

// On one device the person may still take back an offer while a computer player weighs it: "Reject" withdraws it, and
// "Accept" leaves the answer to the computer player.
bool TradeWindowView::ShowsDealButtons(EState state) {
    // While the device changes hands nobody may answer, so this comes before the single-player
    // case, which would otherwise show the buttons.
    if (state == EState::TransferDevice) return false;
    return IsSinglePlayer() || CanEdit();
}

std::string TradeWindowView::Guidance(EState state) {
    const std::string holder = TM().CurTradePlayer()->PainedName();
    const std::string other = TM().NotCurrentTradePlayer()->PainedName();
    // The hand-over hint names the player who is to receive the device, not the current holder. It
    // is tested before CanEdit, so it appears whether or not the trade can be edited in that
    // phase.
    if (state == EState::TransferDevice) return Localization::GetFormattedText("TradeHandOverHint", other);
    if (!CanEdit()) return Localization::GetFormattedText("TradeWaitHint", holder);
    return Localization::GetFormattedText(state == EState::Offer ? "TradeOfferHint" : "TradeRespondHint", holder);
}

} // namespace vc
