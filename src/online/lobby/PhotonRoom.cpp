#include "online/lobby/PhotonRoom.h"

#include "engine/Markup.h"
#include "online/lobby/MenuNetManager.h"
#include "platform/rooms/wire/RoomName.h"

namespace vc {

void PhotonRoom::Show(const RoomListing& listing, bool isBotRoom) {
    _data = listing;
    _isBotRoom = isBotRoom;

    const auto slots = std::to_string(ShownPlayerCount()) + "/" + std::to_string(_data.maxPlayers);
    for (const auto& text : FindAllInTree<Text>(GameObject(), "TXT_Slots")) text.SetText(slots);
    // Whoever made the room chose its name: whatever it holds is shown as it reads.
    const auto shownName = Markup::Neutralize(RoomName::DisplayName(_data.name));
    for (const auto& text : FindAllInTree<Text>(GameObject(), "TXT_ServerName")) text.SetText(shownName);
    Find("INPT_Password").SetActive(PasswordNeed());
    Find("Waiting").SetActive(State() == EState::Waiting);
    Find("InProgress").SetActive(State() == EState::InProgress);
}

PhotonRoom::EState PhotonRoom::State() const {
    return _data.open && _data.playerCount < _data.maxPlayers ? EState::Waiting : EState::InProgress;
}

bool PhotonRoom::PasswordNeed() const {
    return !RoomName::IsPublic(_data.name);
}

int PhotonRoom::ShownPlayerCount() const {
    // The second seat may be a computer player's, which the service does not count.
    const bool runningDuel = _data.maxPlayers == Constants::BoardMinPlayersCount && State() == EState::InProgress;
    return runningDuel ? _data.maxPlayers : _data.playerCount;
}

void PhotonRoom::JoinRoom() {
    if (_isBotRoom) return Messenger::Notify(EInteraction::FindGameBtnPressed);
    if (!PasswordNeed()) return NM().JoinRoom(_data.name);

    const auto field = Find<InputField>("INPT_Password");
    const auto password = field.GetText();
    field.SetSprite(password.empty() ? "incorrect" : "correct");
    // That word would name the public room of the same name.
    if (password == RoomName::NoPassword) return Messenger::Notify(EMessage::IncorrectPasswordAppeared);
    if (!password.empty()) NM().JoinRoom(RoomName::Compose(RoomName::DisplayName(_data.name), password));
}

} // namespace vc
