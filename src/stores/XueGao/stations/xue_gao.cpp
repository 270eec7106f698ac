/*
 * Takes a lolly from freezing to serving. A tap on the source starts a batch in an idle mould, a
 * tap on the frozen mould passes one lolly to a dipping station that waits for a shape, and a tap
 * on a jar sends the arm down and back while the plate changes its picture. MakeXueGaoItem keeps
 * the state that decides which of these taps count, and its countdown melts a lolly left standing.
 * Once the plate is served, shelved or thrown away, RestoreMake clears the station for the next
 * one.
 */
#include "stores/XueGao/stations/xue_gao.h"

#include "stores/XueGao/stations/items.h"

#include "framework/assets/external_prefab.h"
#include "gamecore/bus/game_event.h"
#include "gamecore/level/store_level.h"
#include "gameplay/kit/answer.h"
#include "gameplay/kit/clips.h"
#include "gameplay/kit/kinds.h"
#include "gameplay/kit/level_hook.h"
#include "gameplay/kit/shelf.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/kit/station.h"
#include "gameplay/running/game_logic.h"

#include "actions/motion_actions.h"
#include "actions/node.h"
#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/scene/shown.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <numbers>

namespace xuegao {
namespace GameEvent = gamecore::GameEvent;
using gameplay::GameLogic;
using State = MakeXueGaoItem::XueGaoMakeState;

namespace {

// Builds a clip name from the word and the item's current grade: "cooking" at grade 2 becomes
// "cooking2".
std::string WithGrade(std::string_view word, UpgradeItem item) {
    return std::string(word) + std::to_string(kit::Grade(item));
}

}  // namespace

// ---- The lolly source ----

void SrcXueGao::OnStart() {
    SrcBase::OnStart();
    kit::PlayClip(skeletonAnim, WithGrade("cooking", kXueGao), {.loop = true});
}

void SrcXueGao::OnTap() {
    if (!ExecHandlers(GameEvent::Tap_Src_Xue_Gao)) return;
    // A second tap within the quarter second starts the flash afresh; otherwise the first routine
    // would bring the moving picture back too early.
    StopRoutine(flash_);
    flash_ = StartRoutine(Flash());
}

// The still picture stands in for the moving one for a moment.
engine::Routine SrcXueGao::Flash() {
    SetShown(staticImg, true);
    SetShown(skeletonAnim, false);
    co_await engine::Wait(0.25);
    RestoreState();
}

void SrcXueGao::RestoreState() {
    StopRoutine(flash_);
    SetShown(staticImg, false);
    SetShown(skeletonAnim, true);
}

// ---- A mould ----

void XueGaoShapeItem::FillSheng() { SetShown(sheng, true); }
void XueGaoShapeItem::FillShu() { SetShown(shu, true); }
void XueGaoShapeItem::Reset() {
    SetShown(sheng, false);
    SetShown(shu, false);
}
// The shown picture is the only record that this cavity still holds a finished lolly, so hiding it
// is the same as taking the lolly out.
bool XueGaoShapeItem::IsHaveShu() const { return kit::Shown(shu); }

bool SrcXueGaoShape::CheckIsUnlock() const {
    return shape != XueGaoShape::Shape2 || kit::IsFlagOn("xueGaoShape2IsOpen");
}

void SrcXueGaoShape::OnStart() {
    SrcBase::OnStart();
    // A locked mould stops here and adds none of the handlers below, so a tap on the source never
    // starts it.
    if (!CheckIsUnlock()) return;
    engine::Ref<SrcXueGaoShape> self(this);
    AddHandler(GameEvent::Tap_Src_Xue_Gao, [self](const gamecore::EventPayload&) {
        // The reference is checked because the handler may outlive the mould. A mould that is
        // freezing or still holds lollies answers false and starts no second batch.
        if (!self || self->curState != Idle) return false;
        self->StartRoutine(self->FreezeBatch());
        return true;
    });
    kit::HearWith(*this, GameEvent::NPC_All_Food_Received, &SrcXueGaoShape::Reset);
    AddHandler(GameEvent::Game_End, [self](const gamecore::EventPayload&) {
        if (!self) return false;
        // Stopping the routines cuts FreezeBatch off before it reaches its own StopWorkingSound,
        // so the looped sound has to be ended here.
        self->StopAllRoutines();
        self->StopWorkingSound();
        return false;
    });
    cookTime = kFreezeSeconds.Now();
    // At a count of 2, cavities 0 and 1 are switched on and cavity 2 is switched off.
    int cavities = int(kLolliesPerBatch.Now());
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i]) items[i]->object().SetActive(int(i) < cavities);
    Reset();
}

