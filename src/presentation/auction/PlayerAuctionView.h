#pragma once

#include "core/BoardView.h"
#include "players/auction/PlayerAuctionManager.h"

namespace vc {

/// One bidder's panel in the auction window, on an object named after the player's colour. It names the state in the
/// object's `look` and `mayAct`, by which the scene shows the controls.
class PlayerAuctionView : public BoardView {
public:
    void Awake() override;
    void HandleOnAction(const GameEventArgs& e) override;
    void OnButtonClick(const Button& button) override;
    void OnSliderValueChanged(const Slider& /*slider*/) override { ChooseSliderValue(); }

private:
    using EState = PlayerAuctionManager::EState;

    void Update() override;
    void HandleOwnAction(const GameEventArgs& e);
    void Reset();
    void ShowMoney() const;
    void ShowState(EState state);
    void OfferBid(int lowestBet);
    void ChooseBid(int value);
    void ChooseSliderValue();
    void ShowAmount(int value) const;
    /// A person at this device decides for the panel's player.
    bool IsPlayedHere() const;

    Text _txtBetValue;
    Slider _sldrBet;
    int _id = 0;
    bool _hasPassed = false;
    bool _isChoosing = false;
};

} // namespace vc
