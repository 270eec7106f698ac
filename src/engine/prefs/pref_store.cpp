/*
 * Stores preferences as typed rows in an SQLite database. The constructor opens the file through
 * TryOpen and, when that reports damage, moves the file aside and tries once more. If no database
 * can be opened, db_ stays null: getters then give their fallback and writes return a failure
 * carrying openError_. Getters share Lookup and setters share Upsert, both reusing statements
 * prepared at opening. Failed operations that return a status go through Fail, which also logs
 * them.
 */
#include "engine/prefs/pref_store.h"

#include "engine/prefs/pref_file.h"
#include "engine/scene/log.h"

#include <fmt/format.h>

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <system_error>

namespace engine {
namespace {

constexpr std::string_view kInt = "int", kFloat = "float", kString = "string";

// Our own statements fail with a plain error only where the file's schema
// cannot be read, such as a header naming a format this library does not know.
bool IsDamage(int code) {
    // Extended result codes keep the primary code in their low byte: 267 & 0xff is 11,
    // SQLITE_CORRUPT.
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR;
}

std::string Writing(std::string_view key) { return fmt::format("write preference '{}'", key); }
std::string Deleting(std::string_view key) { return fmt::format("delete preference '{}'", key); }

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // SQLITE_TRANSIENT has SQLite copy the text, so the view may end after this call. The length
    // is passed because a view need not end in a zero.
    sqlite3_bind_text(statement, index, text.data(), int(text.size()), SQLITE_TRANSIENT);
}

}  // namespace

// A prepared statement, reset and unbound after every use so that it holds no
// lock and no copy of a value between calls.
struct PrefStore::Statement {
    sqlite3_stmt* handle = nullptr;
    // Finalizing a null handle does nothing, so a statement that failed to prepare needs no
    // special case.
    ~Statement() { sqlite3_finalize(handle); }

    struct Use {
        sqlite3_stmt* handle;
        // Runs after the caller's return value has been built, so an error message is read before
        // the reset.
        ~Use() {
            sqlite3_reset(handle);
            sqlite3_clear_bindings(handle);
        }
    };
};

PrefStore::PrefStore(const std::filesystem::path& folder, PrefSync sync) : path_(folder / kFileName) {
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    if (failure) {
        openError_ = folder.string() + ": cannot create the folder: " + failure.message();
        log::Error("preferences will not be saved: {}", openError_);
        return;
    }
    std::string reason;
    Opened opened = TryOpen(sync, reason);
    if (opened == Opened::Damaged) {
        // The connection is closed before the file is renamed, and TryOpen will put a new one into
        // db_.
        Close();
        std::string error;
        setAside_ = prefs::SetAside(path_, error);
        if (setAside_.empty()) {
            openError_ = "it is damaged (" + reason + ") and " + error;
            log::Error("preferences will not be saved: {}", openError_);
            return;
        }
        log::Warning("{} was damaged ({}); it was kept as {} and the preferences start afresh",
                     path_.string(), reason, setAside_.string());
        // There is one retry, on a new file. If that is reported as damaged too, it counts as a
        // plain failure below, so files are not set aside in a loop.
        opened = TryOpen(sync, reason);
    }
    if (opened != Opened::Ready) {
        // Leaves db_ null, which is what the other methods test before they touch a statement.
        Close();
        openError_ = path_.string() + ": " + reason;
        log::Error("preferences will not be saved: {}", openError_);
    }
}

PrefStore::~PrefStore() { Close(); }

