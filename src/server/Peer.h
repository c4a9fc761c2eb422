#pragma once

// A client as the service's logic sees it, whatever carries its messages.

#include "platform/rooms/wire/Codec.h"

#include <memory>

namespace vc::server {

/// A message, encoded once for all who get it.
using Frame = std::shared_ptr<const std::string>;

inline Frame MakeFrame(const wire::ToClient& message) {
    return std::make_shared<const std::string>(wire::EncodeReply(message));
}

/// Neither operation may call back into the service before it returns.
class Peer {
public:
    virtual void Send(const Frame& frame) = 0;
    virtual void HangUp() = 0;

protected:
    ~Peer() = default;
};

} // namespace vc::server
