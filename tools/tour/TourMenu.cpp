#include "tour/Legs.h"

namespace vc {

void TourMenu(Tour& tour) {
    GameRig& game = tour.Start({.scene = "Loading"});
    game.RunFor(0.1f);
    tour.Snapshot("Loading");
    game.RunUntil([] { return UI::IsMainMenuWnd(); });
    tour.Shot(UI::EState::MainMenuWindow);
    game.PressKey(Key::Escape);
    tour.Shot(UI::EState::ExitGameWindow);
    game.Press("BTN_CloseWindow");
    tour.Shot(UI::EState::MainMenuWindow, "back");
}

} // namespace vc
