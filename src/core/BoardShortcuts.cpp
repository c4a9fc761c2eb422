/*
 * Gives the board's classes short ways to the managers held by the one `RootGame`. Nothing is kept
 * here: each call goes to the root again, so it finds what is registered at that moment. The
 * getters for managers pass the root's field through `Registered` with a name, while questions
 * about the kind of game go straight to the root. The current player is reached through the
 * players' manager, and the current land through that player.
 */
#include "core/BoardShortcuts.h"

#include "core/roots/RootGame.h"
#include "players/PlayersManager.h"

namespace vc {

RootGame& BoardShortcuts::Root() {
    return RootGame::Instance();
}

BoardWindowsHandler& BoardShortcuts::WH() {
    return Registered(Root().windowsHandler, "BoardWindowsHandler");
}

CamerasManager& BoardShortcuts::CamM() {
    return Registered(Root().camerasManager, "CamerasManager");
}

TurnManager& BoardShortcuts::Turn() {
    return Registered(Root().turnManager, "TurnManager");
}

UiManager& BoardShortcuts::UIM() {
    return Registered(Root().uiManager, "UiManager");
}

LandsManager& BoardShortcuts::LM() {
    return Registered(Root().landsManager, "LandsManager");
}

GroupsManager& BoardShortcuts::GM() {
    return Registered(Root().groupsManager, "GroupsManager");
}

PlayersManager& BoardShortcuts::PM() {
    return Registered(Root().playersManager, "PlayersManager");
}

CardsManager& BoardShortcuts::CardM() {
    return Registered(Root().cardsManager, "CardsManager");
}

AuctionManager& BoardShortcuts::AM() {
    return Registered(Root().auctionManager, "AuctionManager");
}

TradeManager& BoardShortcuts::TM() {
    return Registered(Root().tradeManager, "TradeManager");
}

GameOverManager& BoardShortcuts::GOM() {
    return Registered(Root().gameOverManager, "GameOverManager");
}

StatusManager& BoardShortcuts::SM() {
    return Registered(Root().statusManager, "StatusManager");
}

TokenMoveManager& BoardShortcuts::MM() {
    return Registered(Root().moveManager, "TokenMoveManager");
}

BoardNetManager& BoardShortcuts::NM() {
    return Registered(Root().netManager, "BoardNetManager");
}

bool BoardShortcuts::IsSinglePlayer() {
    return Root().IsSinglePlayer();
}

bool BoardShortcuts::IsMultiplayer() {
    return Root().IsMultiplayer();
}

bool BoardShortcuts::IsLocalPlayerMove() {
    return Root().IsLocalPlayerMove();
}

bool BoardShortcuts::ResumeGame() {
    return Root().ResumeGame();
}

// With nobody on the move the answer is simply false, so this can be asked between turns, though
// `PM` must be there. A mover who is not human gives false as well, whichever device is asking.
bool BoardShortcuts::IsPersonHereOnMove() {
    const BoardPlayer* mover = PM().FindCurPlayer();
    return mover && mover->IsHuman() && IsMoversDevice();
}

// For code that runs while somebody is on the move. Where that is not certain, test
// `PM().FindCurPlayer()` for null, as the method above does.
BoardPlayer& BoardShortcuts::CurPlayer() {
    return Registered(PM().FindCurPlayer(), "CurPlayer");
}

// Found through the player on the move, so it needs one, and a later call may give another land.
Land& BoardShortcuts::CurLand() {
    return CurPlayer().GetLand();
}

BoardData& BoardShortcuts::SaveData() {
    return Root().ResumedData();
}

// The text goes out as a post on the bus, so the caller does not need a `UiManager` to be
// registered.
void BoardShortcuts::SetLogInfo(const std::string& info) {
    Messenger::Notify(EMessage::UILogInfoSetted, info);
}

} // namespace vc
