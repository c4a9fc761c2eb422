#pragma once

// A connection to the service that speaks in messages, greets it, and keeps the heartbeat in both directions.

#include "platform/rooms/Connection.h"
#include "platform/rooms/wire/Messages.h"

namespace vc {

class ServiceLink {
public:
    ServiceLink(Dialer& dialer, std::string application);

    void Send(const wire::ToService& message);
    void Flush() { _connection->Flush(); }

    /// What has arrived since the last poll, `seconds` ago. The heartbeat hangs on this call, so an application that
    /// has stopped running frames drops out of its room instead of holding the others up.
    std::vector<wire::ToClient> Poll(float seconds);

    /// The service is unreachable, has hung up, has fallen silent or has sent something that is no message.
    bool IsLost() const { return _lost; }

private:
    std::unique_ptr<Connection> _connection;
    float _sinceSent = 0;
    float _sinceHeard = 0;
    bool _welcomed = false;
    bool _lost = false;
};

} // namespace vc