void PrefStore::Close() {
    // Statements go before their connection, since sqlite3_close_v2 would otherwise put off the
    // real closing until the last of them is finalized.
    select_.reset();
    upsert_.reset();
    erase_.reset();
    eraseAll_.reset();
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

PrefStore::Opened PrefStore::TryOpen(PrefSync sync, std::string& reason) {
    // The steps run from harmless to lasting: mode, open, checks, then settings, table and
    // statements. On failure db_ may be left open for the caller to close. The last SQLite result
    // stays in `code`, which the lambdas share and which decides between Damaged and Failed.
    reason = prefs::PrepareFile(path_);
    if (!reason.empty()) return Opened::Failed;
    // There is no create flag because PrepareFile has already made the file with its mode. NOMUTEX
    // leaves out SQLite's own locking, so two threads must not use this connection at once.
    int code = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (code != SQLITE_OK) {
        // A failed open usually still yields a handle with the detailed message; without one, only
        // the code can be described.
        reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
        return Opened::Failed;
    }
    sqlite3_extended_result_codes(db_, 1);
    // Waits up to two seconds for a lock held elsewhere before reporting the database busy.
    sqlite3_busy_timeout(db_, 2000);

    // Runs one statement to its end; `check` sees the text of each row.
    auto run = [&](const char* sql, auto check) -> bool {
        sqlite3_stmt* statement = nullptr;
        code = sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr);
        // A successful prepare enters with SQLITE_OK, rows keep the loop going, and SQLITE_DONE or
        // an error ends it. A failed prepare skips it and is reported below.
        while (code == SQLITE_OK || code == SQLITE_ROW) {
            code = sqlite3_step(statement);
            if (code == SQLITE_ROW) {
                auto text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
                if (!check(std::string_view(text ? text : ""))) {
                    sqlite3_finalize(statement);
                    return false;
                }
            }
        }
        if (code != SQLITE_DONE) reason = sqlite3_errmsg(db_);
        sqlite3_finalize(statement);
        return code == SQLITE_DONE;
    };
    auto any = [](std::string_view) { return true; };
    auto integrity = [&](std::string_view row) {
        if (row == "ok") return true;
        reason = "integrity check: " + std::string(row);
        std::replace(reason.begin(), reason.end(), '\n', ' ');
        // The refusal would otherwise leave SQLITE_ROW in `code`, and the file would be reported
        // as Failed instead of being set aside as Damaged.
        code = SQLITE_CORRUPT;
        return false;
    };

    // Nothing is written before the file has proved to be a sound preferences
    // database: a damaged or foreign file is set aside exactly as it was found.
    std::string columns;
    // Collects the names in table order with a space after each. A new file has no table and so no
    // rows, which leaves the text empty and passes; a table of key and value gives "key value "
    // and is rejected.
    auto column = [&](std::string_view name) {
        columns += std::string(name) + " ";
        return true;
    };
    if (!run("PRAGMA integrity_check(5)", integrity) ||
        !run("SELECT name FROM pragma_table_info('prefs')", column)) {
        return IsDamage(code) ? Opened::Damaged : Opened::Failed;
    }
    if (!columns.empty() && columns != "key type value ") {
        reason = "not a preferences file: its table has the columns " + columns;
        return Opened::Damaged;
    }
    // A header naming a newer way of writing the file opens it read-only, although the file
    // itself may be written: kept, it would refuse every write of every run from now on.
    if (sqlite3_db_readonly(db_, "main") == 1 && access(path_.c_str(), W_OK) == 0) {
        reason = "its header names a format this library cannot write";
        return Opened::Damaged;
    }

    // In WAL mode FULL syncs the log at each commit. NORMAL leaves that to checkpoints, so a power
    // cut may lose the latest writes but does not corrupt the file.
    const char* syncMode =
        sync == PrefSync::EveryWrite ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL";
    // One game holds the file at a time; holding the lock also keeps the log's
    // index in memory, which halves the cost of a write.
    bool ready = run("PRAGMA locking_mode = EXCLUSIVE", any) && run("PRAGMA journal_mode = WAL", any) &&
                 run(syncMode, any) &&
                 run("CREATE TABLE IF NOT EXISTS prefs ("
                     " key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID",
                     any);
    // The persistent flag tells SQLite that the statement will be kept and reused for a long time.
    auto prepare = [&](std::unique_ptr<Statement>& out, const char* sql) {
        out = std::make_unique<Statement>();
        code = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &out->handle, nullptr);
        if (code != SQLITE_OK) reason = sqlite3_errmsg(db_);
        return code == SQLITE_OK;
    };
    // Preparing needs the table to exist, so this follows its creation. The chain stops at the
    // first failure, which keeps that failure's `code` and `reason` for the result.
    ready = ready && prepare(select_, "SELECT type, value FROM prefs WHERE key = ?1") &&
            prepare(upsert_,
                    "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3)"
                    " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value") &&
            prepare(erase_, "DELETE FROM prefs WHERE key = ?1") && prepare(eraseAll_, "DELETE FROM prefs");
    if (!ready) return IsDamage(code) ? Opened::Damaged : Opened::Failed;
    return Opened::Ready;
}

template <class Read>
bool PrefStore::Lookup(std::string_view key, std::string_view type, Read read) const {
    // The result says whether the key exists, not whether its type matched. After SetString on a
    // key, GetInt finds the row, skips `read` and gives its fallback, while HasKey is true. An
    // empty `type` accepts whatever is stored.
    if (!db_) return false;
    Statement::Use use{select_->handle};
    BindText(use.handle, 1, key);
    int code = sqlite3_step(use.handle);
    if (code == SQLITE_ROW) {
        auto stored = reinterpret_cast<const char*>(sqlite3_column_text(use.handle, 0));
        if (type.empty() || (stored && type == stored)) read(use.handle);
        return true;
    }
    // A read error is logged and then looks like a missing key to the caller.
    if (code != SQLITE_DONE) {
        log::Error("cannot read preference '{}' from {}: {}", key, path_.string(), sqlite3_errmsg(db_));
    }
    return false;
}

int PrefStore::GetInt(std::string_view key, int fallback) const {
    // `fallback` doubles as the result and is overwritten only by a row of the right type. Both
    // integer widths share one type name, and this reads the low 32 bits: 4294967297 written by
    // SetInt64 comes back as 1.
    Lookup(key, kInt, [&](sqlite3_stmt* row) { fallback = sqlite3_column_int(row, 1); });
    return fallback;
}

