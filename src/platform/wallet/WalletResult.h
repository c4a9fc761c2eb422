#pragma once

#include <optional>
#include <string>

namespace vc {

/// What the wallet client answers: a value, or why there is none.
template <class T> struct WalletResult {
    std::optional<T> Value;
    std::string Error;
    /// The ledger itself said no. After any other failure, an order may or may not have been carried out.
    bool IsRefused = false;
};

} // namespace vc
