/*
 * Takes a purchase from the store's list of unconfirmed ones to its grant and confirmation. Start
 * registers the catalogue if the store has not been initialized yet, and Update then picks one
 * waiting purchase per frame. ProcessPurchase grants it and marks its transaction in the
 * preferences in one atomic step, and confirms it only if that step was stored. The marks stop a
 * purchase that comes back unconfirmed from being granted twice.
 */
#include "services/store/Purchaser.h"

#include "core/bus/Messenger.h"
#include "core/profile/PlayerProgress.h"
#include "engine/EnumName.h"
#include "engine/storage/Preferences.h"
#include "services/store/ProductTitle.h"

#include <algorithm>
#include <fmt/format.h>
#include <sstream>

namespace vc {
namespace {

using enum Products::EFamily;

/// The transactions that have been granted and may not have been confirmed yet, separated by spaces. (It once held a
/// single one, which reads the same.)
constexpr auto GrantedKey = "[Store]LastGrantedTransaction";

// The purchaser that woke last, or null before the first Awake and after that one's OnDestroy.
struct Current {
    Purchaser* purchaser = nullptr;
};

Store& TheStore() {
    return App().Service<Store>();
}

// Only key packs are consumable, so only they can be bought again and again. Items and bundles are
// owned once bought, which is what lets AreAdvertsRemovedForGood ask the store about bundles.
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

// Covers the products whose grant removes adverts with no monthly term: bundles and the retired
// product. It must stay in step with the cases of Grant that send AfterRemoveAds.
bool AreAdvertsRemovedForGood() {
    for (const auto& product : Products::All()) {
        const bool removesAdverts = product.Family == Bundle || product.Family == Retired;
        if (removesAdverts && TheStore().Owns(Products::Id(product.Suffix))) return true;
    }
    return false;
}

// Splits the stored text at whitespace, so a transaction id must contain none. An empty text gives
// an empty list.
std::vector<std::string> GrantedTransactions() {
    std::vector<std::string> granted;
    std::istringstream marks(App().Prefs().GetString(GrantedKey));
    for (std::string id; marks >> id;) granted.push_back(id);
    return granted;
}

bool IsMarkedGranted(const Store::Purchase& purchase) {
    return std::ranges::count(GrantedTransactions(), purchase.TransactionId) > 0;
}

/// Those that the store no longer holds are confirmed, and need no mark.
void MarkGranted(const Store::Purchase& purchase, const std::vector<Store::Purchase>& waiting) {
    // With marks "A B", waiting purchases B and C, and C being granted, A is dropped and "B C" is
    // stored. This keeps the text from growing with every purchase.
    std::string marks;
    for (const std::string& id : GrantedTransactions())
        if (std::ranges::count(waiting, id, &Store::Purchase::TransactionId) > 0) marks += id + ' ';
    App().Prefs().SetString(GrantedKey, marks + purchase.TransactionId);
}

} // namespace

Purchaser* Purchaser::Instance() {
    return App().State<Current>().purchaser;
}

void Purchaser::Awake() {
    App().State<Current>().purchaser = this;
}

void Purchaser::Start() {
    // Subscribes before the early return, because a purchaser in a later scene finds the store
    // initialized already and still has to hear of failures.
    _onFailed = TheStore().OnPurchaseFailed.Subscribe(OnPurchaseFailed);
    if (TheStore().IsInitialized()) return;
    TheStore().Initialize(Catalogue());
    App().Log().Info("OnInitialized: PASS");
}

void Purchaser::OnDestroy() {
    // If another purchaser has woken in the meantime, its registration must survive the end of
    // this one.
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
    // Purchases that could not be stored are passed over, or the first of them would be retried
    // every frame and hold up those behind it. Subscriptions are checked once, in the first frame
    // with nothing left to process.
    const auto waiting = TheStore().Unconfirmed();
    const auto next = std::ranges::find_if(
        waiting, [this](const Store::Purchase& purchase) { return !_unstored.contains(purchase.TransactionId); });
    if (next != waiting.end()) return ProcessPurchase(*next, waiting);
    if (!std::exchange(_hasCheckedSubscriptions, true)) TheStore().CheckSubscriptions();
}

void Purchaser::ProcessPurchase(const Store::Purchase& purchase, const std::vector<Store::Purchase>& waiting) {
    auto& prefs = App().Prefs();
    // The mark is stored together with the grant. It is found here after a crash just before the confirmation, and
    // after a grant that reached the file only with a later write.
    const bool isStored = IsMarkedGranted(purchase) ? prefs.Atomically([] {}) : prefs.Atomically([&] {
        Grant(purchase.ProductId);
        MarkGranted(purchase, waiting);
    });
    if (isStored) return TheStore().Confirm(purchase);
    // Granted in memory only: it stays unconfirmed, and comes again in the next scene.
    _unstored.insert(purchase.TransactionId);
}

// Runs inside the atomic step of ProcessPurchase, so whatever the message handlers write to the
// preferences before they return is stored together with the mark. An id outside the catalogue
// grants nothing and is only logged.
void Purchaser::Grant(const std::string& productId) {
    const auto* product = Products::Find(productId);
    if (!product)
        return App().Log().Warning(fmt::format("ProcessPurchase: FAIL. Unrecognized product: '{0}'", productId));

    switch (product->Family) {
    case KeyPack:
        App().Log().Info(fmt::format("ProcessPurchase: PASS. Product: '{0}'", productId));
        return PlayerProgress::SetKeys(PlayerProgress::SaturatingSum(PlayerProgress::Keys(), product->Keys));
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
    // An unavailable advert-free product is taken as the end of its month. The message is held
    // back from a player whose adverts are gone through a bundle or the retired product.
    const bool isMonthOver = reason == Store::EFailure::ProductUnavailable && productId == Products::RemoveAds;
    if (isMonthOver && !AreAdvertsRemovedForGood()) Messenger::Notify(EMessage::NewMonthAds);
}

} // namespace vc
