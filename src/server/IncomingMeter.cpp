/*
 * Follows a WebSocket connection's incoming bytes just far enough to count frames, and charges
 * bytes and frames to two budgets that refill with time. The counter keeps its place between
 * calls, so a request, header or payload may be split at any byte.
 */
#include "server/IncomingMeter.h"

#include "server/Limits.h"

#include <algorithm>

namespace vc::server {
namespace {

constexpr std::string_view RequestEnd = "\r\n\r\n";
constexpr unsigned char MaskBit = 0x80, LengthBits = 0x7f;
constexpr unsigned char TwoByteLength = 126, EightByteLength = 127;
constexpr std::size_t MaskSize = 4;

} // namespace

std::size_t FrameCounter::Feed(std::string_view bytes) {
    std::size_t frames = 0;
    for (std::size_t i = 0; i < bytes.size();) {
        if (!_upgraded) {
            const char c = bytes[i++];
            // After a mismatch a `\r` may itself begin the end mark: in `\r\r\n\r\n` the second
            // `\r` sets the count back to 1, not 0.
            _requestEndMatched = c == RequestEnd[_requestEndMatched] ? _requestEndMatched + 1 : c == '\r' ? 1 : 0;
            _upgraded = _requestEndMatched == RequestEnd.size();
        } else if (_payloadLeft > 0) {
            const auto step = std::min<std::uint64_t>(_payloadLeft, bytes.size() - i);
            i += step;
            _payloadLeft -= step;
        } else {
            _header[_headerSize++] = static_cast<unsigned char>(bytes[i++]);
            // `HeaderSize` reads the second byte, so two must be in. A second byte of 0xfe means a
            // mask and a two-byte length: 2 + 2 + 4 = 8.
            if (_headerSize < 2 || _headerSize < HeaderSize()) continue;
            ++frames;
            _payloadLeft = PayloadSize();
            _headerSize = 0;
        }
    }
    return frames;
}

std::size_t FrameCounter::HeaderSize() const {
    const auto length = _header[1] & LengthBits;
    const std::size_t lengthSize = length == TwoByteLength ? 2 : length == EightByteLength ? 8 : 0;
    return 2 + lengthSize + (_header[1] & MaskBit ? MaskSize : 0);
}

std::uint64_t FrameCounter::PayloadSize() const {
    const auto length = _header[1] & LengthBits;
    if (length < TwoByteLength) return length;
    const std::size_t lengthSize = length == TwoByteLength ? 2 : 8;
    std::uint64_t size = 0;
    for (std::size_t i = 0; i < lengthSize; ++i) size = size << 8 | _header[2 + i];
    return size;
}

IncomingMeter::IncomingMeter()
    : _frameAllowance(Limits::MessagesPerSecond, Limits::MessageBurst),
      _byteAllowance(Limits::BytesPerSecond, Limits::ByteBurst) {}

bool IncomingMeter::Take(std::string_view bytes, double now) {
    if (_started) {
        _frameAllowance.Refill(now - _last);
        _byteAllowance.Refill(now - _last);
    }
    _started = true;
    _last = now;
    // When the bytes are refused, `Feed` is not run, so after that the counter no longer matches
    // the stream.
    return _byteAllowance.Spend(static_cast<double>(bytes.size())) &&
           _frameAllowance.Spend(static_cast<double>(_frames.Feed(bytes)));
}

} // namespace vc::server
