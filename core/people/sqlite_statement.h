#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace orbilune {

// The SQLite plumbing of the people book: prepared statements, the kinds of result codes, and
// transactions tried again while another program holds the lock.

// A lock held by another program is waited for this long, and a transaction that still meets one
// is tried again this many times.
inline constexpr int kBusyTimeoutMs = 2000;
inline constexpr int kRetries = 4;

// One prepared statement; values only ever reach SQL through its bindings. A failure to prepare
// or to bind is kept and given back by step().
class Statement {
public:
    Statement(sqlite3* db, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(int index, std::string_view text);
    Statement& bind(int index, std::int64_t value);
    Statement& bind(int index, int value) { return bind(index, static_cast<std::int64_t>(value)); }
    Statement& bind(int index, double value);
    Statement& bindNull(int index);

    int step();
    // Ready for the next bindings.
    void reset();

    std::int64_t integer(int column) const;
    std::string text(int column) const;
    double real(int column) const;
    bool isNull(int column) const;

private:
    sqlite3_stmt* m_statement = nullptr;
    int m_rc = 0;
};

// Runs SQL without values (the program's own text only).
int Exec(sqlite3* db, const char* sql);

// Another connection holds the lock.
bool IsBusy(int rc);
// The file is damaged or no SQLite file at all.
bool IsBroken(int rc);
// A statement or a call that went through.
bool Done(int rc);
// Waits a little longer before each new attempt.
void PauseBeforeRetry(int attempt);

// Runs `body` (returning an SQLite result code) in one write transaction, committed when it
// succeeds and `commit` is set, rolled back otherwise; tried again while another program holds
// the lock. SQLITE_OK or the code that stopped it.
template <typename Body>
int RunWriteTransaction(sqlite3* db, Body body, bool commit = true)
{
    for (int attempt = 0;; ++attempt) {
        int rc = Exec(db, "BEGIN IMMEDIATE");
        if (Done(rc)) {
            try {
                rc = body();
            } catch (...) {  // out of memory: the book is left as it was
                Exec(db, "ROLLBACK");
                throw;
            }
            if (Done(rc) && commit)
                rc = Exec(db, "COMMIT");
            if (!Done(rc) || !commit)
                Exec(db, "ROLLBACK");
        }
        if (!IsBusy(rc) || attempt == kRetries)
            return Done(rc) ? 0 : rc;
        PauseBeforeRetry(attempt);
    }
}

}  // namespace orbilune
