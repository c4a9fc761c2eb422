/*
 * Holds the orders in memory, oldest first, and rewrites the whole list as encrypted JSON under
 * one key when it changes. The constructor brings back what an earlier run stored. An order goes
 * from Add through MarkPaid to Remove, and both searches give copies, so a result stays good when
 * the list changes.
 */
#include "services/wallet/OpenOrders.h"

#include "engine/Application.h"
#include "engine/storage/Preferences.h"

#include <nlohmann/json.hpp>

namespace vc {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(WalletTransaction, Id, Envelope)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(OpenOrders::Order, ProductId, Payer, Transaction, IsPaid)

namespace {

constexpr auto OrdersKey = "WalletOrders";

} // namespace

OpenOrders::OpenOrders() {
    if (const auto stored = App().Prefs().GetEncrypted(OrdersKey)) nlohmann::json::parse(*stored).get_to(_orders);
}

std::optional<OpenOrders::Order> OpenOrders::Find(const std::string& productId, const std::string& payer) const {
    for (const auto& order : _orders)
        if (order.ProductId == productId && order.Payer == payer) return order;
    return std::nullopt;
}

std::optional<OpenOrders::Order> OpenOrders::FirstPaid() const {
    for (const auto& order : _orders)
        if (order.IsPaid) return order;
    return std::nullopt;
}

bool OpenOrders::Add(const Order& order) {
    _orders.push_back(order);
    if (App().Prefs().Atomically([this] { Save(); })) return true;
    // The order was not stored, so it leaves memory too; otherwise Find would offer an order that
    // a restart forgets.
    Remove(order.Transaction.Id);
    return false;
}

void OpenOrders::MarkPaid(const std::string& transactionId) {
    // The exchange gives the old flag, so a payment seen twice is saved once.
    for (auto& order : _orders)
        if (order.Transaction.Id == transactionId && !std::exchange(order.IsPaid, true)) Save();
}

void OpenOrders::Remove(const std::string& transactionId) {
    std::erase_if(_orders, [&](const Order& order) { return order.Transaction.Id == transactionId; });
    Save();
}

void OpenOrders::Save() const {
    App().Prefs().SetEncrypted(OrdersKey, nlohmann::json(_orders).dump());
}

} // namespace vc
