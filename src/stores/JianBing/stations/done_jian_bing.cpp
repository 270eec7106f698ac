#include "stores/JianBing/stations/done_jian_bing.h"

#include "stores/JianBing/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/answer.h"
#include "gameplay/kit/effects.h"
#include "gameplay/running/game_logic.h"

#include "actions/composite_actions.h"
#include "actions/instant_actions.h"
#include "actions/motion_actions.h"

#include "engine/scene/log.h"
#include "engine/scene/shown.h"
#include "engine/scene/world.h"

#include <glm/geometric.hpp>

namespace jianbing {

// ---- The finished pancake ----

void DoneJianBing::InitUI(const JianBingConfig& options) {
    config = options.Copy();
    engine::SetShown(youTiao, config.haveYouTiao);
    engine::SetShown(shengCai, config.haveShengCai);
    engine::SetShown(xiaoCong, config.haveCong);
}

void DoneJianBing::OnTap() {
    if (!CanTap()) return;
    if (TrySendFood()) {
        if (!isInContainer) ExecHandlers(GameEvent::Restore_JianBing_Make);
        return;
    }
    if (isInContainer) return;
    if (!ExecHandlers(GameEvent::Check_Done_JianBing_Pos)) {
        engine::log::Info("{}: the basket of finished pancakes is full, nowhere to put this one",
                          object().Path());
        return;
    }
    isInContainer = true;
    SetCanTap(false);
    ExecHandlers(GameEvent::Add_One_Done_JianBing, &object());
    ExecHandlers(GameEvent::Restore_JianBing_Make);
}

void DoneJianBing::OnDoubleTap() {
    if (!CanTap()) return;
    ExecHandlers(GameEvent::Request_Abandon_Food, &object());
    SetCanTap(false);
    if (!isInContainer) ExecHandlers(GameEvent::Restore_JianBing_Make);
}

// ---- The basket ----

void ContainerDoneJianBing::OnStart() {
    engine::Ref<ContainerDoneJianBing> self(this);
    AddHandler(GameEvent::Add_One_Done_JianBing, [self](const gamecore::EventPayload& payload) {
        auto* pancake = std::any_cast<engine::Object*>(&payload);
        if (self && pancake && *pancake) self->OnNotifyAddOne(**pancake);
        return false;
    });
    kit::AnswerWith(*this, GameEvent::Check_Done_JianBing_Pos, &ContainerDoneJianBing::HasFreeSlot);
    AddHandler(GameEvent::NPC_All_Food_Received, [self](const gamecore::EventPayload&) {
        if (!self) return false;
        for (auto& slot : self->doneJianBingRoots)
            if (slot)
                for (auto& child : slot->children()) self->world().Destroy(*child);
        return false;
    });
}

bool ContainerDoneJianBing::HasFreeSlot() const {
    for (auto& slot : doneJianBingRoots)
        if (slot && slot->childCount() == 0) return true;
    return false;
}

void ContainerDoneJianBing::OnNotifyAddOne(engine::Object& pancake) {
    auto* done = pancake.Get<DoneJianBing>();
    if (!done) return;
    done->SetCanTap(false);
    engine::Object* slot = nullptr;
    for (auto& root : doneJianBingRoots)
        if (root && root->childCount() == 0) {
            slot = root.get();
            break;
        }
    if (!slot) return;
    pancake.SetParent(slot, true);
    glm::vec3 from = pancake.transform().localPosition();
    float seconds = glm::length(glm::vec2(from)) / 2000;
    actionNode->CombineGameObject(&pancake);
    engine::Ref<DoneJianBing> arrived(done);
    actionNode->RunAction(
        actions::CCSequence::Create(std::make_shared<actions::CCMoveTo>(seconds, actions::CCPoint(0, 0)),
                                    std::make_shared<actions::CCCallFunc>([arrived] {
                                        if (!arrived) return;
                                        arrived->SetCanTap(true);
                                        if (!arrived->object().Get<kit::FoodAddAnim>())
                                            arrived->object().Add<kit::FoodAddAnim>();
                                        else
                                            arrived->object().Get<kit::FoodAddAnim>()->Play();
                                    })));
}

void ContainerDoneJianBing::OnDestroy() {
    GameEventBehaviour::OnDestroy();
    actionNode->StopAllActions();
}

// ---- The ordered pancake ----

float NeedJianBing::DishPrice() const { return kPancakePrice.Now(); }

std::vector<kit::MarkedOption> NeedJianBing::Marks() const {
    return {{config.haveYouTiao, &youTiao, kYouTiaoPrice.Now()},
            {config.haveShengCai, &shengCai, kShengCaiPrice.Now()},
            {config.haveCong, &xiaoCong, kXiaoCongPrice.Now()}};
}

DEFINE_COMPONENT(DoneJianBing);
DEFINE_COMPONENT(ContainerDoneJianBing);
DEFINE_COMPONENT(NeedJianBing);

}  // namespace jianbing
