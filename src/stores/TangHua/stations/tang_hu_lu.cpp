/*
 * Boils syrup in pots and coats skewers of haws with it. Source taps reach the station, which
 * offers them to its plates until one accepts; a tap on a done pot sends the pot itself over the
 * bus, and it finds a skewer in the same way. The skewer's curStep decides what it takes: haws,
 * then fruit if wanted, then syrup. During the coating it keeps the pot in curMakeItem and empties
 * it at the end. A finished skewer is served, parked in the basket or thrown away.
 */
#include "stores/TangHua/stations/tang_hu_lu.h"

#include "stores/TangHua/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/answer.h"
#include "gameplay/kit/clips.h"
#include "gameplay/kit/level_hook.h"
#include "gameplay/kit/plate_routes.h"
#include "gameplay/kit/poses.h"
#include "gameplay/running/game_logic.h"

#include "actions/composite_actions.h"
#include "actions/instant_actions.h"
#include "actions/motion_actions.h"
#include "engine/scene/log.h"
#include "engine/scene/shown.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"

#include <fmt/format.h>

namespace tanghua {
namespace GameEvent = gamecore::GameEvent;
using gameplay::GameLogic;
using Step = DoneTangHuLuStep;

// ---- The station ----

kit::StationPlan MakeTangHuLu::Describe() const {
    return {.dish = gamecore::FoodType::TangHuLu,
            .slotsItem = kTangHuLuGuo,
            .sourceEvent = std::string(GameEvent::Tap_Src_Tang_Hu_Lu_Tang),
            .hideWhenClosed = true,
            .plates = &doneItemsRoot,
            .platesItem = kTangHuLuPan,
            .refillEvent = std::string(GameEvent::Request_Fill_Tang_Hu_Lu_Pan)};
}

void MakeTangHuLu::OnStart() {
    Station::OnStart();
    engine::Ref<MakeTangHuLu> self(this);
    AddHandler(GameEvent::Request_Out_Tang_Hu_Lu_Tang, [self](const gamecore::EventPayload& payload) {
        // any_cast matches the exact type only. OnTapDone sends its own `this`, a
        // MakeTangHuLuItem*; a pointer to the base class would be ignored here.
        auto* pot = std::any_cast<MakeTangHuLuItem*>(&payload);
        return self && pot && self->OnRequestOutTang(*pot);
    });
    kit::AnswerWith(*this, GameEvent::Tap_Src_Tang_Hu_Lu_Shan_Zha, &MakeTangHuLu::OnNotifyTapShanZhaSrc);
    kit::AnswerWith(*this, GameEvent::Tap_Src_Tang_Hu_Lu_Shui_Guo, &MakeTangHuLu::OnNotifyTapShuiGuoSrc);
}

bool MakeTangHuLu::OnNotifyTapShanZhaSrc() {
    // AddShanZha tests and acts in one call, so the first plate that says true has already taken
    // the haws. The level is told only then, and with no bare skewer the tap is answered false.
    if (!kit::FirstPlateThat<DoneTangHuLu>(doneItemsRoot, &DoneTangHuLu::AddShanZha)) return false;
    kit::Hook("OnShanZhaAddDone", *this);
    return true;
}

bool MakeTangHuLu::OnNotifyTapShuiGuoSrc() {
    if (!kit::FirstPlateThat<DoneTangHuLu>(doneItemsRoot, &DoneTangHuLu::AddShuiGuo)) return false;
    kit::Hook("OnShuiGuoAddDone", *this);
    return true;
}

// When no skewer is waiting for syrup the answer is false and the pot is left untouched, still
// done and still able to burn.
bool MakeTangHuLu::OnRequestOutTang(MakeTangHuLuItem* pot) {
    return kit::FirstPlateThat<DoneTangHuLu>(
               doneItemsRoot, [pot](DoneTangHuLu& plate) { return plate.AddTang(pot); }) != nullptr;
}

// ---- One syrup pot ----

kit::Recipe MakeTangHuLuItem::Describe() const {
    return {.cookSeconds = kPotSeconds,
            .burnSeconds = kSyrupBurnSeconds,
            .sounds = {.begin = "audio|bbq_begin",
                       .working = "audio|bbq_working",
                       .done = "audio|bbq_done",
                       .burnt = "audio|bbq_burnt"},
            .doneHook = "OnTangHuLuTangDone",
            .outEvent = std::string(GameEvent::Request_Out_Tang_Hu_Lu_Tang)};
}

void MakeTangHuLuItem::OnCreate() {
    // The speed divides the waits in Making. It has to agree with kPotSeconds: 6.999 / 1.4 gives
    // 4.999 and 6.999 / 2.3333333 gives 3.0, so a change to one table needs the same change in the
    // other.
    animTimeScale = kPotSpeed.Now();
    PosedCooker::OnCreate();
}

void MakeTangHuLuItem::OnStart() {
    PosedCooker::OnStart();
    // After the kit's own revive, which gives every done pot a fresh countdown:
    // a pot whose syrup is being poured cannot burn.
    engine::Ref<MakeTangHuLuItem> self(this);
    auto keepPouring = [self](const gamecore::EventPayload&) {
        // Only a pot that is being poured loses its countdown again; the other done pots keep the
        // one they were given.
        if (self && self->isPouring && self->daoJiShi) self->daoJiShi->Stop();
        return false;
    };
    AddHandler(GameEvent::Revive_No_Kao_Hu, keepPouring);
    AddHandler(GameEvent::Revive_No_Abandon, keepPouring);
}

kit::CookPoses MakeTangHuLuItem::NamePoses() const { return {.done = "done", .burnt = "hu"}; }

engine::Routine MakeTangHuLuItem::Making() {
    poses = NamePoses();
    // One speed is read for the whole batch, and it scales both the clips and the waits, so
    // pictures and timing stay together.
    float s = animTimeScale;
    BeginMaking();
    kit::PlayPose(skeletonAnim, "fangtang", {.speed = s, .reset = true});
    SetShown(smokeMake, true);
    co_await engine::Wait(fangTangTime / s);
    StartWorkingSound();
    const std::pair<std::string_view, float> phases[] = {
        {"cooking1", cookTime1}, {"cooking2", cookTime2}, {"cooking3", cookTime3}, {"cooking4", cookTime4}};
    // The poses loop, so each phase ends by its wait and not by its clip. A phase of 1.4 s takes 1
    // s at speed 1.4.
    for (auto [pose, seconds] : phases) {
        kit::PlayPose(skeletonAnim, pose, {.loop = true, .speed = s});
        co_await engine::Wait(seconds / s);
    }
    StopWorkingSound();
    kit::PlayOnce(recipe.sounds.done);
    kit::PlayPose(skeletonAnim, "done", {.loop = true});
    MakeDone();
}

engine::Routine MakeTangHuLuItem::DoMakeInstant() {
    poses = NamePoses();
    BeginMaking();
    // The instant prop melts the sugar at a fixed speed of 5 whatever the pot's grade, and the
    // wait is divided by the same 5; the four cooking phases are left out.
    kit::PlayPose(skeletonAnim, "fangtang", {.speed = 5, .reset = true});
    co_await engine::Wait(fangTangTime / 5);
    ShowInstantEffect();
    kit::PlayPose(skeletonAnim, "done", {.loop = true, .reset = true});
    kit::PlayOnce(recipe.sounds.done);
    MakeDone();
}

// The pot stays done until the skewer's pour has ended and empties it.
void MakeTangHuLuItem::OnTapDone() {
    // The pot is still done while it pours, so without this test a second tap would offer the same
    // syrup to another skewer.
    if (!isPouring) ExecHandlers(OutEvent(), this);
}

// Called by the skewer that took the syrup. The countdown stops so the syrup cannot burn halfway,
// and the pot's body is hidden while the skewer shows its own pouring animation. RestoreMake
// undoes the hiding and the flag.
void MakeTangHuLuItem::BeginPour() {
    isPouring = true;
    if (daoJiShi) daoJiShi->Stop();
    SetShown(root, false);
}

void MakeTangHuLuItem::RestoreMake() {
    object().transform().SetLocalScale(1);
    SetShown(root, true);
    isPouring = false;
    PosedCooker::RestoreMake();
}

// ---- One skewer ----

void DoneTangHuLu::OnCreate() {
    animNode = std::make_unique<actions::CCNode>();
    // The clip names are fixed at creation from the two grades. Number 1 is haws alone and fruit
    // grade f uses f + 1: haws grade 2 with fruit grade 3 gives hu2_stadanby4 and hu2_daotang4.
    int h = kit::Grade(kTangHuLuShanZha), f = kit::Grade(kTangHuLuShuiGuo);
    shanZhaStandby = fmt::format("hu{}_stadanby1", h);
    shanZhaDaoTang = fmt::format("hu{}_daotang1", h);
    shuiGuoStandby = fmt::format("hu{}_stadanby{}", h, f + 1);
    shuiGuoDaoTang = fmt::format("hu{}_daotang{}", h, f + 1);
    HeldPlate::OnCreate();
}

std::string DoneTangHuLu::GetSendFoodNotifyID() const {
    return std::string(GameEvent::Request_Send_Tang_Hu_Lu);
}

bool DoneTangHuLu::AddShanZha() {
    // Only a bare skewer takes haws. The step moves on before the picture changes, so a further
    // tap on the haws goes to the next bare skewer.
    if (curStep != Step::Wait_Shan_Zha) return false;
    curStep = Step::Wait_Tang_Or_ShuiGuo;
    Land(shanZha);
    kit::PlayClip(mainAnim, shanZhaStandby, {.reset = true});
    return true;
}

bool DoneTangHuLu::AddShuiGuo() {
    // Fruit must follow the haws and goes on once: the step becomes Wait_Tang, which accepts
    // nothing but syrup. haveShuiGuo then selects the coating clip.
    if (curStep != Step::Wait_Tang_Or_ShuiGuo) return false;
    curStep = Step::Wait_Tang;
    Land(shuiGuo);
    kit::PlayClip(mainAnim, shuiGuoStandby, {.reset = true});
    curConfig.haveShuiGuo = true;
    return true;
}

bool DoneTangHuLu::AddTang(MakeTangHuLuItem* pot) {
    // Syrup goes on with or without fruit, but never on a bare skewer. In_Add_Tang is set at once,
    // so a second pot tapped during the pour is refused here and offered to the next skewer.
    if (curStep != Step::Wait_Tang_Or_ShuiGuo && curStep != Step::Wait_Tang) return false;
    curStep = Step::In_Add_Tang;
    curMakeItem = engine::Ref<MakeTangHuLuItem>(pot);
    if (GameLogic::Is(&GameLogic::isInstantMake))
        AddTangInstant();
    else
        PlayAddTangAnim(pot);
    return true;
}

const std::string& DoneTangHuLu::CoatAnim() const {
    return curConfig.haveShuiGuo ? shuiGuoDaoTang : shanZhaDaoTang;
}

// The coat at once, under the instant-cook prop's flash; the pot keeps its body.
void DoneTangHuLu::AddTangInstant() {
    // A flash left from an earlier coat is destroyed first, since only one is remembered and Reset
    // could not remove the other.
    if (effect) world().Destroy(*effect);
    if (instantEffect) effect = engine::Ref<engine::Object>(&world().Instantiate(*instantEffect, &object()));
    // The huge speed takes the coating clip to its end practically at once, so the skewer looks
    // coated without a pour.
    kit::PlayClip(mainAnim, CoatAnim(), {.speed = 10000, .reset = true});
    AddTangFinished();
}

// The pot pours over the skewer, faster at its higher grades.
void DoneTangHuLu::PlayAddTangAnim(MakeTangHuLuItem* pot) {
    if (pot) pot->BeginPour();
    float s = kPotSpeed.Now();
    kit::PlayClip(mainAnim, CoatAnim(), {.speed = 1.6f * s, .reset = true});
    SetShown(daoTangAnim, true);
    kit::PlayClip(daoTangAnim, "dao", {.speed = 1.6f * s, .reset = true});
    animNode->StopAllActions();
    // The node moves the pouring picture and not the skewer, which stays on its plate.
    animNode->CombineGameObject(daoTangAnim.get());
    engine::Ref<DoneTangHuLu> self(this);
    // The move takes 0.8 / s and the fade 0.2 / s, together 1 / s: 1 s at speed 1 and about 0.71 s
    // at 1.4. Both callbacks test the Ref because the skewer may be gone before they run.
    animNode->RunAction(actions::CCSequence::Create(
        std::make_shared<actions::CCMoveBy>(0.8f / s, actions::CCPoint(126, 0)),
        std::make_shared<actions::CCCallFunc>([self, s] {
            if (self) kit::PlayClip(self->daoTangAnim, "xiaoshi", {.speed = s});
        }),
        std::make_shared<actions::CCDelayTime>(0.2f / s), std::make_shared<actions::CCCallFunc>([self] {
            if (self) self->AddTangFinished();
        })));
}

void DoneTangHuLu::AddTangFinished() {
    // The pot is emptied only now, so it cannot start another batch while its syrup is still
    // pouring. The pour and the instant coat both end here.
    if (curMakeItem) curMakeItem->RestoreMake();
    SetShown(daoTangAnim, false);
    SetShown(doneSmoke, true);
    Land(tangYi);
    if (tapItem) tapItem->ResetTapState();
    curStep = Step::Done;
    // The hook comes after the step is Done, so a level that points at the skewer finds it ready
    // to serve.
    kit::Hook("OnTangHuLuAddTangFinished", *this, &object());
}

void DoneTangHuLu::OnTap() {
    // An unfinished skewer ignores single taps. A finished one is first offered to the customers,
    // and only if nobody takes it does it look for a place in the basket.
    if (!CanTap() || curStep != Step::Done) return;
    FindRoot();
    if (TrySendFood()) {
        SetCanTap(false);
        object().transform().SetLocalEulerAngles({0, 180, 45});
        // A skewer on the station frees its plate when served; one from the basket left that plate
        // when it was parked.
        if (!isInContainer) Replace();
    } else if (!isInContainer) {
        // With the basket full the skewer stays on its plate and can be tapped again later.
        if (!kit::SendToShelf(*this, GameEvent::Check_Done_TangHuLu_Pos, GameEvent::Add_One_Done_TangHuLu))
            return;
        // Marked as parked before the refill is asked for. From then on a tap can only serve it,
        // and neither serving nor discarding refills the plate a second time.
        isInContainer = true;
        if (root) ExecHandlers(RefillEvent(), root.get());
    }
}

// Haws alone, or haws being coated, cannot be thrown away.
void DoneTangHuLu::OnDoubleTap() {
    // Wait_Tang is reached only with fruit on, so what can go is haws with fruit or a finished
    // skewer.
    if (!CanTap() || (curStep != Step::Wait_Tang && curStep != Step::Done)) return;
    FindRoot();
    ExecHandlers(GameEvent::Request_Abandon_Food, &object());
    SetCanTap(false);
    // A parked skewer asks for no refill, because its plate was filled again when it moved to the
    // basket.
    if (!isInContainer && root) ExecHandlers(RefillEvent(), root.get());
}

void DoneTangHuLu::Reset() {
    HeldPlate::Reset();
    // The actions stop before the pouring picture is put back, or a move still under way would
    // carry it off again.
    animNode->StopAllActions();
    kit::ResetClips(mainAnim);
    SetShown(daoTangAnim, false);
    // The pour shifts the picture by 126 from wherever it stands, so without this each new pour
    // would begin further to the right.
    if (daoTangAnim) daoTangAnim->transform().SetLocalPosition({-29.3f, 56.3f, 0});
    for (auto* part : {&doneSmoke, &shanZha, &shuiGuo, &tangYi}) SetShown(*part, false);
    if (effect) world().Destroy(*effect);
    effect = {};
    curConfig.Reset();
    isInContainer = false;
    // The pot is let go together with the step, so a skewer used again cannot empty a pot from its
    // earlier round.
    curMakeItem = {};
    curStep = Step::Wait_Shan_Zha;
}

void DoneTangHuLu::OnDestroy() {
    HeldPlate::OnDestroy();
    animNode->StopAllActions();
}

void ContainerDoneTangHuLu::OnStart() {
    Shelf::OnStart();
    // These are the two events DoneTangHuLu::OnTap uses; if they differed, no finished skewer
    // could be parked.
    AnswerOn(GameEvent::Check_Done_TangHuLu_Pos, GameEvent::Add_One_Done_TangHuLu);
}

// ---- The ordered candied haws ----

kit::OrderPlan NeedTangHuLu::Describe() const {
    return {.sendEvent = std::string(GameEvent::Request_Send_Tang_Hu_Lu),
            .price = kHawsPrice,
            .counter = "Make_Many_TangHuLu"};
}

std::vector<kit::MarkedOption> NeedTangHuLu::Marks() const {
    // Fruit has a price but no picture of its own, hence the null; ShowOptions swaps the whole
    // image instead.
    return {{config.haveShuiGuo, nullptr, kFruitPrice.Now()}};
}

void NeedTangHuLu::ShowOptions() {
    auto* list = targetImage ? targetImage->object().Get<SimpleSpriteList>() : nullptr;
    if (!list) return;
    int h = kit::Grade(kTangHuLuShanZha), f = kit::Grade(kTangHuLuShuiGuo);
    // Each haws grade has four pictures: plain, then one for each fruit grade. Haws grade 2 gives
    // 4 when plain and 7 with fruit grade 3.
    size_t index = size_t(h * 4 + (config.haveShuiGuo ? f : 0) - 4);
    // This also catches haws grade 0: a negative index becomes a huge size_t, and the image stays
    // as it was.
    if (index >= list->sprites.size()) return;
    targetImage->SetSprite(list->sprites[index]);
    targetImage->SetNativeSize();
}

DEFINE_COMPONENT(MakeTangHuLu);
DEFINE_COMPONENT(MakeTangHuLuItem);
DEFINE_COMPONENT(DoneTangHuLu);
DEFINE_COMPONENT(ContainerDoneTangHuLu);
DEFINE_COMPONENT(SimpleSpriteList);
DEFINE_COMPONENT(NeedTangHuLu);
DEFINE_COMPONENT(SrcTangHuLuTang);
DEFINE_COMPONENT(SrcTangHuLuShanZha);
DEFINE_COMPONENT(SrcTangHuLuShuiGuo);

}  // namespace tanghua
