/*
 * Drives a game in simulated time to check when adverts appear and what watching one is worth. The
 * tests post interactions through Messenger, advance frames, then read the results from the key
 * count, the UI state and the play clock. The fixture owns the game, so each test starts with its
 * own, and Load has to finish before a test acts on the new scene.
 */
#include "core/profile/MenuSaveData.h"
#include "core/profile/PlayerProgress.h"
#include "core/roots/LevelManager.h"
#include "core/roots/RootGame.h"
#include "platform/adverts/HouseAdvertPlayer.h"
#include "support/TestGame.h"

namespace vc {
namespace {

struct AdvertsTest : testing::Test {
    void Load(const char* scene) {
        LevelManager::LoadLevelAsync(scene);
        ASSERT_TRUE(game.RunUntil([&] { return !App().Scenes().IsLoading(); }));
    }

    void StartGame() {
        // People only, so that nothing moves while time passes.
        for (auto& seat : MenuSaveData::Players()) seat.SetHuman(true);
        Load("Board");
    }

    // Works by inference: an interstitial that is not ready is taken to be on screen.
    bool IsAdvertShown() { return !App().Service<AdvertPlayer>().IsReady(AdvertPlayer::Interstitial); }

    bool AdvertComesWithin(int seconds) {
        // Steps a quarter of a second at a time and stops at the first frame with an advert, so
        // 118 seconds means at most 472 frames.
        for (int step = 0; step < 4 * seconds && !IsAdvertShown(); ++step) game.Frame(0.25f);
        return IsAdvertShown();
    }

    TestGame game;
};

TEST_F(AdvertsTest, OnlyAnAdvertWatchedToItsEndEarnsAKey) {
    MenuSaveData::Ads::SetRemoveAds(true);
    Messenger::Notify(EInteraction::WatchVideoAdBtnPressed);
    game.RunFor(HouseAdvertPlayer::Seconds - 1);
    // Skipped one second before the end, so the count is still 2 below.
    game.Press("AdvertSheet/BTN_Skip");
    game.RunFor(2);
    EXPECT_EQ(PlayerProgress::Keys(), 2);
    EXPECT_TRUE(UI::IsMainMenuWnd());

    Messenger::Notify(EInteraction::WatchVideoAdBtnPressed);
    Messenger::Notify(EInteraction::WatchVideoAdBtnPressed);
    // Long enough for two adverts in a row, yet one key is added: the second press does not queue
    // another.
    game.RunFor(2 * HouseAdvertPlayer::Seconds + 1);
    EXPECT_EQ(PlayerProgress::Keys(), 3);
    EXPECT_EQ(UI::State(), UI::EState::AdReward);
}

TEST_F(AdvertsTest, TheCountdownRunsOnlyInPlayAndTheGameStandsStillUnderTheAdvert) {
    StartGame();
    EXPECT_FALSE(AdvertComesWithin(300));
    game.PressKey(Key::Escape);
    EXPECT_FALSE(AdvertComesWithin(200)) << "paused";
    Load("Menu");
    EXPECT_FALSE(AdvertComesWithin(200));
    StartGame();
    // Together with the next line this pins the countdown between 118 and 122 seconds of play,
    // started afresh by the new game.
    EXPECT_FALSE(AdvertComesWithin(118));
    ASSERT_TRUE(AdvertComesWithin(4));

    const float played = RootGame::Instance().PlayTimeInSeconds();
    game.RunFor(HouseAdvertPlayer::Seconds - 1);
    EXPECT_EQ(RootGame::Instance().PlayTimeInSeconds(), played);
    game.RunFor(2);
    EXPECT_GT(RootGame::Instance().PlayTimeInSeconds(), played);

    MenuSaveData::Ads::SetRemoveAds(true);
    EXPECT_FALSE(AdvertComesWithin(430));
}

} // namespace
} // namespace vc
