/*
 * Runs the bun pit: six groups are filled by taps, baked together and thrown onto trays one group
 * per tap. Groups report by events, and the pit counts their states to know when all six are
 * filled or out. The pit goes from Wait_Fill through Making to Done, and back once it is empty;
 * buns left too long turn it to Hu, which a double tap clears and a revive turns back to Done.
 * Routines keep the time while actions move the pictures, so a reset has to stop both.
 */
#include "stores/XinJiang/stations/kao_bao_zi.h"

#include "stores/XinJiang/stations/items.h"
#include "stores/XinJiang/stations/kao_bao_zi_pan.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/level_hook.h"
#include "gameplay/kit/station.h"
#include "gameplay/kit/tween_plays.h"
#include "gameplay/running/game_logic.h"

#include "actions/composite_actions.h"
#include "actions/eases.h"
#include "actions/instant_actions.h"
#include "actions/motion_actions.h"
#include "framework/assets/external_prefab.h"

#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/scene/shown.h"
#include "engine/scene/world.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace xinjiang {
namespace GameEvent = gamecore::GameEvent;
using engine::SetShown;
using gameplay::GameLogic;

namespace {

// `world` in the space of `object`'s parent, on the plane of the picture.
glm::vec3 InParentOf(const engine::Object& object, glm::vec3 world) {
    // An object without a parent has its local space equal to the world's, so the point is used as
    // it is. Depth is dropped to 0 in both cases.
    glm::vec3 local = object.parent() ? object.parent()->transform().InverseTransformPoint(world) : world;
    return {local.x, local.y, 0};
}

}  // namespace

// ---- One bun place ----

void MakeKaoBaoZiItem::OnStart() {
    // Fill and toss each get a node of their own. Until these exist OnFill returns at once, and
    // StopAllActions tests for them.
    fillNode = std::make_unique<actions::CCNode>();
    outNode = std::make_unique<actions::CCNode>();
}

void MakeKaoBaoZiItem::OnDestroy() {
    // The actions end before the base is torn down, so no landing callback comes from a place that
    // is going away.
    StopAllActions();
    GameEventBehaviour::OnDestroy();
}

void MakeKaoBaoZiItem::StopAllActions() {
    if (fillNode) fillNode->StopAllActions();
    if (outNode) outNode->StopAllActions();
}

// The dough leaves the source a little off its middle and drops into the place.
void MakeKaoBaoZiItem::OnFill(const MakeKaoBaoZi& pit) {
    // Without a source object the dough starts from the place's own middle, plus the random shift
    // below.
    if (!fillItem || !fillNode) return;
    glm::vec3 from =
        pit.srcKaoBaoZi ? InParentOf(*fillItem, pit.srcKaoBaoZi->transform().position()) : glm::vec3(0);
    auto& random = world().random();
    // Each bun gets its own shift of 0 to 50 along both axes, so the buns of a group do not fly in
    // one line.
    from += glm::vec3(random.Range(0, 50), random.Range(0, 50), 0);
    fillItem->transform().SetLocalPosition(from);
    fillItem->transform().SetLocalScale({1.25f, 1.25f, 1});
    fillItem->SetActive(true);
    fillNode->CombineGameObject(fillItem.get());
    engine::Ref<MakeKaoBaoZiItem> self(this);
    // Move and shrink run side by side, from 1.25 down to 1; when both have ended, the flying
    // dough is swapped for the raw bun lying in the place.
    fillNode->RunAction(actions::CCSequence::Create(
        actions::CCSpawn::Create(std::make_shared<actions::CCMoveTo>(fillAnimTime, actions::CCPoint(0, 0)),
                                 std::make_shared<actions::CCScaleTo>(fillAnimTime, 1.0f)),
        std::make_shared<actions::CCCallFunc>([self] {
            if (!self) return;
            SetShown(self->shengItem, true);
            SetShown(self->fillItem, false);
        })));
}

void MakeKaoBaoZiItem::OnMakeDone() {
    SetShown(shengItem, false);
    SetShown(shuItem, true);
}

