#pragma once

#include "core/network/BoardPunBehaviour.h"

namespace vc {

/// The board's handling of the room: who enters and leaves, who is master, whose turn the calls belong to, and the way
/// back to the menu.
class BoardNetManager final : public BoardPunBehaviour {
public:
    // Why the last online game was broken off, for the menu to tell.
    static bool IsDisconnectedBeforeGameStarted();
    static bool IsConnectionLost();
    /// The menu has told the player.
    static void ForgetDisconnection();

    void Awake() override;
    void HandleOnAction(const GameEventArgs& e) override;
    void OnApplicationPause(bool paused) override;

private:
    void OnMemberJoined(const RoomMember& member) override;
    void OnMemberLeft(const RoomMember& member) override;
    void OnConnectionFailed() override;
    void OnLeftRoom() override;

    void SetNextMasterClient();
    static BoardPlayer* FindPlayerOf(const RoomMember& member);

    int _firstUnaskedInd = 0;
};

} // namespace vc
