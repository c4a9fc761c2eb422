/*
 * Copies the live game into a plain record and looks up players in such a record. `Capture` takes
 * the roster, the turn and the order of both card decks, and has `RecordOf` describe each player,
 * those who have lost included. It checks nothing itself: `FromJson` does that when the record is
 * read back.
 */
#include "rules/save/BoardData.h"

#include "players/PlayersManager.h"
#include "rules/board/RealEstateLand.h"
#include "rules/cards/CardsManager.h"

#include <stdexcept>

namespace vc {
namespace {

// The debts are left at 0: a save is made as a turn begins, and no debt outlives its turn.
BoardData::PlayerData RecordOf(const BoardPlayer& player) {
    BoardData::PlayerData record;
    record.id = player.ID();
    record.type = player.Type();
    record.name = player.Name();
    record.money = player.Money();
    record.landId = player.LandId();
    record.rollValue = player.RollValue();
    record.inJail = player.InJail();
    record.inJailThrowAttempt = player.Jailer().InJailThrowAttempt();
    record.isLost = player.IsLost();
    for (const PropertyLand* land : player.Lands()) {
        // Null for a property that is no street, which is then stored with level 0.
        const RealEstateLand* street = land->AsRealEstate();
        record.propertiesData.push_back(
            {land->ID(), land->IsMortgaged(), street != nullptr, street ? street->Level() : 0});
    }
    for (const FreeCard* card : player.FreeCards()) record.freeCardsData.push_back({card->Id(), player.ID()});
    return record;
}

} // namespace

BoardData BoardData::Capture() {
    const PlayersManager& roster = BoardShortcuts::PM();
    const TurnManager& turn = BoardShortcuts::Turn();
    BoardData data;
    data.initNumberOfPlayers = roster.InitialPlayersCount();
    data.numberOfPlayers = roster.NumberOfPlayers();
    data.curPlayerInd = roster.PlayerInd();
    data.orderIds = roster.OrderIds();
    // Both lists are filled in one pass, because `IsPossible` demands the same ids in the same
    // order.
    for (const BoardPlayer* player : roster.AllPlayers()) {
        data.IDs.push_back(player->ID());
        data.playersData.push_back(RecordOf(*player));
    }
    // Filled by position, so this must follow the member order of `TurnData`; the two bools and
    // the count between them would convert silently if swapped.
    data.turnData = {turn.State(), turn.Type(), turn.IsDoubledRoll(), turn.DoubledRollCount(), turn.WasRoll()};
    data.chestIds = BoardShortcuts::CardM().ChestCards().GetOrder();
    data.chanceIds = BoardShortcuts::CardM().ChanceCards().GetOrder();
    // `logList` is still empty here, and `BoardSave::Write` counts on that when it inserts the
    // lines into the text.
    return data;
}

const BoardData::PlayerData& BoardData::GetPlayerData(int playerId) const {
    for (const PlayerData& record : playersData)
        if (record.id == playerId) return record;
    // Reached for an unknown id; the function returns a reference and so has no empty answer to
    // give.
    throw std::out_of_range("No player data for player with id = " + std::to_string(playerId) +
                            "; playersData.Count =" + std::to_string(playersData.size()));
}

} // namespace vc
