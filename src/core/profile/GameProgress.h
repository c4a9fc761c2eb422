#pragma once

#include "core/Constants.h"

#include <string>
#include <string_view>
#include <vector>

namespace vc {

/// The profile: what the player owns and has earned. The scene roots keep it in the encrypted store.
struct GameProgress {
    struct PlayerProgress {
        bool IsOwnedToken(int id) const;
        bool IsOwnedDice(int id) const;

        std::vector<int> OwnedTokenIds{0};
        std::vector<int> OwnedDiceIds{0};
        int Level = 1;
        int Coins = 0;
        int LifetimeCoins = 0;
        int Keys = Constants::InitialKeysCount;
    };

    /// Text that is no profile is an error.
    static GameProgress FromJson(std::string_view text);
    std::string ToJson() const;

    PlayerProgress Player;
};

} // namespace vc
