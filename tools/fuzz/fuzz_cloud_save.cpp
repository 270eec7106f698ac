// A cloud save's text as the server sends it, read and restored over a player's
// progress in a throw-away data folder, with the game's own level tables. It
// is restored or refused, never a crash. A refusal names what is wrong and
// leaves every stored value as it was; what a restore stored is again a save
// that its reader takes, with the server's coins and diamonds, never below 0.
// The items the reader skips are logged; the log is kept quiet.
#include "one_entry_bundle.h"
#include "scratch_folder.h"

#include "playerdata/data/cloud_save.h"
#include "playerdata/data/user_data_mgr.h"
#include "playerdata/data/user_defaults.h"

#include "engine/prefs/pref_store.h"
#include "engine/scene/log.h"
#include "framework/config/app_context.h"
#include "gamecore/level/level_factory.h"

#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using gamecore::LevelNumber;
using gamecore::LevelState;
using gamecore::StoreNumber;
using gamecore::UpgradeItem;
using playerdata::UserDataMgr;
using UD = playerdata::UserDefaults;

// Three achievements the game knows, each a count and whether its reward was
// taken; a save may name others.
class Achievements : public playerdata::AchievementRecords {
public:
    std::vector<int> Ids() const override { return {101, 301, 502}; }
    bool Has(int id) const override { return known.contains(id); }
    int GetCurCount(int id) const override { return known.at(id).first; }
    void SetCurCount(int id, int count) override { known.at(id).first = count; }
    bool GetIsGotReward(int id) const override { return known.at(id).second; }
    void SetIsGotReward(int id, bool taken) override { known.at(id).second = taken; }
    std::map<int, std::pair<int, bool>> known = {{101, {0, false}}, {301, {0, false}}, {502, {3, false}}};
};

struct Player {
    std::filesystem::path folder = fuzz::ScratchFolderOf("fuzz_cloud_save");
    std::unique_ptr<engine::PrefStore> store;
    Achievements achievements;
    std::string seeded;  // every stored row after Seed()

    void Open() {
        store = std::make_unique<engine::PrefStore>(folder);
        if (!store->usable()) Fail("the data folder's store cannot be opened", store->openError());
        framework::SetPreferences(store.get());
    }

    // Every row of the store, read past it: the store holds its file locked while open.
    std::string Rows() {
        framework::SetPreferences(nullptr);
        std::filesystem::path file = store->path();
        store.reset();
        sqlite3* db = nullptr;
        std::string rows;
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            Fail("the store's file cannot be read", sqlite3_errmsg(db));
        auto add = [](void* out, int columns, char** values, char**) {
            for (int i = 0; i < columns; ++i)
                *static_cast<std::string*>(out) += values[i] ? values[i] : "(null)";
            *static_cast<std::string*>(out) += '\n';
            return 0;
        };
        if (sqlite3_exec(db, "SELECT key, type, value FROM prefs ORDER BY key", add, &rows, nullptr) !=
            SQLITE_OK)
            Fail("the store's rows cannot be read", sqlite3_errmsg(db));
        sqlite3_close(db);
        Open();
        return rows;
    }

    // A player some way into the game, the same before every input.
    void Seed() {
        if (!store->DeleteAll()) Fail("the store cannot be emptied", "");
        UserDataMgr& data = UserDataMgr::Instance();
        data.ResetTempState();
        data.SetAchievements(&achievements);
        achievements = {};
        data.SetUserDiamond(12);
        data.SetUserCoin(1500);
        data.SetGamePropCount(UD::Prop_Dan_Gao, 2);
        data.SetStoreUnlocked(StoreNumber{201});
        data.ForceSetLevelState(LevelNumber{101}, LevelState::Star3);
        data.ForceSetLevelState(LevelNumber{102}, LevelState::Star1);
        data.SetItemOpenUpgrade(UpgradeItem{114});
        data.UpdateUpgradeItemGrade(UpgradeItem{114}, 2);
        data.SetGameDataVersion(7);
        data.SetEndlessLevelBestScore(StoreNumber{101}, 35);
        UD::SetBool(UD::Is_Had_Opened_Smbx, true);
        UD::SetInt(UD::N1_Leaderboard_Reset_Year, 2025);
    }

    [[noreturn]] static void Fail(std::string_view what, std::string_view detail) {
        std::fprintf(stderr, "fuzz_cloud_save: %.*s: %.*s\n", int(what.size()), what.data(),
                     int(detail.size()), detail.data());
        std::abort();
    }
};

Player& ThePlayer() {
    static Player player;
    return player;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::log::SetQuiet(true);
    gamecore::LevelFactory::UseLibrary(&fuzz::GameLibrary());
    Player& player = ThePlayer();
    player.Open();
    player.Seed();
    player.seeded = player.Rows();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    Player& player = ThePlayer();
    player.Seed();
    UserDataMgr& progress = UserDataMgr::Instance();

    std::string error;
    if (!playerdata::RestoreCloudSave(progress, text, &error)) {
        if (error.empty()) Player::Fail("a refused save gave no reason", text);
        if (player.Rows() != player.seeded) Player::Fail("a refused save changed the stored progress", error);
        return 0;
    }
    std::string why;
    std::optional<playerdata::CloudSave> restored = playerdata::ReadCloudSave(text, why);
    if (!restored) Player::Fail("a save the restore took cannot be read", why);
    const std::optional<int>& diamonds = restored->counts[0];
    const std::optional<int>& coins = restored->counts[1];
    if (diamonds && progress.GetUserDiamond() != *diamonds)
        Player::Fail("the diamonds stored are not the save's", text);
    if (coins && progress.GetUserCoin() != *coins) Player::Fail("the coins stored are not the save's", text);
    if (progress.GetUserDiamond() < 0 || progress.GetUserCoin() < 0)
        Player::Fail("a restore stored a count below 0", text);
    std::string written = playerdata::WriteCloudSave(progress);
    if (!playerdata::ReadCloudSave(written, why))
        Player::Fail("the restored progress writes no readable save", why);
    return 0;
}
