#pragma once

#include "core/BoardView.h"

namespace vc {

/// One player's panel of the status bar: name and money, the mark of the current player, the money badge
/// and, online, the move timer. Its object is named after the player's colour.
class PlayerStatusView : public BoardView {
public:
    void Awake() override;
    void Update() override;
    void HandleOnAction(const GameEventArgs& e) override;

private:
    /// Null before the game starts, for an empty seat, and once the player has lost.
    BoardPlayer* Player() const;

    void PlayersSettedHandle();
    void ChangeActiveState();
    void SetData() const;
    void OnMoneyChanged(int delta) const;
    void SetTimerGraphicEnabled(bool enabled) const;
    void ShowLost() const;

    int _id = -1;
    Text _txtData, _txtTimer;
    SceneObject _timerGo;
    Image _imgTimerValue;
    Subscription _onClick, _onLongPress;
};

} // namespace vc
