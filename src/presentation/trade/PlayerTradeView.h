#pragma once

#include "core/BoardView.h"
#include "players/trade/TradeOffer.h"

#include <map>

namespace vc {

class TradeItem;

/// One party's panel in the trade window: what the player keeps, what the player gives, and the money slider. It shows
/// the player's `PlayerTradeManager` and holds no part of the trade itself.
class PlayerTradeView : public BoardView {
public:
    void Awake() override;
    void Start() override;
    void HandleOnAction(const GameEventArgs& e) override;
    void OnButtonClick(const Button& button) override;
    void OnSliderValueChanged(const Slider& slider) override;

    /// A jail-free card's item is named after the pass, without its spaces.
    static std::string CardItemName();

private:
    BoardPlayer& PartyToShow() const;
    void OnPhaseChanged();
    void ShowName() const;
    void ShowSide();
    void ShowItems();
    void ShowItem(TradeItem& item, ETradeItem type, int id, bool isInDeal);
    TradeItem& GetTradeLandItem(const PropertyLand& land);
    TradeItem& GetTradeCardItem(const FreeCard& card);
    TradeItem* MakeItem(std::string_view templatePath) const;
    void SetTradeMoney();

    BoardPlayer* _player = nullptr;
    Slider _sldrMoney;
    Text _txtMoney;
    SceneObject _idleContentGo, _dealContentGo;
    TradeItem* _moneyItem = nullptr;
    // Made when first needed: most squares never enter a trade.
    std::map<int, TradeItem*> _landItems, _cardItems;
    Subscription _phases, _sideChanges;
    bool _isShowing = false;
};

} // namespace vc
