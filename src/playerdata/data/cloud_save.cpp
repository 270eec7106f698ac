/*
 * Turns the player's progress into one line of text and back. A section ends with 'a', an item
 * with 'i', and 'v' stands between an item's fields. WriteCloudSave builds the text from the
 * device's data; ReadCloudSave checks and parses it without touching that data. ServerSaveIsAhead
 * compares a parsed save with the device, while RestoreCloudSave applies one under a journal, so
 * that a failed write can be rolled back. Writer, parser and Apply must agree on the order of
 * sections and items, since the text carries no names.
 */
#include "playerdata/data/cloud_save.h"

#include "playerdata/data/game_util.h"
#include "playerdata/data/store_keys.h"
#include "playerdata/data/upgrade_items.h"
#include "playerdata/data/user_data_mgr.h"
#include "playerdata/data/user_defaults.h"

#include "engine/scene/log.h"
#include "gamecore/bus/game_driver.h"
#include "gamecore/bus/game_event.h"
#include "gamecore/level/game_level.h"
#include "gamecore/level/level_factory.h"
#include "gamecore/level/stores.h"

#include <fmt/format.h>

namespace playerdata {

using gamecore::LevelNumber;
using gamecore::LevelState;
using gamecore::StoreNumber;
using gamecore::UpgradeItem;
using UD = UserDefaults;

namespace {

// Section 0's props and section 8's customer kinds, in the order of the save.
constexpr std::string_view kPropOrder[] = {UD::Prop_Dan_Gao, UD::Prop_No_Kao_Hu, UD::Prop_Li_Ke_Shu,
                                           UD::Prop_Double_Coin, UD::Prop_Auto_Send};
// The position here is the position of the flag's digit in its section. The parser expects exactly
// four digits, so the length of this list is part of the format too.
constexpr std::string_view kCustomerOrder[] = {
    UD::Is_More_Anim_Girl_Cut_Unlock, UD::Is_More_Anim_Panda_Boy_Unlock, UD::Is_More_Anim_Magician_Unlock,
    UD::Is_More_Anim_Grandma_Unlock};

// Each value is the section's index in the text, so the order is the save format. Apply also uses
// it as a count: `sections <= Levels` means at most two sections came, and the one at index 2 is
// absent.
enum Section {
    Counts,
    Stores,
    Levels,
    Upgrades,
    Achievements,
    Reserved,
    Version,
    Endless,
    Customers,
    Box,
    Year
};

// The pieces of `text` between separators; the text after the last one is dropped.
std::vector<std::string_view> Split(std::string_view text, char separator, bool keepTail) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    // "5i7i" gives "5", "7" and an empty last piece with keepTail, and just "5" and "7" without
    // it.
    if (keepTail) parts.push_back(text.substr(start));
    return parts;
}

// The fields of one item, when there are `count` of them and all are numbers.
std::optional<std::vector<int>> Fields(std::string_view item, size_t count) {
    std::vector<int> fields;
    for (std::string_view field : Split(item, 'v', true)) {
        std::optional<int> number = ReadInt(field);
        if (!number) return std::nullopt;
        fields.push_back(*number);
    }
    // The readers index their fields without checking, so they rely on this exact count: "3v2"
    // passes for two fields, "3v2v1" does not.
    if (fields.size() != count) return std::nullopt;
    return fields;
}

// Reads each non-empty item of a section into `out`; the rest are counted as skipped.
template <class Read>
void ReadItems(std::string_view section, size_t fieldCount, int& skipped, Read read) {
    for (std::string_view item : Split(section, 'i', true)) {
        if (item.empty()) continue;
        auto fields = Fields(item, fieldCount);
        // `read` answers false for numbers that are well formed but unknown or out of range. A bad
        // item costs only itself; the rest of the section is still read.
        if (!fields || !read(*fields)) ++skipped;
    }
}

bool IsLevel(int level) { return gamecore::StoreOfLevel(LevelNumber{level}) != nullptr; }
bool IsStore(int store) { return FindStoreKeys(StoreNumber{store}) != nullptr; }

}  // namespace

