#pragma once

#include "engine/Pending.h"
#include "platform/wallet/WalletResult.h"

namespace vc {

/// A payment that is built and signed. It can be stored, and sent any number of times: it is paid at most once.
struct WalletTransaction {
    std::string Id;
    std::string Envelope;
};

/// An account on the sandbox ledger whose secret key this device holds.
class WalletAccount {
public:
    class Listener {
    public:
        virtual void OnAccountCreated() = 0;
        virtual void OnBalance(int balance) = 0;
        /// For every payment to or from the account, beginning with those made before listening began.
        virtual void OnPayment(const std::string& transactionId) = 0;

    protected:
        ~Listener() = default;
    };

    WalletAccount(std::string secret, std::string applicationId);

    const std::string& PublicAddress() const { return _address; }

    /// Whether the account has been created in the network.
    Pending<WalletResult<bool>> GetStatus() const;
    Pending<WalletResult<int>> GetBalance() const;
    Pending<WalletResult<WalletTransaction>> BuildTransaction(const std::string& receiver, int amount, int fee) const;
    /// Gives the transaction's id.
    static Pending<WalletResult<std::string>> SendTransaction(const WalletTransaction& transaction);

    /// Tells the listener what happens to the account, until the routine is cancelled.
    Routine Listen(Listener& listener) const;

private:
    friend class WalletClient;

    std::string _secret;
    std::string _applicationId;
    std::string _address;
};

} // namespace vc
