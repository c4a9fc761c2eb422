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

    /// Text that holds no profile is an error. Otherwise every field that can be read is kept: one that is out of
    /// range or of the wrong kind is corrected alone, and each thing put right is described in `corrections`, which
    /// stays empty for a profile read just as it was written.
    static GameProgress FromJson(std::string_view text, std::vector<std::string>* corrections = nullptr);
    std::string ToJson() const;

    PlayerProgress Player;
};

} // namespace vc
