/*
 * Runs the menu's online flow over one room connection. Window changes and button presses arrive
 * as messages, requests go out to the room client, and its callbacks carry the flow on. A refresh
 * turns the current listings into entries, then publishes them with the new state. Creating or
 * joining opens the loading window and sets _awaitsRoom, which tells a player who backs out from a
 * window that the code itself closes. Once in a room, the master loads the board.
 */
#include "online/lobby/MenuNetManager.h"

#include "core/network/RoomKeys.h"
#include "core/roots/GameData.h"
#include "core/roots/RootMenu.h"
#include "core/utils/DebugLog.h"
#include "core/utils/Utils.h"
#include "core/windows/WindowsManager.h"
#include "engine/Utf8.h"
#include "online/NickName.h"
#include "online/chat/ChatController.h"
#include "online/lobby/PhotonRoom.h"
#include "platform/rooms/RoomClient.h"
#include "platform/rooms/wire/RoomName.h"

#include <algorithm>
#include <numeric>

namespace vc {
namespace {

// Starts from 0, 1, 2 and so on, has the numbers mixed, and gives one to each seat, so no two
// seats share a number. With three seats mixed to 2, 0, 1, seat 0 gets 2, seat 1 gets 0 and seat 2
// gets 1. Every seat starts free.
RoomProperties NewRoomProperties(int seats, bool isBotRoom) {
    std::vector<int> order(seats);
    std::iota(order.begin(), order.end(), 0);
    Randomize(order);

    RoomProperties properties{{RoomKeys::Creator, isBotRoom}};
    for (int seat = 0; seat < seats; ++seat) {
        properties[RoomKeys::Order(seat)] = order[seat];
        properties[RoomKeys::MemberId(seat)] = RoomKeys::FreeSeat;
    }
    return properties;
}

// Generic, because it judges both a lobby listing and the room just joined. Both bounds are
// inclusive.
constexpr auto IsPlayable = [](const auto& room) {
    return room.maxPlayers >= Constants::BoardMinPlayersCount && room.maxPlayers <= Constants::BoardMaxPlayersCount;
};

} // namespace

void MenuNetManager::Awake() {
    Root().netManager = this;
    // Ahead of the windows' handler, so that the lobby opens on a connection that is already being made.
    SubscribeToEvents();
    Net().Disconnect();
    // Rolled once here, so that all refreshes agree on whether an empty lobby offers a made-up
    // game. It holds the outcome, not a probability.
    _botCreateGameProbability = App().Rng().Range(0.0f, 1.0f) > Constants::BotCreateMultiplayerGameProbability;
    Expose<int>("OnPlayersCountValueChanged",
                [this](int option) { _playerCount = option + Constants::BoardMinPlayersCount; });
}

void MenuNetManager::HandleOnAction(const GameEventArgs& e) {
    switch (e.Message) {
    case EMessage::BeforeMultiplayerOpened: return GetRoomsOrConnect();
    case EMessage::UIStateChanged: return OnWindowChanged();
    default: return;
    }
}

void MenuNetManager::HandleOnInteraction(const InteractionEventArgs& e) {
    switch (e.Interaction) {
    case EInteraction::FindGameBtnPressed: return OnFindGamePressed();
    case EInteraction::CreateRoomBtnPressed:
        _isManuallyCreated = true;
        // Must be cleared before CreateRoom, which writes this flag into the new room's
        // properties.
        _isBotRoomCreator = false;
        return CreateRoom(e.Data0.As<std::string>(), _playerCount);
    default: return;
    }
}

void MenuNetManager::OnWindowChanged() {
    // The exchange below runs only when the lobby is the top window, so the change to the loading
    // window leaves _awaitsRoom set, and the change back takes it.
    const bool leftLobby =
        UI::PreviousState() == UI::EState::MultiplayerWindow && UI::State() == UI::EState::NewGameWindow;
    // Backing out of the loading window gives up the room that may be on its way.
    const bool gaveUp = UI::IsMultiplayerWnd() && std::exchange(_awaitsRoom, false);
    if (leftLobby || gaveUp) Net().Disconnect();
    // After giving up, the connection has just been dropped, so this makes a new one. Otherwise it
    // only refreshes a lobby that is still connected.
    if (gaveUp || (UI::IsMultiplayerWnd() && Net().IsConnected())) GetRoomsOrConnect();
}

void MenuNetManager::GetRoomsOrConnect() {
    Net().SetNickName(NickName());
    if (Net().IsConnected())
        GetRooms();
    else
        Connect();
}

void MenuNetManager::Connect() {
    // A connection that is being made is not idle, so repeated calls do not dial twice.
    if (Net().IsIdle()) Net().Connect(App().Service<Dialer>(), Constants::PhotonStandaloneGameVersion);
    if (auto* chat = ChatController::Instance()) chat->Connect();
    // Chosen per connection attempt and not per refresh: the made-up room keeps its name between
    // refreshes, and so ShowEntries keeps its entry.
    _cashingBotName = Utils::GetRandomPlayerName(false);
}

MenuNetManager::Rooms MenuNetManager::GetRooms() {
    // This leaves the entries and the state as they were. OnFindGamePressed relies on the empty
    // result while the loading window is open.
    if (!UI::IsMultiplayerWnd() || !Net().IsConnected()) return {};

    auto listings = Net().Rooms();
    std::erase_if(listings, std::not_fn(IsPlayable));
    const bool madeUp = listings.empty() && _botCreateGameProbability;
    if (madeUp)
        listings.push_back(
            {RoomName::Compose(_cashingBotName, RoomName::NoPassword), 1, Constants::BoardMinPlayersCount});
    // Worked out anew at each refresh, so a real room in the list clears it. A room created by a
    // later search takes its mark from here.
    _isBotRoomCreator = madeUp && !_isManuallyCreated;

    // The entries come first, because SetState sends _photonRooms along with GamesList.
    ShowEntries(listings, madeUp);
    SetState(listings.empty() ? EState::NoGames : EState::GamesList);
    return _photonRooms;
}

// Matches entries to listings by name. With entries A and B and listings B and C, B is kept and
// updated, C is instantiated, and A, left over in the old list, is destroyed.
void MenuNetManager::ShowEntries(const std::vector<RoomListing>& listings, bool madeUp) {
    // A room that is still listed keeps its entry, and with it a password that is being typed.
    auto old = std::exchange(_photonRooms, {});
    for (const auto& listing : listings) {
        const auto kept = std::ranges::find(old, listing.name, &PhotonRoom::Name);
        auto* entry =
            kept != old.end() ? *kept : App().Scenes().Instantiate("Lobby/RoomEntry").GetComponent<PhotonRoom>();
        // What remains in the old list is destroyed below, so a reused entry has to leave it. For
        // a new entry this removes nothing.
        std::erase(old, entry);
        entry->Show(listing, madeUp);
        _photonRooms.push_back(entry);
    }
    for (auto* entry : old) entry->GameObject().Destroy();
}

void MenuNetManager::SetState(EState state) {
    _state = state;
    Messenger::Notify(EMessage::MultiplayerStateChanged, state,
                      state == EState::GamesList ? Payload(_photonRooms) : Payload());
}

bool MenuNetManager::IsNameTaken(const std::string& roomName) const {
    // Compares the listed form, since a private room's listing does not hold its password.
    return std::ranges::count(Net().Rooms(), RoomName::Listed(roomName), &RoomListing::name) > 0;
}

void MenuNetManager::CreateRoom(const std::string& roomName, int maxPlayersCount) {
    if (!Net().IsConnected()) return DebugLog::Warning("Trying to Create Room without Connection");
    // Returns without opening the loading window. The lobby staying on top is how the window's
    // form learns that the name was refused.
    if (IsNameTaken(roomName)) return;
    Net().CreateRoom(roomName, maxPlayersCount, NewRoomProperties(maxPlayersCount, _isBotRoomCreator));
    OpenLoadingWindow();
}

void MenuNetManager::JoinRoom(const std::string& name) {
    if (!Net().IsConnected()) return DebugLog::Warning("Trying to Join Room without Connection");
    Net().JoinRoom(name);
    OpenLoadingWindow();
}

void MenuNetManager::OnFindGamePressed() {
    _isRandomSearch = Net().IsConnected();
    // Takes the first waiting room without a password. When a refused join leads back here, the
    // loading window is on top, so GetRooms gives nothing and the search goes straight on to
    // create a room.
    for (const auto* room : GetRooms())
        if (room->State() == PhotonRoom::EState::Waiting && !room->PasswordNeed()) return JoinRoom(room->Name());
    CreateRoom(OwnRoomName(), Constants::BoardMinPlayersCount);
}

// The separator is taken out of the nickname, because Compose puts it between the name and the
// password.
std::string MenuNetManager::OwnRoomName() const {
    // A namesake may have a room, or the others may still be playing in the one that this player left.
    const auto player = Utf8::Replace(NickName(), {&RoomName::Separator, 1}, "");
    auto name = RoomName::Compose(player, RoomName::NoPassword);
    // Numbering starts at 2: if "Ann" is taken it tries "Ann 2", then "Ann 3", until a name is
    // free.
    for (int number = 2; IsNameTaken(name); ++number)
        name = RoomName::Compose(player + " " + std::to_string(number), RoomName::NoPassword);
    return name;
}

void MenuNetManager::OnJoinedLobby() {
    Messenger::Notify(EMessage::MultiplayerJobbyJoined);
    GetRooms();
}

void MenuNetManager::OnConnectionFailed() {
    App().Log().Warning("There is no connection to the room service");
    _isRandomSearch = false;
    CloseLoadingWindow();
    // No listings means that every entry is destroyed.
    ShowEntries({}, false);
    SetState(EState::NoConnection);
}

void MenuNetManager::OnCreatedRoom() {
    Messenger::Notify(EMessage::NetworkRoomCreated);
}

void MenuNetManager::OnCreateRoomFailed(ERefusal) {
    _isRandomSearch = false;
    CloseLoadingWindow();
}

// _awaitsRoom stays set here. If the room is not playable, GoBack uncovers the lobby, and
// OnWindowChanged treats that as giving up: it disconnects, which also leaves the room, and
// connects again.
void MenuNetManager::OnJoinedRoom() {
    _isRandomSearch = false;
    // The listed room may have been replaced by another of the same name.
    if (!IsPlayable(CurrentRoom())) return WM().GoBack();
    GameData::Get().Type = RootGame::EType::Multiplayer;
    LoadBoardIfMaster();
}

void MenuNetManager::OnJoinRoomFailed(ERefusal reason) {
    // A refused search carries on under the loading window that is already open. Only a join that
    // the player chose reports its failure.
    if (_isRandomSearch) return OnFindGamePressed();
    CloseLoadingWindow();
    if (reason == ERefusal::WrongPassword || reason == ERefusal::TooManyAttempts)
        Messenger::Notify(EMessage::IncorrectPasswordAppeared);
}

// The creator; or whoever is master after a creator who dropped out before it had loaded anything.
void MenuNetManager::LoadBoardIfMaster() {
    if (Net().IsMaster()) Net().LoadScene(Constants::BoardSceneName);
}

void MenuNetManager::OpenLoadingWindow() {
    // A search that goes from a refused join to creating a room comes here twice, and must not
    // stack a second window.
    if (!UI::IsLoadingWnd()) WM().OpenWindow(*RootMenu::LoadingWindow());
    _awaitsRoom = true;
}

void MenuNetManager::CloseLoadingWindow() {
    // The flag is cleared before GoBack, so that OnWindowChanged does not take this return to the
    // lobby for the player giving up and disconnect.
    if (std::exchange(_awaitsRoom, false) && UI::IsLoadingWnd()) WM().GoBack();
}

} // namespace vc
