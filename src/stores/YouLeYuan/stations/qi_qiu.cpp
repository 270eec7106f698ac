/*
 * Runs the balloon stand, from choosing a kind to pricing the order. Source taps set curType, taps
 * on the stand push curState on until the balloon is full, and one more tap puts a finished copy
 * in a free slot. Those two fields drive everything on the stand, and ResetMakeArea clears them
 * together with the picture and effect. Stand, finished balloon and order all pick their pictures
 * by kind and grade.
 */
#include "stores/YouLeYuan/stations/qi_qiu.h"

#include "stores/YouLeYuan/stations/items.h"

#include "actions/effects/entry_anims.h"
#include "gamecore/bus/game_event.h"
#include "gamecore/level/store_level.h"
#include "gameplay/kit/level_hook.h"
#include "gameplay/kit/sound.h"
#include "gameplay/kit/src_base.h"

#include "engine/render/sprite.h"
#include "engine/scene/shown.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"

#include <algorithm>

namespace youleyuan {
namespace GameEvent = gamecore::GameEvent;
using State = MakeQiQiuState;

namespace {

void ShowSprite(const engine::Ref<engine::Image>& image, std::shared_ptr<const engine::Sprite> sprite) {
    // A missing sprite leaves the old picture and its size in place. The size is taken from the
    // sprite, so the sprite is set first.
    if (!image || !sprite) return;
    image->sprite = std::move(sprite);
    image->SetNativeSize();
}

}  // namespace

int BalloonGrade(QiQiuType type) {
    int a = kit::PictureGrade(kQiQiu1);
    int b = kit::PictureGrade(kQiQiu2);
    // The mixed balloon looks only as good as its weaker half: grades 3 and 1 give 1.
    return type == QiQiuType::Type1 ? a : type == QiQiuType::Type2 ? b : std::min(a, b);
}

std::shared_ptr<const engine::Sprite> BalloonSprite(const SpriteList& sprites, QiQiuType type) {
    if (type == QiQiuType::None) return nullptr;
    // The list holds three grades for each kind in turn: kind number 2 at grade 3 is 3 * 1 + 3 - 1
    // = 5. A list that is too short gives null, which ShowSprite ignores.
    size_t index = size_t(3 * (int(type) - 1) + BalloonGrade(type) - 1);
    return index < sprites.size() ? sprites[index] : nullptr;
}

// ---- The stand ----

// Five quick taps in a row blow up and place a balloon, so no tap may count
// as a double tap.
void MakeQiQiu::OnCreate() {
    if (tapArea) {
        kit::BindTaps(tapArea, *this, &MakeQiQiu::OnTap);
        tapArea->isCanDoubleTap = false;
    }
    SetShown(standClosed, !kit::IsDishOpen(int(gamecore::FoodType::QiQiu)));
    ResetMakeArea();
}

void MakeQiQiu::OnStart() {
    engine::Ref<MakeQiQiu> self(this);
    kit::HookOn(*this, GameEvent::NPC_Dian_Can, "OnNpcDianCan");
    for (auto [event, type] : {std::pair{GameEvent::Tap_Src_Qi_Qiu_1, QiQiuType::Type1},
                               std::pair{GameEvent::Tap_Src_Qi_Qiu_2, QiQiuType::Type2}}) {
        AddHandler(event, [self, type](const gamecore::EventPayload&) {
            if (self) self->Choose(type);
            return true;
        });
    }
    // Clears the half-made balloon and also destroys every finished one still in its slot.
    AddHandler(GameEvent::NPC_All_Food_Received, [self](const gamecore::EventPayload&) {
        if (!self) return false;
        self->ResetMakeArea();
        for (const auto& slot : self->doneItemsRoot) {
            if (!slot) continue;
            for (auto& child : slot->children()) self->world().Destroy(*child);
        }
        return false;
    });
}

// A chosen kind only grows into the mixed one, and only before the first
// inflating tap.
void MakeQiQiu::Choose(QiQiuType tapped) {
    // Type1 followed by Type2 gives the mix if its flag is on, and otherwise stays Type1. Tapping
    // the same kind again, or anything after the mix, does nothing.
    if (curState != State::Pre_Roll || curType == tapped || curType == QiQiuType::TypeMix) return;
    bool mixing = curType != QiQiuType::None;
    if (mixing && !kit::IsFlagOn("qiQiuMixIsOpen")) return;
    curType = mixing ? QiQiuType::TypeMix : tapped;
    UpdateRollTarget(curType, State::Pre_Roll);
    // The hook names the source tapped, even when the result is the mix.
    kit::Hook(tapped == QiQiuType::Type1 ? "OnQiQiu1Selected" : "OnQiQiu2Selected", *this);
}

void MakeQiQiu::OnTap() {
    if (curType == QiQiuType::None) return;
    if (curState != State::Roll_Finished) {
        kit::PlayOnce("audio|pop_down");
        // The step up is taken only short of Roll_Finished, so the cast can't run past the last
        // state.
        curState = static_cast<State>(int(curState) + 1);
        UpdateRollTarget(curType, curState);
        return;
    }
    kit::PlayOnce(kit::kTapSound);
    // With every slot taken the full balloon stays on the stand and only pops again.
    if (!PlaceBalloon() && rollAnim) rollAnim->Play();
}

bool MakeQiQiu::PlaceBalloon() {
    if (!doneItemTemplate) return false;
    for (const auto& slot : doneItemsRoot) {
        // A slot counts as free when it has no children, so nothing else may be parented there.
        if (!slot || !slot->children().empty()) continue;
        engine::Object& made = world().Instantiate(*doneItemTemplate, slot.get());
        auto* balloon = made.Get<DoneQiQiu>();
        if (!balloon) {
            world().Destroy(made);
            continue;
        }
        // The kind is handed over before ResetMakeArea, which sets curType back to None.
        balloon->InitType(curType);
        ResetMakeArea();
        kit::Hook("OnQiQiuDone", *this, &made);
        return true;
    }
    return false;
}

void MakeQiQiu::UpdateRollTarget(QiQiuType type, State state) {
    // Fifteen pictures a kind, five a grade, one a state: kind number 2, grade 3, state number 4
    // is 15 + 10 + 4 = 29. An index outside the list changes no picture and starts no effect.
    int index = 15 * (int(type) - 1) + 5 * (BalloonGrade(type) - 1) + int(state);
    if (index < 0 || size_t(index) >= rollImageList.size() || !rollTarget) return;
    ShowSprite(rollTarget, rollImageList[size_t(index)]);
    rollTarget->object().SetActive(true);
    if (rollAnim) rollAnim->Play();
    // Choosing a kind shows no effect, only inflating does. The previous effect is destroyed
    // first, so at most one hangs on the stand.
    if (state != State::Pre_Roll && makeEffect) {
        if (effect_) world().Destroy(*effect_);
        effect_ = engine::Ref<engine::Object>(&world().Instantiate(*makeEffect, &object()));
    }
}

void MakeQiQiu::ResetMakeArea() {
    if (rollTarget) rollTarget->object().SetActive(false);
    if (effect_) world().Destroy(*effect_);
    effect_ = {};
    curType = QiQiuType::None;
    curState = State::Pre_Roll;
}

// ---- A finished balloon ----

std::string DoneQiQiu::GetSendFoodNotifyID() const { return std::string(GameEvent::Request_Send_Qi_Qiu); }

void DoneQiQiu::InitType(QiQiuType aType) {
    type = aType;
    ShowSprite(img, BalloonSprite(sprites, aType));
    if (img) img->color = engine::Color::White();
}

// A served or thrown balloon leaves its slot as it flies, so the slot is free again.
void DoneQiQiu::OnTap() {
    // Taps close only after the send succeeds, so a refused balloon can be tapped again.
    if (CanTap() && TrySendFood()) SetCanTap(false);
}

void DoneQiQiu::OnDoubleTap() {
    if (!CanTap()) return;
    ExecHandlers(GameEvent::Request_Abandon_Food, &object());
    SetCanTap(false);
}

// ---- The ordered balloon ----

kit::OrderPlan NeedQiQiu::Describe() const {
    // The mix falls to the first balloon's price here, but GetFoodPrice never uses it for a mix
    // and adds both prices itself.
    return {.sendEvent = std::string(GameEvent::Request_Send_Qi_Qiu),
            .price = config.type == QiQiuType::Type2 ? kBalloon2Price : kBalloon1Price};
}

int NeedQiQiu::GetFoodPrice() const {
    if (config.type != QiQiuType::TypeMix) return PricedNeed::GetFoodPrice();
    // With the first balloon at its middle price and the second at its top one, the mix costs 6 +
    // 12 = 18.
    return int(kBalloon1Price.Now() + kBalloon2Price.Now());
}

void NeedQiQiu::ShowOptions() { ShowSprite(img, BalloonSprite(sprites, config.type)); }

DEFINE_COMPONENT(MakeQiQiu);
DEFINE_COMPONENT(DoneQiQiu);
DEFINE_COMPONENT(NeedQiQiu);
DEFINE_COMPONENT(SrcQiQiu1);
DEFINE_COMPONENT(SrcQiQiu2);

}  // namespace youleyuan
