#include "core/profile/MenuSaveData.h"
#include "core/roots/RootBase.h"
#include "services/ConnectedGame.h"
#include "services/store/Products.h"

#include "core/profile/ItemNames.h"

#include <atomic>

namespace vc {
namespace {

constexpr auto Transfers = "/ledger/transfers";

bool Owns(ETokenName token) {
    return RootBase::GP().Player.IsOwnedToken(static_cast<int>(token));
}

struct WalletTest : testing::Test {
    WalletTest() {
        game.emplace(backend);
        EXPECT_TRUE(game->AwaitBalance(0));
        address = game->Wallet().Address();
    }

    void Fund(int gems) {
        backend.Reward(address, gems);
        ASSERT_TRUE(game->AwaitBalance(gems));
    }

    /// As the market does.
    void Buy(const char* suffix, int price) {
        game->Open("LoadingWindow");
        Messenger::Notify(EMessage::KinEnoughBalanceToPurchaseAppeared, price, Products::Id(suffix));
    }

    void Restart(bool keepProfile = true) {
        const auto store = keepProfile ? game->Store() : nullptr;
        game.reset();
        game.emplace(backend, store);
    }

    /// The ledger carries transfers out if `pays`, but neither that nor anything after it reaches the game.
    void LoseTheLedgerAtTheTransfer(bool pays) {
        backend.Intercept([pays, isLost = false](const Request& request, SandboxRoutes& routes) mutable {
            if (request.Path == Transfers && pays) routes.Handle(request);
            isLost |= request.Path == Transfers;
            return isLost && request.Path.starts_with("/ledger") ? std::optional(Answer{502}) : std::nullopt;
        });
    }

    bool AwaitEndOfPayment() {
        return game->Await([] { return !UI::IsLoadingWnd(); });
    }

    int ShopBalance() { return backend.BalanceOf(backend.Settings()->Get("Wallet", "KinProdPublicKey")); }

    void AnswerPassphraseSheet(const char* button, const std::string& passphrase) {
        if (!game->FindUsable("PassphraseSheet")) game->Press(button);
        game->Type("INPUT_Path", backend.Folder() + "/my.backup");
        game->Type("INPUT_Passphrase", passphrase);
        if (game->FindUsable("INPUT_PassphraseAgain")) game->Type("INPUT_PassphraseAgain", passphrase);
        game->Press("BTN_Confirm");
    }

