/*
 * Creates a deck's cards once from the matching table; after that only the list of their numbers
 * changes.
 */
#include "rules/cards/Deck.h"

#include "rules/Permutation.h"
#include "rules/cards/CardTables.h"

namespace vc {

Deck::Order Deck::CreateRandomIds() {
    return Permutation::Shuffled(Size);
}

bool Deck::IsOrder(const Order& order) {
    return Permutation::IsValid(order, Size);
}

Deck::Deck(Card::ECardType cardType) {
    const auto faces = cardType == Card::ECardType::Chance ? ChanceFaces() : ChestFaces();
    // Added in table order, so card n sits at index n, where Top looks it up.
    for (int type = 0; type < Size; ++type) _cards.push_back(std::make_unique<Card>(cardType, type, faces[type]));
}

void Deck::MoveTopToBottom() {
    // The order 4, 9, 2 becomes 9, 2, 4. It must not be empty here.
    std::rotate(_order.begin(), _order.begin() + 1, _order.end());
}

} // namespace vc
