#pragma once

// The game's economy: what each square is, costs and charges.

#include "rules/board/Group.h"
#include "rules/board/Land.h"

#include <span>

namespace vc {

struct BoardRow {
    ELand id;
    Land::EType type;
    /// The purchase price, or the tax.
    int price = 0;
    Group::EType group = {};
    /// Those of a street are yet to be multiplied by `Constants::LandsRentMultiplier`.
    std::vector<int> rents = {};
    int upgradeCost = 0;
    bool isAnimated = false;

    bool IsProperty() const { return !rents.empty(); }
};

/// By square number.
std::span<const BoardRow> BoardTable();

} // namespace vc