// Freezing shows the first picture in the cavities, and the second joins it when the wait is over.
// Cavities that are switched off are filled as well, which is why OnTap also asks whether a cavity
// is active.
engine::Routine SrcXueGaoShape::FreezeBatch() {
    curState = Freezing;
    kit::PlayOnce("audio|zheng_begin");
    makeWorkingAudioIdx = kit::PlayLooped("audio|zheng_working");
    for (auto& item : items)
        if (item) item->FillSheng();
    // The cover's speed follows the freezing time: 9 / 3 plays it at 3, and 9 / 7 at about 1.29.
    kit::PlayClip(cover, "cooking", {.loop = true, .speed = 9 / cookTime});
    co_await engine::Wait(instantFlash_.Work(object(), instantCookEffect, cookTime, kInstantSeconds));
    for (auto& item : items)
        if (item) item->FillShu();
    kit::PlayClip(cover, "open");
    SetShown(smokeDone, true);
    StopWorkingSound();
    kit::PlayOnce("audio|zheng_done");
    curState = Frozen;
    kit::Hook("OnXueGaoShapeDone", *this, &object());
}

void SrcXueGaoShape::OnTap() {
    if (curState != Frozen) return;
    XueGaoShapeItem* next = nullptr;
    for (auto& item : items)
        if (item && item->object().activeSelf() && item->IsHaveShu()) {
            next = item.get();
            break;
        }
    // The cavity is emptied only after a station has accepted the shape. If none is free the call
    // gives false and the lolly stays in the mould for a later tap.
    if (!next || !ExecHandlers(GameEvent::Tap_Src_Xue_Gao_Shape, shape)) return;
    next->Reset();
    bool left = std::any_of(items.begin(), items.end(), [](auto& item) {
        return item && item->object().activeSelf() && item->IsHaveShu();
    });
    // Taking the last lolly puts the mould back to Idle, and only then can the next batch start.
    if (!left) Reset();
}

void SrcXueGaoShape::Reset() {
    // The routines stop first; a batch still waiting would otherwise wake up later and mark the
    // cleared mould as Frozen.
    StopAllRoutines();
    for (auto& item : items)
        if (item) item->Reset();
    SetShown(smokeDone, false);
    kit::ResetClips(cover, false);
    instantFlash_.Clear();
    StopWorkingSound();
    curState = Idle;
}

void SrcXueGaoShape::StopWorkingSound() {
    kit::StopSound(makeWorkingAudioIdx);
    // Forgetting the index keeps a second call from stopping a sound by an index that is no longer
    // this mould's.
    makeWorkingAudioIdx = 0;
}

// ---- The arm ----

XueGaoMoveRoot::XueGaoMoveRoot() : animNode(std::make_unique<actions::CCNode>()) {}
XueGaoMoveRoot::~XueGaoMoveRoot() = default;

void XueGaoMoveRoot::OnStart() {
    // The speed is read once, at the start. At the third grade it is 4, and 8 with instant making,
    // so a leg of 0.4 / speedScale then takes 0.05 seconds.
    speedScale = kArmSpeed.Now();
    if (GameLogic::Is(&GameLogic::isInstantMake)) speedScale *= 2;
    // The angle at rest is kept as the zero from which LayArm measures the tilt.
    zhouOriAngle = AnchorAngle();
}

// The point where the arm's two legs meet, on the way down and on the way back; Dip gives the end
// of the lower leg. A shape other than Shape2 counts as the first, and a colour other than Color2
// likewise.
glm::vec2 XueGaoMoveRoot::Trigger(XueGaoShape shape, XueGaoColor color) const {
    bool two = color == XueGaoColor::Color2;
    if (shape == XueGaoShape::Shape2) return two ? posShape2Color2Trigger : posShape2Color1Trigger;
    return two ? posShape1Color2Trigger : posShape1Color1Trigger;
}

