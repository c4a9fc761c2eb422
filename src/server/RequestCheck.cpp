/*
 * Decides whether a decoded request keeps to the limits, without changing it or looking at any
 * room. One visitor picks the checks for each kind of request, and these come down to two helpers:
 * one bounds a text by its characters, the other applies the usual length of a name.
 */
#include "server/RequestCheck.h"

#include "engine/PlainText.h"
#include "platform/rooms/wire/Overloaded.h"
#include "platform/rooms/wire/RoomName.h"
#include "server/Limits.h"

#include <algorithm>

namespace vc::server {
namespace {

std::size_t CharacterCount(std::string_view utf8) {
    // Counts the bytes that begin a character, skipping UTF-8 continuation bytes of the form
    // 10xxxxxx. An "é" is C3 A9: C3 counts, A9 masked with C0 gives 80 and does not, so the result
    // is 1.
    return std::ranges::count_if(utf8, [](unsigned char byte) { return (byte & 0xC0) != 0x80; });
}

/// A text that others are shown. No honest client sends a line break or a turn of direction in one, and another
/// client's line could seem to begin at it.
bool IsText(std::string_view text, std::size_t maxCharacters) {
    return CharacterCount(text) <= maxCharacters && !PlainText::HasLayoutCharacters(text);
}

bool IsName(std::string_view text) {
    return IsText(text, Limits::NameLength);
}

bool IsRoomName(std::string_view name) {
    // The separator must be there before the name is taken apart. Each half then has the full name
    // length to itself.
    return name.find(RoomName::Separator) != name.npos && IsName(RoomName::DisplayName(name)) &&
           IsName(RoomName::Password(name));
}

bool AreProperties(const RoomProperties& properties) {
    return properties.size() <= Limits::PropertiesPerRoom &&
           std::ranges::all_of(properties, [](const auto& property) { return IsName(property.first); });
}

} // namespace

bool IsWithinLimits(const wire::ToService& request) {
    // The generic lambda at the end takes the kinds that have no lambda of their own, so a new
    // kind of request passes unchecked until one is added.
    return std::visit(
        wire::Overloaded{
            [](const wire::Hello& m) { return m.protocol == wire::ProtocolVersion && IsName(m.application); },
            [](const wire::CreateRoom& m) {
                return IsRoomName(m.name) && IsName(m.nickName) && AreProperties(m.properties) && m.maxPlayers >= 1 &&
                       m.maxPlayers <= Limits::MembersPerRoom;
            },
            [](const wire::JoinRoom& m) { return IsRoomName(m.name) && IsName(m.nickName); },
            [](const wire::SetProperties& m) { return AreProperties(m.properties); },
            [](const wire::LoadScene& m) { return IsName(m.scene); },
            [](const wire::CreateObject& m) { return IsName(m.templateName); },
            [](const wire::Call& m) { return IsName(m.name); },
            [](const wire::Stream& m) { return IsName(m.name); },
            [](const wire::Subscribe& m) { return IsName(m.channel) && IsName(m.nickName); },
            [](const wire::ChatLine& m) { return IsText(m.text, Limits::ChatLineLength); },
            [](const auto&) { return true; },
        },
        request);
}

} // namespace vc::server
