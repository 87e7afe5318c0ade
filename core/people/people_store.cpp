#include "core/people/people_store.h"

#include <sqlite3.h>

#include <utility>

#include "core/people/people_search.h"
#include "core/people/sqlite_statement.h"

namespace orbilune {
namespace {

constexpr std::string_view kColumns = "id, day, month, year, name, surname, note, opened";
constexpr std::string_view kByName = " ORDER BY surname_key, name_key, year, month, day, id";
constexpr std::string_view kIdentity = "year = ? AND month = ? AND day = ? AND name_key = ? AND surname_key = ?";

// Binds the identity columns of kIdentity from `first` on.
Statement& BindIdentity(Statement& s, int first, const Person& person)
{
    return s.bind(first, person.birth.year())
        .bind(first + 1, person.birth.month())
        .bind(first + 2, person.birth.day())
        .bind(first + 3, FoldText(person.name))
        .bind(first + 4, FoldText(person.surname));
}

// Reads the columns of kColumns; none when the stored date does not exist (a file written by
// hand: the table's checks allow 31.02).
std::optional<Person> ReadPerson(const Statement& s)
{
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
    return person;
}

// "SELECT <kColumns> FROM person WHERE <condition>".
std::string SelectPeople(std::string_view condition)
{
    return std::string("SELECT ").append(kColumns).append(" FROM person WHERE ").append(condition);
}

// The one way a person enters the file: a new one gets a new id; one put back keeps its id and
// its place among the recent. Prepared once, run for as many people as needed.
class PersonInsert {
public:
    enum Kind { New, PutBack };

