#include "core/people/people_import.h"

#include <new>

#include "core/base/files.h"

namespace orbilune {

Result<CheckedPeopleCsv> ReadPeopleCsvFile(const std::string& path, const CsvReadControl& control)
{
    try {
        Result<std::string> bytes = ReadFileLimited(path, kLargestPeopleCsv);
        if (!bytes)
            return Failed{bytes.reason()};
        CheckedPeopleCsv checked{std::move(*bytes), {}};
        checked.scan = ScanPeopleCsv(checked.text, nullptr, control);
        return checked;
    } catch (const std::bad_alloc&) {
        return Failed{"Не удалось прочитать файл «" + path + "»: не хватило памяти."};
    }
}

Result<ImportCounts> ImportPeopleCsv(PeopleStore& store, std::string_view text, NoteConflict conflict, bool dryRun,
                                     const CsvReadControl& control)
{
    try {
        return store.importPeople(
            [&](const std::function<bool(const Person&)>& take) {
                (void)ScanPeopleCsv(
                    text, [&take](Person&& person) { return take(person); }, control);
            },
            conflict,
            dryRun,
            control.cancel);
    } catch (const std::bad_alloc&) {
        return Failed{"Для импорта не хватило памяти. Ничего не импортировано."};
    }
}

}  // namespace orbilune
