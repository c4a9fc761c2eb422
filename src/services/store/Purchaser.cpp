#include "services/store/Purchaser.h"

#include "core/bus/Messenger.h"
#include "core/profile/PlayerProgress.h"
#include "engine/EnumName.h"
#include "engine/storage/Preferences.h"
#include "services/store/ProductTitle.h"

#include <fmt/format.h>

namespace vc {
namespace {

using enum Products::EFamily;

constexpr auto LastGrantedKey = "[Store]LastGrantedTransaction";

struct Current {
    Purchaser* purchaser = nullptr;
};

Store& TheStore() {
    return App().Service<Store>();
}

Store::EProductType TypeOf(const Products::Product& product) {
    if (product.Family == KeyPack) return Store::EProductType::Consumable;
    if (product.Family == AdvertFreeMonth) return Store::EProductType::Subscription;
    return Store::EProductType::NonConsumable;
}

std::vector<Store::ProductDefinition> Catalogue() {
    std::vector<Store::ProductDefinition> catalogue;
    for (const auto& product : Products::All())
        if (product.Family != Retired) catalogue.push_back({Products::Id(product.Suffix), TypeOf(product)});
    return catalogue;
}

bool AreAdvertsRemovedForGood() {
    for (const auto& product : Products::All()) {
        const bool removesAdverts = product.Family == Bundle || product.Family == Retired;
        if (removesAdverts && TheStore().Owns(Products::Id(product.Suffix))) return true;
    }
    return false;
}

} // namespace

Purchaser* Purchaser::Instance() {
    return App().State<Current>().purchaser;
}

void Purchaser::Awake() {
    App().State<Current>().purchaser = this;
}

void Purchaser::Start() {
    _onFailed = TheStore().OnPurchaseFailed.Subscribe(OnPurchaseFailed);
    if (TheStore().IsInitialized()) return;
    TheStore().Initialize(Catalogue());
    App().Log().Info("OnInitialized: PASS");
}

void Purchaser::OnDestroy() {
    if (Instance() == this) App().State<Current>().purchaser = nullptr;
}

void Purchaser::BuyProductWithId(const std::string& productId) {
    if (!TheStore().IsInitialized()) return App().Log().Warning("BuyProductID FAIL. Not initialized.");
    if (!TheStore().IsAvailable(productId)) {
        App().Log().Warning(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        return App().Log().Warning("identifacation : " + productId);
    }
    App().Log().Info(fmt::format("Purchasing product asychronously: '{0}'", productId));
    TheStore().InitiatePurchase(productId, ProductTitle(*Products::Find(productId)));
}

void Purchaser::Update() {
    const auto purchase = TheStore().NextUnconfirmed();
    if (purchase && purchase->TransactionId != _unstoredTransaction) ProcessPurchase(*purchase);
    if (!purchase && !std::exchange(_hasCheckedSubscriptions, true)) TheStore().CheckSubscriptions();
}

void Purchaser::ProcessPurchase(const Store::Purchase& purchase) {
    auto& prefs = App().Prefs();
    _unstoredTransaction = purchase.TransactionId;
    // The mark is stored together with the grant. It is found here after a crash just before the confirmation.
    const bool isStored = prefs.GetString(LastGrantedKey) == purchase.TransactionId || prefs.Atomically([&] {
        Grant(purchase.ProductId);
        prefs.SetString(LastGrantedKey, purchase.TransactionId);
    });
    if (isStored) TheStore().Confirm(purchase);
}

void Purchaser::Grant(const std::string& productId) {
    const auto* product = Products::Find(productId);
    if (!product)
        return App().Log().Warning(fmt::format("ProcessPurchase: FAIL. Unrecognized product: '{0}'", productId));

    switch (product->Family) {
    case KeyPack:
        App().Log().Info(fmt::format("ProcessPurchase: PASS. Product: '{0}'", productId));
        return PlayerProgress::SetKeys(PlayerProgress::Keys() + product->Keys);
    case Item: return Messenger::Notify(EMessage::ProductPurchased, productId);
    case Bundle:
        Messenger::Notify(EMessage::ProductPurchased, Products::Id(product->Token));
        Messenger::Notify(EMessage::ProductPurchased, Products::Id(product->Die));
        Messenger::Notify(EMessage::AfterRemoveAds);
        return Messenger::Notify(EMessage::NoSales);
    case AdvertFreeMonth:
        App().Log().Info(fmt::format("ProcessPurchase: PASS RemoveAds. Product Subscribtion: '{0}'", productId));
        return Messenger::Notify(EMessage::AfterRemoveAds);
    case Retired: return Messenger::Notify(EMessage::AfterRemoveAds);
    }
}

void Purchaser::OnPurchaseFailed(const std::string& productId, Store::EFailure reason) {
    App().Log().Info(
        fmt::format("OnPurchaseFailed: FAIL. Product: '{0}', PurchaseFailureReason: {1}", productId, EnumName(reason)));
    const bool isMonthOver = reason == Store::EFailure::ProductUnavailable && productId == Products::RemoveAds;
    if (isMonthOver && !AreAdvertsRemovedForGood()) Messenger::Notify(EMessage::NewMonthAds);
}

} // namespace vc
