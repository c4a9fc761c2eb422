#include "app/UserFolders.h"

#include "engine/storage/BuildSettings.h"
#include "engine/storage/Preferences.h"

#include <QDir>
#include <QStandardPaths>

namespace vc {
namespace {

constexpr qint64 MaxSettingsBytes = 1 << 20;

std::string MakeDataFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!QDir(folder).exists() && QDir().mkpath(folder))
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder.toStdString();
}

std::shared_ptr<BuildSettings> ReadSettings(const ApplicationOptions& options) {
    auto settings = std::make_shared<BuildSettings>();
    QFile file(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/settings.ini");
    const auto warn = [&](const std::string& text) {
        options.logSink(EngineLog::ELevel::Warning, file.fileName().toStdString() + ": " + text);
    };
    if (file.open(QFile::ReadOnly))
        for (const std::string& complaint : settings->Override(file.read(MaxSettingsBytes).toStdString()))
            warn(complaint);
    else if (file.exists())
        warn(file.errorString().toStdString());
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
