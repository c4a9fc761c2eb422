#pragma once

// The public address of a wallet account: 56 base32 characters, beginning with G, that hold the account's public key
// and a checksum.

#include <optional>
#include <string>
#include <string_view>

namespace vc::WalletAddress {

std::string FromPublicKey(std::string_view publicKey);

/// Nothing when the address is malformed or its checksum is wrong.
std::optional<std::string> ToPublicKey(std::string_view address);

} // namespace vc::WalletAddress
