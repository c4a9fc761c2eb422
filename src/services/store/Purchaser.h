#pragma once

#include "engine/Component.h"
#include "platform/store/Store.h"
#include "services/store/Products.h"

#include <set>

namespace vc {

/// The game's store front: it registers the catalogue, starts purchases, and turns each paid one into the bus messages
/// that grant it. The store hears that a purchase is complete only once what it grants is stored.
class Purchaser : public Component {
public:
    /// The one of the current scene; null in a scene without one.
    static Purchaser* Instance();
    /// Starts a purchase with the store front of the current scene, if there is one.
    static void Buy(const std::string& productId) {
        if (Instance()) Instance()->BuyProductWithId(productId);
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void BuyProductWithId(const std::string& productId);

private:
    // Not in Start: by the first Update, every handler of the scene has joined the bus.
    void Update() override;
    void ProcessPurchase(const Store::Purchase& purchase, const std::vector<Store::Purchase>& waiting);
    static void Grant(const std::string& productId);
    static void OnPurchaseFailed(const std::string& productId, Store::EFailure reason);

    Subscription _onFailed;
    /// Granted in memory only, so they stay unconfirmed until the next scene. Those behind them go on meanwhile.
    std::set<std::string> _unstored;
    bool _hasCheckedSubscriptions = false;
};

} // namespace vc
