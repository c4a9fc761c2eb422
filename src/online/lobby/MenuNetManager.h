#pragma once

#include "core/network/MenuPunBehaviour.h"

namespace vc {

class PhotonRoom;

/// The menu's side of online play: it connects, keeps the lobby's entries, creates, joins and finds rooms, and takes
/// the client to the board once it is in one.
///
/// An empty lobby may offer a made-up waiting game. No such room exists, so joining it is refused, and the search
/// goes on to create a room in which the computer player sits down at once.
class MenuNetManager : public MenuPunBehaviour {
public:
    enum class EState { NoGames, GamesList, NoConnection };
    /// The second slot of `MultiplayerStateChanged`, with `GamesList`.
    using Rooms = std::vector<PhotonRoom*>;

    void Awake() override;
    void HandleOnAction(const GameEventArgs& e) override;
    void HandleOnInteraction(const InteractionEventArgs& e) override;

    EState State() const { return _state; }
    void GetRoomsOrConnect();
    void JoinRoom(const std::string& name);

private:
    void OnJoinedLobby() override;
    void OnRoomListChanged() override { GetRooms(); }
    void OnConnectionFailed() override;
    void OnCreatedRoom() override;
    void OnCreateRoomFailed(ERefusal) override;
    void OnJoinedRoom() override;
    void OnJoinRoomFailed(ERefusal reason) override;
    void OnMasterChanged() override { LoadBoardIfMaster(); }

    void OnWindowChanged();
    void Connect();
    /// Refreshes the entries; gives none while the lobby is not the top window.
    Rooms GetRooms();
    void ShowEntries(const std::vector<RoomListing>& listings, bool madeUp);
    void SetState(EState state);
    bool IsNameTaken(const std::string& roomName) const;
    void CreateRoom(const std::string& roomName, int maxPlayersCount);
    void OnFindGamePressed();
    std::string OwnRoomName() const;
    void LoadBoardIfMaster();
    void OpenLoadingWindow();
    void CloseLoadingWindow();

    EState _state = EState::NoGames;
    Rooms _photonRooms;
    int _playerCount = Constants::BoardMinPlayersCount;
    bool _awaitsRoom = false;
    bool _isRandomSearch = false;
    bool _isManuallyCreated = false;
    bool _isBotRoomCreator = false;
    bool _botCreateGameProbability = false;
    std::string _cashingBotName;
};

} // namespace vc
