#pragma once

#include "core/ViewBase.h"
#include "core/profile/MenuSaveData.h"

namespace vc {

/// One seat of a game on one device. Its place among its siblings is its id.
class SingleplayerSlotItemView : public ViewBase {
public:
    enum class EState { Closed, Opened };

    void Awake() override;
    void Start() override;
    void HandleOnAction(const GameEventArgs& e) override;

    void OnButtonClick(const Button& button) override;
    void OnInputFieldValueChanged(const InputField& input) override;
    void OnSliderValueChanged(const Slider& slider) override;

private:
    MenuSaveData::Player& Seat() const { return MenuSaveData::Players().at(_playerId); }
    void SetState(EState state);
    void SetPlayerType();
    void SetDefaultPlayerName();

    int _playerId = 0;
    InputField _inputPlayerName;
    Slider _sldrHumanBot;
};

} // namespace vc
