/*
 * Holds the accounts in a map and moves gems between them. Each order is checked with `Require`,
 * which throws a `Refusal`, and both rewards and transfers end in `Credit`, which makes its own
 * checks before it changes a balance. Nothing here locks, so callers must take turns.
 */
#include "backend/SandboxLedger.h"

#include "engine/crypto/Crypto.h"
#include "platform/wallet/WalletAddress.h"

#include <algorithm>

namespace vc::backend {
namespace {

// Two valid amounts add up to at most 2,000,000,000, which still fits a 32-bit int, so `Credit`
// can add first and check afterwards.
constexpr int MaxBalance = 1'000'000'000;

void Require(bool condition, const char* reason) {
    if (!condition) throw SandboxLedger::Refusal(reason);
}

bool IsAmount(int amount) {
    return amount >= 0 && amount <= MaxBalance;
}

std::string NewId() {
    return Crypto::ToHex(Crypto::RandomBytes(Crypto::KeyBytes));
}

} // namespace

std::string SandboxLedger::CreateAccount(const std::string& address, int startingBalance) {
    Require(WalletAddress::ToPublicKey(address).has_value(), "malformed address");
    Require(IsAmount(startingBalance), "bad amount");
    Require(!Find(address), "the account exists");
    accounts[address].balance = startingBalance;
    return NewId();
}

std::string SandboxLedger::Reward(const std::string& address, int amount) {
    // Called for its check alone: `Credit` would create a missing account.
    Existing(address);
    const Ledger::Payment payment{.id = NewId(), .destination = address, .amount = amount};
    Credit(payment);
    return payment.id;
}

std::string SandboxLedger::Submit(const Ledger::Transfer& transfer) {
    const Ledger::Payment payment{transfer.Id(), transfer.source, transfer.destination, transfer.amount};
    Require(transfer.IsSignedBySource(), "bad signature");
    auto& source = Existing(transfer.source);
    // Must precede the sequence check: the first run has raised the account's number, so a repeat
    // would be refused there.
    if (std::ranges::count(source.payments, payment.id, &Ledger::Payment::id) > 0) return payment.id;

    Require(transfer.sequence == source.sequence, "wrong sequence number");
    Require(IsAmount(transfer.fee) && transfer.fee >= MinimumFee, "bad fee");
    // With a balance of 10 and a fee of 1, 9 passes and 10 does not. A negative amount passes too,
    // and `Credit` refuses it.
    Require(transfer.amount <= source.balance - transfer.fee, "too few gems");
    // Goes first because it can still refuse, while the source is untouched. `source` stays valid
    // if an account is added, as a map does not move its elements.
    Credit(payment);
    source.balance -= transfer.amount + transfer.fee;
    source.payments.push_back(payment);
    ++source.sequence;
    return payment.id;
}

const Ledger::Account* SandboxLedger::Find(const std::string& address) const {
    const auto found = accounts.find(address);
    return found == accounts.end() ? nullptr : &found->second;
}

Ledger::Account& SandboxLedger::Existing(const std::string& address) {
    Require(Find(address), "no such account");
    return accounts[address];
}

void SandboxLedger::Credit(const Ledger::Payment& payment) {
    Require(IsAmount(payment.amount), "bad amount");
    // The game's own wallet is whichever address its clients pay to, so a receiver need not have been created.
    auto& receiver = accounts[payment.destination];
    Require(IsAmount(receiver.balance + payment.amount), "the receiver is full");
    receiver.balance += payment.amount;
    receiver.payments.push_back(payment);
}

} // namespace vc::backend
