/*
 * Tests what a social login changes in the game, how friends are invited, what a failed share
 * shows and when the rating prompt comes. The sheets are answered by pressing their buttons, and
 * the effects are read from the profile, the avatar state, posted messages and the log. Where
 * something must outlast a restart, the preferences of one game are given to the next.
 */
#include "core/SocialAvatar.h"
#include "core/localization/Localization.h"
#include "core/profile/MenuSaveData.h"
#include "engine/storage/BuildSettings.h"
#include "platform/desktop/Desktop.h"
#include "platform/social/SocialClient.h"
#include "services/social/Share.h"
#include "support/TestBoard.h"

namespace vc {
namespace {

using MenuSaveData::Settings::PlayerName;
using testing::ElementsAre;

// Needs a window with the sign-in button to be open. The closing frame lets the login take effect
// before the caller checks it.
void LogIn(GameRig& game, const char* firstName) {
    game.Press("BTN_SignIn");
    game.Type("INPUT_FirstName", firstName);
    game.Type("INPUT_LastName", "Reyes");
    game.Press("BTN_LogIn");
    game.Frame();
}

TEST(SocialTest, ALoginReplacesOnlyADefaultNameAndALogOutTakesThePictureAway) {
    TestGame game;
    Localization::ChangeLanguage("ru");
    // A default name in the current language, Russian, which the login may therefore replace.
    MenuSaveData::Settings::SetPlayerName("Игрок1234");
    MessageRecorder posts({EMessage::UserNameChanged, EMessage::FacebookLogOuted});
    game.Open("SettingsWindow");
    LogIn(game, "Marina");
    EXPECT_EQ(PlayerName(), "Marina");
    EXPECT_NE(App().State<SocialAvatar>().Png, "");
    // The top bar shows the face too, over every window.
    EXPECT_NE(game.Find("BTN_Profile").Get<std::string>("picture"), "");

    game.Press("BTN_SignOut");
    EXPECT_EQ(App().State<SocialAvatar>().Png, "");
    EXPECT_EQ(game.Find("BTN_Profile").Get<std::string>("picture"), "");
    LogIn(game, "Teo");
    // The name is no longer a default one, so the second login leaves it alone. The message still
    // carries the full name of whoever logged in, as the list below shows.
    EXPECT_EQ(PlayerName(), "Marina");
    EXPECT_THAT(posts.Take(),
                ElementsAre("UserNameChanged(Marina Reyes)", "FacebookLogOuted", "UserNameChanged(Teo Reyes)"));

    // Starts with the word Player but is a name of the player's own, so the login restored at the
    // restart must not replace it.
    MenuSaveData::Settings::SetPlayerName("Player of the year");
    const TestGame restarted({.preferences = game.Store()});
    EXPECT_NE(App().State<SocialAvatar>().Png, "");
    EXPECT_EQ(PlayerName(), "Player of the year");
}

TEST(SocialTest, FriendsAreInvitedBesideTheLoginAndWhatBecomesOfItIsOnlyLogged) {
    const auto settings = std::make_shared<BuildSettings>();
    settings->Set("Links", "VellocartaSiteAddress", "https://vellocarta.example");
    TestGame game({.settings = settings});
    game.Open("SettingsWindow");
    EXPECT_FALSE(game.FindUsable("BTN_Invite"));
    // Calls the service directly, past the unusable button: without a login the result is there at
    // once and carries an error.
    auto logged = App().Service<SocialClient>().Invite("link", "picture");
    ASSERT_TRUE(logged.IsDone());
    EXPECT_FALSE(logged.Result().IsSent);
    EXPECT_NE(logged.Result().Error, "") << "nobody to invite from";

    LogIn(game, "Marina");
    // Sending and cancelling differ only in the logged line. Either way the sheet closes and the
    // settings window stays.
    for (const auto& [answer, line] : {std::pair("InviteSheet/BTN_Send", "Invite sent"),
                                       std::pair("InviteSheet/BTN_CloseWindow", "Invite canceled")}) {
        game.Press("BTN_Invite");
        EXPECT_THAT(game.TextOf("TXT_InviteLinks"),
                    testing::HasSubstr("https://vellocarta.example/graphics/banner_en.png"));
        game.Press(answer);
        game.RunFor(0.5f);
        EXPECT_TRUE(game.HasLogged(line)) << line;
        EXPECT_EQ(UI::State(), UI::EState::SettingsWindow) << line;
        EXPECT_FALSE(game.FindUsable("InviteSheet")) << line;
    }
}

TEST(SocialTest, AFailedCaptureSharesNothing) {
    // The data folder does not exist, so the captured picture cannot be stored. A notice takes the
    // place of the share sheet.
    TestBoard board("HH", {.dataFolder = "/nonexistent"});
    Share::Execute();
    EXPECT_FALSE(board.FindUsable("ShareSheet"));
    EXPECT_TRUE(board.FindUsable("NoticeSheet"));
}

TEST(RatingTest, AWinBringsThePromptUntilItIsAnswered) {
    const auto settings = std::make_shared<BuildSettings>();
    settings->Set("Links", "GooglePlayUrl", "https://store.example/vellocarta");
    std::shared_ptr<Preferences> store;
    std::vector<std::string> opened;
    // The answer is null where no prompt is expected: in the first game because Blue is the loser,
    // in the last because the prompt was answered with BTN_Rate. BTN_Later does not settle it, so
    // the third game asks again.
    const struct {
        ESeat loser;
        const char* answer;
    } games[] = {{Blue, nullptr}, {Red, "BTN_Later"}, {Red, "BTN_Rate"}, {Red, nullptr}};

    for (const auto& [loser, answer] : games) {
        TestBoard board("HB", {.preferences = store, .settings = settings});
        // Carries the answer given in this game over to the next one.
        store = board.Store();
        // The subscription is kept for the whole round, so a link opened by any of the buttons
        // would be noted. Four games must open exactly one.
        const auto watch = App().Service<Desktop>().OnOpened.Subscribe([&](auto& link) { opened.push_back(link); });
        Messenger::Notify(EInteraction::PlayerBankruptBtnPressed, int(loser));
        board.RunFor(2.5f);
        // Checked after 2.5 and after 3.5 seconds, so the prompt has to appear between the two and
        // not directly at the end of the game.
        EXPECT_FALSE(board.FindUsable("RateSheet"));
        board.RunFor(1);
        ASSERT_EQ(bool(board.FindUsable("RateSheet")), answer != nullptr);
        if (answer) board.Press(answer);
    }
    EXPECT_THAT(opened, ElementsAre("https://store.example/vellocarta"));
}

} // namespace
} // namespace vc
