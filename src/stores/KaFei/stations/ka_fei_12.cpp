/*
 * Takes coffee from the brew to the order. A tap on the pot or the kettle swings the kettle over,
 * and its arrival starts the brew. A tap on the finished brew sends the kettle back, fills the
 * source's servings and empties the pot. A tap on a full serving pours into the first waiting
 * plate, which needs a cup before coffee and coffee before milk or lemon. The parts talk mostly
 * through events, and the handlers' answers tell the caller whether to go on.
 */
#include "stores/KaFei/stations/ka_fei_12.h"

#include "stores/KaFei/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/answer.h"
#include "gameplay/kit/clips.h"
#include "gameplay/kit/level_hook.h"
#include "gameplay/kit/plate_routes.h"
#include "gameplay/kit/poses.h"
#include "gameplay/kit/sound.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/kit/touchable.h"

#include "actions/composite_actions.h"
#include "actions/instant_actions.h"
#include "actions/motion_actions.h"
#include "actions/node.h"
#include "engine/anim/skeleton.h"
#include "engine/scene/object.h"
#include "engine/scene/shown.h"

namespace kafei {
namespace {

constexpr float kSwingSeconds = 0.2f;
// The brewing clip lasts as long as the brew at this speed times the cook time.
constexpr float kBrewClipLength = 4.5f;
// The clip length divided by kInstantSeconds, 4.5 / 0.2 = 22.5, so the whole clip fits into the
// instant brew. It is written out, so a change to either number has to be made here too.
constexpr float kInstantBrewClipSpeed = 22.5f;

}  // namespace

// ---- The drip pot ----

kit::Recipe KaFei12LvHu::Describe() const {
    // Only the burnt sound is named here, because BeginBrew and EndBrew start the pouring and the
    // finishing sounds themselves.
    return {.cookSeconds = kBrewSeconds,
            .burnSeconds = kBurnSeconds,
            .sounds = {.burnt = "audio|zhu_burnt"},
            .doneHook = "OnLvHuWaitRemoveShuiHu",
            .instantSeconds = kInstantSeconds};
}

// Builds the clip names from the grade of the pot, so the digit 2 gives "lv2_dao1" for the pour
// and "lv2_dao2" for the finished brew. The kettle reads putAnimName too, so the names must be
// there before its first swing.
void KaFei12LvHu::OnCreate() {
    std::string set = "lv" + kit::GradeDigit(kKaFei12Ji);
    standbyAnimName = set + "_standby";
    putAnimName = set + "_fangzhi";
    cookingAnimName = set + "_dao1";
    doneAnimName = set + "_dao2";
    huAnimName = set + "_hu";
}

void KaFei12LvHu::OnStart() {
    Cooker::OnStart();
    engine::Ref<KaFei12LvHu> self(this);
    // Each handler tests this Ref first and answers false once the pot is gone. The kettle asks
    // the two checks before it moves, and they change nothing; the two requests do the work.
    auto when = [self](auto answer) {
        return [self, answer](const gamecore::EventPayload&) { return self && answer(*self); };
    };
    // The answer is false even when the brew is started. The kettle, which sends this on arrival,
    // does not read it.
    AddHandler(GameEvent::Request_Chong_KaiFei12, when([](KaFei12LvHu& pot) {
                   if (pot.curState == kit::CommonMakeState::Reset) pot.CheckFill();
                   return false;
               }));
    AddHandler(GameEvent::Request_Remove_ShuiHu,
               when([](KaFei12LvHu& pot) { return pot.OnRequestRemoveShuiHu(); }));
    AddHandler(GameEvent::Check_Is_Can_Chong_ShuiHu,
               when([](KaFei12LvHu& pot) { return pot.curState == kit::CommonMakeState::Reset; }));
    AddHandler(GameEvent::Check_Is_Can_Remove_ShuiHu,
               when([](KaFei12LvHu& pot) { return pot.CheckIsCanRemoveShuiHu(); }));
}

// The common start of both brews. They differ in the clip's speed, which each caller picks so that
// the clip ends together with its own wait.
void KaFei12LvHu::BeginBrew(float speed) {
    BeginMaking();
    SetShown(smokeMake, true);
    workingSound = kit::PlayOnce("audio|pour_water");
    kit::PlayPose(skeletonAnim, cookingAnimName, {.speed = speed});
}

engine::Routine KaFei12LvHu::Making() {
    // A cook time of 3 seconds gives a speed of 1.5, and one of 7 seconds about 0.64. The cook
    // time must not be zero.
    BeginBrew(kBrewClipLength / cookTime);
    co_await engine::Wait(cookTime);
    EndBrew();
}

engine::Routine KaFei12LvHu::DoMakeInstant() {
    BeginBrew(kInstantBrewClipSpeed);
    ShowInstantEffect();
    co_await engine::Wait(kInstantSeconds);
    EndBrew();
}

void KaFei12LvHu::EndBrew() {
    // The swing switched the kettle's touch area off and its arrival left it off. Without this
    // line the kettle could not be tapped to go back.
    if (shuiHu) kit::SetTouchable(shuiHu->tapAreaImg, true);
    kit::PlayPose(skeletonAnim, doneAnimName, {.loop = true});
    kit::PlayOnce("audio|make_drink_done");
    // The steam over the pot stays until the pot is emptied.
    MakeDone();
    SetShown(smokeMake, true);
}

// A finished brew is not enough: at least one serving must be empty. With a full source the kettle
// stays and the coffee remains in the pot.
bool KaFei12LvHu::CheckIsCanRemoveShuiHu() const {
    return curState == kit::CommonMakeState::Done && srcKaFei && srcKaFei->CheckHavePos();
}

// The burn ring stops first, so the coffee can't burn while it is handed over. The source is
// filled before the pot is reset. A pot in another state refuses and keeps its state.
bool KaFei12LvHu::OnRequestRemoveShuiHu() {
    if (curState != kit::CommonMakeState::Done) return false;
    if (daoJiShi) daoJiShi->Stop();
    ExecHandlers(GameEvent::Request_Fill_Src_KaFei12);
    RestoreMake();
    return true;
}

// An empty or finished pot passes the tap to the kettle, which decides between pouring and going
// back, so both can be tapped for the same step. A burnt pot ignores a single tap, as clearing it
// takes a double tap.
void KaFei12LvHu::OnTap() {
    if (!kit::CanCook() || !shuiHu) return;
    if (curState == kit::CommonMakeState::Reset || curState == kit::CommonMakeState::Done)
        shuiHu->OnTap();
    else if (curState == kit::CommonMakeState::Making)
        busySign.Show(*this, tapArea);
}

// The kettle still stands over the pot when the brew burns, so it has to be put back as well,
// ready to swing over for the next brew.
void KaFei12LvHu::OnDoubleTap() {
    if (curState != kit::CommonMakeState::Hu) return;
    Cooker::OnDoubleTap();
    if (shuiHu) shuiHu->RestoreMake();
}

void KaFei12LvHu::OnKaoHu() {
    Cooker::OnKaoHu();
    kit::PlayPose(skeletonAnim, huAnimName, {.loop = true});
}

// Revived coffee counts as finished again, so it gets the same clip as in EndBrew and a kettle
// that can be tapped.
void KaFei12LvHu::OnRevived() {
    kit::PlayPose(skeletonAnim, doneAnimName, {.loop = true});
    if (shuiHu) kit::SetTouchable(shuiHu->tapAreaImg, true);
}

// The kettle is left alone: after a normal pour it is still swinging back. OnDoubleTap and the
// station reset it themselves.
void KaFei12LvHu::RestoreMake() {
    Cooker::RestoreMake();
    kit::PlayPose(skeletonAnim, standbyAnimName);
}

void KaFei12LvHu::PutKaFeiFen() { kit::PlayPose(skeletonAnim, putAnimName); }

// ---- The kettle ----

KaFei12ShuiHu::KaFei12ShuiHu() : animNode(std::make_unique<actions::CCNode>()) {}
// Defined here, where actions::CCNode is a complete type, which deleting the node needs.
KaFei12ShuiHu::~KaFei12ShuiHu() = default;

void KaFei12ShuiHu::OnCreate() {
    // From grade 2 up the kettle stops at another point; below that targetPos keeps its initial
    // value.
    if (kit::Grade(kKaFei12Ji) >= 2) targetPos = {-98, 115};
}

void KaFei12ShuiHu::OnStart() {
    for (auto* area : {&tapArea, &tapArea2}) kit::BindTaps(*area, *this, &KaFei12ShuiHu::OnTap);
}

void KaFei12ShuiHu::OnDestroy() {
    GameEventBehaviour::OnDestroy();
    // A swing still running would go on moving moveRoot and later call back.
    animNode->StopAllActions();
}

void KaFei12ShuiHu::OnTap() {
    if (!kit::CanCook() || isInMoving) return;
    // An empty pot sends the kettle over, and a finished brew with room in the source sends it
    // back. In other cases, such as during the brew, the tap does nothing.
    if (ExecHandlers(GameEvent::Check_Is_Can_Chong_ShuiHu) && !isInMoving)
        MoveTo();
    else if (ExecHandlers(GameEvent::Check_Is_Can_Remove_ShuiHu))
        MoveBack();
}

// Moves and turns the kettle at the same time, then calls `arrived`. Stopping the old actions
// first leaves one swing at a time, and a swing cut short never reports its arrival. Touch stays
// off and isInMoving stays set until later steps clear them, so whoever stops a swing must clear
// both, as RestoreMake does.
void KaFei12ShuiHu::Swing(glm::vec2 to, float angle, std::function<void()> arrived) {
    animNode->StopAllActions();
    animNode->CombineGameObject(moveRoot.get());
    animNode->RunAction(actions::CCSequence::Create(
        actions::CCSpawn::Create(
            std::make_shared<actions::CCMoveTo>(kSwingSeconds, actions::CCPoint{to.x, to.y}),
            std::make_shared<actions::CCRotateTo3D>(kSwingSeconds, 0.0f, 0.0f, angle)),
        std::make_shared<actions::CCCallFunc>(std::move(arrived))));
    kit::SetTouchable(tapAreaImg, false);
    isInMoving = true;
}

void KaFei12ShuiHu::MoveTo() {
    if (lvHu) kit::PlayPose(lvHu->skeletonAnim, lvHu->putAnimName);
    // The swing ends later, so the callback holds a Ref and tests it in case the kettle has gone
    // by then.
    engine::Ref<KaFei12ShuiHu> self(this);
    Swing(targetPos, targetAngle, [self] {
        if (self) self->OnMoveToFinished();
    });
}

// On the pot the kettle pours, and takes no tap until the brew is done.
void KaFei12ShuiHu::OnMoveToFinished() {
    isInMoving = false;
    SetShown(shuiLiuParticle, true);
    kit::PlayClip(cookingAnim, "cooking", {.loop = true});
    // Sent last, when the kettle is in place. The pot acts on it only while it is still in its
    // Reset state.
    ExecHandlers(GameEvent::Request_Chong_KaiFei12);
}

void KaFei12ShuiHu::MoveBack() {
    SetShown(shuiLiuParticle, false);
    kit::PlayClip(cookingAnim, "reset");
    engine::Ref<KaFei12ShuiHu> self(this);
    Swing(oriPos, oriAngle, [self] {
        if (self) self->OnMoveBackFinished();
    });
    // Sent while the swing is only starting, so the servings are full and the pot is empty before
    // the kettle is back. isInMoving is already set by then, which keeps a quick tap from sending
    // the kettle straight to the emptied pot.
    ExecHandlers(GameEvent::Request_Remove_ShuiHu);
}

void KaFei12ShuiHu::OnMoveBackFinished() {
    kit::SetTouchable(tapAreaImg, true);
    isInMoving = false;
}

// A swing still under way stops here too: left running, the kettle would
// arrive after the reset and brew while nobody may cook.
void KaFei12ShuiHu::RestoreMake() {
    animNode->StopAllActions();
    SetShown(shuiLiuParticle, false);
    kit::PlayClip(cookingAnim, "reset");
    // The stopped swing won't carry the kettle home, so it is set at once to where MoveBack would
    // have ended.
    if (moveRoot) {
        moveRoot->transform().SetLocalPosition({oriPos.x, oriPos.y, 0});
        moveRoot->transform().SetLocalEulerAngles({0, 0, oriAngle});
    }
    kit::SetTouchable(tapAreaImg, true);
    isInMoving = false;
}

// ---- The coffee source ----

void SrcKaFei12::OnCreate() {
    // A count of 2 shows the first two cups and puts the first two contents in canUseList. The
    // other methods go through that list alone, so the contents beyond the count are never filled
    // or poured. Both lists must be in the same order, as one index serves a cup and its content.
    size_t inUse = size_t(kServingCount.Now());
    for (size_t i = 0; i < beiList.size(); ++i) SetShown(beiList[i], i < inUse);
    for (size_t i = 0; i < contentList.size() && i < inUse; ++i) canUseList.push_back(contentList[i]);
    Reset();
}

void SrcKaFei12::OnStart() {
    SrcBase::OnStart();
    kit::HearWith(*this, GameEvent::Request_Fill_Src_KaFei12, &SrcKaFei12::DoFill);
    kit::HearWith(*this, GameEvent::NPC_All_Food_Received, &SrcKaFei12::Reset);
}

// With no usable serving at all this is false, and the pot could then not be emptied.
bool SrcKaFei12::CheckHavePos() const {
    return std::any_of(canUseList.begin(), canUseList.end(),
                       [](auto& serving) { return !kit::Shown(serving); });
}

void SrcKaFei12::DoFill() {
    // Has to be read before the servings are shown. It is true when at least one serving was
    // empty, not only when all were: with one of three still full, the fill still plays the hint
    // and the sound and runs the hook.
    bool wasEmpty = CheckHavePos();
    for (auto& serving : canUseList) SetShown(serving, true);
    if (!wasEmpty) return;
    if (hintAnim) hintAnim->Play(1);
    kit::PlayOnce(kit::kTapSound);
    kit::Hook("OnSrcKaFeiFillSuc", *this);
}

void SrcKaFei12::Reset() {
    for (auto& serving : canUseList) SetShown(serving, false);
}

// A pour the plate refuses leaves the serving full, and no later one is tried.
void SrcKaFei12::OnTap() {
    auto full = std::find_if(canUseList.begin(), canUseList.end(), [](auto& s) { return kit::Shown(s); });
    if (full != canUseList.end() && ExecHandlers(GameEvent::Request_Out_KaiFei12)) SetShown(*full, false);
}

// ---- The station ----

kit::StationPlan MakeKaFei12::Describe() const {
    // The plan points at the station's own plate list instead of copying it, so it must not be
    // used after the station is gone.
    return {.dish = gamecore::FoodType::KaFei12,
            .slotsItem = kKaFei12Ji,
            .order = kit::SlotOrder::FromFirst,
            .plates = &doneRoot,
            .platesItem = kKaFei12Ji,
            .plateOrder = kit::SlotOrder::FromFirst,
            .refillEvent = std::string(GameEvent::Request_Fill_KaiFei12_Pan),
            .hooksRushStart = true};
}

void MakeKaFei12::OnCreate() {
    // Filled before the shared set-up, so that whatever reads the slot there already finds the
    // pot.
    if (lvHu) potSlot_ = {engine::Ref<engine::Object>(&lvHu->object())};
    Station::OnCreate();
}

// Looked up again for each event. Only the first waiting plate is offered a part; if it refuses,
// the next one is not tried.
DoneKaFei12* MakeKaFei12::Plate() const {
    auto plates = kit::WaitingPlates<DoneKaFei12>(doneRoot);
    return plates.empty() ? nullptr : plates.front();
}

void MakeKaFei12::OnStart() {
    Station::OnStart();
    engine::Ref<MakeKaFei12> self(this);
    // Makes a handler out of one adding step. It answers false when the station is gone, when no
    // plate waits or when the plate refuses the part.
    auto onPlate = [self](auto add) {
        return [self, add](const gamecore::EventPayload&) {
            DoneKaFei12* plate = self ? self->Plate() : nullptr;
            return plate && add(*self, *plate);
        };
    };
    AddHandler(GameEvent::Tap_Src_KaiFei12_Bei1,
               onPlate([](MakeKaFei12& station, DoneKaFei12& plate) { return plate.AddBei1(station); }));
    AddHandler(GameEvent::Tap_Src_KaiFei12_Bei2,
               onPlate([](MakeKaFei12&, DoneKaFei12& plate) { return plate.AddBei2(); }));
    kit::AnswerWith(*this, GameEvent::Request_Out_KaiFei12, &MakeKaFei12::OnRequestOutKaFei);
    AddHandler(GameEvent::Tap_Src_KaiFei12_NiuNai,
               onPlate([](MakeKaFei12&, DoneKaFei12& plate) { return plate.AddType(KaFei12Type::Niu_Nai); }));
    AddHandler(GameEvent::Tap_Src_KaiFei12_NingMeng, onPlate([](MakeKaFei12&, DoneKaFei12& plate) {
                   return plate.AddType(KaFei12Type::Ning_Meng);
               }));
    AddHandler(GameEvent::Tap_Src_KaiFei12_P1,
               onPlate([](MakeKaFei12&, DoneKaFei12& plate) { return plate.AddP1(); }));
}

bool MakeKaFei12::OnRequestOutKaFei() {
    DoneKaFei12* plate = Plate();
    if (!plate) return false;
    // The hints only show the player that a cup is missing. The answer still comes from AddKaFei,
    // which refuses a plate without a cup, and the tapped serving then stays full.
    if (!plate->CheckIsHaveBei()) {
        for (auto* hint : {&srcBei1HintAnim, &srcBei2HintAnim})
            if (*hint && (*hint)->object().activeInHierarchy()) (*hint)->Play(1);
    }
    return plate->AddKaFei(*this);
}

void MakeKaFei12::OnNpcAllFoodReceived() {
    Station::OnNpcAllFoodReceived();
    // The pot's reset does not move the kettle, which may be swinging or pouring at this moment,
    // so it is put back here.
    if (shuiHu) shuiHu->RestoreMake();
}

// ---- Coffee by its kind ----

void KaFei12TypesRoot::SetType(KaFei12Type kind, bool isNeedNaiGaiAnim) {
    type = kind;
    SetShown(meiShi, kind == KaFei12Type::Mei_Shi);
    SetShown(niuNai, kind == KaFei12Type::Niu_Nai);
    SetShown(ningMeng, kind == KaFei12Type::Ning_Meng);
    // A milk look without a skeleton has no clip to play. The flag picks the "huang_" clip for
    // milk just added to a plate, and "standby_" for milk that is merely shown, as in an order.
    if (kind == KaFei12Type::Niu_Nai && niuNai && niuNai->Get<engine::Skeleton>())
        kit::PlayClip(niuNai, (isNeedNaiGaiAnim ? "huang_" : "standby_") + kit::GradeDigit(kKaFei12NiuNai));
    object().SetActive(kind != KaFei12Type::None);
}

// ---- The plate ----

KaFei12TypesRoot* DoneKaFei12::Poured() const {
    // A plate takes one cup, and coffee goes into that cup's root, so at most one root has a kind.
    // The kind is tested, not whether the root is shown.
    for (auto* root : {&typesRoot1, &typesRoot2})
        if (*root && (*root)->type != KaFei12Type::None) return root->get();
    return nullptr;
}

bool DoneKaFei12::AddBei1(MakeKaFei12& station) {
    // Either cup blocks both, so a plate keeps its first cup until it is reset.
    if (kit::Shown(bei1Root) || kit::Shown(bei2Root)) return false;
    PlayNormalAddAnim();
    SetShown(bei1Root, true);
    kit::PlayOnce("audio|ka_fei_t1");
    kit::Hook("OnKaFeiBei1AddDone", station, &object());
    return true;
}

bool DoneKaFei12::AddBei2() {
    if (kit::Shown(bei1Root) || kit::Shown(bei2Root)) return false;
    PlayNormalAddAnim();
    SetShown(bei2Root, true);
    kit::PlayClip(putAnim2, "fang_" + kit::GradeDigit(kKaFei12T2));
    kit::PlayOnce("audio|ka_fei_t2");
    return true;
}

bool DoneKaFei12::AddKaFei(MakeKaFei12& station) {
    // Coffee goes in once and starts as Mei_Shi, the plain kind that AddType can still change. The
    // shown cup decides the root; with no cup the plate is left as it was.
    if (Poured()) return false;
    KaFei12TypesRoot* target = nullptr;
    if (kit::Shown(bei1Root)) {
        target = typesRoot1.get();
        SetShown(smoke, true);
        kit::PlayOnce("audio|add_water");
    } else if (kit::Shown(bei2Root)) {
        target = typesRoot2.get();
        SetShown(putAnim2, false);
        kit::PlayOnce("audio|add_ice_coffee");
    }
    if (!target) return false;
    PlayNormalAddAnim();
    target->SetType(KaFei12Type::Mei_Shi, true);
    kit::Hook("OnDoneKaFeiFillSuc", station, &object());
    return true;
}

bool DoneKaFei12::AddType(KaFei12Type kind) {
    KaFei12TypesRoot* poured = Poured();
    // The first addition changes the kind from Mei_Shi, so a second one is refused, as is one that
    // comes before the coffee.
    if (!poured || poured->type != KaFei12Type::Mei_Shi) return false;
    PlayNormalAddAnim();
    poured->SetType(kind, true);
    kit::PlayOnce("audio|add_pei_liao");
    return true;
}

bool DoneKaFei12::AddP1() {
    // Neither a cup nor coffee is needed first; only a second topping is refused.
    if (kit::Shown(p1)) return false;
    Land(p1);
    return true;
}

KaFei12Config DoneKaFei12::GetConfig() const {
    KaFei12TypesRoot* poured = Poured();
    // A plate without a cup gives the same values as one with an empty cup 2, so the kind None has
    // to be read as not poured yet.
    return {kit::Shown(bei1Root), poured ? poured->type : KaFei12Type::None, kit::Shown(p1)};
}

void DoneKaFei12::Reset() {
    HeldPlate::Reset();
    for (auto* part : {&bei1Root, &bei2Root, &p1, &smoke, &putAnim2}) SetShown(*part, false);
    // Hiding the cups is not enough: Poured goes by the kind, and one left over would make the
    // next coffee be refused.
    for (auto* root : {&typesRoot1, &typesRoot2})
        if (*root) (*root)->SetType(KaFei12Type::None, false);
}

// ---- The ordered coffee ----

int NeedKaFei12::GetFoodPrice() const {
    // With every item at grade 1, cup 1 with milk and the topping costs 4 + 2 + 2 = 8, and at
    // grade 3 it costs 10 + 8 + 8 = 26. Plain coffee adds nothing to the price of its cup.
    float price = (config.isT1 ? kCup1Price : kCup2Price).Now();
    if (config.type == KaFei12Type::Niu_Nai) price += kMilkPrice.Now();
    if (config.type == KaFei12Type::Ning_Meng) price += kLemonPrice.Now();
    if (config.haveP1) price += kCoffeeToppingPrice.Now();
    return int(price);
}

void NeedKaFei12::ShowOptions() {
    SetShown(bei1, config.isT1);
    SetShown(bei2, !config.isT1);
    auto& cup = config.isT1 ? typesRoot1 : typesRoot2;
    // The unused cup's root is set to None, so that no kind from an earlier order stays on it.
    auto& other = config.isT1 ? typesRoot2 : typesRoot1;
    if (cup) cup->SetType(config.type, false);
    if (other) other->SetType(KaFei12Type::None, false);
    SetShown(p1, config.haveP1);
}

DEFINE_COMPONENT(KaFei12LvHu);
DEFINE_COMPONENT(KaFei12ShuiHu);
DEFINE_COMPONENT(SrcKaFei12);
DEFINE_COMPONENT(MakeKaFei12);
DEFINE_COMPONENT(KaFei12TypesRoot);
DEFINE_COMPONENT(DoneKaFei12);
DEFINE_COMPONENT(NeedKaFei12);

}  // namespace kafei
