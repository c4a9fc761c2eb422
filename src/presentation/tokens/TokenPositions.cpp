/*
 * Reads the standing places of a square from its named child objects once, in Awake, and picks a
 * player's place by id.
 */
#include "presentation/tokens/TokenPositions.h"

#include "players/PlayersManager.h"

namespace vc {

TokenPositions::Slots TokenPositions::ReadSlots(const std::string& prefix) const {
    Slots slots;
    // The number in the child's name is the index, so "PosInJail2" is the place of player 2.
    for (std::size_t id = 0; id < slots.size(); ++id)
        slots[id] = FindInTree<Transform>(GameObject(), prefix + std::to_string(id)).Position() +
                    Up * Constants::PlayerFloorOffset;
    return slots;
}

void InJailTokenPositions::Awake() {
    TokenPositions::Awake();
    _inJailPositions = ReadSlots("PosInJail");
}

Vector3 InJailTokenPositions::GetPosition(int playerId) const {
    return PM().GetPlayer(playerId).InJail() ? _inJailPositions.at(playerId) : TokenPositions::GetPosition(playerId);
}

} // namespace vc
