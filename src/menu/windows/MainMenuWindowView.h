#pragma once

#include "core/MenuView.h"

namespace vc {

/// The main menu: the way into a new game, and the panel of the running offer.
class MainMenuWindowView : public MenuView {
public:
    void Awake() override;
    void HandleOnAction(const GameEventArgs& e) override;
    void OnButtonClick(const Button& button) override;

private:
    void Update() override;
    void UpdateUI();
    static void TellOfBrokenOffGame();

    SceneObject _sales;
    Text _txtTimer;
    Button _btnRateUs;
};

} // namespace vc
