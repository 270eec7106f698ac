/*
 * Bakes chocolate and cream buns, keeps them on a rack and builds dirty buns on a plate. A raw
 * bun's tap starts a cooker; the cooker's out event puts a cooked bun on a free rack place; a tap
 * on that bun moves it to the plate, where cookie and doughnut are added from their own taps. Each
 * step is a game event that the station answers with true or false, and a rack bun disappears only
 * on true. The kind of bun is carried along all the way, as it decides clips, hooks and events.
 */
#include "stores/DanZai/stations/zang_zang_bao.h"

#include "stores/DanZai/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/answer.h"
#include "gameplay/kit/cook_sounds.h"
#include "gameplay/kit/level_hook.h"
#include "gameplay/kit/plate_routes.h"
#include "gameplay/kit/poses.h"
#include "gameplay/kit/sound.h"

#include "engine/scene/shown.h"
#include "engine/scene/world.h"

namespace danzai {
namespace GameEvent = gamecore::GameEvent;

namespace {

// A place whose bun is leaving counts as free.
bool IsFree(const engine::Ref<engine::Object>& place) {
    // A hidden place is not free, so the rack's grade limits the buns simply through which places
    // OnCreate shows.
    if (!place || !place->activeSelf()) return false;
    // A destroyed bun can still be among the children for a while, so only those not being
    // destroyed occupy the place.
    for (auto& child : place->children())
        if (!child->destroying()) return false;
    return true;
}

}  // namespace

// ---- The station ----

kit::StationPlan MakeZzb::Describe() const {
    return {.dish = gamecore::FoodType::ZangZangBao,
            .slotsItem = kZzbGuo,
            .order = kit::SlotOrder::FromFirst,
            .hideWhenClosed = true,
            .plates = &plateHolder_,
            .refillEvent = std::string(GameEvent::Request_Fill_ZZB_Pan)};
}

void MakeZzb::OnCreate() {
    // The plan from Describe points at this list, so it is filled before Station::OnCreate can
    // read the plates through it.
    plateHolder_ = {doneRoot};
    Station::OnCreate();
    if (!isOpen()) return;
    // The first grade's two cookers stand in the middle places 1 and 2; each
    // grade above adds one from place 0 on.
    if (kit::Grade(kZzbGuo) <= 1 && makeItemsRoot.size() > 2) {
        // Place 0 gives way to place 2 and place 1 is left alone, which leaves 1 and 2 standing.
        // The lock pictures move the opposite way, from 2 to 0. The size checks leave a scene with
        // fewer places untouched.
        SetShown(makeItemsRoot[0], false);
        SetShown(makeItemsRoot[2], true);
        if (slotLocks.size() > 2) {
            SetShown(slotLocks[0], true);
            SetShown(slotLocks[2], false);
        }
    }
    // A rack of the second grade has 3 places, so 0, 1 and 2 are shown and any further one is
    // hidden.
    auto rack = size_t(kRackCount.Now());
    for (size_t i = 0; i < srcShuZzbsRoot.size(); ++i) SetShown(srcShuZzbsRoot[i], i < rack);
}

void MakeZzb::OnStart() {
    Station::OnStart();
    kit::AnswerWith(*this, GameEvent::Tap_Src_Qiao_Ke_Li_Bao, &MakeZzb::OnTapSrcQiaoKeLiBao);
    kit::AnswerWith(*this, GameEvent::Tap_Src_Nai_You_Bao, &MakeZzb::OnTapSrcNaiYouBao);
    kit::AnswerWith(*this, GameEvent::Request_Out_Qiao_Ke_Li_Bao, &MakeZzb::OnFillShuQiaoKeLiBao);
    kit::AnswerWith(*this, GameEvent::Request_Out_Nai_You_Bao, &MakeZzb::OnFillShuNaiYouBao);
    kit::AnswerWith(*this, GameEvent::Tap_Src_Shu_Qiao_Ke_Li_Bao, &MakeZzb::OnTapSrcShuQiaoKeLiBao);
    kit::AnswerWith(*this, GameEvent::Tap_Src_Shu_Nai_You_Bao, &MakeZzb::OnTapSrcShuNaiYouBao);
    kit::AnswerWith(*this, GameEvent::Tap_Src_Qu_Qi, &MakeZzb::OnNotifyTapQuQi);
    kit::AnswerWith(*this, GameEvent::Tap_Src_Tian_Tian_Quan, &MakeZzb::OnNotifyTapTianTianQuan);
}

bool MakeZzb::OnTapSrcQiaoKeLiBao() { return RequestMake(kChocolateBun); }
bool MakeZzb::OnTapSrcNaiYouBao() { return RequestMake(kCreamBun); }

// The bun into the first idle cooker; the tap is used up even when none is idle.
bool MakeZzb::RequestMake(int bun) {
    StartFirstFree(bun);
    return true;
}

bool MakeZzb::OnFillShuQiaoKeLiBao() { return RequestFillSrcShuZzb(kChocolateBun); }
bool MakeZzb::OnFillShuNaiYouBao() { return RequestFillSrcShuZzb(kCreamBun); }

bool MakeZzb::OnTapSrcShuQiaoKeLiBao() {
    // When no plate takes the bun the answer is false, and SrcShuZzb::OnTap then leaves the bun on
    // the rack.
    return kit::FirstPlateThat<DoneZzb>(plateHolder_, &DoneZzb::AddQiaoKeLiBao) != nullptr;
}
bool MakeZzb::OnTapSrcShuNaiYouBao() {
    return kit::FirstPlateThat<DoneZzb>(plateHolder_, &DoneZzb::AddNaiYouBao) != nullptr;
}
bool MakeZzb::OnNotifyTapQuQi() {
    return kit::FirstPlateThat<DoneZzb>(plateHolder_, &DoneZzb::AddQuQi) != nullptr;
}
bool MakeZzb::OnNotifyTapTianTianQuan() {
    return kit::FirstPlateThat<DoneZzb>(plateHolder_, &DoneZzb::AddTianTianQuan) != nullptr;
}

bool MakeZzb::RequestFillSrcShuZzb(int bun) {
    // False stands for a bun that found no room: without a prefab or a free place nothing is
    // created, no sound plays and no hook runs.
    if (!shuZzbPrefab) return false;
    for (auto& place : srcShuZzbsRoot) {
        if (!IsFree(place)) continue;
        engine::Object& shu = world().Instantiate(*shuZzbPrefab, place.get());
        // The new bun has to be told its kind, because its picture and the event its tap will
        // raise both depend on it. This comes before the hook, which is handed the finished
        // object.
        if (auto* cooked = shu.Get<SrcShuZzb>()) cooked->InitUI(bun == kChocolateBun);
        kit::PlayOnce("audio|add_egg");
        kit::Hook(bun == kChocolateBun ? "OnQiaoKeLiBaoChuGuoDone" : "OnNaiYouBaoChuGuoDone", *this, &shu);
        return true;
    }
    return false;
}

DoneZzb* MakeZzb::Plate() const {
    // Gives the first waiting plate, or null when there is none, so callers must check.
    auto plates = kit::WaitingPlates<DoneZzb>(plateHolder_);
    return plates.empty() ? nullptr : plates.front();
}

// The story visitor has all its food: cookers idle, the rack empty, the same plate empty.
void MakeZzb::OnNpcAllFoodReceived() {
    Station::OnNpcAllFoodReceived();
    // The rack is not part of the plan given to the kit, so its buns are cleared here, in the
    // places that are shown.
    for (auto& place : srcShuZzbsRoot) {
        if (!place || !place->activeSelf()) continue;
        for (auto& child : place->children()) world().Destroy(*child);
    }
}

// ---- One cooker ----

kit::Recipe MakeZzbItem::Describe() const {
    return {.cookSeconds = kBunSeconds,
            .burnSeconds = kBurnSeconds,
            .sounds = kit::kRoastSounds,
            .doneHook = isKaoQiaoKeLiBao() ? "OnQiaoKeLiBaoKaoDone" : "OnNaiYouBaoKaoDone",
            .instantSeconds = kInstantSeconds};
}

kit::CookPoses MakeZzbItem::NamePoses() const {
    // The grade is that of the bun's own item, not of the cooker. Chocolate at grade 3 gives
    // qiaokeli3_cooking2, qiaokeli3_done and qiaokeli3_hu, while cream at grade 3 keeps the plain
    // naiyou3_cooking.
    int grade = kit::Grade(isKaoQiaoKeLiBao() ? kZzbQiaoKeLiBao : kZzbNaiYouBao);
    std::string bun = (isKaoQiaoKeLiBao() ? "qiaokeli" : "naiyou") + std::to_string(grade);
    return {.cooking = bun + (isKaoQiaoKeLiBao() && grade == 3 ? "_cooking2" : "_cooking"),
            .done = bun + "_done",
            .burnt = bun + "_hu"};
}

std::string_view MakeZzbItem::OutEvent() const {
    // The station answers these two events with OnFillShuQiaoKeLiBao and OnFillShuNaiYouBao, which
    // look for a rack place.
    return isKaoQiaoKeLiBao() ? GameEvent::Request_Out_Qiao_Ke_Li_Bao : GameEvent::Request_Out_Nai_You_Bao;
}

engine::Routine MakeZzbItem::Making() {
    // One cooker bakes either bun, and the done hook depends on which is in it now. The recipe is
    // therefore built anew at each start; otherwise the hook of an earlier bun could be called.
    // This is a plain function without co_await, so the recipe is set before the base routine is
    // made.
    recipe = Describe();
    return PosedCooker::Making();
}

engine::Routine MakeZzbItem::DoMakeInstant() {
    recipe = Describe();
    return PosedCooker::DoMakeInstant();
}

void MakeZzbItem::RestoreMake() {
    // The standby pose comes after the base class has restored the cooker, so it is the last one
    // asked for.
    PosedCooker::RestoreMake();
    kit::PlayPose(skeletonAnim, standbyAnimName);
}

// ---- A cooked bun on the rack ----

void SrcShuZzb::InitUI(bool chocolate) {
    // The flag and the two pictures are set together: OnTap goes by the flag, the player by the
    // picture.
    isQiaoKeLiBao = chocolate;
    SetShown(qiaoKeLiBao, chocolate);
    SetShown(naiYouBao, !chocolate);
}

void SrcShuZzb::OnStart() { kit::BindTaps(tapArea, *this, &SrcShuZzb::OnTap, &SrcShuZzb::OnDoubleTap); }

void SrcShuZzb::OnTap() {
    // The bun leaves the rack only once a plate has taken it; otherwise it stays and can be tapped
    // again.
    if (ExecHandlers(isQiaoKeLiBao ? GameEvent::Tap_Src_Shu_Qiao_Ke_Li_Bao
                                   : GameEvent::Tap_Src_Shu_Nai_You_Bao))
        world().Destroy(object());
}

void SrcShuZzb::OnDoubleTap() {
    ExecHandlers(GameEvent::Request_Abandon_Food, &object());
    if (tapArea) tapArea->isCanTap = false;
}

// ---- The plate ----

std::string DoneZzb::GetSendFoodNotifyID() const { return std::string(GameEvent::Request_Send_ZZB); }

kit::PartsPlan DoneZzb::Plan() const {
    // The names are keys: GetConfig asks for the parts by the same strings, and servedWith repeats
    // the two buns. A name changed here must change there too, letter for letter.
    return {.parts = {{"qiaoKeLiBao", qiaoKeLiBao},
                      {"naiYouBao", naiYouBao},
                      {"quQi", quQi},
                      {"tiantianQuan", tiantianQuan}},
            .servedWith = {"qiaoKeLiBao", "naiYouBao"}};
}

ZZBConfig DoneZzb::GetConfig() const {
    // The order follows the fields of ZZBOptions: chocolate, cream, cookie, doughnut. All four are
    // bool, so the compiler would not notice a swap.
    return {Holds("qiaoKeLiBao"), Holds("naiYouBao"), Holds("quQi"), Holds("tiantianQuan")};
}

// ---- The ordered dirty bun ----

std::string NeedZzb::GetSendFoodNotifyID() const { return std::string(GameEvent::Request_Send_ZZB); }

std::vector<kit::MarkedOption> NeedZzb::Marks() const {
    // A dirty bun has no base price, so these entries make up the whole sum: chocolate with a
    // cookie is 3 + 2 = 5 at the first grade and 12 + 10 = 22 at the third.
    return {{config.haveQiaoKeLiBao, &qiaoKeLiBao, kChocolateBunPrice.Now()},
            {config.haveNaiYouBao, &naiYouBao, kCreamBunPrice.Now()},
            {config.haveQuQi, &quQi, kCookiePrice.Now()},
            {config.haveTianTianQuan, &tiantianQuan, kDoughnutPrice.Now()}};
}

DEFINE_COMPONENT(MakeZzb);
DEFINE_COMPONENT(MakeZzbItem);
DEFINE_COMPONENT(SrcShuZzb);
DEFINE_COMPONENT(DoneZzb);
DEFINE_COMPONENT(NeedZzb);
DEFINE_COMPONENT(SrcNaiYouBao);
DEFINE_COMPONENT(SrcQiaoKeLiBao);
DEFINE_COMPONENT(SrcQuQi);
DEFINE_COMPONENT(SrcTianTianQuan);

}  // namespace danzai
