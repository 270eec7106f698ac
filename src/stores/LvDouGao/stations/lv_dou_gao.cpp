/*
 * Takes a mung-bean cake from the bean pot through the tray to one plate, where it is topped,
 * stamped and matched to an order. Taps reach the station, which passes them to the front plate;
 * the plate accepts or refuses by its curType and curShape. The order is fixed: a bare cake first,
 * then at most one of T1 and T2, then the stamp, then P1. Both fields change at the tap, while
 * pictures may follow later from a routine, so checks made in between already see the new state.
 * Level hooks go out through the station and carry the plate.
 */
#include "stores/LvDouGao/stations/lv_dou_gao.h"

#include "stores/LvDouGao/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gamecore/level/level_table.h"
#include "gameplay/kit/answer.h"
#include "gameplay/kit/clips.h"
#include "gameplay/kit/cook_sounds.h"
#include "gameplay/kit/kinds.h"
#include "gameplay/kit/level_hook.h"
#include "gameplay/kit/poses.h"
#include "gameplay/kit/sound.h"
#include "gameplay/running/game_logic.h"

#include "engine/anim/tweens.h"
#include "engine/scene/shown.h"
#include "engine/scene/world.h"

namespace lvdougao {
namespace {

// The pot's first tutorial batch cooks this long, whatever the grade.
constexpr float kGuideSeconds = 3;

DoneLvDouGao* PlateOf(engine::Object* object) { return object ? object->Get<DoneLvDouGao>() : nullptr; }

// The tutorial tells a plain cake from a topped one, and the extra's hint
// waits for a cake topped 1 and stamped 1.
[[maybe_unused]] const bool conditions = [] {
    // Stamping leaves curType alone, so an untopped cake still counts as plain after it has its
    // shape.
    gamecore::RegisterStepCondition("lvDouGaoPlain", [](engine::Component*, engine::Object* plate) {
        auto* cake = PlateOf(plate);
        return cake && cake->curType == LvDouGaoType::T0;
    });
    // None is ruled out as well as T0, or an empty plate would pass as topped.
    gamecore::RegisterStepCondition("lvDouGaoTopped", [](engine::Component*, engine::Object* plate) {
        auto* cake = PlateOf(plate);
        return cake && cake->curType != LvDouGaoType::T0 && cake->curType != LvDouGaoType::None;
    });
    // curShape is set when the stamp is tapped, so this can hold before the shaped picture
    // appears.
    gamecore::RegisterStepCondition("lvDouGaoT1S1", [](engine::Component*, engine::Object* plate) {
        auto* cake = PlateOf(plate);
        return cake && cake->curType == LvDouGaoType::T1 && cake->curShape == LvDouGaoShape::S1;
    });
    return true;
}();

void Hook(std::string_view hook, MakeLvDouGao& make, DoneLvDouGao& plate) {
    kit::Hook(hook, make, &plate.object());
}

}  // namespace

// ---- The station ----

kit::StationPlan MakeLvDouGao::Describe() const {
    return {.dish = gamecore::FoodType::LvDouGao,
            .order = kit::SlotOrder::FromFirst,
            .sourceEvent = std::string(GameEvent::Tap_Src_LvDou),
            .plates = &doneItemsRoot,
            .plateOrder = kit::SlotOrder::FromFirst,
            .refillEvent = std::string(GameEvent::Request_Fill_LvDouGao_Pan),
            .hooksRushStart = true};
}

void MakeLvDouGao::OnCreate() {
    Station::OnCreate();
    kit::OpenPlates(doneItemsRoot, {}, kit::SlotOrder::FromFirst);
}

void MakeLvDouGao::OnStart() {
    Station::OnStart();
    kit::AnswerWith(*this, GameEvent::Tap_Src_LvDouGao, &MakeLvDouGao::OnTapSrcLvDouGao);
    kit::AnswerWith(*this, GameEvent::Tap_Src_LvDouGao_T1, &MakeLvDouGao::OnTapSrcT1);
    kit::AnswerWith(*this, GameEvent::Tap_Src_LvDouGao_T2, &MakeLvDouGao::OnTapSrcT2);
    kit::AnswerWith(*this, GameEvent::Tap_Src_LvDouGao_S1, &MakeLvDouGao::OnTapSrcS1);
    kit::AnswerWith(*this, GameEvent::Tap_Src_LvDouGao_S2, &MakeLvDouGao::OnTapSrcS2);
    kit::AnswerWith(*this, GameEvent::Tap_Src_LvDouGao_P1, &MakeLvDouGao::OnTapSrcP1);
}

bool MakeLvDouGao::OnTapSrcLvDouGao() {
    // Goes without TapOption's hint: with a plate present, a refusal here means it cannot take a
    // cake, and the hint plays only for a plate that can.
    DoneLvDouGao* plate = Plate();
    return plate && plate->AddLvDouGao(*this);
}

template <class Add>
bool MakeLvDouGao::TapOption(Add add) {
    // add must leave the plate unchanged when it returns false, since the tap then counts as
    // refused and may play the hint.
    DoneLvDouGao* plate = Plate();
    if (plate && add(*plate)) return true;
    CheckNoLvDouGaoHint();
    return false;
}

bool MakeLvDouGao::OnTapSrcT1() {
    return TapOption([this](DoneLvDouGao& plate) { return plate.AddT1(*this); });
}

bool MakeLvDouGao::OnTapSrcT2() {
    return TapOption([this](DoneLvDouGao& plate) { return plate.AddT2(*this); });
}

bool MakeLvDouGao::OnTapSrcS1() {
    return TapOption([this](DoneLvDouGao& plate) { return plate.SetShape(LvDouGaoShape::S1, *this); });
}

bool MakeLvDouGao::OnTapSrcS2() {
    return TapOption([this](DoneLvDouGao& plate) { return plate.SetShape(LvDouGaoShape::S2, *this); });
}

bool MakeLvDouGao::OnTapSrcP1() {
    return TapOption([](DoneLvDouGao& plate) { return plate.AddP1(); });
}

LvDouGaoGuo* MakeLvDouGao::guo() const {
    // The first bean pot among the cookers, or null when there is none. The level's first lesson
    // sets its quick-cook flag on the pot returned here.
    for (kit::Cooker* cooker : Cookers())
        if (auto* pot = dynamic_cast<LvDouGaoGuo*>(cooker)) return pot;
    return nullptr;
}

DoneLvDouGao* MakeLvDouGao::Plate() const {
    auto plates = Plates();
    // Every tap works on this one plate, and callers must handle null when none is open.
    return plates.empty() ? nullptr : plates.front();
}

void MakeLvDouGao::CheckNoLvDouGaoHint() const {
    DoneLvDouGao* plate = Plate();
    // The hint plays when the plate waits for a cake and the tray has one to give; otherwise the
    // refused tap passes without it.
    if (plate && plate->IsCanAddLvDouBing() && srcLvDouGao && srcLvDouGao->CheckIsCanUse() &&
        srcLvDouGaoHintAnim)
        srcLvDouGaoHintAnim->Play(1);
}

// The visitor's meal ends: the pot empties and a fresh plate replaces the old one.
void MakeLvDouGao::OnNpcAllFoodReceived() {
    for (kit::Cooker* cooker : Cookers()) cooker->RestoreMake();
    for (const auto& holder : doneItemsRoot) {
        // Holders that are empty or switched off are passed over, so no plate is made in a place
        // that is not open.
        if (!holder || !holder->object().activeSelf()) continue;
        // The old plate has to go first, so that the check below finds the holder empty. Pointers
        // to the old plate must not be used after this.
        holder->DestroyInstance();
        holder->CheckInstanceAnyway();
    }
}

// ---- The bean pot ----

kit::Recipe LvDouGaoGuo::Describe() const {
    return {.cookSeconds = kBeanSeconds,
            .burnSeconds = kBurnSeconds,
            .sounds = kit::kFrySounds,
            .doneHook = "OnLvDouZhuDone"};
}

kit::CookPoses LvDouGaoGuo::NamePoses() const {
    // A grade digit of 2 gives "lv2_cooking", "lv2_done" and "lv2_hu".
    std::string set = "lv" + kit::GradeDigit(kLvDouGaoGuo);
    return {.cooking = set + "_cooking", .done = set + "_done", .burnt = set + "_hu", .burntLoops = false};
}

// The tutorial's batch cooks in the short time, and only that one.
engine::Routine LvDouGaoGuo::Making() {
    // Set afresh for each batch, before the base routine runs; otherwise the lesson's 3 s would
    // carry over to the next batch in place of the grade's 7, 5 or 3.
    cookTime = isAccelerateForGuide ? kGuideSeconds : kBeanSeconds.Now();
    isAccelerateForGuide = false;
    return PosedCooker::Making();
}

// ---- The tray ----

kit::TrayPlan SrcLvDouGao::Describe() const {
    return {.fillEvent = std::string(GameEvent::Request_Fill_Src_LvDouGao),
            .takeEvent = std::string(GameEvent::Tap_Src_LvDouGao),
            .filledHook = "OnSrcLvDouGaoFillSuc",
            .fillsUp = true};
}

// Only the places the pot's grade opens hold cakes.
void SrcLvDouGao::OnCreate() {
    TrayStock::OnCreate();
    size_t places = size_t(kTrayPlaces.Now());
    // Extra places are hidden before the list is cut, while it still refers to them. With four in
    // the scene and a count of 2, places 2 and 3 are hidden and the list keeps 0 and 1.
    for (size_t i = places; i < openItemsList.size(); ++i) SetShown(openItemsList[i], false);
    if (openItemsList.size() > places) openItemsList.resize(places);
}

// A batch lands all at once: one bounce and one sound, after its last cake.
void SrcLvDouGao::OnFilled(engine::Object& slot) {
    auto at = std::find_if(openItemsList.begin(), openItemsList.end(),
                           [&](auto& item) { return item.get() == &slot; });
    // Looks from the filled slot to the end. When slots 0, 1 and 2 fill in turn, the first two
    // return early because a later one is still hidden, and slot 2 gives the bounce. A slot that
    // is no longer in the list is ignored.
    if (at == openItemsList.end() || !std::all_of(at, openItemsList.end(), kit::Shown)) return;
    if (hintAnim) hintAnim->Play(1);
    kit::PlayOnce(kit::kTapSound);
}

// ---- The shaped cake's picture ----

void LvDouGaoTypesRoot::SetType(LvDouGaoType aType, LvDouGaoShape aShape) {
    // T1 with S2 gives row 1, column 1 of two columns: 1 * 2 + 1 = 3, which is t1s2. The list's
    // order must keep to this.
    type = aType;
    shape = aShape;
    // A row a topping, the first one T0, and a picture in it for each stamp.
    kit::ShowKindAt(object(), int(type), int(shape) - 1, 2, {t0s1, t0s2, t1s1, t1s2, t2s1, t2s2});
}

// ---- The stamp ----

void LvDouGaoGaiAnim::OnCreate() { oriScale_ = transform().localScale(); }

void LvDouGaoGaiAnim::OnEnable() {
    // Showing the stamp is enough to start it: SetShape switches the object on and calls nothing
    // else on it.
    if (isPlayOnEnable) Play();
}

void LvDouGaoGaiAnim::Play() {
    // Tweens left from an earlier run would pull at the same position, scale and alpha as the new
    // ones.
    for (auto* tween : object().GetAll<engine::Tween>()) world().DestroyNow(*tween);
    // The empty type_identity argument tells the lambda which tween to add.
    auto add = [this]<class T>(std::type_identity<T>, auto from, auto to, float delay, float duration,
                               bool rewind) {
        auto& tween = object().Add<T>();
        tween.from = from;
        tween.to = to;
        tween.delay = delay;
        tween.duration = duration;
        tween.destroyOnFinish = true;
        // Rewinding puts the starting value on at once. Just the first tween of each kind does so;
        // if the later ones did, the stamp would jump to their starting values before their delays
        // were over.
        if (rewind) tween.Rewind();
    };
    using Move = std::type_identity<engine::TweenPosition>;
    using Scale = std::type_identity<engine::TweenScale>;
    using Fade = std::type_identity<engine::TweenAlpha>;
    // Both sizes come from the scale saved at creation, so repeated stamps do not drift in size.
    glm::vec3 big = oriScale_ * maxScale, small = oriScale_ * minScale;
    // The stamp drops over 0 to 0.1 s, swells from 0.05 to 0.1, squeezes until 0.15 and is back to
    // size at 0.2. It rests until 0.25, then lifts and fades out by 0.35.
    add(Move{}, fromPos, toPos, 0, 0.1f, true);
    add(Fade{}, 0.f, 1.f, 0, 0.01f, true);
    add(Scale{}, oriScale_, big, 0.05f, 0.05f, true);
    add(Scale{}, big, small, 0.1f, 0.05f, false);
    add(Scale{}, small, oriScale_, 0.15f, 0.05f, false);
    add(Move{}, toPos, fromPos, 0.25f, 0.1f, false);
    add(Fade{}, 1.f, 0.f, 0.25f, 0.1f, false);
}

// ---- The plate ----

bool DoneLvDouGao::AddLvDouGao(MakeLvDouGao& make) {
    if (!IsCanAddLvDouBing()) return false;
    // The type is set before the hook, so a step condition that looks at the plate finds a plain
    // cake.
    curType = LvDouGaoType::T0;
    Land(t0BeforeShape);
    Hook("OnDoneLvDouGaoFillSuc", make, *this);
    return true;
}

bool DoneLvDouGao::AddTopping(MakeLvDouGao& make, LvDouGaoType topping) {
    // An empty plate fails on its type, a topped cake too, and a stamped one on its shape. The
    // bare picture must also be showing.
    if (curType != LvDouGaoType::T0 || curShape != LvDouGaoShape::None || !kit::Shown(t0BeforeShape))
        return false;
    curType = topping;
    Land(topping == LvDouGaoType::T1 ? t1BeforeShape : t2BeforeShape);
    if (topping == LvDouGaoType::T1) Hook("OnLvDouGaoT1Selected", make, *this);
    return true;
}

bool DoneLvDouGao::SetShape(LvDouGaoShape shape, MakeLvDouGao& make) {
    if (!HasFood() || curShape != LvDouGaoShape::None) return false;
    // Taken at the tap, so a second stamp or a late topping is refused while the stamp is still
    // coming down.
    curShape = shape;
    SetShown(shape == LvDouGaoShape::S1 ? gaiZhangAnim1 : gaiZhangAnim2, true);
    StartRoutine(GaiZhangProcess(engine::Ref<MakeLvDouGao>(&make)));
    return true;
}

// The stamp comes down: the cake takes its shape a moment later, and can be
// served from then on; the level hears when the stamp has lifted.
engine::Routine DoneLvDouGao::GaiZhangProcess(engine::Ref<MakeLvDouGao> make) {
    kit::PlayClip(feiJianAnim, "animation");
    // By 0.2 s the stamp is down and back to its own size, so it covers the change of picture.
    co_await engine::Wait(0.2);
    kit::PlayOnce("audio|add_pei_liao");
    // Hides every unshaped picture, because AddTopping does not itself take the bare cake's away.
    for (auto* unshaped : {&t0BeforeShape, &t1BeforeShape, &t2BeforeShape}) SetShown(*unshaped, false);
    if (typesRoot) typesRoot->SetType(curType, curShape);
    co_await engine::Wait(0.2);
    PlayNormalAddAnim();
    // At 0.4 s in all, past the stamp's last tween at 0.35 s. The station is tested because it may
    // have gone during the waits.
    if (make) Hook("OnLvDouGaoShapeFinished", *make, *this);
}

bool DoneLvDouGao::AddP1() {
    if (curShape == LvDouGaoShape::None || kit::Shown(p1)) return false;
    Land(p1);
    return true;
}

void DoneLvDouGao::Reset() {
    HeldPlate::Reset();
    // A stamping still under way would otherwise resume on the emptied plate, sound its effect and
    // report a finished shape.
    StopAllRoutines();
    // The faded stamps are still switched on until here; hiding them lets the next SetShape enable
    // them and so play them again.
    for (auto* part :
         {&t0BeforeShape, &t1BeforeShape, &t2BeforeShape, &p1, &smoke, &gaiZhangAnim1, &gaiZhangAnim2})
        SetShown(*part, false);
    if (typesRoot) typesRoot->SetType(LvDouGaoType::None, LvDouGaoShape::None);
    kit::ResetClips(feiJianAnim, false);
    curType = LvDouGaoType::None;
    curShape = LvDouGaoShape::None;
}

// ---- The ordered cake ----

void NeedLvDouGao::ShowOptions() {
    // Type and shape are drawn by this picture, while Marks covers P1 alone.
    if (typesRoot) typesRoot->SetType(config.type, config.shape);
    Super::ShowOptions();
}

kit::OrderPlan NeedLvDouGao::Describe() const {
    // The price goes by the stamp, and any shape but S1 takes the second price. T1 and T2 add
    // nothing: at first grades an S1 cake is 5, and P1 is marked at 3 more.
    return {.sendEvent = std::string(GameEvent::Request_Send_LvDouGao),
            .price = config.shape == LvDouGaoShape::S1 ? kShape1Price : kShape2Price,
            .counter = "Make_Many_LvDouGao"};
}

std::vector<kit::MarkedOption> NeedLvDouGao::Marks() const {
    return {{config.haveP1, &p1, kCakeP1Price.Now()}};
}

DEFINE_COMPONENT(MakeLvDouGao);
DEFINE_COMPONENT(LvDouGaoGuo);
DEFINE_COMPONENT(SrcLvDouGao);
DEFINE_COMPONENT(LvDouGaoTypesRoot);
DEFINE_COMPONENT(LvDouGaoGaiAnim);
DEFINE_COMPONENT(DoneLvDouGao);
DEFINE_COMPONENT(NeedLvDouGao);
DEFINE_COMPONENT(SrcLvDou);
DEFINE_COMPONENT(SrcLvDouGaoT1);
DEFINE_COMPONENT(SrcLvDouGaoT2);
DEFINE_COMPONENT(SrcLvDouGaoS1);
DEFINE_COMPONENT(SrcLvDouGaoS2);
DEFINE_COMPONENT(SrcLvDouGaoP1);

}  // namespace lvdougao
