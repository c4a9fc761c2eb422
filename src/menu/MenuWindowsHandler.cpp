/*
 * Looks up the menu's windows by name, publishes itself on the menu root, and from then on turns
 * messages into window changes. The window pointers are filled once in Awake and are public, so
 * other menu code can pass them to the static OpenWindow, which accepts null.
 */
#include "menu/MenuWindowsHandler.h"

#include "core/roots/RootMenu.h"
#include "core/windows/WindowsManager.h"

namespace vc {

void MenuWindowsHandler::Awake() {
    // Set in Awake so that the handler can be reached through the root by the time components
    // start.
    Root().windowsHandler = this;
    wndExitGame = Reference<Window>("wndExitGame");
    wndNewGame = Reference<Window>("wndNewGame");
    wndLoading = Reference<Window>("wndLoading");
    wndMessage = Reference<Window>("wndMessage");
    wndMarket = Reference<Window>("wndMarket");
    wndAdReward = Reference<Window>("wndAdReward");
    wndTutorial = Reference<Window>("wndTutorial");
    wndAskTutorial = Reference<Window>("wndAskTutorial");
    wndMultiplayer = Reference<Window>("wndMultiplayer");
    wndAskUpdate = Reference<Window>("wndAskUpdate");
    wndThanksForPurchase = Reference<Window>("wndThanksForPurchase");
    wndKinWindow = Reference<Window>("wndKinWindow");
}

// Announced after this frame's other first steps, so that every view is on the bus to hear it.
void MenuWindowsHandler::Start() {
    MenuBehaviour::Start();
    Invoke(0, [] { Messenger::Notify(EMessage::MenuWindowsHandlerStarted); });
}

void MenuWindowsHandler::HandleOnAction(const GameEventArgs& e) {
    switch (e.Message) {
    case EMessage::PlatformUpdateRequired: return OpenWindow(wndAskUpdate);
    case EMessage::KinNotEnoughBalanceToPurchaseAppeared:
    case EMessage::KinNoConnection:
    case EMessage::MultiplayerPlayersDisconnected:
    case EMessage::IncorrectPasswordAppeared: return OpenMessageWndIfNeed();
    case EMessage::KinTransactionSucceed:
    case EMessage::KinTransactionFailed:
        // Goes back only while the loading window shows, so a result that arrives later does not
        // close some other window.
        if (UI::IsLoadingWnd()) WM().GoBack();
        return;
    case EMessage::MultiplayerUpgradeRequired: return OnMultiplayerUpgradeRequired();
    case EMessage::BeforeMultiplayerOpened: return OnBeforeMultiplayerOpened();
    case EMessage::PurchasedOffer: return OpenWindow(wndThanksForPurchase);
    default: return;
    }
}

void MenuWindowsHandler::HandleOnInteraction(const InteractionEventArgs& e) {
    if (e.Interaction == EInteraction::KinWindowOpenBtnPressed) OpenWindow(wndKinWindow);
}

void MenuWindowsHandler::OpenWindow(Window* window) {
    if (window) WM().OpenWindow(*window);
}

void MenuWindowsHandler::OpenMessageWndIfNeed() const {
    // Several messages lead here, and a second one arriving while the message window is up does
    // not open it again.
    if (UI::State() != UI::EState::MessageWindow) OpenWindow(wndMessage);
}

void MenuWindowsHandler::OnMultiplayerUpgradeRequired() const {
    // Clearing comes first, so that it acts on the windows already there and not on the one about
    // to open.
    WM().Clear();
    OpenWindow(wndAskUpdate);
}

void MenuWindowsHandler::OnBeforeMultiplayerOpened() const {
    WM().Clear(wndNewGame);
    OpenWindow(wndMultiplayer);
}

} // namespace vc
