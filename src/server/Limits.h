#pragma once

// How much the service lets one peer and one room take. A game stays far below each figure. The budgets that all
// peers share, and each machine's part of them, are the settings in `ServiceSettings`.

#include <cstddef>

namespace vc::server::Limits {

inline constexpr std::size_t QueuedOutputBytes = 2 * 1024 * 1024;

inline constexpr double MessagesPerSecond = 200;
inline constexpr double MessageBurst = 1000;
inline constexpr double BytesPerSecond = 32 * 1024;
inline constexpr double ByteBurst = 256 * 1024;
/// What a request that brings a long answer counts as, in messages.
inline constexpr double LongAnswerCost = 100;

inline constexpr double WrongPasswordsPerSecond = 0.1;
inline constexpr double WrongPasswordBurst = 5;

/// In characters: of applications, rooms, passwords, members, properties, calls and scenes.
inline constexpr std::size_t NameLength = 64;

inline constexpr int MembersPerRoom = 8;
inline constexpr std::size_t PropertiesPerRoom = 32;
inline constexpr std::size_t ObjectsPerMember = 4;
inline constexpr std::size_t KeptCallsPerRoom = 1000;
inline constexpr std::size_t KeptBytesPerRoom = 384 * 1024;
/// A room's kept calls are shared out among its seats, so that no member can crowd out what the others keep.
inline constexpr std::size_t KeptCallsPerSeat(int seats) {
    return KeptCallsPerRoom / seats;
}
inline constexpr std::size_t KeptBytesPerSeat(int seats) {
    return KeptBytesPerRoom / seats;
}

/// One update of the room list, far below what a client accepts in one message. What does not fit goes next time.
inline constexpr std::size_t LobbyUpdateBytes = 64 * 1024;

/// A connection must greet the service within this time.
inline constexpr double HandshakeSeconds = 10;

inline constexpr std::size_t ChatHistory = 100;
inline constexpr std::size_t ChatLineLength = 400;
inline constexpr double ChatLinesPerSecond = 1;
inline constexpr double ChatLineBurst = 10;

} // namespace vc::server::Limits
