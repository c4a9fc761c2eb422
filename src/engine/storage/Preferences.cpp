/*
 * Keeps plain and encrypted preferences in one table in memory, keyed by name and by whether the
 * value is encrypted, and copies changes to a file if there is one. A setter changes the table and
 * notes the entry in unwritten, which Flush writes out when the outermost batch ends. Encrypted
 * values are sealed with the key that Unlock derives, so it has to come before they are read or
 * written. A text or encrypted value that cannot be read is copied to a numbered name before it is
 * replaced.
 */
#include "engine/storage/Preferences.h"

#include "engine/storage/StoreFile.h"

#include <array>
#include <set>
#include <sodium.h>
#include <stdexcept>
#include <utility>

namespace vc {
namespace {

constexpr std::size_t NonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr std::size_t TagSize = crypto_aead_xchacha20poly1305_ietf_ABYTES;
using SecretKey = std::array<unsigned char, crypto_aead_xchacha20poly1305_ietf_KEYBYTES>;

const unsigned char* Raw(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Raw(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

// The value's name is authenticated with it, so that stored values cannot be swapped.
std::string Seal(const SecretKey& key, std::string_view name, std::string_view plain) {
    // The result is nonce, ciphertext and tag in a row, so 5 bytes of text take 24 + 5 + 16 = 45.
    // The nonce is drawn anew each time, as two texts sealed with one key must not share it.
    std::string sealed(NonceSize + plain.size() + TagSize, '\0');
    randombytes_buf(sealed.data(), NonceSize);
    crypto_aead_xchacha20poly1305_ietf_encrypt(Raw(sealed) + NonceSize, nullptr, Raw(plain), plain.size(), Raw(name),
                                               name.size(), nullptr, Raw(sealed), key.data());
    return sealed;
}

std::optional<std::string> Unseal(const SecretKey& key, std::string_view name, std::string_view sealed) {
    // Without this check the subtraction below would wrap around. Exactly a nonce and a tag is
    // long enough, and stands for an empty text.
    if (sealed.size() < NonceSize + TagSize) return std::nullopt;
    std::string plain(sealed.size() - NonceSize - TagSize, '\0');
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(Raw(plain), nullptr, nullptr, Raw(sealed) + NonceSize,
                                                   sealed.size() - NonceSize, Raw(name), name.size(), Raw(sealed),
                                                   key.data()) != 0)
        return std::nullopt;
    return plain;
}

std::string AsideName(std::string_view key, int number) {
    return std::string(key) + " (set aside " + std::to_string(number) + ")";
}

} // namespace

struct Preferences::Store {
    template <class T> bool IsMistyped(bool encrypted, std::string_view name) const {
        const auto found = values.find({encrypted, std::string(name)});
        return found != values.end() && !std::holds_alternative<T>(found->second);
    }

    // The pointer leads into the table, so it is for use before the next write. A missing value
    // gives null without a report.
    template <class T> const T* Find(bool encrypted, std::string_view name) const {
        const auto found = values.find({encrypted, std::string(name)});
        if (found == values.end()) return nullptr;
        const T* value = std::get_if<T>(&found->second);
        if (!value && mistyped.insert(found->first).second)
            Report("The preference " + found->first.name +
                   " holds another type of value than the game reads; it counts as missing.");
        return value;
    }

    void Set(bool encrypted, std::string_view name, StoreFile::Value value) {
        const auto [entry, isNew] = values.try_emplace({encrypted, std::string(name)});
        // A new entry starts with a default value that may happen to equal the given one, so it
        // must not count as unchanged. An old entry with the same value costs no write.
        if (!isNew && entry->second == value) return;
        entry->second = std::move(value);
        if (file) unwritten[entry->first] = entry->second;
        if (openBatches == 0) Flush();
    }

    /// What could not be written is tried again with the next write.
    bool Flush() {
        // Set alone fills unwritten, and only where there is a file, so the file is not touched
        // without one. After a failed write everything stays queued.
        if (!unwritten.empty() && file->Write(unwritten)) unwritten.clear();
        return unwritten.empty();
    }

    void Report(const std::string& text) const { log ? log->Warning(text) : heldReports.push_back(text); }

    /// Copies the value of `name`, as it is stored, to a name of its own beside it, and reports that with `why`.
    std::string SetAside(bool encrypted, std::string_view name, std::string_view why) {
        const auto found = values.find({encrypted, std::string(name)});
        if (found == values.end()) return {};
        // Takes the first free number, so no earlier copy is overwritten: where "name (set aside
        // 1)" exists, 2 is next. The original entry stays in place.
        int number = 1;
        while (values.contains({encrypted, AsideName(name, number)})) ++number;
        const std::string aside = AsideName(name, number);
        Set(encrypted, aside, StoreFile::Value(found->second));
        Report("The stored " + std::string(name) + " is kept as \"" + aside + "\", since " + std::string(why) + ".");
        return aside;
    }

    /// Whether `name` holds an encrypted value that the current password cannot open. Each is checked once.
    bool IsUnreadable(const std::string& name) const {
        // A missing value is not unreadable. One of the wrong type is, since Find gives null for
        // it.
        if (readable.contains(name) || !values.contains({true, name})) return false;
        const auto* sealed = Find<std::string>(true, name);
        if (!sealed || !Unseal(Key(), name, *sealed)) return true;
        readable.insert(name);
        return false;
    }

    const SecretKey& Key() const {
        if (!key) throw std::logic_error("The encrypted preferences have not been unlocked");
        return *key;
    }