    PersonInsert(sqlite3* db, Kind kind)
        : m_kind(kind),
          m_statement(db, kind == New
                              ? "INSERT INTO person (year, month, day, name_key, surname_key, name, surname, note)"
                                " VALUES (?, ?, ?, ?, ?, ?, ?, ?)"
                              : "INSERT INTO person (year, month, day, name_key, surname_key, name, surname, note,"
                                " opened, id) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
    {}

    int operator()(const Person& person)
    {
        BindIdentity(m_statement, 1, person).bind(6, person.name).bind(7, person.surname).bind(8, person.note);
        if (m_kind == PutBack)
            m_statement.bind(9, person.openedOrder).bind(10, person.id);
        const int rc = m_statement.step();
        m_statement.reset();
        return rc;
    }

private:
    Kind m_kind;
    Statement m_statement;
};

}  // namespace

PeopleStore::PeopleStore(std::string path, StoreLimits limits) : m_file(std::move(path), limits) {}

template <typename T>
Result<T> PeopleStore::finish(const BookMessages& messages, T value)
{
    m_notice = messages.failed ? std::string() : messages.text;
    if (messages.failed)
        return Failed{messages.text};
    return value;
}

Result<> PeopleStore::finish(const BookMessages& messages)
{
    m_notice = messages.failed ? std::string() : messages.text;
    if (messages.failed)
        return Failed{messages.text};
    return {};
}

Result<> PeopleStore::open()
{
    BookMessages messages;
    m_file.ensureOpen(false, messages);
    return finish(messages);
}

int PeopleStore::schemaVersion() { return m_file.schemaVersion(); }

template <typename Bind>
Result<std::vector<Person>> PeopleStore::select(std::string_view where, Bind bind, std::string_view order)
{
    BookMessages messages;
    std::vector<Person> people;
    if (!m_file.ensureOpen(false, messages, "Список людей не прочитан.") || m_file.db() == nullptr)
        return finish(messages, std::move(people));
    std::string sql = "SELECT ";
    sql.append(kColumns).append(" FROM person ").append(where).append(order.empty() ? kByName : order);
    for (int attempt = 0;; ++attempt) {
        people.clear();
        Statement s(m_file.db(), sql);
        bind(s);
        int rc = SQLITE_ROW;
        while ((rc = s.step()) == SQLITE_ROW) {
            std::optional<Person> person = ReadPerson(s);
            if (!person) {
                // The file stays as it is: the user may mend the date with another tool.
                char shown[80];
                std::snprintf(shown,
                              sizeof shown,
                              "%02lld.%02lld.%04lld",
                              static_cast<long long>(s.integer(1)),
                              static_cast<long long>(s.integer(2)),
                              static_cast<long long>(s.integer(3)));
                messages.failWith(std::string("В книге людей записана несуществующая дата ") + shown + ".");
                messages.failWith("Список людей не прочитан.");
                return finish(messages, std::vector<Person>{});
            }
            people.push_back(std::move(*person));
        }
        if (rc == SQLITE_DONE)
            return finish(messages, std::move(people));
        if (IsBusy(rc) && attempt < kRetries) {
            PauseBeforeRetry(attempt);
            continue;
        }
        m_file.fail(rc, "Список людей не прочитан.", messages);
        return finish(messages, std::vector<Person>{});
    }
}

Result<std::vector<Person>> PeopleStore::list()
{
    return select("", [](Statement&) {});
}

Result<std::vector<Person>> PeopleStore::search(std::string_view text)
{
    Result<std::vector<Person>> everyone = list();
    if (!everyone)
        return everyone;
    const SearchablePeople searchable(std::move(*everyone));
    std::vector<Person> found;
    for (std::size_t position : searchable.find(text))
        found.push_back(searchable.people()[position]);
    return found;
}

Result<std::vector<Person>> PeopleStore::findByName(std::string_view text)
{
    const std::string key = FoldText(text);
    return select("WHERE ?1 <> '' AND (name_key || ' ' || surname_key = ?1 OR surname_key || ' ' || name_key = ?1"
                  " OR name_key = ?1 OR surname_key = ?1)",
                  [&key](Statement& s) { s.bind(1, key); });
}

Result<std::vector<Person>> PeopleStore::recent(int count)
{
    return select(
        "WHERE opened > 0", [count](Statement& s) { s.bind(1, count); }, " ORDER BY opened DESC LIMIT ?");
}

Result<std::optional<Person>> PeopleStore::find(std::int64_t id)
{
    Result<std::vector<Person>> found = select("WHERE id = ?", [id](Statement& s) { s.bind(1, id); });
    if (!found)
        return Failed{found.reason()};
    if (found->empty())
        return std::optional<Person>();
    return std::optional<Person>(std::move(found->front()));
}

Result<Added> PeopleStore::add(const Person& given)
{
    BookMessages messages;
    const Person person = Normalized(given);
    if (const std::string problem = PersonProblem(person); !problem.empty()) {
        messages.failWith("Человек не сохранен: " + problem + ".");
        return finish(messages, Added{});
    }
    if (!m_file.ensureWritable(true, messages, "Человек не сохранен."))
        return finish(messages, Added{});
    sqlite3* const db = m_file.db();
    Added added;
    const int written = RunWriteTransaction(db, [&] {
        Statement same(db, SelectPeople(kIdentity));
        int rc = BindIdentity(same, 1, person).step();
        if (rc == SQLITE_ROW) {
            added = {AddStatus::AlreadyThere, ReadPerson(same).value()};  // matched by a date that exists
            return SQLITE_OK;
        }
        if (rc != SQLITE_DONE)
            return rc;
        rc = PersonInsert(db, PersonInsert::New)(person);
        added = {AddStatus::Added, person};
        added.person.id = sqlite3_last_insert_rowid(db);
        return rc;
    });
    if (written != SQLITE_OK)
        m_file.fail(written, "Человек не сохранен.", messages);
    return finish(messages, std::move(added));
}

Result<> PeopleStore::update(const Person& given)
{
    BookMessages messages;
    const Person person = Normalized(given);
    if (const std::string problem = PersonProblem(person); !problem.empty()) {
        messages.failWith("Изменения не сохранены: " + problem + ".");
        return finish(messages);
    }
    if (!m_file.ensureWritable(true, messages, "Изменения не сохранены."))
        return finish(messages);
    sqlite3* const db = m_file.db();
    std::string clash;
    bool gone = false;
    const int written = RunWriteTransaction(db, [&] {
        Statement other(db, SelectPeople(std::string("id <> ? AND ").append(kIdentity)));
        int rc = BindIdentity(other.bind(1, person.id), 2, person).step();
        if (rc == SQLITE_ROW) {
            clash = PersonLine(ReadPerson(other).value());  // matched by a date that exists
            return SQLITE_OK;
        }
        if (rc != SQLITE_DONE)
            return rc;
        Statement change(db,
                         "UPDATE person SET year = ?, month = ?, day = ?, name_key = ?, surname_key = ?, name = ?,"
                         " surname = ?, note = ? WHERE id = ?");
        rc = BindIdentity(change, 1, person)
                 .bind(6, person.name)
                 .bind(7, person.surname)
                 .bind(8, person.note)
                 .bind(9, person.id)
                 .step();
        gone = rc == SQLITE_DONE && sqlite3_changes(db) == 0;
        return rc;
    });
    if (written != SQLITE_OK)
        m_file.fail(written, "Изменения не сохранены.", messages);
    else if (!clash.empty())
        messages.failWith("В книге уже есть " + clash + ". Изменения не сохранены.");
    else if (gone)
        messages.failWith("Этого человека в книге уже нет: его удалили в другом окне. Изменения не сохранены.");
    return finish(messages);
}

Result<> PeopleStore::remove(std::int64_t id)
{
    BookMessages messages;
    if (!m_file.ensureWritable(false, messages, "Человек не удален.") || m_file.db() == nullptr)
        return finish(messages);
    sqlite3* const db = m_file.db();
    const int written =
        RunWriteTransaction(db, [&] { return Statement(db, "DELETE FROM person WHERE id = ?").bind(1, id).step(); });
    if (written != SQLITE_OK)
        m_file.fail(written, "Человек не удален.", messages);
    return finish(messages);
}

Result<> PeopleStore::restore(const Person& given)
{
    BookMessages messages;
    const Person person = Normalized(given);
    if (!m_file.ensureWritable(true, messages, "Человек не возвращен в книгу."))
        return finish(messages);
    sqlite3* const db = m_file.db();
    std::string clash;
    const int written = RunWriteTransaction(db, [&] {
        Statement same(db, SelectPeople(std::string("id = ? OR ").append(kIdentity)));
        const int rc = BindIdentity(same.bind(1, person.id), 2, person).step();
        if (rc == SQLITE_ROW) {
            // A row with a date that does not exist can only be this person's own, found by id.
            const std::optional<Person> there = ReadPerson(same);
            if (there && there->id != person.id)
                clash = PersonLine(*there);
            return SQLITE_OK;
        }
        if (rc != SQLITE_DONE)
            return rc;
        return PersonInsert(db, PersonInsert::PutBack)(person);
    });
    if (written != SQLITE_OK)
        m_file.fail(written, "Человек не возвращен в книгу.", messages);
    else if (!clash.empty())
        messages.failWith("В книге уже есть " + clash + ". Удаленный человек не возвращен.");
    return finish(messages);
}

Result<> PeopleStore::markOpened(std::int64_t id)
{
    BookMessages messages;
    if (!m_file.ensureWritable(false, messages, "Список недавних людей не обновлен.") || m_file.db() == nullptr)
        return finish(messages);
    sqlite3* const db = m_file.db();
    const int written = RunWriteTransaction(db, [&] {
        return Statement(db, "UPDATE person SET opened = (SELECT max(opened) FROM person) + 1 WHERE id = ?")
            .bind(1, id)
            .step();
    });
    if (written != SQLITE_OK)
        m_file.fail(written, "Список недавних людей не обновлен.", messages);
    return finish(messages);
}

Result<ImportCounts> PeopleStore::importPeople(const std::vector<Person>& given, NoteConflict conflict, bool dryRun)
{
    // Every person is checked before the file is touched.
    for (const Person& person : given) {
        const Person normalized = Normalized(person);
        if (const std::string problem = PersonProblem(normalized); !problem.empty()) {
            BookMessages messages;
            messages.failWith(PersonLine(normalized) + ": " + problem + ". Ничего не импортировано.");
            return finish(messages, ImportCounts{});
        }
    }
    return importPeople(
        [&given](const std::function<bool(const Person&)>& take) {
            for (const Person& person : given) {
                if (!take(person))
                    return;
            }
        },
        conflict,
        dryRun);
}

Result<ImportCounts> PeopleStore::importPeople(const PeopleSource& source, NoteConflict conflict, bool dryRun,
                                               const std::atomic<bool>* cancel)
{
    BookMessages messages;
    const auto cancelled = [cancel] { return cancel != nullptr && cancel->load(std::memory_order_relaxed); };
    const std::string_view nothing = "Ничего не импортировано.";
    if (!m_file.ensureWritable(!dryRun, messages, nothing))
        return finish(messages, ImportCounts{});
    sqlite3* const db = m_file.db();
    std::string problem;
    if (db == nullptr) {  // a dry run before the book has a file: everyone would be new
        ImportCounts counts;
        source([&](const Person& given) {
            const Person person = Normalized(given);
            problem = PersonProblem(person);
            if (!problem.empty())
                problem = PersonLine(person) + ": " + problem + ". ";
            counts.added += problem.empty() ? 1 : 0;
            return problem.empty() && !cancelled();
        });
        if (!problem.empty())
            messages.failWith(problem + std::string(nothing));
        else if (cancelled())
            messages.failWith("Импорт отменен. " + std::string(nothing));
        return finish(messages, counts);
    }
    // Many people are stored through a cache large enough for the indexes they change, so that
    // pages are not written out again and again; the cache shrinks back afterwards.
    Exec(db, "PRAGMA cache_size = -65536");
    ImportCounts counts;
    const int written = RunWriteTransaction(
        db,
        [&] {
            counts = {};
            Statement same(db, std::string("SELECT id, note FROM person WHERE ").append(kIdentity));
            PersonInsert insert(db, PersonInsert::New);
            Statement replace(db, "UPDATE person SET note = ? WHERE id = ?");
            int rc = SQLITE_OK;
            source([&](const Person& given) {
                Person person = Normalized(given);
                if (problem = PersonProblem(person); !problem.empty()) {
                    problem = PersonLine(person) + ": " + problem + ". ";
                    return false;
                }
                rc = BindIdentity(same, 1, person).step();
                if (rc == SQLITE_ROW) {
                    person.id = same.integer(0);
                    const std::string note = same.text(1);
                    same.reset();
                    rc = SQLITE_DONE;
                    if (person.note.empty() || person.note == note) {
                        ++counts.unchanged;
                    } else if (++counts.notesDiffer; conflict == NoteConflict::KeepBookNote) {
                        ++counts.unchanged;
                    } else {
                        rc = replace.bind(1, person.note).bind(2, person.id).step();
                        replace.reset();
                        ++counts.notesReplaced;
                    }
                } else if (rc == SQLITE_DONE) {
                    same.reset();
                    rc = insert(person);
                    ++counts.added;
                }
                return rc == SQLITE_DONE && !cancelled();
            });
            if (rc != SQLITE_DONE && rc != SQLITE_OK)
                return rc;
            // A stop for a bad person or a cancel: rolled back, but no fault of the file.
            return problem.empty() && !cancelled() ? SQLITE_OK : SQLITE_ABORT;
        },
        !dryRun);
    Exec(db, "PRAGMA cache_size = -2000");
    if (!problem.empty()) {
        messages.failWith(problem + std::string(nothing));
        counts = {};
    } else if (cancelled()) {
        messages.failWith("Импорт отменен. " + std::string(nothing));
        counts = {};
    } else if (written != SQLITE_OK) {
        counts = {};
        m_file.fail(written, nothing, messages);
    }
    return finish(messages, counts);
}

}  // namespace orbilune
