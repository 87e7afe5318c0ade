#include "core/people/people_csv.h"

#include <algorithm>
#include <array>

#include "core/base/utf8.h"

namespace orbilune {
namespace {

constexpr std::size_t kColumns = 4;

// A spreadsheet takes a cell that starts with one of these for a formula.
bool NeedsGuard(std::string_view field)
{
    return !field.empty() && std::string_view("=+-@'\t\r").find(field.front()) != std::string_view::npos;
}

void AppendField(std::string& out, std::string_view field)
{
    std::string text = NeedsGuard(field) ? "'" + std::string(field) : std::string(field);
    if (text.find_first_of(",;\"\r\n") == std::string::npos) {
        out += text;
        return;
    }
    out += '"';
    for (char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

struct Record {
    int line = 0;
    std::vector<std::string> fields;

    // Bytes that are not UTF-8 never hold a separator, a quote or a line break, so the record is
    // split right even then; only its fields are unusable.
    bool utf8() const
    {
        return std::all_of(fields.begin(), fields.end(), [](const std::string& f) { return IsValidUtf8(f); });
    }
};

constexpr std::string_view kNotUtf8 = "текст не в кодировке UTF-8; сохраните файл в UTF-8";

// Splits the text into records; a quote left open is reported in `errors`.
std::vector<Record> SplitRecords(std::string_view text, char separator, std::vector<CsvRowError>& errors)
{
    std::vector<Record> records;
    int line = 1;
    std::size_t i = 0;
    while (i < text.size()) {
        Record record{line, {}};
        std::string field;
        bool quoted = false;     // inside quotes
        bool wasQuoted = false;  // the field began with a quote
        bool ended = false;
        while (!ended) {
            if (i >= text.size()) {
                if (quoted) {
                    errors.push_back({record.line, "кавычка не закрыта до конца файла"});
                    return records;
                }
                break;
            }
            const char c = text[i++];
            if (quoted) {
                if (c == '"') {
                    if (i < text.size() && text[i] == '"') {
                        field += '"';
                        ++i;
                    } else {
                        quoted = false;
                    }
                } else if (c == '\r' && i < text.size() && text[i] == '\n') {
                    // a line break inside a field is kept as LF
                } else {
                    if (c == '\n')
                        ++line;
                    field += c;
                }
                continue;
            }
            if (c == '"' && field.empty() && !wasQuoted) {
                quoted = wasQuoted = true;
            } else if (c == separator) {
                record.fields.push_back(field);
                field.clear();
                wasQuoted = false;
            } else if (c == '\n' || c == '\r') {
                if (c == '\r' && i < text.size() && text[i] == '\n')
                    ++i;
                ++line;
                ended = true;
            } else {
                field += c;
            }
        }
        record.fields.push_back(field);
        // A blank line is one field of nothing but white space; it is skipped.
        if (!(record.fields.size() == 1 && !wasQuoted &&
              record.fields[0].find_first_not_of(" \t") == std::string::npos))
            records.push_back(std::move(record));
    }
    return records;
}

std::string Trim(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string Unguarded(std::string field)
{
    if (field.size() > 1 && field.front() == '\'' && NeedsGuard(std::string_view(field).substr(1)))
        field.erase(0, 1);
    return field;
}

std::string FieldCount(std::size_t count)
{
    const std::size_t lastTwo = count % 100, last = count % 10;
    const char* word = (lastTwo >= 11 && lastTwo <= 14) ? "полей"
                       : last == 1                      ? "поле"
                       : (last >= 2 && last <= 4)       ? "поля"
                                                        : "полей";
    return std::to_string(count) + " " + word;
}

}  // namespace

std::string FormatPeopleCsv(const std::vector<Person>& people)
{
    std::string out(kPeopleCsvHeader);
    out += "\r\n";
    for (const Person& person : people) {
        out += FormatDate(person.birth);
        for (const std::string* field : {&person.name, &person.surname, &person.note}) {
            out += ',';
            AppendField(out, *field);
        }
        out += "\r\n";
    }
    return out;
}

ParsedPeople ParsePeopleCsv(std::string_view text)
{
    ParsedPeople parsed;
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    // The header tells the separator: a spreadsheet of a Russian desktop writes semicolons.
    const std::size_t headerStart = std::min(text.find_first_not_of(" \t\r\n"), text.size());
    const std::string_view firstLine = text.substr(headerStart, text.find('\n', headerStart) - headerStart);
    const char separator =
        firstLine.find(';') != std::string_view::npos && firstLine.find(',') == std::string_view::npos ? ';' : ',';
    std::vector<Record> records = SplitRecords(text, separator, parsed.errors);

    // A header that is not UTF-8 means a file in another encoding: that is the one thing to say.
    if (!records.empty() && !records[0].utf8()) {
        parsed.errors = {{records[0].line, std::string(kNotUtf8)}};
        return parsed;
    }
    const std::array<std::string, kColumns> header = {"дата", "имя", "фамилия", "заметка"};
    bool headerFound = false;
    if (!records.empty() && records[0].fields.size() == kColumns) {
        headerFound = true;
        for (std::size_t column = 0; column < kColumns; ++column)
            headerFound = headerFound && FoldText(records[0].fields[column]) == header[column];
    }
    if (!headerFound) {
        parsed.errors.insert(parsed.errors.begin(),
                             {records.empty() ? 1 : records[0].line,
                              "первой строкой должен идти заголовок «" + std::string(kPeopleCsvHeader) + "»"});
        return parsed;
    }

    for (std::size_t r = 1; r < records.size(); ++r) {
        const Record& record = records[r];
        if (!record.utf8()) {
            parsed.errors.push_back({record.line, std::string(kNotUtf8)});
            continue;
        }
        if (record.fields.size() != kColumns) {
            parsed.errors.push_back(
                {record.line, FieldCount(record.fields.size()) + " вместо " + std::to_string(kColumns)});
            continue;
        }
        const std::string dateText = Trim(record.fields[0]);
        const std::optional<DateFields> date = ParseDateText(dateText);
        if (!date) {
            parsed.errors.push_back(
                {record.line,
                 dateText.empty() ? std::string("нет даты") : "неверная дата «" + dateText + "» (нужно ДД.ММ.ГГГГ)"});
            continue;
        }
        if (const std::string problem = DateProblem(*date); !problem.empty()) {
            parsed.errors.push_back({record.line, problem});
            continue;
        }
        Person person = Normalized({0,
                                    *MakeDate(date->day, date->month, date->year),
                                    Unguarded(record.fields[1]),
                                    Unguarded(record.fields[2]),
                                    Unguarded(record.fields[3])});
        if (const std::string problem = PersonProblem(person); !problem.empty()) {
            parsed.errors.push_back({record.line, problem});
            continue;
        }
        parsed.people.push_back(std::move(person));
    }
    // A quote left open is found while splitting, before the rows are read: the list goes by line.
    std::stable_sort(parsed.errors.begin(), parsed.errors.end(), [](const CsvRowError& a, const CsvRowError& b) {
        return a.line < b.line;
    });
    return parsed;
}

}  // namespace orbilune
