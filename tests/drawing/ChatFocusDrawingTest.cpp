#include "core/roots/LevelManager.h"
#include "core/windows/WindowsManager.h"
#include "harness/Lobby.h"
#include "harness/OnlineTable.h"
#include "harness/Throws.h"
#include "online/chat/GameChatLog.h"
#include "online/chat/LobbyChatLog.h"
#include "players/PlayersManager.h"
#include "rules/turn/TurnManager.h"
#include "support/TestGame.h"

namespace vc {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

/// Keys go in as a person types them: a rig without a window would set the field's text and miss where they go.
GameRig& AddWithWindow(OnlineTable& table, std::unique_ptr<TestGame>& game) {
    return table.Add("Ada", 1, [&](GameRig::Options options) -> GameRig& {
        options.windowSize = Vector2{960, 540};
        game = std::make_unique<TestGame>(options);
        return *game;
    });
}

// What is typed before the panel has finished opening must reach it.
TEST(ChatFocus, WhatIsTypedRightAfterOpeningAChatIsSentAndNothingOnceItIsShut) {
    OnlineTable table;
    std::unique_ptr<TestGame> game;
    GameRig& rig = AddWithWindow(table, game);
    const auto say = [&](std::string_view open, std::string_view text) {
        if (!open.empty()) rig.Press(open);
        rig.TypeKeys(text);
        table.RunFor(1);
    };

    table.RunFor(1);
    say("LobbyChat/BTN_LogUp", "hi\n");
    say("LobbyChat/BTN_LogDown", "bye\n");
    EXPECT_THAT(rig.Find("LobbyChat").GetComponent<LobbyChatLog>()->List(), ElementsAre("<b>Ada</b> : hi"));

    Lobby::Host(rig, "Den", 2, "key");
    table.RunUntil(0, LevelManager::IsBoardScene);
    table.RunFor(1);
    say("BTN_ChatOpen", "hello\n");
    say("BTN_ChatClose", "shut\n");
    EXPECT_THAT(rig.Find("GameChat").GetComponent<GameChatLog>()->List(),
                ElementsAre(HasSubstr("Ada</color></b> : hello")));
}

// Online, the top window changes at every roll and landing of whoever moves, on every device: the chat that is open
// wide meanwhile must keep the keys, or what its writer types next goes nowhere, and the send button then has nothing
// to send. A double brings the most changes: a roll, a landing, the turn window again, another roll.
TEST(ChatFocus, AnOpenChatKeepsTheKeysThroughTheOtherPlayersTurnButNotWhileAWindowHidesOrDimsIt) {
    OnlineTable table;
    std::unique_ptr<TestGame> game;
    GameRig& rig = AddWithWindow(table, game);
    const auto isBotsTurn = [] {
        return BoardShortcuts::Turn().IsGameStarted() && BoardShortcuts::CurPlayer().IsBot();
    };
    rig.Press("BTN_FindGame");
    table.RunUntil(0, [&] { return table.HasStarted(0); });
    while (!table.On(0, isBotsTurn)) {
        table.On(0, [] { Messenger::Notify(EMessage::BeforeTurnEnd); });
        table.RunFor(1);
    }
    // The computer is played by this device, the room's master.
    table.On(0, [] { PrepareRoll(3, 3); });
    rig.Press("BTN_ChatOpen");

    std::vector<std::string> sent;
    std::optional<MessageRecorder> changes;
    table.On(0, [&] { changes.emplace(std::vector{EMessage::UIStateChanged}); });
    while (table.On(0, isBotsTurn)) {
        sent.push_back("line" + std::to_string(sent.size()));
        rig.TypeKeys(sent.back());
        rig.Press("BTN_Send");
        table.RunFor(0.5f);
    }
    table.RunFor(1);
    EXPECT_GE(changes->Take().size(), 4u);
    const auto& log = *rig.Find("GameChat").GetComponent<GameChatLog>();
    std::vector<std::string> shown;
    for (const auto& line : log.List()) shown.push_back(line.substr(line.rfind(' ') + 1));
    EXPECT_EQ(shown, sent);

    // The player window hides the chat.
    const auto before = static_cast<long>(log.List().size());
    table.On(0, [] {
        Messenger::Notify(EInteraction::ShowPlayerPropertiesBtnPressed, BoardShortcuts::PM().FindLocalPlayer()->ID());
    });
    table.RunFor(1);
    rig.TypeKeys("hidden\n");
    table.On(0, [] { BaseBehaviour::WM().GoBack(); });
    table.RunFor(1);
    rig.TypeKeys("back\n");
    table.RunFor(1);
    // The pause window dims the board and leaves the chat in sight, out of reach.
    rig.Press("BTN_Pause");
    table.RunFor(1);
    rig.TypeKeys("paused\n");
    rig.Press("PauseWindow/BTN_Continue");
    table.RunFor(1);
    rig.TypeKeys("again\n");
    table.RunFor(1);
    EXPECT_THAT(std::vector(log.List().begin() + before, log.List().end()),
                ElementsAre(EndsWith(" : back"), EndsWith(" : again")));
}

} // namespace
} // namespace vc
