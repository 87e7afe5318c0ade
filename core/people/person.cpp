#include "core/people/person.h"

#include <cstdio>

#include "core/base/name_length.h"
#include "core/base/typed_text.h"
#include "core/base/utf8.h"

namespace orbilune {
namespace {

std::string YearProblem(int year)
{
    return "год " + std::to_string(year) + " вне списка лет (" + std::to_string(kFirstBirthYear) + "–" +
           std::to_string(kLastBirthYear) + ")";
}

bool IsSpace(char32_t c)
{
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\v' || c == U'\f' || c == 0xA0;
}

char32_t LowerCase(char32_t c)
{
    if (c >= U'A' && c <= U'Z')
        return c + 0x20;
    if (c >= U'А' && c <= U'Я')
        return c + 0x20;
    if (c == U'Ё' || c == U'ё')
        return U'е';
    if (c >= 0x400 && c <= 0x40F)  // Ѐ..Џ: Ukrainian, Belarusian and Serbian letters
        return c + 0x50;
    if (c >= 0x490 && c <= 0x4BF && c % 2 == 0)  // Ґ, Ғ, Ҳ ...: each capital before its small letter
        return c + 1;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)  // À..Þ without ×
        return c + 0x20;
    return c;
}

std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

bool AllDigits(std::string_view text)
{
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return !text.empty();
}

int Number(std::string_view digits)
{
    int value = 0;
    for (char c : digits)
        value = value * 10 + (c - '0');
    return value;
}

}  // namespace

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

Person Normalized(Person person)
{
    person.name = std::string(Trimmed(person.name));
    person.surname = std::string(Trimmed(person.surname));
    person.note = std::string(Trimmed(person.note));
    return person;
}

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
    if (!MakeDate(fields.day, fields.month, fields.year)) {
        char shown[48];
        std::snprintf(shown, sizeof shown, "%02d.%02d.%04d", fields.day, fields.month, fields.year);
        return std::string("такой даты нет: ") + shown;
    }
    return {};
}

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
    return {};
}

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

std::string CountOfPeople(long long count)
{
    // After 2, 3, 4 (but not 12, 13, 14) the word is "человека"; after every other number the
    // genitive plural "человек" is the same word as the singular.
    const long long lastTwo = (count < 0 ? -count : count) % 100;
    const long long last = lastTwo % 10;
    const bool few = last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14);
    return std::to_string(count) + (few ? " человека" : " человек");
}

}  // namespace orbilune
