/*
 * Starts the user folders on a temporary home with a settings.ini of each test's making, and
 * checks the warnings that reach the log sink. One test puts things in its place that are not
 * ordinary settings files, the other mixes a good setting with noise.
 */
#include "app/UserFolders.h"

#include "engine/storage/BuildSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <sys/stat.h>

namespace vc {
namespace {

using namespace testing;

/// The warnings of a start whose settings.ini `make` has put in place.
std::vector<std::string> WarningsOfAStart(const std::function<void(const std::string&)>& make,
                                          std::shared_ptr<const BuildSettings>* settings = nullptr) {
    const QTemporaryDir home;
    // Both variables must point into the temporary home before UseUserFolders runs, so that the
    // tester's own settings are neither read nor changed.
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
    QCoreApplication::setApplicationName("vellocarta");
    QDir().mkpath(home.filePath("config/vellocarta"));
    make(home.filePath("config/vellocarta/settings.ini").toStdString());

    std::vector<std::string> warnings;
    ApplicationOptions options{.logSink = [&](EngineLog::ELevel level, const std::string& text) {
        if (level == EngineLog::ELevel::Warning) warnings.push_back(text);
    }};
    UseUserFolders(options);
    // Handed out through a shared pointer, the settings outlive the temporary folder, which goes
    // when this returns.
    if (settings) *settings = options.settings;
    return warnings;
}

void Write(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

TEST(UserFolders, SettingsThatAreNoPlainFileOfSettingsAreIgnoredWithOneWarning) {
    const std::pair<const char*, std::function<void(const std::string&)>> files[] = {
        {"a pipe, which would block the start", [](const std::string& path) { mkfifo(path.c_str(), 0600); }},
        {"an endless device", [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); }},
        {"a file of 2 MB", [](const std::string& path) { Write(path, std::string(2 << 20, '\n')); }},
        {"a folder", [](const std::string& path) { std::filesystem::create_directory(path); }},
    };
    // ElementsAre with one matcher also fails on a second warning, so each case must give exactly
    // one.
    for (const auto& [file, make] : files)
        EXPECT_THAT(WarningsOfAStart(make), ElementsAre(HasSubstr("settings.ini: it is ignored"))) << file;
}

TEST(UserFolders, SettingsKeepWhatTheyCanUseAndComplainOfTheRestInAFewLines) {
    std::shared_ptr<const BuildSettings> settings;
    const auto warnings = WarningsOfAStart(
        [](const std::string& path) {
            std::string text = "[Web]\nTimeout = 5\n";
            for (int line = 0; line < 300; ++line) text += "\x9c\x01 noise\n";
            Write(path, text);
        },
        &settings);
    EXPECT_EQ(settings->Get("Web", "Timeout"), "5");
    // Ten of the 300 bad lines are named and one last warning counts the rest: 10 + 1 = 11
    // warnings, and 300 - 10 = 290.
    ASSERT_THAT(warnings, SizeIs(11));
    EXPECT_THAT(warnings.front(), EndsWith("settings.ini: line 3 does not set a known setting"));
    EXPECT_THAT(warnings.back(), EndsWith("settings.ini: and 290 more lines like these"));
}

} // namespace
} // namespace vc
