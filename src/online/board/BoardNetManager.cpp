/*
 * Ties the board scene to its room. Awake decides whether the component stays at all, then sets
 * whose turn the network calls belong to and when they are held back; the room callbacks after
 * that seat newcomers, deal with those who leave and load the menu. Before the start a departure
 * breaks off the whole game, while after it the leaver alone loses.
 */
#include "online/board/BoardNetManager.h"

#include "core/network/Network.h"
#include "core/network/RoomKeys.h"
#include "core/roots/LevelManager.h"
#include "core/roots/RootGame.h"
#include "core/utils/DebugLog.h"
#include "players/PlayersManager.h"
#include "rules/results/GameOverManager.h"
#include "rules/turn/TurnManager.h"

namespace vc {
namespace {

// Kept in the application's state and not in the component, so that the menu can still read it
// when the board scene is gone.
struct Disconnection {
    bool beforeGameStarted = false;
    bool connectionLost = false;
};

} // namespace

bool BoardNetManager::IsDisconnectedBeforeGameStarted() {
    return App().State<Disconnection>().beforeGameStarted;
}

bool BoardNetManager::IsConnectionLost() {
    return App().State<Disconnection>().connectionLost;
}

void BoardNetManager::ForgetDisconnection() {
    App().State<Disconnection>() = {};
}

void BoardNetManager::Awake() {
    // Comes before the multiplayer test, so that an offline game also clears what an earlier
    // online one left behind.
    ForgetDisconnection();
    if (!IsMultiplayer()) return Destroy();
    Root().netManager = this;
    // Ahead of every handler that may make a request in the new turn.
    SubscribeToEvents();
    // Until the game has started no player is the mover, and the callback returns null.
    Network::Instance().calls.SetMover([] { return Turn().IsGameStarted() ? PM().FindCurPlayer() : nullptr; });
    // Calls are held between the moment the players are ready and the start of the game.
    HoldCallsWhile([] { return PM().IsReady() && !Turn().IsGameStarted(); });
    // The connection broke while this scene was loading.
    if (Net().IsInRoom()) return;
    // Does by hand what the callbacks would do: first notes the lost connection for the menu, then
    // loads the menu.
    OnConnectionFailed();
    OnLeftRoom();
}

void BoardNetManager::HandleOnAction(const GameEventArgs& e) {
    if (e.Message == EMessage::NextCurrentPlayerSetted) Network::Instance().calls.BeginNextTurn();
}

void BoardNetManager::OnApplicationPause(bool paused) {
    if (auto* player = PM().FindLocalPlayer()) player->onBackground = paused;
    if (paused && IsMasterClient()) SetNextMasterClient();
    // No further frame may run to send these.
    Network::Instance().streams.SendChanged();
    Net().Flush();
}

void BoardNetManager::SetNextMasterClient() {
    // Takes the first other member who has a player on the board and is not in the background. If
    // there is none, no change of master is asked for.
    for (const auto& member : CurrentRoom().members) {
        const auto* player = FindPlayerOf(member);
        if (member.id != Net().LocalId() && player && !player->onBackground) return Net().SetMaster(member.id);
    }
}

BoardPlayer* BoardNetManager::FindPlayerOf(const RoomMember& member) {
    // Computer players are skipped because a bot's token has the same owner as the human on the
    // client that created it.
    for (auto* player : PM().Players())
        if (player->IsHuman() && player->OwnerId() == member.id) return player;
    return nullptr;
}

void BoardNetManager::OnMemberJoined(const RoomMember& member) {
    if (!IsMasterClient()) return;
    // An entry that was asked for still reads as free until the service has confirmed it.
    while (_firstUnaskedInd < CurrentRoom().maxPlayers) {
        // The index moves on whether or not the place is free, so this client asks for each place
        // at most once. If place 0 is taken and 1 is free, the first newcomer gets 1 and the
        // search for the next one begins at 2.
        const auto key = RoomKeys::MemberId(_firstUnaskedInd++);
        if (CurrentRoom().Property(key, NoMember) == RoomKeys::FreeSeat) return Net().SetProperty(key, member.id);
    }
    DebugLog::Error("There is no free id");
}

void BoardNetManager::OnMemberLeft(const RoomMember& member) {
    if (!Turn().IsGameStarted()) {
        App().State<Disconnection>().beforeGameStarted = true;
        return Net().Disconnect();
    }
    const auto* player = FindPlayerOf(member);
    // Once the game is over, a departure no longer costs anyone the game. A member without a token
    // has no player to lose.
    if (player && !GOM().IsGameOver()) PM().SendPlayerLostExecute(player->ID(), true);
}

void BoardNetManager::OnConnectionFailed() {
    // A connection that fails after the end of the game is not reported as lost.
    App().State<Disconnection>().connectionLost = !GOM().IsGameOver();
}

void BoardNetManager::OnLeftRoom() {
    LevelManager::LoadLevelAsync(Constants::MenuSceneName);
}

} // namespace vc
