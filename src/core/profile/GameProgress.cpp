#include "core/profile/GameProgress.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <fmt/core.h>
#include <limits>
#include <locale.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

namespace vc {
namespace {

using Json = nlohmann::ordered_json;
using Corrections = std::vector<std::string>;

constexpr const char* Fields[] = {"OwnedTokenIds", "OwnedDiceIds", "Level", "Coins", "LifetimeCoins", "Keys"};

/// The length of the UTF-8 sequence at the start of `text`, or 0 if none begins there.
std::size_t SequenceLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0x80                   ? 1
                               : lead >= 0xC2 && lead < 0xE0 ? 2
                               : lead >= 0xE0 && lead < 0xF0 ? 3
                               : lead >= 0xF0 && lead < 0xF5 ? 4
                                                             : 0;
    if (length == 0 || length > text.size()) return 0;
    if (length == 1) return 1;
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 0;
    const auto second = static_cast<unsigned char>(text[1]);
    // Overlong forms, surrogates and code points above U+10FFFF.
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0) || (lead == 0xF0 && second < 0x90) ||
        (lead == 0xF4 && second >= 0x90))
        return 0;
    return length;
}

/// A byte that is no UTF-8 becomes a space: between tokens that is no change, and in a text it spoils only that text.
std::string Scrubbed(std::string_view text, Corrections& corrections) {
    std::string clean(text);
    bool changed = false;
    for (std::size_t at = 0; at < clean.size();) {
        if (const std::size_t length = SequenceLength(std::string_view(clean).substr(at))) {
            at += length;
            continue;
        }
        clean[at++] = ' ';
        changed = true;
    }
    if (changed) corrections.emplace_back("bytes that are no UTF-8 were left out");
    return clean;
}

/// A number beyond the range of a double stops the parser, which would cost every field for one: it is read as the
/// largest there is instead, and clamped like any other large count.
std::string Finite(std::string text, Corrections& corrections) {
    // JSON numbers are read as in any locale.
    static const locale_t plain = newlocale(LC_ALL_MASK, "C", nullptr);
    bool inText = false, escaped = false, changed = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char next = text[at];
        if (inText) {
            inText = escaped || next != '"';
            escaped = !escaped && next == '\\';
        } else if (next == '"') {
            inText = true;
        } else if (next == '-' || std::isdigit(static_cast<unsigned char>(next))) {
            const std::size_t end = text.find_first_not_of("0123456789+-.eE", at);
            const std::size_t length = (end == std::string::npos ? text.size() : end) - at;
            if (std::isinf(strtod_l(text.substr(at, length).c_str(), nullptr, plain))) {
                const std::string largest = fmt::format("{}{}", next == '-' ? "-" : "", DBL_MAX);
                text.replace(at, length, largest);
                changed = true;
                at += largest.size() - 1;
            } else {
                at += length - 1;
            }
        }
    }
    if (changed) corrections.emplace_back("numbers beyond any range were read as the largest there is");
    return text;
}

/// Where the first list or object of the text closes, its texts taken into account; the end when it never does.
std::size_t EndOfFirstValue(std::string_view text) {
    int depth = 0;
    bool inText = false, escaped = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char next = text[at];
        if (escaped) {
            escaped = false;
        } else if (inText) {
            escaped = next == '\\';
            inText = next != '"';
        } else if (next == '"') {
            inText = true;
        } else if (next == '{' || next == '[') {
            ++depth;
        } else if ((next == '}' || next == ']') && --depth == 0) {
            return at + 1;
        }
    }
    return text.size();
}

/// The first value of the text; whatever follows it is left out. So is anything nested deeper than a profile goes:
/// it is no field of one, and a value nested without end would take the stack down when it is copied.
Json FirstValue(std::string_view text, Corrections& corrections) {
    constexpr int MaxDepth = 8;
    const std::size_t end = EndOfFirstValue(text);
    if (text.find_first_not_of(" \t\r\n", end) != std::string_view::npos)
        corrections.emplace_back("what followed the profile was left out");
    bool isTooDeep = false, isRepeated = false;
    // The names met so far in the object open at each depth. A name met again would replace what came first, which
    // a profile written by this game never holds, so the first is kept.
    std::vector<std::set<std::string>> names(MaxDepth + 2);
    Json document = Json::parse(text.substr(0, end), [&](int depth, Json::parse_event_t event, Json& parsed) {
        if (depth > MaxDepth) {
            isTooDeep = true;
            return false;
        }
        if (event == Json::parse_event_t::object_start) names[depth + 1].clear();
        if (event != Json::parse_event_t::key || names[depth].insert(parsed.get<std::string>()).second) return true;
        isRepeated = true;
        return false;
    });
    if (isTooDeep) corrections.emplace_back("values nested too deep were left out");
    if (isRepeated) corrections.emplace_back("members named twice were read where they first appear");
    return document;
}

