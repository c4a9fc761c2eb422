#include "engine/storage/Files.h"

#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vc::Files {

// Opened without waiting and judged by what was opened, so that a pipe or a device put in the file's place, even
// between a look and the reading, can neither hold the game up nor fill its memory.
std::optional<std::string> Read(const std::string& path, std::size_t maxBytes) {
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (file < 0) return std::nullopt;
    struct stat status {};
    std::optional<std::string> content;
    if (fstat(file, &status) == 0 && S_ISREG(status.st_mode) && std::cmp_less_equal(status.st_size, maxBytes)) {
        // One byte more than it had, to see whether it has grown since.
        content.emplace(static_cast<std::size_t>(status.st_size) + 1, '\0');
        std::size_t length = 0;
        ssize_t got = 1;
        while (length < content->size() && got > 0) {
            got = read(file, content->data() + length, content->size() - length);
            if (got < 0 && errno == EINTR)
                got = 1;
            else if (got > 0)
                length += static_cast<std::size_t>(got);
        }
        if (got < 0 || length > static_cast<std::size_t>(status.st_size))
            content.reset();
        else
            content->resize(length);
    }
    close(file);
    return content;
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
