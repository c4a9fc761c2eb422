/*
 * Turns the text of an address into the key that stands for its machine, so that equal keys share
 * one budget.
 */
#include "server/Machine.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>

namespace vc::server {
namespace {

constexpr std::size_t NetworkBytes = 8;
constexpr std::array<unsigned char, 12> MappedPrefix{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};

} // namespace

std::string MachineOf(std::string_view address) {
    std::string text(address);
    // inet_pton refuses a zone suffix, so it is cut off first.
    if (const auto zone = text.find('%'); zone != text.npos) text.resize(zone);
    std::array<unsigned char, 16> bytes{};
    // Plain IPv4 text is no IPv6 address either, and leaves here as it came.
    if (inet_pton(AF_INET6, text.c_str(), bytes.data()) != 1) return std::string(address);

    std::array<char, INET6_ADDRSTRLEN> out{};
    if (std::equal(MappedPrefix.begin(), MappedPrefix.end(), bytes.begin()))
        return inet_ntop(AF_INET, bytes.data() + MappedPrefix.size(), out.data(), out.size());
    // Clears the last 8 of the 16 bytes, so all hosts of one network give the same text.
    std::fill(bytes.begin() + NetworkBytes, bytes.end(), 0);
    return std::string(inet_ntop(AF_INET6, bytes.data(), out.data(), out.size())) + "/64";
}

} // namespace vc::server