void MakeKaoBaoZiItem::OnKaoHu() {
    SetShown(huItem, true);
    SetShown(shuItem, false);
}

void MakeKaoBaoZiItem::RestoreHuToDone() {
    SetShown(huItem, false);
    SetShown(shuItem, true);
}

// The baked bun is tossed up, turning, and comes down on the tray's next free slot.
void MakeKaoBaoZiItem::OnOut(DoneKaoBaoZi& tray) {
    SetShown(shuItem, false);
    if (!outItem || !outNode) return;
    glm::vec2 at = tray.GetEmptyWordPos();
    glm::vec3 target = InParentOf(*outItem, {at, 0});
    // The last toss left this picture over a tray and turned, so position and rotation start
    // afresh.
    outItem->transform().SetLocalPosition(glm::vec3(0));
    outItem->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    outItem->SetActive(true);
    outNode->CombineGameObject(outItem.get());
    // Half the time goes to reaching a point 100 above the slot while turning to 162 degrees, the
    // other half to dropping straight down onto it.
    float half = outAnimTime / 2;
    engine::Ref<MakeKaoBaoZiItem> self(this);
    engine::Ref<DoneKaoBaoZi> to(&tray);
    outNode->RunAction(actions::CCSequence::Create(
        std::make_shared<actions::CCEaseOut>(
            actions::CCSpawn::Create(
                std::make_shared<actions::CCMoveTo>(half, actions::CCPoint(target.x, target.y + 100)),
                std::make_shared<actions::CCRotateTo>(half, 0.0f, 0.0f, 162.0f)),
            1.0f),
        std::make_shared<actions::CCEaseIn>(
            std::make_shared<actions::CCMoveTo>(half, actions::CCPoint(target.x, target.y)), 1.0f),
        std::make_shared<actions::CCCallFunc>([self, to] {
            // The tray gets its bun at the landing, not at the throw. It is held by a Ref, as it
            // may be gone by then; in that case an error is logged and the flying picture is still
            // hidden.
            if (to)
                to->AddOneKaoBaoZi();
            else
                engine::log::Error("当前烤包子无框接收！");
            if (self) SetShown(self->outItem, false);
        })));
    kit::PlayOnce("audio|pop_down");
}

void MakeKaoBaoZiItem::OnReset() {
    // Stopping comes before hiding: a fill still in flight would otherwise end by showing a raw
    // bun in the emptied place, and a toss would still add its bun to the tray.
    StopAllRoutines();
    StopAllActions();
    for (auto* part : {&fillItem, &outItem, &shengItem, &shuItem, &huItem}) SetShown(*part, false);
}

// ---- A group ----

void MakeKaoBaoZiGroup::OnCreate() {
    // The grade is read once, at creation. Grade 2 opens the first two places, and the smaller of
    // the two numbers keeps the copy inside allItems.
    size_t open = size_t(kBunsPerGroup.Now());
    openItems.assign(allItems.begin(), allItems.begin() + long(std::min(open, allItems.size())));
    for (auto& place : openItems) SetShown(place, true);
}

void MakeKaoBaoZiGroup::OnFill(const MakeKaoBaoZi& pit) {
    StartRoutine(FillProcess(engine::Ref<const MakeKaoBaoZi>(&pit)));
}

engine::Routine MakeKaoBaoZiGroup::FillProcess(engine::Ref<const MakeKaoBaoZi> pit) {
    // Leaving Wait_Fill takes this group out of the search made on a source tap, so the next tap
    // fills another group.
    groupState = KaoBaoZiGroupState::Filling;
    for (auto& place : openItems) {
        if (place && pit) place->OnFill(*pit);
        co_await engine::Wait(0.05);
    }
    // This wait covers the last bun's flight. With three places the last one starts at 0.1 seconds
    // and the loop ends at 0.15, so the report comes just after it has landed.
    co_await engine::Wait(MakeKaoBaoZiItem::fillAnimTime);
    groupState = KaoBaoZiGroupState::Fill_Done;
    ExecHandlers(GameEvent::Kao_Bao_Zi_Group_Fill_Done);
}

