#include "core/people/people_file.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <utility>

#include "core/base/files.h"
#include "core/base/system_reason.h"
#include "core/people/sqlite_statement.h"

namespace orbilune {
namespace {

namespace fs = std::filesystem;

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
    // The birth time in minutes after midnight and the place, each column empty when unknown; a
    // place has its latitude and longitude together. birth_key is BirthKey, empty for a person
    // without time and place: it joins the identity, so that two people who differ only in the
    // time or place of birth are two people.
    {2,
     "ALTER TABLE person ADD COLUMN birth_time INTEGER CHECK (birth_time BETWEEN 0 AND 1439);"
     "ALTER TABLE person ADD COLUMN place_name TEXT;"
     "ALTER TABLE person ADD COLUMN latitude REAL CHECK (latitude BETWEEN -90 AND 90);"
     "ALTER TABLE person ADD COLUMN longitude REAL CHECK (longitude BETWEEN -180 AND 180);"
     "ALTER TABLE person ADD COLUMN zone TEXT;"
     "ALTER TABLE person ADD COLUMN utc_offset INTEGER;"
     "ALTER TABLE person ADD COLUMN birth_key TEXT NOT NULL DEFAULT '';"
     "CREATE UNIQUE INDEX person_birth_identity ON person (year, month, day, name_key, surname_key, birth_key);"
     "DROP INDEX person_identity;"},
};
static_assert(std::size(kMigrations) == kPeopleSchemaVersion);

// A failed SQLite call, with the system's errno behind it (0 when there is none), in Russian.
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
        if (noRights || ((rc & 0xFF) == SQLITE_CANTOPEN && error == 0))
            return "Нет прав на запись в книгу людей " + file + " или в ее папку.";
        if ((rc & 0xFF) == SQLITE_CANTOPEN)
            return "Не удалось открыть книгу людей " + file + ": " + CreatingReason(error) + ".";
        return "Не удалось прочитать или записать книгу людей " + file +
               (error != 0 ? " (" + SystemReason(error) + ")." : std::string("."));
    default: return "Ошибка книги людей " + file + ": " + sqlite3_errstr(rc) + ".";
    }
}

}  // namespace

void BookMessages::append(std::string_view sentence)
{
    if (sentence.empty())
        return;
    if (!text.empty())
        text += ' ';
    text += sentence;
}

void BookMessages::failWith(std::string_view sentence)
{
    failed = true;
    append(sentence);
}

enum class PeopleFile::State { Fresh, Ours, Newer, Foreign, Broken, Failed };

PeopleFile::PeopleFile(std::string path, StoreLimits limits) : m_path(std::move(path)), m_limits(limits) {}

PeopleFile::~PeopleFile() { close(); }

void PeopleFile::close()
{
    sqlite3_close(m_db);
    m_db = nullptr;
    m_readOnly.clear();
}

int PeopleFile::schemaVersion()
{
    if (m_db == nullptr)
        return 0;
    Statement s(m_db, "PRAGMA user_version");
    return s.step() == SQLITE_ROW ? static_cast<int>(s.integer(0)) : 0;
}

bool PeopleFile::ensureOpen(bool create, BookMessages& messages, std::string_view consequence)
{
    if (m_db != nullptr)
        return true;
    if (connect(create, messages))
        return true;
    messages.append(consequence);
    return false;
}

