#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

struct sqlite3;

namespace vc {

/// The SQLite file behind the preferences: one table of keys and typed values.
class StoreFile {
public:
    /// Plain values are numbers or texts; an encrypted one is a text of raw bytes.
    using Value = std::variant<int, float, std::string>;
    struct Key {
        bool encrypted;
        std::string name;
        // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 sees a 0 in the comparison it writes.
        friend auto operator<=>(const Key&, const Key&) = default;
    };
    using Values = std::map<Key, Value>;
    using Reporter = std::function<void(const std::string&)>;

    /// Opens or makes the file and fills `values` from it. A file that is no store of ours, or cannot be read whole,
    /// is set aside, and a new one holds every value that could still be read from it.
    StoreFile(std::string path, Values& values, Reporter report);
    StoreFile(const StoreFile&) = delete;
    ~StoreFile();

    /// Writes all of `changes` or none.
    bool Write(const Values& changes);
    /// False when what is written from now on may not reach the file: it could not be opened, another game holds
    /// it, or the latest write failed.
    bool IsWriting() const { return _database && !_failing; }

private:
    struct Trouble;

    void Lock();
    int Open(const std::string& path);
    Trouble Inspect(Values& values);
    int Read(Values& values);
    void ReadThroughIndex(Values& values);
    bool WriteRow(const Key& key, const Value& value);
    int Execute(const char* sql);
    /// Sets the file aside for a new one that holds `values`. False, reported, when it cannot.
    bool Replace(const std::string& why, const Values& values);
    void Close();

    std::string _path;
    Reporter _report;
    sqlite3* _database = nullptr;
    int _lock = -1;
    bool _isShared = false, _failing = false;
};

} // namespace vc
