#pragma once
// The player's preferences: a flat set of exact, case-sensitive string keys,
// each holding a whole number, a decimal or a text, kept in one SQLite file
// (one table of key, type and value) in the game's data folder.
//
// Every write is its own committed transaction before the setter returns, in
// WAL mode: once a write has reported success, killing the process cannot lose
// it. Only a power cut can still undo the writes since the last Save(), which
// moves them into the database file and syncs it to the disk (or choose
// PrefSync::EveryWrite, which syncs each write and costs a disk flush each).
//
// The store holds its file locked while it is open: a second copy of the game
// on the same data folder gets an unusable store, not a share of the file.
//
// A file that is not a database or fails its integrity check is moved aside
// under a new name, never overwritten, and a fresh store is started;
// setAside() names the old file so that the game can tell the player.
//
// A write that cannot reach the disk (full, read-only, removed) returns an
// error and logs it; the stored value is then unchanged. Reads of a key that
// is absent, or holds a value of another type, give the caller's fallback.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The outcome of a write: empty on success, else why it failed.
struct [[nodiscard]] PrefStatus {
    std::string error;
    bool ok() const { return error.empty(); }
    explicit operator bool() const { return ok(); }
};

enum class PrefSync {
    OnSave,     // each write survives a kill of the process; Save() makes them survive a power cut
    EveryWrite  // each write is synced to the disk before it returns
};

class PrefStore {
public:
    static constexpr std::string_view kFileName = "preferences.db";

    // Opens the store in `folder`, creating the folder and the file as needed.
    explicit PrefStore(const std::filesystem::path& folder, PrefSync sync = PrefSync::OnSave);
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    int GetInt(std::string_view key, int fallback = 0) const;
    // Whole numbers are stored in 64 bits; GetInt sees only the low 32 of a larger one.
    int64_t GetInt64(std::string_view key, int64_t fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool HasKey(std::string_view key) const;

    PrefStatus SetInt(std::string_view key, int value);
    PrefStatus SetInt64(std::string_view key, int64_t value);
    PrefStatus SetFloat(std::string_view key, float value);
    PrefStatus SetString(std::string_view key, std::string_view value);
    PrefStatus DeleteKey(std::string_view key);
    PrefStatus DeleteAll();
    // Moves every write so far into the database file and syncs it.
    PrefStatus Save();
    // Runs `writes` as one transaction: when it returns success every write it
    // made lands together, else (or if the process dies on the way) none does.
    PrefStatus WriteTogether(const std::function<PrefStatus()>& writes);

    const std::filesystem::path& path() const { return path_; }
    // Where a damaged file found at open was moved; empty when there was none.
    const std::filesystem::path& setAside() const { return setAside_; }
    // False when no database could be opened (the reason is openError()):
    // reads give their fallbacks and writes fail.
    bool usable() const { return db_ != nullptr; }
    const std::string& openError() const { return openError_; }

private:
    struct Statement;
    enum class Opened { Ready, Damaged, Failed };

    Opened TryOpen(PrefSync sync, std::string& reason);
    void Close();
    // Writes `key` with `type`; `bindValue` binds the value as parameter 3.
    template <class Bind>
    PrefStatus Upsert(std::string_view key, std::string_view type, Bind bindValue);
    PrefStatus Write(Statement& statement, std::string_view what);
    PrefStatus Fail(std::string_view what, std::string_view reason) const;
    // Steps a lookup of `key` and calls `read` with the row when it has `type`.
    template <class Read>
    bool Lookup(std::string_view key, std::string_view type, Read read) const;

    std::filesystem::path path_;
    std::filesystem::path setAside_;
    std::string openError_;
    sqlite3* db_ = nullptr;
    std::unique_ptr<Statement> select_, upsert_, erase_, eraseAll_;
};

}  // namespace engine
