#include "core/people/people_store.h"

#include <sqlite3.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>
#include <thread>
#include <utility>

#include "core/people/people_search.h"

namespace orbilune {
namespace {

namespace fs = std::filesystem;

// A lock held by another program is waited for this long, and a transaction that still meets one
// is tried again a few times.
constexpr int kBusyTimeoutMs = 2000;
constexpr int kRetries = 4;

// The layout of each version, as the step that makes it from the one before. A new version adds a
// step here and never changes an old one; files are brought up to date one step at a time.
struct MigrationStep {
    int version;
    const char* sql;
};
constexpr MigrationStep kMigrations[] = {
    {1,
     "CREATE TABLE person ("
     " id INTEGER PRIMARY KEY AUTOINCREMENT,"
     " day INTEGER NOT NULL CHECK (day BETWEEN 1 AND 31),"
     " month INTEGER NOT NULL CHECK (month BETWEEN 1 AND 12),"
     " year INTEGER NOT NULL,"
     " name TEXT NOT NULL,"
     " surname TEXT NOT NULL,"
     " note TEXT NOT NULL,"
     " name_key TEXT NOT NULL,"     // the name folded as FoldText folds it
     " surname_key TEXT NOT NULL,"  // the surname folded
     " opened INTEGER NOT NULL DEFAULT 0);"
     "CREATE UNIQUE INDEX person_identity ON person (year, month, day, name_key, surname_key);"
     "CREATE INDEX person_order ON person (surname_key, name_key, year, month, day);"
     "CREATE INDEX person_opened ON person (opened) WHERE opened > 0;"},
};
static_assert(std::size(kMigrations) == kPeopleSchemaVersion);

constexpr std::string_view kColumns = "id, day, month, year, name, surname, note, opened";
constexpr std::string_view kByName = " ORDER BY surname_key, name_key, year, month, day, id";
constexpr std::string_view kIdentity = "year = ? AND month = ? AND day = ? AND name_key = ? AND surname_key = ?";

// One prepared statement; values only ever reach SQL through its bindings.
class Statement {
public:
    Statement(sqlite3* db, std::string_view sql)
    {
        m_rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &m_statement, nullptr);
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(int index, std::string_view text)
    {
        if (m_rc == SQLITE_OK)
            m_rc = sqlite3_bind_text(m_statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& bind(int index, std::int64_t value)
    {
        if (m_rc == SQLITE_OK)
            m_rc = sqlite3_bind_int64(m_statement, index, value);
        return *this;
    }
    Statement& bind(int index, int value) { return bind(index, static_cast<std::int64_t>(value)); }

    // The identity columns of kIdentity from `first` on.
    Statement& bindIdentity(int first, const Person& person)
    {
        return bind(first, person.birth.year())
            .bind(first + 1, person.birth.month())
            .bind(first + 2, person.birth.day())
            .bind(first + 3, FoldText(person.name))
            .bind(first + 4, FoldText(person.surname));
    }

    int step() { return m_rc == SQLITE_OK ? sqlite3_step(m_statement) : m_rc; }
    // Ready for the next bindings.
    void reset()
    {
        sqlite3_reset(m_statement);
        sqlite3_clear_bindings(m_statement);
    }

    std::int64_t integer(int column) const { return sqlite3_column_int64(m_statement, column); }
    std::string text(int column) const
    {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
        return bytes == nullptr ? std::string() : std::string(bytes, sqlite3_column_bytes(m_statement, column));
    }

private:
    sqlite3_stmt* m_statement = nullptr;
    int m_rc = SQLITE_OK;
};

int Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

bool IsBusy(int rc) { return (rc & 0xFF) == SQLITE_BUSY || (rc & 0xFF) == SQLITE_LOCKED; }
bool IsBroken(int rc) { return (rc & 0xFF) == SQLITE_CORRUPT || (rc & 0xFF) == SQLITE_NOTADB; }
bool Done(int rc) { return rc == SQLITE_DONE || rc == SQLITE_OK; }

void Pause(int attempt) { std::this_thread::sleep_for(std::chrono::milliseconds(25 * (attempt + 1))); }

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

void Append(StoreOutcome& outcome, std::string_view sentence)
{
    if (sentence.empty())
        return;
    if (!outcome.message.empty())
        outcome.message += ' ';
    outcome.message += sentence;
}

std::string SystemReason(int error)
{
    switch (error) {
    case EACCES:
    case EPERM: return "нет прав доступа";
    case EROFS: return "диск доступен только для чтения";
    case ENOTDIR: return "часть пути не является папкой";
    case ENOSPC:
    case EDQUOT: return "на диске не осталось места";
    default: return std::string("ошибка системы: ") + std::strerror(error);
    }
}

std::string Describe(int rc, int error, const std::string& path)
{
    const std::string file = "«" + path + "»";
    const bool noRights = error == EACCES || error == EPERM || error == EROFS;
    const bool full = error == ENOSPC || error == EDQUOT;
    switch (rc & 0xFF) {
    case SQLITE_FULL: return "На диске не осталось места для книги людей " + file + ".";
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH: return "Нет прав на запись в книгу людей " + file + " или в ее папку.";
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return "Книга людей " + file + " занята другой программой; попробуйте еще раз чуть позже.";
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
        if (full)
            return "На диске не осталось места для книги людей " + file + ".";
        if (noRights || (rc & 0xFF) == SQLITE_CANTOPEN)
            return "Нет прав на запись в книгу людей " + file + " или в ее папку.";
        return "Не удалось прочитать или записать книгу людей " + file +
               (error != 0 ? " (" + SystemReason(error) + ")." : std::string("."));
    default: return "Ошибка книги людей " + file + ": " + sqlite3_errstr(rc) + ".";
    }
}

}  // namespace

enum class PeopleStore::FileState { Fresh, Ours, Newer, Foreign, Broken, Failed };

PeopleStore::PeopleStore(std::string path, StoreLimits limits) : m_path(std::move(path)), m_limits(limits) {}

PeopleStore::~PeopleStore() { close(); }

void PeopleStore::close()
{
    sqlite3_close(m_db);
    m_db = nullptr;
}

StoreOutcome PeopleStore::open()
{
    StoreOutcome outcome;
    ensureOpen(false, outcome);
    return outcome;
}

int PeopleStore::schemaVersion()
{
    if (m_db == nullptr)
        return 0;
    Statement s(m_db, "PRAGMA user_version");
    return s.step() == SQLITE_ROW ? static_cast<int>(s.integer(0)) : 0;
}

// Opens the file, or with `create` makes it (and its folder) when there is none. False with a
// message when the book cannot be used; true without a connection when there is no file yet.
bool PeopleStore::ensureOpen(bool create, StoreOutcome& outcome, std::string_view consequence)
{
    if (m_db != nullptr)
        return true;
    if (connect(create, outcome))
        return true;
    Append(outcome, consequence);
    return false;
}

bool PeopleStore::connect(bool create, StoreOutcome& outcome)
{
    if (m_path.empty()) {
        outcome.ok = false;
        Append(outcome, "Не найдена папка для данных программы (не задана домашняя папка), книга людей недоступна.");
        return false;
    }
    std::error_code error;
    const fs::file_status status = fs::status(m_path, error);
    if (error && status.type() != fs::file_type::not_found) {  // a folder that cannot be looked into
        outcome.ok = false;
        Append(outcome, "Не удалось открыть книгу людей «" + m_path + "»: " + SystemReason(error.value()) + ".");
        return false;
    }
    const bool exists = fs::exists(status);
    if (exists && fs::is_directory(status)) {
        outcome.ok = false;
        Append(outcome, "На месте книги людей «" + m_path + "» лежит папка.");
        return false;
    }
    if (!exists) {
        if (!create)
            return true;
        const fs::path folder = fs::path(m_path).parent_path();
        if (!folder.empty() && !fs::create_directories(folder, error) && error) {
            outcome.ok = false;
            Append(outcome,
                   "Не удалось создать папку «" + folder.string() +
                       "» для книги людей: " + SystemReason(error.value()) + ".");
            return false;
        }
    }

    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(m_path.c_str(), &db, SQLITE_OPEN_READWRITE | (exists ? 0 : SQLITE_OPEN_CREATE), nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        if (m_limits.maxPages > 0)
            rc = Exec(db, ("PRAGMA max_page_count = " + std::to_string(m_limits.maxPages)).c_str());
    }
    int version = 0;
    const FileState state = rc == SQLITE_OK ? inspect(db, version, rc) : FileState::Failed;
    switch (state) {
    case FileState::Failed:
        outcome.ok = false;
        Append(outcome, Describe(rc, db != nullptr ? sqlite3_system_errno(db) : 0, m_path));
        sqlite3_close(db);
        return false;
    case FileState::Newer:
        sqlite3_close(db);
        outcome.ok = false;
        Append(outcome,
               "Книгу людей «" + m_path + "» записала более новая версия Orbilune; эта версия ее не открывает.");
        return false;
    case FileState::Foreign:
    case FileState::Broken: sqlite3_close(db); return moveAside(outcome) && connect(create, outcome);
    case FileState::Fresh:
    case FileState::Ours: break;
    }

    m_db = db;
    if (version < kPeopleSchemaVersion) {
        rc = migrate();
        if (rc != SQLITE_OK) {
            outcome.ok = false;
            Append(outcome, Describe(rc, sqlite3_system_errno(m_db), m_path));
            close();
            return false;
        }
    }
    // Readers never wait for a writer, and a crash never leaves a half-written change. A file that
    // cannot be written keeps its mode and is still read.
    Exec(m_db, "PRAGMA journal_mode = WAL");
    Exec(m_db, "PRAGMA synchronous = FULL");
    return true;
}

// Tells a new file from the program's own, a newer one, and anything else.
PeopleStore::FileState PeopleStore::inspect(sqlite3* db, int& version, int& rc)
{
    Statement header(db,
                     "SELECT (SELECT application_id FROM pragma_application_id),"
                     " (SELECT user_version FROM pragma_user_version),"
                     " (SELECT count(*) FROM sqlite_schema),"
                     " (SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'person')");
    rc = header.step();
    if (rc != SQLITE_ROW)
        return IsBroken(rc) ? FileState::Broken : FileState::Failed;
    const std::int64_t application = header.integer(0);
    version = static_cast<int>(header.integer(1));
    const std::int64_t objects = header.integer(2);
    const bool hasPeople = header.integer(3) == 1;
    rc = SQLITE_OK;

    if (objects == 0 && version == 0 && (application == 0 || application == kPeopleApplicationId))
        return FileState::Fresh;
    if (application != kPeopleApplicationId)
        return FileState::Foreign;
    if (version > kPeopleSchemaVersion)
        return FileState::Newer;
    if (version < 1 || !hasPeople)
        return FileState::Broken;

    Statement check(db, "PRAGMA quick_check");
    rc = check.step();
    if (rc != SQLITE_ROW)
        return IsBroken(rc) ? FileState::Broken : FileState::Failed;
    rc = SQLITE_OK;
    return check.text(0) == "ok" ? FileState::Ours : FileState::Broken;
}

// Brings the layout up to date in one transaction, from the version the file holds when the
// transaction starts (another program may have done it meanwhile).
int PeopleStore::migrate()
{
    sqlite3* const db = m_db;
    return write([db] {
        Statement read(db, "PRAGMA user_version");
        int rc = read.step();
        if (rc != SQLITE_ROW)
            return rc;
        for (int version = static_cast<int>(read.integer(0)); version < kPeopleSchemaVersion; ++version) {
            if ((rc = Exec(db, kMigrations[version].sql)) != SQLITE_OK)
                return rc;
        }
        // PRAGMA takes no bound values; these are the program's own constants.
        rc = Exec(db, ("PRAGMA user_version = " + std::to_string(kPeopleSchemaVersion)).c_str());
        if (rc == SQLITE_OK)
            rc = Exec(db, ("PRAGMA application_id = " + std::to_string(kPeopleApplicationId)).c_str());
        return rc;
    });
}

bool PeopleStore::moveAside(StoreOutcome& outcome)
{
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string target = m_path + ".broken-" + stamp;
    std::error_code error;
    for (int n = 2; fs::exists(target, error); ++n)
        target = m_path + ".broken-" + stamp + "-" + std::to_string(n);

    fs::rename(m_path, target, error);
    if (error) {
        outcome.ok = false;
        Append(outcome,
               "Файл книги людей «" + m_path +
                   "» поврежден или записан другой программой, а отложить его не удалось (" +
                   SystemReason(error.value()) + "). Файл не тронут, книга людей недоступна.");
        return false;
    }
    // The file's log goes with it; the shared-memory index holds nothing of its own.
    std::error_code ignored;
    if (fs::exists(m_path + "-wal", ignored))
        fs::rename(m_path + "-wal", target + "-wal", ignored);
    fs::remove(m_path + "-shm", ignored);
    Append(outcome,
           "Файл книги людей «" + m_path + "» поврежден или записан другой программой. Он сохранен под именем «" +
               fs::path(target).filename().string() + "», а книга начата заново.");
    return true;
}

void PeopleStore::fail(int rc, std::string_view consequence, StoreOutcome& outcome)
{
    outcome.ok = false;
    if (IsBroken(rc)) {
        close();
        moveAside(outcome);
        outcome.ok = false;
    } else {
        Append(outcome, Describe(rc, m_db != nullptr ? sqlite3_system_errno(m_db) : 0, m_path));
    }
    Append(outcome, consequence);
}

// Runs `body` (returning an SQLite result code) in one write transaction, committed when it
// succeeds and `commit` is set, rolled back otherwise; tried again while another program holds
// the lock.
template <typename Body>
int PeopleStore::write(Body body, bool commit)
{
    for (int attempt = 0;; ++attempt) {
        int rc = Exec(m_db, "BEGIN IMMEDIATE");
        if (rc == SQLITE_OK) {
            rc = body();
            if (Done(rc) && commit)
                rc = Exec(m_db, "COMMIT");
            if (!Done(rc) || !commit)
                Exec(m_db, "ROLLBACK");
        }
        if (!IsBusy(rc) || attempt == kRetries)
            return Done(rc) ? SQLITE_OK : rc;
        Pause(attempt);
    }
}

template <typename Bind>
StoreResult<std::vector<Person>> PeopleStore::select(std::string_view where, Bind bind, std::string_view order)
{
    StoreResult<std::vector<Person>> result;
    if (!ensureOpen(false, result, "Список людей не прочитан.") || m_db == nullptr)
        return result;
    std::string sql = "SELECT ";
    sql.append(kColumns).append(" FROM person ").append(where).append(order.empty() ? kByName : order);
    for (int attempt = 0;; ++attempt) {
        result.value.clear();
        Statement s(m_db, sql);
        bind(s);
        int rc = SQLITE_ROW;
        while ((rc = s.step()) == SQLITE_ROW) {
            std::optional<Person> person = ReadPerson(s);
            if (!person) {
                // The file stays as it is: the user may mend the date with another tool.
                result.value.clear();
                result.ok = false;
                char shown[80];
                std::snprintf(shown,
                              sizeof shown,
                              "%02lld.%02lld.%04lld",
                              static_cast<long long>(s.integer(1)),
                              static_cast<long long>(s.integer(2)),
                              static_cast<long long>(s.integer(3)));
                Append(result, std::string("В книге людей записана несуществующая дата ") + shown + ".");
                Append(result, "Список людей не прочитан.");
                return result;
            }
            result.value.push_back(std::move(*person));
        }
        if (rc == SQLITE_DONE)
            return result;
        if (IsBusy(rc) && attempt < kRetries) {
            Pause(attempt);
            continue;
        }
        result.value.clear();
        fail(rc, "Список людей не прочитан.", result);
        return result;
    }
}

StoreResult<std::vector<Person>> PeopleStore::list()
{
    return select("", [](Statement&) {});
}

StoreResult<std::vector<Person>> PeopleStore::search(std::string_view text)
{
    StoreResult<std::vector<Person>> everyone = list();
    const SearchablePeople searchable(std::move(everyone.value));
    everyone.value.clear();
    for (std::size_t position : searchable.find(text))
        everyone.value.push_back(searchable.people()[position]);
    return everyone;
}

StoreResult<std::vector<Person>> PeopleStore::findByName(std::string_view text)
{
    const std::string key = FoldText(text);
    return select("WHERE ?1 <> '' AND (name_key || ' ' || surname_key = ?1 OR surname_key || ' ' || name_key = ?1"
                  " OR name_key = ?1 OR surname_key = ?1)",
                  [&key](Statement& s) { s.bind(1, key); });
}

StoreResult<std::vector<Person>> PeopleStore::recent(int count)
{
    return select(
        "WHERE opened > 0", [count](Statement& s) { s.bind(1, count); }, " ORDER BY opened DESC LIMIT ?");
}

StoreResult<std::optional<Person>> PeopleStore::find(std::int64_t id)
{
    StoreResult<std::vector<Person>> found = select("WHERE id = ?", [id](Statement& s) { s.bind(1, id); });
    StoreResult<std::optional<Person>> result;
    static_cast<StoreOutcome&>(result) = found;
    if (!found.value.empty())
        result.value = std::move(found.value.front());
    return result;
}

AddOutcome PeopleStore::add(const Person& given)
{
    AddOutcome outcome;
    const Person person = Normalized(given);
    if (const std::string problem = PersonProblem(person); !problem.empty()) {
        outcome.ok = false;
        Append(outcome, "Человек не сохранен: " + problem + ".");
        return outcome;
    }
    if (!ensureOpen(true, outcome, "Человек не сохранен."))
        return outcome;
    const int written = write([&] {
        Statement same(m_db, std::string("SELECT ").append(kColumns).append(" FROM person WHERE ").append(kIdentity));
        int rc = same.bindIdentity(1, person).step();
        if (rc == SQLITE_ROW) {
            outcome.status = AddStatus::AlreadyThere;
            outcome.person = ReadPerson(same).value();  // matched by a date that exists
            return SQLITE_OK;
        }
        if (rc != SQLITE_DONE)
            return rc;
        Statement insert(m_db,
                         "INSERT INTO person (year, month, day, name_key, surname_key, name, surname, note)"
                         " VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
        rc = insert.bindIdentity(1, person).bind(6, person.name).bind(7, person.surname).bind(8, person.note).step();
        outcome.status = AddStatus::Added;
        outcome.person = person;
        outcome.person.id = sqlite3_last_insert_rowid(m_db);
        return rc;
    });
    if (written != SQLITE_OK) {
        outcome.status = AddStatus::Failed;
        fail(written, "Человек не сохранен.", outcome);
    }
    return outcome;
}

StoreOutcome PeopleStore::update(const Person& given)
{
    StoreOutcome outcome;
    const Person person = Normalized(given);
    if (const std::string problem = PersonProblem(person); !problem.empty()) {
        outcome.ok = false;
        Append(outcome, "Изменения не сохранены: " + problem + ".");
        return outcome;
    }
    if (!ensureOpen(true, outcome, "Изменения не сохранены."))
        return outcome;
    std::string clash;
    bool gone = false;
    const int written = write([&] {
        Statement other(
            m_db, std::string("SELECT ").append(kColumns).append(" FROM person WHERE id <> ? AND ").append(kIdentity));
        int rc = other.bind(1, person.id).bindIdentity(2, person).step();
        if (rc == SQLITE_ROW) {
            clash = PersonLine(ReadPerson(other).value());  // matched by a date that exists
            return SQLITE_OK;
        }
        if (rc != SQLITE_DONE)
            return rc;
        Statement change(m_db,
                         "UPDATE person SET year = ?, month = ?, day = ?, name_key = ?, surname_key = ?, name = ?,"
                         " surname = ?, note = ? WHERE id = ?");
        rc = change.bindIdentity(1, person)
                 .bind(6, person.name)
                 .bind(7, person.surname)
                 .bind(8, person.note)
                 .bind(9, person.id)
                 .step();
        gone = rc == SQLITE_DONE && sqlite3_changes(m_db) == 0;
        return rc;
    });
    if (written != SQLITE_OK) {
        fail(written, "Изменения не сохранены.", outcome);
    } else if (!clash.empty()) {
        outcome.ok = false;
        Append(outcome, "В книге уже есть " + clash + ". Изменения не сохранены.");
    } else if (gone) {
        outcome.ok = false;
        Append(outcome, "Этого человека в книге уже нет: его удалили в другом окне. Изменения не сохранены.");
    }
    return outcome;
}

StoreOutcome PeopleStore::remove(std::int64_t id)
{
    StoreOutcome outcome;
    if (!ensureOpen(false, outcome, "Человек не удален.") || m_db == nullptr)
        return outcome;
    const int written = write([&] { return Statement(m_db, "DELETE FROM person WHERE id = ?").bind(1, id).step(); });
    if (written != SQLITE_OK)
        fail(written, "Человек не удален.", outcome);
    return outcome;
}

StoreOutcome PeopleStore::restore(const Person& given)
{
    StoreOutcome outcome;
    const Person person = Normalized(given);
    if (!ensureOpen(true, outcome, "Человек не возвращен в книгу."))
        return outcome;
    std::string clash;
    const int written = write([&] {
        Statement same(
            m_db, std::string("SELECT ").append(kColumns).append(" FROM person WHERE id = ? OR ").append(kIdentity));
        int rc = same.bind(1, person.id).bindIdentity(2, person).step();
        if (rc == SQLITE_ROW) {
            // A row with a date that does not exist can only be this person's own, found by id.
            const std::optional<Person> there = ReadPerson(same);
            if (there && there->id != person.id)
                clash = PersonLine(*there);
            return SQLITE_OK;
        }
        if (rc != SQLITE_DONE)
            return rc;
        Statement insert(m_db,
                         "INSERT INTO person (year, month, day, name_key, surname_key, name, surname, note, opened, id)"
                         " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        return insert.bindIdentity(1, person)
            .bind(6, person.name)
            .bind(7, person.surname)
            .bind(8, person.note)
            .bind(9, person.openedOrder)
            .bind(10, person.id)
            .step();
    });
    if (written != SQLITE_OK) {
        fail(written, "Человек не возвращен в книгу.", outcome);
    } else if (!clash.empty()) {
        outcome.ok = false;
        Append(outcome, "В книге уже есть " + clash + ". Удаленный человек не возвращен.");
    }
    return outcome;
}

StoreOutcome PeopleStore::markOpened(std::int64_t id)
{
    StoreOutcome outcome;
    if (!ensureOpen(false, outcome, "Список недавних людей не обновлен.") || m_db == nullptr)
        return outcome;
    const int written = write([&] {
        return Statement(m_db, "UPDATE person SET opened = (SELECT max(opened) FROM person) + 1 WHERE id = ?")
            .bind(1, id)
            .step();
    });
    if (written != SQLITE_OK)
        fail(written, "Список недавних людей не обновлен.", outcome);
    return outcome;
}

StoreResult<ImportCounts> PeopleStore::importPeople(const std::vector<Person>& given, NoteConflict conflict,
                                                    bool dryRun)
{
    StoreResult<ImportCounts> result;
    std::vector<Person> people;
    people.reserve(given.size());
    for (const Person& person : given) {
        people.push_back(Normalized(person));
        if (const std::string problem = PersonProblem(people.back()); !problem.empty()) {
            result.ok = false;
            Append(result, PersonLine(people.back()) + ": " + problem + ". Ничего не импортировано.");
            return result;
        }
    }
    if (!ensureOpen(!dryRun, result, "Ничего не импортировано."))
        return result;
    if (m_db == nullptr) {  // a dry run before the book has a file: everyone would be new
        result.value.added = static_cast<int>(people.size());
        return result;
    }
    const int written = write(
        [&] {
            ImportCounts counts;
            Statement same(m_db, std::string("SELECT id, note FROM person WHERE ").append(kIdentity));
            Statement insert(m_db,
                             "INSERT INTO person (year, month, day, name_key, surname_key, name, surname, note)"
                             " VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
            Statement replace(m_db, "UPDATE person SET note = ? WHERE id = ?");
            for (Person& person : people) {
                int rc = same.bindIdentity(1, person).step();
                if (rc == SQLITE_ROW) {
                    person.id = same.integer(0);
                    const std::string note = same.text(1);
                    same.reset();
                    if (person.note.empty() || person.note == note) {
                        ++counts.unchanged;
                        continue;
                    }
                    ++counts.notesDiffer;
                    if (conflict == NoteConflict::KeepBookNote) {
                        ++counts.unchanged;
                        continue;
                    }
                    rc = replace.bind(1, person.note).bind(2, person.id).step();
                    replace.reset();
                    ++counts.notesReplaced;
                } else if (rc == SQLITE_DONE) {
                    same.reset();
                    rc = insert.bindIdentity(1, person)
                             .bind(6, person.name)
                             .bind(7, person.surname)
                             .bind(8, person.note)
                             .step();
                    insert.reset();
                    ++counts.added;
                }
                if (rc != SQLITE_DONE)
                    return rc;
            }
            result.value = counts;
            return SQLITE_OK;
        },
        !dryRun);
    if (written != SQLITE_OK) {
        result.value = {};
        fail(written, "Ничего не импортировано.", result);
    }
    return result;
}

}  // namespace orbilune
