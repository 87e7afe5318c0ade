#include "core/report/report_file.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/base/windows1251.h"
#include "core/horoscope/sign_pictures.h"
#include "core/horoscope/zodiac.h"

namespace orbilune {
namespace {

std::string Reason(int error)
{
    switch (error) {
    case ENOENT: return "такой папки нет";
    case EACCES:
    case EPERM: return "нет прав на запись";
    case ENOSPC: return "на диске не осталось места";
    case EDQUOT: return "исчерпана дисковая квота";
    case EROFS: return "диск доступен только для чтения";
    case ENOTDIR: return "часть пути не является папкой";
    case EISDIR: return "по этому пути находится папка";
    case ENAMETOOLONG: return "слишком длинное имя файла";
    case EIO: return "ошибка ввода-вывода";
    default: return std::strerror(error);
    }
}

WriteOutcome Failure(const std::string& path, const std::string& reason)
{
    return {false, "Не удалось записать файл \"" + path + "\": " + reason + "."};
}

// Writes all of `bytes`, resuming after interruptions; false with errno set on failure.
bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

WriteOutcome WriteDirectly(const std::string& path, const std::string& target, std::string_view bytes)
{
    const int fd = ::open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0)
        return Failure(path, Reason(errno));
    const bool written = WriteAll(fd, bytes);
    const int error = errno;
    if (::close(fd) != 0 && written)
        return Failure(path, Reason(errno));
    return written ? WriteOutcome{} : Failure(path, Reason(error));
}

}  // namespace

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

WriteOutcome WriteFileSafely(const std::string& path, std::string_view bytes)
{
    if (path.empty())
        return Failure(path, "имя файла не задано");
    // A link is followed, so that the file it points to is replaced, not the link itself.
    std::string target = path;
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
        if (char* real = ::realpath(path.c_str(), nullptr)) {
            target = real;
            std::free(real);
        }
    }
    const bool exists = ::stat(target.c_str(), &info) == 0;
    if (exists && S_ISDIR(info.st_mode))
        return Failure(path, Reason(EISDIR));
    if (exists && !S_ISREG(info.st_mode))
        return WriteDirectly(path, target, bytes);

    std::string temporary = FolderOf(target) + "/.orbilune-XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return Failure(path, Reason(errno));
    // The new file gets the mode of the one it replaces, or the usual mode of a new file.
    mode_t mode = 0666;
    if (exists) {
        mode = info.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    }
    auto abandon = [&](int error) {
        ::close(fd);
        ::unlink(temporary.c_str());
        return Failure(path, Reason(error));
    };
    if (::fchmod(fd, mode) != 0 || !WriteAll(fd, bytes) || ::fsync(fd) != 0)
        return abandon(errno);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return Failure(path, Reason(error));
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return Failure(path, Reason(error));
    }
    return {};
}

WriteOutcome WriteReportFile(const std::string& path, const ReportParts& parts)
{
    const Windows1251Result encoded = EncodeWindows1251(parts.whole());
    if (!encoded.ok())
        return Failure(path, encoded.errorMessage());
    return WriteFileSafely(path, encoded.bytes);
}

std::string SignPictureFileName(int zodiacIndex) { return std::string(SignFileName(zodiacIndex)) + ".jpg"; }

WriteOutcome ExportSignPicture(int zodiacIndex, const std::string& folder)
{
    const auto bytes = SignPicture(zodiacIndex);
    const std::string path = folder + "/" + SignPictureFileName(zodiacIndex);
    if (bytes.empty())
        return Failure(path, "у знака нет картинки");
    return WriteFileSafely(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace orbilune
