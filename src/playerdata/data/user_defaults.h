#pragma once
// The names of the player's preference keys and typed access to the store.
// Each key's text is its own name: `UserDefaults::User_Coin_Count` is
// "User_Coin_Count". Some names are misspelt; they stay so, because players'
// stores already hold them.
//
// Booleans are kept as integers: true is 1, false is 0, and only a stored 1
// reads as true. Every write is committed before the setter returns.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class PrefStore;
}

namespace playerdata {

struct UserDefaults {
    // Account, cloud save and server switches
    static constexpr std::string_view Game_Data_Version = "Game_Data_Version";
    static constexpr std::string_view Log_In_Type = "Log_In_Type";
    static constexpr std::string_view User_Login_ID = "User_Login_ID";
    static constexpr std::string_view Is_Checked_Server_Process = "Is_Checked_Server_Process";
    static constexpr std::string_view Current_Encryption_Key = "Current_Encryption_Key";
    static constexpr std::string_view Is_No_Of = "Is_No_Of";
    // Currencies, energy and props
    static constexpr std::string_view User_Coin_Count = "User_Coin_Count";
    static constexpr std::string_view User_Diamond_Count = "User_Diamond_Count";
    static constexpr std::string_view User_Energy_Count = "User_Energy_Count";
    static constexpr std::string_view Prop_No_Kao_Hu = "Prop_No_Kao_Hu";
    static constexpr std::string_view Prop_Double_Coin = "Prop_Double_Coin";
    static constexpr std::string_view Prop_Li_Ke_Shu = "Prop_Li_Ke_Shu";
    static constexpr std::string_view Prop_Auto_Send = "Prop_Auto_Send";
    static constexpr std::string_view Prop_Dan_Gao = "Prop_Dan_Gao";
    static constexpr std::string_view Last_Close_Time = "Last_Close_Time";
    static constexpr std::string_view Last_Energy_Restore_Process = "Last_Energy_Restore_Process";
    static constexpr std::string_view Infinite_Energy_Left_Time = "Infinite_Energy_Left_Time";
    // Launch, calendar and notices
    static constexpr std::string_view Cur_Launch_Count = "Cur_Launch_Count";
    static constexpr std::string_view Launch_Hint_Id = "Launch_Hint_Id";
    static constexpr std::string_view Last_Open_Time = "Last_Open_Time";
    static constexpr std::string_view Last_Open_App_Day = "Last_Open_App_Day";
    static constexpr std::string_view Up_Low_Min = "Up_Low_Min";
    static constexpr std::string_view Is_Hinted_Nomal_Update_V = "Is_Hinted_Nomal_Update_V";  // + version
    static constexpr std::string_view Is_Hinted_Rate_App = "Is_Hinted_Rate_App";
    static constexpr std::string_view Is_Played_Game_Story = "Is_Played_Game_Story";
    // The chapter counters of older saves have been carried over to the per-chapter flags.
    static constexpr std::string_view Story_Is_Adapted = "Story_Is_Adapted";
    static constexpr std::string_view Is_Gd_Privacy_Done = "Is_Gd_Privacy_Done";
    // Daily rewards, tasks and offers
    static constexpr std::string_view Da_Zhuan_Pan_Free_Count = "Da_Zhuan_Pan_Free_Count";
    static constexpr std::string_view Daily_Reward_Index = "Daily_Reward_Index";
    static constexpr std::string_view Last_Reset_In_Use_Task_Time = "Last_Reset_In_Use_Task_Time";
    static constexpr std::string_view Is_Got_Task_Big_Gift = "Is_Got_Task_Big_Gift";
    static constexpr std::string_view Ad_Revive_Free_Count = "Ad_Revive_Free_Count";
    static constexpr std::string_view Is_Had_Opened_Smbx = "Is_Had_Opened_Smbx";
    // Stores and levels
    static constexpr std::string_view Cur_In_Process_Store = "Cur_In_Process_Store";
    static constexpr std::string_view User_Set_Name = "User_Set_Name";  // old single name; + 1 ... 17
    static constexpr std::string_view Is_Hinted_Change_Name = "Is_Hinted_Change_Name";
    static constexpr std::string_view Upgrade_Recommend_Item_ = "Upgrade_Recommend_Item_";  // + store word
    static constexpr std::string_view Upgrade_Recommend_Coin_ = "Upgrade_Recommend_Coin_";  // + store word
    static constexpr std::string_view Endless_Level_Hint = "Endless_Level_Hint";
    static constexpr std::string_view Endless_Level_Best_Score_ = "Endless_Level_Best_Score_";  // + suffix
    static constexpr std::string_view Is_Hinted_Endless_Prop_Effective_Time =
        "Is_Hinted_Endless_Prop_Effective_Time";
    static constexpr std::string_view N1_Leaderboard_Reset_Year = "N1_Leaderboard_Reset_Year";
    // Story visitors: prefix, "_" and the visitor's name
    static constexpr std::string_view Is_Npc_Unlock = "Is_Npc_Unlock";
    static constexpr std::string_view Npc_Chapter_In_Game = "Npc_Chapter_In_Game";
    static constexpr std::string_view Npc_Chapter_Out_Game = "Npc_Chapter_Out_Game";
    // Gameplay flags
    static constexpr std::string_view Is_More_Anim_Girl_Cut_Unlock = "Is_More_Anim_Girl_Cut_Unlock";
    static constexpr std::string_view Is_More_Anim_Grandma_Unlock = "Is_More_Anim_Grandma_Unlock";
    static constexpr std::string_view Is_More_Anim_Panda_Boy_Unlock = "Is_More_Anim_Panda_Boy_Unlock";
    static constexpr std::string_view Is_More_Anim_Magician_Unlock = "Is_More_Anim_Magician_Unlock";
    static constexpr std::string_view Is_First_Use_Cai_Ban = "Is_First_Use_Cai_Ban";
    // The player threw food away after the tip on a refused dish said how.
    static constexpr std::string_view Is_Learned_Throw_Away = "Is_Learned_Throw_Away";