bool MakeKaoBaoZiGroup::OnRequestOut() {
    // Cleared first, so that a tray from an earlier request is not used again. The request
    // succeeds if a handler claims it and has also set the tray on this group; otherwise the group
    // stays as it was and can be asked again.
    curTargetDoneItem = {};
    bool claimed = ExecHandlers(GameEvent::Request_Out_Kao_Bao_Zi, this);
    if (!claimed || !curTargetDoneItem) return false;
    StartRoutine(OutProcess(curTargetDoneItem));
    return true;
}

engine::Routine MakeKaoBaoZiGroup::OutProcess(engine::Ref<DoneKaoBaoZi> tray) {
    groupState = KaoBaoZiGroupState::Outing;
    for (auto& place : openItems) {
        if (place && tray) place->OnOut(*tray);
        co_await engine::Wait(0.05);
    }
    co_await engine::Wait(MakeKaoBaoZiItem::outAnimTime);
    // The group keeps Out_Done until the whole pit is reset, which lets the pit count up to six.
    groupState = KaoBaoZiGroupState::Out_Done;
    ExecHandlers(GameEvent::Kao_Bao_Zi_Group_Out_Done);
}

void MakeKaoBaoZiGroup::OnStartMake() {
    groupState = KaoBaoZiGroupState::Making;
    ForEachPlace(&MakeKaoBaoZiItem::OnStartMake);
}

void MakeKaoBaoZiGroup::OnMakeDone() {
    groupState = KaoBaoZiGroupState::Done;
    ForEachPlace(&MakeKaoBaoZiItem::OnMakeDone);
}

void MakeKaoBaoZiGroup::OnKaoHu() {
    // Groups already thrown, or on their way, do not burn: with two taken and four left, four turn
    // to Hu.
    if (groupState != KaoBaoZiGroupState::Done) return;
    ForEachPlace(&MakeKaoBaoZiItem::OnKaoHu);
    groupState = KaoBaoZiGroupState::Hu;
}

void MakeKaoBaoZiGroup::CheckRestoreState() {
    // The reverse of OnKaoHu, for the burnt groups alone. Groups that were out keep Out_Done, so
    // the pit's count can still reach six.
    if (groupState != KaoBaoZiGroupState::Hu) return;
    ForEachPlace(&MakeKaoBaoZiItem::RestoreHuToDone);
    groupState = KaoBaoZiGroupState::Done;
}

void MakeKaoBaoZiGroup::OnReset() {
    // A fill or throw under way has to stop first, or its last step would overwrite Wait_Fill and
    // report a group that is empty.
    StopAllRoutines();
    ForEachPlace(&MakeKaoBaoZiItem::OnReset);
    groupState = KaoBaoZiGroupState::Wait_Fill;
}

// ---- The pit's tap area ----

void NangKengTapItem::OnPointerDown(engine::PointerEvent&) {
    if (!isCanTap) return;
    if (isPlayTapAudio) kit::PlayOnce(kit::kTapSound);
    double now = world().clock().realTime;
    // The first press of a pair has already run OnTap; a second one inside the window runs
    // OnDoubleTap instead. The time then goes back to 0, so a third press starts a new pair.
    if (isOpenDoubleClick && lastTapTime > 0 && now - lastTapTime <= kit::TapItem::kDoubleTapWindow) {
        lastTapTime = 0;
        OnDoubleTap();
    } else {
        // As 0 means no earlier tap, a press at clock time 0 is stored as a tiny positive number.
        lastTapTime = now > 0 ? now : 1e-9;
        OnTap();
    }
}

void NangKengTapItem::OnTap() {
    if (tapCallBack) tapCallBack();
}

void NangKengTapItem::OnDoubleTap() {
    if (doubleTapCallBack) doubleTapCallBack();
}

// ---- The lid and the scoop ----

std::array<engine::Tween*, 2> KaoBaoZiGaiZi::Tweens() const { return {fadeInAnim.get(), moveAnim.get()}; }

void KaoBaoZiGaiZi::Play(bool forward, bool fromStart) {
    for (engine::Tween* tween : Tweens()) kit::PlayTween(tween, forward, fromStart);
}

