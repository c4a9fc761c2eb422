/*
 * Drives the lobby window's form and lists. It creates and joins nothing itself: presses and the
 * finished form go out as interactions, and the outcome comes back as a state with the room
 * entries. The create button follows CanCreateGame, which is asked again after an edit, a slider
 * move or a new state. Awake finds the widgets that the other methods use, so it has to run first.
 */
#include "online/lobby/MultiplayerWindowView.h"

#include "core/localization/Localization.h"
#include "core/localization/LocalizationManager.h"
#include "core/utils/Utils.h"
#include "core/windows/UI.h"
#include "engine/PlainText.h"
#include "engine/Utf8.h"
#include "online/chat/ChatController.h"
#include "online/lobby/PhotonRoom.h"
#include "platform/rooms/RoomClient.h"
#include "platform/rooms/wire/RoomName.h"

#include <algorithm>

namespace vc {

void MultiplayerWindowView::Awake() {
    _gameName = Find<InputField>("INPT_GameName");
    _password = Find<InputField>("INPT_Password");
    _playersCount = Find<Dropdown>("DRP_PlayersCount");
    _gameType = Find<Slider>("SLDR_GameType");
    _createGame = Find<Button>("BTN_CreateGame");
    _findGame = Find<Button>("BTN_FindGame");
    _serversInfo = Find<Text>("TXT_ServersInfo");
    _waiting = {Find("TXT_WaitingForPlayers"), Find("GamesWatingForPlayers")};
    _inProgress = {Find("TXT_GamesInProgress"), Find("GamesInProgress")};
    _chatGo = Setting<SceneObject>("chat");
    Expose("CreateGame", [this] { CreateGame(); });
    SubscribeToEvents();
    _onLanguageChanged = LocalizationManager::Instance().OnLanguageChanged.Subscribe([this] { NameSeatCounts(); });
    // The subscription covers later changes of language, so the first texts are set here.
    NameSeatCounts();
}

void MultiplayerWindowView::NameSeatCounts() {
    using Localization::GetText;
    // The order matters: MenuNetManager adds the index of the chosen option to
    // BoardMinPlayersCount, so index 0 has to be the smallest game.
    _playersCount.Set("options", std::vector{GetText("TwoPlayers"), GetText("ThreePlayers"), GetText("FourPlayers")});
}

void MultiplayerWindowView::OnEnable() {
    const auto& net = MenuNetManager::Net();
    // Idle means that nobody is connecting; otherwise an attempt is under way and the text says
    // that it is searching. Once connected, the text is left to ShowState.
    if (!net.IsConnected()) ShowStatus(net.IsIdle() ? "NoConnectionToServer" : "ServersSearch");
    ResetForm();
    _findGame.SetInteractable(net.IsConnected());
    // There may be no chat controller at all. Later changes arrive as
    // LobbyChatConnectionStateChanged.
    _chatGo.SetActive(ChatController::Instance() && ChatController::Instance()->Connected());
}

void MultiplayerWindowView::HandleOnAction(const GameEventArgs& e) {
    switch (e.Message) {
    case EMessage::MultiplayerJobbyJoined: return _findGame.SetInteractable(true);
    case EMessage::MultiplayerStateChanged: return ShowState(e.Data0.As<MenuNetManager::EState>(), e.Data1);
    case EMessage::LobbyChatConnectionStateChanged: return _chatGo.SetActive(e.Data0.As<bool>());
    default: return;
    }
}

void MultiplayerWindowView::OnButtonClick(const Button& button) {
    if (button == _createGame) CreateGame();
    if (button == _findGame) Messenger::Notify(EInteraction::FindGameBtnPressed);
}

void MultiplayerWindowView::OnInputFieldValueChanged(const InputField& input) {
    // Runs first, so that CanCreateGame judges the name after the separator has been taken out.
    if (input == _gameName) OnNameTyped();
    _createGame.SetInteractable(CanCreateGame());
}

bool MultiplayerWindowView::CanCreateGame() const {
    return MenuNetManager::Net().IsConnected() && Utils::IsValidInput(_gameName.GetText()) &&
           (!IsPrivate() || Utils::IsValidInput(_password.GetText()));
}

// Keeps the typed name but, through ApplySwitchPosition, empties the password. The name is shown
// as correct even when blank, so a newly opened form does not start with an error.
void MultiplayerWindowView::ResetForm() {
    _playersCount.Hide();
    ApplySwitchPosition();
    _gameName.SetSprite("correct");
}

void MultiplayerWindowView::ApplySwitchPosition() {
    _password.SetInteractable(IsPrivate());
    _password.SetSprite(IsPrivate() ? "correct" : "disabled");
    _password.SetText("");
    // Comes after the password is cleared, because CanCreateGame reads that field for a private
    // game.
    _createGame.SetInteractable(CanCreateGame());
}

void MultiplayerWindowView::OnNameTyped() {
    const auto name = _gameName.GetText();
    _gameName.SetSprite(Utils::IsValidInput(name) ? "correct" : "incorrect");
    // The separator would break the name apart from its password in the wrong place, so it
    // disappears as it is typed. The text is set only when there is something to remove.
    if (name.find(RoomName::Separator) != name.npos)
        _gameName.SetText(Utf8::Replace(name, {&RoomName::Separator, 1}, ""));
}

void MultiplayerWindowView::CreateGame() {
    // A private game without a valid password stops here and marks that field, leaving the name's
    // mark alone.
    if (IsPrivate() && !Utils::IsValidInput(_password.GetText())) return _password.SetSprite("incorrect");
    if (CanCreateGame()) {
        // A public room carries the NoPassword word where a private one has its password.
        const auto password = IsPrivate() ? _password.GetText() : std::string(RoomName::NoPassword);
        const auto name = PlainText::Flattened(_gameName.GetText());
        // The handlers have run when this returns. MenuNetManager has then either opened the
        // loading window or refused a taken name, and the check below reads which from the top
        // window.
        Messenger::Notify(EInteraction::CreateRoomBtnPressed, RoomName::Compose(name, password));
    }
    // If the lobby is still on top, the name is blank or taken.
    _gameName.SetSprite(UI::IsMultiplayerWnd() ? "incorrect" : "correct");
}

// The rooms are unpacked only for GamesList, since the other states come with an empty payload.
void MultiplayerWindowView::ShowState(MenuNetManager::EState state, const Payload& rooms) {
    _createGame.SetInteractable(CanCreateGame());
    switch (state) {
    case MenuNetManager::EState::GamesList: return ShowRooms(rooms.As<MenuNetManager::Rooms>());
    case MenuNetManager::EState::NoGames: return ShowStatus("NoServersFound");
    case MenuNetManager::EState::NoConnection:
        ShowStatus("NoConnectionToServer");
        ResetForm();
        // Stays off until MultiplayerJobbyJoined turns it on again.
        return _findGame.SetInteractable(false);
    }
}

// The status text and the lists replace each other: this hides both lists, and ShowRooms hides the
// text.
void MultiplayerWindowView::ShowStatus(std::string_view key) {
    _serversInfo.SetText(Localization::GetText(key));
    _serversInfo.SetActive(true);
    Utils::DeactivateSceneObjects({_waiting.title, _waiting.entries, _inProgress.title, _inProgress.entries});
}

void MultiplayerWindowView::ShowRooms(const MenuNetManager::Rooms& rooms) {
    _serversInfo.SetActive(false);
    for (const auto state : {PhotonRoom::EState::Waiting, PhotonRoom::EState::InProgress}) {
        const auto& list = state == PhotonRoom::EState::Waiting ? _waiting : _inProgress;
        // A list without rooms hides its title too. With two waiting rooms and none in progress,
        // only the waiting title and list show.
        Utils::SetSceneObjectsActiveState(std::ranges::count(rooms, state, &PhotonRoom::State) > 0,
                                          {list.title, list.entries});
        // Entries outlive a refresh, so a room that has started since the last one moves to the
        // other list here.
        for (const auto* room : rooms)
            if (room->State() == state) room->GameObject().SetParent(list.entries);
    }
}

} // namespace vc
