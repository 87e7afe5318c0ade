#include "core/base/files.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/base/system_reason.h"

namespace orbilune {

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string FollowLinks(const std::string& path)
{
    std::string current = path;
    for (int depth = 0; depth < 40; ++depth) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return current;
        std::string target(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 4096), '\0');
        const ssize_t length = ::readlink(current.c_str(), target.data(), target.size());
        if (length <= 0)
            return current;
        target.resize(static_cast<std::size_t>(length));
        current = target.front() == '/' ? target : FolderOf(current) + "/" + target;
    }
    return {};
}

Failed CannotWrite(const std::string& path, std::string_view reason)
{
    return Failed{"Не удалось записать файл \"" + path + "\": " + std::string(reason) + "."};
}

namespace {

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

Result<> WriteDirectly(const std::string& path, const std::string& target, std::string_view bytes)
{
    const int fd = ::open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0)
        return CannotWrite(path, CreatingReason(errno));
    const bool written = WriteAll(fd, bytes);
    const int error = errno;
    if (::close(fd) != 0 && written)
        return CannotWrite(path, CreatingReason(errno));
    if (!written)
        return CannotWrite(path, CreatingReason(error));
    return {};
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

Result<> WriteFileSafely(const std::string& path, std::string_view bytes)
{
    if (path.empty())
        return CannotWrite(path, "имя файла не задано");
    // A link is followed, so that the file it points to is written, not the link replaced; a
    // link to a file that does not exist yet creates that file.
    const std::string target = FollowLinks(path);
    if (target.empty())
        return CannotWrite(path, SystemReason(ELOOP));
    struct stat info {};
    const bool exists = ::stat(target.c_str(), &info) == 0;
    if (exists && S_ISDIR(info.st_mode))
        return CannotWrite(path, SystemReason(EISDIR));
    if (exists && !S_ISREG(info.st_mode))
        return WriteDirectly(path, target, bytes);
    // A file without any write permission is one its owner protected: it is not replaced.
    if (exists && (info.st_mode & 0222) == 0)
        return CannotWrite(path, "файл защищен от записи");

    std::string temporary = FolderOf(target) + "/.orbilune-XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return CannotWrite(path, CreatingReason(errno));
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
    // Nothing of an abandoned write stays behind.
    auto abandon = [&](int error) {
        ::unlink(temporary.c_str());
        ClearPending();
        return CannotWrite(path, CreatingReason(error));
    };
    if (::fchmod(fd, mode) != 0 || !WriteAll(fd, bytes) || ::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        return abandon(error);
    }
    if (::close(fd) != 0)
        return abandon(errno);
    if (::rename(temporary.c_str(), target.c_str()) != 0)
        return abandon(errno);
    ClearPending();
    // The folder is synced too, so that a power cut cannot lose the new name.
    const int folder = ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return {};
}

namespace {

// A limit as the user reads it: "64 МБ", "512 КБ", "10 байт".
std::string SizeText(std::size_t bytes)
{
    constexpr std::size_t kKilo = 1024, kMega = 1024 * 1024;
    if (bytes >= kMega && bytes % kMega == 0)
        return std::to_string(bytes / kMega) + " МБ";
    if (bytes >= kKilo && bytes % kKilo == 0)
        return std::to_string(bytes / kKilo) + " КБ";
    // After "больше": "больше 1 байта", "больше 21 байта", "больше 5 байт", "больше 11 байт".
    const bool one = bytes % 10 == 1 && bytes % 100 != 11;
    return std::to_string(bytes) + (one ? " байта" : " байт");
}

Failed CannotRead(const std::string& path, const std::string& reason)
{
    return Failed{"Не удалось прочитать файл «" + path + "»: " + reason + "."};
}

std::string ReadReason(int error) { return error == ENOENT ? "нет такого файла" : SystemReason(error); }

}  // namespace

Result<std::string> ReadFileLimited(const std::string& path, std::size_t maxBytes)
{
    if (path.empty())
        return CannotRead(path, "имя файла не задано");
    // Without waiting: opening a pipe for reading would otherwise wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return CannotRead(path, ReadReason(errno));
    struct stat info {};
    std::string bytes;
    int error = 0;
    std::string problem;
    if (::fstat(fd, &info) != 0) {
        error = errno;
    } else if (S_ISDIR(info.st_mode)) {
        error = EISDIR;
    } else if (!S_ISREG(info.st_mode)) {
        problem = "это не обычный файл, а канал или устройство";
    } else if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        problem = "файл слишком велик (больше " + SizeText(maxBytes) + ")";
    } else {
        // The file may grow while it is read: the limit holds for what is read, not for its size.
        bytes.reserve(static_cast<std::size_t>(info.st_size));
        char chunk[65536];
        while (true) {
            const ssize_t got = ::read(fd, chunk, sizeof chunk);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                error = errno;
                break;
            }
            if (got == 0)
                break;
            bytes.append(chunk, static_cast<std::size_t>(got));
            if (bytes.size() > maxBytes) {
                problem = "файл слишком велик (больше " + SizeText(maxBytes) + ")";
                break;
            }
        }
    }
    ::close(fd);
    if (error != 0)
        return CannotRead(path, ReadReason(error));
    if (!problem.empty())
        return CannotRead(path, problem);
    return bytes;
}

}  // namespace orbilune
