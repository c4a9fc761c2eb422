#pragma once

// The cards of the two decks. A card's place in its table is its number in saved and sent orders.

#include "rules/cards/Card.h"

#include <span>

namespace vc {

std::span<const Card::Face> ChanceFaces();
std::span<const Card::Face> ChestFaces();

} // namespace vc
