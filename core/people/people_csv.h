#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/people/person.h"

namespace orbilune {

// The people book as a table file: UTF-8, a header row, then one person a row with the fields
//   1 date (ДД.ММ.ГГГГ), 2 first name, 3 surname, 4 note,
//   5 birth time (ЧЧ:ММ), 6 birth place as written, 7 latitude and 8 longitude (degrees, north
//   and east positive, a point before the fraction: 55.7558), 9 time zone (Europe/Moscow),
//   10 offset from UTC in minutes that overrides the zone (180 for UTC+3).
// Fields 5 to 10 are empty when the time or the place is unknown. Fields holding the separator, a
// quote or a line break are quoted, quotes doubled. A text field that starts with = + - @ or an
// apostrophe gets an apostrophe in front, so that a spreadsheet never takes a note for a formula;
// reading drops that apostrophe again, so a written file reads back whole. Numbers are written
// as they are: a number is no formula.
inline constexpr std::string_view kPeopleCsvHeader =
    "Дата,Имя,Фамилия,Заметка,Время,Место,Широта,Долгота,Часовой пояс,Смещение (мин)";

// The header of the files of earlier versions, with the first four fields only; they are read too.
inline constexpr std::string_view kPeopleCsvBasicHeader = "Дата,Имя,Фамилия,Заметка";

// The file for `people`, in their order, with CRLF line ends.
std::string FormatPeopleCsv(const std::vector<Person>& people);

// A row that cannot be taken: its line in the file (the line it starts on, counting from 1) and
// the reason in Russian.
struct CsvRowError {
    int line = 0;
    std::string reason;
};

// Rows of a table file that may not be taken are listed up to this many, the rest only counted.
inline constexpr std::size_t kCsvErrorsKept = 20;

// No field of a person is longer; a longer one is a bad row, not something to hold in memory.
inline constexpr std::size_t kLongestCsvField = 10000;

// How a long reading is watched and stopped from another thread.
struct CsvReadControl {
    // Told now and then how many bytes of the text are read, of how many.
    std::function<void(std::size_t done, std::size_t total)> progress;
    // Once set, the reading stops before the next row.
    const std::atomic<bool>* cancel = nullptr;
};

// What a reading found: the bad rows (the first kCsvErrorsKept of them, in file order, and the
// count of the rest) and the number of good ones.
struct CsvScan {
    std::vector<CsvRowError> errors;
    std::size_t moreErrors = 0;
    std::size_t people = 0;
    bool stopped = false;  // cancelled, or `take` asked to stop: the counts cover only a part
};

// Reads a table file written by FormatPeopleCsv or by a spreadsheet: a byte order mark, CRLF or LF
// line ends, semicolons instead of commas (as the header shows), and the four-field files of
// kPeopleCsvBasicHeader are taken too; blank lines are skipped. A row with another number of fields
// than its header, a field longer than kLongestCsvField bytes, a malformed or missing date, a
// malformed time, coordinate or offset, a place without both coordinates, or a person
// PersonProblem refuses (a year outside the birth years, a control character in a name, a first
// name longer than kFirstNameMaxLength, a place without a zone) is a bad row; so are text that is not
// UTF-8, a missing header and a quote left open. Each good row goes to `take` as it is read, in file order (a false
// answer stops the reading); the fields are read in place, so the memory used does not grow with the file.
CsvScan ScanPeopleCsv(std::string_view text, const std::function<bool(Person&&)>& take,
                      const CsvReadControl& control = {});

struct ParsedPeople {
    std::vector<Person> people;       // every good row, in file order; only meaningful without errors
    std::vector<CsvRowError> errors;  // the first bad rows, in file order
    std::size_t moreErrors = 0;       // bad rows beyond `errors`
    bool stopped = false;             // cancelled before the end
};

// ScanPeopleCsv gathering the people.
ParsedPeople ParsePeopleCsv(std::string_view text, const CsvReadControl& control = {});

}  // namespace orbilune
