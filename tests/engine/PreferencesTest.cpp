/*
 * Puts the SQLite store of the player's values through wrong passwords, damaged and foreign files,
 * a full disk, a second running game and a kill during a save. The fixture opens every store on
 * one path in a temporary folder and collects what they report, so a test can close a store,
 * change the file, open it again and compare both values and reports. Helpers alter the file
 * behind the store's back or keep it from growing. Mind which stores are still open, since two at
 * once count as two games.
 */
#include "engine/storage/Preferences.h"

#include "engine/storage/BuildSettings.h"

#include <QTemporaryDir>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>

namespace vc {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class StoredPreferences : public testing::Test {
protected:
    // Each call makes a new store on the same file, which closes when the pointer goes. Used as a
    // temporary, as in Open()->SetEncrypted(...), it is closed again at the end of the statement.
    std::unique_ptr<Preferences> Open(std::string_view password = "password") {
        auto preferences = std::make_unique<Preferences>(_path);
        preferences->ReportTo(&_log);
        preferences->Unlock(password, "salt");
        return preferences;
    }

    static std::string Content(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    // The order of these members matters. The path is made from the folder, and the subscription
    // comes last so that it is destroyed first, before the log it listens to and the list its
    // callback fills.
    QTemporaryDir _folder;
    std::string _path = _folder.filePath("store").toStdString();
    EngineLog _log;
    std::vector<std::string> _reports;
    Subscription _listening =
        _log.OnLine.Subscribe([this](auto, const std::string& text) { _reports.push_back(text); });
};

TEST_F(StoredPreferences, KeepTheirTypesAndTheirSecrets) {
    {
        const auto preferences = Open();
        preferences->SetInt("int", -3);
        preferences->SetFloat("float", 1);
        preferences->SetString("empty", "");
        preferences->SetEncrypted("secret", "the hidden treasure");
    }
    {
        const auto preferences = Open();
        EXPECT_EQ(preferences->GetInt("int"), -3);
        EXPECT_EQ(preferences->GetFloat("float"), 1);
        // A float is not converted when an int is asked for: the fallback comes back and the
        // mismatch is reported.
        EXPECT_EQ(preferences->GetInt("float", 9), 9);
        EXPECT_EQ(preferences->GetString("empty", "missing"), "");
        EXPECT_EQ(preferences->GetEncrypted("secret"), "the hidden treasure");
        // A name may be written over a number where it was stored as one, but the number is kept.
        preferences->SetString("int", "Ada");
        EXPECT_EQ(preferences->GetInt("int (set aside 1)"), -3);
    }
    // The wrong password gives no value instead of garbage. Merely reading this way reports
    // nothing, as the list of reports below shows.
    EXPECT_EQ(Open("another")->GetEncrypted("secret"), std::nullopt);
    EXPECT_THAT(Content(_path), Not(HasSubstr("treasure")));
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(_path).permissions(), perms::owner_read | perms::owner_write);
    EXPECT_THAT(_reports,
                ElementsAre(HasSubstr("float holds another type"), HasSubstr("kept as \"int (set aside 1)\"")));
}

TEST_F(StoredPreferences, AValueMovedToAnotherKeyFailsAuthentication) {
    Open()->SetEncrypted("rich", "1000000");
    sqlite3* database = nullptr;
    sqlite3_open(_path.c_str(), &database);
    // Renames the row without touching its encrypted value. The store still sees that a secret is
    // there, but the value is bound to the key it was written under and cannot be read under
    // another.
    sqlite3_exec(database, "UPDATE preferences SET key = 'mine'", nullptr, nullptr, nullptr);
    sqlite3_close(database);

    const auto preferences = Open();
    EXPECT_TRUE(preferences->HasEncrypted("mine"));
    EXPECT_EQ(preferences->GetEncrypted("mine"), std::nullopt);
}

// What the player has in a store: a saved game large enough to need pages of its own, and a profile and a name
// written after it, so that a scan from the start meets the saved game first.
void FillLikeAPlayer(Preferences& preferences) {
    preferences.SetEncrypted("BoardData", std::string(40'000, 'g'));
    preferences.SetEncrypted("Data", "profile");
    preferences.SetString("[Settings]PlayerName", "Ada");
}

// Returns void because ASSERT_EQ can only be used in such a function.
void Sql(const std::string& path, const char* sql) {
    sqlite3* database = nullptr;
    sqlite3_open(path.c_str(), &database);
    ASSERT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
}

// Zeroes a page amid the saved game's, the last of the file, as a disk that lost a sector would.
void DamageTheSavedGame(const std::string& path) {
    // The saved game's 40,000 bytes fill about ten pages of this size, so the third page from the
    // end lies well inside them.
    constexpr long PageSize = 4096;
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(static_cast<long>(std::filesystem::file_size(path)) - 3 * PageSize);
    const std::string zeros(PageSize, '\0');
    file.write(zeros.data(), PageSize);
}

/// While it lives, no file of this process can grow, as on a full disk.
class FullDisk {
public:
    // Going over the limit raises SIGXFSZ, which would end the process by default; once it is
    // ignored, the write fails with an error instead. Only the soft limit drops to zero. The hard
    // limit has to stay, or the destructor could not raise the soft one again.
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit full{0, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_limit); }

private:
    rlimit _limit{};
};

// Lists what can be read in a fixed order, which the expected lists must follow. The saved game
// counts only when it is complete.
std::vector<std::string> WhatAPlayerKeeps(const Preferences& preferences) {
    std::vector<std::string> kept;
    if (preferences.GetEncrypted("Data")) kept.emplace_back("profile");
    if (preferences.HasKey("[Settings]PlayerName")) kept.push_back(preferences.GetString("[Settings]PlayerName"));
    if (preferences.GetEncrypted("BoardData") == std::string(40'000, 'g')) kept.emplace_back("saved game");
    return kept;
}

// Every case fills a fresh store, harms it, and then checks three things: which values survive,
// whether the harmed file is set aside unchanged, and whether the store that results can be
// written and reopened without a further report.
TEST_F(StoredPreferences, ADamagedOrForeignStoreGivesUpOnlyWhatCannotBeRead) {
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> damage;
        std::vector<std::string> kept;
        /// Empty when the file is kept in place.
        const char* reported;
        /// Whether the disk is full at the first start after the damage, so that no new store can be made then.
        bool isDiskFull = false;
    };
    const std::vector<std::string> everything = {"profile", "Ada", "saved game"};
    const std::vector<Case> cases = {
        {"written by this build", [](auto&) {}, everything, nullptr},
        {"no store at all",
         [](auto& path) { std::ofstream(path) << std::string(5000, 'x'); },
         {},
         "no preferences store"},
        {"a damaged page", DamageTheSavedGame, {"profile", "Ada"}, "it is damaged"},
        {"a damaged page on a full disk", DamageTheSavedGame, {"profile", "Ada"}, "it is damaged", true},
        {"another program's",
         [](auto& path) { std::filesystem::remove(path), Sql(path, "CREATE TABLE notes (t)"); },
         {},
         "no preferences table"},
        {"our table renamed",
         [](auto& path) { Sql(path, "ALTER TABLE preferences RENAME TO old"); },
         {},
         "no preferences table"},
        {"extra columns", [](auto& path) { Sql(path, "ALTER TABLE preferences ADD a; ALTER TABLE preferences ADD b"); },
         everything, nullptr},
        {"a column that must be filled",
         [](auto& path) {
             // SQLite adds a NOT NULL column only together with a default, so the table is rebuilt
             // through a copy. Its rows can still be read, but an insert that does not name the
             // new column fails.
             Sql(path, "ALTER TABLE preferences ADD a NOT NULL DEFAULT 1; UPDATE preferences SET a = 1;"
                       "CREATE TABLE t AS SELECT * FROM preferences; DROP TABLE preferences;"
                       "CREATE TABLE preferences (encrypted, key, value, a NOT NULL);"
                       "INSERT INTO preferences SELECT * FROM t; DROP TABLE t");
         },
         everything, "cannot write"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // An earlier case may have left a ".damaged" file, which would upset the checks of this
        // one.
        for (const auto& file : std::filesystem::directory_iterator(_folder.path().toStdString()))
            std::filesystem::remove(file);
        // The store is a temporary and so is closed before the damage is done.
        FillLikeAPlayer(*Open());
        test.damage(_path);
        const std::string before = Content(_path);
        _reports.clear();

        if (test.isDiskFull) {
            const FullDisk full;
            // With no room for a new store, the values that can be read are still given out and
            // the file stays as it was, byte for byte. The next start, with room again, does the
            // replacing.
            EXPECT_EQ(WhatAPlayerKeeps(*Open()), test.kept);
            EXPECT_THAT(_reports, ElementsAre(HasSubstr("no new store can be made")));
            EXPECT_TRUE(Content(_path) == before);
            _reports.clear();
        }
        auto preferences = Open();
        EXPECT_EQ(WhatAPlayerKeeps(*preferences), test.kept);
        if (test.reported) {
            EXPECT_THAT(_reports, testing::Contains(HasSubstr(test.reported)));
            // The file set aside has to equal the harmed one exactly, so nothing in it is lost by
            // the repair.
            EXPECT_TRUE(Content(_path + ".damaged") == before);
        } else {
            EXPECT_THAT(_reports, ElementsAre());
            EXPECT_FALSE(std::filesystem::exists(_path + ".damaged"));
        }

        // A store that could be read but not written would pass up to here. The silent reopening
        // afterwards shows that the repair happens once and not at every start.
        EXPECT_TRUE(preferences->Atomically([&] { preferences->SetInt("later", 1); }));
        preferences.reset();
        _reports.clear();
        EXPECT_EQ(Open()->GetInt("later"), 1);
        EXPECT_THAT(_reports, ElementsAre());
    }
}

TEST_F(StoredPreferences, ASecretThatFailsAuthenticationIsSetAsideBeforeItIsOverwritten) {
    Open("old")->SetEncrypted("Data", "earned with the old password");
    {
        const auto preferences = Open("new");
        EXPECT_EQ(preferences->GetEncrypted("Data"), std::nullopt);
        preferences->SetEncrypted("Data", "earned with the new password");
        // This overwrites a value that the new password can read, so it is replaced without being
        // set aside. That is why there is a single report.
        preferences->SetEncrypted("Data", "and more");
    }
    EXPECT_THAT(_reports, ElementsAre(HasSubstr("kept as \"Data (set aside 1)\", since it fails authentication")));
    const auto preferences = Open("old");
    EXPECT_EQ(preferences->GetEncrypted("Data"), std::nullopt);
    EXPECT_THAT(preferences->SetAsideEncryptedValues("Data"), ElementsAre("earned with the old password"));
    // Now the old password overwrites what the new one wrote. Asked for the values set aside, each
    // password gets only those it can read, so "new" finds "and more" and not the older one.
    preferences->SetEncrypted("Data", "back");
    EXPECT_THAT(Open("new")->SetAsideEncryptedValues("Data"), ElementsAre("and more"));
}

TEST_F(StoredPreferences, ASecondGameCannotUndoTheFirst) {
    auto first = Open();
    first->SetInt("keys", 2);
    const auto second = Open();
    EXPECT_EQ(second->GetInt("keys"), 2);
    // The second store read 2 before this write. Had it been allowed to store its 3, the 12 would
    // be lost.
    first->SetInt("keys", 12);
    first.reset();
    // It is refused even though the first store has been closed in the meantime.
    EXPECT_FALSE(second->Atomically([&] { second->SetInt("keys", 3); }));
    EXPECT_FALSE(second->IsStoring());
    EXPECT_EQ(Open()->GetInt("keys"), 12);
    EXPECT_THAT(_reports, ElementsAre(HasSubstr("Another running game")));
}

TEST_F(StoredPreferences, AFullDiskIsReportedOnceAndTheWriteIsMadeUpFor) {
    auto preferences = Open();
    preferences->SetInt("old", 1);
    {
        const FullDisk full;
        // Two writes fail but only one report is made. The later value is the one that has to
        // reach the disk.
        preferences->SetInt("during", 2);
        preferences->SetInt("during", 3);
    }
    EXPECT_THAT(_reports, ElementsAre(HasSubstr("cannot be written")));
    EXPECT_FALSE(preferences->IsStoring());

    // The next write that succeeds brings the missed one along, so "during" is 3 after reopening.
    preferences->SetInt("after", 4);
    preferences.reset();
    preferences = Open();
    EXPECT_THAT((std::array{preferences->GetInt("old"), preferences->GetInt("during"), preferences->GetInt("after")}),
                ElementsAre(1, 3, 4));
}

// A child process saves without pause and is killed a little later in each round, from 0 to about
// 4.6 milliseconds after its first confirmed save, so that the kill meets different moments of a
// save. The store is kept between rounds and the numbers go on rising.
TEST_F(StoredPreferences, AKillInAStreamOfSavesLeavesWholeValues) {
    // The content follows from the number, so 27 gives a text of only "b". A record saved with one
    // number and found with another is thereby noticed, apart from numbers 26 apart.
    const auto record = [](int number) { return std::string(40'000, static_cast<char>('a' + number % 26)); };
    for (int round = 0; round < 200; ++round) {
        int saved[2];
        ASSERT_EQ(pipe(saved), 0);
        const pid_t saver = fork();
        if (saver == 0) {
            // Opened after the fork, so that no SQLite connection is shared between the two
            // processes.
            const auto preferences = Open();
            for (int number = preferences->GetInt("number") + 1;; ++number) {
                preferences->Atomically([&] {
                    preferences->SetEncrypted("BoardData", record(number));
                    preferences->SetInt("number", number);
                });
                // The number is sent only after Atomically has returned, so whatever the parent
                // reads has to be in the store already. _exit leaves without running the parent's
                // test clean-up in the child.
                if (write(saved[1], &number, sizeof number) < 0) _exit(1);
            }
        }
        // With this end still open here, the read below would wait for ever if the child died
        // before writing.
        close(saved[1]);
        int confirmed = 0;
        ASSERT_GT(read(saved[0], &confirmed, sizeof confirmed), 0);
        usleep(round * 23);
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        close(saved[0]);

        const auto preferences = Open();
        // Later saves may have finished before the kill, so the number can be higher than the
        // confirmed one but not lower.
        ASSERT_GE(preferences->GetInt("number"), confirmed);
        ASSERT_TRUE(preferences->GetEncrypted("BoardData") == record(preferences->GetInt("number")));
    }
    EXPECT_THAT(_reports, ElementsAre());
}

TEST(BuildSettings, TakeKnownOverridesAndComplainOfTheRestWithoutQuotingIt) {
    BuildSettings settings;
    // Spaces and line ends are trimmed, and only the first "=" separates name from value. Comments
    // and section lines count towards the line numbers, which are all that the complaints give
    // away about the text.
    const auto complaints = settings.Override("; note\r\n[PlayerData]\r\n Pa = a=b \r\nPassword = hunter2\n\xff\n");
    EXPECT_EQ(settings.Get("PlayerData", "Pa"), "a=b");
    EXPECT_THAT(complaints, ElementsAre("line 4 does not set a known setting", "line 5 does not set a known setting"));
    EXPECT_THROW(settings.Get("PlayerData", "Password"), std::out_of_range);
}

} // namespace
} // namespace vc