    BackendRig backend;
    std::optional<ConnectedGame> game;
    std::string address;
};

TEST_F(WalletTest, RequestsHaveTheirExactForm) {
    game->Wallet().GetPay("10");
    ASSERT_TRUE(game->AwaitBalance(10));
    ASSERT_TRUE(game->AwaitLog("Verify succeed"));

    const auto login = backend.Requests("/auth").at(0);
    EXPECT_EQ(login.Body, R"({"username":"vellocar","password":"0123456789-pass\"word"})");
    EXPECT_EQ(login.Header("authorization"), "");
    EXPECT_EQ(backend.Requests("/create").at(0).Body,
              R"({"destination":")" + address + R"(","starting_balance":"0","memo":""})");
    EXPECT_EQ(backend.Requests("/pay").at(0).Body, R"({"destination":")" + address + R"(","amount":"10","memo":""})");
    for (const char* path : {"/auth", "/auth/verify", "/create", "/pay"})
        EXPECT_EQ(backend.Requests(path).at(0).Header("content-type"), "application/json") << path;
}

TEST_F(WalletTest, ARewardTurnedDownIsAskedForAgainInALaterRunAndPaidOnce) {
    backend.Intercept([](const Request& request, SandboxRoutes&) {
        return request.Path == "/pay" ? std::optional(Answer{503}) : std::nullopt;
    });
    game->Wallet().GetPay("10");
    ASSERT_TRUE(game->AwaitLog("Get Pay failed; code =503"));
    backend.Intercept({});
    Restart();
    ASSERT_TRUE(game->AwaitBalance(10));
    Restart();
    // Rewards are asked for oldest first, so one asked for again would come before this one.
    game->Wallet().GetPay("1");
    ASSERT_TRUE(game->AwaitBalance(11));
    EXPECT_EQ(backend.Requests("/pay").size(), 3u);
}

// The backend pays and its answer is lost, or the game closes before it comes: it may have paid, so it is not asked
// again, in this run or a later one.
TEST_F(WalletTest, ARewardThatMayHaveBeenPaidIsNeverAskedForAgain) {
    using enum Answer::EDelivery;
    backend.Settings()->Set("Web", "Timeout", "2");
    const std::pair<const char*, Answer> lost[] = {
        {"timed out", {.Delivery = Never}},
        {"too large", {.Delivery = Endless}},
        {"not JSON", {200, "Welcome to the harbour"}},
        {"the game closes", {.Delivery = Never}},
    };
    int paid = 0;
    for (const auto& [how, answer] : lost) {
        Restart();
        backend.Intercept([&answer](const Request& request, SandboxRoutes& routes) -> std::optional<Answer> {
            if (request.Path != "/pay") return std::nullopt;
            routes.Handle(request);
            return answer;
        });
        game->Wallet().GetPay("10");
        ++paid;
        if (how == std::string_view("the game closes"))
            ASSERT_TRUE(game->Await([&] { return backend.Requests("/pay").size() == 2u * paid - 1; })) << how;
        else
            ASSERT_TRUE(game->AwaitLog("Get Pay unconfirmed, and not asked again")) << how;
        backend.Intercept({});
        Restart();
        // Rewards are asked for oldest first, so one asked for again would come before this one.
        game->Wallet().GetPay("1");
        ASSERT_TRUE(game->AwaitBalance(11 * paid)) << how;
        EXPECT_EQ(backend.Requests("/pay").size(), 2u * paid) << how;
    }
}

TEST_F(WalletTest, ARejectedTokenDropsTheWalletUntilTheNextLogin) {
    MessageRecorder posts({EMessage::KinServerLoginFailed, EMessage::KinAccountRetrived});
    backend.Intercept([isRevoked = false](const Request&, SandboxRoutes& routes) mutable {
        if (!std::exchange(isRevoked, true)) routes.RevokeTokens();
        return std::nullopt;
    });
    EXPECT_THAT(game->AwaitPosts(posts), ElementsAre("KinServerLoginFailed"));
    Buy("token_fox", 5);
    EXPECT_FALSE(UI::IsLoadingWnd());
    EXPECT_THAT(game->AwaitPosts(posts), ElementsAre("KinAccountRetrived"));
    EXPECT_EQ(game->Wallet().Address(), address);
}

TEST_F(WalletTest, ChecksDoNotPileUpBehindASilentHost) {
    std::atomic<int> waiting = 0;
    backend.Settings()->Set("Web", "Timeout", "600");
    Restart();
    backend.Intercept([&](const Request& request, SandboxRoutes&) -> std::optional<Answer> {
        if (request.Path != "/auth/verify") return std::nullopt;
        ++waiting;
        return Answer{.Delivery = Answer::EDelivery::Never};
    });
    ASSERT_TRUE(game->Await([&] { return waiting > 0; }));
    game->RunFor(60);
    game->Wallet().GetPay("10");
    ASSERT_TRUE(game->AwaitBalance(10));
    EXPECT_EQ(waiting, 1);
    backend.Intercept({});
}

TEST_F(WalletTest, NoSecretReachesTheLogWhenTheBackendEchoesIt) {
    std::string log;
    const auto listening = App().Log().OnLine.Subscribe([&](auto, const std::string& line) { log += line + '\n'; });
    backend.Intercept([login = backend.Requests("/auth").at(0).Body](const Request& request, SandboxRoutes&) {
        return Answer{500, "echo " + request.Header("authorization") + login + BackendRig::Password};
    });
    game->Wallet().GetPay("10");
    ASSERT_TRUE(game->AwaitLog("Get Pay failed; code =500; data =HTTP status 500.echo Bearer "));
    ASSERT_TRUE(game->AwaitLog("Login failed"));

    const auto token = backend.Requests("/pay").at(0).Header("authorization").substr(std::size("Bearer"));
    EXPECT_THAT(log, Not(AnyOf(HasSubstr(token), HasSubstr("0123456789-pass"))));
}

TEST_F(WalletTest, APurchasePaysOnceAndASecondOneMeanwhileIsTurnedDown) {
    Fund(20);
    Buy("token_fox", 5);
    Buy("token_dog", 5);
    EXPECT_FALSE(UI::IsLoadingWnd());
    ASSERT_TRUE(game->Await([] { return Owns(ETokenName::Fox); }));
    ASSERT_TRUE(game->AwaitBalance(15));
    EXPECT_EQ(ShopBalance(), 4) << "the fee is part of the price";
    EXPECT_FALSE(Owns(ETokenName::Dog));
}

TEST_F(WalletTest, ARefusedPaymentGrantsNothingAndTheNextOneWorks) {
    Fund(4);
    Buy("token_fox", 5);
    ASSERT_TRUE(AwaitEndOfPayment());
    Buy("token_dog", 1);
    ASSERT_TRUE(game->Await([] { return Owns(ETokenName::Dog); }));
    EXPECT_TRUE(game->AwaitBalance(2));
    EXPECT_FALSE(Owns(ETokenName::Fox));
}

TEST_F(WalletTest, APaymentUnconfirmedWhenTheGameClosesIsGrantedOnceAtTheNextStart) {
    Fund(20);
    LoseTheLedgerAtTheTransfer(true);
    Buy("token_fox", 5);
    ASSERT_TRUE(AwaitEndOfPayment());
    EXPECT_FALSE(Owns(ETokenName::Fox));

    backend.Reward(address, 10);
    backend.Intercept({});
    for (const std::size_t grants : {1, 0}) {
        Restart();
        MessageRecorder posts({EMessage::KinBuyItemTransactionSent});
        backend.Reward(address, 1);
        ASSERT_TRUE(game->AwaitBalance(backend.BalanceOf(address)));
        // Only the listener, which has by then told every payment, can bring this change.
        backend.Reward(address, 1);
        ASSERT_TRUE(game->AwaitBalance(backend.BalanceOf(address)));
        game->Frame();
        EXPECT_EQ(posts.Take().size(), grants);
        EXPECT_TRUE(Owns(ETokenName::Fox));
    }
}

TEST_F(WalletTest, APaymentSeenOnlyAfterItsItemCameAnotherWayChangesNothing) {
    Fund(20);
    LoseTheLedgerAtTheTransfer(true);
    Buy("token_fox", 5);
    ASSERT_TRUE(AwaitEndOfPayment());
    RootBase::GP().Player.OwnedTokenIds.push_back(static_cast<int>(ETokenName::Fox));
    MenuSaveData::Customization::SetSelectedTokenId(static_cast<int>(ETokenName::Base));
    RootBase::Instance().SaveData();

    backend.Intercept({});
    Restart();
    MessageRecorder posts({EMessage::KinBuyItemTransactionSent, EMessage::CustomizationItemPurchased});
    EXPECT_THAT(game->AwaitPosts(posts), ElementsAre("KinBuyItemTransactionSent(biz.orvik.vellocarta.token_fox)"));
    EXPECT_EQ(MenuSaveData::Customization::SelectedTokenName(), "Base");
}

TEST_F(WalletTest, BuyingAgainAfterALostAnswerNeverPaysTwice) {
    Fund(20);
    for (const auto& [suffix, token, wasPaid] :
         {std::tuple("token_fox", ETokenName::Fox, true), std::tuple("token_dog", ETokenName::Dog, false)}) {
        LoseTheLedgerAtTheTransfer(wasPaid);
        Buy(suffix, 5);
        ASSERT_TRUE(AwaitEndOfPayment());
        backend.Intercept([](const Request& request, SandboxRoutes&) {
            return request.Path.starts_with("/ledger/accounts") ? std::optional(Answer{502}) : std::nullopt;
        });
        Buy(suffix, 5);
        ASSERT_TRUE(game->Await([token = token] { return Owns(token); })) << suffix;
        backend.Intercept({});
    }
    EXPECT_EQ(backend.BalanceOf(address), 10);
}

TEST_F(WalletTest, ABackupRestoresTheWalletOnAFreshProfile) {
    Fund(10);
    game->Open("KinWindow");
    EXPECT_EQ(game->TextOf("TXT_AddressValue"), address);
    AnswerPassphraseSheet("BTN_Backup", "морской <ветер>");
    game->Press("NoticeSheet/BTN_OK");

    Restart(false);
    ASSERT_TRUE(game->AwaitBalance(0));
    ASSERT_NE(game->Wallet().Address(), address);
    game->Open("KinWindow");
    AnswerPassphraseSheet("BTN_Backup", "another");
    EXPECT_THAT(game->TextOf("PassphraseSheet/TXT_Hint"), HasSubstr("already exists"));
    game->PressKey(Key::Escape);
    EXPECT_EQ(UI::State(), UI::EState::KinWindow) << "Escape closes the sheet alone";

    AnswerPassphraseSheet("BTN_Restore", "wrong");
    EXPECT_THAT(game->TextOf("PassphraseSheet/TXT_Hint"), HasSubstr("passphrase is wrong"));
    AnswerPassphraseSheet("BTN_Restore", "морской <ветер>");
    ASSERT_TRUE(game->AwaitBalance(10));
    EXPECT_EQ(game->TextOf("TXT_AddressValue"), address);

    Restart();
    ASSERT_TRUE(game->AwaitBalance(10));
    Buy("token_fox", 5);
    EXPECT_TRUE(game->Await([] { return Owns(ETokenName::Fox); }));
}

} // namespace
} // namespace vc
