#include "core/localization/Localization.h"
#include "core/profile/MenuSaveData.h"
#include "core/profile/PlayerProgress.h"
#include "core/roots/RootBase.h"
#include "engine/storage/Preferences.h"
#include "support/TestGame.h"

namespace vc {
namespace {

using testing::ElementsAre;

constexpr auto NewProfile =
    R"({"Player":{"OwnedTokenIds":[0],"OwnedDiceIds":[0],"Level":1,"Coins":0,"LifetimeCoins":0,"Keys":2}})";

TEST(Profile, AFirstStartGoesThroughTheLoadingSceneAndKeepsWhatItMakes) {
    auto game = std::make_unique<TestGame>(GameRig::Options{.scene = "Loading"});
    const auto store = game->Store();
    EXPECT_EQ(store->GetEncrypted("Data"), NewProfile);
    ASSERT_TRUE(game->RunUntil([&] { return game->TextOf("TXT_Load") == "100"; }));
    EXPECT_EQ(game->Find("IMG_BuildingColor").Get<int>("stage"), 5);
    ASSERT_TRUE(game->RunUntil([] { return UI::IsMainMenuWnd(); }));
    const std::string name = MenuSaveData::Settings::PlayerName();
    EXPECT_THAT(name, testing::MatchesRegex("Player[1-9][0-9]{3}"));
    PlayerProgress::SetKeys(7);

    game.reset();
    const TestGame restarted({.seed = 2, .preferences = store});
    EXPECT_EQ(MenuSaveData::Settings::PlayerName(), name);
    EXPECT_EQ(PlayerProgress::Keys(), 7);
}

TEST(Profile, UnreadableDataGivesWayToDefaults) {
    const auto store = TestGame().Store();
    // Nested deeper than any stack would hold, were it read or taken down recursively.
    const std::string deep =
        R"({"Player":{"OwnedTokenIds":)" + std::string(1'000'000, '[') + std::string(1'000'000, ']') + "}}";
    const std::vector<std::string> unreadable = {"",
                                                 "{",
                                                 "[]",
                                                 R"({"Player":3})",
                                                 R"({"Player":{"Keys":-1}})",
                                                 R"({"Player":{"OwnedDiceIds":7}})",
                                                 R"({"Player":{"Coins":1e99}})",
                                                 deep};
    for (const std::string& stored : unreadable) {
        store->SetEncrypted("Data", stored);
        store->SetInt("[Settings]LanguageIndex", 3);
        store->SetInt("[Customization]SelectedTokenId", 5);
        const TestGame game({.preferences = store});
        EXPECT_EQ(store->GetEncrypted("Data"), NewProfile) << stored.substr(0, 40);
        EXPECT_TRUE(game.HasLogged("Data corrupted"));
        EXPECT_EQ(Localization::GetText("Player"), "Player");
        EXPECT_EQ(MenuSaveData::Customization::SelectedTokenName(), "Base");
    }
}

TEST(Profile, AHugeStoredNameIsCutBeforeItIsShown) {
    const auto store = TestGame().Store();
    store->SetString("[Settings]PlayerName", std::string(1 << 20, 'W'));
    TestGame game({.preferences = store});
    EXPECT_EQ(game.TextOf("TXT_Nickname"), std::string(Constants::StoredNameMaxLength, 'W'));
}

TEST(Profile, CurrenciesAreClampedAndAnnounced) {
    TestGame game;
    MessageRecorder posts;
    for (const int keys : {3, 3, -4}) PlayerProgress::SetKeys(keys);
    for (const int coins : {150, 100}) PlayerProgress::SetCoins(coins);
    EXPECT_THAT(posts.Take(), ElementsAre("CurrencyKeysAdded(3)", "CurrencyKeysChanged(3)", "CurrencyKeysChanged(0)",
                                          "CurrencyLifetimeCoinsChanged(150)", "CurrencyCoinsChanged(150)",
                                          "CurrencyCoinsChanged(100)"));
    EXPECT_EQ(game.TextOf("TXT_KeysValue"), "0");
    EXPECT_TRUE(game.Find("IMG_KeysExclamationMark").IsVisible());
}

TEST(Profile, LeavingIsNotedAndARatingCountsOnce) {
    TestGame game;
    MessageRecorder ratings({EMessage::GameRated});
    Messenger::Notify(EInteraction::RateAppNegativeBtnPressed);
    Messenger::Notify(EInteraction::RateAppPositiveBtnPressed);
    EXPECT_THAT(ratings.Take(), ElementsAre("GameRated(False)"));

    App().SetPaused(true);
    EXPECT_EQ(MenuSaveData::Game::ExitOrSuspendTime(), App().Now().ToSeconds());
    EXPECT_EQ(game.Store()->GetInt("IsFirstRun", 1), 0);
    EXPECT_TRUE(MenuSaveData::Game::IsFirstRun());
    App().Quit();
    EXPECT_EQ(game.Store()->GetInt("[Game]FirstRun"), 1);
}

TEST(Applications, RunSideBySideWithoutSharingState) {
    TestGame first, second({.seed = 2});
    {
        const Application::Scope scope(first.Game());
        PlayerProgress::SetKeys(40);
        Localization::ChangeLanguage("ua");
    }
    first.PressKey(Key::Escape);
    second.Frame();
    EXPECT_EQ(first.WindowState(), UI::EState::ExitGameWindow);
    EXPECT_EQ(second.WindowState(), UI::EState::MainMenuWindow);
    EXPECT_EQ(first.TextOf("TXT_KeysValue") + first.TextOf("BTN_NewGame"), "40Грати");
    EXPECT_EQ(second.TextOf("TXT_KeysValue") + second.TextOf("BTN_NewGame"), "2Play");
}

} // namespace
} // namespace vc
