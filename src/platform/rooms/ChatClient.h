#pragma once

// The client of the chat service: one connection, subscribed to one channel. It never reconnects by itself.

#include "engine/Event.h"
#include "platform/rooms/ServiceLink.h"

namespace vc {

class ChatClient {
public:
    /// Does nothing while there is a connection. The channel's stored lines arrive first.
    void Connect(Dialer& dialer, std::string application, std::string channel);
    void Disconnect() { _link.reset(); }
    void Publish(std::string text);
    void Poll(float seconds);

    Event<bool> OnConnectionChanged;
    Event<const std::string&> OnLine;

private:
    std::optional<ServiceLink> _link;
};

} // namespace vc
