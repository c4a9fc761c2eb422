#pragma once

// Short ways of writing what a player holds in a saved game.

#include "rules/save/BoardData.h"

namespace vc::Holdings {

inline BoardData::PropertyData Street(int id, int level = 0) {
    return {.id = id, .isRealEstate = true, .level = level};
}

inline BoardData::PropertyData Company(int id) {
    return {.id = id};
}

inline BoardData::PropertyData Mortgaged(BoardData::PropertyData property) {
    property.isMortgaged = true;
    return property;
}

} // namespace vc::Holdings
