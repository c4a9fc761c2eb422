#pragma once

// An ordered, reliable message link to the room and chat service, and the way to open one.

#include <memory>
#include <optional>
#include <string>

namespace vc {

/// Never blocks and never calls back: its owner polls it between frames. Destroying it closes the link.
class Connection {
public:
    virtual ~Connection() = default;

    /// A message sent while the link is still opening waits for it.
    virtual void Send(std::string message) = 0;
    virtual std::optional<std::string> Receive() = 0;
    /// Writes out what is waiting now, before the application is suspended.
    virtual void Flush() {}
    /// The link could not be opened or has broken. What arrived before can still be received.
    virtual bool IsClosed() const = 0;
};

class Dialer {
public:
    virtual ~Dialer() = default;
    virtual std::unique_ptr<Connection> Dial() = 0;
};

} // namespace vc
