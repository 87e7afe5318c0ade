/*
 * Checks, trims, parses and formats the data of one person of the people book. FoldText and
 * BirthKey build the keys by which the book tells two people apart. The Parse functions check only
 * the written form of text the user typed and give nothing for anything else, while DateProblem,
 * PersonProblem and PlaceProblem check ranges and give the first reason, in Russian, that the book
 * cannot take a value (empty when it can). DisplayName, PersonLine and CountOfPeople shape the
 * text shown in lists and messages.
 */
#include "core/people/person.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/base/name_length.h"
#include "core/base/plural.h"
#include "core/base/typed_text.h"
#include "core/base/utf8.h"

namespace orbilune {
namespace {

// Shared by DateProblem and PersonProblem, so a bad year is reported in the same words whether it
// came from typed text or from a stored person.
std::string YearProblem(int year)
{
    return "год " + std::to_string(year) + " вне списка лет (" + std::to_string(kFirstBirthYear) + "–" +
           std::to_string(kLastBirthYear) + ")";
}

// ASCII white space plus the no-break space U+00A0. Any other Unicode space is treated as an
// ordinary character by FoldText and is kept.
bool IsSpace(char32_t c)
{
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\v' || c == U'\f' || c == 0xA0;
}

// Folds one code point by a fixed distance per block; anything outside these ranges comes back
// unchanged. Example: 'Д' (0x414) + 0x20 gives 'д' (0x434).
char32_t LowerCase(char32_t c)
{
    if (c >= U'A' && c <= U'Z')
        return c + 0x20;
    if (c >= U'А' && c <= U'Я')
        return c + 0x20;
    // Both cases go to small е, so "Семён" and "СЕМЕН" fold to the same key.
    if (c == U'Ё' || c == U'ё')
        return U'е';
    if (c >= 0x400 && c <= 0x40F)  // Ѐ..Џ: Ukrainian, Belarusian and Serbian letters
        return c + 0x50;
    if (c >= 0x490 && c <= 0x4BF && c % 2 == 0)  // Ґ, Ғ, Ҳ ...: each capital before its small letter
        return c + 1;
    // Example: 'À' (0xC0) becomes 'à' (0xE0), and 'Þ' (0xDE) becomes 'þ' (0xFE).
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)  // À..Þ without ×
        return c + 0x20;
    return c;
}

// Trims ASCII white space only, so a no-break space at either end stays. Text that is empty or all
// spaces gives an empty view. Example: "  Иван \n" gives "Иван".
std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// An empty text is not all digits, so "" and ":05" both fail wherever this is used.
bool AllDigits(std::string_view text)
{
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return !text.empty();
}

// The text after one sign, plus or minus.
std::string_view Unsigned(std::string_view text)
{
    return !text.empty() && (text.front() == '-' || text.front() == '+') ? text.substr(1) : text;
}

// Its callers pass text that AllDigits has already accepted, and never more than four digits, so
// the value cannot overflow.
int Number(std::string_view digits)
{
    int value = 0;
    for (char c : digits)
        value = value * 10 + (c - '0');
    return value;
}

// A zone of the time-zone database is named by parts joined with "/", each starting with a letter
// and made of Latin letters, digits, "_", "-" and "+": "Europe/Moscow", "Etc/GMT+3". Nothing else
// is taken, so that a zone name never leads a file lookup out of the database's folder.
bool IsZoneName(std::string_view zone)
{
    // Each part must start with a letter, so "/Europe" and "Europe//Moscow" fail. The final
    // !partStart rejects a trailing "/", and the dot is never accepted, so ".." can never appear.
    if (zone.empty() || zone.size() > 64)
        return false;
    bool partStart = true;
    for (char c : zone) {
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (partStart && !letter)
            return false;
        partStart = c == '/';
        if (!letter && !(c >= '0' && c <= '9') && std::string_view("/_-+").find(c) == std::string_view::npos)
            return false;
    }
    return !partStart;
}

// Checks run in order and the first failure is the reason given. A NaN coordinate fails isfinite.
// A place may have a zone, an offset or both, but not neither.
std::string PlaceProblem(const PersonPlace& place)
{
    const BirthPlace& where = place.where;
    if (!std::isfinite(where.latitude) || std::fabs(where.latitude) > 90)
        return "широта места рождения " + FormatCoordinate(where.latitude) + " вне пределов от -90 до 90";
    if (!std::isfinite(where.longitude) || std::fabs(where.longitude) > 180)
        return "долгота места рождения " + FormatCoordinate(where.longitude) + " вне пределов от -180 до 180";
    if (where.zone.empty() && !where.offsetMinutes)
        return "у места рождения нет ни часового пояса, ни смещения от UTC";
    if (!where.zone.empty() && !IsZoneName(where.zone))
        return "часовой пояс «" + where.zone + "» записан неверно (нужно имя вида Europe/Moscow)";
    if (where.offsetMinutes && std::abs(*where.offsetMinutes) > kLargestUtcOffsetMinutes)
        return "смещение от UTC " + std::to_string(*where.offsetMinutes) + " мин вне пределов ±" +
               std::to_string(kLargestUtcOffsetMinutes) + " мин";
    if (const NameTextFault fault = NameTextFaultOf(place.name); fault != NameTextFault::None)
        return "место рождения " + std::string(NameTextFaultReason(fault));
    if (Utf8Length(place.name) > static_cast<std::size_t>(kPlaceNameMaxLength))
        return "название места рождения длиннее " + std::to_string(kPlaceNameMaxLength) + " знаков";
    return {};
}

}  // namespace

