/*
 * These tests follow the message log in its states: a one-line ticker, an open list, and a
 * lingering line for a message that went by unread. Each one feeds messages through SetLogInfo or
 * starts a game, lets game time run, and reads the scene back. The checks depend on elapsed time,
 * so the order and length of the runs are part of each test.
 */
#include "BoardViews.h"
#include "core/log/Log.h"
#include "core/roots/RootGame.h"

namespace vc {
namespace {

TEST(GameLog, TheTickerCyclesThroughALongMessageOnlyWhileItShows) {
    TestBoard game("HH");
    const Names lines{std::string(60, 'a'), std::string(60, 'b'), std::string(60, 'c')};
    const auto tickerAfter = [&](float seconds) {
        game.RunFor(seconds);
        return game.TextOf("Log/TXT_ScrollingMessage");
    };
    game.SetLogInfo(lines[0] + " " + lines[1] + " " + lines[2]);
    EXPECT_EQ(tickerAfter(1), lines[0]);
    for (const int next : {1, 2, 0, 1}) EXPECT_EQ(tickerAfter(2), lines[next]);

    game.Press("Log/BTN_LogUp");
    EXPECT_EQ(tickerAfter(2), lines[1]);
    EXPECT_TRUE(game.Find("Log/LoopScroll").IsVisible());
    game.Press("Log/BTN_LogDown");
    EXPECT_EQ(tickerAfter(1), lines[0]);

    game.SetLogInfo("Short");
    EXPECT_EQ(tickerAfter(5), "Short");
    game.Press("Log/BTN_LogDown");
    EXPECT_EQ(UsableButtons(game, "Log"), Names{"LogUp"});
}

TEST(GameLog, TheOpenListStepsAsideForACardAndComesBack) {
    TestBoard game("HB");
    game.Press("Log/BTN_LogUp");
    ASSERT_TRUE(game.Find("Log/LoopScroll").IsVisible());
    constexpr int Chance = 7;
    game.LandOn(Chance);
    ASSERT_TRUE(game.RunUntil(UI::IsCardWnd));
    EXPECT_FALSE(game.Find("Log").IsVisible()) << "the card stood on the middle of the list";

    game.PressKey(Key::Escape);
    game.RunFor(SettlingSeconds);
    EXPECT_TRUE(game.Find("Log/LoopScroll").IsVisible());
}

TEST(GameLog, AMessageThatWasReplacedAtOnceLingers) {
    TestBoard game("HH");
    game.SetLogInfo("Read");
    game.RunFor(1);
    game.SetLogInfo("Missed");
    // "Read" had a second on show, so its replacement leaves nothing behind. "Missed" is replaced
    // with no time in between, which is what makes it linger.
    EXPECT_FALSE(game.Find("TXT_UnreadMessage").IsVisible());
    game.SetLogInfo("Latest");
    game.RunFor(2);
    EXPECT_EQ(game.TextOf("TXT_UnreadMessage"), "Missed");
    game.RunFor(2);
    EXPECT_FALSE(game.Find("TXT_UnreadMessage").IsVisible());
}

TEST(GameLog, OpensANewGameAndCarriesOnAResumedOne) {
    using testing::HasSubstr;
    {
        TestBoard game(BoardRig::NewGame{});
        EXPECT_THAT(game.Root().log->List(), testing::ElementsAre(HasSubstr("moves first")));
    }
    BoardData save = BoardRig::Opening("HH");
    save.logList = {"One", "Two"};
    TestBoard game(save);
    EXPECT_THAT(game.Root().log->List(), testing::ElementsAre("One", "Two", HasSubstr("The game goes on")));
}

} // namespace
} // namespace vc
