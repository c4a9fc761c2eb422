/*
 * Compares the analytics lines written for window openings and for a short game with their exact
 * JSON text, then checks how the file is trimmed. The first two tests read the lines through the
 * running app's service, while the last one builds AnalyticsFile directly on a path of its own.
 */
#include "engine/storage/Files.h"
#include "platform/analytics/AnalyticsFile.h"
#include "players/BoardPlayer.h"
#include "support/TestBoard.h"

#include <cstdio>

namespace vc {
namespace {

// The cast holds only while the registered Analytics service is an AnalyticsFile. The reference
// belongs to the current app, so it is read while the game is alive.
const std::string& Lines() {
    return static_cast<AnalyticsFile&>(App().Service<Analytics>()).Lines();
}

TEST(AnalyticsTest, EveryWindowButTheMainMenuIsReported) {
    TestGame game;
    game.Open("FeedbackWindow");
    game.PressKey(Key::Escape);
    EXPECT_EQ(Lines(), "{\"event\":\"Menu.FeedbackWindowOpened\"}\n");
}

TEST(AnalyticsTest, AGameReportsItsStartItsLossesAndItsEnd) {
    TestBoard board(BoardRig::NewGame{"H-B"});
    // This one bankruptcy also ends the game, so the loss and the end are both reported, with the
    // same seat counts as the start.
    Messenger::Notify(EInteraction::PlayerBankruptBtnPressed, int(Green));
    board.RunFor(1);
    const std::string seats = R"("parameters":{"active_players_count":2,"active_human_players_count":1)";
    EXPECT_EQ(Lines(), R"({"event":"Singleplayer.GameStarted",)" + seats + "}}\n" +
                           R"({"event":"Singleplayer.PlayerLost",)" + seats + "}}\n" +
                           R"({"event":"Singleplayer.GameOver",)" + seats + ",\"play_time_in_minutes\":0.0}}\n");
}

TEST(AnalyticsTest, TheFileKeepsItsBoundAcrossRunsAndLosesOnlyWholeOldLines) {
    // The process id keeps test runs going on side by side from sharing a file.
    const auto path = testing::TempDir() + "vellocarta-analytics-" + std::to_string(getpid());
    for (int run = 0; run < 3; ++run) {
        AnalyticsFile file(path);
        // Three runs write 600 events of more than 1000 bytes, over 600,000 bytes in all.
        // Reopening the same path in each run tests that the bound covers what earlier runs left.
        for (int event = 0; event < 200; ++event) file.CustomEvent(std::string(1000, 'e'), {{"run", run}});
    }
    const auto content = Files::Read(path, AnalyticsFile::MaxBytes);
    std::remove(path.c_str());
    ASSERT_TRUE(content);
    // A cut in the middle of a line would spoil the opening, and dropping new lines instead of old
    // ones would spoil the ending, which must come from the last run, number 2.
    EXPECT_THAT(*content, testing::AllOf(testing::StartsWith("{\"event\""), testing::EndsWith("{\"run\":2}}\n")));
}

} // namespace
} // namespace vc
