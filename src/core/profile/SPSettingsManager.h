/*
 * Counts the active seats that pass a test, reading each seat afresh from the stored preferences.
 */
#pragma once

#include "core/profile/MenuSaveData.h"
#include <algorithm>

namespace vc {

/// Checks on the seats of a game on one device.
struct SPSettingsManager {
    static int ActivePlayersCount() {
        return CountActive([](const auto&) { return true; });
    }
    static int ActiveHumanPlayersCount() {
        return CountActive([](const auto& seat) { return seat.IsHuman(); });
    }
    // Looks for active seats with an empty name; an inactive seat may lack one, and with no active
    // seat the answer is true.
    static bool IsActivePlayersHaveValidNames() {
        return CountActive([](const auto& seat) { return seat.Name().empty(); }) == 0;
    }

private:
    // A plain function pointer, so the tests passed in cannot capture anything.
    static int CountActive(bool (*counts)(const MenuSaveData::Player&)) {
        const auto& seats = MenuSaveData::Players();
        return static_cast<int>(std::count_if(seats.begin(), seats.end(),
                                              [=](const auto& seat) { return seat.IsActive() && counts(seat); }));
    }
};

} // namespace vc
