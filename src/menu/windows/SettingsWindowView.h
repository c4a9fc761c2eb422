#pragma once

#include "core/MenuView.h"

namespace vc {

/// The player's name, the sound, music and notification switches, and the language.
class SettingsWindowView : public MenuView {
public:
    void Awake() override;
    void OnEnable() override;
    void HandleOnAction(const GameEventArgs& e) override;

    void OnButtonClick(const Button& button) override;
    void OnInputFieldEndEdit(const InputField& input) override;
    void OnSliderValueChanged(const Slider& slider) override;
    void OnDropdownValueChanged(const Dropdown& dropdown) override;

private:
    void ShowName();

    InputField _inputPlayerName;
    Dropdown _dropdownLanguage;
};

} // namespace vc