void KaoBaoZiGaiZi::Entry() {
    object().SetActive(true);
    Play(true, true);
}

void KaoBaoZiGaiZi::Exit() { Play(false, false); }

// Exit plays the tweens backwards and leaves the object active; this stops them and hides it at
// once.
void KaoBaoZiGaiZi::ResetState() {
    for (engine::Tween* tween : Tweens()) kit::StopTween(tween);
    object().SetActive(false);
}

void KaoBaoZiLouShao::Entry() {
    KaoBaoZiGaiZi::Entry();
    // OnTap reads this flag, so the scoop comes in once for a run of taps and not again for each
    // group.
    isEntryState = true;
}

void KaoBaoZiLouShao::Exit() {
    KaoBaoZiGaiZi::Exit();
    isEntryState = false;
}

void KaoBaoZiLouShao::ResetState() {
    object().SetActive(false);
    isEntryState = false;
}

// ---- The first level's hints ----

void MakeKaoBaoZiHintAnim::OnStart() {
    // In later levels the hint returns here and does not follow the pit. In the early ones its
    // condition holds while the pit waits for dough.
    if (!InLevelsUpTo(kLastHintLevel)) return;
    FollowStep(GameEvent::Make_Kao_Bao_Zi_Step_Change, step,
               [this] { return step == MakeKaoBaoZiState::Wait_Fill; });
}

// ---- The pit ----

void MakeKaoBaoZi::SetCurState(MakeKaoBaoZiState state) {
    // The state is stored before it is announced, so a handler that asks curState() gets the new
    // one.
    _curState = state;
    ExecHandlers(GameEvent::Make_Kao_Bao_Zi_Step_Change, state);
}

void MakeKaoBaoZi::OnCreate() { InitLevel(); }

void MakeKaoBaoZi::InitLevel() {
    // If there is no ring, daoJiShi stays unset; each use tests for it, and StartBurnRing then
    // starts no countdown.
    if (daoJiShiRoot) {
        if (engine::Object* ring = daoJiShiRoot->instance())
            daoJiShi = engine::Ref<kit::DaoJiShi>(ring->GetInChildren<kit::DaoJiShi>(true));
    }
    kit::BindTaps(tapArea, *this, &MakeKaoBaoZi::OnTap, &MakeKaoBaoZi::OnDoubleTap);
    cookTime = kBakeSeconds.Now();
    std::vector<size_t> shown =
        kit::ShownSlots(kit::SlotOrder::MiddleFirst, int(kTrayCount.Now()), doneItemsRoot.size());
    for (size_t i : shown) {
        if (!doneItemsRoot[i]) continue;
        // Making the place active is what opens a tray: Trays() passes over places that are not
        // active.
        doneItemsRoot[i]->object().SetActive(true);
        doneItemsRoot[i]->CheckInstance();
    }
}

