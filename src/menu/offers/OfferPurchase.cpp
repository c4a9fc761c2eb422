/*
 * Looks up the bundle number saved by the latest sale and gives the host its price and a Buy
 * action, or nothing if the number fits no bundle.
 */
#include "menu/offers/OfferPurchase.h"

#include "menu/offers/SpecialOfferManager.h"
#include "services/store/Purchaser.h"

namespace vc {

void OfferPurchase::Awake() {
    const int bundle = MenuSaveData::SpecialOffer::SoldProduct();
    const auto* product = SpecialOfferManager::FindSaleProduct(bundle);
    if (!product) return;
    Host().Set("bundle", bundle);
    Host().Set("price", product->productPrice);
    Expose("Buy", [product] { Purchaser::Buy(Products::Id(product->productSuffix)); });
}

} // namespace vc
