#pragma once

#include "core/BoardObject.h"

#include <functional>
#include <vector>

namespace vc {

/// A card of either deck.
class Card final : public BoardObject {
public:
    enum class ECardType { Destiny, Chance };
    enum class EEffectType { Bonus = 1, Penalty, AdvanceTo, GoToJail };

    /// What is printed on a card and what it does.
    struct Face {
        const char* textKey;
        EEffectType effectType;
        /// The amounts of money that the text names.
        std::vector<int> amounts;
        std::function<void()> effect;
    };

    Card(ECardType cardType, int type, const Face& face) : _cardType(cardType), _type(type), _face(face) {}

    /// "Destiny" or "Chance", which is also the localisation key of the deck's title.
    std::string CardType() const;
    /// The card's number in its deck, by which it is saved and sent.
    int Type() const { return _type; }
    std::string Description() const;
    EEffectType EffectType() const { return _face.effectType; }
    bool IsAdvanceTo() const { return EffectType() == EEffectType::AdvanceTo; }
    bool IsGoToJail() const { return EffectType() == EEffectType::GoToJail; }

    /// Applies the card to the current player and writes it into the log.
    void Execute() const;

private:
    ECardType _cardType;
    int _type;
    const Face& _face;
};

} // namespace vc
