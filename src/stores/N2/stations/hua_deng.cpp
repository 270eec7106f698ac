/*
 * Takes one lantern at a time through the steps held in curStep, then hands it to the basket as an
 * object of its own. Source and core taps come over the bus, taps on the table's lantern through
 * tapArea, and the end of the painting as an event from the draw detector. The table's pictures
 * are reused for the next lantern, so whatever leaves the table is a new instance or a copy, and
 * RestoreMake clears up behind it. A lantern in the basket reports its position to the shared
 * light under its slot number.
 */
#include "stores/N2/stations/hua_deng.h"

#include "stores/N2/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/answer.h"
#include "gameplay/kit/clips.h"
#include "gameplay/kit/effects.h"
#include "gameplay/kit/level_hook.h"
#include "gameplay/kit/sound.h"
#include "gameplay/running/game_logic.h"

#include "engine/anim/animator.h"
#include "engine/scene/log.h"
#include "engine/scene/shown.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace n2 {
namespace GameEvent = gamecore::GameEvent;
using Step = MakeHuaDeng::MakeHuaDengStep;
namespace {

void Pulse(const engine::Ref<engine::Object>& target) {
    if (auto* pulse = target ? target->Get<kit::ScaleHintAnim>() : nullptr) pulse->Play();
}

}  // namespace

// ---- The hand ----

void HuaDengGuide::StartGuide() {
    object().SetActive(true);
    if (handMoveAnim) {
        handMoveAnim->SetActive(true);
        // Its animator carries the hand to and fro from the trigger on.
        if (auto* mover = handMoveAnim->Get<engine::Animator>())
            mover->SetTrigger("Z");
        else
            engine::log::Error("{}: the painting hand has no animator to move it", handMoveAnim->Path());
    }
    if (handSkeletonAnim) kit::PlayClip(handSkeletonAnim, "dianji_tingliu", {.reset = true});
}

void HuaDengGuide::StopGuide() {
    if (!object().activeInHierarchy()) return;
    if (handSkeletonAnim) kit::ResetClips(handSkeletonAnim);
    object().SetActive(false);
}

// ---- The station ----

void MakeHuaDeng::OnStart() {
    engine::Ref<MakeHuaDeng> self(this);
    // The hook name is copied into the handler, which outlives this call. These handlers only tell
    // the level and answer false.
    auto hookOn = [this, self](std::string_view event, const std::string& hook) {
        AddHandler(event, [self, hook](const auto&) {
            if (self) self->Hook(hook);
            return false;
        });
    };
    hookOn(GameEvent::NPC_Dian_Can, "OnNpcDianCan");
    hookOn(GameEvent::Rush_Time_Started, "OnRushTimeStarted");
    kit::HearWithPayload<int>(*this, GameEvent::Tap_Src_Hua_Deng, &MakeHuaDeng::OnTapSrcType);
    kit::HearWith(*this, GameEvent::On_Hua_Deng_Draw_Done, &MakeHuaDeng::OnDrawDone);
    kit::HearWith(*this, GameEvent::Tap_Src_Hua_Deng_Xin, &MakeHuaDeng::OnTapDengXin);
    kit::AnswerWith(*this, GameEvent::NPC_All_Food_Received, &MakeHuaDeng::RestoreMake);
    kit::HearWith(*this, GameEvent::Game_End, &MakeHuaDeng::StopAllRoutines);
    kit::BindTaps(tapArea, *this, &MakeHuaDeng::OnTap, &MakeHuaDeng::OnDoubleTap);
    // The scene starts through the same reset that follows each lantern, so the first one meets
    // the same state as the later ones.
    RestoreMake();
}

void MakeHuaDeng::Hook(std::string_view hook, engine::Object* about) { kit::Hook(hook, *this, about); }

bool MakeHuaDeng::OnTapSrcType(int type) {
    // Only a table that waits for a type takes one, so a second source tap cannot change
    // curMakeConfig under a painting in progress.
    if (curStep != Step::Wait_Type || !drawDetector) return false;
    curMakeConfig.type = type;
    drawDetector->OnReadyGo(type);
    SetShown(blankLantern, false);
    SetShown(dianZhi, true);
    curStep = Step::Drawing;
    Hook("OnHuaDengReadyToDraw");
    return true;
}

