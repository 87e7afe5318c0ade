#include "core/people/people_csv.h"

#include <algorithm>
#include <array>

#include "core/base/utf8.h"

namespace orbilune {
namespace {

// The fields of a row of kPeopleCsvHeader, and of one of kPeopleCsvBasicHeader.
constexpr std::size_t kColumns = 10;
constexpr std::size_t kBasicColumns = 4;

// A spreadsheet takes a cell that starts with one of these for a formula.
bool NeedsGuard(std::string_view field)
{
    return !field.empty() && std::string_view("=+-@'\t\r").find(field.front()) != std::string_view::npos;
}

void AppendField(std::string& out, std::string_view field, bool guard = true)
{
    std::string text = guard && NeedsGuard(field) ? "'" + std::string(field) : std::string(field);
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

constexpr std::string_view kNotUtf8 = "текст не в кодировке UTF-8; сохраните файл в UTF-8";

// One row as read: where it starts, how many cells it has, and its first kColumns fields. Each
// field is a view of the text itself, or, for a quoted one, of a buffer of the reader kept for the
// next rows, so that reading allocates nothing once the buffers have grown to the longest field.
struct Row {
    int line = 0;
    std::size_t cells = 0;
    std::array<std::string_view, kColumns> fields{};
    bool quoted = false;     // some field began with a quote
    bool tooLong = false;    // some field is longer than kLongestCsvField
    bool openQuote = false;  // a quote is left open up to the end of the text
};

class RowReader {
public:
    RowReader(std::string_view text, char separator) : m_text(text), m_separator(separator) {}

    std::size_t position() const { return m_at; }

    // The next row that is not blank; false at the end of the text.
    bool next(Row& row)
    {
        while (m_at < m_text.size()) {
            read(row);
            const bool blank =
                row.cells == 1 && !row.quoted && row.fields[0].find_first_not_of(" \t") == std::string_view::npos;
            if (!blank || row.openQuote)
                return true;
        }
        return false;
    }

private:
    void read(Row& row)
    {
        row = Row{m_line, 0, {}, false, false, false};
        for (;;) {
            const bool more = readField(row);
            ++row.cells;
            if (!more || row.openQuote)
                return;
        }
    }

    // Reads one field; true when another field of the row follows it.
    bool readField(Row& row)
    {
        const std::size_t cell = row.cells;
        const std::size_t start = m_at;
        if (m_at < m_text.size() && m_text[m_at] == '"') {
            row.quoted = true;
            return readQuoted(row, cell);
        }
        while (m_at < m_text.size() && m_text[m_at] != m_separator && m_text[m_at] != '\n' && m_text[m_at] != '\r')
            ++m_at;
        keep(row, cell, m_text.substr(start, m_at - start));
        return endOfField();
    }

    // A quoted field: doubled quotes are one, a line break inside is kept as LF, and whatever
    // follows the closing quote up to the separator belongs to the field too.
    bool readQuoted(Row& row, std::size_t cell)
    {
        std::string* buffer = cell < kColumns ? &m_buffers[cell] : nullptr;
        if (buffer != nullptr)
            buffer->clear();
        std::size_t length = 0;
        auto add = [&](std::string_view piece) {
            length += piece.size();
            if (buffer != nullptr && length <= kLongestCsvField)
                buffer->append(piece);
        };
        ++m_at;  // the opening quote
        for (;;) {
            const std::size_t stop = m_text.find_first_of("\"\r\n", m_at);
            if (stop == std::string_view::npos) {
                row.openQuote = true;
                m_at = m_text.size();
                return false;
            }
            add(m_text.substr(m_at, stop - m_at));
            m_at = stop + 1;
            const char c = m_text[stop];
            if (c == '\n') {
                ++m_line;
                add("\n");
            } else if (c == '\r') {
                if (m_at < m_text.size() && m_text[m_at] == '\n')
                    continue;  // CRLF inside a field is kept as LF, by the LF that follows
                add("\r");
            } else if (m_at < m_text.size() && m_text[m_at] == '"') {
                ++m_at;
                add("\"");
            } else {
                break;  // the closing quote
            }
        }
        const std::size_t rest = m_at;
        while (m_at < m_text.size() && m_text[m_at] != m_separator && m_text[m_at] != '\n' && m_text[m_at] != '\r')
            ++m_at;
        add(m_text.substr(rest, m_at - rest));
        if (length > kLongestCsvField)
            row.tooLong = true;
        else if (buffer != nullptr)
            row.fields[cell] = *buffer;
        return endOfField();
    }

    void keep(Row& row, std::size_t cell, std::string_view field)
    {
        if (field.size() > kLongestCsvField)
            row.tooLong = true;
        else if (cell < kColumns)
            row.fields[cell] = field;
    }

    // Steps over what ends a field; true when it was the separator.
    bool endOfField()
    {
        if (m_at >= m_text.size())
            return false;
        const char c = m_text[m_at++];
        if (c == m_separator)
            return true;
        if (c == '\r' && m_at < m_text.size() && m_text[m_at] == '\n')
            ++m_at;
        ++m_line;
        return false;
    }

    std::string_view m_text;
    char m_separator;
    std::size_t m_at = 0;
    int m_line = 1;
    std::array<std::string, kColumns> m_buffers;
};

std::string_view Trim(std::string_view text, std::string_view space = " \t")
{
    const std::size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// A field as the book keeps it: the guarding apostrophe dropped, white space trimmed.
std::string Taken(std::string_view field)
{
    if (field.size() > 1 && field.front() == '\'' && NeedsGuard(field.substr(1)))
        field.remove_prefix(1);
    return std::string(Trim(field, " \t\r\n\v\f"));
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
        out += ',';
        if (person.birthTime)
            out += FormatClockTime(*person.birthTime);
        if (const std::optional<PersonPlace>& place = person.birthPlace) {
            out += ',';
            AppendField(out, place->name);
            out += ',' + FormatCoordinate(place->where.latitude) + ',' + FormatCoordinate(place->where.longitude) + ',';
            AppendField(out, place->where.zone);
            out += ',';
            if (place->where.offsetMinutes)
                out += std::to_string(*place->where.offsetMinutes);
        } else {
            out += ",,,,,";
        }
        out += "\r\n";
    }
    return out;
}

namespace {

// Keeps the first bad rows and counts the rest; `reason` is only worded for a row that is kept.
template <typename Reason>
void Bad(CsvScan& scan, int line, Reason reason)
{
    if (scan.errors.size() < kCsvErrorsKept)
        scan.errors.push_back({line, reason()});
    else
        ++scan.moreErrors;
}

// The reason a row cannot be taken, or the person it holds.
// Whether the row's fields are UTF-8. Bytes that are not UTF-8 never hold a separator, a quote or
// a line break, so the row is split right even then; only its fields are unusable.
bool IsUtf8(const Row& row)
{
    for (std::size_t cell = 0; cell < std::min(row.cells, kColumns); ++cell) {
        if (FirstInvalidUtf8(row.fields[cell]) != std::string_view::npos)
            return false;
    }
    return true;
}

// The birth time and place of fields 5 to 10 into `person`; the reason when they are malformed.
// Their ranges and the zone are left to PersonProblem.
std::string ReadBirth(const Row& row, Person& person)
{
    const std::string time = Taken(row.fields[4]);
    if (!time.empty() && !(person.birthTime = ParseClockText(time)))
        return "неверное время «" + time + "» (нужно ЧЧ:ММ, от 00:00 до 23:59)";
    const std::string name = Taken(row.fields[5]);
    const std::string latitude = Taken(row.fields[6]);
    const std::string longitude = Taken(row.fields[7]);
    const std::string zone = Taken(row.fields[8]);
    const std::string offset = Taken(row.fields[9]);
    if (name.empty() && latitude.empty() && longitude.empty() && zone.empty() && offset.empty())
        return {};
    if (latitude.empty() || longitude.empty())
        return "для места рождения нужны и широта, и долгота";
    PersonPlace place{name, {0, 0, zone, std::nullopt}};
    const std::string_view decimalHint = " (нужно число с точкой, например 55.7558)";
    if (const std::optional<double> value = ParseDecimalText(latitude))
        place.where.latitude = *value;
    else
        return "неверная широта «" + latitude + "»" + std::string(decimalHint);
    if (const std::optional<double> value = ParseDecimalText(longitude))
        place.where.longitude = *value;
    else
        return "неверная долгота «" + longitude + "»" + std::string(decimalHint);
    if (!offset.empty() && !(place.where.offsetMinutes = ParseWholeText(offset)))
        return "неверное смещение от UTC «" + offset + "» (нужно целое число минут, например 180)";
    person.birthPlace = std::move(place);
    return {};
}

std::string Check(const Row& row, std::size_t columns, Person& person)
{
    if (row.tooLong)
        return "поле длиннее " + std::to_string(kLongestCsvField) + " байт";
    if (!IsUtf8(row))
        return std::string(kNotUtf8);
    if (row.cells != columns)
        return FieldCount(row.cells) + " вместо " + std::to_string(columns);
    const std::string_view dateText = Trim(row.fields[0]);
    const std::optional<DateFields> date = ParseDateText(dateText);
    if (!date)
        return dateText.empty() ? std::string("нет даты")
                                : "неверная дата «" + std::string(dateText) + "» (нужно ДД.ММ.ГГГГ)";
    if (std::string problem = DateProblem(*date); !problem.empty())
        return problem;
    person = {0,
              *MakeDate(date->day, date->month, date->year),
              Taken(row.fields[1]),
              Taken(row.fields[2]),
              Taken(row.fields[3]),
              0};
    if (columns == kColumns) {
        if (std::string problem = ReadBirth(row, person); !problem.empty())
            return problem;
    }
    return PersonProblem(person);
}

}  // namespace

CsvScan ScanPeopleCsv(std::string_view text, const std::function<bool(Person&&)>& take, const CsvReadControl& control)
{
    CsvScan scan;
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    // The header tells the separator: a spreadsheet of a Russian desktop writes semicolons.
    const std::size_t headerStart = std::min(text.find_first_not_of(" \t\r\n"), text.size());
    const std::string_view firstLine = text.substr(headerStart, text.find('\n', headerStart) - headerStart);
    const char separator =
        firstLine.find(';') != std::string_view::npos && firstLine.find(',') == std::string_view::npos ? ';' : ',';
    RowReader reader(text, separator);
    Row row;

    const bool any = reader.next(row);
    // A header that is not UTF-8 means a file in another encoding: that is the one thing to say.
    if (any && !IsUtf8(row)) {
        scan.errors.push_back({row.line, std::string(kNotUtf8)});
        return scan;
    }
    // The header says how many fields every row has: all of them, or the first four of the files
    // of earlier versions.
    const std::size_t columns = any && !row.openQuote && !row.tooLong ? row.cells : 0;
    bool headerFound = (columns == kColumns || columns == kBasicColumns);
    std::string_view names = kPeopleCsvHeader;
    for (std::size_t column = 0; headerFound && column < columns; ++column) {
        const std::size_t comma = std::min(names.find(','), names.size());
        headerFound = FoldText(row.fields[column]) == FoldText(names.substr(0, comma));
        names.remove_prefix(std::min(comma + 1, names.size()));
    }
    if (!headerFound) {
        scan.errors.push_back({any ? row.line : 1,
                               "первой строкой должен идти заголовок «" + std::string(kPeopleCsvHeader) + "» или «" +
                                   std::string(kPeopleCsvBasicHeader) + "»"});
        return scan;
    }

    constexpr std::size_t kProgressStep = 1 << 18;
    std::size_t nextProgress = 0;
    Person person;
    while (reader.next(row)) {
        if (control.cancel != nullptr && control.cancel->load(std::memory_order_relaxed)) {
            scan.stopped = true;
            return scan;
        }
        if (control.progress && reader.position() >= nextProgress) {
            control.progress(reader.position(), text.size());
            nextProgress = reader.position() + kProgressStep;
        }
        if (row.openQuote) {
            Bad(scan, row.line, [] { return std::string("кавычка не закрыта до конца файла"); });
            break;
        }
        if (std::string problem = Check(row, columns, person); !problem.empty()) {
            Bad(scan, row.line, [&problem] { return std::move(problem); });
            continue;
        }
        ++scan.people;
        if (take && !take(std::move(person))) {
            scan.stopped = true;
            return scan;
        }
    }
    if (control.progress)
        control.progress(text.size(), text.size());
    return scan;
}

ParsedPeople ParsePeopleCsv(std::string_view text, const CsvReadControl& control)
{
    ParsedPeople parsed;
    CsvScan scan = ScanPeopleCsv(
        text,
        [&parsed](Person&& person) {
            parsed.people.push_back(std::move(person));
            return true;
        },
        control);
    parsed.errors = std::move(scan.errors);
    parsed.moreErrors = scan.moreErrors;
    parsed.stopped = scan.stopped;
    return parsed;
}

}  // namespace orbilune
