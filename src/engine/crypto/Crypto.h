#pragma once

// Signatures, hashes and passphrase encryption. Every value is a string of raw bytes.

#include <optional>
#include <string>
#include <string_view>

namespace vc::Crypto {

/// The size of a signing key's secret and of its public half.
inline constexpr std::size_t KeyBytes = 32;

std::string RandomBytes(std::size_t count);
std::string Hash(std::string_view data);

std::string PublicKey(std::string_view secret);
std::string Sign(std::string_view message, std::string_view secret);
bool Verify(std::string_view message, std::string_view signature, std::string_view publicKey);

/// Slow on purpose, to make guessing the passphrase expensive.
std::string Seal(std::string_view plain, std::string_view passphrase);
/// Nothing for a wrong passphrase or altered data.
std::optional<std::string> Unseal(std::string_view sealed, std::string_view passphrase);

std::string ToHex(std::string_view bytes);
std::optional<std::string> FromHex(std::string_view text);

} // namespace vc::Crypto
