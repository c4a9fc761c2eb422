#pragma once

#include "core/BoardShortcuts.h"
#include "core/roots/RootBase.h"

#include <map>

namespace vc {

class BoardSave;
class Log;
class RollDiceManager;
class TokenMover;
class Window;

/// The root of the scene "Board", and the registry of its managers. It saves a game on one device at each change of
/// player, measures the play time, and leads back to the menu.
class RootGame : public RootBase {
public:
    enum class EType { OnOneDevice, PlayWithAI, Multiplayer };

    static RootGame& Instance() { return Current<RootGame>(); }

    RootGame();
    ~RootGame() override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override { ExecuteThreadSleepPause(); }
    void HandleOnAction(const GameEventArgs& e) override;

    EType Type() const { return _type; }
    bool IsSinglePlayer() const { return _type == EType::OnOneDevice; }
    bool IsMultiplayer() const { return _type == EType::Multiplayer; }
    bool IsLocalPlayerMove() const;

    float PlayTimeInSeconds() const { return static_cast<float>(_playTime); }
    /// To the nearest whole minute.
    float PlayTimeInMinutes() const;
    bool CanGetWinnerReward() const { return _playTime > Constants::KinGetRewardMinimumPlayTime; }

    // The stored game; these two work in any scene.
    static bool SaveDataExistAndValid();
    static void ClearSaveData();
    /// This game goes on from the stored one.
    bool ResumeGame() const { return _resumedData != nullptr; }
    /// The record that it goes on from; an error in a new game.
    BoardData& ResumedData() const;

    void GoToMenu();

    /// The move manager as the rules know it.
    TokenMover& Mover() const { return Registered(tokenMover, "TokenMover"); }

    // Null until the manager registers or is found.
    BoardWindowsHandler* windowsHandler = nullptr;
    CamerasManager* camerasManager = nullptr;
    TurnManager* turnManager = nullptr;
    UiManager* uiManager = nullptr;
    LandsManager* landsManager = nullptr;
    GroupsManager* groupsManager = nullptr;
    PlayersManager* playersManager = nullptr;
    CardsManager* cardsManager = nullptr;
    AuctionManager* auctionManager = nullptr;
    TradeManager* tradeManager = nullptr;
    GameOverManager* gameOverManager = nullptr;
    StatusManager* statusManager = nullptr;
    TokenMoveManager* moveManager = nullptr;
    BoardNetManager* netManager = nullptr;
    RollDiceManager* diceManager = nullptr;
    TokenMover* tokenMover = nullptr;
    Log* log = nullptr;

    /// Writes the save again with what the log has told since the turn began. A finished game has no save.
    void SaveLogOfTurn();

private:
    void InputHandle() override;
    void OnGameStarted();
    void LoadBoardData();
    void SaveBoardData();
    void OpenWindow(std::string_view name);

    EType _type = EType::OnOneDevice;
    double _playTime = 0;
    std::unique_ptr<BoardData> _resumedData;
    std::unique_ptr<BoardSave> _save;
    /// By name, found once: Escape opens the pause window again and again, and the scene's windows stay.
    std::map<std::string, Window*, std::less<>> _windows;
};

} // namespace vc
