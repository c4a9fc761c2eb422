/*
 * Lets the figures of ServiceSettings be set and listed by name. One table ties each option name
 * to a member of the struct and to its description. Set searches it for the member to write, and
 * Describe walks it to print them all, so both know the same names in the same order.
 */
#include "server/ServiceSettings.h"

#include <array>
#include <charconv>
#include <fmt/format.h>

namespace vc::server {
namespace {

// Exactly one of the two member pointers is set, and it tells whether the figure is a whole count
// or a rate with fractions.
struct Setting {
    std::string_view name;
    std::size_t ServiceSettings::*count = nullptr;
    double ServiceSettings::*rate = nullptr;
    std::string_view meaning;
};

// The size must match the number of rows. A size too large would add a blank row with neither
// pointer set, which Set and Describe would then follow.
constexpr std::array<Setting, 16> Table{{
    {"connections", &ServiceSettings::connections, nullptr, "open connections"},
    {"connections-per-address", &ServiceSettings::connectionsPerAddress, nullptr, "of them from one machine"},
    {"connects-per-address", nullptr, &ServiceSettings::connectsPerAddressPerSecond,
     "new connections a second from one machine"},
    {"connect-burst-per-address", nullptr, &ServiceSettings::connectBurstPerAddress,
     "new connections that one machine may open at once"},
    {"handshakes", &ServiceSettings::handshakes, nullptr, "connections that have not yet greeted the service"},
    {"handshakes-per-address", &ServiceSettings::handshakesPerAddress, nullptr, "of them from one machine"},
    {"rooms", &ServiceSettings::rooms, nullptr, "rooms"},
    {"rooms-per-address", &ServiceSettings::roomsPerAddress, nullptr, "of them made from one machine"},
    {"channels", &ServiceSettings::channels, nullptr, "chat channels"},
    {"channels-per-address", &ServiceSettings::channelsPerAddress, nullptr, "of them opened from one machine"},
    {"chat-lines-per-address", nullptr, &ServiceSettings::chatLinesPerAddressPerSecond,
     "lobby chat lines a second from one machine"},
    {"chat-burst-per-address", nullptr, &ServiceSettings::chatLineBurstPerAddress,
     "lobby chat lines that one machine may send at once"},
    {"game-chat-lines-per-address", nullptr, &ServiceSettings::gameChatLinesPerAddressPerSecond,
     "lines of the rooms' chats a second from one machine"},
    {"game-chat-burst-per-address", nullptr, &ServiceSettings::gameChatLineBurstPerAddress,
     "lines of the rooms' chats that one machine may send at once"},
    {"lobby-lists-per-address", nullptr, &ServiceSettings::lobbyListsPerAddressPerSecond,
     "whole room lists a second for one machine"},
    {"lobby-burst-per-address", nullptr, &ServiceSettings::lobbyListBurstPerAddress,
     "whole room lists that one machine may ask for at once"},
}};

template <class T> bool Parse(std::string_view text, T& value) {
    const auto* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be a number: "12" passes, "12x" stops early, and an empty text or a
    // number too large for the type gives an error. Zero is refused as well.
    return error == std::errc() && stop == end && value > 0;
}

} // namespace

std::optional<std::string> ServiceSettings::Set(std::string_view name, std::string_view value) {
    for (const auto& setting : Table) {
        if (setting.name != name) continue;
        // The member's type selects the parser, so "2.5" suits a rate but is refused for a count,
        // where reading stops at the point.
        const bool parsed = setting.count ? Parse(value, this->*setting.count) : Parse(value, this->*setting.rate);
        if (parsed) return std::nullopt;
        return fmt::format("{} takes a number above 0, not \"{}\"", name, value);
    }
    return fmt::format("there is no limit called \"{}\"; see --help", name);
}

std::string ServiceSettings::Describe() const {
    std::string text;
    for (const auto& setting : Table) {
        const auto figure =
            setting.count ? fmt::format("{}", this->*setting.count) : fmt::format("{}", this->*setting.rate);
        // Gives lines such as "  rooms=2000: rooms", in the NAME=NUMBER form that --limit takes.
        text += fmt::format("  {}={}: {}\n", setting.name, figure, setting.meaning);
    }
    return text;
}

} // namespace vc::server
