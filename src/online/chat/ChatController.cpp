/*
 * Passes lines between the chat service and the message bus. Awake subscribes to the client's
 * events and turns them into messages for the lobby; in the other direction, the send interaction
 * publishes what was typed. Nothing arrives until Connect has been called, and the client is
 * polled in every Update.
 */
#include "online/chat/ChatController.h"

#include "engine/storage/BuildSettings.h"
#include "online/NickName.h"
#include "online/chat/ChatLine.h"

namespace vc {
namespace {

struct LiveController {
    ChatController* controller = nullptr;
};

} // namespace

ChatController* ChatController::Instance() {
    return App().State<LiveController>().controller;
}

void ChatController::Awake() {
    App().State<LiveController>().controller = this;
    _onConnection = _chat.OnConnectionChanged.Subscribe([this](bool connected) {
        // Stored before the message goes out, so a handler that asks Connected() gets the new
        // state.
        _connected = connected;
        Messenger::Notify(EMessage::LobbyChatConnectionStateChanged, connected);
    });
    _onLine = _chat.OnLine.Subscribe([](const std::string& sender, const std::string& text) {
        // The text is passed as it came, because ComposeChatLine neutralizes it; the sender must
        // be neutralized here.
        Messenger::Notify(EMessage::NewMessageInLobbyChatAppeared, ComposeChatLine(Markup::Neutralize(sender), text));
    });
}

void ChatController::OnDestroy() {
    BaseBehaviour::OnDestroy();
    // If a newer controller has already registered itself, the old one must not clear its entry.
    if (Instance() == this) App().State<LiveController>().controller = nullptr;
}

void ChatController::HandleOnInteraction(const InteractionEventArgs& e) {
    if (e.Interaction == EInteraction::SendLobbyChatMessageBtnPressed)
        _chat.Publish(PlainText::Flattened(e.Data0.As<std::string>()));
}

void ChatController::Connect() {
    // The version is part of the application name, so clients of different versions connect under
    // different names.
    const auto application = App().Settings().Get("Online", "AppChatId") + "/" + Constants::AppVersion;
    _chat.Connect(App().Service<Dialer>(), application, Constants::GeneralChanel, NickName());
}

} // namespace vc
