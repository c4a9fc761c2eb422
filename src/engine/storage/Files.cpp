#include "engine/storage/Files.h"

#include <QFileInfo>
#include <QSaveFile>

namespace vc::Files {

std::optional<std::string> Read(const std::string& path, std::size_t maxBytes) {
    QFile file(QString::fromStdString(path));
    if (!QFileInfo(file).isFile() || std::cmp_greater(file.size(), maxBytes) || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll().toStdString();
}

bool Write(const std::string& path, std::string_view content) {
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    file.write(content.data(), static_cast<qint64>(content.size()));
    return file.commit();
}

bool Exists(const std::string& path) {
    return QFileInfo::exists(QString::fromStdString(path));
}

} // namespace vc::Files
