#include "platform/rooms/ChatClient.h"

namespace vc {

void ChatClient::Connect(Dialer& dialer, std::string application, std::string channel) {
    if (_link) return;
    _link.emplace(dialer, std::move(application));
    _link->Send(wire::Subscribe{std::move(channel)});
}

void ChatClient::Publish(std::string text) {
    if (_link) _link->Send(wire::ChatLine{std::move(text)});
}

void ChatClient::Poll(float seconds) {
    if (!_link) return;
    for (const auto& message : _link->Poll(seconds)) {
        if (std::holds_alternative<wire::Welcome>(message)) OnConnectionChanged.Raise(true);
        if (const auto* line = std::get_if<wire::ChatLine>(&message)) OnLine.Raise(line->text);
    }
    if (!_link || !_link->IsLost()) return;
    Disconnect();
    OnConnectionChanged.Raise(false);
}

} // namespace vc