struct Count {
    int value;
    /// Whether the stored number was just this.
    bool exact;
};

/// A whole number from `least` up, within the range of an int. None for a value that is no number.
std::optional<Count> CountOf(const Json& value, int least) {
    constexpr auto most = std::numeric_limits<int>::max();
    if (value.is_number_unsigned()) {
        const auto number = value.get<Json::number_unsigned_t>();
        const auto kept = std::clamp<Json::number_unsigned_t>(number, least, most);
        return Count{static_cast<int>(kept), kept == number};
    }
    if (value.is_number_integer()) {
        const auto number = value.get<Json::number_integer_t>();
        const auto kept = std::clamp<Json::number_integer_t>(number, least, most);
        return Count{static_cast<int>(kept), kept == number};
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        const double kept = std::floor(std::clamp<double>(number, least, most));
        return Count{static_cast<int>(kept), kept == number};
    }
    return std::nullopt;
}

/// A short account of a stored value; a list or an object is only named, since it may be nested without end.
std::string Shown(const Json& value) {
    if (value.is_structured()) return std::string("an ") + value.type_name();
    constexpr std::size_t Longest = 40;
    const std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    return text.size() > Longest ? text.substr(0, Longest) + "..." : text;
}

// A member that is missing keeps its default, so that a profile of an older version still loads.
void Read(const Json& player, const char* name, int least, int& number, Corrections& corrections) {
    if (!player.contains(name)) return;
    const Json& stored = player[name];
    const std::optional<Count> count = CountOf(stored, least);
    if (count) number = count->value;
    if (!count || !count->exact)
        corrections.push_back(std::string(name) + " " + Shown(stored) + " became " + std::to_string(number));
}

// Every id that can be read is kept, so one bad entry costs that entry alone.
void Read(const Json& player, const char* name, std::vector<int>& ids, Corrections& corrections) {
    if (!player.contains(name)) return;
    const Json& stored = player[name];
    if (!stored.is_array()) {
        corrections.push_back(std::string(name) + " " + Shown(stored) + " became the default list");
        return;
    }
    ids.clear();
    std::set<int> seen;
    std::size_t dropped = 0;
    for (const Json& entry : stored) {
        const std::optional<Count> id = CountOf(entry, 0);
        if (id && id->exact && seen.insert(id->value).second)
            ids.push_back(id->value);
        else
            ++dropped;
    }
    // The first token and the first dice are everyone's, and are what a missing choice falls back to.
    const bool lacksFirst = !seen.contains(0);
    if (lacksFirst) ids.insert(ids.begin(), 0);
    if (dropped > 0 || lacksFirst)
        corrections.push_back(std::string(name) + ": " + std::to_string(dropped) +
                              " entries that are no ids, or repeat one, were left out" +
                              (lacksFirst ? ", and 0 was added" : ""));
}

} // namespace

bool GameProgress::PlayerProgress::IsOwnedToken(int id) const {
    return std::find(OwnedTokenIds.begin(), OwnedTokenIds.end(), id) != OwnedTokenIds.end();
}

bool GameProgress::PlayerProgress::IsOwnedDice(int id) const {
    return std::find(OwnedDiceIds.begin(), OwnedDiceIds.end(), id) != OwnedDiceIds.end();
}

GameProgress GameProgress::FromJson(std::string_view text, std::vector<std::string>* corrections) {
    Corrections found;
    const Json document = FirstValue(Finite(Scrubbed(text, found), found), found);
    if (!document.is_object() || !document.contains("Player") || !document["Player"].is_object())
        throw std::invalid_argument("it holds no player");
    const Json& player = document["Player"];
    GameProgress progress;
    PlayerProgress& read = progress.Player;
    Read(player, "OwnedTokenIds", read.OwnedTokenIds, found);
    Read(player, "OwnedDiceIds", read.OwnedDiceIds, found);
    Read(player, "Level", 1, read.Level, found);
    Read(player, "Coins", 0, read.Coins, found);
    Read(player, "LifetimeCoins", 0, read.LifetimeCoins, found);
    Read(player, "Keys", 0, read.Keys, found);
    // A newer version may have more to say; the copy set aside keeps it.
    for (const auto& [name, value] : player.items())
        if (std::find(std::begin(Fields), std::end(Fields), name) == std::end(Fields))
            found.push_back("the unknown member " + Shown(Json(name)) + " was left out");
    if (document.size() > 1) found.emplace_back("members beside the player were left out");
    if (corrections) *corrections = std::move(found);
    return progress;
}

std::string GameProgress::ToJson() const {
    Json document;
    document["Player"] = {{"OwnedTokenIds", Player.OwnedTokenIds},
                          {"OwnedDiceIds", Player.OwnedDiceIds},
                          {"Level", Player.Level},
                          {"Coins", Player.Coins},
                          {"LifetimeCoins", Player.LifetimeCoins},
                          {"Keys", Player.Keys}};
    return document.dump();
}

} // namespace vc
