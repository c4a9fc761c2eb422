#pragma once

#include "players/AbstractPlayer.h"
#include "rules/turn/TurnManager.h"

#include <optional>

namespace vc {

/// A game on one device at a change of player, as it is stored. The members bear the names of the JSON's fields.
struct BoardData {
    struct PropertyData {
        int id = 0;
        bool isMortgaged = false;
        bool isRealEstate = false;
        int level = 0;

        bool operator==(const PropertyData&) const = default;
    };

    struct FreeCardData {
        int id = 0;
        int ownerId = 0;

        bool operator==(const FreeCardData&) const = default;
    };

    struct PlayerData {
        int id = 0;
        AbstractPlayer::EType type = AbstractPlayer::EType::Human;
        std::string name;
        int money = 0;
        int debtFromCurPlayer = 0;
        int landId = 0;
        int rollValue = Constants::DiceMinRollValue;
        bool inJail = false;
        int inJailThrowAttempt = 0;
        /// Any holdings that such a record lists are history: others may own them by now.
        bool isLost = false;
        std::vector<PropertyData> propertiesData;
        std::vector<FreeCardData> freeCardsData;
        int DebtMoney = 0;

        bool operator==(const PlayerData&) const = default;
    };

    struct TurnData {
        TurnManager::EState state = TurnManager::EState::Roll;
        TurnManager::EType type = TurnManager::EType::Turn;
        bool isDoubledRoll = false;
        int doubledRollCount = 0;
        bool wasRoll = false;

        bool operator==(const TurnData&) const = default;
    };

    /// The live game, without its log.
    static BoardData Capture();
    /// None for text that is no record, or the record of a game that cannot be.
    static std::optional<BoardData> FromJson(std::string_view text);
    std::string ToJson() const;
    /// One line of the log as JSON.
    static std::string LineToJson(const std::string& line);

    bool IsPossible() const;
    const PlayerData& GetPlayerData(int playerId) const;
    bool operator==(const BoardData&) const = default;

    int initNumberOfPlayers = -1;
    int numberOfPlayers = 0;
    /// Among the players still in the game, in move order.
    int curPlayerInd = 0;
    std::vector<int> IDs;
    std::vector<int> orderIds;
    std::vector<PlayerData> playersData;
    TurnData turnData;
    std::vector<int> chestIds;
    std::vector<int> chanceIds;
    std::vector<std::string> logList;
};

} // namespace vc
