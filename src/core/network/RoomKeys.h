#pragma once

// The properties that a room is created with.

#include <string>

namespace vc::RoomKeys {

/// The id of the player who moves in that place.
inline std::string Order(int place) {
    return "order" + std::to_string(place);
}

/// The member who entered as that one after the creator, or `FreeSeat`.
inline std::string MemberId(int index) {
    return "photonIds" + std::to_string(index);
}
inline constexpr int FreeSeat = -1;

/// The room stands for the made-up waiting game, so the computer player sits down at once.
inline constexpr const char* Creator = "creator";

} // namespace vc::RoomKeys
