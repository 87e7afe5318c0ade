#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/base/result.h"
#include "core/people/people_csv.h"
#include "core/people/people_store.h"

namespace orbilune {

// A table of people is a few megabytes at the most; anything far larger was chosen by mistake.
inline constexpr std::size_t kLargestPeopleCsv = 64 * 1024 * 1024;

// A table file read whole and checked, row by row, without keeping its people.
struct CheckedPeopleCsv {
    std::string text;
    CsvScan scan;
};

// Reads the table file `path` (at most kLargestPeopleCsv bytes) and checks every row. Fails, with
// a reason in Russian that names the file, when the file cannot be read or memory runs out.
Result<CheckedPeopleCsv> ReadPeopleCsvFile(const std::string& path, const CsvReadControl& control = {});

// Imports the people of a checked table `text` into `store`, reading them afresh one by one, as
// PeopleStore::importPeople does: all or nothing. Running out of memory fails like anything else.
Result<ImportCounts> ImportPeopleCsv(PeopleStore& store, std::string_view text, NoteConflict conflict, bool dryRun,
                                     const CsvReadControl& control = {});

}  // namespace orbilune
