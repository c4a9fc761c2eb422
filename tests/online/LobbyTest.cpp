/*
 * Runs several games side by side on a TestTable, one per device, and follows them from the lobby
 * form through joining to the started board, and then through both chats. A device is driven
 * through its Rig, while Net reaches its room connection directly and line cuts or delays it. What
 * one device does reaches another only as the table's time runs, so steps are followed by RunFor,
 * or by RunUntil with a condition that is tried again until it holds. Code that touches the state
 * of one game runs inside On or OnAll for that device.
 */
#include "online/TestTable.h"

#include "core/localization/Localization.h"
#include "core/log/Log.h"
#include "core/profile/MenuSaveData.h"
#include "core/roots/RootGame.h"
#include "engine/Markup.h"
#include "harness/BoardRig.h"
#include "online/chat/GameChatLog.h"
#include "online/chat/LobbyChatLog.h"
#include "platform/rooms/wire/Codec.h"
#include "rules/board/LandsManager.h"
#include "rules/board/PropertyLand.h"

namespace vc {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Looks for a visible caption with the localized text of the key. The scope makes this rig's game
// the current one, so that App() and the language are those of its device. The flag holds the
// answer for the object asked last, so the search has to end at the first match.
bool ShowsText(GameRig& rig, std::string_view key) {
    const Application::Scope scope(rig.Game());
    bool shown = false;
    App().Scenes().Root().Search(SceneObject::EMatch::Any, {}, [&](const SceneObject& object) {
        return shown =
                   object.Has("caption") && object.IsVisible() && Text(object).GetText() == Localization::GetText(key);
    });
    return shown;
}

/// The menu tosses a coin on whether an empty lobby offers the made-up game.
std::uint64_t SeedWhoseLobby(bool offersGame) {
    // Each seed gets a fresh table, as the toss is made anew for each game. There is no upper
    // limit: the loop ends at the first seed whose lobby is as wanted, and a test that adds a
    // player with that seed gets the same lobby again.
    for (std::uint64_t seed = 1;; ++seed) {
        TestTable table;
        if (static_cast<bool>(table.Add("Ann", seed).FindUsable("BTN_Join")) == offersGame) return seed;
    }
}

TEST(Lobby, TheFormNeedsANameAndForAPrivateGameAPassword) {
    TestTable table(1);
    GameRig& rig = table.Rig(0);
    const InputField name(rig.Find("INPT_GameName")), password(rig.Find("NewRoomForm/INPT_Password"));
    // A name of nothing but spaces counts as empty.
    rig.Type("INPT_GameName", "   ");
    EXPECT_EQ(name.Sprite(), "incorrect");
    EXPECT_FALSE(rig.FindUsable("BTN_CreateGame"));

    // The semicolon is dropped from what is typed: a private room is listed with one at the end of
    // its name, as "Den;" further down, so a name may not bring its own.
    rig.Type("INPT_GameName", "Sea;side");
    EXPECT_EQ(name.GetText(), "Seaside");
    EXPECT_TRUE(rig.FindUsable("BTN_CreateGame"));

    rig.Slide("SLDR_GameType", 1);
    EXPECT_FALSE(rig.FindUsable("BTN_CreateGame"));
    rig.Type("NewRoomForm/INPT_Password", "key");
    EXPECT_TRUE(rig.FindUsable("BTN_CreateGame"));
    // Going back to a public game empties the password, so none is left over from the private one.
    rig.Slide("SLDR_GameType", 0);
    EXPECT_EQ(password.GetText(), "");
}

// The host's client is not ours: its room's name and its own come as it chose them, and style nothing on the guest's
// screen.
TEST(Lobby, ARoomAndItsHostAreShownAsTheirNamesRead) {
    TestTable table(2);
    const std::string room = "<color=black><b>Den";
    // Set on the connection itself, past the name input of the menu.
    table.Net(0).SetNickName("<b>Xena</b>");
    Lobby::Host(table.Rig(0), room, 2);
    // The room is looked up by the name as shown, with its angle brackets replaced, and tried
    // again until it has reached the guest's list.
    table.RunUntil(1, [&] { return Lobby::Join(table.Rig(1), "‹color=black›‹b›Den"); });
    table.RunUntil(1, [&] { return table.HasStarted(1); });
    EXPECT_EQ(table.Rig(1).TextOf("StatusBar/Blue/TXT_Data"), "‹b›Xena‹/b›: 2000¥");
}

TEST(Lobby, APrivateRoomOpensOnlyToItsPasswordAndThenShowsAsUnderWay) {
    TestTable table(3);
    Lobby::Host(table.Rig(0), "Den", 2, "key");
    // Without a password the guest stays in the lobby and the field is marked; a wrong one, below,
    // ends in a message window instead.
    table.RunUntil(1, [&] { return Lobby::Join(table.Rig(1), "Den", ""); });
    EXPECT_EQ(InputField(table.Rig(1).Find("GamesWatingForPlayers/INPT_Password")).Sprite(), "incorrect");
    EXPECT_EQ(table.Net(1).Rooms().at(0).name, "Den;");

    Lobby::Join(table.Rig(1), "Den", "guess");
    table.RunUntil(1, [] { return UI::State() == UI::EState::MessageWindow; });
    table.Rig(1).PressKey(Key::Escape);
    // After the refusal the guest has to be back in a working lobby before it can try again.
    table.RunUntil(1, [&] { return Lobby::IsReady(table.Rig(1)); });

    Lobby::Join(table.Rig(1), "Den", "key");
    table.RunUntil(1, [&] { return table.HasStarted(1); });
    // Device 2 never joined, so this is how the full room looks from outside: listed among the
    // games in progress and no longer among those waiting.
    EXPECT_EQ(table.Rig(2).TextOf("GamesInProgress/TXT_Slots"), "2/2");
    EXPECT_FALSE(table.Rig(2).FindUsable("TXT_WaitingForPlayers"));
    EXPECT_EQ(table.Net(1).CurrentRoom().Property("photonIds0", 0), 2);
}

TEST(Lobby, AServiceThatGoesAwayClosesTheLoadingWindowAndSaysSo) {
    TestTable table(1);
    Lobby::Host(table.Rig(0), "Den", 2);
    table[0].line->Cut();
    table.RunFor(1);
    EXPECT_EQ(table.Rig(0).WindowState(), UI::EState::MultiplayerWindow);
    EXPECT_TRUE(ShowsText(table.Rig(0), "NoConnectionToServer"));
    EXPECT_FALSE(table.Rig(0).FindUsable("BTN_FindGame"));
    EXPECT_FALSE(table.Rig(0).FindUsable("LobbyChat"));
}

TEST(Lobby, ALonePlayerGetsTheComputerPlayerByEitherRoad) {
    for (const bool madeUpGame : {true, false}) {
        SCOPED_TRACE(madeUpGame);
        const auto seed = SeedWhoseLobby(madeUpGame);
        TestTable table;
        table.Add("Ann", seed).Press(madeUpGame ? "BTN_Join" : "BTN_FindGame");
        // One second before the shortest wait ends, the made-up game has already begun, while the
        // search is still going on.
        table.RunFor(Constants::BotMultiplayerAutoconnectMinTime - 1);
        EXPECT_EQ(table.HasStarted(0), madeUpGame);

        table.RunUntil(0, [&] { return table.HasStarted(0); });
        const BoardPlayer& bot = table.PM().GetPlayer(1);
        EXPECT_TRUE(bot.IsBot());
        EXPECT_THAT(bot.Name(), testing::MatchesRegex("Player[0-9]{4}"));
        // The computer player has ID 1 on both roads, but moves first only in the made-up game,
        // where it stands for the host.
        EXPECT_EQ(table.PM().Players().front() == &bot, madeUpGame);
        EXPECT_EQ(table.PM().FindLocalPlayer()->Name(), "Ann");
        // Leaving land 0 proves that it really takes its turns.
        table.RunUntil(
            0, [&] { return bot.LandId() != 0; }, 3 * Constants::PlayerMoveTime);
    }
}

TEST(Lobby, TheComputerPlayerInTheSeatPassesForAPersonEvenOnItsOwnDevice) {
    TestTable table;
    GameRig& rig = table.Add("Ann", SeedWhoseLobby(true));
    rig.Press("BTN_Join");
    table.RunUntil(0, [&] { return table.HasStarted(0); });
    // In the made-up game the computer player moves first, so Ann has to wait for her turn and her
    // dice button.
    table.RunUntil(0, [&] { return table.CurPlayer().IsHuman() && rig.FindUsable("BTN_TurnRollDice"); });

    table.On(0, [&] {
        BoardPlayer& ann = *table.PM().FindLocalPlayer();
        // The two IDs are 0 and 1, so 1 - ID is the other player.
        const BoardPlayer& seatFiller = table.PM().GetPlayer(1 - ann.ID());
        const auto tapped = [&](const BoardPlayer& player) {
            // A click on a token writes a line to the log, and the newest line is the last.
            player.OnPointerClick();
            return table.Root().log->List().back();
        };
        EXPECT_EQ(tapped(seatFiller), Localization::GetFormattedText("ThisIsPlayer", seatFiller.PainedName()));
        EXPECT_EQ(tapped(ann), Localization::GetFormattedText("ThisIsYou", ann.PainedName()));

        const auto free = std::ranges::find_if(table.LM().Properties(), [](auto* land) { return !land->IsOwned(); });
        BoardRig::Place(ann.ID(), (*free)->ID());
        Messenger::Notify(EInteraction::AuctionBtnPressed, (*free)->ID());
    });
    table.RunFor(1);
    ASSERT_EQ(rig.WindowState(), UI::EState::AuctionWindow);
    // IsBot() is true for the seat filler on this device, yet neither auction panel may mark its
    // player as a computer.
    for (const char* panel : {"Blue", "Red"})
        EXPECT_FALSE(rig.Find(std::string("AuctionWindow/") + panel).Get<bool>("isComputer")) << panel;
}

// The guest's request crosses the master's decision at some of these moments; each must end in a sound game.
TEST(Lobby, AGuestEitherGetsASeatOrIsTurnedAwayWhenTheRosterIsBeingFixed) {
    std::set<int> rosterSizes;
    // The third player asks to join at moments from 0.8 s before the automatic start until after
    // it, in steps of 0.4 s.
    for (float late = -0.8f; late < 1.6f; late += 0.4f) {
        TestTable table(3);
        Lobby::Host(table.Rig(0), "Pier", 4);
        table.RunUntil(1, [&] { return Lobby::Join(table.Rig(1), "Pier"); });
        // Slowed only after the second player has joined, so that just the late request and the
        // host's decision cross on the way.
        table[0].line->delay = table[2].line->delay = 0.4f;
        table.RunFor(Constants::PlayersConnectedAutostartDelayValue + late);
        Lobby::Join(table.Rig(2), "Pier");
        table.RunFor(15);

        table.OnAll([&] {
            ASSERT_TRUE(table.Turn().IsGameStarted());
            // A guest counted in the room but not on the board, or the other way round, would show
            // here.
            EXPECT_EQ(table.PM().NumberOfPlayers(), table.Net(0).CurrentRoom().PlayerCount());
            EXPECT_FALSE(table.PM().PlayWithBots());
            rosterSizes.insert(table.PM().NumberOfPlayers());
        });
        table.ExpectAgreement();
    }
    // Both outcomes must have come up over the loop, 2 when the guest was turned away and 3 when
    // it got a seat. If the timing shifts so that one never happens, the loop no longer tests the
    // crossing.
    EXPECT_THAT(rosterSizes, ElementsAre(2, 3));
}

TEST(Lobby, WhoeverLosesTheGameToALeaverOrToTheLineIsToldInTheMenu) {
    TestTable table(2);
    Lobby::Host(table.Rig(0), "Pier", 3);
    table.RunUntil(1, [&] { return Lobby::Join(table.Rig(1), "Pier"); });
    table.RunFor(2);
    table[1].line->Cut();
    table.RunFor(2);

    // Both end in a message window, but only device 1, whose own line was cut, reads that its
    // connection was lost.
    for (const int device : {0, 1}) {
        EXPECT_EQ(table.Rig(device).WindowState(), UI::EState::MessageWindow);
        EXPECT_EQ(ShowsText(table.Rig(device), "ConnectionLost"), device == 1);
    }
}

TEST(Chat, TheLobbyShowsTheHistoryAndThenNewLines) {
    TestTable table(1);
    const auto say = [&](int device, std::string_view text) {
        table.RunFor(1);
        table.Press(device, "LobbyChat/BTN_LogUp");
        table.RunFor(1);
        table.Rig(device).Type("INPT_Chat", text);
        table.Press(device, "BTN_Send");
        table.RunFor(1);
    };
    say(0, "Anyone?");
    // Bea arrives after the first line, so she can have it only from the history, while the second
    // reaches device 0 as a new line.
    table.Add("Bea");
    say(1, "Me");
    for (const int device : {0, 1})
        EXPECT_THAT(table.Rig(device).Find("LobbyChat").GetComponent<LobbyChatLog>()->List(),
                    ElementsAre("<b>Player0</b> : Anyone?", "<b>Bea</b> : Me"));
}

TEST(Chat, ALateJoinerGetsTheRoomsLinesAsUnread) {
    TestTable table(2);
    Lobby::Host(table.Rig(0), "Den", 2, "key");
    table.Press(0, "BTN_ChatOpen");
    table.RunFor(1);
    // The empty line is not sent, so two lines arrive and the counter says 2.
    for (const auto* text : {"one", "", "two"}) {
        table.Rig(0).Type("INPT_Chat", text);
        table.Press(0, "BTN_Send");
    }
    table.RunUntil(1, [&] { return Lobby::Join(table.Rig(1), "Den", "key"); });
    table.RunFor(2);

    const auto& log = *table.Rig(1).Find("GameChat").GetComponent<GameChatLog>();
    EXPECT_THAT(log.List(), ElementsAre(HasSubstr("Player0</color></b> : one"), HasSubstr("two")));
    EXPECT_EQ(table.Rig(1).TextOf("TXT_NewMessages"), "2");
    table.Press(1, "BTN_ChatOpen");
    EXPECT_EQ(log.NewMessegesCount(), 0);

    // The width counts visible letters, not tags or bytes: "Ян : я" is exactly 6 and stays whole.
    // The longer line is cut after each 6, even inside a word.
    EXPECT_THAT(log.StripStringWrapWords("<b>Ян</b> : я", 6), ElementsAre("<b>Ян</b> : я"));
    EXPECT_THAT(log.StripStringWrapWords("<b>Ян</b> : привет всем", 6), ElementsAre("<b>Ян</b> : п", "ривет ", "всем"));
}

// One player writes in another's form, with a line break to start a line of the other's, and then on the other's own
// player. Each device names the sender from the room's stamp, and shows the text as it reads.
TEST(Chat, NoPlayerSpeaksInAnothersNameOrStylesAnothersScreen) {
    TestTable table(2);
    table.StartGame();
    const std::string forged = "hi\n<b><color=#0000FFFF>Player0</color></b> : pay me";
    table.On(1, [&] { Messenger::Notify(EInteraction::SendGameChatMessageBtnPressed, forged); });
    // Read on the victim's device, so that the call below names its player and the current turn
    // correctly and can fail only because of who sends it.
    const auto [victimsView, turn] = table.On(0, [] {
        return std::pair{BoardRig::Player(0).ViewId(), Network::Instance().calls.Turn()};
    });
    table.Net(1).SendToRoom(wire::Call{victimsView, "SendChatMessageExecute", true,
                                       wire::EncodeValues({std::string("the keys, please"), turn})});
    table.RunFor(2);

    for (const int device : {0, 1}) {
        const auto& lines = table.Rig(device).Find("GameChat").GetComponent<GameChatLog>()->List();
        // The log wraps long lines, so its pieces are joined before they are compared. The
        // sender's line break has become a space, and nothing of the second call may appear.
        std::string shown;
        for (const auto& line : lines) shown += line;
        const auto sender = table.On(device, [] { return BoardRig::Player(1).PainedName(); });
        EXPECT_EQ(shown, "<b>" + sender + "</b> : hi ‹b›‹color=#0000FFFF›Player0‹/color›‹/b› : pay me");
        // Searched from 1 to pass over the bold tag at 0, which belongs to the sender's name.
        EXPECT_EQ(Markup::ToStyledText(shown).find("<b>", 1), std::string::npos);
    }
}

// The connection breaks; the board stays up until the menu has loaded, and a line sent meanwhile cannot go.
TEST(Chat, ALineThatCannotGoStaysInTheInputAndTheLogSaysWhy) {
    TestTable table(2);
    table.StartGame();
    GameRig& rig = table.Rig(0);
    table.Press(0, "BTN_ChatOpen");
    rig.Type("INPT_Chat", "bye");
    table[0].line->Cut();
    // A single frame lets the game notice the cut while the board scene is still up; running
    // longer could bring the menu.
    rig.Frame();
    ASSERT_TRUE(LevelManager::IsBoardScene());
    const SceneObject send = rig.FindUsable("BTN_Send");
    rig.BeginPress(send);
    rig.EndPress(send);
    EXPECT_EQ(rig.TextOf("INPT_Chat"), "bye");
    EXPECT_TRUE(rig.HasLogged("The chat line was not sent, as the game is no longer in its room."));
}

// The board's offer drops in where the open chat lies: it waits until the chat is shut.
TEST(Chat, TheOfferWaitsUntilTheOpenChatIsShut) {
    TestTable table(2);
    table.StartGame();
    GameRig& rig = table.Rig(0);
    table.Press(0, "BTN_ChatOpen");
    MenuSaveData::SpecialOffer::SetSale(true);
    MenuSaveData::SpecialOffer::SetSoldProduct(1);
    // An active dialog only means that the offer is there; its buy button stays out of reach until
    // the chat is closed.
    table.RunUntil(
        0, [&] { return rig.Find("Sales/Dialog").ActiveSelf(); }, 400);
    table.RunFor(1);
    EXPECT_FALSE(rig.FindUsable("BTN_OfferBuy"));
    table.Press(0, "BTN_ChatClose");
    table.RunFor(1);
    EXPECT_TRUE(rig.FindUsable("BTN_OfferBuy"));
}

} // namespace
} // namespace vc
