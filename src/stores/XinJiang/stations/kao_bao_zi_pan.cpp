/*
 * Runs a tray from the moment a baked group claims it until it is served or thrown away. Room is
 * tracked at three stages: canFillBaoZiCount drops by a whole group on a claim, isCanFill drops
 * when GetEmptyWordPos gives a slot to one bun, and an active slot object means a bun has landed.
 * The usual path of curState is Reset, Moving_In, Filling, Moving_Out, Wait_Pei_Cai, with Hu as
 * the branch for a burnt pit. Slides change the state in their end callbacks, which first check
 * that nothing else has changed it meanwhile.
 */
#include "stores/XinJiang/stations/kao_bao_zi_pan.h"

#include "stores/XinJiang/stations/items.h"
#include "stores/XinJiang/stations/kao_bao_zi.h"

#include "gamecore/bus/game_event.h"
#include "gamecore/food/food_type.h"
#include "gameplay/kit/answer.h"
#include "gameplay/kit/level_hook.h"
#include "gameplay/kit/sound.h"
#include "gameplay/kit/touchable.h"
#include "gameplay/kit/tween_plays.h"
#include "gameplay/running/game_logic.h"

#include "actions/composite_actions.h"
#include "actions/instant_actions.h"
#include "actions/motion_actions.h"
#include "framework/assets/external_prefab.h"

#include "engine/scene/object.h"
#include "engine/scene/shown.h"

