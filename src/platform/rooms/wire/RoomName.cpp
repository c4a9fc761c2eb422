/*
 * Joins and splits room names at the first separator, so a password may contain one but a display
 * name cannot: "Den;a;b" is "Den" with "a;b".
 */
#include "platform/rooms/wire/RoomName.h"

namespace vc::RoomName {

std::string Compose(std::string_view displayName, std::string_view password) {
    return std::string(displayName).append(1, Separator).append(password);
}

std::string_view DisplayName(std::string_view roomName) {
    return roomName.substr(0, roomName.find(Separator));
}

std::string_view Password(std::string_view roomName) {
    const auto separator = roomName.find(Separator);
    return separator == std::string_view::npos ? roomName : roomName.substr(separator + 1);
}

bool IsPublic(std::string_view roomName) {
    return Password(roomName) == NoPassword;
}

// A public room keeps its fixed word, so `IsPublic` holds for the listed name too.
std::string Listed(std::string_view roomName) {
    return Compose(DisplayName(roomName), IsPublic(roomName) ? NoPassword : "");
}

} // namespace vc::RoomName
