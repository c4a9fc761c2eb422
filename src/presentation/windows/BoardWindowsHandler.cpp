/*
 * Turns the game's messages and the player's requests into windows opened, cleared or blocked.
 * Most openings pass through OpenWnd, which weighs the window's flags against who is moving and on
 * which device; the turn window has its own path, because it replaces what is open instead of
 * joining it. The window pointers are found on waking and must be there before the first message
 * arrives. Once the results are shown the windows are blocked, and both paths then refuse to open
 * more.
 */
#include "presentation/windows/BoardWindowsHandler.h"

#include "core/roots/RootGame.h"
#include "core/windows/WindowsManager.h"
#include "players/BoardPlayer.h"
#include "presentation/windows/UiManager.h"
#include "rules/cards/CardsManager.h"
#include "rules/results/GameOverManager.h"
#include "rules/turn/TurnManager.h"

namespace vc {

void BoardWindowsHandler::Awake() {
    Root().windowsHandler = this;
    wndMain = Find<BoardWindow>("MainBoardWindow");
    wndTurn = Find<BoardWindow>("TurnWindow");
    wndPlayer = Find<BoardWindow>("PlayerWindow");
    wndLand = Find<BoardWindow>("LandWindow");
    wndAuction = Find<BoardWindow>("AuctionWindow");
    wndTrade = Find<BoardWindow>("TradeWindow");
    wndCard = Find<BoardWindow>("CardWindow");
    wndPause = Find<BoardWindow>("PauseWindow");
    wndGameOver = Find<BoardWindow>("GameOverWindow");
    wndLoading = Find<BoardWindow>("LoadingWindow");
}

// The card's window goes before `CardClosed` is posted, since what handles that message, such as the close-up of a
// property browsed beneath the card, needs to see the window that is on top again.
void BoardWindowsHandler::Start() {
    BoardBehaviour::Start();
    _onCardClosing = CardM().OnCardClosing.Subscribe([this] { OnCardClosing(); });
}

void BoardWindowsHandler::HandleOnAction(const GameEventArgs& e) {
    switch (e.Message) {
    case EMessage::TurnResultsHandle:
    case EMessage::PlayerInJailRollCompleted:
    case EMessage::PlayerGetOutOfJail:
    case EMessage::NextCurrentPlayerSetted: return OpenTurnWnd();
    case EMessage::PlayerMoveTimeOver:
    case EMessage::BeforeTurnEnd: return OnEndTurn();
    case EMessage::LandFreePropertyReached: return OpenWnd(*wndLand);
    case EMessage::BeforeCardOpened: return OpenWnd(*wndCard);
    case EMessage::BeforeAuctionStarts: return OpenWnd(*wndAuction);
    case EMessage::TradeManagerBeforeTradeStarted:
    case EMessage::BotBeforeTradeStarted: return OpenWnd(*wndTrade);
    case EMessage::GameOver: return ShowResults();
    case EMessage::PlayerLost: return OnPlayerLost(e.Data0.As<int>(), e.Data1.As<bool>());
    case EMessage::BeforeExitToMenu: return WM().BlockWindow();
    default: return;
    }
}

void BoardWindowsHandler::HandleOnInteraction(const InteractionEventArgs& e) {
    switch (e.Interaction) {
    case EInteraction::ShowPlayerPropertiesBtnPressed: return OpenWnd(*wndPlayer, true);
    case EInteraction::LandMarkTouched: return OpenWnd(*wndLand, true);
    default: return;
    }
}

void BoardWindowsHandler::OpenWnd(BoardWindow& window, bool forceOpen) {
    // A block outranks forceOpen, which lifts only the tests of the flags below.
    if (WM().IsBlocked() || !(IsSinglePlayer() || IsMultiplayer())) return;
    if (!forceOpen) {
        if (window.BotControl && CurPlayer().IsBot()) return;
        // Online, an onlooker's device gets a window such as the auction only if that window is
        // marked as common.
        if (IsMultiplayer() && !IsLocalPlayerMove() && !window.CommonInMultiplayer) return;
    }
    WM().OpenWindow(window);
}

void BoardWindowsHandler::OpenTurnWnd() {
    if (WM().IsBlocked() || Turn().CantOpenInJail()) return;
    // The window object is used again each turn, so the dimmer is set every time, to false as
    // well, before the window opens.
    wndTurn->ShowDimmerLayer = IsPersonHereOnMove() && CurPlayer().StayInJail();
    // An onlooker who is reading a property or a player's list online keeps it open when the turn
    // changes; the mover's windows are cleared regardless.
    const bool isOnlookerBrowsing = IsMultiplayer() && !IsLocalPlayerMove() && (UI::IsPlayerWnd() || UI::IsLandWnd());
    if (!isOnlookerBrowsing) ClearToTurnWnd();
}

void BoardWindowsHandler::ClearToTurnWnd() {
    WM().Clear(wndTurn);
}

void BoardWindowsHandler::OnEndTurn() {
    // A choice between purchase and auction that is still open when the turn ends is closed down
    // to the main window.
    if (IsLocalPlayerMove() && UIM().NeedCloseLandMenu()) WM().Clear(wndMain);
}

void BoardWindowsHandler::OnCardClosing() {
    // The card may never have opened on this device, or may no longer be on top, and then the
    // windows stay as they are.
    if (!UI::IsCardWnd()) return;
    const Window* below = WM().PreviousActiveWindow();
    // A window that was being browsed when the card came up is returned to; from anything else
    // play goes on in the turn window.
    if (below == wndLand || below == wndPlayer)
        WM().GoBack();
    else
        ClearToTurnWnd();
}

void BoardWindowsHandler::OnPlayerLost(int playerId, bool isDisconnected) {
    if (!IsMultiplayer() || isDisconnected) return;
    const auto& result = GOM().GetPlayerResultData(playerId);
    // Online the others play on, so the results open only for the person at this device who lost,
    // and not for a computer player.
    if (result.IsMine() && !result.IsBot()) ShowResults();
}

void BoardWindowsHandler::ShowResults() {
    OpenWnd(*wndGameOver, true);
    // The block must follow the opening, since OpenWnd does nothing while windows are blocked.
    WM().BlockWindow();
}

} // namespace vc
