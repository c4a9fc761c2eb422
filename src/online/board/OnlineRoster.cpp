/*
 * Takes an online game from an empty board to its start, with Update as the master's state
 * machine. Each client creates its own token in TakeSeat and builds the matching player for every
 * token announced in OnObjectCreated. While the roster is open, the master of a public room waits
 * for players, then closes the room and adds a bot or fixes a smaller number. Once the roster is
 * created and ordered, CountDown leads to the call that ends the countdown on all clients.
 */
#include "online/board/OnlineRoster.h"

#include "core/network/NetworkView.h"
#include "core/network/RoomKeys.h"
#include "core/profile/ItemNames.h"
#include "core/profile/MenuSaveData.h"
#include "core/utils/DebugLog.h"
#include "engine/EnumName.h"
#include "online/board/MultiplayerBotPlayer.h"
#include "online/board/NetPlayerSync.h"
#include "online/chat/PlayerChatManager.h"
#include "platform/rooms/RoomClient.h"
#include "platform/rooms/wire/RoomName.h"
#include "players/HumanPlayer.h"
#include "players/PlayersManager.h"
#include "rules/LogLine.h"

#include <algorithm>

namespace vc {
namespace {

std::vector<int> OrderOf(const Room& room) {
    std::vector<int> ids;
    ids.reserve(room.maxPlayers);
    // A place without a property stands for itself, so a room with none of them gives 0, 1, 2 and
    // so on.
    for (int place = 0; place < room.maxPlayers; ++place) ids.push_back(room.Property(RoomKeys::Order(place), place));
    return ids;
}

} // namespace

void OnlineRoster::Awake() {
    if (!IsMultiplayer()) return Destroy();
    _isBotCreator = CurrentRoom().Property(RoomKeys::Creator, false);
    _botAutoconnectTime =
        App().Rng().Range(Constants::BotMultiplayerAutoconnectMinTime, Constants::BotMultiplayerAutoconnectMaxTime);

    // The number must still match the room when the call arrives: a request for 3 is refused if
    // one member has left and 2 remain.
    AddTwin("ChangeNumberOfPlayers", &OnlineRoster::ChangeNumberOfPlayers, From::Master).When([](int number) {
        return !PM().IsCreated() && number >= Constants::BoardMinPlayersCount && number == CurrentRoom().PlayerCount();
    });
    AddTwin("SendGameStartTimerMsg", &OnlineRoster::SendGameStartTimerMsg, From::Master).When([](float timerValue) {
        return PM().IsOrdered() && !PM().IsReady() && timerValue >= 0 &&
               timerValue <= Constants::PlayersConnectedStartDelayValue;
    });
    // With both timers streamed, a client that becomes master can carry on from the values it last
    // received.
    Observe("StartTimers", [this](Stream& stream) { stream.Sync(_allPlayersConnectedTimer, _playersAutostartTimer); });
}

void OnlineRoster::Start() {
    BoardPunBehaviour::Start();
    StartRoutine(TakeSeat());
}

Routine OnlineRoster::TakeSeat() {
    // By then every manager of the scene has had its first frame.
    co_await NextFrame();
    Net().SceneIsReady();
    Net().CreateObject(MenuSaveData::Customization::SelectedTokenName());

    // The order can be applied only to a complete roster, so every client waits here for it.
    co_await WaitUntil([] { return PM().IsCreated(); });
    PM().ApplyOnlineOrder(OrderOf(CurrentRoom()), _isBotCreator);
}

bool OnlineRoster::MayHaveToken(int member) const {
    // A member gets one human token, and none after the roster is created.
    return CurrentRoom().FindMember(member) && !PM().IsCreated() &&
           std::ranges::count(PM().AllPlayers(), member, &BoardPlayer::OwnerId) == 0;
}

void OnlineRoster::OnObjectCreated(const NetworkObject& object) {
    const bool isMine = object.owner == Net().LocalId();
    const bool isHuman = MayHaveToken(object.owner);
    // The bot's token has this client as its owner, who already has a token, so MayHaveToken
    // refuses it. _botAutoCreated tells it from a token that really has no seat.
    if (!isHuman && !(isMine && _botAutoCreated)) return DebugLog::Warning("Refused a token that has no seat");

    // An unknown template name gives the base token.
    const auto tokenName = EnumFromName<ETokenName>(object.templateName).value_or(ETokenName::Base);
    const SceneObject token = App().Scenes().Instantiate(EnumName(tokenName));
    token.AddComponent<NetworkView>(object);
    if (!isHuman) return void(token.AddComponent<MultiplayerBotPlayer>());

    auto& player = token.AddComponent<HumanPlayer>();
    // The saved die is this device's own choice, so it is set on the local player alone.
    if (isMine) player.SetDieName(MenuSaveData::Customization::SelectedDiceName());
    token.AddComponent<PlayerChatManager>(player);
    token.AddComponent<NetPlayerSync>();
}

void OnlineRoster::OnMasterChanged() {
    // The flags record what the previous master asked for. The new one must be able to ask again,
    // since those requests may not have been carried out.
    _closeAsked = _numberAsked = _startAsked = false;
}

void OnlineRoster::Update() {
    // Nothing is left to do once the players are ready, so the component switches its updates off.
    if (PM().IsReady()) return SetEnabled(false);
    if (!IsMasterClient() || PM().AllPlayers().empty()) return;

    if (PM().IsCreated()) {
        CloseRoom();
        if (PM().IsOrdered()) CountDown();
    } else if (RoomName::IsPublic(CurrentRoom().name)) {
        CurrentRoom().maxPlayers == Constants::BoardMinPlayersCount ? FillEmptySeat() : AwaitAutostart();
    }
}

void OnlineRoster::FillEmptySeat() {
    _gameCreatedTimer += App().Time().Delta();
    // Runs anew every frame, so somebody who joins before the room is closed still keeps the bot
    // out. A bot creator does not wait for the random time.
    if (CurrentRoom().PlayerCount() > 1 || (!_isBotCreator && _gameCreatedTimer < _botAutoconnectTime)) return;
    CloseRoom();
    // CloseRoom merely asks, so the bot is created in whichever frame first finds the room closed.
    // The exchange returns the old flag, which lets this happen once.
    if (!CurrentRoom().open && !std::exchange(_botAutoCreated, true))
        Net().CreateObject(std::string(EnumName(ETokenName::Base)));
}

void OnlineRoster::AwaitAutostart() {
    // With too few members the timer stands still but keeps its value, and goes on from there when
    // enough are back.
    if (CurrentRoom().PlayerCount() < Constants::BoardMinPlayersCount) return;
    _playersAutostartTimer -= App().Time().Delta();
    if (_playersAutostartTimer > 0) return;
    CloseRoom();
    if (!CurrentRoom().open && !std::exchange(_numberAsked, true))
        Request(&OnlineRoster::ChangeNumberOfPlayers, CurrentRoom().PlayerCount());
}

void OnlineRoster::CountDown() {
    // Clamped so that the end is exactly 0, which the comparison below and SendGameStartTimerMsg
    // both test for.
    _allPlayersConnectedTimer = std::max(0.0f, _allPlayersConnectedTimer - App().Time().Delta());
    _untilAnnouncement -= App().Time().Delta();
    // Announces about once a second. With 5 s left and frames of 0.25 s, _untilAnnouncement is 0
    // after four frames, which is not yet below zero; the fifth announces 3.75, logged as 4. Zero
    // goes out without waiting for the second to pass, and only once.
    if (_startAsked || (_allPlayersConnectedTimer > 0 && _untilAnnouncement >= 0)) return;
    _untilAnnouncement = 1;
    _startAsked = _allPlayersConnectedTimer == 0;
    Request(&OnlineRoster::SendGameStartTimerMsg, _allPlayersConnectedTimer);
}

void OnlineRoster::CloseRoom() {
    // Callers repeat this every frame, but the service is asked once for each term as master.
    if (!std::exchange(_closeAsked, true)) Net().CloseRoom();
}

void OnlineRoster::ChangeNumberOfPlayers(int number) {
    PM().SetNumberOfPlayers(number);
}

// The start is a call rather than a streamed zero, so that all clients agree on who left before it and who after.
void OnlineRoster::SendGameStartTimerMsg(float timerValue) {
    if (timerValue == 0) return PM().EndCountdown();
    LogLine("GameStartsIn", static_cast<int>(std::nearbyint(timerValue)));
}

} // namespace vc
