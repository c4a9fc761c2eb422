#pragma once

// What the tests of the board's windows read off the screen.

#include "engine/Utf8.h"
#include "support/TestBoard.h"

namespace vc {

using Names = std::vector<std::string>;
using EWindow = UI::EState;

/// Long enough for a window to open, and for the turn's buttons to trust a tap again.
inline constexpr float SettlingSeconds = 0.6f;

/// The usable buttons below an object, in tree order, each without `prefix`.
inline Names UsableButtons(GameRig& game, std::string_view path, std::string_view prefix = "BTN_") {
    Names names;
    for (const Button& button : FindAllInTreeWithSubstring<Button>(game.Find(path), prefix))
        if (button.IsUsable()) names.push_back(button.Name().substr(prefix.size()));
    return names;
}

inline Names TurnButtons(GameRig& game) {
    game.RunFor(SettlingSeconds);
    return UsableButtons(game, "TurnWindow");
}

/// Of the land window or the player window, whichever is on top.
inline Names MenuButtons(GameRig& game) {
    return UsableButtons(game, UI::NameOf(game.WindowState()), "BTN_LandMenu");
}

/// The names of the children that show.
inline Names ShownChildren(GameRig& game, std::string_view path) {
    Names names;
    for (const SceneObject& child : game.Find(path).Children())
        if (child.IsVisible() && !child.Name().empty()) names.push_back(child.Name());
    return names;
}

inline void Touch(int landId) {
    Messenger::Notify(EInteraction::LandMarkTouched, &BoardRig::Property(landId));
}

} // namespace vc
