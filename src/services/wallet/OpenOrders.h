#pragma once

#include "platform/wallet/WalletAccount.h"

#include <vector>

namespace vc {

/// The item payments that have been signed but whose items are not yet granted. An order is stored before its payment
/// is sent, so that the item follows the payment whenever that is seen, in a later run too.
class OpenOrders {
public:
    struct Order {
        std::string ProductId;
        std::string Payer;
        WalletTransaction Transaction;
        bool IsPaid = false;
    };

    OpenOrders();

    std::optional<Order> Find(const std::string& productId, const std::string& payer) const;
    std::optional<Order> FirstPaid() const;

    /// False if the order could not be stored.
    bool Add(const Order& order);
    /// Any other payment, such as a reward, changes nothing.
    void MarkPaid(const std::string& transactionId);
    void Remove(const std::string& transactionId);

private:
    void Save() const;

    std::vector<Order> _orders;
};

} // namespace vc