glm::vec2 XueGaoMoveRoot::Dip(XueGaoShape shape, XueGaoColor color) const {
    bool two = color == XueGaoColor::Color2;
    if (shape == XueGaoShape::Shape2) return two ? posShape2Color2 : posShape2Color1;
    return two ? posShape1Color2 : posShape1Color1;
}

// Takes the anchor's world position into rectTransform's own space and drops the depth. With a
// part missing it gives the origin, which AnchorAngle turns into an angle of 0.
glm::vec2 XueGaoMoveRoot::TopInPlane() const {
    if (!rectTransform || !zhouTopPos) return {0, 0};
    return glm::vec2(rectTransform->transform().InverseTransformPoint(zhouTopPos->transform().position()));
}

// The unsigned angle, in degrees, between the top anchor in the arm's plane
// and the bottom anchor's own place, both seen from the plane's origin.
float XueGaoMoveRoot::AnchorAngle() const {
    if (!zhouDownPos) return 0;
    glm::vec2 top = TopInPlane();
    glm::vec2 down(zhouDownPos->transform().localPosition());
    // The squared lengths are multiplied so that one root serves both. The test below avoids
    // dividing by zero, and the clamp keeps a rounding error from leaving acos's range and giving
    // NaN. For top (0, 2) and down (0, -3) the dot is -6, the root of 36 is 6, the cosine is -1
    // and the angle 180.
    float lengths = glm::dot(top, top) * glm::dot(down, down);
    if (lengths < 1e-15f) return 0;
    float cosine = std::clamp(glm::dot(top, down) / std::sqrt(lengths), -1.0f, 1.0f);
    return std::acos(cosine) * 180 / std::numbers::pi_v<float>;
}

// Stretches the arm between its anchors: it sits at the top one, its height is their distance, and
// its width is kept. The tilt is the change from the angle at rest, without a sign: 170 at rest
// and 150 now gives 20.
void XueGaoMoveRoot::LayArm() {
    if (!zhou || !zhouDownPos) return;
    glm::vec2 top = TopInPlane();
    glm::vec2 down(zhouDownPos->transform().localPosition());
    zhou->transform().SetLocalPosition({top, 0});
    if (auto* arm = zhou->rect()) arm->SetSizeDelta({arm->sizeDelta().x, glm::distance(top, down)});
    zhou->transform().SetLocalEulerAngles({0, 0, std::abs(AnchorAngle() - zhouOriAngle)});
}

void XueGaoMoveRoot::Update() {
    // The arm is laid anew each frame only on the legs between home and the Trigger point; on the
    // dipping leg it keeps its length and tilt.
    if (isInExpanding) LayArm();
}

void XueGaoMoveRoot::MoveTo(glm::vec2 to, float seconds) {
    // The earlier move is dropped first, so two moves never pull at the arm together.
    animNode->StopAllActions();
    animNode->CombineGameObject(&object());
    animNode->RunAction(std::make_shared<actions::CCMoveTo>(seconds, actions::CCPoint{to.x, to.y}));
}

// Ends with the lolly still down in the jar, 1 second after the start at speed 1 (0.4 and then
// 0.6). The caller colours it there and must then run MoveBack. The colour is copied at once, so
// the path stays known even if the jar goes away during the wait.
engine::Routine XueGaoMoveRoot::MoveToColor(XueGaoShape shape, engine::Ref<SrcXueGaoColor> jar) {
    if (!jar) co_return;
    XueGaoColor color = jar->color;
    animNode->StopAllActions();
    // The lolly is clipped by a mask as tall as the jar it goes into.
    if (maskRoot && maskRect && makeItemRoot) {
        // maskRoot is moved to the station's root to be centred there, stays outside maskRect
        // while that changes height, and then goes back under it.
        maskRoot->SetParent(makeItemRoot.get(), true);
        maskRoot->transform().SetLocalPosition({0, 0, 0});
        if (auto* box = maskRect->rect())
            box->SetSizeDelta(
                {box->sizeDelta().x, color == XueGaoColor::Color2 ? kMaskHeightColor2 : kMaskHeight});
        maskRoot->SetParent(maskRect.get(), true);
    }
    float down = 0.4f / speedScale;
    MoveTo(Trigger(shape, color), down);
    isInExpanding = true;
    co_await engine::Wait(down);
    isInExpanding = false;
    kit::PlayOnce("audio|s3_xue_gao_zhan_jiang");
    float dip = 0.6f / speedScale;
    // Twice the dip covers this leg down and MoveBack's equal leg up, so the jar stirs for as long
    // as the lolly is below the Trigger point.
    if (jar) jar->PlayCookingAnimCicle(2 * dip);
    MoveTo(Dip(shape, color), dip);
    co_await engine::Wait(dip);
}

