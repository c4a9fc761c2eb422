/*
 * Links the pause window to the sound and music settings, and stops time in a single-player game
 * while the window is on top. `UpdateFreeze` runs at each `UIStateChanged` and decides afresh from
 * the current window, so no pause flag has to be kept.
 */
#include "presentation/pause/PauseWindowView.h"

#include "core/localization/Localization.h"
#include "core/profile/MenuSaveData.h"
#include "core/roots/RootGame.h"
#include "core/utils/Utils.h"
#include "core/windows/WindowsManager.h"
#include "players/PlayersManager.h"

namespace vc {

void PauseWindowView::Awake() {
    _sldrSound = Find<Slider>("SLDR_Sound");
    _sldrMusic = Find<Slider>("SLDR_Music");
    _sldrSound.SetValue(MenuSaveData::Settings::IsSoundEnabled() ? 1 : 0);
    _sldrMusic.SetValue(MenuSaveData::Settings::IsMusicEnabled() ? 1 : 0);
}

void PauseWindowView::OnEnable() {
    // Read at each opening, not once in `Awake`, so the label follows `PM().IsReady()`.
    const bool leavingLoses = IsMultiplayer() && PM().IsReady();
    Find<Text>("TXT_Menu").SetText(Localization::GetText(leavingLoses ? "Surrender" : "Menu"));
}

void PauseWindowView::HandleOnAction(const GameEventArgs& e) {
    if (e.Message == EMessage::UIStateChanged) UpdateFreeze();
}

void PauseWindowView::HandleOnInteraction(const InteractionEventArgs& e) {
    if (e.Interaction == EInteraction::ContinueBtnPressed) OnContinuePressed();
}

void PauseWindowView::OnButtonClick(const Button& button) {
    const std::string name = button.Name();
    if (name == "BTN_Continue") OnContinuePressed();
    if (name == "BTN_GoToMenu") Root().GoToMenu();
}

void PauseWindowView::OnSliderValueChanged(const Slider& slider) {
    // The sliders serve as switches: only exactly 1 is on, and a value such as 0.5 would count as
    // off.
    const bool isOn = slider.GetValue() == 1;
    if (slider == _sldrSound) MenuSaveData::Settings::SetSoundEnabled(isOn);
    if (slider == _sldrMusic) MenuSaveData::Settings::SetMusicEnabled(isOn);
}

void PauseWindowView::UpdateFreeze() {
    // A board that is being left stays as it is; the next scene sets time going again.
    if (!IsSinglePlayer() || UI::IsLoadingWnd()) return;
    if (UI::IsPauseWnd() || UI::IsExitToMenuWnd())
        Utils::FreezeTime();
    else
        Utils::UnFreezeTime();
}

void PauseWindowView::OnContinuePressed() {
    // The interaction can arrive while another window is on top, and `GoBack` would then leave
    // that one.
    if (UI::IsPauseWnd()) WM().GoBack();
}

} // namespace vc