std::string ShortUserId(std::string_view id) {
    // Four characters or fewer would show the whole id, so a short one becomes stars only;
    // "abcdefgh" becomes "abcd...".
    return id.size() <= 4 ? std::string(id.size(), '*') : std::string(id.substr(0, 4)) + "...";
}

// Damage to the text as a whole returns nothing and fills `error`; damage inside an item is
// skipped and logged as a count. `error` is left alone on success.
std::optional<CloudSave> ReadCloudSave(std::string_view text, std::string& error) {
    if (text.empty()) {
        error = "the save is empty";
        return std::nullopt;
    }
    for (char c : text) {
        if (!(c >= '0' && c <= '9') && c != '-' && c != 'a' && c != 'i' && c != 'v') {
            error = fmt::format("the save holds a character that belongs in none (code {})",
                                static_cast<int>(static_cast<unsigned char>(c)));
            return std::nullopt;
        }
    }
    // A cut inside a section is caught here. A cut just after an 'a' passes, and shows up later as
    // a smaller number of sections.
    if (text.back() != 'a') {
        error = "the save is cut short: its last section is not closed";
        return std::nullopt;
    }
    // The text ends with 'a' by now, so there is at least one section and sections[Counts] below
    // exists.
    std::vector<std::string_view> sections = Split(text, 'a', false);
    if (sections.size() > kCloudSaveSections) {
        error = fmt::format("the save has {} sections, more than {}", sections.size(), kCloudSaveSections);
        return std::nullopt;
    }

    CloudSave save;
    save.sections = static_cast<int>(sections.size());
    int skipped = 0;
    auto has = [&](Section s) { return static_cast<size_t>(s) < sections.size(); };

    std::vector<std::string_view> counts = Split(sections[Counts], 'i', true);
    for (size_t i = 0; i < counts.size() && i < save.counts.size(); ++i) {
        // Counts are known by position, so an empty item keeps its place: "100ii3i" sets count 0
        // to 100, leaves count 1 unset and sets count 2 to 3.
        if (counts[i].empty()) continue;
        // No count of the game falls below 0: a negative one is a damaged item, and the device's stays.
        std::optional<int> count = ReadInt(counts[i]);
        if (count && *count >= 0)
            save.counts[i] = count;
        else
            ++skipped;
    }
    if (has(Stores))
        ReadItems(sections[Stores], 1, skipped, [&](const std::vector<int>& f) {
            if (!IsStore(f[0])) return false;
            save.stores.push_back(f[0]);
            return true;
        });
    if (has(Levels))
        ReadItems(sections[Levels], 2, skipped, [&](const std::vector<int>& f) {
            // "12v2" is level 12 at state 2. The range check keeps Apply's later cast to
            // LevelState between Open and Star3.
            if (!IsLevel(f[0]) || f[1] < static_cast<int>(LevelState::Open) ||
                f[1] > static_cast<int>(LevelState::Star3))
                return false;
            save.levels.push_back({f[0], f[1]});
            return true;
        });
    if (has(Upgrades))
        ReadItems(sections[Upgrades], 2, skipped, [&](const std::vector<int>& f) {
            if (!FindUpgradeItem(UpgradeItem{f[0]}) || f[1] < kFirstUpgradeGrade || f[1] > kLastUpgradeGrade)
                return false;
            save.upgrades.push_back({f[0], f[1]});
            return true;
        });
    if (has(Achievements))
        ReadItems(sections[Achievements], 3, skipped, [&](const std::vector<int>& f) {
            // The id is not checked here; Apply asks the device's records whether they know it. A
            // reward flag other than 1 reads as not taken.
            if (f[1] < 0) return false;
            save.achievements.push_back({f[0], f[1], f[2] == 1});
            return true;
        });
    if (has(Version) && !sections[Version].empty()) {
        save.dataVersion = ReadInt(sections[Version]);
        if (!save.dataVersion) ++skipped;
    }
    if (has(Endless))
        ReadItems(sections[Endless], 2, skipped, [&](const std::vector<int>& f) {
            if (!IsStore(f[0]) || f[1] < 0) return false;
            save.endless.push_back({f[0], f[1]});
            return true;
        });
    // This section has no separators: "1010" unlocks the first and third customers. Any other
    // length leaves the flags unset and is not counted as skipped.
    if (has(Customers) && sections[Customers].size() == 4) {
        std::array<bool, 4> flags{};
        for (size_t i = 0; i < 4; ++i) flags[i] = sections[Customers][i] == '1';
        save.customers = flags;
    }
    // "0" stores a definite false, which Apply writes to the device, while an empty section leaves
    // the device's flag as it is.
    if (has(Box) && !sections[Box].empty()) {
        std::optional<int> box = ReadInt(sections[Box]);
        if (box)
            save.mysteryBoxOpened = *box == 1;
        else
            ++skipped;
    }
    if (has(Year) && !sections[Year].empty()) {
        save.resetYear = ReadInt(sections[Year]);
        if (!save.resetYear) ++skipped;
    }
    if (skipped) engine::log::Warning("cloud save: {} unreadable or unknown items skipped", skipped);
    return save;
}

