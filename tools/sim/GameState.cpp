/*
 * Turns the current application's board into JSON and checks its rules. `Summary` holds the
 * players and squares, and `Complete` adds jail attempts, cards and deck orders; `Difference` puts
 * into words how two such states differ. `BrokenInvariants` goes over squares, free cards,
 * prisoners and decks, and collects a sentence for each fault instead of stopping at the first.
 * Nothing here changes the game.
 */
#include "sim/GameState.h"

#include "players/PlayersManager.h"
#include "rules/board/LandsManager.h"
#include "rules/cards/CardsManager.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace vc::GameState {
namespace {

using Board = BoardShortcuts;
using Json = nlohmann::ordered_json;
using Faults = std::vector<std::string>;

int IdOf(const BoardPlayer* player) {
    return player ? player->ID() : -1;
}

int LevelOf(const PropertyLand& land) {
    return land.IsRealEstate() ? land.AsRealEstate()->Level() : 0;
}

template <class T> long CountIn(const std::vector<T*>& list, const T* wanted) {
    return std::count(list.begin(), list.end(), wanted);
}

// Ownership is stored twice, in the square and in the player's list, and both must agree. The
// owner must list the square exactly once and everyone else not at all, so a duplicate is a fault
// too. For a square of the bank, `owner` is null and every count must be 0.
void CheckSquare(const PropertyLand& land, Faults& faults) {
    const BoardPlayer* owner = land.OwnerPlayer();
    for (const BoardPlayer* player : Board::PM().AllPlayers())
        if (CountIn(player->Lands(), &land) != (player == owner))
            faults.push_back(fmt::format("Square {} is {}'s, but the holdings of {} disagree", land.ID(), IdOf(owner),
                                         player->ID()));
    if (owner && owner->IsLost()) faults.push_back(fmt::format("Square {} belongs to a lost player", land.ID()));
    if (!owner && land.IsMortgaged()) faults.push_back(fmt::format("The bank's square {} is mortgaged", land.ID()));

    const auto& group = land.GetGroup().Lands();
    // False without an owner, so an upgraded square of the bank is reported as well.
    const auto isOwners = [owner](const PropertyLand* other) { return owner && other->OwnerPlayer() == owner; };
    if (LevelOf(land) > 0 && !std::all_of(group.begin(), group.end(), isOwners))
        faults.push_back(fmt::format("Square {} has upgrades in a group that is not wholly owned", land.ID()));
}

// A lost player's hand must be empty of the card even if the card still names that player as its
// holder; that holder is then a fault of its own.
void CheckFreeCard(const FreeCard& card, Faults& faults) {
    for (const BoardPlayer* player : Board::PM().AllPlayers())
        if (CountIn(player->FreeCards(), &card) != (player == card.Holder() && !player->IsLost()))
            faults.push_back(fmt::format("Jail-free card {} is {}'s, but the hand of {} disagrees", card.Id(),
                                         IdOf(card.Holder()), player->ID()));
    if (card.Holder() && card.Holder()->IsLost()) faults.push_back("A lost player holds a jail-free card");
}

void CheckPrisoner(const BoardPlayer& player, Faults& faults) {
    if (player.InJail() && !player.GetLand().IsJail())
        faults.push_back(fmt::format("Player {} is in jail on square {}", player.ID(), player.LandId()));
}

} // namespace

Json Summary() {
    Json players = Json::array(), lands = Json::array();
    for (const BoardPlayer* player : Board::PM().Players())
        players.push_back({{"id", player->ID()},
                           {"money", player->Money()},
                           {"landId", player->LandId()},
                           {"inJail", player->InJail()}});
    for (const PropertyLand* land : Board::LM().Properties())
        lands.push_back({{"id", land->ID()},
                         {"owner", IdOf(land->OwnerPlayer())},
                         {"level", LevelOf(*land)},
                         {"mortgaged", land->IsMortgaged()}});
    return {{"current", IdOf(Board::PM().FindCurPlayer())}, {"players", players}, {"lands", lands}};
}

Json Complete() {
    Json state = Summary();
    // `push_back` turns the missing entry into an array. Entries carry no id and follow the order
    // of `players` in the summary.
    for (const BoardPlayer* player : Board::PM().Players())
        state["jail"].push_back(
            {{"attempts", player->Jailer().InJailThrowAttempt()}, {"cards", player->FreeCards().size()}});
    for (const PropertyLand* land : Board::LM().Properties()) state["fullSets"].push_back(land->IsFullSet());
    state["chest"] = Board::CardM().ChestCards().GetOrder();
    state["chance"] = Board::CardM().ChanceCards().GetOrder();
    return state;
}

// Empty if both are equal. With 1340 expected and 1300 found, the text is "/players/0/money is
// 1300 and not 1340; ". A removed entry has no value in the patch and shows as null; an added one
// is "not absent".
std::string Difference(const Json& expected, const Json& actual) {
    std::string text;
    for (const Json& change : Json::diff(expected, actual)) {
        const Json::json_pointer path(change["path"].get<std::string>());
        text += fmt::format("{} is {} and not {}; ", path.to_string(), change.value("value", Json()).dump(),
                            expected.contains(path) ? expected[path].dump() : "absent");
    }
    return text;
}

Faults BrokenInvariants() {
    Faults faults;
    for (const PropertyLand* land : Board::LM().Properties()) CheckSquare(*land, faults);
    for (const FreeCard& card : Board::CardM().FreeCards()) CheckFreeCard(card, faults);
    for (const BoardPlayer* player : Board::PM().Players()) CheckPrisoner(*player, faults);
    for (const Deck* deck : {&Board::CardM().ChestCards(), &Board::CardM().ChanceCards()})
        if (!Deck::IsOrder(deck->GetOrder())) faults.push_back("A deck does not have its 16 cards");
    return faults;
}

} // namespace vc::GameState