void MakeHuaDeng::OnDrawDone() {
    // A sparkle over the finished painting, which goes by itself.
    if (makeEffect) {
        engine::Object& flash = world().Instantiate(*makeEffect, &object());
        if (drawDetector && drawDetector->bottom)
            flash.transform().SetPosition(drawDetector->bottom->transform().position());
    }
    kit::PlayOnce("audio|bbq_done");
    // From here the table's lantern takes taps; RestoreMake hides the area again.
    SetShown(tapArea, true);
    if (tapArea) tapArea->ResetTapState();
    Pulse(srcDengXin);
    curStep = Step::Wait_Deng_Xin;
    Hook("OnHuaDengDrawDone");
}

bool MakeHuaDeng::OnTapDengXin() {
    if (curStep != Step::Wait_Deng_Xin) return false;
    if (dengXin) dengXin->Show(curMakeConfig.type);
    // The lit picture replaces the whole painting, so from this step on dengXin is the lantern to
    // copy or to take a position from, no longer the detector's bottom picture.
    if (drawDetector) drawDetector->object().SetActive(false);
    SetShown(dianZhi, false);
    SetShown(dengXingTools, true);
    if (dengXin) {
        engine::Ref<engine::Object> lit(&dengXin->object());
        Pulse(lit);
        kit::PlayClip(lit, "sway", {.loop = true, .reset = true});
    }
    if (huaDengMask) huaDengMask->UpdatePosStatic(true);
    if (tapArea) tapArea->ResetTapState();
    curStep = Step::Done;
    auto* game = gameplay::GameLogic::current();
    if (game && game->isAutoSend) StartRoutine(AutoSendProcess());
    Hook("OnHuaDengDone");
    return true;
}

engine::Routine MakeHuaDeng::AutoSendProcess() {
    co_await engine::Wait(0.2);
    while (true) {
        auto* game = gameplay::GameLogic::current();
        if (!game || !game->isAutoSend) co_return;
        if (game->isRushTimeStarted) OnTap();
        co_await engine::Wait(0.5);
    }
}

// A painted lantern waits for its core; a lit one goes to the basket when it has room.
void MakeHuaDeng::OnTap() {
    if (curStep == Step::Wait_Deng_Xin) {
        Pulse(srcDengXin);
        return;
    }
    if (curStep != Step::Done || !donePrefab) return;
    // Room is checked before anything is made, so a full basket leaves the lantern, its step and
    // its tap area untouched.
    if (!ExecHandlers(GameEvent::Check_Done_Hua_Deng_Pos)) {
        engine::log::Info("the basket of painted lanterns is full; the lantern stays");
        return;
    }
    SetShown(tapArea, false);
    engine::Object& made = world().Instantiate(*donePrefab, &object());
    if (dengXin) made.transform().SetPosition(dengXin->transform().position());
    // Init has to come before the basket gets the lantern, so that it arrives with its type and
    // light, and before RestoreMake, which clears curMakeConfig.
    if (auto* done = made.Get<DoneHuaDeng>()) done->Init(curMakeConfig, huaDengMask.get());
    ExecHandlers(GameEvent::Add_One_Done_Hua_Deng, &made);
    RestoreMake();
}

// The lantern on the table goes to the bin as a picture of itself.
void MakeHuaDeng::OnDoubleTap() {
    // Before the painting is done there is nothing to throw away, so a double tap in the first two
    // steps is ignored.
    if (curStep != Step::Wait_Deng_Xin && curStep != Step::Done) return;
    LanternImage* shown = curStep == Step::Done && dengXin
                              ? dengXin.get()
                              : (drawDetector ? drawDetector->bottom.get() : nullptr);
    if (shown && shown->object().parent()) {
        // The bin gets a copy because the original picture belongs to the table and is reset just
        // below for the next lantern.
        engine::Object& copy = world().Clone(shown->object(), shown->object().parent());
        copy.transform().SetPosition(shown->transform().position());
        ExecHandlers(GameEvent::Request_Abandon_Food, &copy);
    }
    RestoreMake();
}

