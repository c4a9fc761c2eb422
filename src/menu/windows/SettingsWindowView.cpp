/*
 * Copies the saved settings into the controls in Awake, and writes each control's change back
 * through the handler for its kind. Awake must run before the other methods, because they use the
 * input field and the dropdown that it looks up.
 */
#include "menu/windows/SettingsWindowView.h"

#include "core/localization/LocalizationManager.h"
#include "core/profile/MenuSaveData.h"
#include "core/utils/UIUtils.h"
#include "core/utils/Utils.h"
#include "menu/MenuWindowsHandler.h"

namespace vc {
namespace {

namespace Settings = MenuSaveData::Settings;

// Ties a slider, by its object name, to the getter and setter of one saved setting. Awake and
// OnSliderValueChanged both walk the table, so a further switch needs just a row here and a slider
// of that name.
struct Switch {
    const char* name;
    bool (*isOn)();
    void (*set)(bool);
};

constexpr Switch Switches[] = {
    {"SLDR_Sound", Settings::IsSoundEnabled, Settings::SetSoundEnabled},
    {"SLDR_Music", Settings::IsMusicEnabled, Settings::SetMusicEnabled},
    {"SLDR_Notifications", Settings::IsNotificationsEnabled, Settings::SetNotificationsEnabled},
};

} // namespace

void SettingsWindowView::Awake() {
    _inputPlayerName = Find<InputField>("INPUT_PlayerName");
    _dropdownLanguage = Find<Dropdown>("Dropdown_Language");
    ShowName();
    for (const Switch& each : Switches) Find<Slider>(each.name).SetValue(each.isOn() ? 1 : 0);
    _dropdownLanguage.SetValue(Settings::LanguageIndex());
}

void SettingsWindowView::OnEnable() {
    _dropdownLanguage.Hide();
}

void SettingsWindowView::HandleOnAction(const GameEventArgs& e) {
    if (e.Message == EMessage::PlayerNameChanged) ShowName();
}

void SettingsWindowView::ShowName() {
    _inputPlayerName.SetText(Settings::PlayerName());
}

void SettingsWindowView::OnButtonClick(const Button& button) {
    if (button.Name() == "BTN_EditName") {
        UIUtils::SetSelectedUIObject(_inputPlayerName);
    } else if (button.Name() == "BTN_Tutorial") {
        Messenger::Notify(EInteraction::TutorialOpenBtnPressed);
        MenuWindowsHandler::OpenWindow(WH().wndTutorial);
    }
}

void SettingsWindowView::OnInputFieldEndEdit(const InputField& input) {
    // Text that is not valid is never saved; the field goes back to the stored name.
    Utils::IsValidInput(input.GetText()) ? Settings::SetPlayerName(input.GetText()) : ShowName();
}

void SettingsWindowView::OnSliderValueChanged(const Slider& slider) {
    // The sliders serve as on/off switches: 1 is on, any other value is off. A slider that is not
    // in the table is ignored.
    for (const Switch& each : Switches)
        if (slider.Name() == each.name) each.set(slider.GetValue() == 1);
}

void SettingsWindowView::OnDropdownValueChanged(const Dropdown& dropdown) {
    LocalizationManager& localization = LocalizationManager::Instance();
    // The dropdown's value is used as an index into Languages(), so its options must stand in the
    // same order. An index outside the list throws here, before the language or the saved index
    // has changed.
    localization.ChangeLanguage(localization.Languages().at(dropdown.GetValue()).code);
    Settings::SetLanguageIndex(dropdown.GetValue());
}

} // namespace vc
