/*
 * Keeps the achievements: counts progress toward fixed targets, announces a target when it is
 * reached and pays the reward on request. Init builds the items from kTable in display order, with
 * an index from id to position that Find uses for the other methods. UpdateProcess and SetProcess
 * store the new count and pass old and new to Advance, which decides whether to announce.
 * ClaimReward pays separately. The int-based methods at the end give the cloud save the same data
 * without notices or payments. The live manager is shared through LiveInstance and UserDataMgr.
 */
#include "playerdata/progress/achievement_mgr.h"

#include "playerdata/progress/live_instance.h"

#include "playerdata/data/store_keys.h"
#include "playerdata/data/user_defaults.h"
#include "playerdata/progress/progress_notice.h"

#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "framework/ui/ui_overlay.h"
#include "gamecore/bus/game_event.h"

#include <cctype>

namespace playerdata {

namespace {

using UD = UserDefaults;

// The enumerator's name goes into both the item's key and its text terms, so renaming an
// enumerator changes them. An id without a name is written as its number.
std::string IdName(AchievementID id) {
    std::string_view name = engine::EnumName(id);
    return name.empty() ? std::to_string(static_cast<int>(id)) : std::string(name);
}

// One line of the table. The sign of the reward picks the currency: 5 means 5 diamonds and -100
// means 100 coins.
struct Row {
    AchievementID id;
    int target;
    int reward;  // above 0 diamonds, else coins
};

// In the order of addition, which is the order of display.
constexpr Row kTable[] = {
    {AchievementID::Make_Many_JianBing, 100, 5},
    {AchievementID::Make_Many_DouJiang, 100, -100},
    {AchievementID::Make_Many_YuMi, 100, 5},
    {AchievementID::Make_Many_BaoZi, 100, -100},
    {AchievementID::Shop_Total_Stars_1, 72, 60},
    {AchievementID::Make_Many_MiXian, 200, 5},
    {AchievementID::Make_Many_Zhou, 200, -100},
    {AchievementID::Make_Many_JianJiao, 200, 5},
    {AchievementID::Make_Many_BaBa, 160, -100},
    {AchievementID::Shop_Total_Stars_2, 96, 100},
    {AchievementID::Make_Many_RouJiaMo, 200, 10},
    {AchievementID::Make_Many_YinLiao, 200, -200},
    {AchievementID::Make_Many_ChaoFan, 200, 10},
    {AchievementID::Make_Many_KaoChang, 200, -200},
    {AchievementID::Shop_Total_Stars_3, 108, 100},
    {AchievementID::Make_Many_MianBao, 200, 10},
    {AchievementID::Make_Many_KaFei, 200, -200},
    {AchievementID::Make_Many_DanGao, 200, 10},
    {AchievementID::Make_Many_ShaLa, 200, -200},
    {AchievementID::Shop_Total_Stars_4, 108, 100},
    {AchievementID::Make_Many_TangHua, 200, 10},
    {AchievementID::Make_Many_TangHuLu, 200, -200},
    {AchievementID::Make_Many_MianHuaTang, 200, 10},
    {AchievementID::Shop_Total_Stars_S1, 120, 100},
    {AchievementID::Make_Many_LengMian, 200, 10},
    {AchievementID::Make_Many_SuanMeiTang, 200, -200},
    {AchievementID::Make_Many_TuDou, 200, 10},
    {AchievementID::Make_Many_ZaoGao, 200, -200},
    {AchievementID::Shop_Total_Stars_5, 120, 100},
    {AchievementID::Make_Many_HuoGuo, 200, 10},
    {AchievementID::Make_Many_BaoZaiFan, 200, -200},
    {AchievementID::Make_Many_Soda, 200, 10},
    {AchievementID::Make_Many_BoZaiGao, 200, -200},
    {AchievementID::Shop_Total_Stars_6, 120, 100},
    {AchievementID::Make_Many_ZangZangBao, 200, 20},
    {AchievementID::Make_Many_DanZai, 200, -500},
    {AchievementID::Make_Many_ShaoXianCao, 200, 20},
    {AchievementID::Make_Many_NaiCha, 200, -500},
    {AchievementID::Shop_Total_Stars_7, 135, 100},
    {AchievementID::Make_Many_ShaoKao, 200, 20},
    {AchievementID::Make_Many_PiJiu, 200, -500},
    {AchievementID::Make_Many_TieBanShao, 200, 20},
    {AchievementID::Make_Many_MaoDou, 200, -500},
    {AchievementID::Shop_Total_Stars_S2, 135, 100},
    {AchievementID::Make_Many_ChaoCai, 200, 20},
    {AchievementID::Make_Many_ChengZhi, 200, -500},
    {AchievementID::Make_Many_ChaoShou, 200, 20},
    {AchievementID::Make_Many_ZhengDan, 200, -500},
    {AchievementID::Shop_Total_Stars_8, 135, 100},
    {AchievementID::Make_Many_KaoBaoZi, 200, 20},
    {AchievementID::Make_Many_JiangNaiCha, 200, -500},
    {AchievementID::Make_Many_ChaoMian, 200, 20},
    {AchievementID::Make_Many_WanZiTang, 200, -500},
    {AchievementID::Make_Many_KaoChuan, 200, 20},
    {AchievementID::Shop_Total_Stars_9, 135, 100},
    {AchievementID::Make_Many_MaLaTang, 200, 20},
    {AchievementID::Shop_Total_Stars_10, 135, 100},
    {AchievementID::Make_Many_XueGao, 200, 20},
    {AchievementID::Shop_Total_Stars_S3, 135, 100},
    {AchievementID::Make_Many_LuoSiFen, 200, 20},
    {AchievementID::Shop_Total_Stars_11, 135, 100},
    {AchievementID::Make_Many_KaFei12, 200, 20},
    {AchievementID::Shop_Total_Stars_12, 135, 100},
    {AchievementID::Make_Many_ChangFen, 200, 20},
    {AchievementID::Shop_Total_Stars_13, 135, 100},
    {AchievementID::Make_Many_BaoMiHua, 200, 20},
    {AchievementID::Shop_Total_Stars_S4, 135, 100},
    {AchievementID::Make_Many_DanHongGao, 200, 20},
    {AchievementID::Shop_Total_Stars_14, 135, 100},
    {AchievementID::Make_Many_ZiBo, 200, 20},
    {AchievementID::Shop_Total_Stars_15, 135, 100},
    {AchievementID::Make_Many_GuoQiaoMiXian, 200, 20},
    {AchievementID::Shop_Total_Stars_16, 135, 100},
    {AchievementID::Make_Many_NuoMiZi, 200, 20},
    {AchievementID::Shop_Total_Stars_S5, 135, 100},
    {AchievementID::Make_Many_LvDouGao, 200, 20},
    {AchievementID::Shop_Total_Stars_17, 135, 100},
    {AchievementID::Use_No_Kao_Hu, 20, 20},
    {AchievementID::Use_Li_Ke_Shu, 20, 20},
    {AchievementID::Use_Zhao_Cai_Mao, 20, 20},
    {AchievementID::Use_Auto_Send, 20, 20},
    {AchievementID::Use_Dan_Gao, 20, 20},
    {AchievementID::Service_Many_Customer, 1000, 20},
    {AchievementID::Get_Many_Zan, 500, -500},
    {AchievementID::Earn_Many_Coin, 20000, 20},
    {AchievementID::Lose_Many_Times, 10, -500},
    {AchievementID::Finish_Many_Video, 20, 50},
    {AchievementID::Finish_Many_Task, 20, 50},
    {AchievementID::Endless_Record, 10, 100},
    {AchievementID::Use_Many_Days, 20, 100},
    {AchievementID::Make_Many_Food, 10000, 200},
};

// Three dish rows shorten the dish word in their terms.
constexpr std::pair<AchievementID, std::string_view> kShortTerms[] = {
    {AchievementID::Make_Many_ZangZangBao, "achi_make_many_zzb"},
    {AchievementID::Make_Many_ShaoXianCao, "achi_make_many_sxc"},
    {AchievementID::Make_Many_GuoQiaoMiXian, "achi_make_many_gqmx"},
};

// Make_Many_JianBing gives achi_make_many_jianbing by adding the prefix and lowering the case. The
// short terms are searched first, so Make_Many_ZangZangBao gives achi_make_many_zzb.
std::string DescriptionTerm(AchievementID id) {
    for (const auto& [shortened, term] : kShortTerms)
        if (shortened == id) return std::string(term);
    std::string term = "achi_" + IdName(id);
    for (char& c : term) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return term;
}

// Store number to its star achievement; the festival stores have none.
constexpr std::pair<int, AchievementID> kStoreStars[] = {
    {101, AchievementID::Shop_Total_Stars_1},    // JianBing
    {201, AchievementID::Shop_Total_Stars_2},    // MiXian
    {301, AchievementID::Shop_Total_Stars_3},    // RouJiaMo
    {401, AchievementID::Shop_Total_Stars_4},    // DanGao
    {402, AchievementID::Shop_Total_Stars_S1},   // TangHua
    {501, AchievementID::Shop_Total_Stars_5},    // LengMian
    {601, AchievementID::Shop_Total_Stars_6},    // HuoGuo
    {701, AchievementID::Shop_Total_Stars_7},    // DanZai
    {702, AchievementID::Shop_Total_Stars_S2},   // ShaoKao
    {801, AchievementID::Shop_Total_Stars_8},    // ChaoCai
    {901, AchievementID::Shop_Total_Stars_9},    // XinJiang
    {1001, AchievementID::Shop_Total_Stars_10},  // MaLaTang
    {1002, AchievementID::Shop_Total_Stars_S3},  // XueGao
    {1101, AchievementID::Shop_Total_Stars_11},  // LuoSiFen
    {1201, AchievementID::Shop_Total_Stars_12},  // KaFei
    {1301, AchievementID::Shop_Total_Stars_13},  // ChangFen
    {1302, AchievementID::Shop_Total_Stars_S4},  // YouLeYuan
    {1401, AchievementID::Shop_Total_Stars_14},  // SiChuan
    {1501, AchievementID::Shop_Total_Stars_15},  // ShanDong
    {1601, AchievementID::Shop_Total_Stars_16},  // YunNan
    {1602, AchievementID::Shop_Total_Stars_S5},  // ShuiGuo
    {1701, AchievementID::Shop_Total_Stars_17},  // LvDouGao
};

// This store and the one in the next constant are known to have no star row, so GetStoreStarAchiID
// reports no error for them.
constexpr int kChunJie = 302;
constexpr int kN2 = 802;

}  // namespace

// AchievementItem

AchievementItem::AchievementItem(AchievementID ID, int target, std::string sTitle, std::string sDes,
                                 int reward)
    : ProgressItem(target, std::move(sTitle), std::move(sDes), reward), id(ID) {
    UpdateTranslation();
}

void AchievementItem::UpdateTranslation() { Translate("achievement title", "achievement description"); }

// Built from the name and not the number, for instance Achievement_Get_Many_Zan, so reordering the
// enumerators leaves the key alone while renaming one gives the item a new key.
std::string AchievementItem::GetKeyString() const { return "Achievement_" + IdName(id); }

// AchievementMgr

AchievementMgr* AchievementMgr::current() { return LiveInstance<AchievementMgr>().get(); }

void AchievementMgr::OnCreate() {
    // A manager left over is destroyed before this one registers, so that only one stays live.
    if (AchievementMgr* other = current(); other && other != this) world().DestroyNow(*other);
    LiveInstance<AchievementMgr>() = engine::Ref<AchievementMgr>(this);
    // The items are added before UserDataMgr gets the manager, so that it is handed a full list.
    Init();
    UserDataMgr::Instance().SetAchievements(this);
}

void AchievementMgr::OnDestroy() {
    GameEventBehaviour::OnDestroy();
    // A manager that is no longer the current one stops here, so that it does not clear the
    // entries of its successor.
    if (current() != this) return;
    LiveInstance<AchievementMgr>() = {};
    if (UserDataMgr::Instance().achievements() == this) UserDataMgr::Instance().SetAchievements(nullptr);
}

void AchievementMgr::Init() {
    for (const Row& row : kTable) {
        // The bare term names the description, and the same term with _title added names the
        // title: achi_get_many_zan and achi_get_many_zan_title.
        std::string term = DescriptionTerm(row.id);
        AddItem(row.id, row.target, term + "_title", term, row.reward);
    }
    engine::Ref<AchievementMgr> self(this);
    AddHandler(gamecore::GameEvent::Swith_Language,
               [self](const gamecore::EventPayload&) { return self && self->OnSwithLanguage(); });
}

void AchievementMgr::AddItem(AchievementID ID, int target, std::string sTitle, std::string sDes, int reward) {
    // A duplicate would turn the index to the second item while the first stayed in the list, so
    // it is refused.
    if (index_.contains(ID)) {
        engine::log::Error("achievement {} added twice, the first one is kept", IdName(ID));
        return;
    }
    // Taken before the append, so it is the new item's position: 0 for the first. Since index_
    // holds positions, items_ must not be sorted or have items removed without rebuilding the
    // index.
    index_[ID] = items_.size();
    items_.emplace_back(ID, target, std::move(sTitle), std::move(sDes), reward);
}

// Items hold finished texts such as title, so they keep the old language until they are rebuilt
// here.
bool AchievementMgr::OnSwithLanguage() {
    for (AchievementItem& item : items_) item.UpdateTranslation();
    return false;
}

// Null for an id that has no item, AchievementID::Unknown among them, so callers must test the
// result.
const AchievementItem* AchievementMgr::Find(AchievementID ID) const {
    auto found = index_.find(ID);
    return found == index_.end() ? nullptr : &items_[found->second];
}

// Adds to the stored count, which may pass the target: 98 plus 3 with a target of 100 stores 101.
// A tip raised this way gets 1 second, while SetProcess uses the overlay's own tip time.
void AchievementMgr::UpdateProcess(AchievementID ID, int addCount) {
    const AchievementItem* item = Find(ID);
    if (!item) {
        engine::log::Error("no achievement {}", IdName(ID));
        return;
    }
    int before = item->GetCurCount();
    item->SetCurCount(before + addCount);
    Advance(*item, before, before + addCount, 1.0f);
}

// Replaces the count, also with a lower one. A count set back below its target can cross it again
// later and is then announced again.
void AchievementMgr::SetProcess(AchievementID ID, int v) {
    const AchievementItem* item = Find(ID);
    if (!item) {
        engine::log::Error("no achievement {}", IdName(ID));
        return;
    }
    int before = item->GetCurCount();
    item->SetCurCount(v);
    Advance(*item, before, v, framework::ui::UIOverlay::kTipSeconds);
}

// The crossing happens once: a count already at its target shows nothing more.
void AchievementMgr::Advance(const AchievementItem& item, int before, int after, float tipSeconds) {
    // With a target of 100, going from 98 to 101 passes. Going from 98 to 99 falls short and from
    // 101 to 104 was there already, so both return.
    if (before >= item.targetCount || after < item.targetCount) return;
    // Sent before the NoticeReady test, so that the red dot is checked even when no sound or tip
    // can follow.
    ExecHandlers(gamecore::GameEvent::Check_Achievement_Red_Dot);
    if (!NoticeReady()) return;
    PlayProgressSound("audio|achievement_done");
    ShowProgressTip(ProgressTerm("achi_reached_tips_title", "achievement title") + item.title, tipSeconds);
}

int AchievementMgr::GetProcess(AchievementID ID) const {
    const AchievementItem* item = Find(ID);
    if (!item) {
        engine::log::Error("no achievement {}", IdName(ID));
        return 0;
    }
    return item->GetCurCount();
}

bool AchievementMgr::IsExistCanGetReward() const {
    for (const AchievementItem& item : items_)
        if (item.IsReached() && !item.GetIsGotReward()) return true;
    return false;
}

bool AchievementMgr::ClaimReward(AchievementID ID) {
    const AchievementItem* item = Find(ID);
    if (!item || !item->IsReached() || item->GetIsGotReward()) return false;
    // Marked as taken before the reward is credited, so a repeated claim, even one made while
    // crediting, is turned away by the test above.
    item->SetIsGotReward(true);
    CreditSignedReward(item->rewardCount);
    // Comes last so that handlers asking IsExistCanGetReward already find this reward taken.
    ExecHandlers(gamecore::GameEvent::Check_Achievement_Red_Dot);
    return true;
}

// Store 201 gives Shop_Total_Stars_2, while 302 and 802 give Unknown silently. Any other unlisted
// number gives Unknown and an error in the log. Unknown has no row in kTable, so UpdateProcess
// would do nothing with it but log.
AchievementID AchievementMgr::GetStoreStarAchiID(gamecore::StoreNumber gameType) {
    for (const auto& [store, id] : kStoreStars)
        if (store == gameType.value) return id;
    if (gameType.value != kChunJie && gameType.value != kN2)
        engine::log::Error("store {} has no star-count achievement", StoreName(gameType));
    return AchievementID::Unknown;
}

// The cloud save's view

std::vector<int> AchievementMgr::Ids() const {
    // Ids go out as the enumerators' numbers, in display order, so an id held elsewhere fits only
    // as long as the enumerators keep their numbers.
    std::vector<int> ids;
    ids.reserve(items_.size());
    for (const AchievementItem& item : items_) ids.push_back(static_cast<int>(item.id));
    return ids;
}

bool AchievementMgr::Has(int id) const { return Find(AchievementID(id)) != nullptr; }

int AchievementMgr::GetCurCount(int id) const {
    const AchievementItem* item = Find(AchievementID(id));
    return item ? item->GetCurCount() : 0;
}

// Stores the count without calling Advance, so taking over counts from a save skips the tip, sound
// and red dot event raised there. An unknown id is ignored.
void AchievementMgr::SetCurCount(int id, int count) {
    if (const AchievementItem* item = Find(AchievementID(id))) item->SetCurCount(count);
}

bool AchievementMgr::GetIsGotReward(int id) const {
    const AchievementItem* item = Find(AchievementID(id));
    return item && item->GetIsGotReward();
}

// Sets or clears the mark alone; no reward is credited here, unlike in ClaimReward.
void AchievementMgr::SetIsGotReward(int id, bool taken) {
    if (const AchievementItem* item = Find(AchievementID(id))) item->SetIsGotReward(taken);
}

DEFINE_COMPONENT(AchievementMgr);

}  // namespace playerdata
