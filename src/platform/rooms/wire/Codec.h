#pragma once

// Messages to bytes and back. Decoding trusts nothing: whatever is not exactly one well-formed message gives nothing.

#include "platform/rooms/wire/Messages.h"
#include "platform/rooms/wire/NetValue.h"

#include <optional>

namespace vc::wire {

std::string EncodeRequest(const ToService& message);
std::optional<ToService> DecodeRequest(std::string_view bytes);

std::string EncodeReply(const ToClient& message);
std::optional<ToClient> DecodeReply(std::string_view bytes);

/// Floats travel bit for bit; one that is not finite does not decode.
Payload EncodeValues(const NetValues& values);
std::optional<NetValues> DecodeValues(const Payload& payload);

} // namespace vc::wire
