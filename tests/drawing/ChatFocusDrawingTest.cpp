#include "core/roots/LevelManager.h"
#include "harness/Lobby.h"
#include "harness/OnlineTable.h"
#include "online/chat/GameChatLog.h"
#include "online/chat/LobbyChatLog.h"
#include "support/TestGame.h"

namespace vc {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Keys go in as a person types them, before the panel has finished opening: a rig without a window would set the
// field's text and miss where the keys really go.
TEST(ChatFocus, WhatIsTypedRightAfterOpeningAChatIsSentAndNothingOnceItIsShut) {
    OnlineTable table;
    std::unique_ptr<TestGame> game;
    GameRig& rig = table.Add("Ada", 1, [&](GameRig::Options options) -> GameRig& {
        options.windowSize = Vector2{960, 540};
        game = std::make_unique<TestGame>(options);
        return *game;
    });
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

} // namespace
} // namespace vc
