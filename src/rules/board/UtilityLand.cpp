/*
 * Works out a utility's rent as a factor from its rent table times the current player's roll, and
 * picks what the label shows.
 */
#include "rules/board/UtilityLand.h"

#include "players/BoardPlayer.h"
#include "rules/board/BoardTable.h"

#include <algorithm>

namespace vc {

UtilityLand::UtilityLand(const BoardRow& row) : PropertyLand(row, row.rents) {}

int UtilityLand::GetRent() const {
    return IsOwned() ? RentRatio() * CurPlayer().RollValue() : 0;
}

int UtilityLand::PenaltyRent() const {
    return IsOwned() ? Rents().back() * CurPlayer().RollValue() : 0;
}

int UtilityLand::RentRatio() const {
    // The table starts at one land, so a count of 2 reads entry 1. A count of 0 would give -1 and
    // is held at entry 0.
    return Rents().at(std::max(GetRentLandsCount() - 1, 0));
}

void UtilityLand::UpdateRent(EPriceState state) {
    _priceState = state;
    RefreshPrice();
}

std::string UtilityLand::RentText() const {
    return _priceState == EPriceState::Ratio ? "x" + std::to_string(RentRatio()) : PropertyLand::RentText();
}

} // namespace vc
