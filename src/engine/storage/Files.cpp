#include "engine/storage/Files.h"

#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vc::Files {

namespace {

void Refuse(std::string* why, std::string reason) {
    if (why) *why = std::move(reason);
}

std::string Kind(mode_t mode) {
    if (S_ISDIR(mode)) return "it is a folder";
    if (S_ISFIFO(mode)) return "it is a pipe";
    if (S_ISSOCK(mode)) return "it is a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device";
    return "it is no plain file";
}

} // namespace

// Opened without waiting and judged by what was opened, so that a pipe or a device put in the file's place, even
// between a look and the reading, can neither hold the game up nor fill its memory.
std::optional<std::string> Read(const std::string& path, std::size_t maxBytes, std::string* why) {
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (file < 0) {
        Refuse(why, std::string("it cannot be opened (") + std::strerror(errno) + ")");
        return std::nullopt;
    }
    struct stat status {};
    std::optional<std::string> content;
    if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
        Refuse(why, Kind(status.st_mode));
    } else if (std::cmp_greater(status.st_size, maxBytes)) {
        Refuse(why, "it holds " + std::to_string(status.st_size) + " bytes, more than the " + std::to_string(maxBytes) +
                        " that are read");
    } else {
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
        if (got < 0 || length > static_cast<std::size_t>(status.st_size)) {
            Refuse(why, got < 0 ? std::string("it cannot be read (") + std::strerror(errno) + ")"
                                : std::string("it grew while it was read"));
            content.reset();
        } else {
            content->resize(length);
        }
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
