/*
 * Tests the version file and what its verdict does to the player. The first test parses text built
 * by File, and the other two let a game fetch the file from the sandbox backend. There the check
 * runs once at the start, where a newer app is offered, and again when online play is chosen,
 * where the lobby opens or is blocked.
 */
#include "core/localization/Localization.h"
#include "services/ConnectedGame.h"
#include "services/update/UpdateData.h"

#include <fmt/format.h>

namespace vc {
namespace {

// What a version check can post, so that a recorder on all three also shows when none came.
const std::vector<EMessage> Verdicts{EMessage::PlatformUpdateRequired, EMessage::MultiplayerUpgradeRequired,
                                     EMessage::BeforeMultiplayerOpened};

// Holds more than is needed on purpose: a version for another platform and a second one after the
// right one, so a reader that takes the wrong element gets 9 or 7.
std::string File(std::string_view app, std::string_view protocol, std::string_view platform = "android") {
    return fmt::format("<data><ios><version>9</version></ios><{2}><version>{0}</version><version>7</version>"
                       "<description-en>a &amp; b</description-en><description-ru/><description-uk/></{2}>"
                       "<multiplayer><version>{1}</version></multiplayer></data>",
                       app, protocol, platform);
}

TEST(UpdateTest, TheFileIsReadStrictly) {
    // The space and the line end around the number are accepted, and the entity in the description
    // is decoded.
    const auto data = UpdateData::Parse(File(" 1.25\n", "24"));
    EXPECT_EQ(data.platformVersion, 1.25f);
    EXPECT_EQ(data.multiplayerVersion, 24);
    EXPECT_EQ(data.descriptionEn, "a & b");

    std::string deep;
    // 100,000 open tags must end in an exception, not in a stack exhausted by recursion.
    for (int level = 0; level < 100'000; ++level) deep += "<data>";
    // The bad values differ from good ones in one point each, such as the platform's capital
    // letter, a decimal comma, a fractional protocol or a second root element. None may be read in
    // part or as zero.
    for (const auto& bad : {File("1.3", "24", "Android"), File("1,3", "24"), File("inf", "24"), File("1.3", "24.5"),
                            File("", "24"), File("1.3", "24") + "<more/>", deep, std::string()})
        EXPECT_THROW(UpdateData::Parse(bad), std::runtime_error) << bad.substr(0, 200);
}

TEST(UpdateTest, WithNothingNewerTheLobbyOpensUnlessThePlayerHasGoneBack) {
    BackendRig backend;
    ConnectedGame game(backend);
    MessageRecorder posts(Verdicts);
    Messenger::Notify(EInteraction::MultiplayerGameBtnPressed);
    game.PressKey(Key::Escape);
    // Waiting for the account and for the logged check gives a late verdict time to show itself.
    // As the player has gone back, nothing may be posted.
    ASSERT_TRUE(game.AwaitBalance(0));
    ASSERT_TRUE(game.AwaitLog("Verify succeed"));
    EXPECT_THAT(posts.Take(), IsEmpty());

    Messenger::Notify(EInteraction::MultiplayerGameBtnPressed);
    EXPECT_THAT(game.AwaitPosts(posts), ElementsAre("BeforeMultiplayerOpened"));
}

TEST(UpdateTest, ANewerAppIsOfferedAndANewerProtocolBlocksOnlinePlay) {
    BackendRig backend({.Routes = {.AppVersion = "1.3", .MultiplayerVersion = "26"}});
    ConnectedGame game(backend);
    Localization::ChangeLanguage("ua");
    // This window comes up without a press, from the check made at the start.
    ASSERT_TRUE(game.Await(UI::IsAskUpdateWnd));
    // The app's version is shown as the file has it, without a padded zero.
    EXPECT_THAT(game.TextOf("TXT_AskUpdate"), testing::AllOf(HasSubstr("1.3"), testing::Not(HasSubstr("1.30"))));
    EXPECT_THAT(game.TextOf("TXT_UpdateInfo"), HasSubstr("Пробне оголошення"));
    game.Press("BTN_SkipUpdate");

    Localization::ChangeLanguage("en");
    MessageRecorder posts({EMessage::BeforeMultiplayerOpened});
    // The newer protocol, 26, is what stops the player this time. The window now offers Close in
    // place of skipping and has no description of the update.
    Messenger::Notify(EInteraction::MultiplayerGameBtnPressed);
    ASSERT_TRUE(game.Await(UI::IsAskUpdateWnd));
    EXPECT_THAT(game.TextOf("TXT_AskUpdate"), HasSubstr("needs version 1.30."));
    EXPECT_EQ(game.TextOf("TXT_SkipUpdate"), "Close");
    EXPECT_FALSE(game.FindUsable("TXT_UpdateInfo"));
    game.Press("BTN_SkipUpdate");
    EXPECT_TRUE(UI::IsMainMenuWnd());
    // Closing the window leads back to the menu and does not open the lobby by another way.
    EXPECT_THAT(posts.Take(), IsEmpty());
}

} // namespace
} // namespace vc
