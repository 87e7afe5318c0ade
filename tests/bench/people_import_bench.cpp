// The import of big table files into a fresh people book, as the window runs it off its thread:
// reading and checking the file, then storing every person. Writes a 50 MB table of different
// people and a header over 50 MB of commas into a temporary folder, imports each in a process of its own
// and reports the time and the peak memory (resident set) beside the file's size.
// Built with the benchmarks, run by hand:
//   build/tests/orbilune_people_import_bench

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/people/people_import.h"

using namespace orbilune;

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kFileSize = 50 << 20;

// Different people until the file reaches kFileSize: every birth day of the years, then the next
// first name, then the next surname.
void WritePeople(const std::string& path)
{
    const char* const names[] = {"Александр",
                                 "Анна",
                                 "Борис",
                                 "Вера",
                                 "Дмитрий",
                                 "Елена",
                                 "Иван",
                                 "Ирина",
                                 "Кирилл",
                                 "Мария",
                                 "Олег",
                                 "Ольга",
                                 "Пётр",
                                 "Софья",
                                 "Фёдор",
                                 "Юлия"};
    const char* const surnames[] = {"Андреев", "Белова", "Воробьёв", "Голубева", "Ёлкин", "Жукова", "Зайцев", "Ильина"};
    const int days = static_cast<int>(DaysBetween({1, 1, 1900}, {31, 12, 2100}));
    std::ofstream file(path, std::ios::binary);
    std::string chunk = std::string(kPeopleCsvBasicHeader) + "\r\n";
    std::size_t written = 0;
    CivilDate birth{1, 1, 1900};
    for (long i = 0; written + chunk.size() < kFileSize; ++i) {
        const long name = i / days;
        birth = i % days == 0 ? CivilDate{1, 1, 1900} : AddDays(birth, 1);
        chunk += FormatDate(birth) + ',' + names[name % 16] + ',' + surnames[(name / 16) % 8] +
                 (name >= 128 ? std::to_string(name / 128) : std::string()) + (i % 5 == 0 ? ",коллега\r\n" : ",\r\n");
        if (chunk.size() > (1 << 20)) {
            file << chunk;
            written += chunk.size();
            chunk.clear();
        }
    }
    file << chunk;
}

// Runs in a process of its own, so that the peak memory is this import's alone.
void Measure(const char* what, const std::string& path, const std::string& book)
{
    std::fflush(stdout);
    const pid_t child = ::fork();
    if (child != 0) {
        int status = 0;
        ::waitpid(child, &status, 0);
        if (!WIFEXITED(status))
            std::printf("%s: the import ended with signal %d\n", what, WTERMSIG(status));
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    const Result<CheckedPeopleCsv> checked = ReadPeopleCsvFile(path);
    std::string outcome;
    if (!checked) {
        outcome = checked.reason();
    } else if (!checked->scan.errors.empty()) {
        outcome = "refused: line " + std::to_string(checked->scan.errors.front().line) + ": " +
                  checked->scan.errors.front().reason.substr(0, 60);
    } else {
        PeopleStore store(book);
        const Result<ImportCounts> imported = ImportPeopleCsv(store, checked->text, NoteConflict::KeepBookNote, false);
        outcome = imported ? std::to_string(imported->added) + " people added" : imported.reason();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const double fileMb = static_cast<double>(fs::file_size(path)) / (1 << 20);
    const double peakMb = static_cast<double>(usage.ru_maxrss) / 1024;
    const double cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                       static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    std::printf("%s: %.1f MB file, %.2f s (%.2f s of processor), peak memory %.0f MB (%.1fx the file): %s\n",
                what,
                fileMb,
                seconds,
                cpu,
                peakMb,
                peakMb / fileMb,
                outcome.c_str());
    std::fflush(stdout);
    std::_Exit(0);
}

}  // namespace

int main()
{
    std::string pattern = (fs::temp_directory_path() / "orbilune-import-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        return 1;
    const fs::path folder = pattern;
    WritePeople((folder / "people.csv").string());
    {
        std::ofstream commas(folder / "commas.csv", std::ios::binary);
        commas << kPeopleCsvBasicHeader << "\r\n" << std::string(kFileSize, ',');
    }
    Measure("people", (folder / "people.csv").string(), (folder / "people.db").string());
    Measure("commas", (folder / "commas.csv").string(), (folder / "commas.db").string());
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return 0;
}