// This also changes the device: each call raises the stored data version by one, so it should run
// only when a new save is really wanted.
std::string WriteCloudSave(UserDataMgr& data) {
    std::string out;
    // Joins the fields with 'v' and closes the item: item(12, 3) appends "12v3i".
    auto item = [&](auto... fields) {
        bool first = true;
        ((out += first ? "" : "v", out += std::to_string(fields), first = false), ...);
        out += 'i';
    };

    // Diamonds, coins and then the props take positions 0, 1 and 2 onwards, the same indexes that
    // Apply reads.
    item(data.GetUserDiamond());
    item(data.GetUserCoin());
    for (std::string_view prop : kPropOrder) item(data.GetGamePropCount(prop));
    out += 'a';

    for (const StoreKeys& store : AllStoreKeys())
        if (data.GetStoreUnlocked(StoreNumber{store.number})) item(store.number);
    out += 'a';

    // Each store's passed levels up to the first it has not passed.
    for (const gamecore::StoreLevels& store : gamecore::AllStores()) {
        for (int level = store.first.value; level <= store.last.value; ++level) {
            int state = data.GetLevelState(LevelNumber{level});
            // States of 2, 1, 0, 3 write the first two levels only; the loop then goes on with the
            // next store.
            if (state < 1) break;
            item(level, state);
        }
    }
    out += 'a';

    for (const UpgradeItemInfo& upgrade : AllUpgradeItems()) {
        UpgradeItem each{upgrade.number};
        if (data.GetItemIsOpenUpgrade(each)) item(upgrade.number, data.GetUpgradeItemGrade(each));
    }
    out += 'a';

    // Without achievement records the section stays empty, but its 'a' is still written so that
    // the later sections keep their places.
    if (AchievementRecords* records = data.achievements()) {
        for (int id : records->Ids()) {
            int count = records->GetCurCount(id);
            if (count >= 1) item(id, count, records->GetIsGotReward(id) ? 1 : 0);
        }
    }
    out += 'a';

    // The reserved section is never read back, yet it must stay: without it the version would land
    // at the wrong index.
    out += "0a";

    // The raised number goes to the device and into the text alike, so the device does not count
    // as older than the save it has just written.
    int version = data.GetGameDataVersion() + 1;
    data.SetGameDataVersion(version);
    out += std::to_string(version) + 'a';

    for (const StoreKeys& store : AllStoreKeys()) {
        int best = data.GetEndlessLevelBestScore(StoreNumber{store.number});
        if (best >= 1) item(store.number, best);
    }
    out += 'a';

    for (std::string_view flag : kCustomerOrder) out += UD::GetBool(flag) ? '1' : '0';
    out += 'a';
    out += UD::GetBool(UD::Is_Had_Opened_Smbx) ? "1a" : "0a";
    out += std::to_string(UD::GetInt(UD::N1_Leaderboard_Reset_Year)) + 'a';
    return out;
}

