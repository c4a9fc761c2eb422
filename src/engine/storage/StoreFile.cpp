#include "engine/storage/StoreFile.h"

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <set>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

namespace vc {
namespace {

constexpr mode_t OwnerOnly = 0600;
constexpr int BusyMilliseconds = 200;
constexpr const char* Schema = "CREATE TABLE preferences (encrypted INTEGER NOT NULL, key TEXT NOT NULL,"
                               " value NOT NULL, PRIMARY KEY (encrypted, key))";
constexpr const char* Columns = "encrypted, key, value";

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Statement Prepare(sqlite3* database, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql.c_str(), -1, &statement, nullptr);
    return {statement, &sqlite3_finalize};
}

std::string Bytes(sqlite3_stmt* row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(row, column)) : std::string();
}

StoreFile::Value ValueOf(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER: return sqlite3_column_int(row, column);
    case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
    default: return Bytes(row, column);
    }
}

/// Takes rows of encrypted, key and value until the statement ends or fails.
int Collect(sqlite3_stmt* rows, StoreFile::Values& values) {
    int result = SQLITE_OK;
    while ((result = sqlite3_step(rows)) == SQLITE_ROW)
        values[{sqlite3_column_int(rows, 0) != 0, Bytes(rows, 1)}] = ValueOf(rows, 2);
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

bool MeansDamage(int result) {
    return result == SQLITE_NOTADB || result == SQLITE_CORRUPT;
}

enum class EShape { None, Ours, Readable, Foreign };

/// A table that has our three columns can be read, whatever else it has; it can be written only if nothing else is
/// required and the key is what makes a row.
EShape ShapeOf(sqlite3* database) {
    const Statement columns = Prepare(database, "PRAGMA table_info(preferences)");
    if (!columns) return EShape::Foreign;
    std::set<std::string> ours, keys;
    bool writable = true, any = false;
    while (sqlite3_step(columns.get()) == SQLITE_ROW) {
        any = true;
        const std::string name = Bytes(columns.get(), 1);
        const bool isOurs = name == "encrypted" || name == "key" || name == "value";
        if (isOurs) ours.insert(name);
        if (sqlite3_column_int(columns.get(), 5) > 0) keys.insert(name);
        const bool isRequired =
            sqlite3_column_int(columns.get(), 3) != 0 && sqlite3_column_type(columns.get(), 4) == SQLITE_NULL;
        if (!isOurs && isRequired) writable = false;
    }
    if (!any) return EShape::None;
    if (ours.size() < 3) return EShape::Foreign;
    return writable && keys == std::set<std::string>{"encrypted", "key"} ? EShape::Ours : EShape::Readable;
}

} // namespace

struct StoreFile::Trouble {
    int result = SQLITE_OK;
    /// Why the file is set aside; empty when it is kept.
    std::string why;
    /// Whether what was read from it is carried over.
    bool keepsValues = false;
};

StoreFile::StoreFile(std::string path, Values& values, Reporter report)
    : _path(std::move(path)), _report(std::move(report)) {
    Lock();
    int result = Open(_path);
    const Trouble trouble = result == SQLITE_OK ? Inspect(values) : Trouble{.result = result};
    result = trouble.result;
    if (!trouble.why.empty() && !_isShared) {
        if (!trouble.keepsValues) values.clear();
        if (!Replace(trouble.why, values)) return;
        result = Open(_path);
    }
    if (result != SQLITE_OK)
        _report("The preferences " + _path + " cannot be opened (" + sqlite3_errstr(result) +
                "); nothing will be stored.");
    else if (_isShared)
        _report("Another running game uses " + _path + "; what this one changes will not be stored.");
    if (result != SQLITE_OK || _isShared) Close();
}

StoreFile::~StoreFile() {
    Close();
    if (_lock >= 0) close(_lock);
}

// Each game keeps the profile in memory and writes it whole, so of two writers the later would undo
// what the earlier earned.
void StoreFile::Lock() {
    _lock = open((_path + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, OwnerOnly);
    _isShared = _lock >= 0 && flock(_lock, LOCK_EX | LOCK_NB) != 0;
}

int StoreFile::Open(const std::string& path) {
    // Made here so that it never has wider permissions; SQLite gives its journal the same ones.
    if (const int file = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, OwnerOnly); file >= 0) close(file);
    if (const int result = sqlite3_open_v2(path.c_str(), &_database, SQLITE_OPEN_READWRITE, nullptr)) {
        Close();
        return result;
    }
    sqlite3_busy_timeout(_database, BusyMilliseconds);
    // A rollback journal rather than a write-ahead log: the store can then be read from a folder that
    // is full or read-only.
    Execute("PRAGMA journal_mode = TRUNCATE; PRAGMA synchronous = NORMAL");
    return SQLITE_OK;
}

// Only damage, or a file that is plainly not ours, sets the file aside: a store that is busy or cannot be reached
// now is left as it is for the next start.
StoreFile::Trouble StoreFile::Inspect(Values& values) {
    const Statement objects = Prepare(_database, "SELECT count(*) FROM sqlite_schema");
    const int counted = objects ? sqlite3_step(objects.get()) : sqlite3_errcode(_database);
    if (counted != SQLITE_ROW)
        return MeansDamage(counted) ? Trouble{.why = "it is no preferences store"} : Trouble{.result = counted};
    if (sqlite3_column_int(objects.get(), 0) == 0) return {.result = Execute(Schema)};

    const EShape shape = ShapeOf(_database);
    if (shape == EShape::None || shape == EShape::Foreign)
        return {.why = "it holds no preferences table that this game can read"};
    if (const int read = Read(values); read != SQLITE_OK)
        return MeansDamage(read) ? Trouble{.why = "it is damaged", .keepsValues = true} : Trouble{.result = read};
    const Statement check = Prepare(_database, "PRAGMA quick_check(1)");
    if (check && sqlite3_step(check.get()) == SQLITE_ROW && Bytes(check.get(), 0) != "ok")
        return {.why = "it is damaged", .keepsValues = true};
    if (shape == EShape::Readable)
        return {.why = "its preferences table has a shape that this game cannot write", .keepsValues = true};
    return {};
}