// Runs the two legs in reverse with the same lengths of time, and ends at posOri.
engine::Routine XueGaoMoveRoot::MoveBack(XueGaoShape shape, XueGaoColor color) {
    float up = 0.6f / speedScale;
    MoveTo(Trigger(shape, color), up);
    co_await engine::Wait(up);
    float home = 0.4f / speedScale;
    MoveTo(posOri, home);
    isInExpanding = true;
    co_await engine::Wait(home);
    isInExpanding = false;
}

// Snaps the arm home from wherever a stopped dip left it. The actions run apart from the routines,
// so they are stopped here, and isInExpanding is cleared because the routine that would have done
// so may be gone.
void XueGaoMoveRoot::ResetState() {
    animNode->StopAllActions();
    object().transform().SetLocalPosition({posOri, 0});
    if (zhou) {
        zhou->transform().SetLocalPosition({TopInPlane(), 0});
        if (auto* arm = zhou->rect(); arm && zhouSprite) arm->SetSizeDelta(zhouSprite->size);
        zhou->transform().SetLocalEulerAngles({0, 0, 0});
    }
    isInExpanding = false;
}

// ---- A colour jar ----

void SrcXueGaoColor::OnStart() {
    SrcBase::OnStart();
    // Each jar follows the grade of its own colour's item, so the two may play clips of different
    // grades.
    UpgradeItem item = color == XueGaoColor::Color2 ? kXueGaoP2 : kXueGaoP1;
    standbyAnimName = WithGrade("standby", item);
    cookingAnimName = WithGrade("cooking", item);
    for (auto* part : {&anim1, &anim2}) kit::PlayClip(*part, standbyAnimName);
}

void SrcXueGaoColor::OnTap() {
    if (makeItem) makeItem->OnTapColor(*this);
}

void SrcXueGaoColor::PlayCookingAnimCicle(float seconds) {
    for (auto* part : {&anim1, &anim2}) {
        // The speed fits the clip to the time asked for: 1.2 seconds gives 3 / 1.2 = 2.5. The
        // standby clip is queued behind it.
        kit::PlayClip(*part, cookingAnimName, {.speed = 3 / seconds});
        kit::QueueClip(*part, standbyAnimName, false);
    }
}

// ---- A dipping station ----

void MakeXueGaoItem::OnStart() {
    if (srcColor2) srcColor2->object().SetActive(kit::IsFlagOn("xueGaoColor2IsOpen"));
    auto revive = [self = engine::Ref<MakeXueGaoItem>(this)](const gamecore::EventPayload&) {
        return self && self->CheckRestoreDoneState();
    };
    AddHandler(GameEvent::Revive_No_Kao_Hu, revive);
    AddHandler(GameEvent::Revive_No_Abandon, revive);
    if (doneRoot) doneRoot->CheckInstance();
}

// RestoreMake destroys the old plate and makes a new one in the same call, so a plate that is on
// its way out may still be among the children and is passed over.
DoneXueGao* MakeXueGaoItem::Plate() const {
    if (!doneRoot) return nullptr;
    for (auto& child : doneRoot->object().children())
        if (!child->destroying())
            if (auto* plate = child->Get<DoneXueGao>()) return plate;
    return nullptr;
}

bool MakeXueGaoItem::AddShape(XueGaoShape shape) {
    DoneXueGao* plate = Plate();
    // A refusal here travels back through OnTapShape to the mould, which then keeps its lolly.
    if (!IsCanAddShape() || !plate) return false;
    curConfig.shape = shape;
    curState = State::Wait_Color;
    plate->AddShape(shape);
    StartMelting();
    kit::Hook("OnXueGaoShapeReadyToDip", *this, &object());
    return true;
}

void MakeXueGaoItem::StartMelting() {
    if (daoJiShi) daoJiShi->BurnAfter(kMeltSeconds, *this, &MakeXueGaoItem::KaoHuLe);
}

void MakeXueGaoItem::OnTapColor(SrcXueGaoColor& jar) {
    if (IsCanAddColor()) AddColor(jar);
}

