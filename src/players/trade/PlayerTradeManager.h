#pragma once

#include "players/IPlayerManager.h"
#include "players/trade/TradeOffer.h"

namespace vc {

/// One player's side of a trade: the squares, jail-free cards and money that the player gives, and the requests that
/// the player makes while the trade is in its hand.
class PlayerTradeManager : public IPlayerManager {
public:
    using IPlayerManager::IPlayerManager;

    void Awake() override;
    void HandleOnAction(const GameEventArgs& e) override;
    void HandleOnInteraction(const InteractionEventArgs& e) override;

    const TradingData& Side() const { return _side; }
    int TradeMoney() const { return _side.money; }
    /// The most that this side can put in.
    int MaxTradeMoney() const;
    /// A request of the party with the hand, for either side.
    void SetTradeMoney(int money);

    /// Raised whenever what this side gives has changed.
    Event<> OnSideChanged;

protected:
    // Requests; they count only while the trade is in this player's hand.
    void Deal();
    void CancelTrade();

private:
    void OnTradeStarted(const std::vector<int>& demandedLandIds);
    void BeginSide(TradingData demanded, TradingData proposed);
    bool CanDeal() const;
    bool CanSetMoney(int money) const;
    bool CanMoveItem(int itemId, int type, int ownerId) const;
    bool CanGive(int itemId, ETradeItem type) const;
    bool CanGiveSide() const;
    void RequestItemMove(int itemId, ETradeItem type, int ownerId);
    void MoveItem(int itemId, ETradeItem type);
    void Receive(const TradingData& data);

    void SetTradeMoneyExecute(int money);
    void SendBeforeDeal();
    void SendBeforeTradeCancel();
    void SendTradeRoleSettedMsg(int playerId, bool isCreator);
    void SendBeforeTradeItemExecuteMsg(int itemId, int type, int ownerId);

    TradingData _side;
};

} // namespace vc