// The checked flag is set once the server's answer is known, be it empty or readable. An
// unreadable save leaves the flag untouched.
bool ServerSaveIsAhead(UserDataMgr& data, std::string_view serverData) {
    if (serverData.empty()) {
        UD::SetBool(UD::Is_Checked_Server_Process, true);
        engine::log::Info("the server has no save for this new player: the device is ahead");
        return false;
    }
    std::string error;
    std::optional<CloudSave> save = ReadCloudSave(serverData, error);
    if (!save) {
        // An unreadable copy is a failed fetch, not an empty one: nothing is compared.
        engine::log::Warning("the cloud save of {} cannot be read: {}", ShortUserId(data.GetLoginUserID()),
                             error);
        return false;
    }
    UD::SetBool(UD::Is_Checked_Server_Process, true);
    // Fewer than three sections means there is no level section to compare, so the device's data
    // is kept.
    if (save->sections < 3) return false;

    // The last level listed stands for the whole save's progress. The writer goes store by store,
    // so it belongs to the last store with a passed level.
    if (!save->levels.empty()) {
        auto [level, serverState] = save->levels.back();
        int deviceState = data.GetLevelState(LevelNumber{level});
        if (deviceState < serverState) {
            engine::log::Info("level {}: device state {} < server state {}, the server is ahead", level,
                              deviceState, serverState);
            return true;
        }
        if (deviceState > serverState) {
            engine::log::Info("level {}: device state {} > server state {}, the device is ahead", level,
                              deviceState, serverState);
            return false;
        }
        engine::log::Info(
            "level {}: device and server both at state {}, checking whether the device has passed it", level,
            deviceState);
        // With equal states the next level decides: if the device has a state of 1 or more there,
        // it has moved on. Otherwise the data versions below settle it.
        auto definition = gamecore::LevelFactory::CreateLevelConfig(LevelNumber{level});
        if (definition && definition->nextLevelIndex != gamecore::kNoLevel &&
            data.GetLevelState(definition->nextLevelIndex) >= 1) {
            engine::log::Info("the device has passed level {}: the device is ahead", level);
            return false;
        }
    }
    if (!save->dataVersion) return false;
    // Only a strictly older device loses: 7 against 8 is behind, 8 against 8 is not.
    if (data.GetGameDataVersion() < *save->dataVersion) {
        engine::log::Info("device data version {} < server data version {}, the server is ahead",
                          data.GetGameDataVersion(), *save->dataVersion);
        return true;
    }
    return false;
}

