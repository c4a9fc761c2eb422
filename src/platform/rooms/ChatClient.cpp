/*
 * Passes chat lines between one `ServiceLink` and two events. Arrivals, the heartbeat and the loss
 * of the link are handled only in `Poll`, so it has to be called steadily.
 */
#include "platform/rooms/ChatClient.h"

namespace vc {

void ChatClient::Connect(Dialer& dialer, std::string application, std::string channel, std::string nickName) {
    if (_link) return;
    _link.emplace(dialer, std::move(application));
    _link->Send(wire::Subscribe{std::move(channel), std::move(nickName)});
}

void ChatClient::Publish(std::string text) {
    if (_link) _link->Send(wire::ChatLine{std::move(text)});
}

void ChatClient::Poll(float seconds) {
    if (!_link) return;
    for (const auto& message : _link->Poll(seconds)) {
        if (std::holds_alternative<wire::Subscribed>(message)) OnConnectionChanged.Raise(true);
        if (const auto* line = std::get_if<wire::StampedChatLine>(&message)) OnLine.Raise(line->sender, line->text);
    }
    // A handler above may have called `Disconnect`, hence the second look at `_link`.
    if (!_link || !_link->IsLost()) return;
    // Dropped before the event, so a handler can call `Connect` at once.
    Disconnect();
    OnConnectionChanged.Raise(false);
}

} // namespace vc
