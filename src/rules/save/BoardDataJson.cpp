// The stored form of the board save. One list of fields serves both writing and reading.

#include "rules/save/BoardData.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace vc {
namespace {

using Json = nlohmann::ordered_json;

// Ignores const, so that one `Fields` overload takes the const record when writing and the mutable
// one when reading.
template <class T, class Record>
concept Is = std::is_same_v<std::remove_const_t<T>, Record>;

// The strings are the keys in stored saves: renaming or adding one makes existing saves
// unreadable, as reading requires every key listed.
void Fields(Is<BoardData::PropertyData> auto& property, auto field) {
    field("id", property.id);
    field("isMortgaged", property.isMortgaged);
    field("isRealEstate", property.isRealEstate);
    field("level", property.level);
}

void Fields(Is<BoardData::FreeCardData> auto& card, auto field) {
    field("id", card.id);
    field("ownerId", card.ownerId);
}

void Fields(Is<BoardData::PlayerData> auto& player, auto field) {
    field("id", player.id);
    field("type", player.type);
    field("name", player.name);
    field("money", player.money);
    field("debtFromCurPlayer", player.debtFromCurPlayer);
    field("landId", player.landId);
    field("rollValue", player.rollValue);
    field("inJail", player.inJail);
    field("inJailThrowAttempt", player.inJailThrowAttempt);
    field("isLost", player.isLost);
    field("propertiesData", player.propertiesData);
    field("freeCardsData", player.freeCardsData);
    field("DebtMoney", player.DebtMoney);
}

void Fields(Is<BoardData::TurnData> auto& turn, auto field) {
    field("state", turn.state);
    field("type", turn.type);
    field("isDoubledRoll", turn.isDoubledRoll);
    field("doubledRollCount", turn.doubledRollCount);
    field("wasRoll", turn.wasRoll);
}

void Fields(Is<BoardData> auto& data, auto field) {
    field("initNumberOfPlayers", data.initNumberOfPlayers);
    field("numberOfPlayers", data.numberOfPlayers);
    field("curPlayerInd", data.curPlayerInd);
    field("IDs", data.IDs);
    field("orderIds", data.orderIds);
    field("playersData", data.playersData);
    field("turnData", data.turnData);
    field("chestIds", data.chestIds);
    field("chanceIds", data.chanceIds);
    // Must stay last. `BoardSave::Write` inserts the log lines before the last `]` of the text,
    // which is the end of this empty array.
    field("logList", data.logList);
}

// Covers int, bool, enums and strings. Records and vectors are neither, and are taken apart
// further.
template <class T>
concept Plain = std::is_scalar_v<T> || std::is_same_v<T, std::string>;
template <class T>
concept List = requires(T list) {
    list.emplace_back();
};

// Recurses through `Fields` into nested records. Enums are stored as their numbers.
template <class T> Json Write(const T& value) {
    if constexpr (Plain<T>) {
        return value;
    } else if constexpr (List<T>) {
        // Made an array explicitly: a default `Json` is null, and an empty list written as null
        // could not be read back.
        Json array = Json::array();
        for (const auto& item : value) array.push_back(Write(item));
        return array;
    } else {
        Json object;
        Fields(value, [&](const char* name, const auto& member) { object[name] = Write(member); });
        return object;
    }
}

// The library would round a fraction and wrap a number that is too large.
int ReadInt(const Json& json) {
    // The comparison is made in double, where even a 64-bit value fits: 2147483648 is refused
    // rather than wrapped. The limit is symmetric, so the lowest int, -2147483648, is refused as
    // well. A number stored as 3.0 counts as a fraction.
    if (!json.is_number_integer() || std::abs(json.get<double>()) > std::numeric_limits<int>::max())
        throw std::range_error("Not an int");
    return json.get<int>();
}

// Ints and enums are tested first because they are `Plain` too, and would otherwise miss the check
// in `ReadInt`. A missing key or a wrong type throws, while unknown keys are ignored. Lists are
// appended to, so `value` must start out empty.
template <class T> void Read(const Json& json, T& value) {
    if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>)
        value = static_cast<T>(ReadInt(json));
    else if constexpr (Plain<T>)
        json.get_to(value);
    else if constexpr (List<T>)
        for (const Json& item : json.get_ref<const Json::array_t&>()) Read(item, value.emplace_back());
    else
        Fields(value, [&](const char* name, auto& member) { Read(json.at(name), member); });
}

// Gives one line without indentation. Invalid UTF-8 in a name or log line is replaced, where the
// library's default would throw and no save would be made.
std::string Dump(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace

std::optional<BoardData> BoardData::FromJson(std::string_view text) {
    BoardData data;
    // Broken syntax, missing keys, wrong types and numbers out of range all arrive here as
    // exceptions and end as no record.
    try {
        Read(Json::parse(text), data);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // Values that have the right type can still contradict each other, so the rules are checked
    // once everything has been read.
    if (!data.IsPossible()) return std::nullopt;
    return data;
}

std::string BoardData::ToJson() const {
    return Dump(Write(*this));
}

std::string BoardData::LineToJson(const std::string& line) {
    // The string becomes a JSON value first, which adds the quotes and escapes; the caller
    // supplies the commas between lines.
    return Dump(line);
}

} // namespace vc
