/*
 * Turns a stroke on the slab into a sugar picture, then into a plate that is served, parked or
 * binned. The slab's progress is read from three things: the shape in `curMakeConfig` (None until
 * a stroke is taken), whether `gunZi` shows (a scoop is under way), and the children of
 * `doneTransform` (a plate is waiting). `OnShapeRecognize` paints, `OnTapGun` starts the scoop,
 * and `OnMakeDone` builds the plate once the scoop ends. The plate frees the slab by raising
 * `Restore_TangHua_Make`, which `RestoreMake` answers. The ordered painting draws through the same
 * `TangHuaImage`, while the wheel only listens for customers and visitors.
 */
#include "stores/TangHua/stations/tang_hua.h"

#include "stores/TangHua/levels/level_tang_hua.h"
#include "stores/TangHua/stations/items.h"
#include "stores/TangHua/stations/tang_hua_guide.h"

#include "framework/ui/stroke_pad.h"
#include "framework/ui/ui_overlay.h"
#include "gamecore/bus/game_event.h"
#include "gameplay/customers/customer.h"
#include "gameplay/kit/answer.h"
#include "gameplay/kit/clips.h"
#include "gameplay/kit/cooker.h"
#include "gameplay/kit/effects.h"
#include "gameplay/kit/sound.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/running/game_logic.h"
#include "playerdata/localization/script_localization.h"

#include "actions/composite_actions.h"
#include "actions/instant_actions.h"
#include "actions/motion_actions.h"
#include "engine/scene/log.h"
#include "engine/scene/shown.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"

