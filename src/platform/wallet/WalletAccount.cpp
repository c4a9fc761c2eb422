/*
 * Reads one ledger account and makes signed payments from it. GetStatus, GetBalance and
 * BuildTransaction each start from a fresh ReadAccount and turn the reading into their own result.
 * A payment takes two steps: BuildTransaction fixes the terms and signs them, and SendTransaction
 * submits the finished envelope, for which it needs no key. Listen polls the same route and tells
 * only what is new.
 */
#include "platform/wallet/WalletAccount.h"

#include "engine/crypto/Crypto.h"
#include "platform/wallet/LedgerConnection.h"
#include "platform/wallet/WalletAddress.h"

namespace vc {
namespace {

using Reading = WalletResult<Ledger::Account>;

constexpr float PollSeconds = 2;
constexpr std::size_t NonceBytes = 8;

// The address is taken by value so that it lasts as long as the routine; the listener is the
// caller's to keep alive. A failed reading tells nothing and is tried again after the wait.
Routine Follow(std::string address, WalletAccount::Listener& listener) {
    std::optional<int> balance;
    std::size_t paymentsTold = 0;
    for (;;) {
        const Reading reading = co_await LedgerConnection::ReadAccount(address);
        if (const auto& account = reading.Value) {
            if (!balance) listener.OnAccountCreated();
            // An empty optional differs from every number, so a first balance of 0 is told too.
            // Readings of 0, 5 and 5 tell 0 and then 5.
            if (std::exchange(balance, account->balance) != account->balance) listener.OnBalance(account->balance);
            for (; paymentsTold < account->payments.size(); ++paymentsTold)
                listener.OnPayment(account->payments[paymentsTold].id);
        }
        co_await WaitForRealSeconds(PollSeconds);
    }
}

} // namespace

// The address comes from the member, since the parameter has been moved from by then. This relies
// on `_secret` being declared before `_address`.
WalletAccount::WalletAccount(std::string secret, std::string applicationId)
    : _secret(std::move(secret)), _applicationId(std::move(applicationId)),
      _address(WalletAddress::FromPublicKey(Crypto::PublicKey(_secret))) {}

Pending<WalletResult<bool>> WalletAccount::GetStatus() const {
    return LedgerConnection::ReadAccount(_address).Then([](const Reading& reading) -> WalletResult<bool> {
        // A refusal means that the account does not exist yet, so it is an answer of false. Other
        // failures leave the question open and are passed on as errors.
        if (reading.Value || reading.IsRefused) return {reading.Value.has_value()};
        return {.Error = reading.Error};
    });
}

Pending<WalletResult<int>> WalletAccount::GetBalance() const {
    return LedgerConnection::ReadAccount(_address).Then([](const Reading& reading) -> WalletResult<int> {
        if (reading.Value) return {reading.Value->balance};
        return {.Error = reading.Error};
    });
}

Pending<WalletResult<WalletTransaction>> WalletAccount::BuildTransaction(const std::string& receiver, int amount,
                                                                         int fee) const {
    // The account is copied into the callback, which may run after the caller's object is gone.
    const auto build = [=, *this](const Reading& reading) -> WalletResult<WalletTransaction> {
        if (!reading.Value) return {.Error = reading.Error};
        Ledger::Transfer transfer{_applicationId, _address, receiver, amount, fee, reading.Value->sequence};
        // Set before signing, because the id that is signed covers the nonce.
        transfer.nonce = Crypto::ToHex(Crypto::RandomBytes(NonceBytes));
        transfer.Sign(_secret);
        return {WalletTransaction{transfer.Id(), nlohmann::json(transfer).dump()}};
    };
    return LedgerConnection::ReadAccount(_address).Then(build);
}

Pending<WalletResult<std::string>> WalletAccount::SendTransaction(const WalletTransaction& transaction) {
    return LedgerConnection::Submit(nlohmann::json::parse(transaction.Envelope).get<Ledger::Transfer>());
}

Routine WalletAccount::Listen(Listener& listener) const {
    return Follow(_address, listener);
}

} // namespace vc
