#pragma once

#include "core/roots/RootGame.h"

namespace vc {

/// What the menu hands to the board scene.
struct GameData {
    static GameData& Get() { return App().State<GameData>(); }

    RootGame::EType Type = RootGame::EType::OnOneDevice;
    /// Each player's money at the start of a game on one device.
    int StartMoney = Constants::PlayerMoneyStartValue;
    bool ResumeGame = false;
};

} // namespace vc
