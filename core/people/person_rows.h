#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/people/person.h"
#include "core/people/sqlite_statement.h"

// How a person lies in a row of the book's table: the columns read, the identity looked up, and
// the one statement that puts a person in. For the store's own use.

namespace orbilune {

// The columns ReadPerson reads, in its order.
inline constexpr std::string_view kPersonColumns =
    "id, day, month, year, name, surname, note, opened, birth_time, place_name, latitude, longitude, zone, utc_offset";

// The same for a file of layout version 1, opened only to be read and so never brought up to date:
// nobody in it has a birth time or place.
inline constexpr std::string_view kPersonColumnsOfVersion1 =
    "id, day, month, year, name, surname, note, opened, NULL, NULL, NULL, NULL, NULL, NULL";

// The order of every list: surname, first name, date.
inline constexpr std::string_view kByName = " ORDER BY surname_key, name_key, year, month, day, id";

// What makes two rows one person: the date, the folded names and BirthKey (the table's unique index).
inline constexpr std::string_view kIdentity =
    "year = ? AND month = ? AND day = ? AND name_key = ? AND surname_key = ? AND birth_key = ?";

// Binds the six values of kIdentity from `first` on.
Statement& BindIdentity(Statement& s, int first, const Person& person);

// Binds birth_time, place_name, latitude, longitude, zone and utc_offset from `first` on, each
// NULL when unknown.
Statement& BindBirth(Statement& s, int first, const Person& person);

// Reads the columns of kPersonColumns; none when the stored date does not exist (a file written by
// hand: the table's checks allow 31.02).
std::optional<Person> ReadPerson(const Statement& s);

// "SELECT <kPersonColumns> FROM person WHERE <condition>".
std::string SelectPeople(std::string_view condition);

// The one way a person enters the file: a new one gets a new id; one put back keeps its id and
// its place among the recent. Prepared once, run for as many people as needed.
class PersonInsert {
public:
    enum Kind { New, PutBack };

    PersonInsert(sqlite3* db, Kind kind);

    // The SQLite result of the insert.
    int operator()(const Person& person);

private:
    Kind m_kind;
    Statement m_statement;
};

}  // namespace orbilune
