#pragma once

// Reaches the room and chat service over a WebSocket. Its connections need Qt's event loop to run between frames.

#include "platform/rooms/Connection.h"

namespace vc {

class BuildSettings;

class WebSocketDialer final : public Dialer {
public:
    /// Without an address in the settings it uses the service on this machine's loopback, and starts the server
    /// program when nothing is listening there: by default the one that lies beside this program.
    explicit WebSocketDialer(const BuildSettings& settings, std::string serverProgram = {});

    std::unique_ptr<Connection> Dial() override;

private:
    std::string _address;
    std::string _localEndpoint;
    std::string _serverProgram;
};

} // namespace vc
