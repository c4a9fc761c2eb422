/*
 * Turns a public key into a printable address and back. The bytes of prefix, key and checksum are
 * regrouped into base32 digits of 5 bits, and reading an address undoes this.
 */
#include "platform/wallet/WalletAddress.h"

#include "engine/crypto/Crypto.h"

namespace vc::WalletAddress {
namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";
// 1 prefix byte, 32 of key and 2 of checksum are 280 bits, which is 56 digits with no bits left
// over.
constexpr std::size_t Length = 56;
constexpr std::size_t ChecksumBytes = 2;
// G is digit 6, and 6 << 3 is 48, a byte whose top 5 bits give G whatever the key.
constexpr char Prefix = Alphabet.find('G') << 3;

/// Reads `values` as a stream of bits, `from` in each, and cuts it into values of `to` bits.
std::string Regroup(std::string_view values, int from, int to) {
    std::string result;
    unsigned bits = 0;
    int count = 0;
    for (const unsigned char value : values) {
        bits = bits << from | value;
        // From 8 bits to 5, the byte 48 gives 6 and leaves 3 bits waiting for the next byte. Bits
        // that never fill a value are dropped.
        for (count += from; count >= to; count -= to)
            result += static_cast<char>(bits >> (count - to) & ((1 << to) - 1));
    }
    return result;
}

} // namespace

std::string FromPublicKey(std::string_view publicKey) {
    const auto bytes = Prefix + std::string(publicKey) + Crypto::Hash(publicKey).substr(0, ChecksumBytes);
    auto address = Regroup(bytes, 8, 5);
    for (char& digit : address) digit = Alphabet[static_cast<std::size_t>(digit)];
    return address;
}

std::optional<std::string> ToPublicKey(std::string_view address) {
    if (address.size() != Length) return std::nullopt;
    std::string digits;
    // A character outside the alphabet is not caught here; it becomes a wrong value.
    for (const char character : address) digits += static_cast<char>(Alphabet.find(character));
    auto publicKey = Regroup(digits, 5, 8).substr(1, Crypto::KeyBytes);
    // Encoding the key again checks prefix, checksum and stray characters in one comparison.
    if (FromPublicKey(publicKey) != address) return std::nullopt;
    return publicKey;
}

} // namespace vc::WalletAddress
