#pragma once
// The 91 lifetime achievements: dishes made in each store, props used, totals
// of play, each store's stars and a few other counts. Each keeps its count and
// its claimed flag in the preference store under the id's name; the count is
// never capped. Play everywhere posts progress here; when a count first
// reaches its target the player hears a sound and sees a tip, and the
// achievement badge lights up.

#include "playerdata/data/user_data_mgr.h"

#include "playerdata/progress/progress_notice.h"

#include "engine/scene/enum_names.h"
#include "gamecore/bus/game_event_behaviour.h"
#include "gamecore/level/level_numbers.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace playerdata {

NAMED_ENUM(
    AchievementID, int32_t, Unknown = 0, Make_Many_JianBing = 101, Make_Many_DouJiang = 102,
    Make_Many_YuMi = 103, Make_Many_BaoZi = 104, Make_Many_MiXian = 105, Make_Many_Zhou = 106,
    Make_Many_JianJiao = 107, Make_Many_BaBa = 108, Make_Many_RouJiaMo = 109, Make_Many_YinLiao = 110,
    Make_Many_ChaoFan = 111, Make_Many_KaoChang = 112, Make_Many_MianBao = 113, Make_Many_KaFei = 114,
    Make_Many_ShaLa = 115, Make_Many_DanGao = 116, Make_Many_LengMian = 117, Make_Many_SuanMeiTang = 118,
    Make_Many_TuDou = 119, Make_Many_ZaoGao = 120, Make_Many_TangHua = 121, Make_Many_TangHuLu = 122,
    Make_Many_MianHuaTang = 123, Make_Many_HuoGuo = 124, Make_Many_BoZaiGao = 125, Make_Many_BaoZaiFan = 126,
    Make_Many_Soda = 127, Make_Many_ZangZangBao = 128, Make_Many_DanZai = 129, Make_Many_ShaoXianCao = 130,
    Make_Many_NaiCha = 131, Make_Many_ShaoKao = 132, Make_Many_TieBanShao = 133, Make_Many_MaoDou = 134,
    Make_Many_PiJiu = 135, Make_Many_ChaoCai = 136, Make_Many_ChengZhi = 137, Make_Many_ChaoShou = 138,
    Make_Many_ZhengDan = 139, Make_Many_KaoBaoZi = 140, Make_Many_ChaoMian = 141, Make_Many_JiangNaiCha = 142,
    Make_Many_KaoChuan = 143, Make_Many_WanZiTang = 144, Make_Many_MaLaTang = 145, Make_Many_XueGao = 146,
    Make_Many_LuoSiFen = 147, Make_Many_KaFei12 = 148, Make_Many_ChangFen = 149, Make_Many_BaoMiHua = 150,
    Make_Many_DanHongGao = 151, Make_Many_ZiBo = 152, Make_Many_GuoQiaoMiXian = 153, Make_Many_NuoMiZi = 154,
    Make_Many_LvDouGao = 155, Use_No_Kao_Hu = 201, Use_Li_Ke_Shu = 202, Use_Zhao_Cai_Mao = 203,
    Use_Dan_Gao = 204, Use_Auto_Send = 205, Service_Many_Customer = 301, Get_Many_Zan = 302,
    Make_Many_Food = 303, Earn_Many_Coin = 304, Shop_Total_Stars_1 = 401, Shop_Total_Stars_2 = 402,
    Shop_Total_Stars_3 = 403, Shop_Total_Stars_4 = 404, Shop_Total_Stars_5 = 405, Shop_Total_Stars_S1 = 406,
    Shop_Total_Stars_6 = 407, Shop_Total_Stars_7 = 408, Shop_Total_Stars_S2 = 409, Shop_Total_Stars_8 = 410,
    Shop_Total_Stars_9 = 411, Shop_Total_Stars_10 = 412, Shop_Total_Stars_S3 = 413, Shop_Total_Stars_11 = 414,
    Shop_Total_Stars_12 = 415, Shop_Total_Stars_13 = 416, Shop_Total_Stars_S4 = 417,
    Shop_Total_Stars_14 = 418, Shop_Total_Stars_15 = 419, Shop_Total_Stars_16 = 420,
    Shop_Total_Stars_S5 = 421, Shop_Total_Stars_17 = 422, Lose_Many_Times = 501, Use_Many_Days = 502,
    Finish_Many_Video = 503, Finish_Many_Task = 504, Endless_Record = 505)

// One achievement of the table. A reward above 0 is that many diamonds; 0 or
// below, its absolute value in coins.
struct AchievementItem : ProgressItem {
    AchievementItem(AchievementID ID, int target, std::string sTitle, std::string sDes, int reward);

    AchievementID id;

    void UpdateTranslation();
    // "Achievement_" and the id's name: the count's key; + "_Reward" the flag's.
    std::string GetKeyString() const override;
    bool IsReached() const { return GetCurCount() >= targetCount; }
};

class AchievementMgr : public gamecore::GameEventBehaviour, public AchievementRecords {
    COMPONENT(AchievementMgr, gamecore::GameEventBehaviour)

public:
    // The live manager; null before the game system made it.
    static AchievementMgr* current();

    void UpdateProcess(AchievementID ID, int addCount);
    // For counts that are totals, such as a store's stars.
    void SetProcess(AchievementID ID, int v);
    int GetProcess(AchievementID ID) const;
    bool IsExistCanGetReward() const;
    // Credits the reward of a reached achievement once, without redrawing the
    // counters (a gain animation shows it); false, with nothing paid, for one
    // not reached or already claimed.
    bool ClaimReward(AchievementID ID);
    // The store's star achievement; Unknown for the festival stores.
    static AchievementID GetStoreStarAchiID(gamecore::StoreNumber gameType);

    // In table order, as the panel shows them and the cloud save writes them.
    const std::vector<AchievementItem>& achievementsDic() const { return items_; }
    const AchievementItem* Find(AchievementID ID) const;

    // AchievementRecords, for the cloud save.
    std::vector<int> Ids() const override;
    bool Has(int id) const override;
    int GetCurCount(int id) const override;
    void SetCurCount(int id, int count) override;
    bool GetIsGotReward(int id) const override;
    void SetIsGotReward(int id, bool taken) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Init();
    void AddItem(AchievementID ID, int target, std::string sTitle, std::string sDes, int reward);
    bool OnSwithLanguage();
    // The crossing effects when the count moves from `before` to `after`.
    void Advance(const AchievementItem& item, int before, int after, float tipSeconds);

    std::vector<AchievementItem> items_;
    std::map<AchievementID, size_t> index_;
};

}  // namespace playerdata
