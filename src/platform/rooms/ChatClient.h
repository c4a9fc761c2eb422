#pragma once

// The client of the chat service: one connection, subscribed to one channel. It never reconnects by itself.

#include "engine/Event.h"
#include "platform/rooms/ServiceLink.h"

namespace vc {

class ChatClient {
public:
    /// Does nothing while there is a connection. The channel's stored lines arrive first. Lines sent from here go under
    /// `nickName`, or a name that the service sets apart from another subscriber's.
    void Connect(Dialer& dialer, std::string application, std::string channel, std::string nickName);
    void Disconnect() { _link.reset(); }
    void Publish(std::string text);
    void Poll(float seconds);

    /// True once the service has taken the subscription: it hangs up on one that it has no room for.
    Event<bool> OnConnectionChanged;
    /// The sender's name as the service gives it, and the text as typed.
    Event<const std::string&, const std::string&> OnLine;

private:
    std::optional<ServiceLink> _link;
};

} // namespace vc
