/*
 * Walks through the windows around the main menu, from the loading screen to the setup of a new
 * game. One game serves the whole walk, and the visits hand it on to each other: settings and
 * dialogs return to the menu, while the tutorial leaves the new game window open for the setup
 * visit.
 */
#include "tour/Legs.h"

#include "core/bus/Messenger.h"

namespace vc {
namespace {

using enum UI::EState;

void VisitTutorial(Tour& tour, GameRig& game) {
    constexpr float IntoThePlay = 4.6f;
    game.Press("BTN_NewGame");
    tour.Shot(AskTutorial);
    game.Press("BTN_Launch");
    // The number of pages is not fixed here: the loop ends at the page without a usable Next
    // button. The first page gets no suffix, the second gets "2".
    for (int page = 1;; ++page) {
        // With the 0.6 seconds that Shot adds, each page is pictured about 5.2 seconds after it
        // opens.
        game.RunFor(IntoThePlay);
        tour.Shot(Tutorial, page == 1 ? "" : std::to_string(page));
        if (!game.FindUsable("BTN_Next")) break;
        game.Press("BTN_Next");
    }
    game.Press("TutorialWindow/BTN_Close");
}

void VisitSetup(Tour& tour, GameRig& game) {
    tour.Shot(NewGameWindow);
    game.Press("BTN_ChooseSingleplayer");
    game.RunFor(0.5f);
    game.Press("Seat2/BTN_AddPlayer");
    // A name made of one wide letter shows whether the longest names still fit.
    game.Type("Seat2/INPUT_PlayerName", "ЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩ");
    tour.Shot(SingleplayerWindow);
    game.PressKey(Key::Escape);
    game.PressKey(Key::Escape);
    game.RunFor(0.5f);
}

void VisitSettings(Tour& tour, GameRig& game) {
    game.Press("BTN_Settings");
    tour.Shot(SettingsWindow);
    game.Press("Dropdown_Language/BTN_Dropdown");
    tour.Shot(SettingsWindow, "languages");
    game.PressKey(Key::Escape);
    game.RunFor(0.5f);
    game.Press("BTN_HowToPlay");
    tour.Shot(HowToPlayWindow);
    game.Press("BTN_Back");
    game.RunFor(0.5f);
}

void VisitDialogs(Tour& tour, GameRig& game) {
    game.Press("BTN_Keys");
    tour.Shot(KeysWindow);
    game.PressKey(Key::Escape);
    // No online game is running here, so the message that would report the loss is sent by hand.
    Messenger::Notify(EMessage::MultiplayerPlayersDisconnected);
    tour.Shot(MessageWindow);
    game.Press("MessageWindow/BTN_OK");
    game.PressKey(Key::Escape);
    tour.Shot(ExitGameWindow);
    game.Press("BTN_Stay");
    game.RunFor(0.5f);
}

} // namespace

void TourMenu(Tour& tour) {
    GameRig& game = tour.Start({.scene = "Loading"});
    game.RunFor(0.1f);
    tour.Snapshot("Loading");
    game.RunUntil([] { return UI::IsMainMenuWnd(); });
    tour.Shot(MainMenuWindow);
    VisitSettings(tour, game);
    VisitDialogs(tour, game);
    VisitTutorial(tour, game);
    VisitSetup(tour, game);
}

} // namespace vc
