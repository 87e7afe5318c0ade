#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/result.h"
#include "core/people/people_file.h"
#include "core/people/person.h"

namespace orbilune {

enum class AddStatus {
    Added,         // stored; `person` has its id
    AlreadyThere,  // the same person is in the book already; `person` is the stored one
};

// What add() did with a person it could take.
struct Added {
    AddStatus status = AddStatus::Added;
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

// The people book: an SQLite file at a path the caller chooses. Nothing is created until the
// first change: until then the book reads as empty, and the first change makes the folder and the
// file. Every change runs in one transaction; a file locked by another program is waited for and
// tried again; several programs may keep the same file open at once.
//
// Nothing is lost: a damaged file, or an SQLite file of another program, is renamed to
// "<name>.broken-YYYYMMDD-HHMMSS" beside itself (with a notice()), and the book starts empty. A file
// written by a newer version is left alone and the book is unavailable. When the file cannot be
// written (no rights, a full disk) a call fails with the reason and changes nothing. Every reason
// says what was not done, in Russian, ready for the user.
class PeopleStore {
public:
    explicit PeopleStore(std::string path, StoreLimits limits = {});

    const std::string& path() const { return m_file.path(); }
    const StoreLimits& limits() const { return m_file.limits(); }

    // Opens the file if there is one (checking it, moving a damaged one aside, bringing an older
    // layout up to date). Every other call opens it too when needed; this one lets a program say
    // early what is wrong.
    Result<> open();

    // Everyone, by surname, then first name, then date.
    Result<std::vector<Person>> list();

    // The people whose surname, first name, note or date holds every word of `text`, as
    // SearchablePeople finds them; in the order of list. Empty text finds everyone.
    Result<std::vector<Person>> search(std::string_view text);

    // The people named `text`: first name and surname in either order, or one of them alone,
    // compared as FoldText compares.
    Result<std::vector<Person>> findByName(std::string_view text);

    // Up to `count` people, the most recently opened first.
    Result<std::vector<Person>> recent(int count);

    Result<std::optional<Person>> find(std::int64_t id);

    // Stores a new person (names and note trimmed). The same date, name, surname, birth time and
    // place (BirthKey) stored already give AlreadyThere and change nothing: the caller may then
    // update the note. A person without time and place is another one than the same person with them.
    Result<Added> add(const Person& person);

    // Replaces the date, names, note, birth time and place of the stored person `person.id`: a caller
    // that changes only some of them passes the others on as it read them. Fails when that would
    // make it the same person as another one of the book.
    Result<> update(const Person& person);

    Result<> remove(std::int64_t id);

    // Puts a removed person back with the same id; nothing happens when it is in the book already.
    Result<> restore(const Person& person);

    // Makes the person the most recently opened one.
    Result<> markOpened(std::int64_t id);

    // Adds `people` in one transaction: all or nothing. A person in the book already (as add() tells
    // it; the place keeps the book's name for it) keeps the book's note unless `conflict` says to
    // take the file's (an empty note in the file never replaces one). `dryRun` counts without
    // changing anything.
    Result<ImportCounts> importPeople(const std::vector<Person>& people, NoteConflict conflict, bool dryRun = false);

    // Hands the people of an import, one by one and in order, to `take` until it answers false.
    using PeopleSource = std::function<void(const std::function<bool(const Person&)>& take)>;

    // The same for people read one by one, so that they never need to be held all at once: a
    // person the book cannot take stops the import, and so does `cancel` once set (from another
    // thread); either way nothing is changed.
    Result<ImportCounts> importPeople(const PeopleSource& source, NoteConflict conflict, bool dryRun = false,
                                      const std::atomic<bool>* cancel = nullptr);

    // Versions of the file's layout; 0 while no file is open. For tests and diagnostics.
    int schemaVersion();

    // What the last call had to say beside its result: that a damaged file was moved aside and the
    // book started anew. Empty when there was nothing; each call replaces it. (A call that failed
    // carries everything in its reason instead.)
    const std::string& notice() const { return m_notice; }

private:
    template <typename T>
    Result<T> finish(const BookMessages& messages, T value);
    Result<> finish(const BookMessages& messages);
    template <typename Bind>
    Result<std::vector<Person>> select(std::string_view where, Bind bind, std::string_view order = {});

    PeopleFile m_file;
    std::string m_notice;
};

}  // namespace orbilune
