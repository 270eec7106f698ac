/*
 * Runs the stir-fry from raw ingredient to served plate. A raw tap starts an idle wok, a done
 * wok's request fills that ingredient's tray, and a tray's event adds the part to a plate, while
 * rice goes from its pot straight to a plate. One table row per ingredient holds the event names
 * that join these stages, so wok, tray and station agree by reading the same row through Find. The
 * plate's plan decides which parts may lie together and what it needs to be served. The ordered
 * dish prices and shows the same four options.
 */
#include "stores/ChaoCai/stations/chao_cai.h"

#include "stores/ChaoCai/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/answer.h"
#include "gameplay/kit/cook_sounds.h"
#include "gameplay/kit/level_hook.h"
#include "gameplay/kit/plate_routes.h"

#include "engine/input/pointer_system.h"
#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/scene/shown.h"

namespace chaocai {
namespace GameEvent = gamecore::GameEvent;
namespace {

// What belongs to each ingredient: its item, its pictures' name, where a
// done wok sends it, what the tray offers the plate, and the level's hooks.
struct Ingredient {
    // The item whose grade picks the wok's poses and the tray's pictures.
    UpgradeItem item;
    std::string_view look, raw, out, tray;
    // A member pointer lets one loop in OnStart route each tray to its own add method.
    bool (DoneChaoCai::*add)();
    // An empty name means there is no hook for that moment, as for celery and ribs; OnMakeDone
    // tests for it.
    std::string_view doneHook, trayHook;
};

// Returns null for a kind outside the four, such as that of an idle wok, and callers that read a
// stored kind test for it. The rows are static, so a returned pointer stays valid.
const Ingredient* Find(ChaoCaiType type) {
    static const Ingredient kTofu{kChaoCaiDouFu,
                                  "doufu",
                                  GameEvent::Tap_Src_Chao_Cai_Dou_Fu_Sheng,
                                  GameEvent::Request_Out_Chao_Cai_Dou_Fu,
                                  GameEvent::Tap_Src_Chao_Cai_Dou_Fu,
                                  &DoneChaoCai::AddDouFu,
                                  "OnDouFuDone",
                                  "OnDouFuChuGuoDone"};
    static const Ingredient kFish{kChaoCaiYu,
                                  "yu",
                                  GameEvent::Tap_Src_Chao_Cai_Yu_Sheng,
                                  GameEvent::Request_Out_Chao_Cai_Yu,
                                  GameEvent::Tap_Src_Chao_Cai_Yu,
                                  &DoneChaoCai::AddYu,
                                  "OnYuDone",
                                  "OnYuChuGuoDone"};
    static const Ingredient kCelery{kChaoCaiQing,
                                    "qingcai",
                                    GameEvent::Tap_Src_Chao_Cai_Qing_Sheng,
                                    GameEvent::Request_Out_Chao_Cai_Qing,
                                    GameEvent::Tap_Src_Chao_Cai_Qing,
                                    &DoneChaoCai::AddQingCai,
                                    "",
                                    ""};
    static const Ingredient kRibs{kChaoCaiPaiGu,
                                  "paigu",
                                  GameEvent::Tap_Src_Chao_Cai_Pai_Gu_Sheng,
                                  GameEvent::Request_Out_Chao_Cai_Pai_Gu,
                                  GameEvent::Tap_Src_Chao_Cai_Pai_Gu,
                                  &DoneChaoCai::AddPaiGu,
                                  "",
                                  ""};
    switch (type) {
        case ChaoCaiType::Dou_Fu: return &kTofu;
        case ChaoCaiType::Yu: return &kFish;
        case ChaoCaiType::Qing_Cai: return &kCelery;
        case ChaoCaiType::Pai_Gu: return &kRibs;
        default: return nullptr;
    }
}

}  // namespace

// ---- The station ----

kit::StationPlan MakeChaoCai::Describe() const {
    kit::StationPlan plan{.dish = gamecore::FoodType::ChaoCai,
                          .slotsItem = kChaoCaiGuo,
                          .plates = &doneItemsRoot,
                          .refillEvent = std::string(GameEvent::Request_Fill_Chao_Cai_Pan)};
    return plan;
}

void MakeChaoCai::OnStart() {
    StationWithPlates::OnStart();
    // Rice has no wok and no tray, so it is routed apart from the four ingredients.
    kit::RouteToPlates<DoneChaoCai>(*this, doneItemsRoot, GameEvent::Tap_Src_Chao_Cai_Fan,
                                    &DoneChaoCai::AddMiFan);
    for (auto type : {ChaoCaiType::Dou_Fu, ChaoCaiType::Yu, ChaoCaiType::Qing_Cai, ChaoCaiType::Pai_Gu}) {
        // Not tested for null, because each kind in this list has a row; a kind added to the list
        // needs a row in Find first.
        const Ingredient* ingredient = Find(type);
        // The kind is captured by value, since the handler is called long after the loop variable
        // is gone.
        kit::AnswerWith(*this, ingredient->raw,
                        [type](MakeChaoCai& station) { return station.OnTapSrcSheng(type); });
        kit::RouteToPlates<DoneChaoCai>(*this, doneItemsRoot, ingredient->tray, ingredient->add);
    }
}

// The raw ingredient into the first idle wok; the tap is used up even when none is idle.
bool MakeChaoCai::OnTapSrcSheng(ChaoCaiType type) {
    // The kind travels as a plain number and chaoCaiType() reads it back in the wok.
    StartFirstFree(int(type));
    return true;
}

// ---- One wok ----

kit::Recipe MakeChaoCaiItem::Describe() const {
    return {.cookSeconds = kWokSeconds, .burnSeconds = kBurnSeconds, .sounds = kit::kFrySounds};
}

kit::CookPoses MakeChaoCaiItem::NamePoses() const {
    const Ingredient* ingredient = Find(chaoCaiType());
    // Without a known kind there are no poses to name, so the plan is empty.
    if (!ingredient) return {};
    // Tofu whose grade digit is 2 gives "doufu_2", and from it "doufu_2_cooking", "doufu_2_done"
    // and "doufu_2_hu". The skeleton's poses must carry exactly these names.
    std::string name = std::string(ingredient->look) + "_" + kit::GradeDigit(ingredient->item);
    return {.cooking = name + "_cooking", .done = name + "_done", .burnt = name + "_hu"};
}

std::string_view MakeChaoCaiItem::OutEvent() const {
    const Ingredient* ingredient = Find(chaoCaiType());
    // The return type cannot say "none", so a wok without a known kind names the tofu's event.
    return ingredient ? ingredient->out : GameEvent::Request_Out_Chao_Cai_Dou_Fu;
}

engine::Routine MakeChaoCaiItem::Making() {
    // An unknown kind has no poses and no tray to go to. Resetting the wok before leaving frees it
    // for the next tap instead of letting it cook something that cannot be taken out.
    if (!Find(chaoCaiType())) {
        engine::log::Error("未知炒菜类型：{}", kind);
        RestoreMake();
        co_return;
    }
    co_await PosedCooker::Making();
    // Runs after the base routine has finished, so the hook sees a wok whose making is over.
    OnMakeDone();
}

// The prop cooks at once, with no pause at all.
engine::Routine MakeChaoCaiItem::DoMakeInstant() {
    // The instant path does not pass through Making, so it needs the same guard and the same call
    // at its end.
    if (!Find(chaoCaiType())) {
        engine::log::Error("未知炒菜类型：{}", kind);
        RestoreMake();
        co_return;
    }
    co_await PosedCooker::DoMakeInstant();
    OnMakeDone();
}

void MakeChaoCaiItem::OnMakeDone() {
    const Ingredient* ingredient = Find(chaoCaiType());
    if (ingredient && !ingredient->doneHook.empty()) kit::Hook(ingredient->doneHook, *this);
}

// ---- The plate ----

kit::PartsPlan DoneChaoCai::Plan() const {
    // Tofu and celery each exclude the other, so whichever lands first keeps the second off, in
    // either order. Rice is what serving requires. The names here are the ones that Holds and
    // OnAdded compare against, so a renamed part must change in all three places.
    return {.parts = {{.name = "miFan", .picture = miFan},
                      {.name = "douFu", .picture = douFu, .excludes = {"qingCai"}},
                      {.name = "yu", .picture = yu},
                      {.name = "qingCai", .picture = qingCai, .excludes = {"douFu"}},
                      {.name = "paiGu", .picture = paiGu}},
            .servedWith = {"miFan"},
            .thrownWith = {"douFu", "yu", "qingCai", "paiGu"}};
}

void DoneChaoCai::OnAdded(std::string_view part, int /*count*/) {
    // Celery and ribs raise no hook. The level that teaches the stir-fry listens for the rice and
    // fish names to lock and unlock the plate, so these strings must stay in step with it.
    std::string_view hook = part == "miFan"   ? "OnMiFanAddDone"
                            : part == "douFu" ? "OnDouFuAddDone"
                            : part == "yu"    ? "OnYuAddDone"
                                              : "";
    if (!hook.empty()) kit::HookFromPart<MakeChaoCai>(hook, *this);
}

void DoneChaoCai::OnTap() {
    if (!CanTap()) return;
    // A plate without rice cannot be served, so the tap asks for the rice hint instead and goes no
    // further.
    if (!Holds("miFan")) {
        ExecHandlers(GameEvent::Hint_Tap_Src_Chao_Cai_Fan);
        return;
    }
    PartsPlate::OnTap();
}

ChaoCaiConfig DoneChaoCai::GetConfig() const {
    // The values are filled in by position: tofu, fish, celery, ribs. All are bools, so a swapped
    // pair would still compile and would match the wrong orders. Rice is left out because every
    // served plate has it.
    return {Holds("douFu"), Holds("yu"), Holds("qingCai"), Holds("paiGu")};
}

std::string DoneChaoCai::GetSendFoodNotifyID() const { return std::string(GameEvent::Request_Send_Chao_Cai); }

// ---- The ordered stir-fry ----

std::string NeedChaoCai::GetSendFoodNotifyID() const { return std::string(GameEvent::Request_Send_Chao_Cai); }

// The rice is the fixed part of the price; the options carry their own prices in Marks.
float NeedChaoCai::DishPrice() const { return kRicePrice; }

std::vector<kit::MarkedOption> NeedChaoCai::Marks() const {
    // Each row ties an ordered flag to its picture and its current price.
    return {{config.haveDouFu, &douFu, kTofuPrice.Now()},
            {config.haveYu, &yu, kFishPrice.Now()},
            {config.haveQingCai, &qingCai, kCeleryPrice.Now()},
            {config.havePaiGu, &paiGu, kRibsPrice.Now()}};
}

// ---- Raw ingredients ----

void SrcChaoCaiSheng::OnTap() {
    // The same raw event is answered by the station's OnTapSrcSheng; a source with an unknown kind
    // sends nothing.
    if (const Ingredient* ingredient = Find(chaoCaiType)) ExecHandlers(ingredient->raw);
}

// ---- Trays ----

kit::TrayPlan SrcChaoCaiTray::Describe() const {
    const Ingredient* ingredient = Find(chaoCaiType);
    if (!ingredient) return {};
    // The fill event is the one a done wok sends through OutEvent, and the take event is the one
    // OnStart routes to the plates. Changing either in the table moves both ends together.
    return {.fillEvent = std::string(ingredient->out),
            .takeEvent = std::string(ingredient->tray),
            .filledHook = std::string(ingredient->trayHook),
            .fillsUp = true};
}

void SrcChaoCaiTray::OnFilled(engine::Object& /*slot*/) {
    // Each slot of a batch calls this; the tray bounces and sounds once, when it is full.
    if (!IsFull()) return;
    if (fillAnim) fillAnim->Play();
    kit::PlayOnce("audio|add_pei_liao");
}

void SrcChaoCaiTray::OnCountChanged() {
    const Ingredient* ingredient = Find(chaoCaiType);
    if (!ingredient) return;
    int left = int(canUseCount());
    // Pictures come in threes per grade, fullest first. At picture grade 1, three left gives index
    // 0 and one left gives 2; at grade 2, three left gives 3. With none left the index runs past
    // its group, but the picture is hidden and the index is not used.
    UpdateItemImg(3 * kit::PictureGrade(ingredient->item) - left, left > 0);
}

void SrcChaoCaiTray::UpdateItemImg(int index, bool shown) {
    const Ingredient* ingredient = Find(chaoCaiType);
    if (!itemImg || !ingredient) return;
    itemImg->object().SetActive(shown);
    // Leaves before the range check, so an empty tray does not log an error.
    if (!shown) return;
    // The cast is reached only for a non-negative index. A bad index is logged and falls back to
    // the first picture, so the tray still shows something.
    if (index < 0 || size_t(index) >= itemSprites.size()) {
        engine::log::Error("{}: {}原料寻图错误，index：{}", object().Path(), ingredient->look, index);
        index = 0;
    }
    // With no pictures the check above has already logged, and index 0 would be out of range too,
    // so this must come before the lookup.
    if (itemSprites.empty()) return;
    itemImg->SetSprite(itemSprites[size_t(index)]);
    // Pictures may differ in size, so the image is fitted again after each change.
    itemImg->SetNativeSize();
    // Only the trays whose picture moves by count have places; the others stay put.
    if (size_t(index) < itemPosList.size())
        itemImg->object().transform().SetLocalPosition(itemPosList[size_t(index)]);
    else if (!itemPosList.empty())
        engine::log::Error("{}: {}原料寻位错误，index：{}", object().Path(), ingredient->look, index);
}

// ---- The rice pot ----

void SrcChaoCaiFan::OnTap() {
    ExecHandlers(GameEvent::Tap_Src_Chao_Cai_Fan);
    // The pressed look does not depend on whether a plate took the rice; it stays until
    // OnPointerUp puts the first picture back.
    if (targetImg && tapSprite) targetImg->SetSprite(tapSprite);
}

void SrcChaoCaiFan::OnPointerDown(engine::PointerEvent& event) {
    // Remembers which pointer is down, so that Update watches that one and not another finger.
    pressedBy_ = event.pointer;
    SrcBase::OnPointerDown(event);
}

void SrcChaoCaiFan::OnPointerUp(engine::PointerEvent& /*event*/) {
    // Clearing the pointer ends the polling in Update, and a second call does no harm.
    pressedBy_.reset();
    if (targetImg && oriSprite) targetImg->SetSprite(oriSprite);
}

// Watches a held press each frame, so the pot returns to its resting picture even when the release
// is not delivered to it, for example after the finger has slid away.
void SrcChaoCaiFan::Update() {
    if (!pressedBy_) return;
    auto* pointers = engine::PointerSystem::Of(world());
    if (pointers && !pointers->Pressed(*pressedBy_)) {
        // An empty event is enough because OnPointerUp does not read its argument; if it ever
        // does, this call must fill the event in.
        engine::PointerEvent release;
        OnPointerUp(release);
    }
}

DEFINE_COMPONENT(MakeChaoCai);
DEFINE_COMPONENT(MakeChaoCaiItem);
DEFINE_COMPONENT(DoneChaoCai);
DEFINE_COMPONENT(NeedChaoCai);
DEFINE_COMPONENT(SrcChaoCaiSheng);
DEFINE_COMPONENT(SrcChaoCaiTray);
DEFINE_COMPONENT(SrcChaoCaiDouFuSheng);
DEFINE_COMPONENT(SrcChaoCaiYuSheng);
DEFINE_COMPONENT(SrcChaoCaiQingCaiSheng);
DEFINE_COMPONENT(SrcChaoCaiPaiGuSheng);
DEFINE_COMPONENT(SrcChaoCaiDouFu);
DEFINE_COMPONENT(SrcChaoCaiYu);
DEFINE_COMPONENT(SrcChaoCaiQing);
DEFINE_COMPONENT(SrcChaoCaiPaiGu);
DEFINE_COMPONENT(SrcChaoCaiFan);

}  // namespace chaocai
