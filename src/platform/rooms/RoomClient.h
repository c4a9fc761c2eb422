#pragma once

// The client of the room service. What happens in the room is queued and applied one step at a time, so
// `CurrentRoom` always shows the room as it stood at the step being applied, however far behind this client is.

#include "engine/Event.h"
#include "platform/rooms/RoomListener.h"
#include "platform/rooms/ServiceLink.h"

#include <deque>

namespace vc {

class RoomClient {
public:
    Subscription AddListener(RoomListener& listener);
    Event<const wire::StampedCall&> OnCall;
    Event<const wire::Stream&> OnStream;
    /// The room has gone to this scene. Nothing more is applied until `SceneIsReady`.
    Event<const std::string&> OnSceneChosen;

    /// Connects and joins the lobby of that version.
    void Connect(Dialer& dialer, const std::string& gameVersion);
    void Disconnect();
    bool IsIdle() const { return !_link; }
    bool IsConnected() const { return _inLobby; }
    void SetNickName(std::string name) { _nickName = std::move(name); }
    const std::vector<RoomListing>& Rooms() const { return _rooms; }

    void CreateRoom(std::string name, int maxPlayers, RoomProperties properties);
    void JoinRoom(std::string name);
    void LeaveRoom();

    bool IsInRoom() const { return _inRoom; }
    /// After leaving, the room as it was last seen.
    const Room& CurrentRoom() const { return _room; }
    int LocalId() const { return _localId; }
    bool IsMaster() const { return _inRoom && _room.master == _localId; }

    // The service takes these from the master only, and they show in `CurrentRoom` once it has.
    void SetProperty(std::string key, int value);
    void CloseRoom();
    void SetMaster(int member);
    void LoadScene(const std::string& scene);

    void SceneIsReady() { _sceneLoading = false; }
    /// Every member, this one too, hears `OnObjectCreated`.
    void CreateObject(std::string templateName);
    /// Outside a room nothing is sent.
    void SendToRoom(const wire::ToService& message);
    void Flush();

    /// Takes in what has arrived and reports what does not belong to the room's order.
    void Poll(float seconds);
    /// Applies the room's next step; false when there is none.
    bool ApplyNext();
    /// Applies the queued calls that `mayOvertake`, leaving the rest in their places.
    void ApplyOutOfTurn(const std::function<bool(const wire::Call&)>& mayOvertake);

private:
    void Report(const std::function<void(RoomListener&)>& report) { _reports.Raise(report); }
    void Take(wire::ToClient message);
    void UpdateRoomList(const wire::RoomListUpdate& update);
    void Enter(wire::Joined joined);
    void ForgetRoom();
    void Apply(const wire::ToClient& step);
    void ChangeMaster(int member);
    void RemoveMember(const wire::MemberLeft& left);
    void ChooseScene(const std::string& scene);

    Event<const std::function<void(RoomListener&)>&> _reports;
    std::optional<ServiceLink> _link;
    std::string _nickName;
    std::vector<RoomListing> _rooms;
    bool _inLobby = false;
    Room _room;
    int _localId = NoMember;
    bool _inRoom = false;
    bool _leftUnreported = false;
    bool _sceneLoading = false;
    std::deque<wire::ToClient> _steps;
};

} // namespace vc
