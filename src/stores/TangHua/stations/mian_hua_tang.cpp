/*
 * Makes, dresses and serves cotton candy. A tap on a source sends an event to the station: sugar
 * starts a machine, while a topping or wrapping is offered to the finished candies in slot order.
 * A machine runs Making or DoMakeInstant, then creates the candy from doneTemplate. The candy
 * slides out, becomes tappable and only then tells the level it is done. The machine's sugar
 * events also hide and show the scoop at the source.
 */
#include "stores/TangHua/stations/mian_hua_tang.h"

#include "stores/TangHua/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/answer.h"
#include "gameplay/kit/clips.h"
#include "gameplay/kit/level_hook.h"
#include "gameplay/kit/sound.h"

#include "actions/composite_actions.h"
#include "actions/instant_actions.h"
#include "actions/motion_actions.h"
#include "engine/scene/shown.h"
#include "engine/scene/world.h"

namespace tanghua {
namespace GameEvent = gamecore::GameEvent;

// ---- The station ----

kit::StationPlan MakeMianHuaTang::Describe() const {
    // The source event must be the one SrcMianHuaTang::OnTap sends, or a tap on the sugar would
    // start no machine.
    return {.dish = gamecore::FoodType::MianHuaTang,
            .slotsItem = kMianHuaTangGuo,
            .sourceEvent = std::string(GameEvent::Tap_Src_Mian_Hua_Tang)};
}

// Looks the candies up afresh at each call, so no list has to be kept in step with serving and
// discarding. Machines without a candy are skipped, but a candy that is still sliding out is
// included; its own Add refuses it.
std::vector<DoneMianHuaTang*> MakeMianHuaTang::Candies() const {
    std::vector<DoneMianHuaTang*> candies;
    for (kit::Cooker* machine : Cookers())
        if (machine->contentRoot)
            if (auto* candy = machine->contentRoot->GetInChildren<DoneMianHuaTang>())
                candies.push_back(candy);
    return candies;
}

void MakeMianHuaTang::OnStart() {
    Station::OnStart();
    kit::AnswerWith(*this, GameEvent::Tap_Src_Mian_Hua_Tang_Pei_Liao,
                    &MakeMianHuaTang::OnNotifyTapSrcPeiLiao);
    kit::AnswerWith(*this, GameEvent::Tap_Src_Mian_Hua_Tang_Bao_Zhuang,
                    &MakeMianHuaTang::OnNotifyTapSrcBaoZhuang);
}

// A topping onto the first candy that takes it; the tap is used up either way.
bool MakeMianHuaTang::OnNotifyTapSrcPeiLiao() {
    // AddPeiLiao both tests and acts, so the loop must stop at the first true or one tap would put
    // toppings on several candies.
    for (DoneMianHuaTang* candy : Candies())
        if (candy->AddPeiLiao()) break;
    return true;
}

bool MakeMianHuaTang::OnNotifyTapSrcBaoZhuang() {
    for (DoneMianHuaTang* candy : Candies())
        if (candy->AddBaoZhuang()) break;
    return true;
}

// ---- One machine ----

kit::Recipe MakeMianHuaTangItem::Describe() const {
    return {.cookSeconds = kFlossSeconds,
            .sounds = {
                .begin = "audio|zheng_begin", .working = "audio|zheng_working", .done = "audio|zheng_done"}};
}

// The sugar's grade colours the floss: pink, then pink turning blue, then blue, white and pink.
void MakeMianHuaTangItem::OnCreate() {
    int t = kit::Grade(kMianHuaTangTang);
    // The grade is held within the list: with three animations, grade 0 takes the first and grade
    // 5 the third. The colours below go by the unclamped grade, where anything but 2 or 3 is pink.
    if (!tangAnimations.empty())
        tangAnimation = tangAnimations[size_t(std::clamp(t, 1, int(tangAnimations.size())) - 1)];
    // The six phases' colours, in order.
    auto phases = [this](std::array<std::string_view, 6> anims) {
        cookingAnim1 = anims[0], cookingAnim2 = anims[1], cookingAnim3 = anims[2];
        cookingAnim4 = anims[3], cookingAnim5 = anims[4], cookingAnim6 = anims[5];
    };
    switch (t) {
        case 2:
            fangTangAnim = "fangtang_blue";
            phases({"cooking_pink", "cooking_pink", "cooking_pink", "cooking_blue", "cooking_blue",
                    "cooking_blue"});
            break;
        case 3:
            fangTangAnim = "fangtang_white";
            phases({"cooking_blue", "cooking_blue", "cooking_white", "cooking_white", "cooking_pink",
                    "cooking_pink"});
            break;
        default:
            fangTangAnim = "fangtang_pink";
            phases({"cooking_pink", "cooking_pink", "cooking_pink", "cooking_pink", "cooking_pink",
                    "cooking_pink"});
    }
    Cooker::OnCreate();
}

// Gives pointers to the machine's own strings, not copies. Making reads them across its waits, so
// the names must stay unchanged while a batch spins.
std::array<const std::string*, 6> MakeMianHuaTangItem::CookingAnims() const {
    return {&cookingAnim1, &cookingAnim2, &cookingAnim3, &cookingAnim4, &cookingAnim5, &cookingAnim6};
}

// Both ways of making begin here. The start event takes the scoop away from the source, so each of
// them has to send the finish event after kSugarSeconds.
void MakeMianHuaTangItem::TakeSugar() {
    BeginMaking();
    ExecHandlers(GameEvent::Mian_Hua_Tang_Add_Tang_Start);
    kit::PlayClip(guoAnimation, fangTangAnim);
}

engine::Routine MakeMianHuaTangItem::Making() {
    TakeSugar();
    co_await engine::Wait(kSugarSeconds);
    ExecHandlers(GameEvent::Mian_Hua_Tang_Add_Tang_Finish);
    StartWorkingSound();
    SetShown(tangAnimation, true);
    // The clip's speed is inverse to the cook time, so the sugar animation keeps pace with the
    // spin: half the time plays it twice as fast.
    kit::PlayClip(tangAnimation, "cooking", {.speed = 5.36f / cookTime, .reset = true});
    const std::string* previous = nullptr;
    // Each phase lasts a sixth of the cook time. At grade 2 with a cookTime of 6 s, pink starts at
    // 0 s and runs on through three phases, and blue starts at 3 s; the other four passes only
    // wait.
    for (const std::string* anim : CookingAnims()) {
        // A colour that goes on is not started again.
        if (!previous || *anim != *previous) kit::PlayClip(guoAnimation, *anim, {.loop = true});
        previous = anim;
        co_await engine::Wait(cookTime / 6);
    }
    kit::PlayClip(guoAnimation, "standby");
    kit::ResetClips(tangAnimation, false);
    curState = kit::CommonMakeState::Done;
    StopWorkingSound();
    kit::PlayOnce(recipe.sounds.done);
    OnMakeDone();
}

// The instant prop skips the six phases and the working sound, but sugar still takes its half
// second and both scoop events are still sent.
engine::Routine MakeMianHuaTangItem::DoMakeInstant() {
    TakeSugar();
    co_await engine::Wait(kSugarSeconds);
    ExecHandlers(GameEvent::Mian_Hua_Tang_Add_Tang_Finish);
    ShowInstantEffect();
    kit::PlayClip(guoAnimation, "standby");
    curState = kit::CommonMakeState::Done;
    kit::PlayOnce(recipe.sounds.done);
    OnMakeDone();
}

void MakeMianHuaTangItem::OnMakeDone() {
    engine::Object* made = PutIn(doneTemplate);
    // Without a made object, or with one that lacks the component, no slide starts and the level
    // hears nothing.
    if (auto* candy = made ? made->Get<DoneMianHuaTang>() : nullptr) candy->OnMakeDone();
}

void MakeMianHuaTangItem::RestoreMake() {
    Cooker::RestoreMake();
    kit::PlayClip(guoAnimation, "standby", {.loop = true});
    kit::ResetClips(tangAnimation, false);
}

// ---- One cotton candy ----

void DoneMianHuaTang::OnCreate() { node = std::make_unique<actions::CCNode>(); }

std::string DoneMianHuaTang::GetSendFoodNotifyID() const {
    return std::string(GameEvent::Request_Send_Mian_Hua_Tang);
}

MianHuaTangConfig DoneMianHuaTang::GetConfig() const { return {kit::Shown(peiLiao), kit::Shown(baoZhuang)}; }

void DoneMianHuaTang::OnMakeDone() {
    // Taps are off during the slide, which also makes Add and OnDoubleTap refuse the candy until
    // it has reached its place.
    SetCanTap(false);
    object().transform().SetLocalPosition({60, 106, 0});
    // Clears whatever the node was still running before it is bound to the candy, so that two
    // moves cannot pull at it together.
    node->StopAllActions();
    node->CombineGameObject(&object());
    engine::Ref<DoneMianHuaTang> self(this);
    node->RunAction(actions::CCSequence::Create(
        std::make_shared<actions::CCMoveTo>(kSlideSeconds, actions::CCPoint(-66, 127)),
        std::make_shared<actions::CCCallFunc>([self] {
            // The candy may be gone by the time the slide ends. Otherwise taps come on before the
            // level is told, so a step shown from the hook finds a candy that can be used.
            if (!self) return;
            self->SetCanTap(true);
            // The tutorial steps point at the station's sources, so the level hears of the station.
            if (auto* station = self->object().GetInParent<MakeMianHuaTang>())
                kit::Hook("OnMianHuaTangDone", *station, &self->object());
            else
                kit::Hook("OnMianHuaTangDone", *self, &self->object());
        })));
}

bool DoneMianHuaTang::Add(const engine::Ref<engine::Object>& part) {
    // False means that this candy is not ready or already has the part, and the station then tries
    // the next one. The part's visibility is the only record of it; GetConfig reads the same thing
    // when the candy is compared with an order.
    if (!CanTap() || kit::Shown(part)) return false;
    PlayNormalAddAnim();
    SetShown(part, true);
    kit::PlayOnce("audio|add_pei_liao");
    return true;
}

// Plain floss cannot be thrown away; with a topping or a wrapping it can.
void DoneMianHuaTang::OnDoubleTap() {
    if (!CanTap() || !(kit::Shown(peiLiao) || kit::Shown(baoZhuang))) return;
    // The machine is looked up through the parents only when it is not known yet; it is needed
    // below to make the slot ready for another batch.
    if (!makeItem) makeItem = engine::Ref<kit::Cooker>(object().GetInParent<kit::Cooker>(true));
    ExecHandlers(GameEvent::Request_Abandon_Food, &object());
    // Taps go off so that a further tap cannot serve or discard the same candy again.
    SetCanTap(false);
    node->StopAllActions();
    if (makeItem) makeItem->RestoreMake();
}

void DoneMianHuaTang::OnDestroy() {
    CookerFood::OnDestroy();
    // The node drives this candy's object, so its actions must not outlive the candy.
    node->StopAllActions();
}

// ---- The ordered cotton candy ----

kit::OrderPlan NeedMianHuaTang::Describe() const {
    // The send event has to equal the one from DoneMianHuaTang::GetSendFoodNotifyID, since that is
    // how a finished candy finds the orders for it.
    return {.sendEvent = std::string(GameEvent::Request_Send_Mian_Hua_Tang),
            .price = kFlossPrice,
            .counter = "Make_Many_MianHuaTang"};
}

std::vector<kit::MarkedOption> NeedMianHuaTang::Marks() const {
    // Each entry ties a wanted part to its picture and its price at the present grade. At the
    // first grades the floss is priced 5, and the topping and the wrapping 3 each.
    return {{config.havePeiLiao, &peiLiao, kToppingPrice.Now()},
            {config.haveBaoZhuang, &baoZhuang, kWrappingPrice.Now()}};
}

// ---- Sources ----

bool SrcMianHuaTang::CheckIsUnlock() const { return kit::IsDishOpen(int(gamecore::FoodType::MianHuaTang)); }
void SrcMianHuaTang::OnTap() { ExecHandlers(GameEvent::Tap_Src_Mian_Hua_Tang); }

void SrcMianHuaTang::OnStart() {
    SrcBase::OnStart();
    engine::Ref<SrcMianHuaTang> self(this);
    // Makes one handler for each state of the scoop; the Ref is tested because the source may be
    // gone when an event comes.
    auto scoop = [self](bool shown) {
        return [self, shown](const gamecore::EventPayload&) {
            if (self) SetShown(self->shao, shown);
            return false;
        };
    };
    AddHandler(GameEvent::Mian_Hua_Tang_Add_Tang_Start, scoop(false));
    AddHandler(GameEvent::Mian_Hua_Tang_Add_Tang_Finish, scoop(true));
    // These two events bring the scoop back even if a batch was cut off after its start event and
    // never sent the finish.
    AddHandler(GameEvent::NPC_All_Food_Received, scoop(true));
    AddHandler(GameEvent::Game_End, scoop(true));
}

DEFINE_COMPONENT(MakeMianHuaTang);
DEFINE_COMPONENT(MakeMianHuaTangItem);
DEFINE_COMPONENT(DoneMianHuaTang);
DEFINE_COMPONENT(NeedMianHuaTang);
DEFINE_COMPONENT(SrcMianHuaTang);
DEFINE_COMPONENT(SrcMianHuaTangPeiLiao);
DEFINE_COMPONENT(SrcMianHuaTangBaoZhuang);

}  // namespace tanghua
