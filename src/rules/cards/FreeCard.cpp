/*
 * Keeps a card's holder and that holder's own list of cards in step.
 */
#include "rules/cards/FreeCard.h"

#include "players/PlayersManager.h"

namespace vc {

AbstractPlayer* FreeCard::Owner() const {
    if (_holder) return _holder;
    return &PM().Bank();
}

void FreeCard::GiveTo(BoardPlayer* holder) {
    // Removing comes first, so giving the card to its present holder still leaves one entry.
    if (_holder) std::erase(_holder->Jailer()._freeCards, this);
    _holder = holder;
    if (_holder) _holder->Jailer()._freeCards.push_back(this);
}

} // namespace vc
