#pragma once

// The books of the sandbox reward network: accounts, their balances and their payments. Rewards are made out of
// nothing, which is why gems have no value.

#include "platform/wallet/LedgerRecords.h"

#include <map>
#include <stdexcept>

namespace vc::backend {

class SandboxLedger {
public:
    /// An order that the ledger will not carry out. The books are as they were.
    struct Refusal : std::runtime_error {
        using runtime_error::runtime_error;
    };

    static constexpr int MinimumFee = 1;

    /// Each of the three gives the id of its transaction.
    std::string CreateAccount(const std::string& address, int startingBalance);
    std::string Reward(const std::string& address, int amount);
    /// A transfer that was carried out before succeeds again and moves nothing, so a client may safely repeat it.
    std::string Submit(const Ledger::Transfer& transfer);

    const Ledger::Account* Find(const std::string& address) const;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE(SandboxLedger, accounts)

private:
    Ledger::Account& Existing(const std::string& address);
    void Credit(const Ledger::Payment& payment);

    std::map<std::string, Ledger::Account> accounts;
};

} // namespace vc::backend
