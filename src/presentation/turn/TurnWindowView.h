#pragma once

#include "core/BoardView.h"

namespace vc {

/// The controls of the person whose move it is: the roll that charges while it is held, the end of the turn,
/// bankruptcy, and the ways out of jail. What shows is always worked out afresh from the state of the turn.
class TurnWindowView : public BoardView {
public:
    void Awake() override;
    void Update() override;
    void HandleOnAction(const GameEventArgs& e) override;
    void HandleOnInteraction(const InteractionEventArgs& e) override;
    void OnButtonClick(const Button& button) override;

private:
    void OnButtonDown();
    void OnButtonUp();
    void DefaultProgressBar();
    void SetCharge(float charge);

    void OnTurnBegan();
    void OnUIStateChanged();
    void MakeDelay(float delay);
    void UpdateControls();
    void UpdateJailControls(bool isJailRoll);
    /// False while the last press is too recent: the second tap of a double tap must not hit whatever
    /// button, or whoever's, has taken the first one's place.
    bool AcceptPress();
    void Rest();

    SceneObject _turnGo, _inJailGo, _inDebtGo, _bankruptGo, _myPropertiesGo;
    SceneObject _inJailPayBtnGo, _inJailFreeCardBtnGo;
    std::vector<SceneObject> _rollDiceBtnGos, _endTurnGos;
    std::vector<Image> _imgProgressBar;

    bool _activeForceThrow = false;
    float _forceThrow = 0;
    bool _isPurchaseShowing = false;
    TaskHandle _purchaseDelay, _pressGuard;
};

} // namespace vc
