#pragma once

// What the room service reports. Every report comes between frames; those of a room, in one order for all members.

#include "platform/rooms/wire/Room.h"

namespace vc {

class RoomListener {
public:
    /// The service could not be reached, or the connection broke. `OnLeftRoom` follows if the client was in a room.
    virtual void OnConnectionFailed() {}
    virtual void OnJoinedLobby() {}
    virtual void OnRoomListChanged() {}

    virtual void OnCreatedRoom() {}
    virtual void OnCreateRoomFailed(ERefusal) {}
    /// Also after creating the room.
    virtual void OnJoinedRoom() {}
    virtual void OnJoinRoomFailed(ERefusal) {}
    virtual void OnLeftRoom() {}

    virtual void OnMemberJoined(const RoomMember&) {}
    /// When the master leaves, `OnMasterChanged` comes first.
    virtual void OnMemberLeft(const RoomMember&) {}
    virtual void OnMasterChanged() {}
    virtual void OnObjectCreated(const NetworkObject&) {}

protected:
    ~RoomListener() = default;
};

} // namespace vc
