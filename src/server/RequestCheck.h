#pragma once

// The bounds on a request's names and numbers, which no honest client exceeds.

#include "platform/rooms/wire/Messages.h"

namespace vc::server {

bool IsWithinLimits(const wire::ToService& request);

} // namespace vc::server