void MakeXueGaoItem::AddColor(SrcXueGaoColor& jar) {
    curConfig.color = jar.color;
    // The countdown stops so the lolly cannot melt on the arm; MovingProcess starts it again in
    // full after the dip.
    if (daoJiShi) daoJiShi->Stop();
    if (auto* plate = Plate()) SetShown(plate->smokePut, false);
    StartMoveing(jar);
}

void MakeXueGaoItem::StartMoveing(SrcXueGaoColor& jar) {
    StartRoutine(MovingProcess(engine::Ref<SrcXueGaoColor>(&jar)));
}

void MakeXueGaoItem::PutFrontBack(SrcXueGaoColor* jar) {
    if (!jar || !jar->anim2) return;
    jar->anim2->SetParent(&jar->object(), true);
    jar->anim2->SetAsLastSibling();
}

engine::Routine MakeXueGaoItem::MovingProcess(engine::Ref<SrcXueGaoColor> jar) {
    DoneXueGao* plate = Plate();
    if (!plate || !jar) co_return;
    // The waits below span several frames in which the plate may be destroyed, so it is held by a
    // reference and tested after each of them.
    engine::Ref<DoneXueGao> held(plate);
    // Both jars get their front parts back before one is raised, so a part left up by an earlier
    // dip cannot stay over the lolly.
    PutFrontBack(srcColor1.get());
    PutFrontBack(srcColor2.get());
    curState = State::Moving;
    plate->SetCanTap(false);
    // The jar's front part rises above the lolly, so the lolly goes into the jar.
    if (jar->anim2 && topRoot) jar->anim2->SetParent(topRoot.get(), true);
    if (moveRoot) co_await moveRoot->MoveToColor(curConfig.shape, jar);
    // The colour goes on between the way down and the way up, so the lolly comes out of the jar
    // already dipped.
    if (held) held->AddColor(curConfig.color);
    if (moveRoot) co_await moveRoot->MoveBack(curConfig.shape, jar->color);
    StartMelting();
    curState = State::Done;
    if (held) held->SetCanTap(true);
    PutFrontBack(jar.get());
    if (held) kit::Hook("OnXueGaoDipDone", *held, &held->object());
}

void MakeXueGaoItem::KaoHuLe() {
    makeBurntAudioIdx = kit::PlayOnce("audio|bing_hu");
    DoneXueGao* plate = Plate();
    if (plate) plate->OnKaoHu();
    // The state before melting, undipped or dipped, is saved before Hu overwrites it;
    // CheckRestoreDoneState returns to it.
    preKaoHuState = curState;
    curState = State::Hu;
    if (plate) ExecHandlers(GameEvent::Kao_Hu_Le, &plate->object());
}

// Runs on a revive. A melted lolly first gets its old state and picture back, and the test after
// that then sees the restored state. Lollies that had not melted also get a fresh nine seconds,
// while an empty station or one in mid-dip gets no countdown.
bool MakeXueGaoItem::CheckRestoreDoneState() {
    if (curState == State::Hu) {
        curState = preKaoHuState;
        if (auto* plate = Plate()) plate->RestoreDoneState(curConfig);
        StopBurntSound();
    }
    if (curState == State::Wait_Color || curState == State::Done) StartMelting();
    return false;
}

void MakeXueGaoItem::RestoreMake() {
    // The dip must end before the state is cleared, or its routine would later set Done on an
    // empty station.
    StopAllRoutines();
    curState = State::Wait_Shape;
    curConfig.Reset();
    if (moveRoot) moveRoot->ResetState();
    if (daoJiShi) daoJiShi->Stop();
    PutFrontBack(srcColor1.get());
    PutFrontBack(srcColor2.get());
    if (doneRoot) {
        for (auto& child : doneRoot->object().children()) world().Destroy(*child);
        doneRoot->CheckInstanceAnyway();
    }
    StopBurntSound();
}

void MakeXueGaoItem::OnGameEnd() {
    // Unlike RestoreMake this leaves the plate, the state and the arm as they stand.
    StopAllRoutines();
    StopBurntSound();
}

void MakeXueGaoItem::StopBurntSound() {
    kit::StopSound(makeBurntAudioIdx);
    makeBurntAudioIdx = 0;
}

