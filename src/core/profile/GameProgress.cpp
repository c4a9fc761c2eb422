#include "core/profile/GameProgress.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace vc {
namespace {

using Json = nlohmann::ordered_json;

int Count(const Json& value) {
    if (!value.is_number_unsigned() || value > std::numeric_limits<int>::max())
        throw std::invalid_argument("a number is out of range");
    return value.get<int>();
}

// A member that is missing keeps its default, so that a profile of an older version still loads.
void Read(const Json& player, const char* name, int& number) {
    if (player.contains(name)) number = Count(player[name]);
}

void Read(const Json& player, const char* name, std::vector<int>& ids) {
    if (!player.contains(name)) return;
    ids.clear();
    for (const Json& id : player[name].get_ref<const Json::array_t&>()) ids.push_back(Count(id));
}

} // namespace

bool GameProgress::PlayerProgress::IsOwnedToken(int id) const {
    return std::find(OwnedTokenIds.begin(), OwnedTokenIds.end(), id) != OwnedTokenIds.end();
}

bool GameProgress::PlayerProgress::IsOwnedDice(int id) const {
    return std::find(OwnedDiceIds.begin(), OwnedDiceIds.end(), id) != OwnedDiceIds.end();
}

GameProgress GameProgress::FromJson(std::string_view text) {
    const Json document = Json::parse(text);
    const Json& player = document.at("Player");
    if (!player.is_object()) throw std::invalid_argument("it holds no player");
    GameProgress progress;
    Read(player, "OwnedTokenIds", progress.Player.OwnedTokenIds);
    Read(player, "OwnedDiceIds", progress.Player.OwnedDiceIds);
    Read(player, "Level", progress.Player.Level);
    Read(player, "Coins", progress.Player.Coins);
    Read(player, "LifetimeCoins", progress.Player.LifetimeCoins);
    Read(player, "Keys", progress.Player.Keys);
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
