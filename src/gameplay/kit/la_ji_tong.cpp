/*
 * Flies each discarded food to the bin on an action node of its own, so several can be in the air
 * at once. The abandon event leads to OnAbandonHandler, which lifts the food, starts the flight
 * and opens the lid. When a flight ends, foodMoveFinished destroys the food, retires its node and
 * shows the closed sprite.
 */
#include "gameplay/kit/la_ji_tong.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/need_base.h"
#include "gameplay/kit/sound.h"

#include "engine/scene/world.h"

namespace kit {
namespace GameEvent = gamecore::GameEvent;

void LaJiTong::OnStart() {
    AddHandler(GameEvent::Request_Abandon_Food,
               [self = engine::Ref<LaJiTong>(this)](const gamecore::EventPayload& p) {
                   auto* food = std::any_cast<engine::Object*>(&p);
                   if (self && food && *food) self->OnAbandonHandler(**food);
                   return false;
               });
}

void LaJiTong::ChangeShowOrder(engine::Object& food) { LiftFood(*this, food); }

bool LaJiTong::OnAbandonHandler(engine::Object& food) {
    ChangeShowOrder(food);
    auto& node = foodMoveNodeList.emplace_back(std::make_unique<actions::CCNode>());
    // The list owns the node through a pointer, so this address stays valid while other flights
    // come and go.
    actions::CCNode* raw = node.get();
    engine::Ref<LaJiTong> self(this);
    engine::Ref<engine::Object> flying(food);
    FlyFood(*raw, food, object(), false, [self, flying, raw] {
        if (self) self->foodMoveFinished(flying.get(), raw);
    });
    PlayOnce("audio|abandon_food");
    OnOpen();
    return false;
}

void LaJiTong::foodMoveFinished(engine::Object* food, actions::CCNode* node) {
    // The food may have gone during the flight; its node is still retired and the lid still
    // closes.
    if (food) world().Destroy(*food);
    // The node is running the call that got us here; it goes at the end of the frame.
    for (auto it = foodMoveNodeList.begin(); it != foodMoveNodeList.end(); ++it) {
        if (it->get() != node) continue;
        // The shared_ptr makes the lambda copyable, which a captured unique_ptr would not be.
        auto finished = std::make_shared<std::unique_ptr<actions::CCNode>>(std::move(*it));
        foodMoveNodeList.erase(it);
        Invoke(0, [finished] {});
        break;
    }
    OnClose();
}

void LaJiTong::ShowSprite(const std::shared_ptr<const engine::Sprite>& sprite) {
    if (!target) return;
    target->SetSprite(sprite);
    // The rectangle takes the sprite's own size, or zero when there is none.
    if (auto* r = target->rect()) r->SetSizeDelta(sprite ? sprite->size : glm::vec2(0));
}

void LaJiTong::OnOpen() { ShowSprite(openSprite); }
void LaJiTong::OnClose() { ShowSprite(closeSprite); }

void LaJiTong::OnDestroy() {
    GameEventBehaviour::OnDestroy();
    for (auto& node : foodMoveNodeList) node->StopAllActions();
}

DEFINE_COMPONENT(LaJiTong);

}  // namespace kit