void MakeKaoBaoZi::OnStart() {
    engine::Ref<MakeKaoBaoZi> self(this);
    // Each handler answers whether it took the event.
    auto on = [this, self](std::string_view event, auto act) {
        // The Ref is tested on each event, so a handler that outlives the pit does nothing and
        // answers false. News such as the end of the game is acted on but answered false, so the
        // pit does not claim it.
        AddHandler(event, [self, act](const gamecore::EventPayload& payload) {
            return self && act(*self, payload);
        });
    };
    using P = const gamecore::EventPayload&;
    on(GameEvent::NPC_Dian_Can, [](MakeKaoBaoZi& pit, P) { return kit::Hook("OnNpcDianCan", pit), false; });
    on(GameEvent::Tap_Src_Kao_Bao_Zi, [](MakeKaoBaoZi& pit, P) {
        // A tap on the dough is answered true even when nothing can be filled. While the pit
        // waits, each tap starts the first group still in Wait_Fill; after six taps a seventh
        // finds none.
        if (pit.curState() != MakeKaoBaoZiState::Wait_Fill) return true;
        for (auto& group : pit.makeGroupsRoot) {
            if (group && group->groupState == KaoBaoZiGroupState::Wait_Fill) {
                group->OnFill(pit);
                break;
            }
        }
        return true;
    });
    on(GameEvent::Tap_Src_Kao_Bao_Zi_Rou, [](MakeKaoBaoZi& pit, P) { return pit.OfferTopping(true); });
    on(GameEvent::Tap_Src_Kao_Bao_Zi_Cai, [](MakeKaoBaoZi& pit, P) { return pit.OfferTopping(false); });
    on(GameEvent::Kao_Bao_Zi_Group_Fill_Done,
       [](MakeKaoBaoZi& pit, P) { return pit.OnGroupFillDone(), true; });
    on(GameEvent::Kao_Bao_Zi_Group_Out_Done, [](MakeKaoBaoZi& pit, P) { return pit.OnGroupOutDone(), true; });
    on(GameEvent::Request_Fill_Kao_Bao_Zi_Pan, [](MakeKaoBaoZi&, P payload) {
        // The pointer form of any_cast gives null for a payload of another type, so such an event
        // is ignored instead of throwing.
        if (auto* const* place = std::any_cast<framework::ExternalPrefab*>(&payload); place && *place)
            (*place)->CheckInstanceAnyway();
        return true;
    });
    on(GameEvent::NPC_All_Food_Received, [](MakeKaoBaoZi& pit, P) { return pit.RestoreMake(), false; });
    on(GameEvent::Revive_No_Kao_Hu, [](MakeKaoBaoZi& pit, P) { return pit.CheckRestoreState(), false; });
    on(GameEvent::Revive_No_Abandon, [](MakeKaoBaoZi& pit, P) { return pit.CheckRestoreState(), false; });
    on(GameEvent::Game_End, [](MakeKaoBaoZi& pit, P) { return pit.OnGameEnd(), false; });
}

std::vector<DoneKaoBaoZi*> MakeKaoBaoZi::Trays() const {
    std::vector<DoneKaoBaoZi*> trays;
    for (auto& place : doneItemsRoot) {
        // Closed places and places without a tray are left out, so the counts and the offers of
        // toppings concern open trays alone, in place order.
        if (!place || !place->object().activeSelf()) continue;
        engine::Object* tray = place->instance();
        if (auto* done = tray ? tray->GetInChildren<DoneKaoBaoZi>(true) : nullptr) trays.push_back(done);
    }
    return trays;
}

int MakeKaoBaoZi::CheckGroupsStateCount(KaoBaoZiGroupState state) const {
    return int(std::count_if(makeGroupsRoot.begin(), makeGroupsRoot.end(),
                             [state](auto& group) { return group && group->groupState == state; }));
}

int MakeKaoBaoZi::CheckDoneItemStateCount(int state) const {
    auto trays = Trays();
    return int(std::count_if(trays.begin(), trays.end(),
                             [state](DoneKaoBaoZi* tray) { return int(tray->curState) == state; }));
}

void MakeKaoBaoZi::OnGroupFillDone() {
    // States are counted, not events: after five filled groups nothing happens, and the sixth
    // starts the baking. A missing group is not counted, so all six must be set.
    if (CheckGroupsStateCount(KaoBaoZiGroupState::Fill_Done) == kGroupCount) StartRoutine(DoMake());
}

engine::Routine MakeKaoBaoZi::DoMake() {
    // Set before the first wait, so that from here on a dough tap fills nothing and a tap on the
    // pit shows the busy sign.
    SetCurState(MakeKaoBaoZiState::Making);
    if (gaiZi) gaiZi->Entry();
    co_await engine::Wait(0.2);
    ForEachGroup(&MakeKaoBaoZiGroup::OnStartMake);
    SetShown(smokeMake, true);
    kit::StopSound(makeWorkingAudioIdx);
    makeWorkingAudioIdx = kit::PlayLooped("audio|nang_keng_working");
    // The instant prop skips the bake time, but the 0.2 seconds for the lid have already passed
    // either way.
    if (GameLogic::Is(&GameLogic::isInstantMake)) {
        if (instantCookEffect) {
            instantCookEffect->object().SetActive(true);
            instantCookEffect->CheckInstanceAnyway();
        }
    } else {
        co_await engine::Wait(cookTime);
    }
    kit::StopSound(makeWorkingAudioIdx);
    makeWorkingAudioIdx = 0;
    kit::PlayOnce("audio|zheng_done");
    if (gaiZi) gaiZi->Exit();
    StartBurnRing();
    SetShown(smokeMake, false);
    SetShown(smokeNormal, true);
    // The groups become Done before the pit announces it, so a listener that reacts to the pit's
    // change finds buns it can take. The level's hook comes last, when both agree.
    ForEachGroup(&MakeKaoBaoZiGroup::OnMakeDone);
    SetCurState(MakeKaoBaoZiState::Done);
    kit::Hook("OnKaoBaoZiDone", *this);
}

