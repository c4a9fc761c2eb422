/*
 * Gives each test a fresh ledger with one account of 10 gems, whose key is random, and submits
 * signed transfers to it. Covered are the form of an address, the same transfer sent twice, and
 * refusals that must leave the balance alone.
 */
#include "backend/SandboxLedger.h"
#include "engine/crypto/Crypto.h"
#include "platform/wallet/WalletAddress.h"

#include <gmock/gmock.h>

namespace vc::backend {
namespace {

struct SandboxLedgerTest : testing::Test {
    SandboxLedgerTest() {
        ledger.CreateAccount(address, 0);
        ledger.Reward(address, 10);
    }

    Ledger::Transfer Signed(int amount, int fee = 1, int sequence = 0) const {
        Ledger::Transfer transfer{"test", address, "shop", amount, fee, sequence};
        transfer.Sign(secret);
        return transfer;
    }

    // Members are initialised in this order, and the address is derived from the secret, so the
    // secret must stay first.
    const std::string secret = Crypto::RandomBytes(Crypto::KeyBytes);
    const std::string address = WalletAddress::FromPublicKey(Crypto::PublicKey(secret));
    SandboxLedger ledger;
};

TEST_F(SandboxLedgerTest, AnAddressHoldsItsKeyAndNoticesATypingError) {
    EXPECT_THAT(address, testing::MatchesRegex("G[A-Z2-7]{55}"));
    EXPECT_EQ(WalletAddress::ToPublicKey(address), Crypto::PublicKey(secret));

    auto mistyped = WalletAddress::FromPublicKey(std::string(Crypto::KeyBytes, 'k'));
    // Choosing a letter other than the one that stood there makes sure that the address really
    // changes.
    mistyped[20] = mistyped[20] == 'A' ? 'B' : 'A';
    for (const auto& bad : {mistyped, address.substr(1), std::string(56, '!'), std::string()})
        EXPECT_THROW(ledger.CreateAccount(bad, 0), SandboxLedger::Refusal) << bad;
}

TEST_F(SandboxLedgerTest, ATransferSentTwiceIsPaidOnce) {
    const auto transfer = Signed(4);
    EXPECT_EQ(ledger.Submit(transfer), transfer.Id());
    EXPECT_EQ(ledger.Submit(transfer), transfer.Id());
    // 10 - 4 - 1 for the fee = 5; paid twice, it would be 0.
    EXPECT_EQ(ledger.Find(address)->balance, 5);
    EXPECT_EQ(ledger.Find("shop")->balance, 4);
}

TEST_F(SandboxLedgerTest, ARefusedTransferMovesNothing) {
    auto altered = Signed(4);
    altered.destination = "thief";
    auto forged = Signed(4);
    forged.Sign(Crypto::RandomBytes(Crypto::KeyBytes));
    // The case without gems for the fee needs 10 + 1 = 11 of 10. With -5 the total is -4, which a
    // check of the balance alone would let through, and INT_MAX twice does not fit an int.
    const std::pair<const char*, Ledger::Transfer> cases[] = {
        {"altered after signing", altered},
        {"signed by a stranger", forged},
        {"no gems left for the fee", Signed(10)},
        {"a negative amount", Signed(-5)},
        {"no fee", Signed(4, 0)},
        {"out of sequence", Signed(4, 1, 1)},
        {"overflowing", Signed(INT_MAX, INT_MAX)},
    };
    for (const auto& [what, transfer] : cases) {
        EXPECT_THROW(ledger.Submit(transfer), SandboxLedger::Refusal) << what;
        EXPECT_EQ(ledger.Find(address)->balance, 10) << what;
    }
}

} // namespace
} // namespace vc::backend
