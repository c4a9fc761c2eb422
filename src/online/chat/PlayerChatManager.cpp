#include "online/chat/PlayerChatManager.h"

#include "engine/Utf8.h"
#include "online/chat/ChatLine.h"
#include "platform/rooms/wire/Messages.h"
#include "players/BoardPlayer.h"
#include "rules/LogLine.h"

namespace vc {
namespace {

/// Above the longest text that the input takes.
constexpr int MaxMessageLength = 256;

} // namespace

void PlayerChatManager::Awake() {
    AddTwin(std::string(wire::GameChatCall), &PlayerChatManager::SendChatMessageExecute, From::Owner)
        .When([](const std::string& typed) { return Utf8::Length(typed) <= MaxMessageLength; })
        .Kept()
        .OutOfOrder();
}

void PlayerChatManager::HandleOnInteraction(const InteractionEventArgs& e) {
    if (e.Interaction == EInteraction::SendGameChatMessageBtnPressed)
        Request(&PlayerChatManager::SendChatMessageExecute, e.Data0.As<std::string>());
}

// The room stamps each call with its sender, and a call on this object counts only from the owner of the player, so the
// player is the one who wrote the line.
void PlayerChatManager::SendChatMessageExecute(std::string typed) {
    Messenger::Notify(EMessage::ChatMessageSent, ComposeChatLine(SenderName(), typed));
}

// Chat overtakes the calls held while the board loads, so a late joiner reads the lines kept for it before it has
// named their senders' players. The room's list of its members has the name all along.
std::string PlayerChatManager::SenderName() const {
    const RoomMember* owner = CurrentRoom().FindMember(Player().OwnerId());
    return Painted(Player().GetColorString(), Markup::Neutralize(owner ? owner->nickName : Player().Name()));
}

} // namespace vc
