/*
 * Carries fruit and ice from the chopping board and the ice pot through their serving boxes into
 * the bowl, and serves the bowl once it holds ice. A finished cut sends its fruit number by event,
 * and the box with that type fills. A tap on a box asks the station by another event, the station
 * asks the bowl, and the answer travels back, so a serving is spent only when the bowl took it.
 * The end of a customer's order clears the bowl, the boxes and the board.
 */
#include "stores/ShuiGuo/stations/shui_guo_lao.h"

#include "stores/ShuiGuo/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gamecore/food/food_type.h"
#include "gamecore/level/level_table.h"
#include "gameplay/kit/answer.h"
#include "gameplay/kit/clips.h"
#include "gameplay/kit/level_hook.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/running/game_logic.h"

#include "engine/scene/log.h"
#include "engine/scene/shown.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"

#include <algorithm>

namespace shuiguo {
namespace GameEvent = gamecore::GameEvent;
using gameplay::GameLogic;

namespace {

// Shared by the ice pot and the chopping board.
constexpr float kInstantSeconds = 0.2f;

// Fruits count from 1 and the price table from 0, so fruit 3 reads entry 2. Any other number gives
// an empty item instead of reading outside the table.
UpgradeItem FruitItem(int fruit) {
    return fruit >= 1 && fruit <= 4 ? kBowlFruitPrices[size_t(fruit - 1)].item : UpgradeItem{};
}

// A tutorial of the first bowl waits for the fruit and the bowl it is about.
[[maybe_unused]] const bool registered = [] {
    // Pairs the last fruit added with the number of fruits in the bowl. With no bowl it gives 0
    // and 0, which meets neither condition below.
    auto lastAdded = [](engine::Object* bowl) {
        auto* done = bowl ? bowl->Get<DoneShuiGuoLao>() : nullptr;
        return done ? std::pair{done->lastAdded, done->Types().size()} : std::pair{0, size_t(0)};
    };
    gamecore::RegisterStepCondition("addedFruit1", [lastAdded](engine::Component*, engine::Object* bowl) {
        return lastAdded(bowl).first == 1;
    });
    // Fruit 2 must be the latest of two: alone it gives 2 and 1, which doesn't match.
    gamecore::RegisterStepCondition("addedFruit2OfTwo",
                                    [lastAdded](engine::Component*, engine::Object* bowl) {
                                        return lastAdded(bowl) == std::pair{2, size_t(2)};
                                    });
    return true;
}();

}  // namespace

// ---- The ice pot ----

kit::Recipe ShuiGuoLaoP1Guo::Describe() const {
    // The ice leaves the pot through outEvent, which SrcShuiGuoLaoP1 answers by filling its box.
    return {.cookSeconds = kIceSeconds,
            .burnSeconds = kBurnSeconds,
            .sounds = {.working = "audio|bao_ming_working",
                       .done = "audio|zheng_done",
                       .burnt = "audio|zhu_burnt"},
            .doneHook = "OnShuiGuoLaoP1Done",
            .instantSeconds = kInstantSeconds,
            .outEvent = std::string(GameEvent::Request_Fill_Src_ShuiGuoLao_P1)};
}

kit::CookPoses ShuiGuoLaoP1Guo::NamePoses() const {
    return {.cooking = "cooking", .done = "done", .cookingSpeed = kIceClipSpeed.Now(), .burnt = "burnt"};
}

// ---- The station ----

void MakeShuiGuoLao::OnCreate() {
    // With no current level the station stays on, whether or not the dish is open.
    if (GameLogic::CurrentLevel() && !kit::IsDishOpen(int(gamecore::FoodType::ShuiGuoLao)))
        object().SetActive(false);
}

void MakeShuiGuoLao::OnStart() {
    engine::Ref<MakeShuiGuoLao> self(this);
    kit::HearWith(*this, GameEvent::Rush_Time_Started, &MakeShuiGuoLao::OnNotifyRushTimeStarted);
    kit::HookOn(*this, GameEvent::NPC_Dian_Can, "OnNpcDianCan");
    kit::HearWith(*this, GameEvent::Customer_Dian_Can, &MakeShuiGuoLao::OnNotifyCustomerDianCan);
    kit::AnswerWithPayload<int>(*this, GameEvent::Tap_Src_ShuiGuoLao, &MakeShuiGuoLao::OnTapSrc);
    kit::AnswerWith(*this, GameEvent::Tap_Src_ShuiGuoLao_P1, &MakeShuiGuoLao::OnTapSrcP1);
    kit::ListenForRefill(*this, GameEvent::Request_Fill_ShuiGuoLao_Pan);
    AddHandler(GameEvent::NPC_All_Food_Received, [self](const gamecore::EventPayload&) {
        if (self)
            if (auto* bowl = self->Bowl()) bowl->Reset();
        return false;
    });
    kit::OpenPlates({doneItemRoot}, {}, kit::SlotOrder::FromFirst);
}

void MakeShuiGuoLao::OnNotifyRushTimeStarted() { kit::Hook("OnRushTimeStarted", *this); }

void MakeShuiGuoLao::OnNotifyCustomerDianCan() { kit::Hook("OnCustomerDianCan", *this); }

// Looked up afresh on each call, and null while the root has no instance, so callers must check
// it.
DoneShuiGuoLao* MakeShuiGuoLao::Bowl() const {
    return doneItemRoot && doneItemRoot->instance() ? doneItemRoot->instance()->Get<DoneShuiGuoLao>()
                                                    : nullptr;
}

bool MakeShuiGuoLao::OnTapSrc(int fruit) {
    DoneShuiGuoLao* bowl = Bowl();
    // A refusal goes back to the tapped box, which then keeps its serving; the hook runs only for
    // fruit that really went in.
    if (!bowl || !bowl->AddShuiGuo(fruit)) return false;
    kit::Hook("OnShuiGuoLaoAdded", *this, &bowl->object());
    return true;
}

bool MakeShuiGuoLao::OnTapSrcP1() {
    DoneShuiGuoLao* bowl = Bowl();
    if (!bowl || !bowl->AddP1()) return false;
    kit::Hook("OnShuiGuoLaoP1Added", *this, &bowl->object());
    return true;
}

// Points at the next step towards ice: the box if it has a serving, otherwise the pot that makes
// more.
void MakeShuiGuoLao::HintP1() {
    if (srcP1 && srcP1->curCanUseCount >= 1) {
        if (srcP1->scaleHintAnim) srcP1->scaleHintAnim->Play(1);
    } else if (p1Guo) {
        p1Guo->Hint();
    }
}

// ---- The bowl ----

std::string DoneShuiGuoLao::GetSendFoodNotifyID() const {
    return std::string(GameEvent::Request_Send_ShuiGuoLao);
}

std::string_view DoneShuiGuoLao::RefillEvent() const { return GameEvent::Request_Fill_ShuiGuoLao_Pan; }

// The row of fruits stands at 0 over ice and at kRowWithoutIce without it. It reads whether the
// ice shows, so it must run after the ice changes.
void DoneShuiGuoLao::PlaceRow() {
    if (posRoot) posRoot->transform().SetLocalPosition({0, kit::Shown(p1) ? 0 : kRowWithoutIce, 0});
}

bool DoneShuiGuoLao::AddShuiGuo(int fruit) {
    if (!AddFruit(fruit)) return false;
    lastAdded = fruit;
    PlaceRow();
    return true;
}

bool DoneShuiGuoLao::AddP1() {
    // A bowl takes one ice. A second tap is refused, and the box keeps that serving.
    if (!p1 || kit::Shown(p1)) return false;
    Land(p1);
    PlaceRow();
    return true;
}

// A bowl without ice is not served. A player's tap may then point to the ice, while auto-serve
// passes false and just waits for it.
void DoneShuiGuoLao::ExcuteOnTap(bool needHintP1) {
    if (!CanTap()) return;
    if (kit::Shown(p1)) {
        HeldPlate::OnTap();
    } else if (needHintP1) {
        if (auto* station = object().GetInParent<MakeShuiGuoLao>(true)) station->HintP1();
    }
}

// Auto-serve offers a bowl with its ice and points at nothing.
engine::Routine DoneShuiGuoLao::AutoSendProcess() {
    co_await engine::Wait(0.2);
    // Outside rush time the loop idles and tries again every half second; once auto-send is off it
    // ends.
    while (GameLogic::Is(&GameLogic::isAutoSend)) {
        if (GameLogic::Is(&GameLogic::isRushTimeStarted)) ExcuteOnTap(false);
        co_await engine::Wait(0.5);
    }
}

void DoneShuiGuoLao::Reset() {
    FruitPlate::Reset();
    SetShown(p1, false);
    // Without this the tutorial conditions would still see the previous bowl's fruit.
    lastAdded = 0;
}

// ---- The ordered bowl ----

std::string NeedShuiGuoLao::GetSendFoodNotifyID() const {
    return std::string(GameEvent::Request_Send_ShuiGuoLao);
}

// The base price plus every fruit, repeats included: two of fruit 2 add its price twice. Ice adds
// nothing of its own.
int NeedShuiGuoLao::GetFoodPrice() const {
    int price = kBowlBasePrice;
    for (int fruit : config.types)
        if (fruit >= 1 && fruit <= 4) price += int(kBowlFruitPrices[size_t(fruit - 1)].Now());
    return price;
}

// ---- The chopping board ----

std::string ShuiGuoLaoCaiBan::CutClip(int fruit, int boardGrade, int fruitGrade) {
    static constexpr std::string_view kColours[] = {"zi_", "huang_", "hong_", "lv_"};
    std::string_view colour = kColours[size_t(std::clamp(fruit, 1, 4) - 1)];
    return std::string(colour) + "cooking_lv" + std::to_string(boardGrade) + "_" + std::to_string(fruitGrade);
}

void ShuiGuoLaoCaiBan::OnStart() {
    ChoppingBoard::OnStart();
    kit::AnswerWithPayload<int>(*this, GameEvent::Tap_Src_ShuiGuoLao_Sheng, &ShuiGuoLaoCaiBan::OnTapSrc);
    kit::HearWith(*this, GameEvent::NPC_All_Food_Received, &ShuiGuoLaoCaiBan::ResetState);
}

bool ShuiGuoLaoCaiBan::OnTapSrc(int fruit) {
    // A tap during a cut is refused, as fruit_ and cookingName hold a single cut and would be
    // overwritten.
    if (!kit::CanCook() || isInMake || fruit < 1 || fruit > 4) return false;
    // Both fields are set before StartCut, because Plan hands out cookingName and OnCut sends
    // fruit_.
    fruit_ = fruit;
    cookingName = CutClip(fruit, kit::Grade(kShuiGuoLaoCaiBan), kit::Grade(FruitItem(fruit)));
    StartCut();
    return true;
}

kit::CutPlan ShuiGuoLaoCaiBan::Plan() const {
    return {.clip = cookingName,
            .clipSpeed = kCutClipSpeed.Now(),
            .seconds = kCutSeconds.Now(),
            .instantSeconds = kInstantSeconds,
            .chopInterval = kChopInterval.Now()};
}

void ShuiGuoLaoCaiBan::ShowCutting(const kit::CutPlan& plan) {
    // Done before the base shows the cut; the other way round, the reset would hit whatever the
    // base had started.
    kit::ResetClips(skeletonAnim, true);
    ChoppingBoard::ShowCutting(plan);
    SetShown(caiBanStandby, false);
    SetShown(caiBanQie, true);
}

void ShuiGuoLaoCaiBan::ShowStandby() {
    kit::ResetClips(skeletonAnim, false);
    SetShown(caiBanStandby, true);
    SetShown(caiBanQie, false);
}

// The payload must stay an int, as the box reads it back with any_cast<int> and ignores other
// types.
void ShuiGuoLaoCaiBan::OnCut() { ExecHandlers(GameEvent::Request_Fill_Src_ShuiGuoLao, fruit_); }

// A tutorial that wants the next fruit cut waits for the board to be free.
void ShuiGuoLaoCaiBan::OnFree() { kit::Hook("OnShuiGuoLaoQieDone", *this); }

// ---- The sources ----

void ServingBox::OnStart() {
    SrcBase::OnStart();
    AddHandler(GameEvent::NPC_All_Food_Received, [self = engine::Ref<ServingBox>(this)](const auto&) {
        if (self) self->Reset();
        return false;
    });
    UpdateCanUseCount(0);
}

// Sets the count and doesn't add to it, so a box with servings left ends at kBoxServings too.
void ServingBox::Fill() {
    UpdateCanUseCount(kBoxServings);
    kit::PlayOnce(kit::kTapSound);
    if (addAnim) addAnim->Play();
}

void ServingBox::OnTap() {
    // The offer comes before the count drops, so a refused tap costs nothing.
    if (curCanUseCount < 1 || !Offer()) return;
    UpdateCanUseCount(curCanUseCount - 1);
}

void ServingBox::UpdateCanUseCount(int count) {
    // Stored before the picture is chosen, so the count holds even when there is no target or no
    // picture for it.
    curCanUseCount = count;
    if (!target) return;
    if (count < 1) {
        target->SetActive(false);
        return;
    }
    size_t index = PictureOf(count);
    if (index >= spritesList.size()) {
        engine::log::Error("{}: no picture {} for {} servings", object().Path(), index, count);
        return;
    }
    if (auto* image = target->Get<engine::Image>()) {
        image->SetSprite(spritesList[index]);
        // Must follow SetSprite, since the size is taken from the sprite now set.
        image->SetNativeSize();
    }
    target->SetActive(true);
}

// Fruits 3 and 4 open with flags of their own; the others open with the dish.
bool SrcShuiGuoLao::CheckIsUnlock() const {
    if (type == 3) return kit::IsFlagOn("shuiGuoLaoT3IsOpen");
    if (type == 4) return kit::IsFlagOn("shuiGuoLaoT4IsOpen");
    return kit::IsDishOpen(int(gamecore::FoodType::ShuiGuoLao));
}

int SrcShuiGuoLao::GetCurGrade() const { return type >= 1 && type <= 4 ? kit::Grade(FruitItem(type)) : 1; }

void SrcShuiGuoLao::OnStart() {
    ServingBox::OnStart();
    // The cover is set here alone, from the flags as they stand at the start.
    SetShown(cover, !CheckIsUnlock());
    AddHandler(GameEvent::Request_Fill_Src_ShuiGuoLao,
               [self = engine::Ref<SrcShuiGuoLao>(this)](const gamecore::EventPayload& payload) {
                   const int* fruit = std::any_cast<int>(&payload);
                   // Every fruit's box hears the same event; one of another type answers false and
                   // stays as it is.
                   if (!self || !fruit || *fruit != self->type) return false;
                   self->Fill();
                   return true;
               });
}

bool SrcShuiGuoLao::Offer() { return ExecHandlers(GameEvent::Tap_Src_ShuiGuoLao, type); }

void SrcShuiGuoLaoP1::OnStart() {
    ServingBox::OnStart();
    AddHandler(GameEvent::Request_Fill_Src_ShuiGuoLao_P1,
               [self = engine::Ref<SrcShuiGuoLaoP1>(this)](const auto&) {
                   if (!self) return false;
                   self->Fill();
                   // Runs after Fill, so the hook finds the box already stocked.
                   kit::Hook("OnSrcShuiGuoLaoP1FillSuc", *self, &self->object());
                   return true;
               });
}

bool SrcShuiGuoLaoP1::Offer() { return ExecHandlers(GameEvent::Tap_Src_ShuiGuoLao_P1); }

DEFINE_COMPONENT(ShuiGuoLaoP1Guo);
DEFINE_COMPONENT(MakeShuiGuoLao);
DEFINE_COMPONENT(DoneShuiGuoLao);
DEFINE_COMPONENT(NeedShuiGuoLao);
DEFINE_COMPONENT(ShuiGuoLaoCaiBan);
DEFINE_COMPONENT(SrcShuiGuoLaoShengT1);
DEFINE_COMPONENT(SrcShuiGuoLaoShengT2);
DEFINE_COMPONENT(SrcShuiGuoLaoShengT3);
DEFINE_COMPONENT(SrcShuiGuoLaoShengT4);
DEFINE_COMPONENT(ServingBox);
DEFINE_COMPONENT(SrcShuiGuoLao);
DEFINE_COMPONENT(SrcShuiGuoLaoP1);

}  // namespace shuiguo
