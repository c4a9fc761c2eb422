/*
 * Names, signs and checks transfers. Signer and checker each work out the id from the terms, so a
 * term changed after signing no longer fits the signature.
 */
#include "platform/wallet/LedgerRecords.h"

#include "engine/crypto/Crypto.h"
#include "platform/wallet/WalletAddress.h"

namespace vc::Ledger {

std::string Transfer::Id() const {
    // The order of the terms is part of the id, and the quoting of a JSON array keeps neighbouring
    // texts apart.
    const auto terms = nlohmann::json::array({application, source, destination, amount, fee, sequence, nonce});
    return Crypto::ToHex(Crypto::Hash(terms.dump()));
}

void Transfer::Sign(std::string_view secret) {
    signature = Crypto::ToHex(Crypto::Sign(Id(), secret));
}

bool Transfer::IsSignedBySource() const {
    const auto publicKey = WalletAddress::ToPublicKey(source);
    return publicKey && Crypto::Verify(Id(), Crypto::FromHex(signature).value_or(""), *publicKey);
}

} // namespace vc::Ledger
