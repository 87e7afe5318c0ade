// The safe writer and the limited reader of the user's files, and the Russian reasons they give.

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <string>
#include <vector>

#include "core/base/files.h"
#include "core/base/system_reason.h"
#include "tests/support/scratch_folder.h"

namespace orbilune {
namespace {

using testing::ReadWhole;
using testing::ScratchFolder;

// Each failing write must return a reason of the form `Не удалось записать файл "<path>":
// <cause>.`, leave the existing files as they were, and add nothing to the folder.
TEST(WriteFileSafely, FailuresLoseNothingAndSayWhy)
{
    ScratchFolder dir;
    // keep.html is a regular file, so a path that continues past it reaches the "part of the path
    // is not a folder" case in the table below.
    const std::string existing = dir / "keep.html";
    std::ofstream(existing) << "precious";
    std::ofstream(dir / "protected.txt") << "precious";
    ::chmod((dir / "protected.txt").c_str(), 0444);
    ::mkdir((dir / "folder").c_str(), 0700);
    // A link to a file in a folder that does not exist: the folder is what is missing.
    ASSERT_EQ(::symlink((dir / "gone/report.html").c_str(), (dir / "dangling.html").c_str()), 0);
    // Two links pointing at each other make loop-a impossible to resolve, which the table expects
    // to be reported as links going round in a circle.
    ASSERT_EQ(::symlink("loop-b", (dir / "loop-a").c_str()), 0);
    ASSERT_EQ(::symlink("loop-a", (dir / "loop-b").c_str()), 0);

    const struct {
        std::string path;
        std::string reason;
    } cases[] = {
        {dir / "no-such-folder/report.html", "нет такой папки"},
        {dir / "dangling.html", "нет такой папки"},
        {dir / "folder", "по этому пути находится папка"},
        {dir / "protected.txt", "файл защищен от записи"},
        {dir / "keep.html/report.html", "часть пути не является папкой"},
        {dir / "loop-a", "ссылки на этом пути ведут по кругу"},
        {"/dev/full", "на диске не осталось места"},
        {"", "имя файла не задано"},
    };
    // Every case writes the one-byte content "x"; ASSERT_FALSE stops at the first unexpected
    // success, since that write would already have changed the scratch folder.
    for (const auto& c : cases) {
        const Result<> written = WriteFileSafely(c.path, "x");
        ASSERT_FALSE(written) << c.path;
        EXPECT_EQ(written.reason(), "Не удалось записать файл \"" + c.path + "\": " + c.reason + ".");
    }
    EXPECT_EQ(ReadWhole(existing), "precious");
    EXPECT_EQ(ReadWhole(dir / "protected.txt"), "precious");
    // The six are keep.html, protected.txt, folder, dangling.html, loop-a and loop-b; a seventh
    // name would be a leftover temporary file or a file created through the dangling link.
    EXPECT_EQ(dir.Names().size(), 6U);  // nothing half-written beside what was there
}

TEST(WriteFileSafely, ReadOnlyFolderKeepsItsFile)
{
    // Root bypasses the folder's permission bits, so the refusal this test needs would not happen.
    if (::geteuid() == 0)
        GTEST_SKIP() << "a read-only folder does not stop root";
    ScratchFolder dir;
    const std::string path = dir / "report.txt";
    std::ofstream(path) << "precious";
    ::chmod(dir.path().c_str(), 0500);
    // The folder is 0500 while report.txt itself stays writable, yet a refusal is expected, so the
    // write needs to create an entry in the folder rather than write into the existing file.
    const Result<> inFolder = WriteFileSafely(path, "new");
    ::chmod(dir.path().c_str(), 0700);
    // Permissions are restored before any assertion, so an ASSERT that returns early still leaves
    // a folder the ScratchFolder can remove.
    ASSERT_FALSE(inFolder);
    EXPECT_NE(inFolder.reason().find("нет прав доступа"), std::string::npos) << inFolder.reason();
    EXPECT_EQ(ReadWhole(path), "precious");
}

TEST(WriteFileSafely, FollowsALinkToTheFileItNames)
{
    ScratchFolder dir;
    std::ofstream(dir / "real.txt") << "old";
    ASSERT_EQ(::symlink((dir / "real.txt").c_str(), (dir / "link.txt").c_str()), 0);
    // The content lands in real.txt, and lstat below shows link.txt is still a link rather than a
    // file that replaced it.
    ASSERT_TRUE(WriteFileSafely(dir / "link.txt", "new"));
    EXPECT_EQ(ReadWhole(dir / "real.txt"), "new");
    struct stat info {};
    ::lstat((dir / "link.txt").c_str(), &info);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    // A device such as /dev/null is accepted as a target and the write succeeds.
    EXPECT_TRUE(WriteFileSafely("/dev/null", "into a device, directly"));

    // A bare file name gives "." and a file at the root gives "/", so the result is never empty.
    EXPECT_EQ(FolderOf("/home/a/report.html"), "/home/a");
    EXPECT_EQ(FolderOf("report.html"), ".");
    EXPECT_EQ(FolderOf("/report.html"), "/");
}

// A signal that ends the program during a write takes the temporary file with it. The write runs
// in a child process that sends itself SIGTERM as soon as the temporary file exists.
TEST(WriteFileSafely, ATerminatedWriteLeavesNoTemporaryFile)
{
    ScratchFolder scratch;
    const pid_t child = ::fork();
    if (child == 0) {
        // The signal cleanup is installed before the observer, because the observer raises SIGTERM
        // as soon as the temporary file exists.
        RemoveUnfinishedTemporaryFileOnSignals();
        SetTemporaryFileObserver([](const std::string&) { ::raise(SIGTERM); });
        (void)WriteFileSafely(scratch / "report.html", "bytes");
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The child must have died of SIGTERM, not reached _exit(0), so the write really was cut off
    // while the temporary file existed.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
    // The message calls front() only when the expectation fails, that is, only when the list is
    // not empty.
    EXPECT_TRUE(scratch.Names().empty()) << scratch.Names().front();
}

// Reasons are Russian even for the rarer errors: too many open files here.
TEST(WriteFileSafely, TooManyOpenFilesIsSaidInRussian)
{
    ScratchFolder scratch;
    const pid_t child = ::fork();
    if (child == 0) {
        // Descriptors 0 to 2 already fill a limit of three, so the first descriptor
        // WriteFileSafely tries to open is refused.
        const rlimit none{3, 3};  // standard input, output and error only
        ::setrlimit(RLIMIT_NOFILE, &none);
        // An EXPECT inside the forked child would not reach the parent's report, so the child
        // passes its verdict back as exit status 0 or 1.
        const Result<> written = WriteFileSafely(scratch / "report.html", "bytes");
        ::_exit(!written && written.reason().find("открыто слишком много файлов") != std::string::npos ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(scratch.Names().empty());
}

TEST(ReadFileLimited, GivesTheBytesUpToTheLimit)
{
    ScratchFolder dir;
    // The length constructor keeps the embedded NUL, which a plain C string literal would cut off.
    const std::string bytes("a\0b\xFFz", 5);
    std::ofstream(dir / "five", std::ios::binary) << bytes;
    std::ofstream(dir / "empty").flush();
    // A limit equal to the file size is accepted: five bytes read under a limit of 5, while six
    // bytes under the same limit are refused below.
    const Result<std::string> whole = ReadFileLimited(dir / "five", 5);
    ASSERT_TRUE(whole) << whole.reason();
    EXPECT_EQ(*whole, bytes);
    const Result<std::string> empty = ReadFileLimited(dir / "empty", 0);
    ASSERT_TRUE(empty) << empty.reason();
    EXPECT_TRUE(empty->empty());
}

// Every refusal names the file and the cause; none of them waits, a pipe without a writer
// included.
TEST(ReadFileLimited, RefusesWhatItCannotReadAndSaysWhy)
{
    ScratchFolder dir;
    std::ofstream(dir / "six") << "123456";
    // One byte over 3 MiB, so the 3 * 1024 * 1024 limit is exceeded by exactly one byte.
    std::ofstream(dir / "big", std::ios::binary) << std::string(3 * 1024 * 1024 + 1, 'x');
    ::mkdir((dir / "folder").c_str(), 0700);
    // A FIFO with no writer would block a plain blocking open, so the refusal must come without
    // waiting or the test hangs.
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);

    // The limit in the message is scaled: 3 * 1024 * 1024 reads as 3 МБ and 2048 as 2 КБ, and
    // small limits stay in bytes with the noun form of the number (5 байт, 1 байта).
    const struct {
        std::string path;
        std::size_t limit;
        std::string cause;
    } cases[] = {
        {dir / "missing.csv", 100, "нет такого файла"},
        {dir / "folder", 100, "по этому пути находится папка"},
        {dir / "pipe", 100, "это не обычный файл, а канал или устройство"},
        {"/dev/zero", 100, "это не обычный файл, а канал или устройство"},
        {dir / "six", 5, "файл слишком велик (больше 5 байт)"},
        {dir / "six", 1, "файл слишком велик (больше 1 байта)"},
        {dir / "big", 3 * 1024 * 1024, "файл слишком велик (больше 3 МБ)"},
        {dir / "big", 2048, "файл слишком велик (больше 2 КБ)"},
        {dir / "six/x", 100, "часть пути не является папкой"},
    };
    for (const auto& c : cases) {
        const Result<std::string> read = ReadFileLimited(c.path, c.limit);
        ASSERT_FALSE(read) << c.path;
        // Reading reasons quote the path in «», unlike the straight quotes of the writer's
        // reasons.
        EXPECT_EQ(read.reason(), "Не удалось прочитать файл «" + c.path + "»: " + c.cause + ".");
    }
    // Mode 0 does not stop root, so the check runs only for other users.
    if (::geteuid() != 0) {
        ::chmod((dir / "six").c_str(), 0);
        const Result<std::string> locked = ReadFileLimited(dir / "six", 100);
        ASSERT_FALSE(locked);
        EXPECT_NE(locked.reason().find("нет прав доступа"), std::string::npos) << locked.reason();
    }
}

// Whatever the system's language, every errno reads as Russian: Cyrillic words, perhaps a number,
// never a Latin letter.
TEST(SystemReason, EveryErrnoIsSaidInRussian)
{
    // Each errno from 1 through 133 must give a Russian text.
    for (int error = 1; error <= 133; ++error) {
        const std::string reason = SystemReason(error);
        bool cyrillic = false;
        for (std::size_t i = 0; i < reason.size(); ++i) {
            const auto byte = static_cast<unsigned char>(reason[i]);
            // The cyrillic flag is set by any byte of 0xD0 or 0xD1; any ASCII Latin letter fails
            // the expectation below.
            cyrillic = cyrillic || byte == 0xD0 || byte == 0xD1;
            EXPECT_FALSE((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z'))
                << "errno " << error << ": " << reason;
        }
        EXPECT_TRUE(cyrillic) << "errno " << error << ": " << reason;
    }
    EXPECT_EQ(SystemReason(ELOOP), "ссылки на этом пути ведут по кругу");
    // This wording differs from the pipe cause that ReadFileLimited gives, so the reader supplies
    // its own text for pipes rather than this one.
    EXPECT_EQ(SystemReason(ESPIPE), "это канал или устройство, а не обычный файл");
    // A number with no text of its own gets a generic phrase that carries the number.
    EXPECT_EQ(SystemReason(4096), "системная ошибка 4096");
}

}  // namespace
}  // namespace orbilune