// A damaged page ends a scan, so what lies beyond it is read from the far end and through the index of keys.
int StoreFile::Read(Values& values) {
    const std::string select = std::string("SELECT ") + Columns + " FROM preferences";
    const Statement forwards = Prepare(_database, select);
    if (!forwards) return sqlite3_errcode(_database);
    const int result = Collect(forwards.get(), values);
    if (!MeansDamage(result)) return result;
    if (const Statement backwards = Prepare(_database, select + " ORDER BY rowid DESC"))
        Collect(backwards.get(), values);
    ReadThroughIndex(values);
    return result;
}

void StoreFile::ReadThroughIndex(Values& values) {
    const Statement rows =
        Prepare(_database, "SELECT rowid FROM preferences INDEXED BY sqlite_autoindex_preferences_1");
    const Statement row = Prepare(_database, std::string("SELECT ") + Columns + " FROM preferences WHERE rowid = ?");
    if (!rows || !row) return;
    while (sqlite3_step(rows.get()) == SQLITE_ROW) {
        sqlite3_reset(row.get());
        sqlite3_bind_int64(row.get(), 1, sqlite3_column_int64(rows.get(), 0));
        Collect(row.get(), values);
    }
}

bool StoreFile::Write(const Values& changes) {
    if (!_database) return false;
    const bool written = Execute("BEGIN IMMEDIATE") == SQLITE_OK &&
                         std::all_of(changes.begin(), changes.end(),
                                     [this](const auto& change) { return WriteRow(change.first, change.second); }) &&
                         Execute("COMMIT") == SQLITE_OK;
    if (!written) {
        if (!_failing) _report("The preferences " + _path + " cannot be written: " + sqlite3_errmsg(_database));
        Execute("ROLLBACK");
    }
    _failing = !written;
    return written;
}

bool StoreFile::WriteRow(const Key& key, const Value& value) {
    const Statement insert =
        Prepare(_database, std::string("INSERT OR REPLACE INTO preferences (") + Columns + ") VALUES (?, ?, ?)");
    if (!insert) return false;
    sqlite3_bind_int(insert.get(), 1, key.encrypted);
    sqlite3_bind_text64(insert.get(), 2, key.name.data(), key.name.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (const auto* text = std::get_if<std::string>(&value))
        sqlite3_bind_blob64(insert.get(), 3, text->data(), text->size(), SQLITE_STATIC);
    else if (const auto* whole = std::get_if<int>(&value))
        sqlite3_bind_int(insert.get(), 3, *whole);
    else
        sqlite3_bind_double(insert.get(), 3, std::get<float>(value));
    return sqlite3_step(insert.get()) == SQLITE_DONE;
}

int StoreFile::Execute(const char* sql) {
    return sqlite3_exec(_database, sql, nullptr, nullptr, nullptr);
}

// The new store is made whole beside the old one before it takes its place, and the old one stays under its own name
// until then too: a full disk or a kill on the way leaves the old store where the next start finds it again.
bool StoreFile::Replace(const std::string& why, const Values& values) {
    Close();
    const std::string fresh = _path + ".new";
    std::error_code error;
    std::filesystem::remove(fresh, error);
    std::filesystem::remove(fresh + "-journal", error);
    int result = Open(fresh);
    if (result == SQLITE_OK) result = Execute(Schema);
    if (result == SQLITE_OK && !values.empty() && !Write(values)) result = SQLITE_FULL;
    Close();
    std::filesystem::remove(fresh + "-journal", error);
    const std::string cannot = "The preferences " + _path + " cannot be used, since " + why;
    if (result != SQLITE_OK) {
        std::filesystem::remove(fresh, error);
        _report(cannot + ", and no new store can be made beside it (" + sqlite3_errstr(result) +
                "). It is left as it is, and nothing will be stored.");
        return false;
    }

    std::string aside = _path + ".damaged";
    for (int number = 2; std::filesystem::exists(aside, error); ++number)
        aside = _path + ".damaged-" + std::to_string(number);
    // A link keeps the old store in place as well; where the file system has none, it is moved.
    std::filesystem::create_hard_link(_path, aside, error);
    if (error) std::filesystem::rename(_path, aside, error);
    if (!error) {
        std::error_code noJournal;
        std::filesystem::rename(_path + "-journal", aside + "-journal", noJournal);
        std::filesystem::rename(fresh, _path, error);
    }
    if (error) {
        _report(cannot + ", nor set aside (" + error.message() + "). Nothing will be stored.");
        std::filesystem::remove(fresh, error);
        return false;
    }
    _report(cannot + ". The file was kept as " + aside + ", and the game goes on with a new one.");
    if (!values.empty())
        _report("The " + std::to_string(values.size()) + " values that could still be read were carried over.");
    return true;
}

void StoreFile::Close() {
    sqlite3_close(_database);
    _database = nullptr;
}

} // namespace vc
