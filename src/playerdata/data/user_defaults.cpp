/*
 * Gives typed access to the player's preferences in the one store the game opened, and lets a
 * group of writes land or be undone together. A setter first has the innermost live PrefJournal
 * note the key's old value, then writes, and marks that journal failed when the store refuses.
 * WriteTogether runs writes in a store transaction and holds back the AfterWrites callbacks until
 * the outcome is known. Journals and transactions are found through file-wide pointers that form
 * stacks, so they must end in reverse order of their start.
 */
#include "playerdata/data/user_defaults.h"

#include "engine/prefs/pref_store.h"
#include "engine/scene/log.h"
#include "framework/config/app_context.h"

#include <fmt/format.h>

#include <climits>
#include <utility>
#include <variant>
#include <vector>

namespace playerdata {
namespace {

PrefJournal* g_journal = nullptr;

// The follow-ups of the transaction being written, if one is.
struct FollowUps;
FollowUps* g_followUps = nullptr;

// Takes the place of the current collector when built and gives it back when destroyed, even if an
// exception ends the transaction.
struct FollowUps {
    FollowUps() : outer(std::exchange(g_followUps, this)) {}
    ~FollowUps() { g_followUps = outer; }
    FollowUps(const FollowUps&) = delete;
    FollowUps& operator=(const FollowUps&) = delete;

