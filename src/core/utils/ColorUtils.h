/*
 * Turns the colour strings of Constants into Color values while the program is compiled. One
 * constexpr reader strips the prefix, checks the digits it reads and pairs them into channels; the
 * palette below it is a list of its results. A character that is no hex digit in one of those
 * strings therefore stops the build, while the same text passed in at run time throws
 * std::invalid_argument.
 */
#pragma once

// The game's palette, and the reader of its colour strings.

#include "core/Constants.h"
#include "engine/Color.h"

#include <stdexcept>
#include <string_view>

namespace vc::ColorUtils {

/// Reads RRGGBB or RRGGBBAA, behind "#" or "0x" or nothing. Anything else is an error.
constexpr Color HexToColor32(std::string_view hex) {
    if (hex.starts_with('#')) hex.remove_prefix(1);
    // The match is case sensitive: in "0XFF8000" the X stays, is read as a digit and throws.
    if (hex.starts_with("0x")) hex.remove_prefix(2);
    // An index past the end reads as a space, which is no digit and so throws instead of reading
    // outside the view. "FFF" fails this way at index 3.
    const auto digit = [hex](std::size_t index) {
        const char c = index < hex.size() ? hex[index] : ' ';
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        throw std::invalid_argument("Not a colour: " + std::string(hex));
    };
    // Two digits make one byte, the high one first: "1F" gives 1 * 16 + 15 = 31, and "FF" gives
    // 255, the most a byte holds.
    const auto channel = [&](std::size_t index) {
        return static_cast<std::uint8_t>(digit(index) * 16 + digit(index + 1));
    };
    // "#FF8000" has six digits left and becomes 255, 128, 0 with the opaque alpha 255; only with
    // eight digits is the last pair read as alpha.
    return {channel(0), channel(2), channel(4), hex.size() == 8 ? channel(6) : std::uint8_t{255}};
}

inline constexpr Color BlackStandardFont = HexToColor32(Constants::BlackStandardFont);
inline constexpr Color PlayerBlue = HexToColor32(Constants::PlayerColorBlue);
inline constexpr Color PlayerRed = HexToColor32(Constants::PlayerColorRed);
inline constexpr Color PlayerGreen = HexToColor32(Constants::PlayerColorGreen);
inline constexpr Color PlayerYellow = HexToColor32(Constants::PlayerColorYellow);
inline constexpr Color GroupBrown = HexToColor32(Constants::GroupColorBrown);
inline constexpr Color GroupTurquoise = HexToColor32(Constants::GroupColorTurquoise);
inline constexpr Color GroupPink = HexToColor32(Constants::GroupColorPink);
inline constexpr Color GroupOrange = HexToColor32(Constants::GroupColorOrange);
inline constexpr Color GroupRed = HexToColor32(Constants::GroupColorRed);
inline constexpr Color GroupYellow = HexToColor32(Constants::GroupColorYellow);
inline constexpr Color GroupGreen = HexToColor32(Constants::GroupColorGreen);
inline constexpr Color GroupPurple = HexToColor32(Constants::GroupColorPurple);
inline constexpr Color GroupColorTransport = HexToColor32(Constants::GroupColorTransport);
inline constexpr Color GroupElectricCompany = HexToColor32(Constants::GroupColorElectricCompany);
inline constexpr Color Bank = HexToColor32(Constants::ColorBank);
inline constexpr Color MoneyPayColor = HexToColor32(Constants::MoneyPayColor);
inline constexpr Color MoneyRecieveColor = HexToColor32(Constants::MoneyRecieveColor);
inline constexpr Color LandBoughtPriceColor = HexToColor32(Constants::LandBoughtPriceColor);
inline constexpr Color CardInfoNormalTextColor = HexToColor32(Constants::CardInfoNormalTextColor);
inline constexpr Color CardInfoHighlightedTextColor = HexToColor32(Constants::CardInfoHighlightedTextColor);
inline constexpr Color LocalPlayerLostColor = HexToColor32(Constants::LocalPlayerLostColor);
inline constexpr Color NotLocalPlayerLostColor = HexToColor32(Constants::NotLocalPlayerLostColor);
inline constexpr Color DisabledBtnColor = HexToColor32(Constants::DisabledBtnColor);
inline constexpr Color EnabledBtnColor = HexToColor32(Constants::EnabledBtnColor);
inline constexpr Color PlayerDisabledColor = HexToColor32(Constants::PlayerDisabled);

} // namespace vc::ColorUtils
