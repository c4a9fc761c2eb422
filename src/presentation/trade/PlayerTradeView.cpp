/*
 * Fills one side of the trade window from a player's trader and passes money edits back to it. A
 * change of phase selects the player and subscribes to that trader, whose changes then run
 * ShowSide and ShowItems. Edits take the opposite way, from the slider or calculator into
 * SetTradeMoney. The `_isShowing` flag keeps the two directions apart, so that showing a sum is
 * not taken for an edit.
 */
#include "presentation/trade/PlayerTradeView.h"

#include "core/localization/Localization.h"
#include "core/utils/ColorUtils.h"
#include "core/utils/Utils.h"
#include "core/windows/UI.h"
#include "engine/EnumName.h"
#include "players/BoardPlayer.h"
#include "players/trade/PlayerTradeManager.h"
#include "presentation/keypad/Calculator.h"
#include "presentation/trade/TradeItem.h"
#include "presentation/trade/TradeWindowView.h"
#include "rules/board/LandsManager.h"
#include "rules/cards/CardsManager.h"

#include <algorithm>

namespace vc {
namespace {

template <class Item> bool Contains(const std::vector<Item*>& items, const Item* item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

} // namespace

void PlayerTradeView::Awake() {
    _sldrMoney = Find<Slider>("SLDR_Money");
    _txtMoney = Find<Text>("TXT_MoneyValue");
    _idleContentGo = Find("IdleContent");
    _dealContentGo = Find("DealContent");
    _moneyItem = Find<TradeItem>("TradeMoney");
    // Value changes are ignored while the slider is pressed, so letting go has to submit the final
    // sum.
    _sldrMoney.Connect("pressedChanged", *this, [this] { SetTradeMoney(); });
}

void PlayerTradeView::Start() {
    BoardView::Start();
    _phases = TM().OnChanged.Subscribe([this](TradeManager::EState) { OnPhaseChanged(); });
}

void PlayerTradeView::HandleOnAction(const GameEventArgs& e) {
    // Placing an item makes it the last of its list, so showing them all again in sequence
    // restores the order.
    if (e.Message == EMessage::BeforeTradeItemResetIdleOrder) ShowItems();
    // A name is cut shorter once the window is on top, and the first phase comes before it is.
    if (e.Message == EMessage::UIStateChanged && UI::IsTradeWnd() && _player) ShowName();
}

void PlayerTradeView::OnButtonClick(const Button& button) {
    if (button.Name() != "BTN_Calc") return;
    GameObject().GetComponentInParent<TradeWindowView>()->Calc().Open([this](int amount) {
        // The typed amount is forced into the allowed range: 900 with a maximum of 500 becomes
        // 500. `_player` is read when the amount arrives, not when the calculator opens.
        _player->Trader().SetTradeMoney(std::clamp(amount, 0, _player->Trader().MaxTradeMoney()));
    });
}

void PlayerTradeView::OnSliderValueChanged(const Slider& slider) {
    _txtMoney.SetText(Utils::GetFormatedPrice(static_cast<int>(slider.GetValue())));
    SetTradeMoney();
}

// The sum counts once the slider is let go, so that a drag is one change of the offer and not hundreds.
void PlayerTradeView::SetTradeMoney() {
    // ShowSide also moves the slider; without the `_isShowing` test that would write the shown sum
    // back into the trade.
    if (_isShowing || _sldrMoney.Get<bool>("pressed") || !TradeWindowView::CanEdit()) return;
    _player->Trader().SetTradeMoney(static_cast<int>(_sldrMoney.GetValue()));
}

// The person at this device is on the left; of two such people, the one who opened the trade.
BoardPlayer& PlayerTradeView::PartyToShow() const {
    BoardPlayer& from = *TM().PlayerTradeFrom();
    BoardPlayer& to = *TM().PlayerTradeTo();
    // If a computer player opens a trade with the person here, this is false and the left panel,
    // "TradeFromPlayer", shows the other party. With nobody here on either side, the creator is on
    // the left. The two panels test the same value against opposite names, so they never show the
    // same party.
    const bool creatorIsLeft = from.IsPersonHere() || !to.IsPersonHere();
    return creatorIsLeft == (GameObject().Name() == "TradeFromPlayer") ? from : to;
}

void PlayerTradeView::OnPhaseChanged() {
    // The player is set before the subscription, because ShowSide reads everything through
    // `_player`.
    _player = &PartyToShow();
    _sideChanges = _player->Trader().OnSideChanged.Subscribe([this] { ShowSide(); });
    GameObject().Set("playerColor", _player->GetColor());
    GameObject().Set("holdsTrade", TM().IsHeldBy(*_player));
    ShowName();
    Find<Text>("TXT_Money")
        .SetText(Localization::GetFormattedText("DealHasMoney", Utils::GetFormatedPrice(_player->Money())));
}

// The head of the panel is in the player's colour already, so the name stands in the ink that reads on it.
void PlayerTradeView::ShowName() const {
    Find<Text>("TXT_Name").SetText(_player->ShortenName());
}

void PlayerTradeView::ShowSide() {
    const PlayerTradeManager& trader = _player->Trader();
    const std::string price = Utils::GetFormatedPrice(trader.TradeMoney());
    _isShowing = true;
    // The maximum goes first, so that the sum is set within the new range: 300 would not fit under
    // an earlier maximum of 100.
    _sldrMoney.SetMaxValue(trader.MaxTradeMoney());
    _sldrMoney.SetValue(trader.TradeMoney());
    _isShowing = false;
    _txtMoney.SetText(price);
    _moneyItem->GameObject().Set("title", price);
    ShowItems();
}

void PlayerTradeView::ShowItems() {
    const TradingData& side = _player->Trader().Side();
    ShowItem(*_moneyItem, ETradeItem::Money, 0, true);
    // ShowItem activates whatever it places, so hiding a sum of zero has to come after it.
    _moneyItem->GameObject().SetActive(side.money != 0);

    auto lands = LM().Properties();
    std::ranges::sort(lands, {}, &PropertyLand::ListPlace);
    for (const PropertyLand* land : lands) {
        // A land that changed owner or can't be traded is hidden, not destroyed, and its item is
        // used again if it returns. Testing with `contains` first matters, since `[]` would add a
        // null entry for a land that never had an item.
        if (land->Owner() == _player && TradeManager::IsTradable(*land))
            ShowItem(GetTradeLandItem(*land), ETradeItem::Land, land->ID(), Contains(side.lands, land));
        else if (_landItems.contains(land->ID()))
            _landItems[land->ID()]->GameObject().SetActive(false);
    }
    for (const FreeCard& card : CardM().FreeCards()) {
        if (card.Holder() == _player)
            ShowItem(GetTradeCardItem(card), ETradeItem::Card, card.Id(), Contains(side.freeCards, &card));
        else if (_cardItems.contains(card.Id()))
            _cardItems[card.Id()]->GameObject().SetActive(false);
    }
}

void PlayerTradeView::ShowItem(TradeItem& item, ETradeItem type, int id, bool isInDeal) {
    item.Bind(type, id, _player->ID());
    item.PlaceIn(isInDeal ? _dealContentGo : _idleContentGo);
    item.GameObject().SetActive(true);
}

TradeItem& PlayerTradeView::GetTradeLandItem(const PropertyLand& land) {
    // A reference into the map: `[]` adds a null entry for a new land, and the assignment below
    // fills it. Name, group and colour are set once, while the mortgage mark and the note are
    // refreshed on every call because they can change during the game.
    TradeItem*& item = _landItems[land.ID()];
    if (!item) {
        item = MakeItem("BoardItem/TradeLand");
        const SceneObject& object = item->GameObject();
        object.SetName(EnumName(land.ELandID()));
        object.Set("title", land.Name());
        object.Set("group", EnumName(land.GetGroup().Type()));
        object.Set("color", land.GetGroup().GetColor());
    }
    item->GameObject().Set("mortgaged", land.IsMortgaged());
    item->GameObject().Set("note", land.IsMortgaged() ? Localization::GetText("TradeMortgaged")
                                                      : Utils::GetFormatedPrice(land.LandCost()));
    return *item;
}

TradeItem& PlayerTradeView::GetTradeCardItem(const FreeCard& card) {
    TradeItem*& item = _cardItems[card.Id()];
    // Nothing shown on a card changes after it is made, so an existing item is returned as it is.
    if (!item) {
        item = MakeItem("BoardItem/TradeCard");
        const SceneObject& object = item->GameObject();
        object.SetName(CardItemName());
        object.Set("title", Localization::GetText("JailFreeCard") + " (" +
                                Utils::GetFormatedPrice(Constants::JailFreePayValue) + ")");
        object.Set("color", ColorUtils::Bank);
    }
    return *item;
}

std::string PlayerTradeView::CardItemName() {
    std::string name = Localization::GetText("JailFreeCard");
    std::erase(name, ' ');
    return name;
}

TradeItem* PlayerTradeView::MakeItem(std::string_view templatePath) const {
    // New items start in the idle list; ShowItem then moves them to the list where they belong.
    return App().Scenes().Instantiate(templatePath, _idleContentGo).GetComponent<TradeItem>();
}

} // namespace vc
