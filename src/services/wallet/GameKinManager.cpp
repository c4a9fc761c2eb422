/*
 * Drives the wallet from login to payment. A successful login creates the client and picks an
 * account, and only once that account is known to exist on the network do payments and rewards go
 * ahead; a failed login or check drops both again. Payments are kept as open orders from before
 * they are sent until Update delivers the item, so an interrupted one can be resumed. Two endless
 * routines run beside this: one keeps the login alive, the other pays owed rewards.
 */
#include "services/wallet/GameKinManager.h"

#include "core/roots/LevelManager.h"
#include "core/utils/DebugLog.h"
#include "engine/storage/BuildSettings.h"
#include "engine/storage/Preferences.h"
#include "services/wallet/KinApi.h"
#include "services/wallet/OwedRewards.h"

namespace vc {
namespace {

constexpr float CheckIntervalSeconds = 5;
constexpr float RewardRetrySeconds = 30;

struct Environment {
    std::string applicationId;
    std::string serverAddress;
};

// Only the exact value "test" selects the test network; any other, even an empty one, selects the
// production settings.
Environment ReadEnvironment() {
    const auto setting = [](std::string_view key) { return App().Settings().Get("Wallet", key); };
    if (setting("Network") == "test") return {"test", setting("KinTestPublicKey")};
    return {setting("KinAppId"), setting("KinProdPublicKey")};
}

} // namespace

void GameKinManager::Awake() {
    _api = GameObject().GetComponent<KinApi>();
    KeepFirst(*this);
}

void GameKinManager::Start() {
    MenuBehaviour::Start();
    // Update, Pay and OnPayment use the orders without a check, so they must exist before any
    // routine starts.
    _orders.emplace();
    StartRoutine(CheckAuthorizationContinuously());
    StartRoutine(PayOwedRewards());
}

void GameKinManager::HandleOnAction(const GameEventArgs& e) {
    switch (e.Message) {
    case EMessage::KinServerLoginSucceed: return InitializeWallet();
    case EMessage::KinServerLoginFailed:
    // The client goes too, so a restore cannot start until the next login has made a new one.
    case EMessage::KinVerifyFailed: _client.reset(); return DropAccount();
    case EMessage::KinEnoughBalanceToPurchaseAppeared:
        return MakeTransactionToServer(e.Data0.As<int>(), e.Data1.As<std::string>());
    default: return;
    }
}

void GameKinManager::HandleOnInteraction(const InteractionEventArgs& e) {
    if (e.Interaction == EInteraction::KinBackupBtnPressed && _account) StartRoutine(Backup(*_account));
    if (e.Interaction == EInteraction::KinRestoreBtnPressed && _client) StartRoutine(Restore());
}

bool GameKinManager::IsAuthorized() const {
    return _api->IsAuthorized();
}

std::string GameKinManager::GetPay(const std::string& amount) {
    return App().State<OwedRewards>().Owe(amount);
}

void GameKinManager::MakeTransactionToServer(int price, const std::string& productId) {
    // A created account implies that _account is set, because DropAccount clears both together.
    // That makes the dereference below valid.
    if (_serverAddress.empty() || !_isAccountCreated || _isPaying)
        return Messenger::Notify(EMessage::KinTransactionFailed);
    _isPaying = true;
    // The fee is taken out of the price, so the player pays the price in total: 10 with a fee of 1
    // sends 9. A price no higher than the fee is sent whole, since nothing would be left of it.
    StartRoutine(Pay(*_account, price > _feeAmount ? price - _feeAmount : price, productId));
}

// Items are granted by the menu's components, so a paid order waits for that scene.
void GameKinManager::Update() {
    const auto order = _orders->FirstPaid();
    if (!order || !LevelManager::IsMenuScene()) return;
    // Removing the order and granting the item are stored as one step, so a crash between them can
    // neither lose the item nor grant it twice.
    App().Prefs().Atomically([&] {
        _orders->Remove(order->Transaction.Id);
        Messenger::Notify(EMessage::KinBuyItemTransactionSent, order->ProductId);
    });
}

// The wait begins when a check has ended, so checks never overlap.
Routine GameKinManager::CheckAuthorizationContinuously() {
    for (;;) {
        // Failing to verify clears the authorization, so the next round logs in instead.
        const TaskHandle check = _api->StartRoutine(IsAuthorized() ? _api->Verify() : _api->Login());
        co_await WaitUntil([&check] { return !check.IsRunning(); });
        co_await WaitForSeconds(CheckIntervalSeconds);
    }
}

void GameKinManager::InitializeWallet() {
    const auto environment = ReadEnvironment();
    _client.emplace(environment.applicationId);
    _serverAddress = environment.serverAddress;
    // Until the answer arrives, or if it fails, the fee keeps its earlier value, which is 1 at
    // first.
    StartRoutine(ReadMinimumFee());

    if (_client->AccountCount() == 0) {
        const auto added = _client->AddAccount();
        if (!added.Value) return App().Log().Warning("error adding account: " + added.Error);
    }
    // Takes the last account in the client's list: with three accounts, index 2.
    UseAccount(_client->GetAccount(_client->AccountCount() - 1));
}

void GameKinManager::UseAccount(const WalletAccount& account) {
    // Cancels the routines of the previous account first, or their late answers would be taken for
    // the new one's.
    DropAccount();
    _account = account;
    _listening = StartRoutine(account.Listen(*this));
    _opening = StartRoutine(OpenAccount(account));
}

// The last address and balance stay readable. A payment under way is not cancelled either, as it
// works on its own copy of the account.
void GameKinManager::DropAccount() {
    for (auto* task : {&_opening, &_listening, &_readingBalance}) task->Cancel();
    _account.reset();
    _isAccountCreated = false;
}

// The account is passed by value because the routine may still be suspended when _account is reset
// or replaced.
Routine GameKinManager::OpenAccount(WalletAccount account) {
    const auto status = co_await account.GetStatus();
    // A status that could not be read counts as not created, so the backend is asked to create the
    // account.
    if (!status.Value.value_or(false)) {
        const auto answer = co_await _api->CreateAccount(account.PublicAddress());
        if (!answer.Succeeded) co_return App().Log().Warning("Create account on server failed; " + answer.ToString());
    }
    OnAccountCreated();
}

void GameKinManager::OnAccountCreated() {
    // Both OpenAccount and the listener can report the creation, and only the first report may
    // start the balance reading and send the message.
    if (std::exchange(_isAccountCreated, true)) return;
    _readingBalance = StartRoutine(ReadBalance(*_account));
    _walletAddress = _account->PublicAddress();
    Messenger::Notify(EMessage::KinAccountRetrived);
}

void GameKinManager::OnBalance(int balance) {
    _balance = balance;
    Messenger::Notify(EMessage::KinBalanceChanged, balance);
}

Routine GameKinManager::ReadMinimumFee() {
    const auto fee = co_await WalletClient::GetMinimumFee();
    if (!fee.Value) co_return DebugLog::Error("Get Minimum Fee Failed. " + fee.Error);
    _feeAmount = *fee.Value;
}

Routine GameKinManager::ReadBalance(WalletAccount account) {
    const auto balance = co_await account.GetBalance();
    if (!balance.Value) co_return App().Log().Warning("Get Balance Failed. " + balance.Error);
    OnBalance(*balance.Value);
}

// One at a time and oldest first. The backend pays whatever reaches it, so a reward is asked for again only after a
// request that certainly never reached it, or that it turned down.
Routine GameKinManager::PayOwedRewards() {
    auto& owed = App().State<OwedRewards>();
    for (;;) {
        // A mark of a request that may not reach the file could let a later run ask a second time.
        co_await WaitUntil(
            [&] { return owed.First() && IsAuthorized() && _isAccountCreated && App().Prefs().IsStoring(); });
        // A copy, since the entry must stay usable across the wait and while its outcome is
        // recorded.
        const OwedRewards::Reward reward = *owed.First();
        // Marked before the request goes out, so that a run cut short after this line does not ask
        // again.
        owed.Ask(reward.Id);
        const auto answer = co_await _api->GetPay(_walletAddress, reward.Amount);
        using enum OwedRewards::EOutcome;
        // A request that never arrived, or an answer with code 400 or above, is NotPaid and will
        // be tried again. A connection lost after sending, with code 0, is Unknown and is not.
        const auto outcome = answer.Succeeded ? Paid : !answer.MayHaveArrived || answer.Code >= 400 ? NotPaid : Unknown;
        owed.Answer(reward.Id, outcome);
        _hasRewardFailed = outcome == NotPaid;
        if (outcome == Paid) {
            App().Log().Info("Get Pay succeed; " + answer.ToString());
        } else if (outcome == Unknown) {
            App().Log().Warning("Get Pay unconfirmed, and not asked again; " + answer.ToString());
        } else {
            App().Log().Warning("Get Pay failed; " + answer.ToString());
            co_await WaitForSeconds(RewardRetrySeconds);
        }
    }
}

Routine GameKinManager::Pay(WalletAccount account, int amount, std::string productId) {
    // An earlier payment for this item may have gone through unseen. Sending that one again cannot pay twice.
    auto order = _orders->Find(productId, account.PublicAddress());
    const bool isRepeat = order.has_value();
    if (!isRepeat) {
        const auto built = co_await account.BuildTransaction(_serverAddress, amount, _feeAmount);
        if (!built.Value) co_return EndPayment(false, "Build Transaction Failed. " + built.Error);
        order = {productId, account.PublicAddress(), *built.Value};
        // The order must be stored before it is sent, or a crash in between would leave a payment
        // that no later attempt could find.
        if (!_orders->Add(*order)) co_return EndPayment(false, "Build Transaction Failed. It cannot be stored.");
    }

    const auto sent = co_await WalletAccount::SendTransaction(order->Transaction);
    // A result that is neither a success nor a refusal leaves the order in place. The listener may
    // still mark it paid, or the next attempt sends the same transaction again.
    if (sent.Value) _orders->MarkPaid(order->Transaction.Id);
    if (sent.IsRefused) _orders->Remove(order->Transaction.Id);
    if (sent.IsRefused && isRepeat) {
        // The stored transaction was refused and its order removed, so this call builds a new one.
        // It also ends the payment, hence the return without EndPayment.
        co_await Pay(account, amount, productId);
        co_return;
    }
    EndPayment(sent.Value.has_value(), "Send Transaction Failed. " + sent.Error);
}

void GameKinManager::EndPayment(bool succeeded, const std::string& problem) {
    // Cleared before the message, so a handler can start the next payment at once.
    _isPaying = false;
    if (!succeeded) App().Log().Warning(problem);
    Messenger::Notify(succeeded ? EMessage::KinTransactionSucceed : EMessage::KinTransactionFailed);
}

Routine GameKinManager::Backup(WalletAccount account) {
    const auto result = co_await WalletClient::Backup(account);
    if (result.Value) co_return App().Log().Info("Account backed up successfully");
    // An empty error text means that the player canceled.
    App().Log().Info(result.Error.empty() ? "Account backup canceled" : "Account backup failed " + result.Error);
}

Routine GameKinManager::Restore() {
    const auto result = co_await _client->Restore();
    if (!result.Value)
        co_return App().Log().Info(result.Error.empty() ? "Account restoration canceled"
                                                        : "Account restoration failed " + result.Error);
    App().Log().Info("Account successfully restored");
    // If the backend was lost meanwhile, the next login takes the restored account.
    if (_client) UseAccount(*result.Value);
}

} // namespace vc