bool PeopleFile::connect(bool create, BookMessages& messages)
{
    if (m_path.empty()) {
        messages.failWith("Не найдена папка для данных программы (не задана домашняя папка), книга людей недоступна.");
        return false;
    }
    std::error_code error;
    const fs::file_status status = fs::status(m_path, error);
    if (error && status.type() != fs::file_type::not_found) {  // a folder that cannot be looked into
        messages.failWith("Не удалось открыть книгу людей «" + m_path + "»: " + SystemReason(error.value()) + ".");
        return false;
    }
    const bool exists = fs::exists(status);
    if (exists && fs::is_directory(status)) {
        messages.failWith("На месте книги людей «" + m_path + "» лежит папка.");
        return false;
    }
    m_readOnly = exists ? whyReadOnly() : std::string();
    const bool readOnly = !m_readOnly.empty();
    if (!exists) {
        if (!create || m_limits.readOnly)
            return true;
        const fs::path folder = fs::path(m_path).parent_path();
        if (!folder.empty() && !fs::create_directories(folder, error) && error) {
            messages.failWith("Не удалось создать папку «" + folder.string() +
                              "» для книги людей: " + CreatingReason(error.value()) + ".");
            return false;
        }
        const std::string followed = FollowLinks(m_path);
        const std::string target = FolderOf(followed.empty() ? m_path : followed);
        if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0 && (errno == EACCES || errno == EPERM)) {
            messages.failWith("Нет прав на запись в папку «" + target + "», где должна лежать книга людей «" + m_path +
                              "».");
            return false;
        }
    }

    sqlite3* db = nullptr;
    int rc =
        readOnly
            ? openReadOnly(db)
            : sqlite3_open_v2(m_path.c_str(), &db, SQLITE_OPEN_READWRITE | (exists ? 0 : SQLITE_OPEN_CREATE), nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        if (m_limits.maxPages > 0)
            rc = Exec(db, ("PRAGMA max_page_count = " + std::to_string(m_limits.maxPages)).c_str());
    }
    int version = 0;
    const State state = rc == SQLITE_OK ? inspect(db, version, rc) : State::Failed;
    switch (state) {
    case State::Failed:
        messages.failWith(Describe(rc, db != nullptr ? sqlite3_system_errno(db) : 0, m_path));
        sqlite3_close(db);
        return false;
    case State::Newer:
        sqlite3_close(db);
        messages.failWith("Книгу людей «" + m_path +
                          "» записала более новая версия Orbilune; эта версия ее не открывает.");
        return false;
    case State::Foreign:
    case State::Broken:
        sqlite3_close(db);
        if (readOnly) {  // it cannot be moved aside, and the book has nothing to show
            messages.failWith("Файл книги людей «" + m_path +
                              "» поврежден или записан другой программой. Файл не тронут, книга людей недоступна.");
            messages.append(m_readOnly);
            return false;
        }
        return moveAside(messages) && connect(create, messages);
    case State::Fresh:
    case State::Ours: break;
    }
    if (readOnly && state == State::Fresh) {  // an empty file: read as a book without people
        sqlite3_close(db);
        return true;
    }

    m_db = db;
    if (readOnly)
        return true;
    if (version < kPeopleSchemaVersion) {
        rc = migrate();
        if (rc != SQLITE_OK) {
            // The steps run in one transaction: the file keeps its old layout and every person.
            if (version > 0)
                messages.failWith("Книгу людей «" + m_path +
                                  "» не удалось перевести на новую версию Orbilune; файл остался прежним.");
            messages.failWith(Describe(rc, sqlite3_system_errno(m_db), m_path));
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

// A book that may not be written is opened for reading only. Its folder may not be writable
// either, and SQLite reads a WAL file only beside the shared-memory index it would have to create,
// so a book without a log is opened as immutable: nothing is created, locked or changed. A log
// left by a program still writing (or one that stopped short) is read through that program's index.
int PeopleFile::openReadOnly(sqlite3*& db) const
{
    std::error_code error;
    const std::string target = FollowLinks(m_path).empty() ? m_path : FollowLinks(m_path);
    if (fs::file_size(target + "-wal", error) > 0 && !error) {
        const int rc = sqlite3_open_v2(m_path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        if (rc == SQLITE_OK && Exec(db, "SELECT count(*) FROM sqlite_schema") == SQLITE_OK)
            return rc;
        sqlite3_close(db);
        db = nullptr;
    }
    std::string uri = "file:";
    for (const char c : m_path) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0 || std::string_view("/._-~").find(c) != std::string_view::npos) {
            uri += c;
        } else {
            constexpr char kHex[] = "0123456789ABCDEF";
            uri += '%';
            uri += kHex[byte >> 4];
            uri += kHex[byte & 0xF];
        }
    }
    uri += "?immutable=1";
    return sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
}

// Why the existing book may only be read, or nothing when it may be written: a change needs
// rights to the file and to its folder, where the log of a change is made.
std::string PeopleFile::whyReadOnly() const
{
    const std::string book = "«" + m_path + "»";
    const std::string consequence = ", поэтому книга открыта только для чтения.";
    if (m_limits.readOnly)
        return "Книга людей " + book + " открыта только для чтения.";
    const std::string target = FollowLinks(m_path).empty() ? m_path : FollowLinks(m_path);
    const std::string folder = FolderOf(target);
    for (const std::string* path : {&target, &folder}) {
        if (::faccessat(AT_FDCWD, path->c_str(), W_OK, AT_EACCESS) == 0)
            continue;
        const int error = errno;
        if (error == EROFS)
            return "Книга людей " + book + " лежит на диске, доступном только для чтения" + consequence;
        if (error != EACCES && error != EPERM)
            continue;
        return path == &target ? "Нет прав на запись в файл книги людей " + book + consequence
                               : "Нет прав на запись в папку «" + folder + "» книги людей " + book + consequence;
    }
    return {};
}

bool PeopleFile::ensureWritable(bool create, BookMessages& messages, std::string_view consequence)
{
    if (!m_readOnly.empty() && !m_limits.readOnly && whyReadOnly().empty())
        close();  // the rights were given meanwhile: the book is opened again, for writing
    if (!ensureOpen(create && !m_limits.readOnly, messages, consequence))
        return false;
    const bool noFileToMake = m_db == nullptr && m_limits.readOnly && create;
    if (m_readOnly.empty() && !noFileToMake)
        return true;
    messages.failWith(m_readOnly.empty() ? whyReadOnly() : m_readOnly);
    messages.append(consequence);
    return false;
}

// Tells a new file from the program's own, a newer one, and anything else.
PeopleFile::State PeopleFile::inspect(sqlite3* db, int& version, int& rc)
{
    Statement header(db,
                     "SELECT (SELECT application_id FROM pragma_application_id),"
                     " (SELECT user_version FROM pragma_user_version),"
                     " (SELECT count(*) FROM sqlite_schema),"
                     " (SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'person')");
    rc = header.step();
    if (rc != SQLITE_ROW)
        return IsBroken(rc) ? State::Broken : State::Failed;
    const std::int64_t application = header.integer(0);
    version = static_cast<int>(header.integer(1));
    const std::int64_t objects = header.integer(2);
    const bool hasPeople = header.integer(3) == 1;
    rc = SQLITE_OK;

    if (objects == 0 && version == 0 && (application == 0 || application == kPeopleApplicationId))
        return State::Fresh;
    if (application != kPeopleApplicationId)
        return State::Foreign;
    if (version > kPeopleSchemaVersion)
        return State::Newer;
    if (version < 1 || !hasPeople)
        return State::Broken;

    Statement check(db, "PRAGMA quick_check");
    rc = check.step();
    if (rc != SQLITE_ROW)
        return IsBroken(rc) ? State::Broken : State::Failed;
    rc = SQLITE_OK;
    return check.text(0) == "ok" ? State::Ours : State::Broken;
}

// Brings the layout up to date in one transaction, from the version the file holds when the
// transaction starts (another program may have done it meanwhile).
int PeopleFile::migrate()
{
    sqlite3* const db = m_db;
    return RunWriteTransaction(db, [db] {
        Statement read(db, "PRAGMA user_version");
        int rc = read.step();
        if (rc != SQLITE_ROW)
            return rc;
        const int from = static_cast<int>(read.integer(0));
        read.reset();  // a statement left running would lock the schema the steps change
        for (int version = from; version < kPeopleSchemaVersion; ++version) {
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

bool PeopleFile::moveAside(BookMessages& messages)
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
        messages.failWith("Файл книги людей «" + m_path +
                          "» поврежден или записан другой программой, а отложить его не удалось (" +
                          SystemReason(error.value()) + "). Файл не тронут, книга людей недоступна.");
        return false;
    }
    // The file's log goes with it; the shared-memory index holds nothing of its own.
    std::error_code ignored;
    if (fs::exists(m_path + "-wal", ignored))
        fs::rename(m_path + "-wal", target + "-wal", ignored);
    fs::remove(m_path + "-shm", ignored);
    messages.append("Файл книги людей «" + m_path +
                    "» поврежден или записан другой программой. Он сохранен под именем «" +
                    fs::path(target).filename().string() + "», а книга начата заново.");
    return true;
}

void PeopleFile::fail(int rc, std::string_view consequence, BookMessages& messages)
{
    messages.failed = true;
    if (IsBroken(rc)) {
        close();
        moveAside(messages);
    } else {
        messages.append(Describe(rc, m_db != nullptr ? sqlite3_system_errno(m_db) : 0, m_path));
    }
    messages.append(consequence);
}

}  // namespace orbilune
