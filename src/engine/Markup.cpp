/*
 * Translates the game's two tags to styled text in one pass from left to right, with a stack of
 * the end tags still owed to keep the result balanced. A separate function takes the angle
 * brackets out of typed text.
 */
#include "engine/Markup.h"

#include "engine/PlainText.h"
#include "engine/Utf8.h"

#include <algorithm>
#include <optional>

namespace vc::Markup {
namespace {

constexpr std::string_view BoldEnd = "</b>", ColorEnd = "</font>";

/// The toolkit's name for a colour, which has the alpha first.
std::optional<std::string> StyledColor(std::string_view color) {
    if (color == "black" || color == "white") return std::string(color);
    // The search starts at 1, behind the '#'.
    const bool isHex = color.starts_with('#') && color.find_first_not_of("0123456789abcdefABCDEF", 1) == color.npos;
    if (!isHex || (color.size() != 7 && color.size() != 9)) return std::nullopt;
    // "#11223380" becomes "#80112233". With seven characters `substr(7)` is empty, so "#112233"
    // stays as it is.
    return "#" + std::string(color.substr(7)) + std::string(color.substr(1, 6));
}

class Converter {
public:
    std::string Convert(std::string_view text) {
        while (!text.empty()) {
            const std::size_t end = text.front() == '<' ? text.find('>') : text.npos;
            if (end != text.npos && AddTag(text.substr(1, end - 1))) {
                text.remove_prefix(end + 1);
            } else {
                // Only one character is consumed after a failed tag, so a real one inside it is
                // still found: in "<x<b>" the first '<' is escaped, and "<b>" then opens.
                AddCharacter(text.front());
                text.remove_prefix(1);
            }
        }
        while (!_open.empty()) CloseInnermost();
        return _styled;
    }

private:
    bool AddTag(std::string_view tag) {
        if (tag == "b") return Open("<b>", BoldEnd);
        if (tag == "/b") return Close(BoldEnd);
        if (tag == "/color") return Close(ColorEnd);
        if (!tag.starts_with("color=")) return false;
        const auto color = StyledColor(tag.substr(tag.find('=') + 1));
        // A colour that cannot be read makes this false, and the tag is shown as typed.
        return color && Open("<font color=\"" + *color + "\">", ColorEnd);
    }

    bool Open(const std::string& start, std::string_view end) {
        _styled += start;
        _open.push_back(end);
        return true;
    }

    /// An end without a start is dropped: a wrapped line may begin inside a span.
    bool Close(std::string_view end) {
        // This check also guarantees that the loop below ends before the stack is empty.
        if (std::find(_open.begin(), _open.end(), end) == _open.end()) return true;
        // Spans opened inside this one are closed first and not reopened: after
        // "<b><color=#112233>x</b>" both are closed, and a later "</color>" is dropped.
        while (CloseInnermost() != end) {
        }
        return true;
    }

    std::string_view CloseInnermost() {
        const std::string_view end = _open.back();
        _open.pop_back();
        _styled += end;
        return end;
    }

    // Works byte by byte; the bytes of a longer UTF-8 character never equal these ASCII ones and
    // pass unchanged.
    void AddCharacter(char character) {
        switch (character) {
        case '<': _styled += "&lt;"; break;
        case '>': _styled += "&gt;"; break;
        case '&': _styled += "&amp;"; break;
        case '\n': _styled += "<br>"; break;
        default: _styled += character;
        }
    }

    std::string _styled;
    // The views point at the constants above, not at the text being converted.
    std::vector<std::string_view> _open;
};

} // namespace

std::string ToStyledText(std::string_view text) {
    return Converter().Convert(text);
}

std::string Neutralize(std::string_view text) {
    // '&' needs no replacing here, since `ToStyledText` escapes it.
    return Utf8::Replace(Utf8::Replace(PlainText::Flattened(text), "<", "‹"), ">", "›");
}

} // namespace vc::Markup