// ---- The station ----

void MakeXueGao::OnCreate() {
    int grade = kit::Grade(kXueGaoPan);
    auto shown = kit::ShownSlots(kit::SlotOrder::MiddleFirst, grade, makeItemsRoot.size());
    for (size_t i = 0; i < makeItemsRoot.size(); ++i)
        if (makeItemsRoot[i])
            makeItemsRoot[i]->SetActive(std::find(shown.begin(), shown.end(), i) != shown.end());
    // Grade 1 shows both locks, grade 2 only the right one, grade 3 neither.
    SetShown(lockJiangLeft, grade < 2);
    SetShown(lockJiangRight, grade < 3);
    SetShown(lockShape2, !kit::IsFlagOn("xueGaoShape2IsOpen"));
}

void MakeXueGao::OnStart() {
    engine::Ref<MakeXueGao> self(this);
    kit::AnswerWithPayload<XueGaoShape>(*this, GameEvent::Tap_Src_Xue_Gao_Shape, &MakeXueGao::OnTapShape);
    kit::HookOn(*this, GameEvent::NPC_Dian_Can, "OnNpcDianCan");
    AddHandler(GameEvent::NPC_All_Food_Received, [self](const gamecore::EventPayload&) {
        if (self)
            for (auto* item : self->Items()) item->RestoreMake();
        return false;
    });
    AddHandler(GameEvent::Game_End, [self](const gamecore::EventPayload&) {
        if (self)
            for (auto* item : self->Items()) item->OnGameEnd();
        return false;
    });
}

// Gathered anew on each call, with switched-off roots left out, so closed stations are neither
// offered a lolly nor reset.
std::vector<MakeXueGaoItem*> MakeXueGao::Items() const {
    std::vector<MakeXueGaoItem*> items;
    for (auto& root : makeItemsRoot)
        if (root && root->activeSelf())
            if (auto* item = root->GetInChildren<MakeXueGaoItem>()) items.push_back(item);
    return items;
}

bool MakeXueGao::OnTapShape(XueGaoShape shape) {
    for (auto* item : Items())
        if (item->IsCanAddShape()) return item->AddShape(shape);
    return false;
}

// ---- The pictures ----

void XueGaoTypesRoot::SetType(XueGaoShape s, XueGaoColor c) {
    shape = s;
    color = c;
    // A row a shape, a picture in it for each dip, the undipped first.
    kit::ShowKindAt(object(), int(s) - 1, int(c), 3, typeList);
}

void XueGaoHuaRoot::SetType(XueGaoShape s, XueGaoColor c) {
    shape = s;
    color = c;
    for (auto* anim : {&noneAnim, &color1Anim, &color2Anim}) SetShown(*anim, false);
    curAnim = c == XueGaoColor::Color1 ? color1Anim : c == XueGaoColor::Color2 ? color2Anim : noneAnim;
    // Shape None means nothing has melted, and hides the whole object whatever the colour is.
    if (s == XueGaoShape::None) {
        object().SetActive(false);
        return;
    }
    object().SetActive(true);
    kit::PlayClip(curAnim, "ronghua1");
    kit::QueueClip(curAnim, "ronghua2", true);
}

// ---- The plate ----

std::string DoneXueGao::GetSendFoodNotifyID() const { return std::string(GameEvent::Request_Send_Xue_Gao); }

void DoneXueGao::FindMakeItem() {
    // Looked up once and kept. It has to happen while the plate is still under its station,
    // because after serving or shelving the search upwards may no longer find it.
    if (!makeItem) makeItem = engine::Ref<MakeXueGaoItem>(object().GetInParent<MakeXueGaoItem>(true));
}

bool DoneXueGao::TryTapSend() {
    if (!CanTap() || !xueGao || xueGao->IsShapeEmpty()) return false;
    FindMakeItem();
    if (!TrySendFood()) return false;
    SetCanTap(false);
    // A plate in the freezer has already given its station back. Restoring again would wipe out
    // the lolly being made there now.
    if (!isInContainer) RestoreMakeItem();
    return true;
}

