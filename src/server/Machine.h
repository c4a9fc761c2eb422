#pragma once

// What the service counts as one machine: an IPv4 address, or the 64-bit network of an IPv6 one, since a household
// is handed a whole such network and could otherwise pose as countless machines.

#include <string>
#include <string_view>

namespace vc::server {

/// An IPv4 address mapped into IPv6 counts as that IPv4 address. Text that is no address stands for itself.
std::string MachineOf(std::string_view address);

} // namespace vc::server
