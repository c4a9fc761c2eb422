/*
 * Keeps a street's upgrade level together with the buildings and rent label that show it. Each
 * change of level goes through SetLevel; LevelUp and LevelDown then announce it and return an
 * amount, and moving the money is left to the caller.
 */
#include "rules/board/RealEstateLand.h"

#include "core/bus/Messenger.h"
#include "core/utils/ExtensionMethods.h"
#include "rules/board/BoardTable.h"

#include <algorithm>

namespace vc {
namespace {

std::vector<int> StreetRents(std::vector<int> rents) {
    // The cast drops the fraction: 25 at a multiplier of 1.5 is 37.5 and becomes 37.
    for (int& rent : rents) rent = static_cast<int>(static_cast<float>(rent) * Constants::LandsRentMultiplier);
    return rents;
}

} // namespace

RealEstateLand::RealEstateLand(const BoardRow& row)
    : PropertyLand(row, StreetRents(row.rents)), _upgradeCost(row.upgradeCost) {
    for (int level = 1; level <= Constants::LandMaxUpgradeLevel; ++level)
        _buildGos.push_back(FindInTree(LandGo(), "L" + std::to_string(level)));
    SetLevel(0);
}

int RealEstateLand::LevelUp() {
    // At the top level the clamp keeps the level, but the cost is still returned, so a caller has
    // to check IsCapped first.
    SetLevel(_level + 1);
    ExecuteUpgradeEffect(*Owner());
    Messenger::Notify(EMessage::LandUpgraded, this);
    return UpgradeCost();
}

int RealEstateLand::LevelDown() {
    SetLevel(_level - 1);
    Messenger::Notify(EMessage::LandDowngraded, this);
    return DowngradeCost();
}

void RealEstateLand::ReturnToBank() {
    SetLevel(0);
    PropertyLand::ReturnToBank();
}

void RealEstateLand::SetLevel(int level) {
    _level = std::clamp(level, 0, Constants::LandMaxUpgradeLevel);
    // The top level's building takes the place of the four below it.
    for (int shown = 1; const SceneObject& building : _buildGos) {
        // Below the top, level 3 shows L1 to L3.
        building.SetActive(IsCapped() ? shown == _level : shown <= _level);
        ++shown;
    }
    RefreshPrice();
}

} // namespace vc