namespace xinjiang {
namespace GameEvent = gamecore::GameEvent;
using engine::SetShown;

// ---- One bun slot ----

void DoneKaoBaoZiItem::ShowShu() {
    SetShown(shu, true);
    SetShown(hu, false);
}

void DoneKaoBaoZiItem::ShowHu() {
    SetShown(shu, false);
    SetShown(hu, true);
}

void DoneKaoBaoZiItem::ResetState() {
    // The active flag doubles as the record of a landed bun, so an emptied slot must be inactive
    // or AddOneKaoBaoZi would pass over it.
    object().SetActive(false);
    SetShown(shu, false);
    SetShown(hu, false);
    isCanFill = true;
}

// ---- The tray ----

void DoneKaoBaoZi::OnStart() {
    DoneBase::OnStart();
    if (!actionNode) actionNode = std::make_unique<actions::CCNode>();
    if (auto* offset = object().GetInParent<DoneKaoBaoZiRoot>(true)) addBaoZiPos = offset->addBaoZiPos;
    engine::Ref<DoneKaoBaoZi> self(this);
    AddHandler(GameEvent::Request_Out_Kao_Bao_Zi, [self](const gamecore::EventPayload& payload) {
        // The cast matches the exact pointer type; a payload of another type gives null and the
        // tray declines.
        auto* const* group = std::any_cast<MakeKaoBaoZiGroup*>(&payload);
        return self && group && *group && self->OnRequestOut(**group);
    });
    AddHandler(GameEvent::Hint_No_Kao_Bao_Zi_Pan_Use, [self](const gamecore::EventPayload&) {
        if (self && self->addBaoZiAnim) self->addBaoZiAnim->Play(1);
        return false;
    });
    kit::HearWith(*this, GameEvent::Nang_Keng_Hu, &DoneKaoBaoZi::OnNangKengHu);
    AddHandler(GameEvent::Nang_Keng_Hu_Diu_Qi, [self](const gamecore::EventPayload&) {
        using State = DoneKaoBaoZiState;
        // Trays in Moving_Out or Wait_Pei_Cai already hold their full batch, so emptying the burnt
        // pit leaves them standing.
        if (self && (self->curState == State::Moving_In || self->curState == State::Filling ||
                     self->curState == State::Hu))
            self->DiuQi();
        return false;
    });
    auto revive = [self](const gamecore::EventPayload&) {
        if (self) self->CheckRestoreState();
        return false;
    };
    // Both events can share one handler because CheckRestoreState does nothing unless the tray is
    // burnt.
    AddHandler(GameEvent::Revive_No_Kao_Hu, revive);
    AddHandler(GameEvent::Revive_No_Abandon, revive);
}

void DoneKaoBaoZi::OnDestroy() {
    StopAllActions();
    DoneBase::OnDestroy();
}

std::string DoneKaoBaoZi::GetSendFoodNotifyID() const {
    return std::string(GameEvent::Request_Send_Kao_Bao_Zi);
}

void DoneKaoBaoZi::StopAllActions() {
    if (actionNode) actionNode->StopAllActions();
}

framework::ExternalPrefab* DoneKaoBaoZi::Root() {
    if (!root && object().parent())
        root = engine::Ref<framework::ExternalPrefab>(object().parent()->Get<framework::ExternalPrefab>());
    return root.get();
}

// A group of one size fills six slots exactly, so any unclaimed slot means room for the whole group.
bool DoneKaoBaoZi::OnRequestOut(MakeKaoBaoZiGroup& group) {
    if (canFillBaoZiCount < 1) return false;
    group.curTargetDoneItem = engine::Ref<DoneKaoBaoZi>(this);
    // This test must come before the subtraction, since a full count marks the first claim and
    // starts the slide. With groups of two the count runs 6, 4, 2, 0: the first claim moves the
    // tray, the next two find it on its way or there, and a fourth is refused.
    if (canFillBaoZiCount == kTraySlots) MoveToNangKeng();
    canFillBaoZiCount -= int(group.openItems.size());
    return true;
}

void DoneKaoBaoZi::MoveToNangKeng() {
    curState = DoneKaoBaoZiState::Moving_In;
    // Touch stays off until MoveBack's callback or Reset turns it on again.
    kit::SetTouchable(tapImage, false);
    // Over the pit the tray is drawn beneath the trays beside it.
    if (object().parent()) object().parent()->SetAsFirstSibling();
    engine::Ref<DoneKaoBaoZi> self(this);
    Slide(kSlideInSeconds, addBaoZiPos, [self] {
        // A burn or a reset during the slide has the last word.
        if (self && self->curState == DoneKaoBaoZiState::Moving_In)
            self->curState = DoneKaoBaoZiState::Filling;
    });
}

void DoneKaoBaoZi::Slide(float seconds, glm::vec2 to, std::function<void()> then) {
    // With no body to slide, the callback is not run either, and the state stays as the caller set
    // it.
    if (!kaoBaoZiRoot) return;
    // One node carries both slides, so a new slide replaces a running one together with its
    // callback. The node is made in OnStart, which must have run by now.
    actionNode->StopAllActions();
    actionNode->CombineGameObject(kaoBaoZiRoot.get());
    actionNode->RunAction(actions::CCSequence::Create(
        std::make_shared<actions::CCMoveTo>(seconds, actions::CCPoint(to.x, to.y)),
        std::make_shared<actions::CCCallFunc>(std::move(then))));
}

glm::vec2 DoneKaoBaoZi::GetEmptyWordPos() {
    for (auto& slot : kaoBaoZiList) {
        if (!slot || !slot->isCanFill) continue;
        // Each call uses up a slot, so it is to be called once per bun. The slot is claimed even
        // when posTool is missing; then, as when no slot is free, the tray's own position is the
        // answer.
        slot->isCanFill = false;
        if (!posTool) break;
        glm::vec3 at = slot->transform().localPosition();
        // Adding the slide's offset gives the slot's final place even while the tray is still
        // moving. A slot at (10, 5) with an offset of (-100, 40) puts posTool at (-90, 45).
        posTool->transform().SetLocalPosition({at.x + addBaoZiPos.x, at.y + addBaoZiPos.y, 0});
        return glm::vec2(posTool->transform().position());
    }
    return glm::vec2(transform().position());
}

bool DoneKaoBaoZi::AddOneKaoBaoZi() {
    for (size_t i = 0; i < kaoBaoZiList.size(); ++i) {
        auto& slot = kaoBaoZiList[i];
        // Buns land in list order, whichever slot each one flew towards, so the index plus one is
        // the number landed.
        if (!slot || slot->object().activeSelf()) continue;
        slot->object().SetActive(true);
        // A bun still in the air when the tray burnt is shown burnt as it lands.
        if (curState == DoneKaoBaoZiState::Hu) {
            slot->ShowHu();
            SetShown(smokeDone, false);
        } else {
            slot->ShowShu();
            SetShown(smokeDone, true);
            SetShown(smokeHu, false);
        }
        int landed = int(i) + 1;
        if (size_t(landed) == kaoBaoZiList.size()) {
            // The last slot sends the tray home instead of bouncing it: with groups of three it
            // bounces at 3 and leaves at 6.
            MoveBack();
        } else if (landed % int(kBunsPerGroup.Now()) == 0 && addBaoZiAnim) {
            // The tray bounces each time a whole group has landed.
            addBaoZiAnim->SetEnabled(true);
            addBaoZiAnim->Play(1);
        }
        return true;
    }
    return false;
}

void DoneKaoBaoZi::MoveBack() {
    curState = DoneKaoBaoZiState::Moving_Out;
    engine::Ref<DoneKaoBaoZi> self(this);
    Slide(kSlideBackSeconds, glm::vec2(0), [self] {
        // A reset during the slide back leaves the tray empty and waiting, not ready to serve.
        if (!self || self->curState != DoneKaoBaoZiState::Moving_Out) return;
        kit::SetTouchable(self->tapImage, true);
        self->curState = DoneKaoBaoZiState::Wait_Pei_Cai;
        auto* pit = self->object().GetInParent<MakeKaoBaoZi>(true);
        if (pit) kit::Hook("OnKaoBaoZiCanSend", *pit, &self->object());
    });
}

bool DoneKaoBaoZi::AddTopping(const engine::Ref<engine::Object>& topping) {
    // The topping's own active flag records that it was added, and GetConfig reads the order from
    // it. A second helping is therefore refused, and false tells the caller this tray took
    // nothing.
    if (curState != DoneKaoBaoZiState::Wait_Pei_Cai || !topping || topping->activeSelf()) return false;
    PlayNormalAddAnim(&object(), 1);
    topping->SetActive(true);
    kit::PlayOnce("audio|add_pei_liao");
    return true;
}

void DoneKaoBaoZi::OnTap() {
    if (!CanTap() || curState != DoneKaoBaoZiState::Wait_Pei_Cai) return;
    // Stores the place before serving, so that the refill request below does not depend on the
    // tray's parent after TrySendFood.
    Root();
    if (!TrySendFood()) return;
    StopAllActions();
    SetCanTap(false);
    ExecHandlers(GameEvent::Request_Fill_Kao_Bao_Zi_Pan, Root());
}

void DoneKaoBaoZi::OnDoubleTap() {
    if (CanTap() && curState == DoneKaoBaoZiState::Wait_Pei_Cai) DiuQi();
}

void DoneKaoBaoZi::DiuQi() {
    StopAllActions();
    // Fetched before the abandon request, for the same reason as in OnTap.
    framework::ExternalPrefab* place = Root();
    ExecHandlers(GameEvent::Request_Abandon_Food, &object());
    SetCanTap(false);
    ExecHandlers(GameEvent::Request_Fill_Kao_Bao_Zi_Pan, place);
}

// Only a tray waiting at the pit for more groups burns with it.
void DoneKaoBaoZi::OnNangKengHu() {
    // A count of 0 means every slot is claimed, so a tray whose last buns are still flying is
    // spared. With groups of two, the counts that burn are 4 and 2.
    if (canFillBaoZiCount < 1 || canFillBaoZiCount >= kTraySlots) return;
    if (kuangHu) {
        kuangHu->object().SetActive(true);
        kit::PlayTween(kuangHu.get());
    }
    SetShown(smokeDone, false);
    for (auto& slot : kaoBaoZiList)
        if (slot && slot->object().activeSelf()) slot->ShowHu();
    curState = DoneKaoBaoZiState::Hu;
}

void DoneKaoBaoZi::CheckRestoreState() {
    if (curState != DoneKaoBaoZiState::Hu) return;
    SetShown(smokeDone, true);
    SetShown(smokeHu, false);
    SetShown(kuangHu, false);
    for (auto& slot : kaoBaoZiList)
        if (slot && slot->object().activeSelf()) slot->ShowShu();
    // The claimed count was untouched by the burn, so filling resumes where it stopped. A tray
    // burnt during its slide in also ends here, as that slide's callback acts only in Moving_In.
    curState = DoneKaoBaoZiState::Filling;
}

void DoneKaoBaoZi::Reset() {
    DoneBase::Reset();
    // A slide still under way would put a later state over the reset one.
    StopAllActions();
    kit::SetTouchable(tapImage, true);
    for (auto& slot : kaoBaoZiList)
        if (slot) slot->ResetState();
    for (auto* part : {&rou, &cai, &smokeDone, &smokeHu}) SetShown(*part, false);
    SetShown(kuangHu, false);
    if (kaoBaoZiRoot) {
        // A slide stopped halfway leaves the body off its place, so it is put back by hand.
        kaoBaoZiRoot->transform().SetLocalPosition(glm::vec3(0));
        kaoBaoZiRoot->transform().SetLocalScale(glm::vec3(1));
    }
    transform().SetLocalScale(glm::vec3(1));
    // Must be restored together with the slots' isCanFill above. With the count alone reset,
    // groups would claim the tray but GetEmptyWordPos would find no free slot for their buns.
    canFillBaoZiCount = kTraySlots;
    curState = DoneKaoBaoZiState::Reset;
}

// ---- The ordered tray ----

std::string NeedKaoBaoZi::GetSendFoodNotifyID() const {
    // The same id as DoneKaoBaoZi returns, so the ordered and the served tray share one event.
    return std::string(GameEvent::Request_Send_Kao_Bao_Zi);
}

float NeedKaoBaoZi::DishPrice() const { return kTrayPrice; }

std::vector<kit::MarkedOption> NeedKaoBaoZi::Marks() const {
    // Each row ties an ordered flag to its object and its price, so the three must stay matched.
    return {{config.haveCai, &cai, kTrayCaiPrice.Now()}, {config.haveRou, &rou, kTrayRouPrice.Now()}};
}

DEFINE_COMPONENT(DoneKaoBaoZiItem);
DEFINE_COMPONENT(DoneKaoBaoZiRoot);
DEFINE_COMPONENT(DoneKaoBaoZi);
DEFINE_COMPONENT(NeedKaoBaoZi);
DEFINE_COMPONENT(SrcKaoBaoZi);
DEFINE_COMPONENT(SrcKaoBaoZiCai);
DEFINE_COMPONENT(SrcKaoBaoZiRou);

}  // namespace xinjiang
