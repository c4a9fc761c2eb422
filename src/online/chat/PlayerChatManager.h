#pragma once

#include "players/IPlayerManager.h"

namespace vc {

/// Carries a person's chat lines to the room, which keeps them for those who join later. A line names its sender by the
/// player whose owner sent it, never by what its text says.
class PlayerChatManager final : public IPlayerManager {
public:
    using IPlayerManager::IPlayerManager;

    void Awake() override;
    void HandleOnInteraction(const InteractionEventArgs& e) override;

private:
    // NOLINTNEXTLINE(performance-unnecessary-value-param): a remote call takes its arguments as values.
    void SendChatMessageExecute(std::string typed);
    std::string SenderName() const;
};

} // namespace vc
