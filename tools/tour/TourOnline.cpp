/*
 * Plays an online evening on several devices, with the tour's pictures taken from the first. The
 * lobby is shown empty, then filled with tables and chat; after that two devices join one table
 * and take a turn each. The devices share the table's clock, so after an action the table runs on
 * to let it reach the others.
 */
#include "core/Constants.h"
#include "harness/Lobby.h"
#include "harness/OnlineTable.h"
#include "harness/Throws.h"
#include "tour/Legs.h"

namespace vc {
namespace {

// These are positions in the table, given by the order of the Add calls: ours is added first and
// the Friend second, before the other hosts.
constexpr int Us = 0, Friend = 1;

void Say(OnlineTable& table, int device, std::string_view text) {
    table[device].rig->Type("INPT_Chat", text);
    table.Press(device, "BTN_Send");
    table.RunFor(0.5f);
}

void VisitLobby(Tour& tour, OnlineTable& table) {
    table.RunFor(1);
    tour.Shot(UI::EState::MultiplayerWindow, "empty");

    table.Add("Oksana", 2);
    Lobby::Host(table.Add("Ines", 3), "Friday regulars", 4);
    Lobby::Host(table.Add("Tomas", 4), "Family table", 3, "sesame");
    Lobby::Host(table.Add("Ravi", 5), "A quick one", 2);
    // Waits one second beyond the upper limit, so that whatever comes within that time is there
    // before the picture.
    table.RunFor(Constants::BotMultiplayerAutoconnectMaxTime + 1);
    table.Press(Friend, "LobbyChat/BTN_LogUp");
    table.RunFor(0.5f);
    Say(table, Friend,
        "Good evening! Is anybody up for a game for two before dinner? I promise not to buy the harbour.");
    tour.Shot(UI::EState::MultiplayerWindow);

    table.Press(Us, "LobbyChat/BTN_LogUp");
    table.RunFor(0.5f);
    Say(table, Us, "Count me in, I'll open a table.");
    tour.Shot(UI::EState::MultiplayerWindow, "chat");
    table.Press(Us, "LobbyChat/BTN_LogDown");
    table.RunFor(0.5f);
}

void PlayTurn(Tour& tour, OnlineTable& table) {
    Lobby::Host(*table[Us].rig, "Before dinner", 2, "sesame");
    table.RunUntil(Us, [] { return UI::IsMainBoardWnd(); });
    table.RunFor(2);
    tour.Shot(UI::EState::MainBoardWindow, "online-waiting");

    // Join serves as the condition itself, and is tried again until it succeeds, as our table may
    // take a while to show up in the other lobby.
    table.RunUntil(Friend, [&] { return Lobby::Join(*table[Friend].rig, "Before dinner", "sesame"); });
    // Both devices must have started before the table is asked who is on the move.
    table.RunUntil(Friend, [&] { return table.HasStarted(Friend) && table.HasStarted(Us); });
    for (int turn = 0; turn < 2; ++turn) {
        const int mover = table.Mover();
        table.RunFor(8);
        if (mover == Us) tour.Shot(UI::EState::TurnWindow, "online");
        // The throws differ by turn, 1 + 2 = 3 and then 1 + 5 = 6, so two players who start from
        // the same square do not meet on one property, and both can buy.
        table.On(mover, [turn] { PrepareRoll(1, 2 + 3 * turn); });
        table.Press(mover, "BTN_TurnRollDice");
        table.Press(mover, "BTN_LandMenuBuy");
        table.RunFor(3);
        // Either side may begin. Tying the chat to the Friend's turn, and the plain picture to
        // ours, gives each picture once in both cases.
        if (mover == Friend) {
            table.Press(Friend, "BTN_ChatOpen");
            table.RunFor(0.5f);
            Say(table, Friend, "That one had my name on it. Good luck!");
            tour.Shot(UI::EState::TurnWindow, "online-watching");
            table.Press(Us, "BTN_ChatOpen");
            table.RunFor(0.5f);
            Say(table, Us, "You too!");
            tour.Shot(UI::EState::TurnWindow, "online-chat");
            table.Press(Us, "BTN_ChatClose");
        }
        table.Press(mover, "BTN_TurnOver");
        table.RunFor(1);
    }
}

} // namespace

void TourOnline(Tour& tour) {
    OnlineTable table;
    table.Add("Marta", 1, [&](GameRig::Options options) -> GameRig& { return tour.Start(std::move(options)); });
    VisitLobby(tour, table);
    PlayTurn(tour, table);
    // Ends our game while the table that refers to it still exists.
    tour.Stop();
}

} // namespace vc
