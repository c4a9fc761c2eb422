/*
 * Counts and cuts text by code points, recognised by their first bytes, while case and trimming go
 * through QString. Split returns views into the caller's text, which must outlive them.
 */
#include "engine/Utf8.h"

#include <QString>
#include <algorithm>

namespace vc::Utf8 {
namespace {

// Continuation bytes have the form 10xxxxxx; any other byte begins a character.
bool StartsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

// Gives the byte offset of a character counted from 0, or the text's size when there are too few.
// In "aéb" character 2 is at offset 3, as é takes two bytes.
std::size_t OffsetOf(std::string_view text, int character) {
    for (std::size_t offset = 0; offset < text.size(); ++offset)
        if (StartsCharacter(text[offset]) && character-- <= 0) return offset;
    return text.size();
}

} // namespace

int Length(std::string_view text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), StartsCharacter));
}

std::string Substring(std::string_view text, int first, int count) {
    text.remove_prefix(OffsetOf(text, first));
    return std::string(count < 0 ? text : text.substr(0, OffsetOf(text, count)));
}

std::string ToUpper(std::string_view text) {
    return QString::fromUtf8(text).toUpper().toStdString();
}

std::string ToLower(std::string_view text) {
    return QString::fromUtf8(text).toLower().toStdString();
}

std::string Trim(std::string_view text) {
    return QString::fromUtf8(text).trimmed().toStdString();
}

std::string Replace(std::string_view text, std::string_view what, std::string_view with) {
    std::string result;
    // An empty `what` would match at 0 forever, so it skips the loop. Inserted text is not
    // searched again.
    for (std::size_t at; !what.empty() && (at = text.find(what)) != text.npos; text.remove_prefix(at + what.size()))
        result.append(text.substr(0, at)).append(with);
    return result.append(text);
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    // "a,,b" cut at commas gives "a", "" and "b".
    for (std::size_t at; (at = text.find_first_of(separators)) != text.npos; text.remove_prefix(at + 1))
        pieces.push_back(text.substr(0, at));
    pieces.push_back(text);
    return pieces;
}

} // namespace vc::Utf8
