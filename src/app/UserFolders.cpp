#include "app/UserFolders.h"

#include "engine/storage/BuildSettings.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"

#include <QDir>
#include <QStandardPaths>
#include <algorithm>
#include <fmt/format.h>

namespace vc {
namespace {

constexpr std::size_t MaxSettingsBytes = 1 << 20;
constexpr std::size_t MaxComplaints = 10;

std::string MakeDataFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!QDir(folder).exists() && QDir().mkpath(folder))
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder.toStdString();
}

std::shared_ptr<BuildSettings> ReadSettings(const ApplicationOptions& options) {
    auto settings = std::make_shared<BuildSettings>();
    const std::string path =
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation).toStdString() + "/settings.ini";
    const auto warn = [&](const std::string& text) { options.logSink(EngineLog::ELevel::Warning, path + ": " + text); };
    if (!Files::Exists(path)) return settings;
    // Only a plain file is read: a pipe or a device in its place would hold up the start, or never end.
    const auto text = Files::Read(path, MaxSettingsBytes);
    if (!text) {
        warn(fmt::format("it is ignored, since it cannot be read, is no plain file or is larger than {} bytes",
                         MaxSettingsBytes));
        return settings;
    }
    const std::vector<std::string> complaints = settings->Override(*text);
    // A file that is no settings at all would otherwise bury the rest of the log.
    for (std::size_t i = 0; i < std::min(complaints.size(), MaxComplaints); ++i) warn(complaints[i]);
    if (complaints.size() > MaxComplaints)
        warn(fmt::format("and {} more lines like these", complaints.size() - MaxComplaints));
    return settings;
}

} // namespace

void UseUserFolders(ApplicationOptions& options) {
    options.dataFolder = MakeDataFolder();
    options.preferences = OpenPreferences(options.dataFolder);
    options.settings = ReadSettings(options);
}

std::shared_ptr<Preferences> OpenPreferences(const std::string& dataFolder) {
    return std::make_shared<Preferences>(dataFolder + "/preferences.sqlite");
}

} // namespace vc
