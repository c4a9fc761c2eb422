/*
 * Records the kind of game: one device is set at the click, whereas multiplayer is only requested
 * there and set once BeforeMultiplayerOpened arrives.
 */
#include "menu/setup/NewGameWindowView.h"

#include "core/roots/GameData.h"

namespace vc {

void NewGameWindowView::HandleOnAction(const GameEventArgs& e) {
    if (e.Message == EMessage::BeforeMultiplayerOpened) GameData::Get().Type = RootGame::EType::Multiplayer;
}

void NewGameWindowView::OnButtonClick(const Button& button) {
    if (button.Name() == "BTN_ChooseSingleplayer") GameData::Get().Type = RootGame::EType::OnOneDevice;
    if (button.Name() == "BTN_ChooseMultiplayer") Messenger::Notify(EInteraction::MultiplayerGameBtnPressed);
}

} // namespace vc
