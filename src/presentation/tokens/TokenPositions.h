#pragma once

#include "core/BoardShortcuts.h"
#include "core/Constants.h"
#include "engine/Component.h"
#include "rules/board/TokenSlots.h"

#include <array>

namespace vc {

/// The four places, one for each player, where tokens stand on a square.
class TokenPositions : public Component, public TokenSlots {
public:
    void Awake() override { _positions = ReadSlots("Pos"); }
    Vector3 GetPosition(int playerId) const override { return _positions.at(playerId); }

protected:
    using Slots = std::array<Vector3, Constants::BoardMaxPlayersCount>;

    /// From the children named `prefix` and a player's id.
    Slots ReadSlots(const std::string& prefix) const;

private:
    Slots _positions;
};

/// The jail has a second set of places, for its prisoners.
class InJailTokenPositions final : public TokenPositions, BoardShortcuts {
public:
    void Awake() override;
    Vector3 GetPosition(int playerId) const override;

private:
    Slots _inJailPositions;
};

} // namespace vc
