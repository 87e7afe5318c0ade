#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/horoscope/sign_pictures.h"
#include "core/report/report_file.h"

namespace orbilune {
namespace {

// A fresh folder under the system's temporary folder, removed with everything in it (rights
// taken away by a test are given back first).
class Scratch {
public:
    Scratch()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "orbilune-test-XXXXXX").string();
        m_path = ::mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~Scratch()
    {
        if (m_path.empty())
            return;
        std::error_code ignored;
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, ignored);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_path, ignored)) {
            if (entry.is_directory(ignored))
                std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all, ignored);
        }
        std::filesystem::remove_all(m_path, ignored);
    }
    const std::string& path() const { return m_path; }
    std::string operator/(const std::string& name) const { return m_path + "/" + name; }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        if (DIR* dir = ::opendir(m_path.c_str())) {
            while (const dirent* entry = ::readdir(dir)) {
                const std::string name = entry->d_name;
                if (name != "." && name != "..")
                    names.push_back(name);
            }
            ::closedir(dir);
        }
        return names;
    }

private:
    std::string m_path;
};

std::string Read(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

TEST(ReportFile, WritesWindows1251AndReplacesAnExistingFile)
{
    Scratch dir;
    const std::string path = dir / "OrbiluneReport.txt";
    std::ofstream(path) << "old content";
    ::chmod(path.c_str(), 0640);
    const WriteOutcome outcome = WriteReportFile(path, {"Знак: Овен\n", "Ёё – “”…"});
    ASSERT_TRUE(outcome.ok) << outcome.message;
    EXPECT_EQ(Read(path), "\xC7\xED\xE0\xEA: \xCE\xE2\xE5\xED\n\xA8\xB8 \x96 \x93\x94\x85");
    struct stat info {};
    ::stat(path.c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0640U);                                   // the replaced file's mode is kept
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"OrbiluneReport.txt"});  // no temporary file left
}

TEST(ReportFile, FailuresLoseNothingAndSayWhy)
{
    Scratch dir;
    const std::string existing = dir / "keep.html";
    std::ofstream(existing) << "precious";

    const WriteOutcome missing = WriteFileSafely(dir / "no-such-folder/report.html", "x");
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.message.find("no-such-folder/report.html"), std::string::npos);
    EXPECT_NE(missing.message.find("такой папки нет"), std::string::npos);

    ::mkdir((dir / "folder").c_str(), 0700);
    const WriteOutcome folder = WriteFileSafely(dir / "folder", "x");
    EXPECT_FALSE(folder.ok);
    EXPECT_NE(folder.message.find("папка"), std::string::npos);

    const WriteOutcome full = WriteFileSafely("/dev/full", "x");
    EXPECT_FALSE(full.ok);
    EXPECT_NE(full.message.find("/dev/full"), std::string::npos);
    EXPECT_NE(full.message.find("не осталось места"), std::string::npos);

    EXPECT_EQ(Read(existing), "precious");
    EXPECT_EQ(dir.Names().size(), 2U);  // keep.html and the folder: nothing half-written
}

TEST(ReportFile, ReadOnlyFolderKeepsItsFile)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "a read-only folder does not stop root";
    Scratch dir;
    const std::string path = dir / "report.txt";
    std::ofstream(path) << "precious";
    ::chmod(dir.path().c_str(), 0500);
    const WriteOutcome outcome = WriteFileSafely(path, "new");
    ::chmod(dir.path().c_str(), 0700);
    EXPECT_FALSE(outcome.ok);
    EXPECT_NE(outcome.message.find("нет прав"), std::string::npos);
    EXPECT_EQ(Read(path), "precious");
}

TEST(ReportFile, FollowsALinkToTheFileItNames)
{
    Scratch dir;
    std::ofstream(dir / "real.txt") << "old";
    ASSERT_EQ(::symlink((dir / "real.txt").c_str(), (dir / "link.txt").c_str()), 0);
    ASSERT_TRUE(WriteFileSafely(dir / "link.txt", "new").ok);
    EXPECT_EQ(Read(dir / "real.txt"), "new");
    struct stat info {};
    ::lstat((dir / "link.txt").c_str(), &info);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
}

TEST(ReportFile, PictureBesideTheReportHoldsTheJpegUnchanged)
{
    Scratch dir;
    ASSERT_TRUE(ExportSignPicture(ZodiacSign::Capricorn, dir.path()).ok);
    const auto bytes = SignPicture(ZodiacSign::Capricorn);
    EXPECT_EQ(Read(dir / "Capricornus.jpg"), std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    EXPECT_EQ(SignPictureFileName(ZodiacSign::Aries), "Aries.jpg");
    EXPECT_EQ(FolderOf("/home/a/report.html"), "/home/a");
    EXPECT_EQ(FolderOf("report.html"), ".");
    EXPECT_EQ(FolderOf("/report.html"), "/");
    EXPECT_FALSE(ExportSignPicture(ZodiacSign::Capricorn, dir / "missing").ok);
}

// A signal that ends the program during a write takes the temporary file with it. The write runs
// in a child process that sends itself SIGTERM as soon as the temporary file exists.
TEST(ReportFile, ATerminatedWriteLeavesNoTemporaryFile)
{
    Scratch scratch;
    const pid_t child = ::fork();
    if (child == 0) {
        RemoveUnfinishedTemporaryFileOnSignals();
        SetTemporaryFileObserver([](const std::string&) { ::raise(SIGTERM); });
        WriteFileSafely(scratch / "report.html", "bytes");
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
    EXPECT_TRUE(scratch.Names().empty()) << scratch.Names().front();
}

// Reasons are Russian even for the rarer errors: too many open files here.
TEST(ReportFile, TooManyOpenFilesIsSaidInRussian)
{
    Scratch scratch;
    const pid_t child = ::fork();
    if (child == 0) {
        const rlimit none{3, 3};  // standard input, output and error only
        ::setrlimit(RLIMIT_NOFILE, &none);
        const WriteOutcome outcome = WriteFileSafely(scratch / "report.html", "bytes");
        ::_exit(!outcome.ok && outcome.message.find("открыто слишком много файлов") != std::string::npos ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(scratch.Names().empty());
}

TEST(ReportFile, ThePicturesPlaceBesideTheReport)
{
    Scratch scratch;
    EXPECT_EQ(PictureBesideReport(scratch / "report.html", ZodiacSign::Pisces).folder, scratch.path());
    EXPECT_FALSE(PictureBesideReport(scratch / "report.html", ZodiacSign::Pisces).clashes);
    EXPECT_TRUE(PictureBesideReport(scratch / "Pisces.jpg", ZodiacSign::Pisces).clashes);
    EXPECT_FALSE(PictureBesideReport(scratch / "Pisces.jpg", ZodiacSign::Aries).clashes);
    EXPECT_TRUE(PictureBesideReport("Aries.jpg", ZodiacSign::Aries).clashes);
    EXPECT_EQ(PictureBesideReport("Aries.jpg", ZodiacSign::Aries).folder, ".");
    EXPECT_TRUE(PictureBesideReport("/dev/null", ZodiacSign::Aries).folder.empty());
}

}  // namespace
}  // namespace orbilune
