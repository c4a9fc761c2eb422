/*
 * Translates between the tutorial's buttons and the page kept by TutorialManager. Clicks on the
 * page buttons are only sent on as interactions; the display changes when TutorialStateChanged
 * comes back with the new page. Launching or skipping from the question closes it before the next
 * window opens.
 */
#include "menu/tutorial/TutorialWindowView.h"

#include "core/windows/WindowsManager.h"
#include "engine/scene/Animator.h"
#include "menu/MenuWindowsHandler.h"

namespace vc {

void TutorialWindowView::HandleOnAction(const GameEventArgs& e) {
    if (e.Message == EMessage::TutorialStateChanged) OnTutorialStateChanged(e.Data0.As<TutorialManager::EState>());
}

void TutorialWindowView::OnTutorialStateChanged(TutorialManager::EState page) {
    using EState = TutorialManager::EState;
    if (page == EState::Quit) return Quit();
    Find("BTN_Prew").SetActive(page != EState::Main);
    // The last page has no next button, so the tutorial is left from there by closing it.
    Find("BTN_Next").SetActive(page != EState::TopBar);
    const auto pages = Find<Animator>("Pages");
    // Set before the animation is played, so that it starts with the new page's number.
    pages.SetInteger("State", static_cast<int>(page));
    pages.Play("Main");
}

void TutorialWindowView::OnButtonClick(const Button& button) {
    const std::string name = button.Name();
    if (name == "BTN_Next") Messenger::Notify(EInteraction::TutorialNextBtnPressed);
    if (name == "BTN_Prew") Messenger::Notify(EInteraction::TutorialPrevBtnPressed);
    if (name == "BTN_Close") Messenger::Notify(EInteraction::TutorialCloseBtnPressed);
    if (name == "BTN_Launch") Launch();
    if (name == "BTN_Skip") CloseAskPopupAndOpenNewGame();
}

void TutorialWindowView::Launch() {
    WM().GoBack();
    MenuWindowsHandler::OpenWindow(WH().wndTutorial);
    // Sent once the window is open, and answered by the manager with the Main page.
    Messenger::Notify(EInteraction::TutorialOpenBtnPressed);
}

// A tutorial that was offered on the way to a game leads on to it; one from the settings returns there.
void TutorialWindowView::Quit() {
    // Quit is also announced at start-up if the tutorial was seen before; going back then would
    // close some other window.
    if (!UI::IsTutorialWnd()) return;
    WM().GoBack();
    // Tested after going back, when the window underneath is the active one.
    if (UI::IsMainMenuWnd()) MenuWindowsHandler::OpenWindow(WH().wndNewGame);
}

void TutorialWindowView::CloseAskPopupAndOpenNewGame() {
    // Marked directly, as skipping never passes through the manager's Quit state.
    TutorialManager::MarkTutorialShown();
    WM().GoBack();
    MenuWindowsHandler::OpenWindow(WH().wndNewGame);
}

} // namespace vc
