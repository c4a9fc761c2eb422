/*
 * Runs a board game from waking to the way back to the menu. Awake reads the game to resume and
 * finds the managers, Start switches on those that wait, and from then on messages from the bus
 * drive the saving: a currency change saves the profile, a change of player saves the board. _save
 * exists only in a game on one device, and that alone keeps the other types from writing a board.
 */
#include "core/roots/RootGame.h"

#include "core/log/Log.h"
#include "core/network/Network.h"
#include "core/profile/MenuSaveData.h"
#include "core/roots/GameData.h"
#include "core/roots/LevelManager.h"
#include "core/sound/SoundManager.h"
#include "core/windows/WindowsManager.h"
#include "players/PlayersManager.h"
#include "rules/TokenMover.h"
#include "rules/cards/CardsManager.h"
#include "rules/results/GameOverManager.h"
#include "rules/save/BoardSave.h"

#include <cmath>

namespace vc {

// Defined here because the unique_ptr members need the full type of BoardSave, which the header
// only declares.
RootGame::RootGame() = default;
RootGame::~RootGame() = default;

void RootGame::Awake() {
    RootBase::Awake();
    _type = GameData::Get().Type;
    // Comes before the managers are set up, since ResumeGame() and ResumedData() have no answer
    // until it has run.
    if (IsSinglePlayer()) LoadBoardData();
    playersManager = Find<PlayersManager>("Players");
    cardsManager = Find<CardsManager>("Cards");
    log = Find<Log>("Log");
    playersManager->Init();
}

// The managers that wait until now join the bus behind the views, which so hear each message before the game moves on.
void RootGame::Start() {
    RootBase::Start();
    for (const SceneObject& manager : Find("Managers").Children()) manager.SetActive(true);
}

void RootGame::Update() {
    RootBase::Update();
    _playTime += App().Time().Delta();
}

float RootGame::PlayTimeInMinutes() const {
    constexpr double SecondsPerMinute = 60;
    // Halves go to the even number in the default rounding mode: 90 seconds give 2 minutes, and so
    // do 150.
    return static_cast<float>(std::nearbyint(_playTime / SecondsPerMinute));
}

bool RootGame::IsLocalPlayerMove() const {
    const BoardPlayer* player = IsMultiplayer() ? playersManager->FindCurPlayer() : nullptr;
    // False outside an online game, and also while there is no current player.
    return player && player->IsLocalPlayer();
}

void RootGame::HandleOnAction(const GameEventArgs& e) {
    switch (e.Message) {
    case EMessage::CurrencyCoinsChanged:
    case EMessage::CurrencyLifetimeCoinsChanged:
    case EMessage::CurrencyKeysChanged: return SaveData();
    case EMessage::BoardGameStarted: return OnGameStarted();
    case EMessage::NextCurrentPlayerSetted: return SaveBoardData();
    case EMessage::GameOver:
        // The end of a game online or against the AI leaves a stored game on one device untouched.
        if (IsSinglePlayer()) ClearSaveData();
        return;
    default: return;
    }
}

// A board opened without the menu has no seats, and stays silent.
void RootGame::OnGameStarted() {
    Messenger::Notify(EMessage::PlayersCountSetted);
    if (!MenuSaveData::Players().empty())
        Registered(soundManager, "SoundManager").EnableSoundUse(Constants::BoardCanUseSoundsDelay);
}

void RootGame::InputHandle() {
    if (!App().Input().KeyDown(Key::Escape)) return;
    if (UI::IsMainBoardWnd() || UI::IsTurnWnd()) {
        OpenWindow("PauseWindow");
        Messenger::Notify(EInteraction::PauseBtnPressed);
    } else if (UI::IsPauseWnd()) {
        // Escape sends the same messages as the buttons of these windows, so both take one path.
        // In other windows it does nothing.
        Messenger::Notify(EInteraction::ContinueBtnPressed);
    } else if (UI::IsExitToMenuWnd()) {
        Messenger::Notify(EInteraction::BackToPauseWindowBtnPressed);
    }
}

void RootGame::OpenWindow(std::string_view name) {
    auto found = _windows.find(name);
    // The scene is searched on the first use of a name; later calls take the window from the map.
    if (found == _windows.end()) found = _windows.emplace(name, Find<Window>(name)).first;
    WM().OpenWindow(*found->second);
}

void RootGame::GoToMenu() {
    WM().UnblockWindow();
    OpenWindow("LoadingWindow");
    // Online the menu is loaded once the room has been left.
    if (IsMultiplayer())
        Network::Instance().client.LeaveRoom();
    else
        LevelManager::LoadLevelAsync(Constants::MenuSceneName);
    // Still heard by this scene, as loading returns at once and the change of scene comes in a
    // later frame.
    Messenger::Notify(EMessage::BeforeExitToMenu);
}

bool RootGame::SaveDataExistAndValid() {
    return BoardSave::Load().has_value();
}

void RootGame::ClearSaveData() {
    BoardSave::Clear();
}

void RootGame::LoadBoardData() {
    // Made for a new game too, because it does the writing. If no record can be loaded,
    // _resumedData stays null and the game starts as a new one.
    _save = std::make_unique<BoardSave>();
    if (!GameData::Get().ResumeGame) return;
    if (auto data = BoardSave::Load()) _resumedData = std::make_unique<BoardData>(std::move(*data));
}

BoardData& RootGame::ResumedData() const {
    return Registered(_resumedData.get(), "BoardData");
}

// A turn in jail cannot be resumed, so the save from the turn before it stays.
void RootGame::SaveBoardData() {
    // _save is tested first, so other types of game never ask for the current player or the mover.
    if (_save && !BoardShortcuts::CurPlayer().StayInJail() && !Mover().IsCanMove()) _save->Write(log->List());
}

void RootGame::SaveLogOfTurn() {
    // Without this check a log written after the end would bring back the save that GameOver has
    // cleared.
    if (!BoardShortcuts::GOM().IsGameOver()) SaveBoardData();
}

} // namespace vc
