#pragma once

#include <string>

namespace vc {

class AuctionManager;
class BoardNetManager;
class BoardPlayer;
class BoardWindowsHandler;
class CamerasManager;
class CardsManager;
class GameOverManager;
class GroupsManager;
class Land;
class LandsManager;
class PlayersManager;
class RootGame;
class StatusManager;
class TokenMoveManager;
class TradeManager;
class TurnManager;
class UiManager;
struct BoardData;

/// The board scene's managers under their short names, for the board's base classes to mix in. Each call
/// reads the current root; asking for a manager that has not registered there is an error.
struct BoardShortcuts {
    static RootGame& Root();
    static BoardWindowsHandler& WH();
    static CamerasManager& CamM();
    static TurnManager& Turn();
    static UiManager& UIM();
    static LandsManager& LM();
    static GroupsManager& GM();
    static PlayersManager& PM();
    static CardsManager& CardM();
    static AuctionManager& AM();
    static TradeManager& TM();
    static GameOverManager& GOM();
    static StatusManager& SM();
    static TokenMoveManager& MM();
    static BoardNetManager& NM();

    static bool IsSinglePlayer();
    static bool IsMultiplayer();
    static bool IsLocalPlayerMove();
    /// The move is made here: on one device always, online on the client of the current player.
    static bool IsMoversDevice() { return IsSinglePlayer() || IsLocalPlayerMove(); }
    /// The same, and the current player is a person, who needs controls.
    static bool IsPersonHereOnMove();
    static bool IsMasterClient();
    static bool ResumeGame();

    static BoardPlayer& CurPlayer();
    static Land& CurLand();
    static BoardData& SaveData();
    /// Adds a line to the game log.
    static void SetLogInfo(const std::string& info);
};

} // namespace vc
