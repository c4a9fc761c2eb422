#pragma once

// A room is named "display name;password". A public room carries a fixed word in place of a password.

#include <string>
#include <string_view>

namespace vc::RoomName {

inline constexpr char Separator = ';';
inline constexpr std::string_view NoPassword = "Zu_Kemt904";

std::string Compose(std::string_view displayName, std::string_view password);
std::string_view DisplayName(std::string_view roomName);
/// The text after the first separator; the whole name when there is none.
std::string_view Password(std::string_view roomName);
bool IsPublic(std::string_view roomName);
/// The name as the service gives it out: a private room's ends at the separator.
std::string Listed(std::string_view roomName);

} // namespace vc::RoomName
