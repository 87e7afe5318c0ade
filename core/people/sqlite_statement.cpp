/*
 * A thin layer over the SQLite C API. A Statement is prepared when built and keeps the first
 * failed prepare or bind code in m_rc; later binds then do nothing, and step() returns that code
 * without running. The free functions classify result codes and pace the retries of
 * RunWriteTransaction.
 */
#include "core/people/sqlite_statement.h"

#include <sqlite3.h>

#include <chrono>
#include <thread>

namespace orbilune {

// RunWriteTransaction returns a literal 0 on success; this ties that value to SQLITE_OK.
static_assert(SQLITE_OK == 0, "RunWriteTransaction gives 0 for success");

Statement::Statement(sqlite3* db, std::string_view sql)
{
    // On failure m_statement may be left null; sqlite3_finalize accepts a null statement and does
    // nothing.
    m_rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &m_statement, nullptr);
}

Statement::~Statement() { sqlite3_finalize(m_statement); }

Statement& Statement::bind(int index, std::string_view text)
{
    // SQLITE_TRANSIENT makes SQLite copy the text, so a temporary such as a FoldText result may be
    // destroyed right after binding.
    if (m_rc == SQLITE_OK)
        m_rc = sqlite3_bind_text(m_statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    return *this;
}

Statement& Statement::bind(int index, std::int64_t value)
{
    if (m_rc == SQLITE_OK)
        m_rc = sqlite3_bind_int64(m_statement, index, value);
    return *this;
}

Statement& Statement::bind(int index, double value)
{
    if (m_rc == SQLITE_OK)
        m_rc = sqlite3_bind_double(m_statement, index, value);
    return *this;
}

Statement& Statement::bindNull(int index)
{
    if (m_rc == SQLITE_OK)
        m_rc = sqlite3_bind_null(m_statement, index);
    return *this;
}

int Statement::step() { return m_rc == SQLITE_OK ? sqlite3_step(m_statement) : m_rc; }

// m_rc is not cleared, so after a failed prepare or bind every later step() still returns that
// code.
void Statement::reset()
{
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
}

std::int64_t Statement::integer(int column) const { return sqlite3_column_int64(m_statement, column); }

std::string Statement::text(int column) const
{
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    // A NULL column gives an empty string. The length comes from sqlite3_column_bytes, so embedded
    // zero bytes are kept.
    return bytes == nullptr ? std::string() : std::string(bytes, sqlite3_column_bytes(m_statement, column));
}

double Statement::real(int column) const { return sqlite3_column_double(m_statement, column); }

bool Statement::isNull(int column) const { return sqlite3_column_type(m_statement, column) == SQLITE_NULL; }

int Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// Masking with 0xFF drops the extended part of a code, so extended busy and locked codes also
// count as busy.
bool IsBusy(int rc) { return (rc & 0xFF) == SQLITE_BUSY || (rc & 0xFF) == SQLITE_LOCKED; }
bool IsBroken(int rc) { return (rc & 0xFF) == SQLITE_CORRUPT || (rc & 0xFF) == SQLITE_NOTADB; }
bool Done(int rc) { return rc == SQLITE_DONE || rc == SQLITE_OK; }

// With kRetries at 4, RunWriteTransaction pauses after attempts 0 to 3: 25, 50, 75 and 100 ms, 250
// ms in all.
void PauseBeforeRetry(int attempt) { std::this_thread::sleep_for(std::chrono::milliseconds(25 * (attempt + 1))); }

}  // namespace orbilune