int64_t PrefStore::GetInt64(std::string_view key, int64_t fallback) const {
    Lookup(key, kInt, [&](sqlite3_stmt* row) { fallback = sqlite3_column_int64(row, 1); });
    return fallback;
}

float PrefStore::GetFloat(std::string_view key, float fallback) const {
    // The float was widened to a double when stored, which is exact, so narrowing it here gives
    // back the same value.
    Lookup(key, kFloat, [&](sqlite3_stmt* row) { fallback = float(sqlite3_column_double(row, 1)); });
    return fallback;
}

std::string PrefStore::GetString(std::string_view key, std::string_view fallback) const {
    std::string value(fallback);
    Lookup(key, kString, [&](sqlite3_stmt* row) {
        auto text = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
        // The size is asked for after the text, so it counts the bytes of that same UTF-8 form.
        // Using it keeps zeros inside the string.
        value.assign(text ? text : "", size_t(sqlite3_column_bytes(row, 1)));
    });
    return value;
}

bool PrefStore::HasKey(std::string_view key) const {
    return Lookup(key, {}, [](sqlite3_stmt*) {});
}

template <class Bind>
PrefStatus PrefStore::Upsert(std::string_view key, std::string_view type, Bind bindValue) {
    if (!db_) return Fail(Writing(key), openError_);
    // Lives until Write has returned, so the three bound values stay in place for the step and are
    // cleared afterwards.
    Statement::Use use{upsert_->handle};
    BindText(use.handle, 1, key);
    BindText(use.handle, 2, type);
    bindValue(use.handle);
    return Write(*upsert_, Writing(key));
}

PrefStatus PrefStore::SetInt(std::string_view key, int value) {
    return Upsert(key, kInt, [&](sqlite3_stmt* s) { sqlite3_bind_int64(s, 3, value); });
}

PrefStatus PrefStore::SetInt64(std::string_view key, int64_t value) {
    return Upsert(key, kInt, [&](sqlite3_stmt* s) { sqlite3_bind_int64(s, 3, value); });
}

PrefStatus PrefStore::SetFloat(std::string_view key, float value) {
    // SQLite would store a NaN as no value at all.
    if (std::isnan(value)) return Fail(Writing(key), "the value is not a number");
    return Upsert(key, kFloat, [&](sqlite3_stmt* s) { sqlite3_bind_double(s, 3, value); });
}

PrefStatus PrefStore::SetString(std::string_view key, std::string_view value) {
    return Upsert(key, kString, [&](sqlite3_stmt* s) { BindText(s, 3, value); });
}

PrefStatus PrefStore::DeleteKey(std::string_view key) {
    if (!db_) return Fail(Deleting(key), openError_);
    Statement::Use use{erase_->handle};
    BindText(use.handle, 1, key);
    // Deleting a key that does not exist succeeds, since a DELETE that matches no row still
    // finishes normally.
    return Write(*erase_, Deleting(key));
}

PrefStatus PrefStore::DeleteAll() {
    if (!db_) return Fail("delete every preference", openError_);
    Statement::Use use{eraseAll_->handle};
    return Write(*eraseAll_, "delete every preference");
}

PrefStatus PrefStore::Save() {
    if (!db_) return Fail("save the preferences", openError_);
    // Writes are already committed and readable without this; it moves them from the log into the
    // database file and empties the log. Inside WriteTogether it fails, because SQLite cannot
    // checkpoint during the connection's own write transaction.
    int code = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (code != SQLITE_OK) return Fail("save the preferences", sqlite3_errmsg(db_));
    return {};
}

PrefStatus PrefStore::WriteTogether(const std::function<PrefStatus()>& writes) {
    if (!db_) return Fail("write preferences together", openError_);
    // IMMEDIATE takes the write lock now, so a lock problem shows before `writes` has run. Calls
    // cannot nest: SQLite refuses a BEGIN inside a transaction.
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return Fail("write preferences together", sqlite3_errmsg(db_));
    // Setters called in here use the same connection and so join the transaction. The outcome
    // rests on the returned status alone: if the third of three writes fails and its status is
    // returned, the first two are undone as well.
    PrefStatus status = writes();
    if (status && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return status;
    // Reached with a good status only when COMMIT failed. The message is taken before ROLLBACK can
    // replace it, and a failure from `writes` keeps its own text.
    if (status) status = Fail("write preferences together", sqlite3_errmsg(db_));
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return status;
}

PrefStatus PrefStore::Write(Statement& statement, std::string_view what) {
    // These statements return no rows, so SQLITE_DONE is the one successful result. Outside
    // WriteTogether each step commits by itself.
    if (sqlite3_step(statement.handle) != SQLITE_DONE) return Fail(what, sqlite3_errmsg(db_));
    return {};
}

PrefStatus PrefStore::Fail(std::string_view what, std::string_view reason) const {
    PrefStatus status{fmt::format("cannot {} in {}: {}", what, path_.string(), reason)};
    log::Error("{}", status.error);
    return status;
}

}  // namespace engine
