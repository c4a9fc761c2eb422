#include "online/chat/PlayerChatManager.h"

#include "engine/Utf8.h"

namespace vc {
namespace {

/// The sender's name with its tags, and the longest text that the input takes.
constexpr int MaxMessageLength = 256;

} // namespace

void PlayerChatManager::Awake() {
    AddTwin("SendChatMessageExecute", &PlayerChatManager::SendChatMessageExecute, From::Owner)
        .When([](const std::string& message) { return Utf8::Length(message) <= MaxMessageLength; })
        .Kept()
        .OutOfOrder();
}

void PlayerChatManager::HandleOnInteraction(const InteractionEventArgs& e) {
    if (e.Interaction == EInteraction::SendGameChatMessageBtnPressed)
        Request(&PlayerChatManager::SendChatMessageExecute, e.Data0.As<std::string>());
}

} // namespace vc