// pendingSpace is set only once something has been written, so leading spaces are dropped. It is
// flushed only before a following character, so trailing spaces are dropped too. Example: "  Анна
// Ёлкина " gives "анна елкина".
std::string FoldText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    bool pendingSpace = false;
    for (char32_t c : DecodeUtf8(text)) {
        if (IsSpace(c)) {
            pendingSpace = !out.empty();
            continue;
        }
        if (pendingSpace)
            out.push_back(' ');
        pendingSpace = false;
        AppendUtf8(out, LowerCase(c));
    }
    return out;
}

// Trims the names and the note only; the birth place name is left exactly as given.
Person Normalized(Person person)
{
    person.name = std::string(Trimmed(person.name));
    person.surname = std::string(Trimmed(person.surname));
    person.note = std::string(Trimmed(person.note));
    return person;
}

// The "-" marks an unknown time when a place is known, so a key with a place but no time never
// looks like one with a time. A place without an offset ends in "|". Example: latitude 55.7558,
// longitude 37.6173, zone "Europe/Moscow" and offset 180 give
// "<time>|55.7558|37.6173|Europe/Moscow|180".
std::string BirthKey(const Person& person)
{
    if (!person.birthTime && !person.birthPlace)
        return {};
    std::string key = person.birthTime ? FormatClockTime(*person.birthTime) : std::string("-");
    if (person.birthPlace) {
        const BirthPlace& where = person.birthPlace->where;
        key += '|' + FormatCoordinate(where.latitude) + '|' + FormatCoordinate(where.longitude) + '|' + where.zone +
               '|' + (where.offsetMinutes ? std::to_string(*where.offsetMinutes) : std::string());
    }
    return key;
}

// "9:05" splits at the first colon into "9" and "05" and gives {9, 5}. "9:5" fails because the
// minutes need two digits, "24:00" fails the range check, and "9:05:00" fails because "05:00" is
// not all digits.
std::optional<ClockTime> ParseClockText(std::string_view text)
{
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    const std::string_view hours = text.substr(0, colon);
    const std::string_view minutes = text.substr(colon + 1);
    if (!AllDigits(hours) || hours.size() > 2 || !AllDigits(minutes) || minutes.size() != 2)
        return std::nullopt;
    const ClockTime time{Number(hours), Number(minutes)};
    if (time.hours > 23 || time.minutes > 59)
        return std::nullopt;
    return time;
}

std::string FormatCoordinate(double degrees)
{
    char shown[40];
    // Adding zero turns -0 into 0, so that one place has one key. Never an exponent: a table reads
    // the number as it is written; only a number far off the globe, shown in a reason, gets one.
    std::to_chars_result written = std::to_chars(shown, shown + sizeof shown, degrees + 0.0, std::chars_format::fixed);
    // Fixed notation does not fit in 40 characters for a very large magnitude, such as 1e300; the
    // shortest general form is used then, which may have an exponent.
    if (written.ec != std::errc())
        written = std::to_chars(shown, shown + sizeof shown, degrees + 0.0);
    return std::string(shown, written.ptr);
}

