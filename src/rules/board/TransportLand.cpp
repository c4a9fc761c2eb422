/*
 * Picks a transport's rent by the number of its owner's squares that count, as GetRentLandsCount
 * gives it.
 */
#include "rules/board/TransportLand.h"

#include "rules/board/BoardTable.h"

namespace vc {

TransportLand::TransportLand(const BoardRow& row) : PropertyLand(row, row.rents) {}

int TransportLand::GetRent() const {
    const int count = GetRentLandsCount();
    // The list starts at one square held, so three read index 2.
    return count > 0 ? Rents().at(count - 1) : 0;
}

} // namespace vc
