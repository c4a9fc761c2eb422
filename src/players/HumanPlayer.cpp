/*
 * Gives a person's player its managers, its name and its picture. On one device the name comes
 * from the seat; online it is a request whose handler reads the owner's nickname from the room.
 * The picture travels as encoded bytes, and the handler decodes them.
 */
#include "players/HumanPlayer.h"

#include "core/SocialAvatar.h"
#include "platform/rooms/wire/Messages.h"
#include "players/auction/PlayerAuctionManager.h"
#include "players/trade/PlayerTradeManager.h"

namespace vc {

void HumanPlayer::Awake() {
    AddTwin("SetNameRpc", &HumanPlayer::SetNameRpc, From::Owner).Kept().AnyTurn();
    AddTwin("SetAvatarRpc", &HumanPlayer::SetAvatarRpc, From::Owner).Kept().AnyTurn();
    BoardPlayer::Awake();
}

void HumanPlayer::CreateManagers() {
    _landowner = AddManager<PlayerLandsManager>(*this);
    _auctioneer = AddManager<PlayerAuctionManager>(*this);
    _trader = AddManager<PlayerTradeManager>(*this);
    _jailer = AddManager<PlayerInJailManager>(*this);
}

void HumanPlayer::SetName() {
    if (IsSinglePlayer())
        _name = SeatName("Player");
    else
        Request(&HumanPlayer::SetNameRpc);
}

// An owner who is not found in the room leaves the name as it was.
void HumanPlayer::SetNameRpc() {
    if (const RoomMember* owner = CurrentRoom().FindMember(OwnerId())) _name = owner->nickName;
}

void HumanPlayer::SetAvatar() {
    const std::string& png = App().State<SocialAvatar>().Png;
    // The service hangs up on a client that sends more than it takes.
    if (IsMultiplayer() && png.size() > wire::MaxPayloadBytes) return;
    // On one device the picture takes the same path, with no limit on its size.
    Request(&HumanPlayer::SetAvatarRpc, {png.begin(), png.end()});
}

void HumanPlayer::SetAvatarRpc(std::vector<std::uint8_t> bytes) {
    _face = Picture::Decode(bytes);
}

} // namespace vc
