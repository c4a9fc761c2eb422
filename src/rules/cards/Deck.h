#pragma once

#include "rules/cards/Card.h"

#include <memory>

namespace vc {

/// Sixteen cards in an order. A card that has been run goes to the bottom.
class Deck {
public:
    static constexpr int Size = 16;
    /// Card numbers, the top card's first.
    using Order = std::vector<int>;

    static Order CreateRandomIds();
    /// Whether it names each card once.
    static bool IsOrder(const Order& order);

    explicit Deck(Card::ECardType cardType);

    /// Empty until the deck has been dealt.
    const Order& GetOrder() const { return _order; }
    void SetOrder(Order order) { _order = std::move(order); }
    const Card& Top() const { return *_cards.at(_order.at(0)); }
    void MoveTopToBottom();

private:
    std::vector<std::unique_ptr<Card>> _cards;
    Order _order;
};

} // namespace vc
