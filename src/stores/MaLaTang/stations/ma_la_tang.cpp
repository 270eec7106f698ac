/*
 * Runs the hotpot station, from a source tap to a priced order. A tapped kind goes to OnKindTap,
 * which offers it to the pots until one's StartMake accepts; Cook then plays the clips and ends in
 * MakeDone. Tapping the done pot raises Request_Out_Ma_La_Tang with its curType, and Pour answers
 * by adding the portion to a waiting bowl. The pot empties itself only after a true answer, so a
 * portion that finds no room stays where it is. Bowls keep no separate count of portions: which
 * scene objects are active is the record, and GetConfig reads it back.
 */
#include "stores/MaLaTang/stations/ma_la_tang.h"

#include "stores/MaLaTang/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gamecore/level/level_table.h"
#include "gamecore/level/store_level.h"
#include "gameplay/kit/answer.h"
#include "gameplay/kit/cook_sounds.h"
#include "gameplay/kit/effects.h"
#include "gameplay/kit/kinds.h"
#include "gameplay/kit/level_hook.h"
#include "gameplay/kit/plate_routes.h"
#include "gameplay/kit/poses.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/running/game_logic.h"

#include "engine/scene/shown.h"
#include "engine/ui/layout_rebuilder.h"

namespace malatang {
namespace GameEvent = gamecore::GameEvent;
namespace {

// Each ingredient's clip prefix, price and upgrade item, kind 1 first.
struct Kind {
    // Clip names are built as prefix, grade, then step, so the prefix has to end right before the
    // digit.
    std::string_view prefix;
    const kit::GradeValues* price;
};
const Kind kKinds[] = {{"haidai_lv", &kKelpPrice},
                       {"rouwan_lv", &kMeatballPrice},
                       {"xianggu_lv", &kMushroomPrice},
                       {"xia_lv", &kShrimpPrice}};

// Kinds start at 1 and rows at 0, so Type3 reads row 2, the mushrooms. Mian (-1) and None (0) give
// null instead of an index outside the table.
const Kind* KindOf(MaLaTangType type) { return IsIngredient(type) ? &kKinds[int(type) - 1] : nullptr; }

// The bool exists so that the lambda runs during static initialisation, which registers both
// conditions without a call from elsewhere.
[[maybe_unused]] const bool registered = [] {
    // The first lesson serves the bowl once both of its portions are in.
    gamecore::RegisterStepCondition("bowlHoldsTwo", [](engine::Component*, engine::Object* bowl) {
        auto* done = bowl ? bowl->Get<DoneMaLaTang>() : nullptr;
        return done && done->IsAddedTwoItem();
    });
    // Looks at the pot component, not the object. It holds as soon as StartMake sets curType to
    // Mian and ends when RestoreMake clears it.
    gamecore::RegisterStepCondition("potCookedNoodles", [](engine::Component* pot, engine::Object*) {
        auto* item = dynamic_cast<MakeMaLaTangItem*>(pot);
        return item && item->IsInMakeMian();
    });
    return true;
}();

}  // namespace

// ---- The station ----

kit::StationPlan MakeMaLaTang::Describe() const {
    return {.dish = gamecore::FoodType::MaLaTang,
            .slotsItem = kMaLaTangGuo,
            .order = kit::SlotOrder::FromLast,
            .kindTapEvent = std::string(GameEvent::Tap_Src_Ma_La_Tang)};
}

void MakeMaLaTang::OnCreate() {
    Station::OnCreate();
    int grade = kit::Grade(kMaLaTangGuo);
    // Locks() returns null in this class, so the lock pictures are set here. Grade 1 shows both,
    // grade 2 only lockLv3, grade 3 neither.
    SetShown(lockLv2, grade < 2);
    SetShown(lockLv3, grade < 3);
    // Has to come before the loop below: with the flag off, the noodle holder is inactive there
    // and is passed over, so no bowl is requested for it.
    if (doneMianRoot) doneMianRoot->object().SetActive(kit::IsFlagOn("maLaTangMianIsOpen"));
    for (auto& holder : Bowls())
        if (holder && holder->object().activeSelf() && !holder->instance() && !holder->loading())
            holder->CheckInstance();
}

void MakeMaLaTang::OnStart() {
    Station::OnStart();
    // The bool that Pour returns is the answer OnTapDone waits for. The two refill events below
    // are the ones the bowls name in RefillEvent.
    kit::AnswerWithPayload<MaLaTangType>(*this, GameEvent::Request_Out_Ma_La_Tang, &MakeMaLaTang::Pour);
    kit::ListenForRefill(*this, GameEvent::Request_Fill_Ma_La_Tang_Mian_Pan);
    kit::ListenForRefill(*this, GameEvent::Request_Fill_Ma_La_Tang_Pan);
}

// A portion with every pot busy is used up without effect.
void MakeMaLaTang::OnKindTap(int kind) {
    // A busy pot returns false and the next one is tried; stopping at the first true keeps one tap
    // from filling several pots.
    for (MakeMaLaTangItem* pot : CookersOf<MakeMaLaTangItem>())
        if (pot->StartMake(MaLaTangType(kind))) break;
}

// Null when no hotpot bowl is waiting, so callers check before use. The same goes for NoodleBowl.
DoneMaLaTang* MakeMaLaTang::Bowl() const {
    auto bowls = kit::WaitingPlates<DoneMaLaTang>({doneItemRoot});
    return bowls.empty() ? nullptr : bowls[0];
}

DoneMaLaTangMian* MakeMaLaTang::NoodleBowl() const {
    auto bowls = kit::WaitingPlates<DoneMaLaTangMian>({doneMianRoot});
    return bowls.empty() ? nullptr : bowls[0];
}

// Noodles and ingredients never share a bowl. The hook fires only after the portion has landed,
// and false covers both a missing bowl and a full one.
bool MakeMaLaTang::Pour(MaLaTangType type) {
    if (type == MaLaTangType::Mian) {
        DoneMaLaTangMian* bowl = NoodleBowl();
        if (!bowl || !bowl->AddMian()) return false;
        kit::Hook("OnMaLaTangMianChuGuoDone", *this, &bowl->object());
        return true;
    }
    DoneMaLaTang* bowl = Bowl();
    if (!bowl || !bowl->AddMaLaTang(type)) return false;
    kit::Hook("OnMaLaTangChuGuoDone", *this, &bowl->object());
    return true;
}

void MakeMaLaTang::OnNpcAllFoodReceived() {
    Station::OnNpcAllFoodReceived();
    kit::ResetPlates(Bowls());
}

// ---- One pot ----

kit::Recipe MakeMaLaTangItem::Describe() const {
    return {.cookSeconds = kPotSeconds, .sounds = kit::kBoilSounds, .doneHook = "OnMaLaTangDone"};
}

void MakeMaLaTangItem::OnStart() {
    // Set before the base start so the scale is ready for it; Cook reads it again, so a later
    // upgrade counts from the next portion.
    speedScale = kPotSpeed.Now();
    Cooker::OnStart();
}

// None is turned away along with any number outside the enum's ingredients. curType must be set
// before ChooseAnims, which reads it, and the clip names before CheckFill, because Cook plays
// them.
bool MakeMaLaTangItem::StartMake(MaLaTangType type) {
    if (!isCanFill || (type != MaLaTangType::Mian && !IsIngredient(type))) return false;
    curType = type;
    kind = int(type);
    ChooseAnims();
    return CheckFill();
}

// Starts from the noodle set, which has a single look, and replaces it for an ingredient.
// Meatballs at grade 2 give "rouwan_lv2", hence "rouwan_lv2_put", "rouwan_lv2_cooking" and
// "rouwan_lv2_done". Inside the if, kind is the table row and hides the int member that StartMake
// sets.
void MakeMaLaTangItem::ChooseAnims() {
    std::string set = "mian_lv1";
    curSkeletonAnim = mianAnim;
    if (const Kind* kind = KindOf(curType)) {
        set = std::string(kind->prefix) + std::to_string(kit::Grade(kind->price->item));
        curSkeletonAnim = foodAnim;
    }
    putAnimName = set + "_put";
    cookingAnimName = set + "_cooking";
    doneAnimName = set + "_done";
    // The picture of the portion is the pose of its set.
    kit::ShowPose(curSkeletonAnim, set);
}

engine::Routine MakeMaLaTangItem::Cook(bool instant) {
    speedScale = kPotSpeed.Now();
    BeginMaking();
    StartWorkingSound();
    SetShown(foodFrontAnim, true);
    kit::PlayClip(curSkeletonAnim, putAnimName, {.speed = speedScale});
    kit::PlayClip(foodFrontAnim, "put", {.speed = speedScale});
    // The wait shrinks with the clip speed: at a scale of 1.5 it is 0.6 seconds.
    float putTime = 0.9f / speedScale;
    co_await engine::Wait(putTime);

    // An instant portion still plays the put step, then waits a fixed 0.2 seconds and skips the
    // cooking loop and the smoke change.
    if (instant) {
        ShowInstantEffect();
        co_await engine::Wait(0.2);
    } else {
        kit::PlayClip(curSkeletonAnim, cookingAnimName, {.loop = true, .speed = speedScale});
        kit::PlayClip(foodFrontAnim, "cooking", {.loop = true, .speed = speedScale});
        SetShown(smokeMake, true);
        SetShown(smokeStandby, false);
        // The put time is taken off so that both waits together last cookTime.
        co_await engine::Wait(cookTime - putTime);
    }

    kit::PlayOnce(recipe.sounds.done);
    kit::PlayClip(curSkeletonAnim, doneAnimName, {.loop = true});
    kit::ResetClips(foodFrontAnim, false);
    SetShown(smokeStandby, true);
    // The bounce is optional; a missing picture or a picture without the component just skips it.
    if (auto* bounce = curSkeletonAnim ? curSkeletonAnim->Get<kit::JiQiScaleAnim>() : nullptr)
        bounce->Play(1);
    MakeDone();
}

void MakeMaLaTangItem::OnTapDone() {
    // A refused portion leaves the pot done, so the player can tap again once a bowl has room.
    if (ExecHandlers(GameEvent::Request_Out_Ma_La_Tang, curType)) RestoreMake();
}

void MakeMaLaTangItem::RestoreMake() {
    Cooker::RestoreMake();
    SetShown(smokeStandby, true);
    // A pot that has not cooked yet has no current picture. curType is cleared last, which also
    // ends IsInMakeMian.
    if (curSkeletonAnim) kit::ResetClips(curSkeletonAnim, false);
    kit::ResetClips(foodFrontAnim, false);
    curType = MaLaTangType::None;
}

// ---- The bowls ----

void MaLaTangTypesRoot::SetType(MaLaTangType kind) {
    // Kept beside the picture because GetConfig and the order comparison need the kind itself.
    type = kind;
    // The noodles' place (Mian) shows with none of the portions' pictures.
    kit::ShowKindIn(object(), int(kind), type1, type2, type3, type4);
}

std::string DoneMaLaTang::GetSendFoodNotifyID() const {
    return std::string(GameEvent::Request_Send_Ma_La_Tang);
}
std::string_view DoneMaLaTang::RefillEvent() const { return GameEvent::Request_Fill_Ma_La_Tang_Pan; }

// A place counts only while its object is active, whatever its type says. Kelp, shrimp, kelp comes
// back as Type1, Type4, Type1, so repeats are kept.
MaLaTangConfig DoneMaLaTang::GetConfig() const {
    MaLaTangConfig config;
    for (auto& pos : posList)
        if (pos && pos->object().activeSelf()) config.types.push_back(pos->type);
    return config;
}

// Takes the first inactive place, which makes the length of posList the bowl's capacity. With no
// place left nothing changes and the false travels back to the pot.
bool DoneMaLaTang::AddMaLaTang(MaLaTangType type) {
    if (!IsIngredient(type)) return false;
    for (auto& pos : posList) {
        if (!pos || pos->object().activeSelf()) continue;
        PlayNormalAddAnim();
        pos->SetType(type);
        // Showing posRoot is also what turns HasFood true.
        for (auto* part : {&posRoot, &smokeDone, &tang}) SetShown(*part, true);
        // Rebuilt at once, after the new place is active, so the row is laid out with it included.
        if (posRoot) engine::LayoutRebuilder::ForceRebuild(*posRoot);
        kit::PlayOnce("audio|add_pei_liao");
        return true;
    }
    return false;
}

// Exactly two: a third portion makes this false again.
bool DoneMaLaTang::IsAddedTwoItem() const { return GetConfig().types.size() == 2; }

void DoneMaLaTang::Reset() {
    HeldPlate::Reset();
    for (auto& pos : posList)
        if (pos) pos->SetType(MaLaTangType::None);
    // Hiding posRoot makes HasFood false, so the bowl counts as empty again.
    for (auto* part : {&posRoot, &tang, &smokeDone}) SetShown(*part, false);
}

std::string DoneMaLaTangMian::GetSendFoodNotifyID() const {
    return std::string(GameEvent::Request_Send_Ma_La_Tang_Mian);
}
std::string_view DoneMaLaTangMian::RefillEvent() const { return GameEvent::Request_Fill_Ma_La_Tang_Mian_Pan; }

bool DoneMaLaTangMian::AddMian() {
    // The noodles' visibility doubles as the full mark, so a second portion is refused.
    if (kit::Shown(mian)) return false;
    Land(mian);
    return true;
}

void DoneMaLaTangMian::Reset() {
    HeldPlate::Reset();
    SetShown(mian, false);
}

// ---- The ordered bowls ----

gamecore::UpgradeItem NeedMaLaTang::GetUpgradeItemType(MaLaTangType kind) {
    // Type1 to Type4 map to items 1013 to 1016; other kinds get item 0.
    return IsIngredient(kind) ? gamecore::UpgradeItem{1012 + int(kind)} : gamecore::UpgradeItem{0};
}

std::string NeedMaLaTang::GetSendFoodNotifyID() const {
    return std::string(GameEvent::Request_Send_Ma_La_Tang);
}

void NeedMaLaTang::OnCreate() {
    OptionsNeed::OnCreate();
    // Here kind is a row index from 0, not an enum value, so kKinds needs as many rows as
    // priceConfig. Grades 1 to 3 fill columns 0 to 2, and fractions are cut off by the int cast.
    for (size_t kind = 0; kind < priceConfig.size(); ++kind)
        for (int grade = 1; grade <= 3; ++grade)
            priceConfig[kind][size_t(grade - 1)] = int(kKinds[kind].price->At(grade));
}

// Repeats are paid each time: two kelp and one shrimp add row 0 twice and row 3 once. An empty
// order costs 0. The grade must stay within 1 to 3 to index the row.
int NeedMaLaTang::GetFoodPrice() const {
    int price = 0;
    for (MaLaTangType kind : config.types) {
        if (!IsIngredient(kind)) continue;
        int grade = kit::PictureGrade(GetUpgradeItemType(kind));
        price += priceConfig[size_t(int(kind) - 1)][size_t(grade - 1)];
    }
    return price;
}

void NeedMaLaTang::ShowOptions() {
    // Stops at the shorter of the two lists, so an order longer than the bubble's places cannot
    // run past posList.
    for (size_t i = 0; i < config.types.size() && i < posList.size(); ++i)
        if (posList[i]) posList[i]->SetType(config.types[i]);
    if (posRoot) engine::LayoutRebuilder::ForceRebuild(*posRoot);
}

kit::OrderPlan NeedMaLaTangMian::Describe() const {
    return {.sendEvent = std::string(GameEvent::Request_Send_Ma_La_Tang_Mian),
            .price = kNoodlePrice,
            .counter = "Make_Many_MaLaTang"};
}

DEFINE_COMPONENT(MakeMaLaTang);
DEFINE_COMPONENT(MakeMaLaTangItem);
DEFINE_COMPONENT(MaLaTangTypesRoot);
DEFINE_COMPONENT(DoneMaLaTang);
DEFINE_COMPONENT(DoneMaLaTangMian);
DEFINE_COMPONENT(NeedMaLaTang);
DEFINE_COMPONENT(NeedMaLaTangMian);
DEFINE_COMPONENT(SrcMaLaTang1);
DEFINE_COMPONENT(SrcMaLaTang2);
DEFINE_COMPONENT(SrcMaLaTang3);
DEFINE_COMPONENT(SrcMaLaTang4);
DEFINE_COMPONENT(SrcMaLaTangMian);

}  // namespace malatang
