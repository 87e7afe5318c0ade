/*
 * Maps a Person onto rows of the person table and back. The binding functions fill parameters from
 * a given index, in the order of kIdentity and of the INSERT column list. ReadPerson reads by the
 * positions of kPersonColumns, so those positions, the INSERT list and the binders must stay in
 * step. PersonInsert prepares its INSERT once and resets it after each row, so one object serves a
 * whole import.
 */
#include "core/people/person_rows.h"

#include <utility>

namespace orbilune {

// Binds the folded names, so "ИВАН" and "Иван" both store the key "иван". This matches the first
// six INSERT columns as well as kIdentity.
Statement& BindIdentity(Statement& s, int first, const Person& person)
{
    return s.bind(first, person.birth.year())
        .bind(first + 1, person.birth.month())
        .bind(first + 2, person.birth.day())
        .bind(first + 3, FoldText(person.name))
        .bind(first + 4, FoldText(person.surname))
        .bind(first + 5, BirthKey(person));
}

Statement& BindBirth(Statement& s, int first, const Person& person)
{
    // Stored as minutes since midnight: 9:05 is stored as 545.
    if (person.birthTime)
        s.bind(first, person.birthTime->hours * 60 + person.birthTime->minutes);
    else
        s.bindNull(first);
    // Without a place, all five place columns from first+1 to first+5 are bound NULL.
    if (!person.birthPlace) {
        for (int column = first + 1; column <= first + 5; ++column)
            s.bindNull(column);
        return s;
    }
    const BirthPlace& where = person.birthPlace->where;
    s.bind(first + 1, person.birthPlace->name).bind(first + 2, where.latitude).bind(first + 3, where.longitude);
    s.bind(first + 4, where.zone);
    return where.offsetMinutes ? s.bind(first + 5, *where.offsetMinutes) : s.bindNull(first + 5);
}

std::optional<Person> ReadPerson(const Statement& s)
{
    // Columns 1, 2 and 3 are day, month and year, in the order MakeDate takes them.
    const std::optional<CivilDate> birth =
        MakeDate(static_cast<int>(s.integer(1)), static_cast<int>(s.integer(2)), static_cast<int>(s.integer(3)));
    if (!birth)
        return std::nullopt;
    Person person;
    person.id = s.integer(0);
    person.birth = *birth;
    person.name = s.text(4);
    person.surname = s.text(5);
    person.note = s.text(6);
    person.openedOrder = s.integer(7);
    if (!s.isNull(8)) {
        const auto minutes = static_cast<int>(s.integer(8));  // 0..1439 by the table's check
        person.birthTime = ClockTime{minutes / 60, minutes % 60};
    }
    // A place is known by its coordinates; the table keeps the rest beside them.
    if (!s.isNull(10) && !s.isNull(11)) {
        BirthPlace where{s.real(10), s.real(11), s.text(12), std::nullopt};
        if (!s.isNull(13))
            where.offsetMinutes = static_cast<int>(s.integer(13));
        person.birthPlace = PersonPlace{s.text(9), std::move(where)};
    }
    return person;
}

// The condition is appended as it stands; callers put values in through ? placeholders bound
// later.
std::string SelectPeople(std::string_view condition)
{
    return std::string("SELECT ").append(kPersonColumns).append(" FROM person WHERE ").append(condition);
}

// New leaves the id to SQLite. PutBack also writes the opened order and the id, as parameters 16
// and 17.
PersonInsert::PersonInsert(sqlite3* db, Kind kind)
    : m_kind(kind),
      m_statement(db, kind == New
                          ? "INSERT INTO person (year, month, day, name_key, surname_key, birth_key, name, surname,"
                            " note, birth_time, place_name, latitude, longitude, zone, utc_offset)"
                            " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"
                          : "INSERT INTO person (year, month, day, name_key, surname_key, birth_key, name, surname,"
                            " note, birth_time, place_name, latitude, longitude, zone, utc_offset, opened, id)"
                            " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
{}

// Parameters 1–6 hold the identity, 7–9 the names and note, and 10–15 the birth data. A prepare or
// bind failure comes back through step(). reset() clears the bindings so that the next person
// starts clean.
int PersonInsert::operator()(const Person& person)
{
    BindIdentity(m_statement, 1, person).bind(7, person.name).bind(8, person.surname).bind(9, person.note);
    BindBirth(m_statement, 10, person);
    if (m_kind == PutBack)
        m_statement.bind(16, person.openedOrder).bind(17, person.id);
    const int rc = m_statement.step();
    m_statement.reset();
    return rc;
}

}  // namespace orbilune
