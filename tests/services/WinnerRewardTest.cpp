#include "core/localization/Localization.h"
#include "core/roots/RootGame.h"
#include "harness/OnlineTable.h"
#include "platform/analytics/AnalyticsFile.h"
#include "rules/results/GameOverManager.h"
#include "services/ConnectedGame.h"
#include "sim/GameWatcher.h"
#include "sim/ScriptedPerson.h"

namespace vc {
namespace {

constexpr int Host = 0, Guest = 1;

/// Two devices with wallets, in an online game.
struct WinnerRewardTest : testing::Test {
    struct Device {
        explicit Device(const GameRig::Options& options)
            : game(options), watcher(report, nullptr), person(game, watcher, 1, ScriptedPerson::ETemper::Sensible) {}
        TestGame game;
        GameReport report;
        GameWatcher watcher;
        ScriptedPerson person;
    };

    WinnerRewardTest() {
        for (const int device : {Host, Guest})
            table.Add(device == Host ? "Marina" : "Teo", device + 1, [&](GameRig::Options options) -> GameRig& {
                options.settings = backend.Settings();
                GameRig& game = devices[device].emplace(options).game;
                EXPECT_TRUE(BackendRig::Await(game, [] { return ConnectedGame::Wallet().IsAccountCreated(); }));
                return game;
            });
        table.StartGame();
    }

    void PlayUntilTheGuestLeaves(float seconds) {
        while (table.On(Host, [] { return RootGame::Instance().PlayTimeInSeconds(); }) < seconds) {
            for (const int device : {Host, Guest}) table.On(device, [&] { devices[device]->person.Act(); });
            table.Frame();
        }
        table.On(Guest, [] { RootGame::Instance().GoToMenu(); });
        table.RunUntil(Host, [] { return BoardShortcuts::GOM().IsGameOver(); });
    }

    /// Until the note under the winner's results says this, with the reward's gems.
    bool WinnerReads(const char* key) {
        GameRig& winner = devices[Host]->game;
        return BackendRig::Await(winner, [&] {
            return winner.FindUsable("TXT_RewardNote") &&
                   winner.TextOf("TXT_RewardNote") == Localization::GetFormattedText(key, "10");
        });
    }

    std::string Analytics(int device) {
        return static_cast<AnalyticsFile&>(devices[device]->game.Game().Service<vc::Analytics>()).Lines();
    }

    BackendRig backend;
    std::optional<Device> devices[2];
    OnlineTable table;
};

TEST_F(WinnerRewardTest, TheWinnerOfALongGameReceivesTenGemsAndOnlyTheMasterReportsTheGame) {
    PlayUntilTheGuestLeaves(301);
    EXPECT_TRUE(BackendRig::Await(devices[Host]->game, [] { return ConnectedGame::Wallet().Balance() == 10; }));
    EXPECT_EQ(backend.Requests("/pay").size(), 1u);

    EXPECT_THAT(Analytics(Host), HasSubstr(R"({"event":"Multiplayer.GameOver","parameters":)"
                                           R"({"active_players_count":2,"play_time_in_minutes":5.0}})"));
    EXPECT_THAT(Analytics(Guest), Not(HasSubstr("Multiplayer.")));
}

TEST_F(WinnerRewardTest, TheWinnerIsToldThatTheRewardWaitsForTheServiceAndGetsItWhenItAnswers) {
    backend.Intercept([](const Request& request, SandboxRoutes&) {
        return request.Path == "/pay" ? std::optional(Answer{503}) : std::nullopt;
    });
    PlayUntilTheGuestLeaves(301);
    EXPECT_TRUE(WinnerReads("RewardAwaited"));
    backend.Intercept({});
    table.RunFor(30); // a failed request is made again after a pause
    EXPECT_TRUE(WinnerReads("RewardPaid"));
    EXPECT_TRUE(BackendRig::Await(devices[Host]->game, [] { return ConnectedGame::Wallet().Balance() == 10; }));
}

TEST_F(WinnerRewardTest, TheWinnerIsToldToLookAtTheBalanceWhenThePaymentCannotBeConfirmed) {
    backend.Intercept([](const Request& request, SandboxRoutes& routes) -> std::optional<Answer> {
        if (request.Path != "/pay") return std::nullopt;
        routes.Handle(request);
        return Answer{.Delivery = Answer::EDelivery::Endless};
    });
    PlayUntilTheGuestLeaves(301);
    EXPECT_TRUE(WinnerReads("RewardUnconfirmed"));
    backend.Intercept({});
    // Rewards are asked for oldest first, so the first one asked for again would come before this one.
    table.On(Host, [] { ConnectedGame::Wallet().GetPay("1"); });
    EXPECT_TRUE(BackendRig::Await(devices[Host]->game, [] { return ConnectedGame::Wallet().Balance() == 11; }));
    EXPECT_EQ(backend.Requests("/pay").size(), 2u);
}

TEST_F(WinnerRewardTest, AShortGameEarnsNothing) {
    PlayUntilTheGuestLeaves(20);
    // A later request gives one made at the game's end the time to arrive.
    table.On(Host, [] { ConnectedGame::Wallet().GetPay("1"); });
    EXPECT_TRUE(BackendRig::Await(devices[Host]->game, [] { return ConnectedGame::Wallet().Balance() % 10 == 1; }));
    EXPECT_EQ(backend.Requests("/pay").size(), 1u);
}

} // namespace
} // namespace vc
