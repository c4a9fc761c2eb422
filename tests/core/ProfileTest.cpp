/*
 * Runs games in a test rig against a preferences store that outlives them, and checks what becomes
 * of the player's profile between one start and the next. A test typically changes the store or
 * the profile, destroys the game, then starts another on the same store and reads the result back.
 * PlayerProgress, MenuSaveData and Localization are reached without an object, so they act on
 * whichever application is current, and the order in which rigs are made and destroyed matters.
 */
#include "core/localization/Localization.h"
#include "core/profile/MenuSaveData.h"
#include "core/profile/PlayerProgress.h"
#include "core/roots/LevelManager.h"
#include "core/roots/RootBase.h"
#include "core/roots/RootGame.h"
#include "engine/storage/BuildSettings.h"
#include "engine/storage/Preferences.h"
#include "harness/BoardRig.h"
#include "platform/adverts/HouseAdvertPlayer.h"
#include "rules/save/BoardSave.h"
#include "support/TestGame.h"

#include <QTemporaryDir>
#include <nlohmann/json.hpp>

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

// A profile as a player has it, after some play and some purchases.
constexpr auto Earned =
    R"({"Player":{"OwnedTokenIds":[0,3,7],"OwnedDiceIds":[0,14],"Level":2,"Coins":1500,"LifetimeCoins":4000,"Keys":9}})";

// Swaps one value in the text of Earned without parsing the result, so the value may be broken
// JSON or bring further fields along. For "Coins" and "-5" it looks for "Coins":1500 and puts
// "Coins":-5 there; the opening quote keeps LifetimeCoins from matching. The field has to be in
// Earned, since reading an absent key of a const json is undefined.
std::string EarnedWith(std::string_view field, std::string_view value) {
    // The ordered variant keeps the fields in the order written; the plain one would sort them,
    // and the untouched parts would no longer equal Earned.
    const nlohmann::ordered_json earned = nlohmann::ordered_json::parse(Earned);
    std::string text = earned.dump();
    const std::string old = "\"" + std::string(field) + "\":" + earned["Player"][std::string(field)].dump();
    return text.replace(text.find(old), old.size(), "\"" + std::string(field) + "\":" + std::string(value));
}

