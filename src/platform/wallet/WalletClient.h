#pragma once

#include "platform/wallet/WalletAccount.h"

#include <vector>

namespace vc {

/// The wallet on this device. Its accounts' secret keys live in the encrypted preferences.
class WalletClient {
public:
    explicit WalletClient(std::string applicationId);

    static Pending<WalletResult<int>> GetMinimumFee();

    int AccountCount() const { return static_cast<int>(_secrets.size()); }
    WalletAccount GetAccount(int index) const { return {_secrets.at(static_cast<std::size_t>(index)), _applicationId}; }
    WalletResult<WalletAccount> AddAccount();

    // Both ask for a file and a passphrase on a sheet, which stays open until they work. A result with neither a
    // value nor an error means that the player cancelled.
    /// Gives the file's path.
    static Pending<WalletResult<std::string>> Backup(const WalletAccount& account);
    /// The restored account becomes the last one of the device.
    Pending<WalletResult<WalletAccount>> Restore() const;

private:
    WalletResult<WalletAccount> Keep(const std::string& secret);

    std::string _applicationId;
    std::vector<std::string> _secrets;
};

} // namespace vc