namespace {

// Writes the save over the device's data; levels, grades and records only rise.
// Answers whether the save held every section.
bool Apply(UserDataMgr& data, const CloudSave& save) {
    // Counts replace the device's values, even with smaller ones; an unset count leaves its value
    // alone.
    if (const auto& diamonds = save.counts[0]) data.SetUserDiamond(*diamonds);
    if (const auto& coins = save.counts[1]) data.SetUserCoin(*coins);
    for (size_t i = 0; i < std::size(kPropOrder); ++i)
        if (const auto& count = save.counts[i + 2]) data.SetGamePropCount(kPropOrder[i], *count);
    // A short save is applied as far as it goes. Each such check stops before the first section
    // that did not come, and what was already written stays.
    if (save.sections <= Stores) return false;

    for (int store : save.stores) {
        data.SetStoreUnlocked(StoreNumber{store});
        // Called for each store in turn, so the last one listed is the last to be set as current.
        data.SetCurInProcessStore(StoreNumber{store});
    }
    if (save.sections <= Levels) return false;

    for (auto [number, state] : save.levels) {
        auto level = gamecore::LevelFactory::CreateLevelConfig(LevelNumber{number});
        if (!level) continue;
        data.UpdateLevelState(LevelNumber{number}, static_cast<LevelState>(state));
        // The level is given the player data before OnLevelPass runs, so that the pass has
        // progress to work on.
        level->SetProgress(&data);
        level->OnLevelPass(static_cast<LevelState>(state));
        if (level->npcType != gamecore::NpcType::None)
            data.SetStoryReadStateOutGame(level->npcType, level->npcDuiHuaChapter, true);
    }
    if (save.sections <= Upgrades) return false;

    for (auto [item, grade] : save.upgrades) {
        data.SetItemOpenUpgrade(UpgradeItem{item});
        data.UpdateUpgradeItemGrade(UpgradeItem{item}, grade);
    }
    if (save.sections <= Achievements) return false;

    if (AchievementRecords* records = data.achievements()) {
        for (const CloudSave::Achievement& each : save.achievements) {
            // The parser lets unknown ids through, so they are dropped here before anything is
            // written for them.
            if (!records->Has(each.id)) continue;
            records->SetCurCount(each.id, each.count);
            records->SetIsGotReward(each.id, each.rewardTaken);
        }
    }
    if (save.sections <= Version) return false;

    if (save.dataVersion) data.SetGameDataVersion(*save.dataVersion);
    if (save.sections <= Endless) return false;

    for (auto [store, best] : save.endless) data.SetEndlessLevelBestScore(StoreNumber{store}, best);
    if (save.sections <= Customers) return false;

    // Only unlocks are carried over; a '0' in the save does not lock a customer the device already
    // has.
    if (save.customers)
        for (size_t i = 0; i < std::size(kCustomerOrder); ++i)
            if ((*save.customers)[i]) UD::SetBool(kCustomerOrder[i], true);
    if (save.sections <= Box) return false;

    if (save.mysteryBoxOpened) UD::SetBool(UD::Is_Had_Opened_Smbx, *save.mysteryBoxOpened);
    // An absent or unreadable year is stored as 0, and the save then counts as not whole even
    // though all before it was applied.
    if (!save.resetYear) {
        UD::SetInt(UD::N1_Leaderboard_Reset_Year, 0);
        return false;
    }
    UD::SetInt(UD::N1_Leaderboard_Reset_Year, *save.resetYear);
    return true;
}

}  // namespace

// True means the save was readable and its values were stored, even if sections were missing.
// `error` may be null and is written only on failure.
bool RestoreCloudSave(UserDataMgr& data, std::string_view serverData, std::string* error) {
    std::string why;
    std::optional<CloudSave> save = ReadCloudSave(serverData, why);
    if (!save) {
        if (serverData.empty())
            engine::log::Info("the cloud save is empty: nothing to restore");
        else
            engine::log::Error("cloud save refused, nothing restored: {}", why);
        if (error) *error = why;
        return false;
    }
    // Opened before Apply's first write, so that Rollback can undo the restore from its start.
    PrefJournal journal;
    bool whole = Apply(data, *save);
    // Checked before UD::Save, so a restore that failed part of the way is rolled back instead of
    // being saved.
    if (journal.failed()) {
        why = "a value could not be stored; the device's data is put back as it was";
        engine::log::Error("cloud save restore failed: {}", why);
        journal.Rollback();
        if (error) *error = why;
        return false;
    }
    UD::Save();
    // Screens already open show what was stored before; a short save that
    // changed anything must refresh them as well as a whole one.
    if (whole || journal.Changed())
        gamecore::GameDriver::Instance().ExecHandlers(gamecore::GameEvent::Game_Data_Reset);
    if (whole) engine::log::Info("player data restored from the cloud save");
    return true;
}

}  // namespace playerdata