    StoreFile::Values values, unwritten;
    /// Each is reported once.
    mutable std::set<StoreFile::Key> mistyped;
    /// Encrypted values known to open with the current password.
    mutable std::set<std::string> readable;
    std::optional<StoreFile> file;
    std::optional<SecretKey> key;
    // The depth of nested Atomically calls; at zero, Set flushes by itself.
    int openBatches = 0;
    EngineLog* log = nullptr;
    mutable std::vector<std::string> heldReports;
};

Preferences::Preferences(const std::string& path) : _store(std::make_unique<Store>()) {
    if (sodium_init() < 0) throw std::runtime_error("The encryption library cannot start");
    if (!path.empty()) _store->file.emplace(path, _store->values, [this](const auto& text) { _store->Report(text); });
}

Preferences::~Preferences() {
    _store->Flush();
}

void Preferences::ReportTo(EngineLog* log) {
    _store->log = log;
    // The list is emptied before the loop, because with a null log Report puts each text back into
    // it.
    for (const std::string& text : std::exchange(_store->heldReports, {})) _store->Report(text);
}

bool Preferences::HasKey(std::string_view key) const {
    return _store->values.contains({false, std::string(key)});
}

int Preferences::GetInt(std::string_view key, int missing) const {
    const int* value = _store->Find<int>(false, key);
    return value ? *value : missing;
}

float Preferences::GetFloat(std::string_view key, float missing) const {
    const float* value = _store->Find<float>(false, key);
    return value ? *value : missing;
}

std::string Preferences::GetString(std::string_view key, std::string_view missing) const {
    const auto* value = _store->Find<std::string>(false, key);
    return value ? *value : std::string(missing);
}

void Preferences::SetInt(std::string_view key, int value) {
    _store->Set(false, key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    _store->Set(false, key, value);
}

// Texts hold what cannot be made again, such as names and the purchases' books, so one stored as another type is kept
// rather than written over. The plain numbers are switches, choices and times, which the game sets anew.
void Preferences::SetString(std::string_view key, std::string_view value) {
    // One batch, so that the copy and the new text go to the file in the same write.
    Atomically([&] {
        if (_store->IsMistyped<std::string>(false, key))
            _store->SetAside(false, key, "it holds another type of value than the text the game writes there");
        _store->Set(false, key, std::string(value));
    });
}

std::string Preferences::SetAside(std::string_view key, std::string_view why) {
    return _store->SetAside(false, key, why);
}

// The password is a setting of the build, which nobody has to guess: a slow hash would add nothing.
void Preferences::Unlock(std::string_view password, std::string_view salt) {
    SecretKey saltHash;
    // The salt is brought to a fixed length because it serves as the key of the second hash, which
    // takes a limited range of key lengths.
    crypto_generichash(saltHash.data(), saltHash.size(), Raw(salt), salt.size(), nullptr, 0);
    // What opened with the former key says nothing about the new one.
    _store->readable.clear();
    SecretKey& key = _store->key.emplace();
    crypto_generichash(key.data(), key.size(), Raw(password), password.size(), saltHash.data(), saltHash.size());
}

bool Preferences::HasEncrypted(std::string_view key) const {
    return _store->values.contains({true, std::string(key)});
}

std::optional<std::string> Preferences::GetEncrypted(std::string_view key) const {
    const auto* sealed = _store->Find<std::string>(true, key);
    // The key, which throws while locked, is asked for once a value was found. A missing, a
    // mistyped and an unopenable value all give none.
    return sealed ? Unseal(_store->Key(), key, *sealed) : std::nullopt;
}

void Preferences::SetEncrypted(std::string_view key, std::string_view value) {
    const std::string name(key);
    Atomically([&] {
        // The check has to precede the write, which replaces the old value. Even an unchanged text
        // is written again, since a new nonce makes the sealed bytes differ.
        if (_store->IsUnreadable(name))
            SetAsideEncrypted(key, "it fails authentication: the password in the settings has changed, or the value "
                                   "is damaged");
        _store->Set(true, key, Seal(_store->Key(), key, value));
    });
    _store->readable.insert(name);
}

// The copy is sealed as it was, for its old name, so that the password that made it can open it again.
std::string Preferences::SetAsideEncrypted(std::string_view key, std::string_view why) {
    return _store->SetAside(true, key, why);
}

std::vector<std::string> Preferences::SetAsideEncryptedValues(std::string_view key) const {
    std::vector<std::string> found;
    // Stops at the first unused number. Each copy is opened under its old name, and inserting at
    // the front puts the highest number first: if 2 of 1, 2 and 3 does not open, the result holds
    // 3 and 1.
    for (int number = 1; _store->values.contains({true, AsideName(key, number)}); ++number) {
        const auto* sealed = _store->Find<std::string>(true, AsideName(key, number));
        if (auto plain = sealed ? Unseal(_store->Key(), key, *sealed) : std::nullopt)
            found.insert(found.begin(), std::move(*plain));
    }
    return found;
}

// Batches nest, and the outermost one writes: SetString within another batch takes the count from
// 1 to 2 and back, which answers true, and the drop to 0 flushes. A throw undoes no change: what
// was set stays in the table and queued for the next write.
bool Preferences::Atomically(const std::function<void()>& writes) {
    ++_store->openBatches;
    try {
        writes();
    } catch (...) {
        --_store->openBatches;
        throw;
    }
    return --_store->openBatches > 0 || _store->Flush();
}

bool Preferences::IsStoring() const {
    // Without a file nothing is waiting to be written, so the answer is true.
    return !_store->file || (_store->file->IsWriting() && _store->unwritten.empty());
}

} // namespace vc
