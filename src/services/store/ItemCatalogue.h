#pragma once

#include "core/profile/ItemNames.h"
#include <span>
#include <string>

namespace vc {

/// A token or a die that the market shows.
struct CatalogueItem {
    enum class EType { Token, Dice };

    constexpr CatalogueItem(ETokenName token, std::string_view product, float priceMoney, int priceKin)
        : Type(EType::Token), Id(static_cast<int>(token)), ProductSuffix(product), PriceMoney(priceMoney),
          PriceKin(priceKin) {}
    constexpr CatalogueItem(EDiceName die, std::string_view product, float priceMoney, int priceKin)
        : Type(EType::Dice), Id(static_cast<int>(die)), ProductSuffix(product), PriceMoney(priceMoney),
          PriceKin(priceKin) {}

    /// The name of its enumerator, and so of its model.
    std::string ModelName() const;
    std::string IdentificationProduct() const;
    // In the active language.
    std::string ItemName() const;
    std::string Description() const;

    bool IsOwned() const;
    bool IsSelected() const;
    void Select() const;
    /// Makes it owned and selected. The profile is then still to be saved.
    void Acquire() const;

    EType Type;
    int Id;
    /// Empty for what everybody owns from the start.
    std::string_view ProductSuffix;
    float PriceMoney;
    /// In the reward wallet's gems.
    int PriceKin;
};

namespace ItemCatalogue {

std::span<const CatalogueItem> All();
const CatalogueItem& Get(CatalogueItem::EType type, int id);
/// Null for a product that is no token or die.
const CatalogueItem* FindByProduct(std::string_view productId);

} // namespace ItemCatalogue

} // namespace vc
