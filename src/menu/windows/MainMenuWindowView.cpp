/*
 * Links the main menu to the game, tutorial, advert and offer windows. The sales panel follows the
 * offer manager's messages: FixedProduct shows the panel of the chosen bundle, NoSales hides it,
 * and the countdown is fetched on each update in between. Once the menu's window handler has
 * started, the menu also reports an online game that broke off.
 */
#include "menu/windows/MainMenuWindowView.h"

#include "core/profile/MenuSaveData.h"
#include "core/roots/RootMenu.h"
#include "core/windows/WindowsManager.h"
#include "menu/MenuWindowsHandler.h"
#include "menu/offers/SpecialOfferManager.h"
#include "menu/tutorial/TutorialManager.h"
#include "online/board/BoardNetManager.h"
#include "platform/rating/RatePrompt.h"

namespace vc {
namespace {

// In the order of the manager's bundles, because UpdateUI() compares the index with the ESale
// value.
constexpr const char* ProductPanels[] = {"PNL_FirstProducts", "PNL_SecondProducts", "PNL_ThirdProducts",
                                         "PNL_FourthProducts", "PNL_FifthProducts"};

// A template, since callers post both EMessage and EInteraction values. The window closes first,
// so whatever the message opens is not closed by going back.
template <class Post> void CloseAndPost(Post post) {
    BaseBehaviour::WM().GoBack();
    Messenger::Notify(post);
}

} // namespace

void MainMenuWindowView::Awake() {
    _sales = Find("Sales");
    _txtTimer = FindInTree<Text>(_sales, "TXT_Timer");
    _btnRateUs = Find<Button>("BTN_RateUs");
    _btnRateUs.SetActive(false);
}

void MainMenuWindowView::Update() {
    // Skipped while the panel is hidden, when there is no countdown to show.
    if (_sales.ActiveSelf()) _txtTimer.SetText(SpecialOfferManager::Instance().Countdown());
}

void MainMenuWindowView::HandleOnAction(const GameEventArgs& e) {
    switch (e.Message) {
    case EMessage::MenuWindowsHandlerStarted: return TellOfBrokenOffGame();
    case EMessage::GameRated: return _btnRateUs.SetActive(false);
    case EMessage::NoSales: return _sales.SetActive(false);
    // Not on NewSales, which the manager may answer at once with NoSales.
    case EMessage::FixedProduct: return UpdateUI();
    default: return;
    }
}

void MainMenuWindowView::UpdateUI() {
    const int onSale = static_cast<int>(SpecialOfferManager::Instance().CurrProduct());
    // One panel at most is lit; ESale::None is -1 and matches none of them.
    for (int bundle = 0; bundle < std::ssize(ProductPanels); ++bundle)
        Find(ProductPanels[bundle]).SetActive(bundle == onSale);
    _sales.SetActive(true);
}

void MainMenuWindowView::TellOfBrokenOffGame() {
    if (!BoardNetManager::IsDisconnectedBeforeGameStarted() && !BoardNetManager::IsConnectionLost()) return;
    Messenger::Notify(EMessage::MultiplayerPlayersDisconnected);
    // Must follow the message: MessageWindowView asks IsConnectionLost() to choose its text.
    // Forgetting afterwards keeps the same break from being reported on the next visit to the
    // menu.
    BoardNetManager::ForgetDisconnection();
}

void MainMenuWindowView::OnButtonClick(const Button& button) {
    const std::string name = button.Name();
    // Until the tutorial has been seen or skipped, the way to a new game leads through the
    // question that offers it.
    if (name == "BTN_NewGame")
        MenuWindowsHandler::OpenWindow(TutorialManager::TutorialShown() ? WH().wndNewGame : WH().wndAskTutorial);
    if (name == "BTN_WatchRewardedAd") CloseAndPost(EInteraction::WatchVideoAdBtnPressed);
    if (name == "BTN_AdReward") CloseAndPost(EMessage::VideoAdWatched);
    if (name == "BTN_WatchAdCanceled") CloseAndPost(EInteraction::WatchAdCanceledBtnPressed);
    if (name == "BTN_RateUs") App().Service<RatePrompt>().Show();
    // Matches part of the name, so several sales buttons with different endings can share this
    // branch.
    if (name.find("BTN_Sales") != name.npos) Messenger::Notify(EInteraction::ShowSalesBtnPress);
}

} // namespace vc
