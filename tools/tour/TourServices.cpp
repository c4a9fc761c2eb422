/*
 * Shows the windows and sheets that depend on services: store, adverts, feedback, rating, login,
 * wallet and updates. The first three walks share a game without a backend. The next starts one
 * against a sandbox backend, and the last plays a board in a data folder of its own. Sheets are
 * saved without a check of the window state, windows mostly through Shot.
 */
#include "backend/rig/BackendRig.h"
#include "core/profile/MenuSaveData.h"
#include "core/windows/WindowsManager.h"
#include "harness/BoardRig.h"
#include "platform/rating/RatePrompt.h"
#include "services/store/Purchaser.h"
#include "services/wallet/GameKinManager.h"
#include "tour/Legs.h"

#include <QTemporaryDir>

namespace vc {
namespace {

using backend::BackendRig;
using enum UI::EState;

void ShootSheet(Tour& tour, GameRig& game, const std::string& name) {
    game.RunFor(0.5f);
    tour.Snapshot(name);
}

// An answer that does not come is noted as a failure, and the walk goes on, so the later pictures
// are still taken.
void Await(Tour& tour, GameRig& game, const std::function<bool()>& condition) {
    if (!BackendRig::Await(game, condition)) tour.Fail("The sandbox backend's answer never had its effect");
}

void WalkStoreAndAdvert(Tour& tour, GameRig& game) {
    Purchaser::Instance()->BuyProductWithId(Products::Id("fourthproduct"));
    ShootSheet(tour, game, "PurchaseSheet");
    game.Press("PurchaseSheet/BTN_Cancel");

    game.Open("WatchAdWindow");
    tour.Shot(WatchAdWindow);
    Messenger::Notify(EInteraction::WatchVideoAdBtnPressed);
    game.RunFor(4);
    tour.Snapshot("AdvertSheet");
    // The advert ends in its own time, so the walk waits for the reward window rather than for a
    // fixed number of seconds.
    game.RunUntil([] { return UI::State() == AdReward; });
    tour.Shot(AdReward);
}

void WalkWithoutBackend(Tour& tour, GameRig& game) {
    game.Open("KinWindow");
    tour.Shot(KinWindow, "unreachable");
    game.Open("AskNotificationsWindow");
    tour.Shot(AskNotifications);
    game.Open("FeedbackWindow");
    game.Type("INPT_IWish", "A night version of the island, with the lighthouse turning and lamps along the quay");
    game.Press("FeedbackWindow/BTN_Send");
    tour.Shot(FeedbackWindow);

    // Closes the windows opened above, so that the sheets below are pictured without them.
    BaseBehaviour::WM().Clear();
    game.PressKey(Key::F1);
    ShootSheet(tour, game, "FeedbackPopup");
    game.PressKey(Key::F1);
    App().Service<RatePrompt>().Show();
    ShootSheet(tour, game, "RateSheet");
    game.Press("RateSheet/BTN_Rate");
    ShootSheet(tour, game, "NoticeSheet");
    game.Press("NoticeSheet/BTN_OK");
}

void WalkSocialLogin(Tour& tour, GameRig& game) {
    game.Open("SettingsWindow");
    game.Press("BTN_SignIn");
    game.RunFor(0.5f);
    game.Press("BTN_Portrait1");
    game.Type("INPUT_FirstName", "Marina");
    ShootSheet(tour, game, "LoginSheet");
    game.Press("BTN_LogIn");
    ShootSheet(tour, game, "LoggedIn");
}

void WalkWithBackend(Tour& tour) {
    BackendRig backend({.Routes = {.AppVersion = "1.3", .MultiplayerVersion = "26"}});
    GameRig& game = tour.Start({.settings = backend.Settings(), .dataFolder = backend.Folder()});
    const auto& wallet = *GameKinManager::Instance();
    // Both have to be there: the update window for the next picture, and the account for the
    // address that is rewarded further down.
    Await(tour, game, [&] { return UI::IsAskUpdateWnd() && wallet.IsAccountCreated(); });
    tour.Shot(AskUpdate);
    game.Press("BTN_SkipUpdate");
    // The update window was skipped once; asking for a multiplayer game brings it back in its
    // second form.
    Messenger::Notify(EInteraction::MultiplayerGameBtnPressed);
    Await(tour, game, UI::IsAskUpdateWnd);
    tour.Shot(AskUpdate, "forced");

    backend.Reward(wallet.Address(), 30);
    // The reward arrives some time after the call. Opening the window earlier would picture an
    // empty wallet.
    Await(tour, game, [&] { return wallet.Balance() > 0; });
    game.Open("KinWindow");
    tour.Shot(KinWindow);
    game.Press("BTN_Backup");
    ShootSheet(tour, game, "PassphraseSheet");
    game.PressKey(Key::Escape);
    game.Press("BTN_Restore");
    ShootSheet(tour, game, "PassphraseSheet-restore");
    // The backend and its folder end with this function, so the game that uses them is ended
    // first.
    tour.Stop();
}

void WalkBoard(Tour& tour) {
    // The folder is deleted when the function returns. The sale settings below go into it and not
    // into the data of another game, and the game is stopped before it disappears.
    const QTemporaryDir folder;
    BoardRig& board = tour.StartBoard(BoardRig::Opening("HB"), {.dataFolder = folder.path().toStdString()});
    MenuSaveData::SpecialOffer::SetSale(true);
    MenuSaveData::SpecialOffer::SetSoldProduct(1);
    board.RunUntil([&] { return bool(board.FindUsable("BTN_OfferBuy")); }, 400);
    ShootSheet(tour, board, "BoardOffer");
    board.Press("BTN_OfferClose");
    // Player 1 of two goes bankrupt, which leaves a single player and ends the game.
    Messenger::Notify(EInteraction::PlayerBankruptBtnPressed, 1);
    board.RunFor(4);
    tour.Snapshot("RateSheet-board");
    board.Press("BTN_Later");
    board.Press("GameOverWindow/BTN_Share");
    ShootSheet(tour, board, "ShareSheet");
    tour.Stop();
}

} // namespace

void TourServices(Tour& tour) {
    GameRig& game = tour.Start();
    WalkStoreAndAdvert(tour, game);
    WalkWithoutBackend(tour, game);
    WalkSocialLogin(tour, game);
    // Starts a game of its own and so destroys the one used by the three walks above.
    WalkWithBackend(tour);
    WalkBoard(tour);
}

} // namespace vc
