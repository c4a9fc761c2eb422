/*
 * Translates board messages into analytics events. Each one goes through Send, which decides
 * whether this device reports at all, picks the parameters and the name's prefix by the kind of
 * game, and hands the result to AnalyticsManager.
 */
#include "services/analytics/AnalyticsMessenger.h"

#include "core/network/Network.h"
#include "core/profile/MenuSaveData.h"
#include "core/profile/SPSettingsManager.h"
#include "core/roots/RootGame.h"
#include "players/PlayersManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace vc {
namespace {

constexpr auto ActivePlayers = "active_players_count";

Analytics::Parameters SeatCounts() {
    return {{ActivePlayers, SPSettingsManager::ActivePlayersCount()},
            {"active_human_players_count", SPSettingsManager::ActiveHumanPlayersCount()}};
}

Analytics::Parameters RoomSize() {
    // This is the room's capacity, not the number of players who are in it.
    return {{ActivePlayers, Network::Instance().client.CurrentRoom().maxPlayers}};
}

} // namespace

void AnalyticsMessenger::HandleOnAction(const GameEventArgs& e) {
    switch (e.Message) {
    case EMessage::BoardGameStarted: return Send("GameStarted");
    case EMessage::PlayerLost:
        // Replayed losses raise no event, so a loss is not counted again when it is played back.
        if (!PM().IsReplayingLosses()) Send("PlayerLost");
        return;
    case EMessage::GameOver: return Send("GameOver", {{"play_time_in_minutes", Root().PlayTimeInMinutes()}});
    default: return;
    }
}

void AnalyticsMessenger::Send(const std::string& event, const Analytics::Parameters& more) {
    const bool reports = IsSinglePlayer() || (IsMultiplayer() && IsMasterClient());
    // With no players in the saved data nothing is sent, even for a single-player game.
    if (!reports || MenuSaveData::Players().empty()) return;
    auto parameters = IsSinglePlayer() ? SeatCounts() : RoomSize();
    // The event's own values follow the common ones: a single-player GameOver carries both seat
    // counts and then the play time.
    parameters.insert(parameters.end(), more.begin(), more.end());
    AnalyticsManager::SendEvent((IsSinglePlayer() ? "Singleplayer." : "Multiplayer.") + event, parameters);
}

} // namespace vc
