#pragma once

// Charges a connection for every frame and byte that it sends, as they arrive and before the WebSocket stream puts
// them together into messages. The stream answers pings and swallows empty fragments by itself, and only hands on
// whole messages: without this, a peer could keep the service busy with frames that never add up to one.

#include "server/Allowance.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace vc::server {

/// Finds the frames in what a client sends, its handshake's request first.
class FrameCounter {
public:
    /// How many frames began in `bytes`, which go on from those of the call before.
    std::size_t Feed(std::string_view bytes);

private:
    std::size_t HeaderSize() const;
    std::uint64_t PayloadSize() const;

    std::size_t _requestEndMatched = 0;
    bool _upgraded = false;
    std::array<unsigned char, 14> _header{};
    std::size_t _headerSize = 0;
    std::uint64_t _payloadLeft = 0;
};

class IncomingMeter {
public:
    IncomingMeter();

    /// `now` in seconds, from any fixed start. Returns false once the peer has sent more than its allowance.
    bool Take(std::string_view bytes, double now);

private:
    FrameCounter _frames;
    Allowance _frameAllowance, _byteAllowance;
    double _last = 0;
    bool _started = false;
};

} // namespace vc::server
