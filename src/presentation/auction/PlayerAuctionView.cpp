/*
 * Shows one bidder's money, amount and state, and sends that bidder's choices out as interactions.
 * Messages about a bidder carry an id in Data0, and a panel passes on to HandleOwnAction just
 * those with its own id. When the state becomes Enabled for a person at this device, the panel
 * starts choosing; the lowest bet then sets the slider, and each chosen value is announced and
 * shown. The Bet button sends the id alone, so the amount must have been announced before it.
 */
#include "presentation/auction/PlayerAuctionView.h"

#include "core/localization/Localization.h"
#include "core/utils/Utils.h"
#include "core/windows/UI.h"
#include "engine/EnumName.h"
#include "players/PlayersManager.h"
#include "players/auction/AuctionManager.h"
#include "presentation/auction/AuctionView.h"
#include "presentation/keypad/Calculator.h"
#include "rules/LogLine.h"

namespace vc {

void PlayerAuctionView::Awake() {
    // The object's name is the link between panel and player, so renaming it in the scene changes
    // whom the panel stands for.
    _id = PlayersManager::GetIdFromColorTypeStr(GameObject().Name());
    _txtBetValue = Find<Text>("TXT_BetValue");
    _sldrBet = Find<Slider>("SLDR_Bet");
}

void PlayerAuctionView::HandleOnAction(const GameEventArgs& e) {
    switch (e.Message) {
    case EMessage::BeforeAuctionStarts: return Reset();
    case EMessage::PlayerMoneyValueChanged: return ShowMoney();
    // Runs for every panel, not just the bidder's, so that the former leader loses the mark when
    // another player bids.
    case EMessage::BeforePlayerBet: GameObject().Set("leading", e.Data0.As<int>() == _id); [[fallthrough]];
    case EMessage::BeforePlayerPass:
    case EMessage::PlayerAuctionManagerStateChanged:
    case EMessage::PlayerAuctionManagerMinSldrValueSetted:
        if (e.Data0.As<int>() == _id) HandleOwnAction(e);
        return;
    default: return;
    }
}

void PlayerAuctionView::HandleOwnAction(const GameEventArgs& e) {
    if (e.Message == EMessage::PlayerAuctionManagerStateChanged) return ShowState(e.Data1.As<EState>());
    if (e.Message == EMessage::PlayerAuctionManagerMinSldrValueSetted) return OfferBid(e.Data1.As<int>());

    // Must be set before ShowState, which reads it to choose between the passed look and the given
    // state. A bet clears it again.
    _hasPassed = e.Message == EMessage::BeforePlayerPass;
    ShowState(EState::Disabled);
    ShowAmount(e.Data1.As<int>());
}

void PlayerAuctionView::OnButtonClick(const Button& button) {
    const std::string name = button.Name();
    if (name == "BTN_Bet") return Messenger::Notify(EInteraction::AuctionPlayerBetBtnPressed, _id);
    if (name == "BTN_Cancel") return Messenger::Notify(EInteraction::AuctionPlayerPassBtnPressed, _id);
    if (name == "BTN_Calc")
        GameObject().GetComponentInParent<AuctionView>()->Calc().Open([this](int amount) { ChooseBid(amount); });
}

void PlayerAuctionView::Update() {
    if (!IsMultiplayer()) return;
    const BoardPlayer* bidder = AM().GetBetPlayer();
    const bool isTimed = bidder && bidder->ID() == _id;
    GameObject().Set("timed", isTimed);
    if (!isTimed) return;
    // The timer may run a little below zero: -0.2 shows as 0, while 2.6 rounds to 3.
    GameObject().Set("seconds", std::lround(std::max(AM().Timer(), 0.f)));
    GameObject().Set("timeLeft", Clamp01(AM().Timer() / Constants::AuctionTimerStartValue));
}

void PlayerAuctionView::Reset() {
    const BoardPlayer* player = PM().FindPlayer(_id);
    // A colour that nobody plays has its panel hidden, and the rest of the reset is skipped
    // because it needs a player.
    GameObject().SetActive(player != nullptr);
    if (!player) return;

    _hasPassed = false;
    ShowState(EState::Disabled);
    GameObject().Set("leading", false);
    GameObject().Set("playerColor", player->GetColor());
    // Online the only computer player is the one that fills an empty seat, and it passes for a person.
    GameObject().Set("isComputer", player->IsBot() && IsSinglePlayer());
    Find<Text>("TXT_Name").SetText(Painted(player->GetColorString(), player->ShortenName()));
    ShowMoney();
    _txtBetValue.SetText(Utils::CurrencySymbol() + "...");
    _sldrBet.SetMinValue(0);
    // A player in debt gets a maximum of 0, which keeps the range from turning upside down.
    _sldrBet.SetMaxValue(std::max(player->Money(), 0));
}

void PlayerAuctionView::ShowMoney() const {
    if (const BoardPlayer* player = PM().FindPlayer(_id); player && UI::IsAuctionWnd())
        Find<Text>("TXT_Money")
            .SetText(Localization::GetFormattedText("DealHasMoney", Utils::GetFormatedPrice(player->Money())));
}

void PlayerAuctionView::ShowState(EState state) {
    // This flag guards OfferBid and ChooseSliderValue, so slider changes on a panel that is not
    // choosing, such as those made by Reset, announce no bet.
    _isChoosing = state == EState::Enabled && IsPlayedHere();
    GameObject().Set("mayAct", IsPlayedHere());
    GameObject().Set("look", EnumName(_hasPassed ? EState::Passed : state));
}

// Needs the Enabled state to have been shown first, otherwise the offer is dropped. The slider may
// go down to lowestBet, but the first proposal lies one minimum difference above it.
void PlayerAuctionView::OfferBid(int lowestBet) {
    if (!_isChoosing) return;
    _sldrBet.SetMinValue(lowestBet);
    ChooseBid(lowestBet + Constants::AuctionNextBetMinDifference);
}

void PlayerAuctionView::ChooseBid(int value) {
    _sldrBet.SetValue(value);
    // The slider says nothing when it stands there already.
    ChooseSliderValue();
}

void PlayerAuctionView::ChooseSliderValue() {
    if (!_isChoosing) return;
    // The cast drops the fraction, so a slider at 70.9 bids 70.
    const int value = static_cast<int>(_sldrBet.GetValue());
    Messenger::Notify(EInteraction::AuctionPlayerBetValueChanged, _id, value);
    ShowAmount(value);
}

void PlayerAuctionView::ShowAmount(int value) const {
    _txtBetValue.SetText(Utils::GetFormatedPrice(value));
}

bool PlayerAuctionView::IsPlayedHere() const {
    const BoardPlayer* player = PM().FindPlayer(_id);
    return player && player->IsPersonHere();
}

} // namespace vc
