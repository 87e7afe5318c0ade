#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/people/person.h"

namespace orbilune {

// The people book as a table file: UTF-8, a header row, then one person a row with the fields
// date (ДД.ММ.ГГГГ), first name, surname and note. Fields holding the separator, a quote or a
// line break are quoted, quotes doubled. A field that starts with = + - @ or an apostrophe gets
// an apostrophe in front, so that a spreadsheet never takes a note for a formula; reading drops
// that apostrophe again, so a written file reads back whole.
inline constexpr std::string_view kPeopleCsvHeader = "Дата,Имя,Фамилия,Заметка";

// The file for `people`, in their order, with CRLF line ends.
std::string FormatPeopleCsv(const std::vector<Person>& people);

// A row that cannot be taken: its line in the file (the line it starts on, counting from 1) and
// the reason in Russian.
struct CsvRowError {
    int line = 0;
    std::string reason;
};

struct ParsedPeople {
    std::vector<Person> people;       // every row, in file order; only meaningful without errors
    std::vector<CsvRowError> errors;  // every row that cannot be taken, in file order
};

// Reads a table file written by FormatPeopleCsv or by a spreadsheet: a byte order mark, CRLF or LF
// line ends, and semicolons instead of commas (as the header shows) are taken too; blank lines are
// skipped. A row with another number of fields, bytes that are not UTF-8, a malformed or missing
// date, or a person PersonProblem refuses (a control character in a name among them) is an error;
// so are a missing header (or one not in UTF-8) and a quote left open. Errors come in line order.
ParsedPeople ParsePeopleCsv(std::string_view text);

}  // namespace orbilune
