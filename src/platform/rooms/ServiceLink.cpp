/*
 * Puts wire messages on top of one dialled connection and judges from the time given to `Poll`
 * whether the other end is still there. Once `_lost` is set it stays set.
 */
#include "platform/rooms/ServiceLink.h"

#include "platform/rooms/wire/Codec.h"

namespace vc {
namespace {

constexpr float WelcomeLimitSeconds = 10;

} // namespace

ServiceLink::ServiceLink(Dialer& dialer, std::string application) : _connection(dialer.Dial()) {
    Send(wire::Hello{.application = std::move(application)});
}

void ServiceLink::Send(const wire::ToService& message) {
    _connection->Send(wire::EncodeRequest(message));
}

std::vector<wire::ToClient> ServiceLink::Poll(float seconds) {
    _sinceHeard += seconds;
    _sinceSent += seconds;
    if (_sinceSent >= wire::HeartbeatSeconds) {
        _sinceSent = 0;
        Send(wire::Heartbeat{});
    }

    std::vector<wire::ToClient> messages;
    // Bytes that do not decode set `_lost`, which ends the loop; the messages before them are
    // still returned.
    while (const auto bytes = _lost ? std::nullopt : _connection->Receive()) {
        _sinceHeard = 0;
        auto message = wire::DecodeReply(*bytes);
        _lost = !message;
        // A heartbeat has done its work by resetting `_sinceHeard`, so callers never see it.
        if (!message || std::holds_alternative<wire::Heartbeat>(*message)) continue;
        _welcomed |= std::holds_alternative<wire::Welcome>(*message);
        messages.push_back(std::move(*message));
    }
    // Tested after the queue is drained, so the last messages before a hang-up get through. Until
    // the welcome, its own limit of 10 seconds applies.
    _lost |= _connection->IsClosed() || _sinceHeard > (_welcomed ? wire::SilenceLimitSeconds : WelcomeLimitSeconds);
    return messages;
}

} // namespace vc