void MakeKaoBaoZi::OnTap() {
    if (curState() == MakeKaoBaoZiState::Making) busySign_.Show(*this, tapArea);
    if (curState() != MakeKaoBaoZiState::Done) return;
    bool tookOne = false;
    for (auto& group : makeGroupsRoot) {
        // OnRequestOut stands last in the test because it already starts the throw; the earlier
        // parts must rule the group out first. A group that no tray claims is passed over, and the
        // loop ends after one success.
        if (!group || group->groupState != KaoBaoZiGroupState::Done || !group->OnRequestOut()) continue;
        if (louShao && !louShao->isEntryState) louShao->Entry();
        tookOne = true;
        break;
    }
    // With no group left in Done there is nothing to burn, so the countdown stops even though
    // throws may still be under way.
    if (CheckGroupsStateCount(KaoBaoZiGroupState::Done) < 1 && daoJiShi) daoJiShi->Stop();
    // The hint is for full trays: at tray grade 2 it needs two trays waiting for toppings and a
    // tap that took no group.
    if (!tookOne && CheckDoneItemStateCount(int(DoneKaoBaoZiState::Wait_Pei_Cai)) >= int(kTrayCount.Now()))
        ExecHandlers(GameEvent::Hint_No_Kao_Bao_Zi_Pan_Use);
}

void MakeKaoBaoZi::OnGroupOutDone() {
    // The scoop stays until all six groups are out. The hook below runs for each group, and for
    // the sixth it comes after the pit has been reset.
    if (CheckGroupsStateCount(KaoBaoZiGroupState::Out_Done) == kGroupCount) {
        if (louShao) louShao->Exit();
        ResetLangKeng();
    }
    kit::Hook("OnKaoBaoZiGroupOutDone", *this);
}

// Empties the pit but leaves trays, lid, scoop and burnt overlay alone; callers that need those
// cleared do it themselves.
void MakeKaoBaoZi::ResetLangKeng() {
    if (daoJiShi) daoJiShi->Stop();
    SetShown(smokeNormal, false);
    SetShown(smokeMake, false);
    SetShown(smokeHu, false);
    SetCurState(MakeKaoBaoZiState::Wait_Fill);
    if (tapArea) tapArea->isOpenDoubleClick = false;
    ForEachGroup(&MakeKaoBaoZiGroup::OnReset);
    // A bake that was cut off does not get to stop its own loop, so the sounds are stopped here.
    Silence();
}

void MakeKaoBaoZi::KaoHuLe() {
    makeBurntAudioIdx = kit::PlayOnce("audio|bbq_burnt");
    ForEachGroup(&MakeKaoBaoZiGroup::OnKaoHu);
    SetShown(smokeNormal, false);
    SetShown(smokeHu, true);
    if (huItem) {
        huItem->object().SetActive(true);
        huItem->CheckInstance();
    }
    if (tapArea) {
        // Double taps count while the pit is burnt, when they throw the buns away; ResetLangKeng
        // and CheckRestoreState switch them off again.
        tapArea->isOpenDoubleClick = true;
        tapArea->ResetTapState();
    }
    // The payload is the overlay's place, or null if there is none. The pit's own state is still
    // the old one while these two events run.
    ExecHandlers(GameEvent::Kao_Hu_Le, huItem ? &huItem->object() : static_cast<engine::Object*>(nullptr));
    ExecHandlers(GameEvent::Nang_Keng_Hu);
    SetCurState(MakeKaoBaoZiState::Hu);
}

