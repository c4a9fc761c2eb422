/*
 * Pictures the city on the board from every top camera position and then close up at each
 * property, all in an opening position. A late game follows, seen from the top only. Every picture
 * waits for the camera to finish its flight.
 */
#include "harness/BoardRig.h"
#include "harness/LateGame.h"
#include "tour/Legs.h"

#include <fmt/core.h>

namespace vc {
namespace {

constexpr float CameraFlightSeconds = 1.5f;

void ShowTopViews(Tour& tour, BoardRig& game, std::string_view name) {
    game.RunFor(2 * CameraFlightSeconds);
    for (int side = 0; side < Constants::CameraTopPositionsNumber; ++side) {
        tour.Snapshot(fmt::format("{}-side{}", name, side));
        game.Press("BTN_CameraMoveLeft");
        game.RunFor(CameraFlightSeconds);
    }
}

void ShowCloseUps(Tour& tour, BoardRig& game) {
    for (const PropertyLand* land : game.LM().Properties()) {
        Messenger::Notify(EInteraction::LandMarkTouched, &game.LM().GetLand(land->ID()));
        game.RunFor(CameraFlightSeconds);
        tour.Snapshot(fmt::format("CloseUp-{:02}", land->ID()));
        game.PressKey(Key::Escape);
        game.RunFor(CameraFlightSeconds);
    }
}

} // namespace

void TourCity(Tour& tour) {
    BoardRig& opening = tour.StartBoard(BoardRig::Opening("HHHH"));
    ShowTopViews(tour, opening, "TopView");
    ShowCloseUps(tour, opening);
    // Starting the late game destroys the opening one, so its reference is not to be used from
    // here on.
    ShowTopViews(tour, tour.StartBoard(LateGame()), "LateGame");
}

} // namespace vc
