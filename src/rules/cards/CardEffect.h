#pragma once

#include "core/BoardShortcuts.h"
#include "rules/board/ELand.h"
#include "rules/board/Group.h"

namespace vc {

/// What cards can do to the current player.
struct CardEffect : private BoardShortcuts {
    static void BonusExecute(int money);
    static void PenaltyExecute(int money);
    static void AdvanceToExecute(ELand land);
    /// To the group's next square, where another player's rent is higher than usual.
    static void AdvanceToNearest(Group::EType group);
    static void GoBack3Spaces();
    static void ExitJailExecute();
    static void GoToJailExecute();
    static void PayRepairs(int perLevel, int perTopLevel);
    static void PayEveryone(int money);
    static void CollectFromEveryone(int money);

private:
    /// Returns how many they are.
    static int ChangeMoneyOfOthers(int delta);
};

} // namespace vc
