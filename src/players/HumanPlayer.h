#pragma once

#include "players/BoardPlayer.h"

namespace vc {

/// The token player of a person.
class HumanPlayer final : public BoardPlayer {
public:
    HumanPlayer() : BoardPlayer(EType::Human) {}

    void Awake() override;

private:
    void CreateManagers() override;
    void SetName() override;
    void SetAvatar() override;

    void SetNameRpc();
    void SetAvatarRpc(std::vector<std::uint8_t> bytes);
};

} // namespace vc