bool MakeHuaDeng::RestoreMake() {
    if (dengXin) {
        kit::ResetClips(engine::Ref<engine::Object>(&dengXin->object()));
        dengXin->Reset();
    }
    if (huaDengMask) huaDengMask->UpdatePosStatic(false);
    if (drawDetector) {
        drawDetector->ResetState();
        // ResetState switches the detector's object off, so switching it on has to come after that
        // call.
        drawDetector->object().SetActive(true);
    }
    SetShown(tapArea, false);
    SetShown(dianZhi, false);
    SetShown(dengXingTools, false);
    SetShown(blankLantern, true);
    curMakeConfig.Reset();
    curStep = Step::Wait_Type;
    // Ends the automatic sending of the lantern that has just left; the next one starts its own
    // routine when it is lit.
    StopAllRoutines();
    // This is the answer to the event that all food was received; the direct callers ignore it.
    return false;
}

// ---- A lit lantern ----

void DoneHuaDeng::Init(const HuaDengConfig& made, HuaDengMask* mask) {
    // A copy, since the station resets its own config as soon as the lantern is handed over.
    config = made.Copy();
    huaDengMask = engine::Ref<HuaDengMask>(mask);
    if (huaDeng) huaDeng->Show(config.type);
}

void DoneHuaDeng::StopMask() {
    if (huaDengMask) huaDengMask->UpdatePosDynamic(posIndex, glm::vec2(0));
}

// Once in a slot of the basket the lantern has that slot's light, which
// follows it wherever it goes from there.
void DoneHuaDeng::LateUpdate() {
    if (!huaDengMask) return;
    // The slot is looked up each frame until the parent is one of the basket's roots, then kept: a
    // lantern under doneRoots[1] gets posIndex 2. Zero has to stay free to mean no slot yet. The
    // number is not looked up again, so the light stays with the lantern after it leaves the slot.
    if (posIndex == 0) {
        engine::Object* slot = object().parent();
        auto* basket = slot ? slot->GetInParent<ContainerDoneHuaDeng>() : nullptr;
        if (!basket) return;
        for (size_t i = 0; i < basket->doneRoots.size(); ++i)
            if (basket->doneRoots[i].get() == slot) InitMask(int(i) + 1);
        if (posIndex == 0) return;
    }
    const engine::Object& centre = maskRefNode ? *maskRefNode : object();
    huaDengMask->UpdatePosDynamic(posIndex, glm::vec2(centre.transform().position()));
}

void DoneHuaDeng::OnDestroy() {
    StopMask();
    DoneBase::OnDestroy();
}

std::string DoneHuaDeng::GetSendFoodNotifyID() const { return std::string(GameEvent::Request_Send_Hua_Deng); }

void DoneHuaDeng::OnTap() {
    // There is no other place to go from here: if no customer takes it, the lantern stays in the
    // basket.
    if (CanTap()) TrySendFood();
}

void DoneHuaDeng::OnDoubleTap() {
    if (!CanTap()) return;
    ExecHandlers(GameEvent::Request_Abandon_Food, &object());
    SetCanTap(false);
}

void ContainerDoneHuaDeng::OnStart() {
    Shelf::OnStart();
    AnswerOn(GameEvent::Check_Done_Hua_Deng_Pos, GameEvent::Add_One_Done_Hua_Deng);
}

void ContainerDoneHuaDeng::foodMoveFinished(kit::DoneBase& dish) {
    Shelf::foodMoveFinished(dish);
    // The level hears this in the station's name, not the basket's; a basket with no station above
    // it reports nothing.
    auto* station = object().GetInParent<MakeHuaDeng>(true);
    if (station) kit::Hook("OnHuaDengOutDone", *station, &dish.object());
}

// ---- The ordered lantern ----

std::string NeedHuaDeng::GetSendFoodNotifyID() const { return std::string(GameEvent::Request_Send_Hua_Deng); }

int NeedHuaDeng::GetFoodPrice() const {
    // Type 1 reads the first price and type 3 the third; any other type costs 0, which also keeps
    // the index inside the table.
    if (config.type < 1 || config.type > 3) return 0;
    return int(kHuaDengPrices[size_t(config.type - 1)].Now());
}

void NeedHuaDeng::ShowOptions() {
    if (huaDeng) huaDeng->Show(config.type);
}

DEFINE_COMPONENT(HuaDengGuide);
DEFINE_COMPONENT(MakeHuaDeng);
DEFINE_COMPONENT(DoneHuaDeng);
DEFINE_COMPONENT(ContainerDoneHuaDeng);
DEFINE_COMPONENT(NeedHuaDeng);

}  // namespace n2
