#pragma once

// The characters that lay text out rather than show: they break a line, or turn the direction of what follows. A
// text from another device that holds one could begin what looks like a line of someone else's. Free of the toolkit,
// so that the service checks names and lines by the same measure as the game shows them.

#include <cstddef>
#include <string>
#include <string_view>

namespace vc::PlainText {

/// The length in bytes of the layout character that starts at `at`, or 0: controls (line feed, tab, escape and the
/// like, the two-byte ones too), the line and paragraph separators, and the marks, embeddings, overrides and isolates
/// of writing direction.
constexpr std::size_t LayoutCharacterAt(std::string_view utf8, std::size_t at) {
    const auto byte = [&](std::size_t offset) {
        return at + offset < utf8.size() ? static_cast<unsigned char>(utf8[at + offset]) : 0u;
    };
    if (byte(0) < 0x20 || byte(0) == 0x7F) return at < utf8.size() ? 1 : 0;
    if (byte(0) == 0xC2 && byte(1) >= 0x80 && byte(1) <= 0x9F) return 2;
    if (byte(0) != 0xE2) return 0;
    const bool isGeneralPunctuation =
        byte(1) == 0x80 && (byte(2) == 0x8E || byte(2) == 0x8F || (byte(2) >= 0xA8 && byte(2) <= 0xAE));
    const bool isIsolate = byte(1) == 0x81 && byte(2) >= 0xA6 && byte(2) <= 0xA9;
    return isGeneralPunctuation || isIsolate ? 3 : 0;
}

constexpr bool HasLayoutCharacters(std::string_view utf8) {
    for (std::size_t at = 0; at < utf8.size(); ++at)
        if (LayoutCharacterAt(utf8, at) != 0) return true;
    return false;
}

/// The text on one line, running as typed: each layout character becomes a space.
inline std::string Flattened(std::string_view utf8) {
    std::string flat;
    flat.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const std::size_t length = LayoutCharacterAt(utf8, at);
        if (length == 0) {
            flat += utf8[at++];
        } else {
            flat += ' ';
            at += length;
        }
    }
    return flat;
}

} // namespace vc::PlainText
