#pragma once

#include "core/BoardShortcuts.h"
#include "core/roots/RootBase.h"

namespace vc {

class Character;
class GameLog;
class ReachManager;
class RollDiceManager;
class StatusBar;

/// The root of the scene "Board", and the registry of its managers.
class RootGame : public RootBase {
public:
    enum class EType { OnOneDevice, PlayWithAI, Multiplayer };

    static RootGame& Instance() { return Current<RootGame>(); }

    EType Type() const { return _type; }
    bool IsSinglePlayer() const { return _type == EType::OnOneDevice; }
    bool IsMultiplayer() const { return _type == EType::Multiplayer; }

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
    ReachManager* reachManager = nullptr;
    StatusBar* statusBar = nullptr;
    Character* character = nullptr;
    GameLog* log = nullptr;

private:
    EType _type = EType::OnOneDevice;
};

} // namespace vc
