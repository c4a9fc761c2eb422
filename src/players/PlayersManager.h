#pragma once

#include "players/BankPlayer.h"
#include "players/BoardPlayer.h"

namespace vc {

/// The roster. It makes the bank and the players, puts them into move order, passes the turn on, settles rent
/// debts, takes lost players out and declares the game over.
class PlayersManager final : public BoardPunBehaviour {
public:
    enum class EPlayerType { Human, Bot };

    /// Called by the root, before the roster is switched on.
    void Init();
    void Awake() override;
    void Start() override;
    void HandleOnAction(const GameEventArgs& e) override;
    void HandleOnInteraction(const InteractionEventArgs& e) override;

    /// Those still in the game, in move order.
    const std::vector<BoardPlayer*>& Players() const { return _players; }
    /// Lost players too, in the order in which they were made.
    const std::vector<BoardPlayer*>& AllPlayers() const { return _allPlayers; }
    BankPlayer& Bank() const { return *_bank; }
    int NumberOfPlayers() const { return _numberOfPlayers; }
    int InitialPlayersCount() const { return _initialPlayersCount; }
    const std::vector<int>& OrderIds() const { return _orderIds; }
    Vector3 WinPos() const { return _winPos; }

    /// The current player's place in `Players`.
    int PlayerInd() const { return _playerInd; }
    int PlayerId() const { return CurPlayer().ID(); }
    // Each `Find` gives null, and each `Get` raises an error, when there is no such player in the game.
    BoardPlayer* FindCurPlayer() const;
    BoardPlayer* FindPlayer(int id) const;
    BoardPlayer& GetPlayer(int id) const;
    bool PlayerIdExist(int id) const { return FindPlayer(id) != nullptr; }
    /// The person at this client of an online game.
    BoardPlayer* FindLocalPlayer() const;
    BoardPlayer& GetLocalPlayer() const;
    BoardPlayer& GetWinnerPlayer() const;
    /// "Blue" is 0, and so on.
    static int GetIdFromColorTypeStr(std::string_view colorType);

    bool IsCreated() const { return std::ssize(_players) == _numberOfPlayers; }
    bool IsOrdered() const;
    bool IsReady() const;
    bool OnlyBotsPlay() const;
    bool PlayWithBots() const;
    /// The room's members and the computer players.
    int NetworkPlayersConnectedCount() const;
    /// The `PlayerLost` being handled is old news, repeated at the start of a resumed game.
    bool IsReplayingLosses() const { return _isReplayingLosses; }

    // The bank and the players register as they wake.
    void SetBank(BankPlayer& bank) { _bank = &bank; }
    void AddPlayer(BoardPlayer& player);
    /// The id of the player who is being made on one device.
    int NextId() const { return _seats.at(_allPlayers.size()).id; }

    // The steps by which an online roster comes about.
    /// The game goes ahead with fewer players than the room has seats.
    void SetNumberOfPlayers(int number) { _numberOfPlayers = _initialPlayersCount = number; }
    /// Against a computer player the person moves first, unless `botMovesFirst`.
    void ApplyOnlineOrder(std::vector<int> orderIds, bool botMovesFirst);
    void EndCountdown() { _isCountdownOver = true; }

    void SendPlayerLostMsg(int id);
    /// Called on every client when a member leaves the room.
    void SendPlayerLostExecute(int id, bool isDisconnected);

private:
    struct Seat {
        int id;
        EPlayerType type;
    };

    static std::vector<Seat> ReadSeats();
    void CreatePlayer(EPlayerType type);
    void SetUpOneDevice();
    void ApplyMoveOrder();
    void MoveToPlace(int id, int place);
    void RestoreCurrentPlayer();
    void ReplayLosses();

    void ChangePlayer(bool isTimeOver);
    void SetNextPlayerIndExecute(bool playerLost, std::string playerName);
    void OnMoveTimeOver();
    void OnAvoidedBankruptcy(const BoardPlayer& player);
    void RemovePlayer(BoardPlayer& player);
    void OnPlayerLost(BoardPlayer& player);
    void SettleDebts(int limit);
    void EndGameIfDecided();
    void ShowWinner() const;

    std::vector<Seat> _seats;
    std::vector<BoardPlayer*> _players, _allPlayers;
    std::vector<int> _orderIds;
    BankPlayer* _bank = nullptr;
    int _numberOfPlayers = 0, _initialPlayersCount = 0, _playerInd = 0;
    Vector3 _winPos;
    bool _isReplayingLosses = false, _isCountdownOver = false;
};

} // namespace vc
