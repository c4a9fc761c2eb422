/*
 * Registers component types for the online board, the lobby and both chats with the registry that
 * the caller passes in. Components that OnlineRoster adds to a token itself, such as NetPlayerSync
 * and MultiplayerBotPlayer, are not in this list.
 */
#include "online/Components.h"

#include "engine/ComponentRegistry.h"
#include "online/board/BoardNetManager.h"
#include "online/board/OnlineRoster.h"
#include "online/chat/ChatController.h"
#include "online/chat/GameChatLog.h"
#include "online/chat/GameChatLogView.h"
#include "online/chat/LobbyChatLog.h"
#include "online/chat/LobbyChatLogView.h"
#include "online/lobby/MenuNetManager.h"
#include "online/lobby/MultiplayerWindowView.h"
#include "online/lobby/PhotonRoom.h"

namespace vc {

void RegisterOnlineComponents(ComponentRegistry& registry) {
    registry.Add<BoardNetManager>();
    registry.Add<OnlineRoster>();
    registry.Add<ChatController>();
    registry.Add<GameChatLog>();
    registry.Add<GameChatLogView>();
    registry.Add<LobbyChatLog>();
    registry.Add<LobbyChatLogView>();
    registry.Add<MenuNetManager>();
    registry.Add<MultiplayerWindowView>();
    registry.Add<PhotonRoom>();
}

} // namespace vc
