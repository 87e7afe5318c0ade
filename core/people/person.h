#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/calendar.h"
#include "core/sky/birth_time.h"

namespace orbilune {

// Where a person was born: the place as the user or the atlas wrote it ("Москва, Москва, Россия";
// it may be empty), and its coordinates and clock.
struct PersonPlace {
    std::string name;
    BirthPlace where;
    friend bool operator==(const PersonPlace&, const PersonPlace&) = default;
};

// One person of the people book: the birth date and names as the main window takes them, a note
// of the user's own ("Дочь", "коллега"), and, when known, the clock time and place of the birth.
struct Person {
    std::int64_t id = 0;  // given by the book; 0 for a person not stored yet
    CivilDate birth;
    std::string name;
    std::string surname;
    std::string note;
    std::int64_t openedOrder = 0;  // grows with every opening; 0 for a person never opened
    std::optional<ClockTime> birthTime{};
    std::optional<PersonPlace> birthPlace{};
};

// Text as the book compares and searches it: letters in lower case, ё as е, every run of white
// space as one blank, none at either end. Latin and Cyrillic letters both fold; bytes that are not
// UTF-8 become the replacement character. Two people with the same date, the same folded first
// name and surname and the same BirthKey are one person to the book.
std::string FoldText(std::string_view text);

// The birth time and place as the book tells people apart by them: empty when neither is known,
// otherwise the time, the coordinates, the zone and the offset override in one line. The place's
// name is not part of it: it only says how the place is written.
std::string BirthKey(const Person& person);

// The place name is one line of at most this many characters.
inline constexpr int kPlaceNameMaxLength = 200;

// Offsets from UT beyond this many minutes either way are no clock's.
inline constexpr int kLargestUtcOffsetMinutes = 18 * 60;

// "09:05" or "9:05": hours of one or two digits, minutes of two, the time existing (00:00–23:59).
std::optional<ClockTime> ParseClockText(std::string_view text);

// A coordinate in degrees in the fewest digits that read back to the same number, with a point
// as the decimal separator: "55.7558", "-0.1276", "37".
std::string FormatCoordinate(double degrees);

// A number written as "-33.8688", "55", "+37.6": an optional sign, digits, and an optional point
// with digits after it. No comma, exponent or blank is taken.
std::optional<double> ParseDecimalText(std::string_view text);

// An offset from UT as clocks write it: "+03:00", "-5:30", "03:00" (east positive), in minutes,
// at most kLargestUtcOffsetMinutes either way.
std::optional<int> ParseUtcOffsetText(std::string_view text);

// A whole number with an optional sign: "180", "-300".
std::optional<int> ParseWholeText(std::string_view text);

// Trims white space at both ends of the names and the note: what the book stores.
Person Normalized(Person person);

// The numbers of a date as written, before anything says the date exists.
struct DateFields {
    int day = 0;
    int month = 0;
    int year = 0;
    friend bool operator==(const DateFields&, const DateFields&) = default;
};

// "15.03.1985" or "7.3.1985": day and month of one or two digits, a four-digit year. Only the form
// is checked: the date may not exist and the year may lie outside the birth years.
std::optional<DateFields> ParseDateText(std::string_view text);

// Why the numbers make no birth date the book can take (a year outside the birth years, a date
// that does not exist), in Russian; empty when they do, and MakeDate then gives the date.
std::string DateProblem(const DateFields& fields);

// Why the book cannot take the person (a year outside the birth years, a name or surname that is
// not one line of UTF-8, a first name longer than kFirstNameMaxLength, a time that does not exist,
// a place off the globe, without a zone or an offset, with a zone that is no zone name, an offset
// beyond kLargestUtcOffsetMinutes, a place name that is not one line or is too long), in Russian;
// empty when it can. The note may hold line breaks.
std::string PersonProblem(const Person& person);

// How the person is named in lists and menus: "Иван Петров", the note's first line for a person
// without names, or "Без имени".
std::string DisplayName(const Person& person);

// "Иван Петров, 15.03.1985": the person in messages and menu items.
std::string PersonLine(const Person& person);

// A number of people with the word in the case Russian asks for after it: "1 человек",
// "3 человека", "5 человек", "21 человек", "12 человек".
std::string CountOfPeople(long long count);

}  // namespace orbilune
