#pragma once

// Serves a `RoomService` over WebSockets. Its clients' sockets are spread over a few threads, which take turns at the
// service.

#include "server/ServiceSettings.h"

#include <functional>
#include <string>

namespace vc::server {

struct ServerOptions {
    std::string host;
    /// 0 lets the system choose.
    unsigned short port = 0;
    /// PEM files; with them the server speaks TLS only.
    std::string certificate, key;
    /// Ends once the last client has gone, for a server that a game started for itself.
    bool untilIdle = false;
    ServiceSettings limits;
};

/// Returns on SIGTERM or SIGINT. An address or a certificate that cannot be used raises an error.
void Serve(const ServerOptions& options, const std::function<void(unsigned short port)>& onListening);

} // namespace vc::server
