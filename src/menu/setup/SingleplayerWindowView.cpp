/*
 * Gathers the settings of a game on one device and launches it. The slider's start money goes
 * straight into GameData, and each change to a seat decides anew whether the start button can be
 * pressed. Starting and resuming share StartGame(), which differs only in the resume flag and in
 * what happens to the saved game.
 */
#include "menu/setup/SingleplayerWindowView.h"

#include "core/profile/SPSettingsManager.h"
#include "core/roots/GameData.h"
#include "core/roots/LevelManager.h"
#include "core/utils/Utils.h"
#include "core/windows/WindowsManager.h"
#include "menu/MenuWindowsHandler.h"

namespace vc {

void SingleplayerWindowView::Start() {
    MenuView::Start();
    // Brings GameData in line with the slider's initial position, in case the player never moves
    // it.
    SetStartMoney();
}

void SingleplayerWindowView::OnEnable() {
    // Checked at each opening, since a saved game may have come or gone in between.
    Find("BTN_ResumeGame").SetActive(RootGame::SaveDataExistAndValid());
}

void SingleplayerWindowView::HandleOnAction(const GameEventArgs& e) {
    if (e.Message == EMessage::SingleplayerSlotDataChanged) OnSinglePlayerSlotChanged();
}

void SingleplayerWindowView::OnButtonClick(const Button& button) {
    if (button.Name() == "BTN_StartGame") StartGame(false);
    if (button.Name() == "BTN_ResumeGame") StartGame(true);
}

void SingleplayerWindowView::SetStartMoney() {
    constexpr int MoneyPerStep = 1000;
    // The slider counts steps from 0: position 0 gives 1000 and position 14 gives 15000.
    const int money = (static_cast<int>(Find<Slider>("SLDR_Labels").GetValue()) + 1) * MoneyPerStep;
    GameData::Get().StartMoney = money;
    Find<Text>("TXT_StartMoney").SetText(Utils::GetFormatedPrice(money));
}

void SingleplayerWindowView::OnSinglePlayerSlotChanged() {
    // At least one human is required, so bots alone cannot start a game, however many there are.
    Find<Button>("BTN_StartGame")
        .SetInteractable(SPSettingsManager::ActivePlayersCount() >= Constants::BoardMinPlayersCount &&
                         SPSettingsManager::ActiveHumanPlayersCount() >= 1 &&
                         SPSettingsManager::IsActivePlayersHaveValidNames());
}

void SingleplayerWindowView::StartGame(bool resume) {
    GameData::Get().ResumeGame = resume;
    // A new game discards the saved one; resuming must leave it in place for the board to load.
    if (!resume) RootGame::ClearSaveData();
    Messenger::Notify(EInteraction::StartNewGameBtnPressed);
    // Blocked, so that the seats cannot change while the board loads.
    MenuWindowsHandler::OpenWindow(WH().wndLoading);
    WM().BlockWindow();
    LevelManager::LoadLevelAsync(Constants::BoardSceneName);
}

} // namespace vc
