/*
 * Plays the menu as a user would, pressing, typing and sliding widgets found by name, and checks
 * what is then on screen and what MenuSaveData holds. Each test starts a TestGame of its own and
 * walks from the main menu to the window it needs; the seat tests do so through OpenSeats. One
 * test goes on into the board scene to see that the seats and the money arrive there. The mascot
 * test sends messages instead of pressing buttons.
 */
#include "core/profile/MenuSaveData.h"
#include "core/roots/GameData.h"
#include "core/roots/LevelManager.h"
#include "engine/scene/Animator.h"
#include "menu/windows/PlayerWindowView.h"
#include "players/BoardPlayer.h"
#include "players/PlayersManager.h"
#include "support/TestGame.h"

namespace vc {
namespace {

using enum UI::EState;
using testing::ElementsAre;

// The tutorial question does not come up in every game, so it is skipped only if it is open.
void OpenSeats(GameRig& game) {
    game.Press("BTN_NewGame");
    if (UI::IsAskTutorialWnd()) game.Press("BTN_Skip");
    game.Press("BTN_ChooseSingleplayer");
}

TEST(Setup, AGameNeedsTwoNamedSeatsAndAPerson) {
    TestGame game;
    OpenSeats(game);
    const auto canStart = [&] { return static_cast<bool>(game.FindUsable("BTN_StartGame")); };
    EXPECT_TRUE(canStart());
    EXPECT_FALSE(game.FindUsable("BTN_ResumeGame"));

    game.Type("Seat0/INPUT_PlayerName", "");
    EXPECT_FALSE(canStart());
    // As a computer player seat 0 has a name again, but seat 1 is a computer player too, so there
    // is no person to start the game until seat 1 is switched over.
    game.Press("Seat0/SLDR_HumanBot");
    EXPECT_EQ(MenuSaveData::Players()[0].Name(), "Bot Blue");
    EXPECT_FALSE(canStart());
    game.Press("Seat1/SLDR_HumanBot");
    EXPECT_TRUE(canStart());
    game.Press("Seat0/BTN_RemovePlayer");
    EXPECT_FALSE(canStart());
}

TEST(Setup, TheBoardGetsTheSeatsAndTheMoney) {
    TestGame game;
    OpenSeats(game);
    game.Press("Seat1/BTN_RemovePlayer");
    game.Press("Seat3/BTN_AddPlayer");
    game.Type("Seat0/INPUT_PlayerName", "Ольга");
    game.Slide("SLDR_Labels", 3);
    EXPECT_EQ(game.TextOf("TXT_StartMoney"), "4000¥");
    game.Press("BTN_StartGame");
    // PM() is asked only once the board scene is up, as && stops at the first false.
    ASSERT_TRUE(game.RunUntil([] { return LevelManager::IsBoardScene() && BoardShortcuts::PM().IsReady(); }));

    std::vector<std::string> players;
    for (const BoardPlayer* player : BoardShortcuts::PM().Players())
        players.push_back(player->Name() + (player->IsBot() ? " computer " : " person ") +
                          std::to_string(player->Money()));
    // Seats 0 and 3 are taken with a gap between them; the check leaves the order of the players
    // open.
    EXPECT_THAT(players, testing::UnorderedElementsAre("Ольга person 4000", "Bot Yellow computer 4000"));
}

TEST(Settings, StoreWhatIsChosenAndRefuseAnEmptyName) {
    TestGame game;
    game.Press("BTN_Settings");
    game.Type("SettingsWindow/INPUT_PlayerName", "Mira");
    game.Type("SettingsWindow/INPUT_PlayerName", "");
    EXPECT_EQ(game.TextOf("SettingsWindow/INPUT_PlayerName"), "Mira");
    EXPECT_EQ(game.TextOf("TXT_UsernameValue"), "Mira");

    game.Press("SLDR_Music");
    game.Press("Dropdown_Language/BTN_Dropdown");
    game.Press("Dropdown_Language/Item 2");
    EXPECT_FALSE(MenuSaveData::Settings::IsMusicEnabled());
    EXPECT_EQ(MenuSaveData::Settings::LanguageIndex(), 2);
    EXPECT_EQ(MenuSaveData::Players()[1].Name(), "Бот Червоний");
    // Counted in letters, not bytes: the first 14 characters stay, which are 27 bytes in UTF-8,
    // and the dots follow.
    EXPECT_EQ(PlayerWindowView::GetShortenUserName("Олександра Коваль"), "Олександра Ков...");

    game.Press("BTN_Back");
    EXPECT_FALSE(game.FindUsable("BTN_Back"));
    game.Press("BTN_HowToPlay");
    EXPECT_TRUE(game.FindUsable("Rules_Ua") && !game.FindUsable("Rules_En"));
}

TEST(Tutorial, IsOfferedOnceAndLeadsOnToTheGame) {
    TestGame game;
    game.Press("BTN_NewGame");
    game.PressKey(Key::Escape);
    game.Press("BTN_Launch");
    EXPECT_FALSE(game.FindUsable("BTN_Prew"));
    int pages = 1;
    // The first page is open before any press, so 8 presses make 9 pages.
    for (; game.FindUsable("BTN_Next"); ++pages) game.Press("BTN_Next");
    EXPECT_EQ(pages, 9);
    game.Press("TutorialWindow/BTN_Close");
    EXPECT_EQ(UI::State(), NewGameWindow);

    game.PressKey(Key::Escape);
    game.Press("BTN_NewGame");
    EXPECT_EQ(UI::State(), NewGameWindow);
}

TEST(Tutorial, FromTheSettingsReturnsThere) {
    TestGame game;
    game.Press("BTN_Settings");
    game.Press("BTN_Tutorial");
    game.Press("BTN_Next");
    game.PressKey(Key::Escape);
    EXPECT_EQ(UI::State(), SettingsWindow);
}

TEST(Mascot, CheersWithConfettiAndIgnoresABadRating) {
    TestGame game;
    const Animator mascot(game.Find("Mascot"));
    MessageRecorder confetti({EMessage::ConfettiEnabled});
    Messenger::Notify(EMessage::GameRated, false);
    EXPECT_EQ(mascot.StateName(), "Idle");

    Messenger::Notify(EMessage::VideoAdWatched);
    game.RunFor(1.1f);
    EXPECT_EQ(mascot.StateName(), "Happy");
    // Taken only now, so the single entry also shows that the bad rating brought no confetti.
    EXPECT_THAT(confetti.Take(), ElementsAre("ConfettiEnabled"));
    game.RunFor(3);
    EXPECT_EQ(mascot.StateName(), "Idle");
}

} // namespace
} // namespace vc