    // User_Set_Name_1 ... User_Set_Name_17.
    static std::string StoreNameKey(int index);

    // The store the game opened (framework::Preferences()); without one, reads
    // give their defaults and writes fail.
    static engine::PrefStore* Store();
    static bool HasKey(std::string_view key);

    static int GetInt(std::string_view key, int fallback = 0);
    // Clock seconds, which outgrow 32 bits.
    static int64_t GetInt64(std::string_view key, int64_t fallback = 0);
    static bool GetBool(std::string_view key, bool fallback = false);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    // False when the value did not reach the store (the store logs why).
    static bool SetInt(std::string_view key, int value);
    static bool SetInt64(std::string_view key, int64_t value);
    static bool SetBool(std::string_view key, bool value);
    static bool SetString(std::string_view key, std::string_view value);
    // Flushes every write so far to the disk; the save points of the game.
    static bool Save();
    static bool DeleteAll();
    // Runs `writes` as one transaction: true when all of them landed; else
    // (a write failed, which it tells by the error it logs) none did.
    static bool WriteTogether(const std::function<void()>& writes);
    // What a write changes besides the store (a countdown, a clock) must follow
    // the transaction it is part of: inside one, `stored` runs once it landed
    // and `undone` once it was rolled back; outside one, `stored` runs now.
    static void AfterWrites(std::function<void()> stored, std::function<void()> undone = {});

    // Writes the first-run values of the keys still absent and moves the old
    // single store name into the first seven names. Runs at every start.
    static void CheckUserDefaults();
};

// While one lives, every write through UserDefaults first notes the key's old
// value; Rollback() puts them all back. A restore that fails halfway uses it
// so that the player's data is either wholly replaced or left as it was.
class PrefJournal {
public:
    PrefJournal();
    ~PrefJournal();
    PrefJournal(const PrefJournal&) = delete;
    PrefJournal& operator=(const PrefJournal&) = delete;

    void Note(std::string_view key);
    // A write under this journal did not reach the store.
    void MarkFailed() { failed_ = true; }
    bool failed() const { return failed_; }
    // Some key written under this journal now holds another value than before.
    bool Changed() const;
    bool Rollback();

private:
    struct Entry;
    struct Entries;
    Entries* entries_;
    PrefJournal* outer_;
    bool failed_ = false;
};

}  // namespace playerdata