// The part before the point must have at least one digit, and so must the part after a point. So
// ".5", "5.", "-" and "" all fail before front() is reached, and "--5" fails because "-5" is not
// all digits.
std::optional<double> ParseDecimalText(std::string_view text)
{
    const std::string_view digits = Unsigned(text);
    const std::size_t point = digits.find('.');
    if (!AllDigits(digits.substr(0, point)) ||
        (point != std::string_view::npos && !AllDigits(digits.substr(point + 1))))
        return std::nullopt;
    if (text.front() == '+')  // from_chars takes a minus only
        text.remove_prefix(1);
    double value = 0;
    const std::from_chars_result read = std::from_chars(text.data(), text.data() + text.size(), value);
    if (read.ec != std::errc() || read.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The colon must sit at position 1 or 2, with exactly two digits after it. Example: "-5:30" gives
// -(5·60+30) = -330. "18:00" gives 1080, the largest allowed; "18:01" and "+:30" fail.
std::optional<int> ParseUtcOffsetText(std::string_view text)
{
    int sign = 1;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        sign = text.front() == '-' ? -1 : 1;
        text.remove_prefix(1);
    }
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos || colon == 0 || colon > 2 || text.size() != colon + 3)
        return std::nullopt;
    int hours = 0;
    int minutes = 0;
    for (char c : text.substr(0, colon)) {
        if (c < '0' || c > '9')
            return std::nullopt;
        hours = hours * 10 + (c - '0');
    }
    for (char c : text.substr(colon + 1)) {
        if (c < '0' || c > '9')
            return std::nullopt;
        minutes = minutes * 10 + (c - '0');
    }
    const int total = hours * 60 + minutes;
    if (minutes > 59 || total > kLargestUtcOffsetMinutes)
        return std::nullopt;
    return sign * total;
}

// An empty text or a lone sign fails AllDigits before front() is read. Too many digits, such as
// "99999999999", makes from_chars report out of range, which gives nothing.
std::optional<int> ParseWholeText(std::string_view text)
{
    const std::string_view digits = Unsigned(text);
    int value = 0;
    if (!AllDigits(digits))
        return std::nullopt;
    if (text.front() == '+')
        text.remove_prefix(1);
    const std::from_chars_result read = std::from_chars(text.data(), text.data() + text.size(), value);
    if (read.ec != std::errc() || read.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

// "7.3.1985" gives {7, 3, 1985}. A third dot ends up in the year part, which then is not all
// digits, so the text fails. With no dot at all, second stays npos.
std::optional<DateFields> ParseDateText(std::string_view text)
{
    const std::size_t first = text.find('.');
    const std::size_t second = first == std::string_view::npos ? first : text.find('.', first + 1);
    if (second == std::string_view::npos)
        return std::nullopt;
    const std::string_view day = text.substr(0, first);
    const std::string_view month = text.substr(first + 1, second - first - 1);
    const std::string_view year = text.substr(second + 1);
    if (!AllDigits(day) || !AllDigits(month) || !AllDigits(year) || day.size() > 2 || month.size() > 2 ||
        year.size() != 4)
        return std::nullopt;
    return DateFields{Number(day), Number(month), Number(year)};
}

std::string DateProblem(const DateFields& fields)
{
    if (!IsBirthYear(fields.year))
        return YearProblem(fields.year);
    // The %02d padding shows "31.2.1990" as "31.02.1990" in the reason; 48 bytes hold any three
    // ints.
    if (!MakeDate(fields.day, fields.month, fields.year)) {
        char shown[48];
        std::snprintf(shown, sizeof shown, "%02d.%02d.%04d", fields.day, fields.month, fields.year);
        return std::string("такой даты нет: ") + shown;
    }
    return {};
}

// The first failure found is the reason given, and the place is checked last. The time is checked
// here again because a Person can be built without ParseClockText.
std::string PersonProblem(const Person& person)
{
    if (!IsBirthYear(person.birth.year()))
        return YearProblem(person.birth.year());
    if (const NameTextFault fault = NameTextFaultOf(person.name); fault != NameTextFault::None)
        return "имя " + std::string(NameTextFaultReason(fault));
    if (const NameTextFault fault = NameTextFaultOf(person.surname); fault != NameTextFault::None)
        return "фамилия " + std::string(NameTextFaultReason(fault));
    if (Utf8Length(person.name) > static_cast<std::size_t>(kFirstNameMaxLength))
        return "имя «" + person.name + "» длиннее " + std::to_string(kFirstNameMaxLength) + " знаков";
    if (const std::optional<ClockTime>& time = person.birthTime;
        time && (time->hours < 0 || time->hours > 23 || time->minutes < 0 || time->minutes > 59))
        return "время рождения " + FormatClockTime(*time) + " не существует";
    if (person.birthPlace)
        return PlaceProblem(*person.birthPlace);
    return {};
}

// "Иван" and "Петров" give "Иван Петров", and a surname alone gives "Петров". With no names, the
// note's first line is used, trimmed: "Дочь\nшкола" gives "Дочь".
std::string DisplayName(const Person& person)
{
    std::string names = person.name;
    if (!person.surname.empty())
        names += (names.empty() ? "" : " ") + person.surname;
    if (!names.empty())
        return names;
    const std::string_view note = Trimmed(std::string_view(person.note).substr(0, person.note.find('\n')));
    return note.empty() ? "Без имени" : std::string(note);
}

std::string PersonLine(const Person& person) { return DisplayName(person) + ", " + FormatDate(person.birth); }

std::string CountOfPeople(long long count) { return RussianCount(count, kPersonForms); }

}  // namespace orbilune