namespace tanghua {
namespace GameEvent = gamecore::GameEvent;
using gameplay::GameLogic;

// The price table has no row for None, so a shape's row is its enum value minus one. None answers
// grade 1 without touching the table.
int TangHuaUtil::GetTangHuaGrade(TangHuaShape shape) {
    if (shape == TangHuaShape::None) return 1;
    return kit::Grade(kShapePrices[int(shape) - 1].item);
}

// ---- The picture ----

const Sprites* TangHuaImage::PicturesOf(TangHuaShape shape) const {
    const Sprites* pictures[] = {&o, &u, &z, &m, &w, &s};  // in the order of kAllShapes
    return shape == TangHuaShape::None ? nullptr : pictures[int(shape) - 1];
}

void TangHuaImage::Show(TangHuaShape shape) {
    const Sprites* pictures = PicturesOf(shape);
    size_t grade = size_t(TangHuaUtil::GetTangHuaGrade(shape));
    // Grades count from 1: grade 3 needs at least three pictures and reads index 2. The null test
    // comes first because None has no list. On a miss the old sprite stays and the object is
    // neither shown nor hidden.
    if (!pictures || pictures->size() < grade || !(*pictures)[grade - 1]) {
        engine::log::Error("no sugar picture to show for the shape {}", engine::EnumName(shape));
        return;
    }
    if (auto* image = object().Get<engine::Image>()) {
        image->SetSprite((*pictures)[grade - 1]);
        // The size is taken from the sprite, so this has to follow `SetSprite`.
        image->SetNativeSize();
    }
    object().SetActive(true);
}

void TangHuaImage::Hide() { object().SetActive(false); }

// ---- The station ----

void MakeTangHua::OnCreate() { chanNode = std::make_unique<actions::CCNode>(); }

void MakeTangHua::OnStart() {
    engine::Ref<MakeTangHua> self(this);
    auto handle = [self](bool (*what)(MakeTangHua&)) {
        return [self, what](const gamecore::EventPayload&) { return self && what(*self); };
    };
    kit::AnswerWith(*this, GameEvent::NPC_Dian_Can, &MakeTangHua::OnNotifyNpcDianCan);
    kit::AnswerWith(*this, GameEvent::Tap_Src_Tang_Hua_Gun, &MakeTangHua::OnTapGun);
    kit::AnswerWith(*this, GameEvent::Restore_TangHua_Make, &MakeTangHua::RestoreMake);
    kit::AnswerWith(*this, GameEvent::Check_Guide_TangHua, &MakeTangHua::OnCheckGuideTangHua);
    kit::AnswerWith(*this, GameEvent::NPC_All_Food_Received, &MakeTangHua::OnNPCAllFoodReceived);
    kit::AnswerWith(*this, GameEvent::Game_End, &MakeTangHua::OnGameEnd);
    kit::BindTaps(tapArea, *this, &MakeTangHua::OnTap, &MakeTangHua::OnDoubleTap);
    // The pad keeps these callbacks, so each holds a Ref and tests it before use in case the
    // station is gone by then.
    if (drawDetector) {
        drawDetector->onBeginDraw = [self] {
            if (self) self->OnBeginDraw();
        };
        drawDetector->onStroke = [self](const framework::ui::StrokeMatch& result) {
            if (self) self->OnShapeRecognize(result);
        };
    }
    // Puts the slab in its waiting state whatever the scene left switched on: pad on, tap area
    // off, no shape.
    RestoreMake();
}

bool MakeTangHua::OnNotifyNpcDianCan() {
    if (auto* level = LevelTangHua::Running()) level->OnNpcDianCan(this);
    return false;
}

bool MakeTangHua::OnCheckGuideTangHua() {
    if (auto* level = LevelTangHua::Running()) level->OnCheckGuideTangHua(*this);
    return false;
}

// The story visitor has all its food: the painting at the slab goes.
bool MakeTangHua::OnNPCAllFoodReceived() {
    // `RestoreMake` only forgets the plate and does not remove it, so the plate has to be
    // destroyed here.
    if (doneTransform)
        for (auto& child : doneTransform->children()) world().Destroy(*child);
    return RestoreMake();
}

bool MakeTangHua::OnGameEnd() {
    StopAllRoutines();
    return false;
}

// The spatula is hidden too: a reset in the middle of a scoop would leave it standing over the slab.
bool MakeTangHua::RestoreMake() {
    // Stopping the scoop comes first: its last step calls `OnMakeDone`, which would put a plate on
    // a slab that has just been reset.
    chanNode->StopAllActions();
    if (effect) world().Destroy(*effect);
    effect = {};
    SetShown(chan, false);
    if (tangHua) tangHua->Hide();
    SetShown(gunZi, false);
    // The pad and the tap area take turns: only the pad is on while a stroke is awaited, only the
    // tap area once there is a painting or plate, and neither during the scoop.
    if (drawDetector) drawDetector->object().SetActive(true);
    if (tapArea) tapArea->object().SetActive(false);
    curMakeConfig.Reset();
    // Undoes the 1.05 growth from `OnTapGun`. The scale is set outright, not divided back, so 0.84
    // returns to exactly 0.8 and nothing builds up from one painting to the next.
    if (foodRoot) foodRoot->transform().SetLocalScale({1, 0.8f, 1});
    doneTangHua = {};
    return false;
}

void MakeTangHua::OnBeginDraw() {
    if (tangHuaGuide && tangHuaGuide->handMoveAnim) tangHuaGuide->handMoveAnim->SetActive(false);
}

TangHuaShape MakeTangHua::RecognizeShape(std::string_view id) {
    if (id == "Circle") return TangHuaShape::O;
    if (id == "U" || id == "U1") return TangHuaShape::U;
    for (TangHuaShape shape : {TangHuaShape::Z, TangHuaShape::M, TangHuaShape::W, TangHuaShape::S}) {
        std::string_view letter = engine::EnumName(shape);
        // Takes the letter alone or followed by 1 or 2: "Z", "Z1" and "Z2" give Z, while "Z3"
        // falls through to the error. An empty id fails the letter test, so `substr(1)` is never
        // reached with it.
        if (id.substr(0, 1) == letter && (id.size() == 1 || id.substr(1) == "1" || id.substr(1) == "2"))
            return shape;
    }
    engine::log::Error("the stroke was taken as '{}', which is no shape of the slab", id);
    return TangHuaShape::None;
}

void MakeTangHua::OnShapeRecognize(const framework::ui::StrokeMatch& result) {
    // The ink goes before any test, so a refused stroke does not stay on the slab either.
    if (drawDetector) drawDetector->ClearLines();
    if (!kit::CanCook()) return;
    TangHuaShape shape = result ? RecognizeShape(result.id) : TangHuaShape::None;
    auto* level = LevelTangHua::Running();
    // None is ruled out before the level is asked about a shape. `accepted` also implies a level,
    // which is why `level` is used below without another test.
    bool accepted = shape != TangHuaShape::None && level && level->IsShapeOpen(shape) &&
                    level->IsShapeValidCurrent(shape);
    if (!accepted) {
        framework::ui::UIOverlay::Instance().ShowCommonTips(
            playerdata::ScriptLocalization::tips_tang_hua_shape_error(), framework::ui::UIOverlay::kMiddleRow,
            1);
        return;
    }
    level->OnShapeRecognize(*this, shape);
    PaintTangHua(shape);
    ShowMakeEffect();
    kit::PlayOnce("audio|tang_hua");
}

void MakeTangHua::ShowMakeEffect() {
    if (effect) world().Destroy(*effect);
    effect = {};
    if (makeEffect && foodRoot)
        effect = engine::Ref<engine::Object>(&world().Instantiate(*makeEffect, foodRoot.get()));
    // The sugar settles where it was poured.
    if (tangHua) {
        // The first painting adds the component and later ones replay it, so the picture never
        // carries two.
        if (auto* squash = tangHua->object().Get<kit::FoodAddAnim>())
            squash->Play();
        else
            tangHua->object().Add<kit::FoodAddAnim>();
    }
}

void MakeTangHua::PaintTangHua(TangHuaShape shape) {
    if (tangHua) tangHua->Show(shape);
    // This shape is what lets `OnTapGun` and `OnDoubleTap` act. With the pad switched off below,
    // no second stroke can replace it before `RestoreMake`.
    curMakeConfig.shape = shape;
    OpenTapArea();
    if (drawDetector) drawDetector->object().SetActive(false);
}

bool MakeTangHua::OnTapGun() {
    // Refuses an empty slab, a scoop under way and a plate still waiting. The last test is needed
    // because `OnMakeDone` hides `gunZi` but leaves the shape set, so without it another tap on
    // the sticks would make a second plate from one painting.
    if (curMakeConfig.shape == TangHuaShape::None || kit::Shown(gunZi) ||
        (doneTransform && doneTransform->childCount() > 0))
        return false;
    SetShown(gunZi, true);
    if (foodRoot) foodRoot->transform().SetLocalScale(foodRoot->transform().localScale() * 1.05f);
    PlayChanAnim();
    return false;
}

void MakeTangHua::PlayChanAnim() {
    // Closed during the scoop, so a double tap cannot bin the painting while it is being lifted.
    if (tapArea) tapArea->object().SetActive(false);
    // Without a spatula there is nothing to wait for, and the plate is made at once.
    if (!chan) return OnMakeDone();
    SetShown(chan, true);
    chanNode->StopAllActions();
    // The last scoop left the spatula at its end pose, so the start is set each time. From here it
    // goes 30 to the left and 84 along y while turning 45 degrees.
    chan->transform().SetLocalPosition({-12, -384, 0});
    chan->transform().SetLocalEulerAngles({0, 0, 0});
    chanNode->CombineGameObject(chan.get());
    float seconds = GameLogic::Is(&GameLogic::isInstantMake) ? kInstantScoopSeconds : kScoopSeconds;
    engine::Ref<MakeTangHua> self(this);
    // The move and the turn run together over the same time; the callback follows when both are
    // over.
    chanNode->RunAction(actions::CCSequence::Create(
        actions::CCSpawn::Create(std::make_shared<actions::CCMoveTo>(seconds, actions::CCPoint(-42, -300)),
                                 std::make_shared<actions::CCRotateTo3D>(seconds, 0, 0, 45)),
        std::make_shared<actions::CCCallFunc>([self] {
            if (!self) return;
            SetShown(self->chan, false);
            self->OnMakeDone();
        })));
}

void MakeTangHua::OpenTapArea() {
    if (!tapArea) return;
    tapArea->object().SetActive(true);
    tapArea->ResetTapState();
}

void MakeTangHua::OnMakeDone() {
    OpenTapArea();
    if (tangHua) tangHua->Hide();
    SetShown(gunZi, false);
    if (!doneTemplate || !doneTransform) return;
    engine::Object& made = world().Instantiate(*doneTemplate, doneTransform.get());
    doneTangHua = engine::Ref<DoneTangHua>(made.Get<DoneTangHua>());
    if (!doneTangHua) return;
    // The shape goes in before the level is told, so `OnTangHuaDone` gets a plate that already
    // knows what it is.
    doneTangHua->InitUI(curMakeConfig);
    doneTangHua->PlayNormalAddAnim();
    if (auto* level = LevelTangHua::Running()) level->OnTangHuaDone(*this, *doneTangHua);
    kit::PlayOnce("audio|bbq_done");
}

void MakeTangHua::OnTap() {
    // Does nothing while there is only a painting. After `RestoreMake` clears the reference, taps
    // on the slab no longer reach a plate that moved to the basket.
    if (doneTangHua) doneTangHua->OnTap();
}

void MakeTangHua::OnDoubleTap() {
    if (doneTangHua) return doneTangHua->OnDoubleTap();
    if (curMakeConfig.shape == TangHuaShape::None || kit::Shown(gunZi) || !tangHua) return;
    // A copy of the picture flies to the bin, and the slab is free at once.
    engine::Object& copy = world().Clone(tangHua->object(), tangHua->object().parent());
    // The copy is taken before `RestoreMake` hides the original, and the station keeps its own
    // picture for the next stroke.
    ExecHandlers(GameEvent::Request_Abandon_Food, &copy);
    RestoreMake();
}

void MakeTangHua::OnDestroy() {
    GameEventBehaviour::OnDestroy();
    chanNode->StopAllActions();
}

// ---- The plate ----

void DoneTangHua::InitUI(const TangHuaConfig& made) {
    // A copy, so resetting `curMakeConfig` for the next painting leaves this plate's shape alone.
    config = made.Copy();
    if (tangHua) tangHua->Show(config.shape);
}

std::string DoneTangHua::GetSendFoodNotifyID() const { return std::string(GameEvent::Request_Send_TangHua); }

void DoneTangHua::OnTap() {
    if (!CanTap()) return;
    if (TrySendFood()) {
        // A plate served from the basket must not reset the slab, where the next painting may
        // already be under way.
        if (!isInContainer) ExecHandlers(GameEvent::Restore_TangHua_Make);
    } else if (isInContainer ||
               !kit::SendToShelf(*this, GameEvent::Check_Done_TangHua_Pos, GameEvent::Add_One_Done_TangHua)) {
        // Nobody took it and it did not move, so nothing is reset and the guide is not asked to
        // look again. A plate left at the slab goes on blocking `OnTapGun`.
        return;
    } else {
        isInContainer = true;
        ExecHandlers(GameEvent::Restore_TangHua_Make);
    }
    ExecHandlers(GameEvent::Check_Guide_TangHua);
}

void DoneTangHua::OnDoubleTap() {
    if (!CanTap()) return;
    ExecHandlers(GameEvent::Request_Abandon_Food, &object());
    // Keeps a further tap from serving or binning the same plate again.
    SetCanTap(false);
    if (!isInContainer) ExecHandlers(GameEvent::Restore_TangHua_Make);
    ExecHandlers(GameEvent::Check_Guide_TangHua);
}

void ContainerDoneTangHua::OnStart() {
    Shelf::OnStart();
    // These must be the same two events that `DoneTangHua::OnTap` passes to `SendToShelf`, or
    // plates would not find this basket.
    AnswerOn(GameEvent::Check_Done_TangHua_Pos, GameEvent::Add_One_Done_TangHua);
}

// ---- The ordered painting ----

std::string NeedTangHua::GetSendFoodNotifyID() const { return std::string(GameEvent::Request_Send_TangHua); }

int NeedTangHua::GetFoodPrice() const {
    // None has no row in the price table, so it is priced at 0 before the lookup.
    if (config.shape == TangHuaShape::None) return 0;
    return int(kShapePrices[int(config.shape) - 1].Now());
}

void NeedTangHua::ShowOptions() {
    if (tangHua) tangHua->Show(config.shape);
}

// ---- The wheel ----

void TangHuaZhuanPan::OnStart() {
    // A generator of its own, seeded from the game's: the same seed turns the
    // same wheel, and its turns draw nothing from the orders' numbers.
    random_.Seed(world().random().Next());
    kit::AnswerWithPayload<gameplay::CustomerBase*>(*this, GameEvent::Customer_Entry_Move_Finished,
                                                    &TangHuaZhuanPan::OnCustomerEntryMoveFinished);
    kit::AnswerWithPayload<gameplay::CustomerBase*>(*this, GameEvent::NPC_Dian_Can,
                                                    &TangHuaZhuanPan::OnNPCDianCan);
}

// A seated customer whose order, about to show, holds a painting turns the
// wheel on its side: the level keeps the order for when it shows.
bool TangHuaZhuanPan::OnCustomerEntryMoveFinished(gameplay::CustomerBase* seated) {
    // The cast gives null for a null payload as well as for a customer of another kind; both are
    // passed over.
    auto* customer = dynamic_cast<gameplay::NormalCustomer*>(seated);
    auto* level = GameLogic::CurrentLevel();
    if (!customer || !level) return false;
    for (auto& dish : level->GetNormalCustomerOrder(customer->entryIndex)) {
        if (dish.type == gamecore::FoodType::TangHua) {
            OnRequestAnim(customer->object().transform().localPosition().x);
            // One painting is enough: an order with two still asks for a single turn.
            break;
        }
    }
    return false;
}

bool TangHuaZhuanPan::OnNPCDianCan(gameplay::CustomerBase* visitor) {
    if (visitor) OnRequestAnim(visitor->object().transform().localPosition().x);
    return false;
}

void TangHuaZhuanPan::OnRequestAnim(float posX) {
    // A negative x belongs to the left wheel; 0 and above to the right one. A request during a
    // turn is dropped, not queued.
    if ((posX < 0) == isLeft && !isInAnim) StartRoutine(RunAnim());
}

engine::Routine TangHuaZhuanPan::RunAnim() {
    isInAnim = true;
    kit::PlayClip(skeletonAnim, "zhuan", {.loop = true, .speed = 4, .reset = true});
    co_await engine::Wait(0.9835f);
    // The number indexes both tables below, so its range has to match their length of three.
    int settle = random_.Range(0, 3);
    static constexpr std::string_view kSettles[] = {"weizhi_1", "weizhi_2", "weizhi_3"};
    static constexpr float kSettleSeconds[] = {2, 1.5f, 1.833f};
    kit::PlayClip(skeletonAnim, kSettles[settle], {.speed = 3});
    // The table holds lengths at speed 1 and the clip plays at speed 3, so the second one, 1.5 s,
    // is waited out in 0.5 s. Only then may the wheel be turned again.
    co_await engine::Wait(kSettleSeconds[settle] / 3);
    isInAnim = false;
}

DEFINE_COMPONENT(TangHuaImage);
DEFINE_COMPONENT(MakeTangHua);
DEFINE_COMPONENT(SrcTangHuaGunZi);
DEFINE_COMPONENT(DoneTangHua);
DEFINE_COMPONENT(ContainerDoneTangHua);
DEFINE_COMPONENT(NeedTangHua);
DEFINE_COMPONENT(TangHuaZhuanPan);

}  // namespace tanghua
