/*
 * Edits one seat of the saved player list through a row of controls. Adding a player, moving the
 * slider or typing a name writes to the seat at once, then SingleplayerSlotDataChanged lets the
 * game setup window check whether a game may start. The slider decides between human and bot, and
 * the default name follows from that choice, so the type has to be set before the name.
 */
#include "menu/setup/SingleplayerSlotItemView.h"

#include "core/localization/Localization.h"
#include "engine/EnumName.h"
#include "engine/storage/Preferences.h"
#include "players/BoardPlayer.h"

namespace vc {

void SingleplayerSlotItemView::Awake() {
    // Also the index into the saved players and the colour of the seat, so the order of the
    // siblings matters.
    _playerId = GameObject().SiblingIndex();
    _inputPlayerName = Find<InputField>("INPUT_PlayerName");
    _sldrHumanBot = Find<Slider>("SLDR_HumanBot");
    // Done before Start(), which reads the slider to set the type: the first seat becomes human,
    // the others bots.
    _sldrHumanBot.SetValue(_playerId == 0 ? 1 : 0);
}

// Every visit to the menu begins with one person against one computer player.
void SingleplayerSlotItemView::Start() {
    ViewBase::Start();
    App().Prefs().Atomically([this] {
        SetState(_playerId < Constants::BoardMinPlayersCount ? EState::Opened : EState::Closed);
        SetPlayerType();
        SetDefaultPlayerName();
    });
    Invoke(0, [] { Messenger::Notify(EMessage::SingleplayerSlotDataChanged); });
}

void SingleplayerSlotItemView::HandleOnAction(const GameEventArgs& e) {
    // The default is written anew in the new language, in place of a typed name too.
    if (e.Message == EMessage::LanguageIndexChanged) SetDefaultPlayerName();
}

void SingleplayerSlotItemView::OnButtonClick(const Button& button) {
    if (button.Name() == "BTN_AddPlayer") {
        SetState(EState::Opened);
        SetPlayerType();
        SetDefaultPlayerName();
    } else if (button.Name() == "BTN_RemovePlayer") {
        SetState(EState::Closed);
    }
    Messenger::Notify(EMessage::SingleplayerSlotDataChanged);
}

void SingleplayerSlotItemView::OnInputFieldValueChanged(const InputField& input) {
    Seat().SetName(input.GetText());
    Messenger::Notify(EMessage::SingleplayerSlotDataChanged);
}

void SingleplayerSlotItemView::OnSliderValueChanged(const Slider&) {
    SetPlayerType();
    SetDefaultPlayerName();
    Messenger::Notify(EMessage::SingleplayerSlotDataChanged);
}

void SingleplayerSlotItemView::SetState(EState state) {
    Find("PlayerSettingsRow").SetActive(state == EState::Opened);
    Find("AddPlayerRow").SetActive(state == EState::Closed);
    // A closed seat keeps its name and type but no longer counts as active.
    Seat().SetActive(state == EState::Opened);
}

void SingleplayerSlotItemView::SetPlayerType() {
    Seat().SetHuman(_sldrHumanBot.GetValue() == 1);
}

void SingleplayerSlotItemView::SetDefaultPlayerName() {
    // Joins the translated type and the translated colour, such as "Player" and the colour
    // numbered 0 for the first seat.
    const std::string name = Localization::GetText(Seat().IsHuman() ? "Player" : "Bot") + " " +
                             Localization::GetText(EnumName(static_cast<BoardPlayer::EColorType>(_playerId)));
    _inputPlayerName.SetText(name);
    // Written here as well, so the seat has its name without waiting for the input field to report
    // a change.
    Seat().SetName(name);
}

} // namespace vc