void DoneXueGao::OnTap() {
    // A tap tries to serve first, inside this condition, and goes on to the freezer only if that
    // fails. A plate already shelved stops here.
    if (!CanTap() || !xueGao || xueGao->IsShapeEmpty() || TryTapSend() || isInContainer) return;
    if (!kit::SendToShelf(*this, GameEvent::Check_Bing_Gui_Pos, GameEvent::Add_One_Done_Xue_Gao)) return;
    isInContainer = true;
    SetShown(smokePut, false);
    // Only after the shelf has taken the plate, since RestoreMake destroys whatever is still under
    // doneRoot.
    RestoreMakeItem();
}

void DoneXueGao::OnDoubleTap() {
    // A melted lolly has its normal picture cleared and only the melted one set, so both are
    // asked; either kind can be thrown away.
    bool holds = (xueGao && !xueGao->IsShapeEmpty()) || (xueGaoHua && !xueGaoHua->IsShapeEmpty());
    if (!CanTap() || !holds) return;
    FindMakeItem();
    ExecHandlers(GameEvent::Request_Abandon_Food, &object());
    SetCanTap(false);
    if (!isInContainer) RestoreMakeItem();
}

engine::Routine DoneXueGao::AutoSendProcess() {
    co_await engine::Wait(0.2);
    // Looks every half second but serves only in rush time, and through TryTapSend, so it never
    // moves a lolly to the freezer. The routine ends for good once auto-send is found off.
    while (GameLogic::Is(&GameLogic::isAutoSend)) {
        if (GameLogic::Is(&GameLogic::isRushTimeStarted)) TryTapSend();
        co_await engine::Wait(0.5);
    }
}

void DoneXueGao::RestoreMakeItem() {
    if (makeItem) makeItem->RestoreMake();
}

bool DoneXueGao::AddShape(XueGaoShape shape) {
    if (!xueGao || !xueGao->IsShapeEmpty()) return false;
    curConfig.shape = shape;
    PlayNormalAddAnim();
    xueGao->SetType(shape, XueGaoColor::None);
    SetShown(smoke, true);
    SetShown(smokePut, true);
    kit::PlayOnce("audio|add_pei_liao");
    return true;
}

bool DoneXueGao::AddColor(XueGaoColor color) {
    // A lolly takes one dip only, and an empty plate takes none.
    if (!xueGao || xueGao->IsShapeEmpty() || !xueGao->IsColorEmpty()) return false;
    curConfig.color = color;
    xueGao->SetType(curConfig.shape, color);
    return true;
}

void DoneXueGao::OnKaoHu() {
    if (xueGao) xueGao->SetType(XueGaoShape::None, XueGaoColor::None);
    // curConfig still holds the shape and colour after the normal picture is cleared, so the
    // melted one matches the lolly that stood there.
    if (xueGaoHua) xueGaoHua->SetType(curConfig.shape, curConfig.color);
}

void DoneXueGao::RestoreDoneState(const XueGaoConfig& config) {
    if (xueGao) xueGao->SetType(config.shape, config.color);
    if (xueGaoHua) xueGaoHua->SetType(XueGaoShape::None, XueGaoColor::None);
}

// ---- The ordered lolly ----

std::string NeedXueGao::GetSendFoodNotifyID() const { return std::string(GameEvent::Request_Send_Xue_Gao); }

// Starts from the plain lolly and adds one colour at most. With everything at grade 2, a Color1
// lolly costs 8 + 5 = 13 and an undipped one 8.
int NeedXueGao::GetFoodPrice() const {
    float price = kLollyPrice.Now();
    if (config.color == XueGaoColor::Color1) price += kColor1Price.Now();
    if (config.color == XueGaoColor::Color2) price += kColor2Price.Now();
    return int(price);
}

void NeedXueGao::ShowOptions() {
    if (xueGao) xueGao->SetType(config.shape, config.color);
}

DEFINE_COMPONENT(SrcXueGao);
DEFINE_COMPONENT(XueGaoShapeItem);
DEFINE_COMPONENT(SrcXueGaoShape);
DEFINE_COMPONENT(XueGaoMoveRoot);
DEFINE_COMPONENT(SrcXueGaoColor);
DEFINE_COMPONENT(MakeXueGaoItem);
DEFINE_COMPONENT(MakeXueGao);
DEFINE_COMPONENT(XueGaoTypesRoot);
DEFINE_COMPONENT(XueGaoHuaRoot);
DEFINE_COMPONENT(DoneXueGao);
DEFINE_COMPONENT(NeedXueGao);

}  // namespace xuegao
