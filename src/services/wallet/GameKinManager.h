#pragma once

#include "core/MenuBehaviour.h"
#include "platform/wallet/WalletClient.h"
#include "services/KeptInstance.h"
#include "services/wallet/OpenOrders.h"

namespace vc {

class KinApi;

/// Runs the reward wallet: it keeps the game logged in to the backend, opens the player's account, follows its
/// balance, pays for items and asks for the winner's reward. Amounts are whole gems.
class GameKinManager : public MenuBehaviour, public KeptInstance<GameKinManager>, private WalletAccount::Listener {
public:
    void Awake() override;
    void Start() override;
    void HandleOnAction(const GameEventArgs& e) override;
    void HandleOnInteraction(const InteractionEventArgs& e) override;

    bool IsAuthorized() const;
    bool IsAccountCreated() const { return _isAccountCreated; }
    int Balance() const { return _balance; }
    const std::string& Address() const { return _walletAddress; }
    bool CanBuy(int price) const { return _balance != 0 && _balance >= price; }

    /// Owes the player a reward, which the backend is asked to pay as soon as it can be, in a later run if need be, and
    /// never again once a request for it may have reached the backend. Gives the reward's id (see `OwedRewards`).
    static std::string GetPay(const std::string& amount);
    /// False while the backend cannot be reached, or turned down the last request or could not be reached for it.
    bool CanPayRewardsNow() const { return IsAuthorized() && _isAccountCreated && !_hasRewardFailed; }
    /// Always ends in `KinTransactionSucceed` or `KinTransactionFailed`. Once the payment is known to have gone
    /// through and the menu is open, `KinBuyItemTransactionSent` follows, with the product's id.
    void MakeTransactionToServer(int price, const std::string& productId);

private:
    void Update() override;

    Routine CheckAuthorizationContinuously();
    void InitializeWallet();
    void UseAccount(const WalletAccount& account);
    void DropAccount();
    Routine OpenAccount(WalletAccount account);
    Routine ReadMinimumFee();
    Routine ReadBalance(WalletAccount account);
    Routine PayOwedRewards();
    Routine Pay(WalletAccount account, int amount, std::string productId);
    void EndPayment(bool succeeded, const std::string& problem);
    Routine Backup(WalletAccount account);
    Routine Restore();

    void OnAccountCreated() override;
    void OnBalance(int balance) override;
    void OnPayment(const std::string& transactionId) override { _orders->MarkPaid(transactionId); }

    KinApi* _api = nullptr;
    std::optional<WalletClient> _client;
    std::optional<WalletAccount> _account;
    std::optional<OpenOrders> _orders;
    /// The routines that work for `_account`.
    TaskHandle _opening, _listening, _readingBalance;
    std::string _serverAddress;
    std::string _walletAddress;
    int _feeAmount = 1;
    int _balance = 0;
    bool _isAccountCreated = false;
    bool _isPaying = false;
    bool _hasRewardFailed = false;
};

} // namespace vc
