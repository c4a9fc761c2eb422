#pragma once

#include "platform/store/Store.h"

#include <map>

namespace vc {

/// A store that charges no money, and says so on its purchase sheet. It keeps its books in the preferences.
class SandboxStore : public Store {
public:
    void Initialize(std::vector<ProductDefinition> catalogue) override;
    bool IsInitialized() const override { return !_types.empty(); }
    bool IsAvailable(const std::string& productId) const override { return _types.contains(productId); }
    bool Owns(const std::string& productId) const override { return _owned.contains(productId); }

    void InitiatePurchase(const std::string& productId, const std::string& title) override;
    std::vector<Purchase> Unconfirmed() const override { return _unconfirmed; }
    void Confirm(const Purchase& purchase) override;
    void CheckSubscriptions() override;

private:
    void Sell(const std::string& productId);
    void Load();
    void Save() const;

    std::map<std::string, EProductType> _types;
    /// With the time at which each was bought.
    std::map<std::string, std::int64_t> _owned;
    std::vector<Purchase> _unconfirmed;
};

} // namespace vc
