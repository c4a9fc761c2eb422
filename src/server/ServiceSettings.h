#pragma once

// The budgets that all clients share, and the part of each that one machine may take. A machine is an IPv4 address,
// or an IPv6 network of 64 bits, since one household is handed a whole such network. The shares leave a household of
// players behind one address room to play, and no single machine room to take what a newcomer needs.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vc::server {

struct ServiceSettings {
    std::size_t connections = 10'000;
    std::size_t connectionsPerAddress = 64;
    /// How often one machine may connect anew: each connection starts with a fresh allowance of messages.
    double connectsPerAddressPerSecond = 10;
    double connectBurstPerAddress = 64;
    /// Connections that have not yet greeted the service: the TLS and WebSocket handshakes and the first message.
    std::size_t handshakes = 500;
    std::size_t handshakesPerAddress = 8;
    std::size_t rooms = 2000;
    std::size_t roomsPerAddress = 16;
    std::size_t channels = 64;
    std::size_t channelsPerAddress = 4;
    /// Lobby chat lines that all connections from one machine may send together.
    double chatLinesPerAddressPerSecond = 2;
    double chatLineBurstPerAddress = 20;
    /// Lines of the rooms' chats that all connections from one machine may send together, in whatever rooms.
    double gameChatLinesPerAddressPerSecond = 2;
    double gameChatLineBurstPerAddress = 20;
    /// Whole room lists that one machine may ask for, each as long as the lobby is.
    double lobbyListsPerAddressPerSecond = 1;
    double lobbyListBurstPerAddress = 10;

    /// Sets one figure by its name as the options name it, such as "rooms-per-address". Returns the error, if any.
    std::optional<std::string> Set(std::string_view name, std::string_view value);
    /// Each name, its figure and what it bounds, for the help text.
    std::string Describe() const;
};

} // namespace vc::server
