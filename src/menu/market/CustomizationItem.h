#pragma once

#include "core/BaseBehaviour.h"
#include "services/store/ItemCatalogue.h"

namespace vc {

/// A token or a die standing in the market's carousel; its settings `isDie` and `itemId` name its catalogue entry.
class CustomizationItem : public Component {
public:
    using EType = CatalogueItem::EType;
    /// The colours of the palette.
    enum class TypeColor { White, Black, Blue, Red, Yellow, Green, Purpure };

    const CatalogueItem& Entry() const {
        return ItemCatalogue::Get(Setting<bool>("isDie") ? EType::Dice : EType::Token, Setting<int>("itemId"));
    }
    /// The dice that differ only in colour share a group, "Base" or "Number"; empty for other items.
    std::string ColorGroup() const { return Setting<std::string>("colorGroup"); }
    TypeColor GetColor() const { return Setting<TypeColor>("colorDice"); }

    std::string ToString() const override { return Entry().ModelName(); }
};

} // namespace vc
