#pragma once

// The routes of the sandbox ledger, as the wallet client calls them.

#include "engine/Pending.h"
#include "platform/wallet/LedgerRecords.h"
#include "platform/wallet/WalletResult.h"

namespace vc::LedgerConnection {

Pending<WalletResult<int>> MinimumFee();
/// Refused for an account that has not been created.
Pending<WalletResult<Ledger::Account>> ReadAccount(const std::string& address);
/// Gives the transaction's id.
Pending<WalletResult<std::string>> Submit(const Ledger::Transfer& transfer);

} // namespace vc::LedgerConnection
