#pragma once

#include "rules/board/PropertyLand.h"

namespace vc {

/// A street of a colour group, with its upgrade level.
class RealEstateLand final : public PropertyLand {
public:
    explicit RealEstateLand(const BoardRow& row);

    int GetRent() const override { return IsColorSet() ? ColorSetRent() : UpgradeRent(_level); }
    int UpgradeRent(int level) const { return Rents().at(level); }
    int ColorSetRent() const { return 2 * BaseRent(); }
    /// A street without upgrades in a full set, which doubles its rent.
    bool IsColorSet() const { return _level == 0 && IsFullSet(); }

    int Level() const { return _level; }
    bool HasUpgrades() const { return _level > 0; }
    bool IsCapped() const { return _level == Constants::LandMaxUpgradeLevel; }
    int NormalUpgradesCount() const { return IsCapped() ? 0 : _level; }
    int HightUpgradesCount() const { return IsCapped() ? 1 : 0; }
    int UpgradeCost() const { return _upgradeCost; }
    int DowngradeCost() const { return _upgradeCost / 2; }

    /// Returns what the caller is to charge.
    int LevelUp();
    /// Returns what the caller is to refund.
    int LevelDown();
    void ReturnToBank() override;

private:
    void SetLevel(int level);

    int _upgradeCost;
    int _level = 0;
    std::vector<SceneObject> _buildGos;
};

} // namespace vc
