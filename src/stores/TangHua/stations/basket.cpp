#include "stores/TangHua/stations/basket.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/done_base.h"
#include "gameplay/kit/effects.h"

#include "actions/composite_actions.h"
#include "actions/instant_actions.h"
#include "actions/motion_actions.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <glm/geometric.hpp>

namespace tanghua {

void Basket::OnStart() {
    for (size_t i = 0; i < SlotList().size(); ++i) nodes.push_back(std::make_unique<actions::CCNode>());
    BasketPlan plan = Describe();
    engine::Ref<Basket> self(this);
    AddHandler(plan.addEvent, [self](const gamecore::EventPayload& payload) {
        auto* dish = std::any_cast<engine::Object*>(&payload);
        if (self && dish && *dish)
            if (auto* done = (*dish)->Get<kit::DoneBase>()) self->Take(*done);
        return false;
    });
    AddHandler(plan.checkEvent,
               [self](const gamecore::EventPayload&) { return self && self->HasFreeSlot(); });
    AddHandler(gamecore::GameEvent::NPC_All_Food_Received, [self](const gamecore::EventPayload&) {
        if (!self) return false;
        for (auto& slot : self->SlotList())
            if (slot)
                for (auto& child : slot->children()) self->world().Destroy(*child);
        return false;
    });
}

bool Basket::HasFreeSlot() const {
    for (auto& slot : SlotList())
        if (slot && slot->childCount() == 0) return true;
    return false;
}

bool Basket::Take(kit::DoneBase& dish) {
    dish.SetCanTap(false);
    dish.StopNormalAddAnim();
    const auto& slots = SlotList();
    for (size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i] || slots[i]->childCount() != 0) continue;
        engine::Object& food = dish.object();
        food.SetParent(slots[i].get(), true);
        float seconds = glm::length(glm::vec2(food.transform().localPosition())) / kSpeed;
        // A slot turned past half a turn is reached by turning back to level.
        float angle = slots[i]->transform().localEulerAngles().z;
        std::shared_ptr<actions::CCActionInterval> turn;
        if (angle <= 180)
            turn = std::make_shared<actions::CCRotateBy>(seconds, 0, 0, angle);
        else
            turn = std::make_shared<actions::CCRotateTo3D>(seconds, 0, 0, 0);
        actions::CCNode& node = *nodes[i];
        node.StopAllActions();
        node.CombineGameObject(&food);
        engine::Ref<kit::DoneBase> arrived(&dish);
        node.RunAction(actions::CCSequence::Create(
            actions::CCSpawn::Create(std::make_shared<actions::CCMoveTo>(seconds, actions::CCPoint(0, 0)),
                                     turn),
            std::make_shared<actions::CCDelayTime>(Describe().settleSeconds),
            std::make_shared<actions::CCCallFunc>([arrived] {
                if (!arrived) return;
                arrived->SetCanTap(true);
                if (auto* squash = arrived->object().Get<kit::FoodAddAnim>())
                    squash->Play();
                else
                    arrived->object().Add<kit::FoodAddAnim>();
            })));
        return true;
    }
    return false;
}

void Basket::OnDestroy() {
    GameEventBehaviour::OnDestroy();
    for (auto& node : nodes) node->StopAllActions();
}

DEFINE_COMPONENT(Basket);

}  // namespace tanghua
