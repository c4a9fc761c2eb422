/*
 * Keeps the secret keys of this device's accounts, and copies them to and from backup files. The
 * constructor loads the keys from the encrypted preferences. AddAccount and Restore both end in
 * Keep, which stores the whole list again before the account is handed out. Backup and Restore
 * share one passphrase sheet and differ in the attempt that it runs.
 */
#include "platform/wallet/WalletClient.h"

#include "engine/crypto/Crypto.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "platform/Sheet.h"
#include "platform/wallet/LedgerConnection.h"

namespace vc {
namespace {

constexpr auto SecretsKey = "WalletSecrets";
// ReadBackup knows a backup by this exact text, so changing it shuts out the files already
// written.
constexpr std::string_view BackupHeading = "Vellocarta wallet backup 1\n";
constexpr std::size_t MaxBackupBytes = 4096;

std::string DefaultBackupPath() {
    return App().DataFolder().empty() ? "" : App().DataFolder() + "/wallet.backup";
}

/// The sealed secret of a backup file; none for any other file.
std::optional<std::string> ReadBackup(const std::string& path) {
    const auto content = Files::Read(path, MaxBackupBytes);
    if (!content || !content->starts_with(BackupHeading)) return std::nullopt;
    return Crypto::FromHex(content->substr(BackupHeading.size()));
}

/// Opens the passphrase sheet. The error of a failed `attempt` is the key of a text, which the sheet shows.
template <class T, class Attempt> Pending<WalletResult<T>> AskForPassphrase(bool isRestoring, Attempt attempt) {
    // The answer comes after this function has returned, so the handler holds its own copies of
    // the promise and the attempt.
    const Promise<WalletResult<T>> promise;
    const auto answered = [=](const SceneObject& sheet, const std::string& answer) {
        if (answer == Sheet::Cancel) {
            // Cancelling after a failed attempt hands back the error of that attempt.
            promise.Keep({.Error = sheet.Get<std::string>("errorKey")});
            return true;
        }
        const WalletResult<T> result = attempt(sheet.Get<std::string>("path"), sheet.Get<std::string>("passphrase"));
        sheet.Set("errorKey", result.Error);
        // The promise stays unkept after a failure, so the player can correct the path or
        // passphrase and answer again.
        if (!result.Value) return false;
        Sheet::Notice(isRestoring ? "WalletRestored" : "WalletBackedUp");
        promise.Keep(result);
        return true;
    };
    Sheet::Open("PassphraseSheet", {{"restoring", isRestoring}, {"path", DefaultBackupPath()}}, answered);
    return promise.GetPending();
}

} // namespace

WalletClient::WalletClient(std::string applicationId) : _applicationId(std::move(applicationId)) {
    // The keys are stored as one hex text without separators, and cut apart by their fixed length.
    // A tail shorter than a key is ignored.
    const auto stored = Crypto::FromHex(App().Prefs().GetEncrypted(SecretsKey).value_or("")).value_or("");
    for (std::size_t at = 0; at + Crypto::KeyBytes <= stored.size(); at += Crypto::KeyBytes)
        _secrets.push_back(stored.substr(at, Crypto::KeyBytes));
}

Pending<WalletResult<int>> WalletClient::GetMinimumFee() {
    return LedgerConnection::MinimumFee();
}

WalletResult<WalletAccount> WalletClient::AddAccount() {
    // Any random bytes of this length serve as a secret. The ledger is not told, so the new
    // account exists only on this device so far.
    return Keep(Crypto::RandomBytes(Crypto::KeyBytes));
}

Pending<WalletResult<std::string>> WalletClient::Backup(const WalletAccount& account) {
    // The account is captured by value, because the sheet can outlast the caller's object.
    const auto write = [account](const std::string& path, const std::string& passphrase) -> WalletResult<std::string> {
        // The file may be the only copy of another account.
        if (Files::Exists(path)) return {.Error = "WalletFileExists"};
        const auto content = std::string(BackupHeading) + Crypto::ToHex(Crypto::Seal(account._secret, passphrase));
        if (!Files::Write(path, content)) return {.Error = "WalletFileNotWritten"};
        return {path};
    };
    return AskForPassphrase<std::string>(false, write);
}

Pending<WalletResult<WalletAccount>> WalletClient::Restore() const {
    const auto read = [id = _applicationId](const std::string& path,
                                            const std::string& passphrase) -> WalletResult<WalletAccount> {
        const auto sealed = ReadBackup(path);
        if (!sealed) return {.Error = "WalletFileNotBackup"};
        const auto secret = Crypto::Unseal(*sealed, passphrase);
        // The length is checked too, since keys of another length would shift every later cut when
        // the stored list is read.
        if (!secret || secret->size() != Crypto::KeyBytes) return {.Error = "WalletWrongPassphrase"};
        // A new client reads the keys stored at this moment, so any added while the sheet was open
        // are kept. The client that Restore was called on does not see the new account in its own
        // list.
        return WalletClient(id).Keep(*secret);
    };
    return AskForPassphrase<WalletAccount>(true, read);
}

WalletResult<WalletAccount> WalletClient::Keep(const std::string& secret) {
    // Works on a copy, so that a failed store leaves the client as it was.
    auto secrets = _secrets;
    // A key that is already here moves to the end instead of appearing twice: A, B, C with A
    // restored becomes B, C, A. Indexes held from before may then mean other accounts.
    std::erase(secrets, secret);
    secrets.push_back(secret);
    std::string stored;
    for (const auto& each : secrets) stored += Crypto::ToHex(each);
    // An account whose key is lost at the next start would swallow its rewards.
    if (!App().Prefs().Atomically([&] { App().Prefs().SetEncrypted(SecretsKey, stored); }))
        return {.Error = "WalletKeyNotStored"};
    _secrets = std::move(secrets);
    return {GetAccount(AccountCount() - 1)};
}

} // namespace vc
