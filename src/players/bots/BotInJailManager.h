#pragma once

#include "players/bots/BotManager.h"
#include "players/jail/PlayerInJailManager.h"

namespace vc {

/// Gets the computer player out of jail: by a card, else by the fine if it can spare it, else by rolling for a double.
class BotInJailManager : public BotManager<PlayerInJailManager> {
public:
    using BotManager::BotManager;

    void HandleOnAction(const GameEventArgs& e) override;

    /// Ends with the request for a roll.
    Routine MakeDesisionWithDelay();
};

} // namespace vc