TEST(Profile, AStoredRecordKeepsWhatCanBeReadAndACopyOfWhatCannot) {
    const auto store = TestGame().Store();
    // Nested deeper than any stack would hold, were it read or taken down recursively.
    const std::string deep = std::string(1'000'000, '[') + std::string(1'000'000, ']');
    // As an expectation, means that the record stays as stored and nothing is set aside.
    const std::string unchanged;
    // Pairs of stored text and the text expected after a start. In the list with seven entries,
    // -1, "x", 2.5, null and the second 3 go and token 0 is added, which leaves [0,3,7]. Of two
    // fields with the same name the first counts, so Keys stays 9 and does not become 1. The bytes
    // inserted at offset 10 fall between the colon after Player and its brace.
    const std::pair<std::string, std::string> cases[] = {
        // What the current build writes opens as it is.
        {NewProfile, unchanged},
        {Earned, unchanged},
        // A field that is out of range or of the wrong kind is put right alone.
        {EarnedWith("Coins", "-5"), EarnedWith("Coins", "0")},
        {EarnedWith("Coins", "1e30"), EarnedWith("Coins", "2147483647")},
        {EarnedWith("Coins", "18446744073709551615"), EarnedWith("Coins", "2147483647")},
        {EarnedWith("Coins", "1e400"), EarnedWith("Coins", "2147483647")},
        {EarnedWith("Keys", "-1" + std::string(400, '0')), EarnedWith("Keys", "0")},
        {EarnedWith("Keys", "\"9\""), EarnedWith("Keys", "2")},
        {EarnedWith("Level", "0"), EarnedWith("Level", "1")},
        {EarnedWith("OwnedTokenIds", R"([3,-1,"x",3,2.5,7,null])"), EarnedWith("OwnedTokenIds", "[0,3,7]")},
        {EarnedWith("OwnedDiceIds", "7"), EarnedWith("OwnedDiceIds", "[0]")},
        {EarnedWith("OwnedTokenIds", "[3," + deep + ",7]"), Earned},
        // So is the text around it.
        {std::string(Earned) + "x", Earned},
        {"\xEF\xBB\xBF" + std::string(Earned).insert(10, "\xFF\xC0\x80"), Earned},
        {EarnedWith("Keys", R"(9,"Gems":4,"Note":"\"}x")"), Earned},
        {EarnedWith("Keys", "9,\"Keys\":1"), Earned},
        {std::string(Earned).insert(std::string(Earned).size() - 1, R"(,"Player":{"Coins":1})"), Earned},
        // Text that holds no profile gives way to a new one.
        {"", NewProfile},
        {"{", NewProfile},
        {"[]", NewProfile},
        {R"({"Player":3})", NewProfile},
    };
    for (const auto& [stored, expected] : cases) {
        SCOPED_TRACE(stored.substr(0, 80));
        // This start fills a new store per case; its profile is then overwritten before the second
        // start, which is where the stored text gets read and mended.
        const TestGame earlier({.preferences = std::make_shared<Preferences>()});
        const auto& fresh = earlier.Store();
        fresh->SetEncrypted("Data", stored);
        fresh->SetInt("[Customization]SelectedTokenId", 7);
        fresh->SetInt("[Settings]LanguageIndex", 3);
        const TestGame game({.preferences = fresh});
        EXPECT_EQ(Localization::GetText("Player"), "Player");
        EXPECT_EQ(fresh->GetEncrypted("Data"), expected.empty() ? stored : expected);
        if (expected.empty()) {
            EXPECT_THAT(fresh->SetAsideEncryptedValues("Data"), ElementsAre());
        } else {
            EXPECT_THAT(fresh->SetAsideEncryptedValues("Data"), ElementsAre(stored));
            EXPECT_TRUE(game.HasLogged("is kept as \"Data (set aside 1)\""));
        }
        // A new profile owns token 0 alone, so the stored choice of token 7 cannot stand. The case
        // that stores NewProfile itself does not come here, as it expects unchanged.
        if (expected == NewProfile) {
            EXPECT_TRUE(game.HasLogged("Data corrupted"));
            EXPECT_EQ(MenuSaveData::Customization::SelectedTokenName(), "Base");
        }
    }
}

// As when the password in the user's settings is changed, and changed back: the profile and the saved game of each
// password are the ones it wrote last.
TEST(Profile, APasswordThatComesBackBringsItsProfileBack) {
    auto first = std::make_unique<TestGame>();
    const auto store = first->Store();
    const auto settings = [](std::string password) {
        auto changed = std::make_shared<BuildSettings>();
        if (!password.empty()) changed->Set("PlayerData", "Pa", std::move(password));
        return changed;
    };
    const std::string game = BoardRig::Opening("HH").ToJson(), otherGame = BoardRig::Opening("HHB").ToJson();
    PlayerProgress::SetKeys(9);
    store->SetEncrypted("BoardData", game);
    first.reset();
    {
        const TestGame changed({.preferences = store, .settings = settings("another")});
        // The other password cannot open the record, so this start makes a new profile with its 2
        // keys; the 9 keys must survive as a copy.
        EXPECT_EQ(PlayerProgress::Keys(), 2);
        EXPECT_TRUE(changed.HasLogged("Data corrupted"));
        EXPECT_FALSE(RootGame::SaveDataExistAndValid());
        PlayerProgress::SetKeys(5);
        store->SetEncrypted("BoardData", otherGame);
    }
    {
        const TestGame back({.preferences = store, .settings = settings("")});
        EXPECT_EQ(PlayerProgress::Keys(), 9);
        EXPECT_TRUE(back.HasLogged("one set aside before can"));
        EXPECT_EQ(BoardSave::Load(), BoardData::FromJson(game));
        EXPECT_EQ(store->GetEncrypted("BoardData"), game);
    }
    // By now records of both passwords have been in the store, so this start has to find the one
    // its own password opens, with 5 keys and the other board.
    const TestGame again({.preferences = store, .settings = settings("another")});
    EXPECT_EQ(PlayerProgress::Keys(), 5);
    EXPECT_EQ(BoardSave::Load(), BoardData::FromJson(otherGame));
}

TEST(Profile, CountsHoldAtTheirTopInsteadOfWrappingRound) {
    auto game = std::make_unique<TestGame>();
    PlayerProgress::SetKeys(std::numeric_limits<int>::max());
    Messenger::Notify(EInteraction::WatchVideoAdBtnPressed);
    game->RunFor(HouseAdvertPlayer::Seconds + 1);
    PlayerProgress::SetLifetimeCoins(std::numeric_limits<int>::max() - 10);
    // The step from 0 to 100 coins also adds 100 to the lifetime count, which has room for 10, so
    // it stops at the maximum; the coins themselves stay at 100.
    PlayerProgress::SetCoins(100);

    const auto store = game->Store();
    game.reset();
    const TestGame restarted({.preferences = store});
    EXPECT_EQ(PlayerProgress::Keys(), std::numeric_limits<int>::max());
    EXPECT_EQ(PlayerProgress::Coins(), 100);
    EXPECT_EQ(PlayerProgress::LifetimeCoins(), std::numeric_limits<int>::max());
    EXPECT_EQ(PlayerProgress::SaturatingSum(std::numeric_limits<int>::min(), -1), std::numeric_limits<int>::min());
}

TEST(Profile, APlayerIsToldOnceThatProgressIsNotBeingKept) {
    const QTemporaryDir folder;
    const std::string path = folder.filePath("preferences.sqlite").toStdString();
    {
        TestGame keeping({.preferences = std::make_shared<Preferences>(path)});
        keeping.RunFor(1);
        EXPECT_FALSE(keeping.Find("ProgressNotice/Notice").IsVisible());
    }
    // Opened after the block above has released the file and before the next game, so it is this
    // one that holds the file and the game cannot keep its progress.
    const Preferences otherGame(path);
    TestGame game({.preferences = std::make_shared<Preferences>(path)});
    game.Frame();
    EXPECT_TRUE(game.HasLogged("Another running game"));
    EXPECT_TRUE(game.Find("ProgressNotice/Notice").IsVisible());
    EXPECT_EQ(game.TextOf("TXT_ProgressNotKept"), Localization::GetText("ProgressNotKept"));
    game.RunFor(10);
    EXPECT_FALSE(game.Find("ProgressNotice/Notice").IsVisible());

    LevelManager::LoadLevelAsync("Board");
    ASSERT_TRUE(game.RunUntil([] { return !App().Scenes().IsLoading(); }));
    game.Frame();
    EXPECT_FALSE(game.Find("ProgressNotice/Notice").IsVisible());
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
    // Keys start at 2: the first 3 is a gain and posts twice, the second changes nothing, and -4
    // is held at 0 and posts just the change. Coins go from 0 to 150, which also raises the
    // lifetime count, then down to 100, which leaves that count alone.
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
    // The default of 1 makes a key that was never written fail here. The stored mark is already 0,
    // yet the accessor below still answers true while the game runs.
    EXPECT_EQ(game.Store()->GetInt("IsFirstRun", 1), 0);
    EXPECT_TRUE(MenuSaveData::Game::IsFirstRun());
    App().Quit();
    EXPECT_EQ(game.Store()->GetInt("[Game]FirstRun"), 1);
}

TEST(Applications, RunSideBySideWithoutSharingState) {
    TestGame first, second({.seed = 2});
    {
        // Directs the static calls to the first game for this block. The checks afterwards go
        // through the rigs themselves, so they do not depend on which application is current.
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
