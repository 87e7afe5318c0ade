#include "core/people/people_store.h"

#include <sqlite3.h>

#include <utility>

#include "core/people/people_search.h"
#include "core/people/person_rows.h"
#include "core/people/sqlite_statement.h"

namespace orbilune {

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
    sql.append(m_file.schemaVersion() < 2 ? kPersonColumnsOfVersion1 : kPersonColumns)
        .append(" FROM person ")
        .append(where)
        .append(order.empty() ? kByName : order);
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
                         "UPDATE person SET year = ?, month = ?, day = ?, name_key = ?, surname_key = ?, birth_key = ?,"
                         " name = ?, surname = ?, note = ?, birth_time = ?, place_name = ?, latitude = ?,"
                         " longitude = ?, zone = ?, utc_offset = ? WHERE id = ?");
        BindIdentity(change, 1, person).bind(7, person.name).bind(8, person.surname).bind(9, person.note);
        rc = BindBirth(change, 10, person).bind(16, person.id).step();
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