void MakeKaoBaoZi::OnDoubleTap() {
    // The first press of the double tap also reaches OnTap, which does nothing in Hu.
    if (curState() != MakeKaoBaoZiState::Hu) return;
    if (huItem) {
        // The bin takes the overlay away; the next burn makes a new one.
        if (engine::Object* overlay = huItem->instance())
            ExecHandlers(GameEvent::Request_Abandon_Food, overlay);
    }
    ExecHandlers(GameEvent::Nang_Keng_Hu_Diu_Qi);
    ResetLangKeng();
    // Some groups may have been taken before the rest burnt, so the scoop can still be in;
    // ResetLangKeng does not send it away.
    if (gaiZi) gaiZi->ResetState();
    if (louShao) louShao->ResetState();
}

void MakeKaoBaoZi::CheckRestoreState() {
    // A burnt pit becomes Done in this block and then also meets the test below it, so its buns
    // get a fresh 9 seconds. A pit that was merely Done gets just the new countdown, and one that
    // is filling or baking is left alone.
    if (curState() == MakeKaoBaoZiState::Hu) {
        ForEachGroup(&MakeKaoBaoZiGroup::CheckRestoreState);
        SetShown(smokeNormal, true);
        SetShown(smokeHu, false);
        SetShown(huItem, false);
        if (tapArea) {
            tapArea->isOpenDoubleClick = false;
            tapArea->ResetTapState();
        }
        kit::StopSound(makeBurntAudioIdx);
        makeBurntAudioIdx = 0;
        SetCurState(MakeKaoBaoZiState::Done);
    }
    if (curState() == MakeKaoBaoZiState::Done) StartBurnRing();
}

void MakeKaoBaoZi::StartBurnRing() {
    if (daoJiShi) daoJiShi->BurnAfter(kBurnSeconds, *this, &MakeKaoBaoZi::KaoHuLe);
}

void MakeKaoBaoZi::Silence() {
    kit::StopSound(makeWorkingAudioIdx);
    kit::StopSound(makeBurntAudioIdx);
    // The handles go back to 0 so that a later stop is not given the number of a sound that has
    // ended.
    makeWorkingAudioIdx = makeBurntAudioIdx = 0;
}

void MakeKaoBaoZi::RestoreMake() {
    // Stopped first, because a bake still waiting would otherwise go on after the reset and
    // declare an empty pit Done.
    StopAllRoutines();
    ResetLangKeng();
    SetShown(huItem, false);
    SetShown(instantCookEffect, false);
    for (DoneKaoBaoZi* tray : Trays()) tray->Reset();
    if (gaiZi) gaiZi->ResetState();
    if (louShao) louShao->ResetState();
}

// The level is over: nothing bakes, fills or throws on, and the pit falls silent.
void MakeKaoBaoZi::OnGameEnd() {
    StopAllRoutines();
    // The groups run their fills and throws as routines of their own, which stopping the pit's
    // routines does not reach.
    ForEachGroup(&MakeKaoBaoZiGroup::StopAllRoutines);
    Silence();
    if (daoJiShi) daoJiShi->Stop();
}

// Toppings go by tray place order, while buns go by the order the trays answer.
bool MakeKaoBaoZi::OfferTopping(bool rou) {
    // The first tray that accepts takes the topping, so a tap tops one tray; false means that no
    // tray took it.
    for (DoneKaoBaoZi* tray : Trays())
        if (rou ? tray->AddRou() : tray->AddCai()) return true;
    return false;
}

DEFINE_COMPONENT(MakeKaoBaoZiItem);
DEFINE_COMPONENT(MakeKaoBaoZiGroup);
DEFINE_COMPONENT(NangKengTapItem);
DEFINE_COMPONENT(KaoBaoZiGaiZi);
DEFINE_COMPONENT(KaoBaoZiLouShao);
DEFINE_COMPONENT(MakeKaoBaoZiHintAnim);
DEFINE_COMPONENT(MakeKaoBaoZi);

}  // namespace xinjiang
