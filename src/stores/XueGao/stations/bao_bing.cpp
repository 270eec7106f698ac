/*
 * Runs shaved ice from the shaver to the customer, the freezer or the bin. MakeBaoBing starts
 * shavers and hands out toppings, MakeBaoBingItem times the shaving and owns the current bowl, and
 * DoneBaoBing carries the ice, its options and its melted look. A bowl sits in its shaver from
 * every reset on, and counts as empty until its panRoot is shown. Whenever ice leaves a shaver,
 * the bowl must call RestoreMake on it, or the shaver never becomes idle; once in the freezer, the
 * bowl must leave that shaver alone.
 */
#include "stores/XueGao/stations/bao_bing.h"

#include "stores/XueGao/stations/bing_gui.h"
#include "stores/XueGao/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gamecore/level/level_table.h"
#include "gameplay/kit/level_hook.h"
#include "gameplay/kit/poses.h"
#include "gameplay/kit/shelf.h"
#include "gameplay/kit/sound.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/running/game_logic.h"

#include "engine/anim/tweens.h"
#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/scene/shown.h"
#include "engine/ui/image.h"

namespace xuegao {
namespace GameEvent = gamecore::GameEvent;
using gameplay::GameLogic;

namespace {

// The shaver sets its bowl down in this long at the first grade.
constexpr float kPlaceSeconds = 1.1f;
// The shaving clip lasts this long at speed 1.
constexpr float kShaveClipSeconds = 4.333f;

[[maybe_unused]] const bool condition = [] {
    // The dynamic_cast gives null for a null station or one of another type, and the condition is
    // then false.
    gamecore::RegisterStepCondition("iceCanGuideMake", [](engine::Component* station, engine::Object*) {
        auto* ice = dynamic_cast<MakeBaoBing*>(station);
        return ice && ice->isCanGuideMake();
    });
    return true;
}();

}  // namespace

// ---- The station ----

kit::StationPlan MakeBaoBing::Describe() const {
    return {.dish = gamecore::FoodType::BaoBing,
            .slotsItem = kBaoBingGuo,
            .sourceEvent = std::string(GameEvent::Tap_Src_Bao_Bing),
            .hideWhenClosed = true};
}

void MakeBaoBing::OnStart() {
    Station::OnStart();
    engine::Ref<MakeBaoBing> self(this);
    // Both topping events lead to one method, and its result goes back to the tapped source, which
    // plays a sound when no bowl took the topping.
    AddHandler(GameEvent::Tap_Src_Bao_Bing_P1,
               [self](const gamecore::EventPayload&) { return self && self->AddTopping(false); });
    AddHandler(GameEvent::Tap_Src_Bao_Bing_P2,
               [self](const gamecore::EventPayload&) { return self && self->AddTopping(true); });
}

void MakeBaoBing::OnSourceTap() {
    // The flag is set only if a shaver really started, so a tap while all are busy does not use up
    // the lesson.
    if (StartFirstFree()) isHaveMaked = true;
}

bool MakeBaoBing::isCanGuideMake() const {
    if (!kit::CanCook() || isHaveMaked) return false;
    auto cookers = Cookers();
    // One shaver in the Reset state is enough, whatever the others are doing.
    return std::any_of(cookers.begin(), cookers.end(),
                       [](kit::Cooker* c) { return c->curState == kit::CommonMakeState::Reset; });
}

bool MakeBaoBing::AddTopping(bool p2) {
    std::vector<DoneBaoBing*> bowls;
    // The cast is unchecked, so every cooker in this station's slots has to be a MakeBaoBingItem.
    for (kit::Cooker* cooker : Cookers())
        if (auto* bowl = static_cast<MakeBaoBingItem*>(cooker)->Bowl()) bowls.push_back(bowl);
    if (bingGui)
        for (engine::Object* slot : bingGui->OpenedSlots())
            if (auto* bowl = slot->GetInChildren<DoneBaoBing>()) bowls.push_back(bowl);
    // The list order is the priority, and each bowl decides for itself. If the shaver's bowl
    // already has P1 and a freezer bowl has none, P1 goes to the freezer bowl.
    for (DoneBaoBing* bowl : bowls)
        if (p2 ? bowl->AddP2() : bowl->AddP1()) return true;
    return false;
}

// ---- One shaver ----

kit::Recipe MakeBaoBingItem::Describe() const {
    return {.cookSeconds = kIceSeconds,
            .burnSeconds = kMeltSeconds,
            .sounds = {.working = "audio|bao_ming_working", .burnt = "audio|bing_hu"}};
}

void MakeBaoBingItem::OnCreate() {
    // Speed and clip names are read once here, before any shaving uses them.
    speedScale = kIceSpeed.Now();
    standbyAnim = WithGrade("standby");
    putAnimName = WithGrade("cooking_pre");
    cookingAnimName = WithGrade("cooking");
    doneAnimName = WithGrade("empty");
    standbyPreAnim = WithGrade("standby_pre");
    kit::PlayPose(skeletonAnim, standbyAnim);
}

std::string MakeBaoBingItem::WithGrade(std::string_view word) const {
    // At grade 2 the word "cooking" becomes "cooking2".
    return std::string(word) + std::to_string(kit::Grade(kBaoBingGuo));
}

DoneBaoBing* MakeBaoBingItem::Bowl() const {
    if (!contentRoot) return nullptr;
    // A bowl being destroyed can still be among the children beside its replacement, so it is
    // passed over.
    for (auto& child : contentRoot->children())
        if (!child->destroying())
            if (auto* bowl = child->Get<DoneBaoBing>()) return bowl;
    return nullptr;
}

engine::Routine MakeBaoBingItem::Shave(bool instant) {
    BeginMaking();
    // Setting the bowl down is part of cookTime, not added to it. With speedScale 2 it takes 0.55
    // s, split by the sound into 0.11 and 0.44.
    float place = kPlaceSeconds / speedScale;
    kit::PlayPose(skeletonAnim, putAnimName, {.speed = speedScale});
    co_await engine::Wait(0.2 * place);
    kit::PlayOnce("audio|bao_ming_start");
    co_await engine::Wait(0.8 * place);
    StartWorkingSound();
    if (instant) {
        ShowInstantEffect();
        // An instant make still waits for the bowl to be set down; only the shaving is replaced by
        // this short wait.
        co_await engine::Wait(kInstantSeconds);
    } else {
        // The clip is stretched to fill the rest of the time: for a cookTime of 5 and a place of
        // 0.55 the speed is 4.333 / 4.45, about 0.97. This needs cookTime to be greater than
        // place.
        kit::PlayPose(skeletonAnim, cookingAnimName, {.speed = kShaveClipSeconds / (cookTime - place)});
        co_await engine::Wait(cookTime - place);
    }
    StopWorkingSound();
    kit::PlayOnce("audio|zheng_done");
    kit::PlayPose(skeletonAnim, doneAnimName);
    // The bowl is looked up after the waits, so the ice goes into the one that is there now.
    DoneBaoBing* bowl = Bowl();
    // Without a bowl the ice has nowhere to lie: the shaver goes idle again.
    if (!bowl || !bowl->AddBaoBing()) {
        RestoreMake();
        co_return;
    }
    // The hook follows MakeDone, so listeners see a finished shaver.
    MakeDone();
    auto* station = object().GetInParent<MakeBaoBing>(true);
    if (station) kit::Hook("OnBaoBingDone", *station);
}

void MakeBaoBingItem::OnKaoHu() {
    Cooker::OnKaoHu();
    ShowContent(true);  // the melted ice stays in its bowl, under the puddle
    if (auto* bowl = Bowl()) bowl->OnKaoHu();
}

void MakeBaoBingItem::OnRevived() {
    kit::PlayPose(skeletonAnim, doneAnimName, {.loop = true});
    // The bowl undoes its own melted look; the toppings on it are kept.
    if (auto* bowl = Bowl()) bowl->RestoreDoneState();
}

void MakeBaoBingItem::RestoreMake() {
    Cooker::RestoreMake();
    kit::PlayPose(skeletonAnim, standbyPreAnim);
    // A new bowl goes in with each reset, because the next Shave needs an empty one to fill.
    PutIn(donePrefab);
}

// ---- A bowl ----

std::string DoneBaoBing::GetSendFoodNotifyID() const { return std::string(GameEvent::Request_Send_Bao_Bing); }

void DoneBaoBing::FindMakeItem() {
    // Must run while the bowl still hangs under its shaver, since the search goes up through the
    // parents. The result is kept for use after the bowl has moved.
    if (!makeItem) makeItem = engine::Ref<MakeBaoBingItem>(object().GetInParent<MakeBaoBingItem>(true));
}

void DoneBaoBing::RestoreMakeItem() {
    // A bowl in the freezer must not reset its old shaver, which may already be shaving the next
    // ice.
    if (makeItem && !isInContainer) makeItem->RestoreMake();
}

bool DoneBaoBing::TryTapSend() {
    if (!CanTap() || IsEmpty() || isHu) return false;
    // The shaver is found before the send, which may take the bowl away from it. A failed send
    // leaves the bowl as it was and still open to taps.
    FindMakeItem();
    if (!TrySendFood()) return false;
    SetCanTap(false);
    RestoreMakeItem();
    return true;
}

void DoneBaoBing::OnTap() {
    // The order of these tests matters: TryTapSend does the serving here, and isInContainer comes
    // after it so that a freezer bowl can be served but never shelved twice.
    if (!CanTap() || IsEmpty() || isHu || TryTapSend() || isInContainer) return;
    // If the freezer does not take the bowl, it stays on the shaver and nothing is reset.
    if (!kit::SendToShelf(*this, GameEvent::Check_Bing_Gui_Pos, GameEvent::Add_One_Done_Bao_Bing)) return;
    // The cooker lets go of the bowl before it is emptied.
    if (makeItem) makeItem->RestoreMake();
    // Set after the reset above; from now on RestoreMakeItem does nothing for this bowl.
    isInContainer = true;
}

void DoneBaoBing::OnDoubleTap() {
    // Unlike a single tap, this does not test isHu, so melted ice can be thrown away as well as
    // fresh ice.
    if (!CanTap() || IsEmpty()) return;
    FindMakeItem();
    ExecHandlers(GameEvent::Request_Abandon_Food, &object());
    SetCanTap(false);
    RestoreMakeItem();
}

engine::Routine DoneBaoBing::AutoSendProcess() {
    co_await engine::Wait(0.2);
    // Looks twice a second and serves only during rush time. The routine ends when auto-send is
    // found switched off.
    while (GameLogic::Is(&GameLogic::isAutoSend)) {
        if (GameLogic::Is(&GameLogic::isRushTimeStarted)) TryTapSend();
        co_await engine::Wait(0.5);
    }
}

bool DoneBaoBing::AddBaoBing() {
    if (!IsEmpty()) return false;
    PlayNormalAddAnim();
    // Showing panRoot is what makes IsEmpty false, and so opens the bowl to taps and toppings.
    SetShown(panRoot, true);
    SetShown(smoke, true);
    kit::PlayOnce("audio|add_pei_liao");
    return true;
}

bool DoneBaoBing::AddTopping(const engine::Ref<engine::Object>& topping, bool& have) {
    if (IsEmpty() || kit::Shown(topping) || isHu) return false;
    // The flag is a reference into curConfig, so the order comparison sees the topping from here
    // on.
    have = true;
    PlayNormalAddAnim();
    SetShown(topping, true);
    kit::PlayOnce("audio|s3_bao_bing_pei_liao");
    return true;
}

void DoneBaoBing::OnKaoHu() {
    if (bingAnim) bingAnim->Restart();
    SetShown(smoke, false);
    SetShown(huaRoot, true);
    if (auto* picture = huaRoot ? huaRoot->Get<engine::Image>() : nullptr) {
        bool both = curConfig.haveP1 && curConfig.haveP2;
        // The case with both toppings is tested first; otherwise a bowl with P1 and P2 would get
        // the picture for P1 alone.
        picture->sprite = both               ? huaP1P2Sprite
                          : curConfig.haveP1 ? huaP1Sprite
                          : curConfig.haveP2 ? huaP2Sprite
                                             : huaEmptySprite;
    }
    // The extra topping pictures appear only from grade 2 of that topping.
    SetShown(huaP1, curConfig.haveP1 && kit::Grade(kBaoBingP1) > 1);
    SetShown(huaP2, curConfig.haveP2 && kit::Grade(kBaoBingP2) > 1);
    if (huaAnim) huaAnim->Restart();
    isHu = true;
}

// The fades stop first: one that started while the no-burn rule paused the
// level would otherwise go on to fade the restored ice out.
void DoneBaoBing::RestoreDoneState() {
    for (auto* fade : {&bingAnim, &huaAnim})
        if (*fade) (*fade)->SetEnabled(false);
    // Puts the ice back to full alpha and the puddle to none, wherever the fades had got to.
    if (bingAnim) bingAnim->SetValue(1);
    if (huaAnim) huaAnim->SetValue(0);
    SetShown(panRoot, true);
    // Melting leaves curConfig untouched, so the toppings can be shown again from it.
    SetShown(p1, curConfig.haveP1);
    SetShown(p2, curConfig.haveP2);
    SetShown(smoke, true);
    for (auto* part : {&huaRoot, &huaP1, &huaP2}) SetShown(*part, false);
    isHu = false;
}

// ---- The ordered shaved ice ----

std::string NeedBaoBing::GetSendFoodNotifyID() const { return std::string(GameEvent::Request_Send_Bao_Bing); }

float NeedBaoBing::DishPrice() const { return config.haveP1 ? kIceP1Price.Now() : kIcePrice; }

std::vector<kit::MarkedOption> NeedBaoBing::Marks() const {
    // P1 costs 0 here because DishPrice has already charged for it; P2 brings its own price.
    return {{config.haveP1, &p1, 0}, {config.haveP2, &p2, kIceP2Price.Now()}};
}

// ---- Sources ----

namespace {
void TapTopping(kit::SrcBase& source, std::string_view event) {
    // ExecHandlers returns true when a bowl took the topping, and then the bowl's own sound is
    // enough.
    if (!source.ExecHandlers(event)) kit::PlayOnce(kit::kTapSound);
}
}  // namespace

void SrcBaoBingP1::OnTap() { TapTopping(*this, GameEvent::Tap_Src_Bao_Bing_P1); }
void SrcBaoBingP2::OnTap() { TapTopping(*this, GameEvent::Tap_Src_Bao_Bing_P2); }

DEFINE_COMPONENT(MakeBaoBing);
DEFINE_COMPONENT(MakeBaoBingItem);
DEFINE_COMPONENT(DoneBaoBing);
DEFINE_COMPONENT(NeedBaoBing);
DEFINE_COMPONENT(SrcBaoBing);
DEFINE_COMPONENT(SrcBaoBingP1);
DEFINE_COMPONENT(SrcBaoBingP2);

}  // namespace xuegao
