#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/calendar.h"

namespace orbilune {

// One person of the people book: the birth date and names as the main window takes them, and a
// note of the user's own ("Дочь", "коллега").
struct Person {
    std::int64_t id = 0;  // given by the book; 0 for a person not stored yet
    CivilDate birth;
    std::string name;
    std::string surname;
    std::string note;
    std::int64_t openedOrder = 0;  // grows with every opening; 0 for a person never opened
};

// Text as the book compares and searches it: letters in lower case, ё as е, every run of white
// space as one blank, none at either end. Latin and Cyrillic letters both fold; bytes that are not
// UTF-8 become the replacement character. Two people with the same date and the same folded first
// name and surname are one person to the book.
std::string FoldText(std::string_view text);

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
// not one line of UTF-8, a first name longer than kFirstNameMaxLength), in Russian; empty when it
// can. The note may hold line breaks.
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
