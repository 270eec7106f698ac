#pragma once
// The cloud save: the player's whole progress as one line of decimal numbers
// and three separator letters. "a" ends each of the 11 sections, "i" ends
// each item, "v" separates an item's fields:
//
//   0 diamonds, coins, then the props Dan_Gao, No_Kao_Hu, Li_Ke_Shu, Double_Coin, Auto_Send
//   1 unlocked stores          6 data version
//   2 level v stars            7 store v endless record
//   3 upgrade item v grade     8 four customer-kind flags, "1010"
//   4 achievement v count v reward taken
//   5 always "0"               9 mystery box opened   10 festival reset year
//
// A save is read whole before any of it is applied: text that is no save is
// refused and changes nothing. Items that name no level, store or upgrade
// item, or hold numbers out of range, are skipped.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace playerdata {

class UserDataMgr;

inline constexpr int kCloudSaveSections = 11;

struct CloudSave {
    struct Pair {
        int key, value;
    };
    struct Achievement {
        int id, count;
        bool rewardTaken;
    };

    int sections = 0;  // how many the text held; older or shorter saves hold fewer
    // Diamonds, coins and the five props; empty where the save has none.
    std::array<std::optional<int>, 7> counts;
    std::vector<int> stores;
    std::vector<Pair> levels;    // level, state 0 to 3
    std::vector<Pair> upgrades;  // item, grade
    std::vector<Achievement> achievements;
    std::optional<int> dataVersion;
    std::vector<Pair> endless;  // store, best score
    std::optional<std::array<bool, 4>> customers;
    std::optional<bool> mysteryBoxOpened;
    std::optional<int> resetYear;  // empty when section 10 is missing or empty
};

// The save in the text, or nothing with `error` saying why it is none.
std::optional<CloudSave> ReadCloudSave(std::string_view text, std::string& error);

// The player's save as it stands; raises the stored data version by one.
std::string WriteCloudSave(UserDataMgr& data);

// Whether the server's save is ahead of the device's progress.
bool ServerSaveIsAhead(UserDataMgr& data, std::string_view serverData);

// Replaces the device's progress with the save as one transaction.
bool RestoreCloudSave(UserDataMgr& data, std::string_view serverData, std::string* error);

// The first characters of a user id, enough to tell players apart in a log.
std::string ShortUserId(std::string_view id);

}  // namespace playerdata
