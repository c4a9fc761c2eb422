// Whether a board save is of a game that can be. Resuming relies on everything that is checked here.

#include "engine/Utf8.h"
#include "rules/Permutation.h"
#include "rules/board/BoardTable.h"
#include "rules/cards/Deck.h"
#include "rules/save/BoardData.h"

#include <set>

namespace vc {
namespace {

using namespace Constants;
using PlayerData = BoardData::PlayerData;

/// Far beyond any game, and far from overflowing a sum.
constexpr int MaxMoney = 100'000'000;
constexpr int MaxRollValue = 12;
/// Far beyond any line that the game writes; a huge one would take the log's text layout down.
constexpr int MaxLogLineLength = 1000;

// Both ends are included. It also takes enums, where the bounds must be the lowest and highest
// enumerators.
template <class T> bool Within(T value, T min, T max) {
    return value >= min && value <= max;
}

// Needed because reading casts any stored int to the enum, so a state outside the enumerators can
// get this far.
bool IsPossibleTurn(const BoardData::TurnData& turn) {
    return Within(turn.state, TurnManager::EState::Roll, TurnManager::EState::Bankrupt) &&
           Within(turn.type, TurnManager::EType::Turn, TurnManager::EType::InJail) &&
           Within(turn.doubledRollCount, 0, DiceMaxDoubledValue - 1);
}

bool IsPossiblePlayer(const PlayerData& player) {
    // In jail, the player must stand on the jail square; outside it, a leftover count of attempts
    // is refused.
    const bool isPossibleStay = player.inJail ? player.landId == static_cast<int>(ELand::Land10Jail) &&
                                                    Within(player.inJailThrowAttempt, 0, PlayerInJailThrowMax)
                                              : player.inJailThrowAttempt == 0;
    // Money may be negative, but both debts may not. Players who have lost must pass these checks
    // too.
    return isPossibleStay && Within(player.id, 0, PlayerMaxId) &&
           Within(player.type, AbstractPlayer::EType::Human, AbstractPlayer::EType::Bot) &&
           Within(player.money, -MaxMoney, MaxMoney) && Within(player.landId, 0, LandsCount - 1) &&
           Within(player.rollValue, DiceMinRollValue, MaxRollValue) && Within(player.debtFromCurPlayer, 0, MaxMoney) &&
           Within(player.DebtMoney, 0, MaxMoney) && Utf8::Length(player.name) <= StoredNameMaxLength;
}

bool IsPossibleRoster(const BoardData& data) {
    const int seats = data.initNumberOfPlayers;
    // The set drops duplicates, so ids 0, 2, 2 for three seats leave two and fail.
    // `numberOfPlayers` must equal the count of those who have not lost, and `curPlayerInd` is an
    // index among them: with four seats and one lost, 0 to 2. A game with too few players left is
    // refused, as there is nothing to resume.
    return Within(seats, BoardMinPlayersCount, BoardMaxPlayersCount) && std::ssize(data.IDs) == seats &&
           std::ssize(std::set(data.IDs.begin(), data.IDs.end())) == seats &&
           std::ranges::equal(data.IDs, data.playersData, {}, {}, &PlayerData::id) &&
           std::ranges::all_of(data.playersData, IsPossiblePlayer) && Permutation::IsValid(data.orderIds, seats) &&
           std::ranges::count(data.playersData, false, &PlayerData::isLost) == data.numberOfPlayers &&
           data.numberOfPlayers >= BoardMinPlayersCount && Within(data.curPlayerInd, 0, data.numberOfPlayers - 1);
}

// Walks the whole board table and passes over rows of other groups, so one missing property of the
// group is enough for false. Mortgages play no part.
bool HoldsWholeGroup(const PlayerData& player, Group::EType group) {
    return std::ranges::all_of(BoardTable(), [&](const BoardRow& row) {
        return !row.IsProperty() || row.group != group ||
               std::ranges::count(player.propertiesData, static_cast<int>(row.id), &BoardData::PropertyData::id) > 0;
    });
}

bool IsPossibleProperty(const BoardData::PropertyData& property, const PlayerData& owner) {
    // Must come before the lookup, since the id is used as an index into the table.
    if (!Within(property.id, 0, LandsCount - 1)) return false;
    const BoardRow& row = BoardTable()[property.id];
    const bool isStreet = row.type == Land::EType::RealEstate;
    // Only a street whose owner holds the full group may have been upgraded. With one street of
    // the group missing the limit is 0, so a stored level of 2 is refused.
    const int maxLevel = isStreet && HoldsWholeGroup(owner, row.group) ? LandMaxUpgradeLevel : 0;
    return row.IsProperty() && property.isRealEstate == isStreet && Within(property.level, 0, maxLevel);
}

bool ArePossibleHoldings(const BoardData& data) {
    // Shared by all players, so that a property or card listed twice is found even when two
    // different players list it.
    std::set<int> squares, cards;
    for (const PlayerData& player : data.playersData) {
        // A lost player's holdings may belong to others by now, and would count as duplicates.
        if (player.isLost) continue;
        // `insert` reports false in `second` when the id was already there.
        for (const auto& property : player.propertiesData)
            if (!IsPossibleProperty(property, player) || !squares.insert(property.id).second) return false;
        for (const auto& card : player.freeCardsData)
            if (!Within(card.id, 0, JailFreeCardsCount - 1) || card.ownerId != player.id ||
                !cards.insert(card.id).second)
                return false;
    }
    return true;
}

} // namespace

// `FromJson` hands out no record that fails here. An empty log passes.
bool BoardData::IsPossible() const {
    return IsPossibleRoster(*this) && ArePossibleHoldings(*this) && IsPossibleTurn(turnData) &&
           Deck::IsOrder(chestIds) && Deck::IsOrder(chanceIds) &&
           std::ranges::all_of(logList, [](const std::string& line) { return Utf8::Length(line) <= MaxLogLineLength; });
}

} // namespace vc
