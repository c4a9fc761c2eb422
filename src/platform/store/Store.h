#pragma once

#include "engine/Event.h"

#include <string>
#include <vector>

namespace vc {

/// The in-app purchase service. It keeps a paid purchase, across restarts too, until the game confirms it.
class Store {
public:
    enum class EProductType { Consumable, NonConsumable, Subscription };
    enum class EFailure { ProductUnavailable, UserCancelled, PaymentDeclined };

    struct ProductDefinition {
        std::string Id;
        EProductType Type;
    };

    struct Purchase {
        /// Never the same for two purchases.
        std::string TransactionId;
        std::string ProductId;
    };

    virtual ~Store() = default;

    virtual void Initialize(std::vector<ProductDefinition> catalogue) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsAvailable(const std::string& productId) const = 0;
    virtual bool Owns(const std::string& productId) const = 0;

    /// `title` is what the player knows the product as.
    virtual void InitiatePurchase(const std::string& productId, const std::string& title) = 0;
    /// The paid purchases that have not been confirmed, oldest first.
    virtual std::vector<Purchase> Unconfirmed() const = 0;
    virtual void Confirm(const Purchase& purchase) = 0;
    /// Reports each subscription that has run out, once, as a failure with `ProductUnavailable`.
    virtual void CheckSubscriptions() = 0;

    Event<const std::string&, EFailure> OnPurchaseFailed;
};

} // namespace vc
