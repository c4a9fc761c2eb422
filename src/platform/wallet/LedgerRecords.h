#pragma once

// What the sandbox ledger and its wallet client say to each other. Amounts are whole gems, which have no real value.

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace vc::Ledger {

struct Payment {
    std::string id;
    std::string source;
    std::string destination;
    int amount = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Payment, id, source, destination, amount)

struct Account {
    int balance = 0;
    /// The number of transfers made from the account. The next one must carry it, so none can be replayed.
    int sequence = 0;
    /// To and from the account, oldest first.
    std::vector<Payment> payments;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Account, balance, sequence, payments)

/// An order to pay, signed by the owner of the source account.
struct Transfer {
    std::string application;
    std::string source;
    std::string destination;
    int amount = 0;
    int fee = 0;
    int sequence = 0;
    /// Tells apart two transfers that are otherwise alike, such as a lost one and the next purchase at its price.
    std::string nonce;
    std::string signature;

    /// A hash of everything but the signature, so it is known before the transfer is sent.
    std::string Id() const;
    void Sign(std::string_view secret);
    bool IsSignedBySource() const;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Transfer, application, source, destination, amount, fee, sequence, nonce, signature)

} // namespace vc::Ledger
