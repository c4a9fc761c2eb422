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
        EXPECT_EQ(preferences->GetInt("float", 9), 9);
        EXPECT_EQ(preferences->GetString("empty", "missing"), "");
        EXPECT_EQ(preferences->GetEncrypted("secret"), "the hidden treasure");
    }
    EXPECT_EQ(Open("another")->GetEncrypted("secret"), std::nullopt);
    EXPECT_THAT(Content(_path), Not(HasSubstr("treasure")));
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(_path).permissions(), perms::owner_read | perms::owner_write);
    EXPECT_THAT(_reports, ElementsAre(HasSubstr("float holds another type")));
}

TEST_F(StoredPreferences, AValueMovedToAnotherKeyFailsAuthentication) {
    Open()->SetEncrypted("rich", "1000000");
    sqlite3* database = nullptr;
    sqlite3_open(_path.c_str(), &database);
    sqlite3_exec(database, "UPDATE preferences SET key = 'mine'", nullptr, nullptr, nullptr);
    sqlite3_close(database);

    const auto preferences = Open();
    EXPECT_TRUE(preferences->HasEncrypted("mine"));
    EXPECT_EQ(preferences->GetEncrypted("mine"), std::nullopt);
}

TEST_F(StoredPreferences, AFileThatIsNoStoreIsSetAside) {
    const std::string diary(5000, 'x');
    std::ofstream(_path) << diary;
    Open()->SetInt("fresh", 1);
    EXPECT_EQ(Open()->GetInt("fresh"), 1);
    EXPECT_EQ(Content(_path + ".damaged"), diary);
    EXPECT_THAT(_reports, ElementsAre(HasSubstr("is not a preferences store")));
}

TEST_F(StoredPreferences, ASecondGameCannotUndoTheFirst) {
    auto first = Open();
    first->SetInt("keys", 2);
    const auto second = Open();
    EXPECT_EQ(second->GetInt("keys"), 2);
    first->SetInt("keys", 12);
    first.reset();
    EXPECT_FALSE(second->Atomically([&] { second->SetInt("keys", 3); }));
    EXPECT_EQ(Open()->GetInt("keys"), 12);
    EXPECT_THAT(_reports, ElementsAre(HasSubstr("Another running game")));
}

TEST_F(StoredPreferences, AFullDiskIsReportedOnceAndTheWriteIsMadeUpFor) {
    auto preferences = Open();
    preferences->SetInt("old", 1);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit full{0, limit.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);

    setrlimit(RLIMIT_FSIZE, &full);
    preferences->SetInt("during", 2);
    preferences->SetInt("during", 3);
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_THAT(_reports, ElementsAre(HasSubstr("cannot be written")));

    preferences->SetInt("after", 4);
    preferences.reset();
    preferences = Open();
    EXPECT_THAT((std::array{preferences->GetInt("old"), preferences->GetInt("during"), preferences->GetInt("after")}),
                ElementsAre(1, 3, 4));
}

TEST_F(StoredPreferences, AKillInAStreamOfSavesLeavesWholeValues) {
    const auto record = [](int number) { return std::string(40'000, static_cast<char>('a' + number % 26)); };
    for (int round = 0; round < 200; ++round) {
        int saved[2];
        ASSERT_EQ(pipe(saved), 0);
        const pid_t saver = fork();
        if (saver == 0) {
            const auto preferences = Open();
            for (int number = preferences->GetInt("number") + 1;; ++number) {
                preferences->Atomically([&] {
                    preferences->SetEncrypted("BoardData", record(number));
                    preferences->SetInt("number", number);
                });
                if (write(saved[1], &number, sizeof number) < 0) _exit(1);
            }
        }
        close(saved[1]);
        int confirmed = 0;
        ASSERT_GT(read(saved[0], &confirmed, sizeof confirmed), 0);
        usleep(round * 23);
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        close(saved[0]);

        const auto preferences = Open();
        ASSERT_GE(preferences->GetInt("number"), confirmed);
        ASSERT_TRUE(preferences->GetEncrypted("BoardData") == record(preferences->GetInt("number")));
    }
    EXPECT_THAT(_reports, ElementsAre());
}

TEST(BuildSettings, TakeKnownOverridesAndComplainOfTheRestWithoutQuotingIt) {
    BuildSettings settings;
    const auto complaints = settings.Override("; note\r\n[PlayerData]\r\n Pa = a=b \r\nPassword = hunter2\n\xff\n");
    EXPECT_EQ(settings.Get("PlayerData", "Pa"), "a=b");
    EXPECT_THAT(complaints, ElementsAre("line 4 does not set a known setting", "line 5 does not set a known setting"));
    EXPECT_THROW(settings.Get("PlayerData", "Password"), std::out_of_range);
}

} // namespace
} // namespace vc
