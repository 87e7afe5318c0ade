#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/people/person.h"

struct sqlite3;

namespace orbilune {

// The layout of the book file, kept in its PRAGMA user_version. Version 0 is a new, empty file.
inline constexpr int kPeopleSchemaVersion = 1;

// Marks a book file as the program's own (PRAGMA application_id): "OrbL".
inline constexpr std::int32_t kPeopleApplicationId = 0x4F72624C;

// How a call went. On failure `message` says why and what was not done, in Russian, ready for
// the user; a call that succeeded may still carry a notice there (a damaged file moved aside).
struct StoreOutcome {
    bool ok = true;
    std::string message;
};

template <typename T>
struct StoreResult : StoreOutcome {
    T value{};
};

enum class AddStatus {
    Added,         // stored; `person` has its id
    AlreadyThere,  // the same person is in the book already; `person` is the stored one
    Failed,        // nothing stored; `message` says why
};

struct AddOutcome : StoreOutcome {
    AddStatus status = AddStatus::Failed;
    Person person;
};

// What an import does with a person who is in the book already with another note.
enum class NoteConflict { KeepBookNote, TakeFileNote };

struct ImportCounts {
    int added = 0;          // new to the book
    int notesReplaced = 0;  // in the book, the note replaced by the file's
    int unchanged = 0;      // in the book already, left as they were
    int notesDiffer = 0;    // in the book with another note (replaced or not)
};

struct StoreLimits {
    std::int64_t maxPages = 0;  // a ceiling on the file's size in pages, 0 for none (a full disk in tests)
};

// The people book: an SQLite file at a path the caller chooses. Nothing is created until the
// first change: until then the book reads as empty, and the first change makes the folder and the
// file. Every change runs in one transaction; a file locked by another program is waited for and
// tried again; several programs may keep the same file open at once.
//
// Nothing is lost: a damaged file, or an SQLite file of another program, is renamed to
// "<name>.broken-YYYYMMDD-HHMMSS" beside itself (with a notice), and the book starts empty. A file
// written by a newer version is left alone and the book is unavailable. When the file cannot be
// written (no rights, a full disk) a call fails with a message and changes nothing.
class PeopleStore {
public:
    explicit PeopleStore(std::string path, StoreLimits limits = {});
    ~PeopleStore();
    PeopleStore(const PeopleStore&) = delete;
    PeopleStore& operator=(const PeopleStore&) = delete;

    const std::string& path() const { return m_path; }

    // Opens the file if there is one (checking it, moving a damaged one aside, bringing an older
    // layout up to date). Every other call opens it too when needed; this one lets a program say
    // early what is wrong.
    StoreOutcome open();

    // Everyone, by surname, then first name, then date.
    StoreResult<std::vector<Person>> list();

    // The people whose surname, first name, note or date holds every word of `text`, as
    // SearchablePeople finds them; in the order of list. Empty text finds everyone.
    StoreResult<std::vector<Person>> search(std::string_view text);

    // The people named `text`: first name and surname in either order, or one of them alone,
    // compared as FoldText compares.
    StoreResult<std::vector<Person>> findByName(std::string_view text);

    // Up to `count` people, the most recently opened first.
    StoreResult<std::vector<Person>> recent(int count);

    StoreResult<std::optional<Person>> find(std::int64_t id);

    // Stores a new person (names and note trimmed). The same date, name and surname stored already
    // give AlreadyThere and change nothing: the caller may then update the note.
    AddOutcome add(const Person& person);

    // Replaces the date, names and note of the stored person `person.id`. Fails when that would make
    // it the same person as another one of the book.
    StoreOutcome update(const Person& person);

    StoreOutcome remove(std::int64_t id);

    // Puts a removed person back with the same id; nothing happens when it is in the book already.
    StoreOutcome restore(const Person& person);

    // Makes the person the most recently opened one.
    StoreOutcome markOpened(std::int64_t id);

    // Adds `people` in one transaction: all or nothing. A person in the book already keeps the
    // book's note unless `conflict` says to take the file's (an empty note in the file never
    // replaces one). `dryRun` counts without changing anything.
    StoreResult<ImportCounts> importPeople(const std::vector<Person>& people, NoteConflict conflict,
                                           bool dryRun = false);

    // Versions of the file's layout; 0 while no file is open. For tests and diagnostics.
    int schemaVersion();

private:
    enum class FileState;

    bool ensureOpen(bool create, StoreOutcome& outcome, std::string_view consequence = {});
    bool connect(bool create, StoreOutcome& outcome);
    FileState inspect(sqlite3* db, int& version, int& rc);
    bool moveAside(StoreOutcome& outcome);
    int migrate();
    void close();
    void fail(int rc, std::string_view consequence, StoreOutcome& outcome);
    template <typename Body>
    int write(Body body, bool commit = true);
    template <typename Bind>
    StoreResult<std::vector<Person>> select(std::string_view where, Bind bind, std::string_view tail = {});

    std::string m_path;
    StoreLimits m_limits;
    sqlite3* m_db = nullptr;
};

}  // namespace orbilune
