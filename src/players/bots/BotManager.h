#pragma once

#include "players/bots/BotPlayer.h"

namespace vc {

/// The computer player's variant of one of the per-player managers.
template <class Base> class BotManager : public Base {
public:
    explicit BotManager(BotPlayer& player) : Base(player) {}

    BotPlayer& Player() const { return static_cast<BotPlayer&>(Base::Player()); }

protected:
    Routine Pause() const { return Player().DecisionPause(Constants::BotBeforeMakeDecisionPause); }
};

} // namespace vc
