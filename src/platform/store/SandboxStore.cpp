/*
 * Sells products through a sheet and records them in two parts: what is owned, with the time of
 * purchase, and what the game has yet to confirm. `Initialize` must come first, because it fills
 * the catalogue and loads the books. Each later change to either part is followed by `Save`, which
 * writes both. A sale raises no event; it appears in `Unconfirmed`.
 */
#include "platform/store/SandboxStore.h"

#include "engine/crypto/Crypto.h"
#include "engine/storage/BuildSettings.h"
#include "engine/storage/Preferences.h"
#include "platform/Sheet.h"

#include <nlohmann/json.hpp>

namespace vc {

// The member names become the JSON keys, so renaming one makes stored purchases unreadable.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Store::Purchase, TransactionId, ProductId)

namespace {

constexpr auto BooksKey = "[SandboxStore]Books";
constexpr std::int64_t SubscriptionSeconds = 30 * 24 * 60 * 60;
constexpr std::size_t TransactionIdBytes = 16;

/// Takes each entry of one part of the books that can be read. False if the part is missing or any entry is not
/// readable.
template <typename Keep>
bool ReadPart(const nlohmann::json& books, const char* name, nlohmann::json::value_t kind, Keep keep) {
    // The order matters: `contains` must come before the const `[]`, which may not be used with a
    // missing key.
    if (!books.is_object() || !books.contains(name) || books[name].type() != kind) return false;
    bool whole = true;
    for (const auto& entry : books[name].items()) {
        try {
            keep(entry);
        } catch (const nlohmann::json::exception&) {
            // Only this entry is lost; the loop goes on to the rest.
            whole = false;
        }
    }
    return whole;
}

} // namespace

// Call it once, as `Load` appends to `_unconfirmed`. Without stored books it skips loading, so a
// first start is not taken for damage.
void SandboxStore::Initialize(std::vector<ProductDefinition> catalogue) {
    for (const auto& product : catalogue) _types[product.Id] = product.Type;
    if (App().Prefs().HasKey(BooksKey)) Load();
}

void SandboxStore::InitiatePurchase(const std::string& productId, const std::string& title) {
    const Sheet::Properties properties{{"product", title}, {"owned", Owns(productId)}};
    Sheet::Open("PurchaseSheet", properties, [this, productId](const SceneObject&, const std::string& answer) {
        if (answer == Sheet::Cancel) {
            OnPurchaseFailed.Raise(productId, EFailure::UserCancelled);
        } else if (App().Settings().Get("SandboxStore", "DeclinePayments") == "true") {
            Sheet::Notice("StoreDeclined");
            OnPurchaseFailed.Raise(productId, EFailure::PaymentDeclined);
        } else {
            Sell(productId);
        }
        return true;
    });
}

void SandboxStore::Confirm(const Purchase& purchase) {
    std::erase_if(_unconfirmed, [&](const Purchase& kept) { return kept.TransactionId == purchase.TransactionId; });
    Save();
}

void SandboxStore::CheckSubscriptions() {
    for (const auto& [id, type] : _types) {
        if (type != EProductType::Subscription || !Owns(id)) continue;
        // The limit is 2,592,000 seconds: a subscription bought at 1,000,000 runs out at
        // 3,592,000.
        if (App().Now().ToSeconds() - _owned[id] < SubscriptionSeconds) continue;
        // Raised before the erasure, so `Owns` is still true for a handler that asks. The erasure
        // is what keeps the next check from reporting it again.
        OnPurchaseFailed.Raise(id, EFailure::ProductUnavailable);
        _owned.erase(id);
        Save();
    }
}

void SandboxStore::Sell(const std::string& productId) {
    // `at` throws for a product outside the catalogue before anything is recorded. `emplace`
    // leaves the time of a product already owned as it was.
    if (_types.at(productId) != EProductType::Consumable) _owned.emplace(productId, App().Now().ToSeconds());
    // Sixteen random bytes give an id of 32 hex digits, by which `Confirm` finds the purchase.
    _unconfirmed.push_back({Crypto::ToHex(Crypto::RandomBytes(TransactionIdBytes)), productId});
    Save();
}

// What can still be read of damaged books is kept, and the books as they were are set aside before the next sale
// writes over them, since they are the only record of what was paid for.
void SandboxStore::Load() {
    // With exceptions off, broken text yields a discarded value, which `ReadPart` rejects because
    // it is not an object.
    const auto books = nlohmann::json::parse(App().Prefs().GetString(BooksKey), nullptr, false);
    const bool ownedRead = ReadPart(books, "owned", nlohmann::json::value_t::object, [this](const auto& entry) {
        _owned[entry.key()] = entry.value().template get<std::int64_t>();
    });
    // Read before either result is tested, so damage in one part does not cost the other.
    const bool unconfirmedRead =
        ReadPart(books, "unconfirmed", nlohmann::json::value_t::array,
                 [this](const auto& entry) { _unconfirmed.push_back(entry.value().template get<Purchase>()); });
    if (ownedRead && unconfirmedRead) return;
    App().Prefs().SetAside(BooksKey, "the sandbox store cannot read all of its books");
    App().Log().Warning("The sandbox store's books are damaged; it keeps what it could read of them.");
}

void SandboxStore::Save() const {
    // With nothing in them, the map still becomes an object and the vector an array, the kinds
    // that `Load` demands.
    App().Prefs().SetString(BooksKey, nlohmann::json{{"owned", _owned}, {"unconfirmed", _unconfirmed}}.dump());
}

} // namespace vc
