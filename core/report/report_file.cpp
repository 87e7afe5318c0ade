#include "core/report/report_file.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/base/windows1251.h"
#include "core/horoscope/sign_pictures.h"
#include "core/horoscope/zodiac.h"

namespace orbilune {

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

namespace {

// Every reason in Russian: the user reads the message, whatever the system's language.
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
    case EMFILE:
    case ENFILE: return "открыто слишком много файлов";
    case EXDEV: return "файл нельзя переместить на другой диск";
    case ELOOP: return "ссылки на этом пути ведут по кругу";
    case EFBIG: return "файл слишком велик";
    case EBUSY:
    case ETXTBSY: return "файл занят другой программой";
    case ENXIO:
    case ENODEV: return "устройство недоступно";
    case EPIPE: return "получатель данных закрыт";
    case ENOMEM: return "не хватило памяти";
    case EAGAIN: return "устройство временно недоступно";
    case EEXIST: return "файл с таким именем уже есть";
    case EINVAL: return "недопустимое имя или устройство";
    default: return "системная ошибка " + std::to_string(error);
    }
}

// The path a write to `path` reaches: a link, even one whose target does not exist yet, is
// followed to the file it names. Empty when the links run in a circle or too deep.
std::string FollowLinks(const std::string& path)
{
    std::string current = path;
    for (int depth = 0; depth < 40; ++depth) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return current;
        std::string target(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 4096), '\0');
        const ssize_t length = ::readlink(current.c_str(), target.data(), target.size());
        if (length < 0)
            return current;
        target.resize(static_cast<std::size_t>(length));
        current = target.front() == '/' ? target : FolderOf(current) + "/" + target;
    }
    return {};
}

// The temporary file being written, for removal from a signal handler: a fixed buffer, since
// nothing else may be touched there.
char g_pendingTemporary[4096];
volatile std::sig_atomic_t g_hasPendingTemporary = 0;
TemporaryFileObserver g_observer = nullptr;

void SetPending(const std::string& path)
{
    if (path.size() >= sizeof g_pendingTemporary)
        return;
    std::memcpy(g_pendingTemporary, path.c_str(), path.size() + 1);
    g_hasPendingTemporary = 1;
}

void ClearPending() { g_hasPendingTemporary = 0; }

extern "C" void RemoveTemporaryAndDie(int signal)
{
    RemoveUnfinishedTemporaryFile();
    ::signal(signal, SIG_DFL);
    ::raise(signal);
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

void RemoveUnfinishedTemporaryFile() noexcept
{
    if (g_hasPendingTemporary != 0)
        ::unlink(g_pendingTemporary);
}

void RemoveUnfinishedTemporaryFileOnSignals()
{
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction action {};
        action.sa_handler = RemoveTemporaryAndDie;
        sigemptyset(&action.sa_mask);
        ::sigaction(signal, &action, nullptr);
    }
}

void SetTemporaryFileObserver(TemporaryFileObserver observer) { g_observer = observer; }

WriteOutcome WriteFileSafely(const std::string& path, std::string_view bytes)
{
    if (path.empty())
        return Failure(path, "имя файла не задано");
    // A link is followed, so that the file it points to is written, not the link replaced; a
    // link to a file that does not exist yet creates that file.
    const std::string target = FollowLinks(path);
    if (target.empty())
        return Failure(path, Reason(ELOOP));
    struct stat info {};
    const bool exists = ::stat(target.c_str(), &info) == 0;
    if (exists && S_ISDIR(info.st_mode))
        return Failure(path, Reason(EISDIR));
    if (exists && !S_ISREG(info.st_mode))
        return WriteDirectly(path, target, bytes);
    // A file without any write permission is one its owner protected: it is not replaced.
    if (exists && (info.st_mode & 0222) == 0)
        return Failure(path, "файл защищен от записи");

    std::string temporary = FolderOf(target) + "/.orbilune-XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return Failure(path, Reason(errno));
    SetPending(temporary);
    if (g_observer != nullptr)
        g_observer(temporary);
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
        ClearPending();
        return Failure(path, Reason(error));
    };
    if (::fchmod(fd, mode) != 0 || !WriteAll(fd, bytes) || ::fsync(fd) != 0)
        return abandon(errno);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        ClearPending();
        return Failure(path, Reason(error));
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        ClearPending();
        return Failure(path, Reason(error));
    }
    ClearPending();
    // The folder is synced too, so that a power cut cannot lose the new name.
    const int folder = ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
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

PicturePlace PictureBesideReport(const std::string& reportPath, ZodiacSign sign)
{
    PicturePlace place;
    const std::string written = FollowLinks(reportPath);
    struct stat info {};
    if (written.empty() || (::stat(written.c_str(), &info) == 0 && !S_ISREG(info.st_mode)))
        return place;  // a device, a pipe: no folder to put a picture beside
    place.folder = FolderOf(written);
    const std::size_t slash = written.rfind('/');
    const std::string name = slash == std::string::npos ? written : written.substr(slash + 1);
    place.clashes = name == SignPictureFileName(sign);
    return place;
}

std::string SignPictureFileName(ZodiacSign sign) { return std::string(SignFileName(sign)) + ".jpg"; }

WriteOutcome ExportSignPicture(ZodiacSign sign, const std::string& folder)
{
    const auto bytes = SignPicture(sign);
    const std::string path = folder + "/" + SignPictureFileName(sign);
    if (bytes.empty())
        return Failure(path, "у знака нет картинки");
    return WriteFileSafely(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace orbilune
