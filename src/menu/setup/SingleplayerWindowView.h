#pragma once

#include "core/MenuView.h"

namespace vc {

/// Sets up a game on one device: the start money, and a new game or the saved one.
class SingleplayerWindowView : public MenuView {
public:
    void Start() override;
    void OnEnable() override;
    void HandleOnAction(const GameEventArgs& e) override;
    void OnButtonClick(const Button& button) override;
    void OnSliderValueChanged(const Slider& /*slider*/) override { SetStartMoney(); }

private:
    void SetStartMoney();
    void OnSinglePlayerSlotChanged();
    static void StartGame(bool resume);
};

} // namespace vc