    std::vector<std::function<void()>> stored, undone;
    FollowUps* outer;
};

// Must run before the store is changed, because the journal reads the old value from the store
// itself.
void NoteWrite(std::string_view key) {
    if (g_journal) g_journal->Note(key);
}

bool Report(const engine::PrefStatus& status) {
    if (!status.ok() && g_journal) g_journal->MarkFailed();
    return status.ok();
}

bool NoStore(std::string_view key) {
    if (g_journal) g_journal->MarkFailed();
    engine::log::Error("preference '{}' not written: no preference store is open", key);
    return false;
}

}  // namespace

std::string UserDefaults::StoreNameKey(int index) { return fmt::format("{}_{}", User_Set_Name, index); }

engine::PrefStore* UserDefaults::Store() { return framework::Preferences(); }

bool UserDefaults::HasKey(std::string_view key) { return Store() && Store()->HasKey(key); }

int UserDefaults::GetInt(std::string_view key, int fallback) {
    return Store() ? Store()->GetInt(key, fallback) : fallback;
}

int64_t UserDefaults::GetInt64(std::string_view key, int64_t fallback) {
    return Store() ? Store()->GetInt64(key, fallback) : fallback;
}

bool UserDefaults::GetBool(std::string_view key, bool fallback) { return GetInt(key, fallback ? 1 : 0) == 1; }

std::string UserDefaults::GetString(std::string_view key, std::string_view fallback) {
    return Store() ? Store()->GetString(key, fallback) : std::string(fallback);
}

bool UserDefaults::SetInt(std::string_view key, int value) {
    if (!Store()) return NoStore(key);
    NoteWrite(key);
    return Report(Store()->SetInt(key, value));
}

bool UserDefaults::SetInt64(std::string_view key, int64_t value) {
    if (!Store()) return NoStore(key);
    NoteWrite(key);
    return Report(Store()->SetInt64(key, value));
}

bool UserDefaults::SetBool(std::string_view key, bool value) { return SetInt(key, value ? 1 : 0); }

bool UserDefaults::SetString(std::string_view key, std::string_view value) {
    if (!Store()) return NoStore(key);
    NoteWrite(key);
    return Report(Store()->SetString(key, value));
}

bool UserDefaults::Save() { return Store() && Report(Store()->Save()); }

bool UserDefaults::DeleteAll() { return Store() && Report(Store()->DeleteAll()); }

bool UserDefaults::WriteTogether(const std::function<void()>& writes) {
    if (!Store()) return NoStore("(any of a transaction)");
    // The callback returns nothing, so a failure is read from the error count: if it stood at 3
    // and stands at 4 afterwards, the transaction is refused. An error logged by unrelated code
    // during the call counts as well.
    int errors = engine::log::ErrorCount();
    FollowUps followUps;
    bool stored = Report(Store()->WriteTogether([&]() -> engine::PrefStatus {
        writes();
        if (engine::log::ErrorCount() != errors) return {"a write of the transaction failed"};
        return {};
    }));
    // This also keeps an AfterWrites call made by a follow-up from growing the very list that is
    // being walked.
    g_followUps = followUps.outer;  // what follows writes at once, outside the transaction
    if (stored) {
        for (const auto& then : followUps.stored) then();
    } else {
        // Latest first, as each put back what the one before it had seen.
        for (auto then = followUps.undone.rbegin(); then != followUps.undone.rend(); ++then) (*then)();
    }
    return stored;
}

void UserDefaults::AfterWrites(std::function<void()> stored, std::function<void()> undone) {
    if (!g_followUps) {
        if (stored) stored();
        return;
    }
    if (stored) g_followUps->stored.push_back(std::move(stored));
    if (undone) g_followUps->undone.push_back(std::move(undone));
}

// Fills in only absent keys, so running it again leaves the player's values alone: a coin count
// spent down to 0 is present and stays 0 instead of becoming 1000.
void UserDefaults::CheckUserDefaults() {
    struct FirstRun {
        std::string_view key;
        int value;
    };
    static constexpr FirstRun kBeforeNames[] = {
        {User_Coin_Count, 1000}, {User_Diamond_Count, 0}, {Prop_Dan_Gao, 2},     {Prop_No_Kao_Hu, 2},
        {Prop_Li_Ke_Shu, 2},     {Prop_Auto_Send, 2},     {Prop_Double_Coin, 2},
    };
    static constexpr FirstRun kAfterNames[] = {
        {Cur_In_Process_Store, 101}, {User_Energy_Count, 5}, {Da_Zhuan_Pan_Free_Count, 1}};

    for (const FirstRun& each : kBeforeNames)
        if (!HasKey(each.key)) SetInt(each.key, each.value);

    // Old installs kept one name for every store; the first seven stores take it over.
    std::string oldName = GetString(User_Set_Name);
    if (!oldName.empty()) {
        SetString(User_Set_Name, "");
        Save();
        for (int index = 1; index <= 7; ++index) {
            SetString(StoreNameKey(index), oldName);
            Save();
        }
    }

    for (const FirstRun& each : kAfterNames)
        if (!HasKey(each.key)) SetInt(each.key, each.value);
    Save();
}

namespace {

using StoredValue = std::variant<std::monostate, int64_t, float, std::string>;

StoredValue ReadStored(std::string_view key) {
    engine::PrefStore* store = UserDefaults::Store();
    if (!store || !store->HasKey(key)) return std::monostate{};
    // The store answers a read of another type with the fallback, so two
    // different fallbacks tell which type the key holds.
    int64_t asInt = store->GetInt64(key, INT64_MIN);
    float asFloat = store->GetFloat(key, -1.0f);
    // A value equal to one fallback is caught by the other: a stored INT64_MIN looks like no
    // number in the first read, but the second returns INT64_MIN where INT64_MAX was offered. A
    // text answers every one of these reads with the fallback and so reaches the last line.
    if (asInt != INT64_MIN || store->GetInt64(key, INT64_MAX) != INT64_MAX) return asInt;
    if (asFloat != -1.0f || store->GetFloat(key, 1.0f) != 1.0f) return asFloat;
    return store->GetString(key);
}

}  // namespace

// The old value of one key: absent, a whole number, a decimal or a text.
struct PrefJournal::Entry {
    std::string key;
    StoredValue value;
};

struct PrefJournal::Entries {
    std::vector<Entry> list;
};

PrefJournal::PrefJournal() : entries_(new Entries), outer_(g_journal) { g_journal = this; }

// Ending a journal keeps the writes; only an explicit Rollback() undoes them.
PrefJournal::~PrefJournal() {
    g_journal = outer_;
    delete entries_;
}

// The first note of a key wins. Coins going from 1000 to 900 to 800 are noted once, as 1000, which
// is the value a rollback must return to.
void PrefJournal::Note(std::string_view key) {
    for (const Entry& each : entries_->list)
        if (each.key == key) return;
    entries_->list.push_back(Entry{std::string(key), ReadStored(key)});
}

bool PrefJournal::Changed() const {
    for (const Entry& each : entries_->list)
        if (ReadStored(each.key) != each.value) return true;
    return false;
}

// Writes to the store directly instead of through the setters, so that undoing is not itself
// noted. A key that was absent is deleted, not set to a default.
bool PrefJournal::Rollback() {
    engine::PrefStore* store = UserDefaults::Store();
    if (!store) return false;
    bool ok = true;
    // Newest first, although each key is noted only once.
    for (auto it = entries_->list.rbegin(); it != entries_->list.rend(); ++it) {
        const Entry& each = *it;
        engine::PrefStatus status;
        if (std::holds_alternative<std::monostate>(each.value))
            status = store->DeleteKey(each.key);
        else if (auto* i = std::get_if<int64_t>(&each.value))
            status = store->SetInt64(each.key, *i);
        else if (auto* f = std::get_if<float>(&each.value))
            status = store->SetFloat(each.key, *f);
        else
            status = store->SetString(each.key, std::get<std::string>(each.value));
        // A failed key spoils the result but does not end the loop, so the remaining keys still
        // get their old values back.
        ok = ok && status.ok();
    }
    entries_->list.clear();
    // Save stands first in the expression so that it runs even when ok is already false.
    return Report(store->Save()) && ok;
}

}  // namespace playerdata
