#include "engine/storage/StoreFile.h"

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

namespace vc {
namespace {

constexpr mode_t OwnerOnly = 0600;
constexpr int BusyMilliseconds = 200;
constexpr const char* Schema = "CREATE TABLE IF NOT EXISTS preferences (encrypted INTEGER NOT NULL, key TEXT NOT NULL,"
                               " value NOT NULL, PRIMARY KEY (encrypted, key))";

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Statement Prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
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

/// A plain SQL error here means a database that has other tables than ours.
bool MeansNoStore(int result) {
    return result == SQLITE_NOTADB || result == SQLITE_CORRUPT || result == SQLITE_ERROR;
}

} // namespace

StoreFile::StoreFile(std::string path, Values& values, Reporter report)
    : _path(std::move(path)), _report(std::move(report)) {
    Lock();
    int result = Open(values);
    if (MeansNoStore(result) && !_isShared) {
        SetAside();
        values.clear();
        result = Open(values);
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

int StoreFile::Open(Values& values) {
    // Made here so that it never has wider permissions; SQLite gives its journal the same ones.
    if (const int file = open(_path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, OwnerOnly); file >= 0) close(file);
    if (const int result = sqlite3_open_v2(_path.c_str(), &_database, SQLITE_OPEN_READWRITE, nullptr)) return result;
    sqlite3_busy_timeout(_database, BusyMilliseconds);
    // A rollback journal rather than a write-ahead log: the store can then be read from a folder that
    // is full or read-only.
    Execute("PRAGMA journal_mode = TRUNCATE; PRAGMA synchronous = NORMAL");
    if (const int result = Execute(Schema)) return result;
    return Read(values);
}

int StoreFile::Read(Values& values) {
    const Statement rows = Prepare(_database, "SELECT encrypted, key, value FROM preferences");
    if (!rows) return sqlite3_errcode(_database);
    int result = SQLITE_OK;
    while ((result = sqlite3_step(rows.get())) == SQLITE_ROW)
        values[{sqlite3_column_int(rows.get(), 0) != 0, Bytes(rows.get(), 1)}] = ValueOf(rows.get(), 2);
    return result == SQLITE_DONE ? SQLITE_OK : result;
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
    const Statement insert = Prepare(_database, "INSERT OR REPLACE INTO preferences VALUES (?, ?, ?)");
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

void StoreFile::SetAside() {
    Close();
    std::error_code error;
    std::string aside = _path + ".damaged";
    for (int number = 2; std::filesystem::exists(aside, error); ++number)
        aside = _path + ".damaged-" + std::to_string(number);
    std::filesystem::rename(_path, aside, error);
    if (error) return;
    std::filesystem::rename(_path + "-journal", aside + "-journal", error);
    _report(_path + " is not a preferences store. It was kept as " + aside + ", and the game starts with defaults.");
}

void StoreFile::Close() {
    sqlite3_close(_database);
    _database = nullptr;
}

} // namespace vc
