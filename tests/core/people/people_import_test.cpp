// Imports of big table files: a cancel changes nothing, and a file that would not fit in memory
// ends with a reason instead of the program.

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "core/people/people_import.h"

namespace orbilune {
namespace {

namespace fs = std::filesystem;

class PeopleImportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "orbilune-import-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }

    std::string write(const char* name, const std::string& bytes) const
    {
        const std::string path = (m_folder / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::string book() const { return (m_folder / "people.db").string(); }

    fs::path m_folder;
};

// `count` different people, one a row.
std::string Table(int count)
{
    std::string text(kPeopleCsvBasicHeader);
    text += "\r\n";
    for (int i = 0; i < count; ++i)
        text += FormatDate(AddDays({1, 1, 1930}, i)) + ",Имя" + std::to_string(i) + ",Фамилия,заметка\r\n";
    return text;
}

TEST_F(PeopleImportTest, ACancelledImportChangesNothing)
{
    PeopleStore store(book());
    ASSERT_TRUE(store.add({0, {1, 1, 2000}, "Ян", "Ли", "", 0}));
    const std::string text = Table(40000);

    // Cancelled half-way through the file, in the dry run and in the import itself.
    for (const bool dryRun : {true, false}) {
        std::atomic<bool> cancel{false};
        CsvReadControl control;
        control.cancel = &cancel;
        control.progress = [&cancel](std::size_t done, std::size_t total) { cancel = cancel || done > total / 2; };
        const Result<ImportCounts> imported = ImportPeopleCsv(store, text, NoteConflict::TakeFileNote, dryRun, control);
        ASSERT_FALSE(imported) << dryRun;
        EXPECT_EQ(imported.reason(), "Импорт отменен. Ничего не импортировано.");
        ASSERT_TRUE(store.list());
        EXPECT_EQ(store.list()->size(), 1U);
    }
    const Result<ImportCounts> whole = ImportPeopleCsv(store, text, NoteConflict::TakeFileNote, false);
    ASSERT_TRUE(whole) << whole.reason();
    EXPECT_EQ(whole->added, 40000);
}

// The memory the process has taken so far, in bytes.
rlim_t MemoryInUse()
{
    unsigned long pages = 0;
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (statm != nullptr) {
        if (std::fscanf(statm, "%lu", &pages) != 1)
            pages = 0;
        std::fclose(statm);
    }
    return static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE));
}

// Reads, checks and imports `path` with at most `room` bytes of memory more than are in use, and
// ends the process with its first reason on stderr: code 0 when there was one.
[[noreturn]] void ImportUnderLimit(const std::string& path, const std::string& book, rlim_t room)
{
    const rlim_t limit = MemoryInUse() + room;
    const rlimit address{limit, limit};
    ::setrlimit(RLIMIT_AS, &address);
    const Result<CheckedPeopleCsv> checked = ReadPeopleCsvFile(path);
    std::string reason;
    if (!checked) {
        reason = checked.reason();
    } else if (!checked->scan.errors.empty()) {
        reason = checked->scan.errors.front().reason;
    } else {
        PeopleStore store(book);
        const Result<ImportCounts> imported = ImportPeopleCsv(store, checked->text, NoteConflict::KeepBookNote, false);
        reason = imported ? std::string() : imported.reason();
    }
    std::fputs(reason.c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(reason.empty() ? 1 : 0);
}

TEST_F(PeopleImportTest, AFileOfCommasUnderAMemoryLimitEndsWithAReason)
{
#ifdef __SANITIZE_ADDRESS__
    // AddressSanitizer reserves terabytes of address space and ends the process on a failed
    // allocation instead of throwing, so a limit on the address space tests nothing there.
    GTEST_SKIP() << "not under AddressSanitizer";
#endif
    constexpr std::size_t kSize = 16 << 20;
    const std::string header = std::string(kPeopleCsvBasicHeader) + "\n";
    struct Case {
        std::string file;
        rlim_t room;
        const char* reason;
    };
    const Case cases[] = {
        {write("row.csv", header + std::string(kSize, ',')), 3 * kSize, "полей вместо 4"},
        {write("lines.csv", header + std::string(kSize / 2, ',') + "\n" + std::string(kSize / 2, ',')),
         3 * kSize,
         "полей вместо 4"},
        {write("commas.csv", std::string(kSize, ',')), 3 * kSize, "заголовок"},
        // Larger than any memory an earlier test may have left free inside the process.
        {write("tight.csv", header + std::string(3 * kSize, ',')), kSize / 2, "не хватило памяти"},
    };
    for (const Case& c : cases)
        EXPECT_EXIT(ImportUnderLimit(c.file, book(), c.room), ::testing::ExitedWithCode(0), c.reason) << c.file;
    EXPECT_FALSE(fs::exists(book()));
}

}  // namespace
}  // namespace orbilune
