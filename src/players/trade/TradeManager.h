#pragma once

#include "core/network/BoardPunBehaviour.h"

namespace vc {

class AbstractPlayer;
class PropertyLand;

/// The trade in progress: its two parties, its phase, and whose hand it is in. The party with the hand edits both
/// sides and then offers, accepts or cancels; what each side gives is kept by that player's `PlayerTradeManager`.
class TradeManager : public BoardPunBehaviour {
public:
    /// `TransferDevice` lasts only between two people on one device.
    enum class EState { Offer, TransferDevice, Respond };

    void Awake() override;
    void HandleOnAction(const GameEventArgs& e) override;
    void HandleOnInteraction(const InteractionEventArgs& e) override;

    bool IsOpen() const { return _isOpen; }
    EState State() const { return _state; }

    // The parties of the latest trade; null before the first.
    BoardPlayer* PlayerTradeFrom() const { return _playerTradeFrom; }
    BoardPlayer* PlayerTradeTo() const { return _playerTradeTo; }
    BoardPlayer* CurTradePlayer() const { return _curTradePlayer; }
    BoardPlayer* NotCurrentTradePlayer() const { return PartnerOf(*_curTradePlayer); }
    /// Null for a player who is no party.
    BoardPlayer* PartnerOf(const BoardPlayer& player) const;

    /// A trade is open and in this player's hand.
    bool IsHeldBy(const BoardPlayer& player) const { return _isOpen && _curTradePlayer == &player; }
    /// A trade is open and not on its way from one person's hand to the other's.
    bool IsEditable() const { return _isOpen && _state != EState::TransferDevice; }
    /// An offer has been made in the latest trade.
    bool TradeOfferCreated() const { return _tradeOfferCreated; }
    /// Whether a person at this device is a party.
    bool IsLocalTradePlayer() const;
    /// Streets of a group with upgrades stay out of every trade.
    static bool IsTradable(const PropertyLand& land);

    /// Turns the answer to an offer into a counter-offer. The twins that change a side call it, so that no device can
    /// accept terms that the other party has not offered.
    void ResetState();

    /// Raised at the start of a trade and at every change of its phase.
    Event<EState> OnChanged;

private:
    void RequestTrade(const AbstractPlayer& partner, const std::vector<PropertyLand*>& lands);
    bool CanStartTrade(int toId, int fromId) const;
    void Begin(BoardPlayer& partner);
    void MakeOffer();
    void SwitchPlayerHandle();
    void Complete();
    void Cancel();
    void Close();
    void SetState(EState state);

    void SendBeforeTradeStartMsg(int toId, const std::vector<int>& landIds, int fromId);

    BoardPlayer* _playerTradeFrom = nullptr;
    BoardPlayer* _playerTradeTo = nullptr;
    BoardPlayer* _curTradePlayer = nullptr;
    EState _state = EState::Offer;
    bool _isOpen = false;
    bool _tradeOfferCreated = false;
};

} // namespace vc
