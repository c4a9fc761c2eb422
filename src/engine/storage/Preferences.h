#pragma once

#include "engine/EngineLog.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vc {

/// What the game remembers between runs: plain and encrypted values in one SQLite file that only the
/// user can read. Every write is stored at once and atomically. When the file cannot be used, the
/// trouble is logged and the values live on in memory.
class Preferences {
public:
    /// An empty path makes a store that lives only in memory.
    explicit Preferences(const std::string& path = {});
    ~Preferences();

    /// Sends reports, those of the opening included, to `log` from now on; null holds them back.
    void ReportTo(EngineLog* log);

    // A value that was stored as another type reads as missing.
    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int missing = 0) const;
    float GetFloat(std::string_view key, float missing = 0) const;
    std::string GetString(std::string_view key, std::string_view missing = {}) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    /// Keeps the plain value of `key`, as it is stored, under a name of its own beside it, and reports that with
    /// `why`, before a reader that cannot make sense of it writes over it. Returns the new name, or an empty one.
    std::string SetAside(std::string_view key, std::string_view why);

    /// Must come before the first use of an encrypted value.
    void Unlock(std::string_view password, std::string_view salt);
    bool HasEncrypted(std::string_view key) const;
    /// None for a value that is missing or fails authentication.
    std::optional<std::string> GetEncrypted(std::string_view key) const;
    /// A value that fails authentication is set aside first.
    void SetEncrypted(std::string_view key, std::string_view value);
    /// Keeps the value of `key`, as it is stored, under a name of its own beside it, and reports that with `why`. It
    /// stays in place too. Returns the new name, or an empty one when the key holds nothing.
    std::string SetAsideEncrypted(std::string_view key, std::string_view why);
    /// The values set aside from `key` that can be read with the current password, the newest first.
    std::vector<std::string> SetAsideEncryptedValues(std::string_view key) const;

    /// Stores all the writes that `writes` makes, or none of them. False if they did not reach the file.
    bool Atomically(const std::function<void()>& writes);
    /// False once what is written may not reach the file, until the game ends. A store in memory only is meant so.
    bool IsStoring() const;

private:
    struct Store;
    std::unique_ptr<Store> _store;
};

} // namespace vc
