#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;

namespace orbilune {

// The layout of the book file, kept in its PRAGMA user_version. Version 0 is a new, empty file;
// version 2 adds the birth time and place to version 1.
inline constexpr int kPeopleSchemaVersion = 2;

// Marks a book file as the program's own (PRAGMA application_id): "OrbL".
inline constexpr std::int32_t kPeopleApplicationId = 0x4F72624C;

struct StoreLimits {
    std::int64_t maxPages = 0;  // a ceiling on the file's size in pages, 0 for none (a full disk in tests)
    bool readOnly = false;      // only read the book, as when it may not be written
};

// What a call on the book has to tell, gathered sentence by sentence: the reason of a failure,
// or, when `failed` is not set, a notice (a damaged file moved aside).
struct BookMessages {
    bool failed = false;
    std::string text;

    void append(std::string_view sentence);
    // A failure: `sentence` is added and the call has failed.
    void failWith(std::string_view sentence);
};

// The life of the book's file: found or created with its folder, checked, brought up to the
// current layout, and moved aside when it is damaged or another program's. Holds the one
// connection to it.
class PeopleFile {
public:
    PeopleFile(std::string path, StoreLimits limits);
    ~PeopleFile();
    PeopleFile(const PeopleFile&) = delete;
    PeopleFile& operator=(const PeopleFile&) = delete;

    const std::string& path() const { return m_path; }
    const StoreLimits& limits() const { return m_limits; }

    // The connection; null while no file is open.
    sqlite3* db() const { return m_db; }

    // Opens the file, or with `create` makes it (and its folder) when there is none. False when
    // the book cannot be used, with the reason and then `consequence` in `messages`; true without
    // a connection when there is no file yet and none was to be made.
    bool ensureOpen(bool create, BookMessages& messages, std::string_view consequence = {});

    // ensureOpen for a change: false, with the reason and `consequence`, when the book may only
    // be read.
    bool ensureWritable(bool create, BookMessages& messages, std::string_view consequence);

    // Why the book is open for reading only (it names the book and the cause); empty when it may
    // be written or no file is open.
    const std::string& readOnlyReason() const { return m_readOnly; }

    // A call that failed with `rc`: a damaged file is moved aside (the book starts anew), any other
    // failure is described; `consequence` follows.
    void fail(int rc, std::string_view consequence, BookMessages& messages);

    // The version of the open file's layout; 0 while no file is open.
    int schemaVersion();

private:
    enum class State;

    bool connect(bool create, BookMessages& messages);
    std::string whyReadOnly() const;
    int openReadOnly(sqlite3*& db) const;
    State inspect(sqlite3* db, int& version, int& rc);
    bool moveAside(BookMessages& messages);
    int migrate();
    void close();

    std::string m_path;
    StoreLimits m_limits;
    sqlite3* m_db = nullptr;
    std::string m_readOnly;
};

}  // namespace orbilune
