#pragma once
// A holder of finished food: a plate, a cup, a basket slot, or the done food
// inside a cooker. On a tap it picks, among the ordered dishes that accept
// it, the one whose customer has the least patience left and sends the food
// there. A store's holder says which serve event it answers to and what a tap
// and a double tap do.

#include "gamecore/bus/game_event_behaviour.h"
#include "gameplay/kit/tap_item.h"

#include "actions/node.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>

namespace kit {

class NeedBase;

class DoneBase : public gamecore::GameEventBehaviour {
    COMPONENT(DoneBase, gamecore::GameEventBehaviour)

public:
    engine::Ref<TapItem> tapItem;
    FIELDS(tapItem)

    virtual std::string GetSendFoodNotifyID() const = 0;
    // The holder can be tapped again.
    virtual void Reset();
    virtual void OnTap() {}
    virtual void OnDoubleTap() {}
    // The waiting order item a tap would serve now: a story visitor's first,
    // else the one with the least patience left; none when none accepts this holder.
    NeedBase* Recipient();
    // Serves the recipient; false when there is none. A player's press whose send found no one
    // is refused just after the press has been answered, unless the dish went elsewhere meanwhile (a
    // shelf or basket took it, it was hidden or thrown away): every store's tap gets the refusal,
    // whatever it does after a failed send.
    virtual bool TrySendFood();
    // A tap that does nothing (no customer wants the dish, no room for it):
    // the dish shakes its head with a soft "not now", so the player does not
    // take the tap for missed. Taps in quick succession shake it once. Each
    // shake fires Food_Refused with the dish.
    void Refuse();
    // The bounce when an ingredient lands; with no target the holder itself bounces.
    virtual void PlayNormalAddAnim(engine::Object* target = nullptr, float factor = 1);
    virtual void StopNormalAddAnim();
    void CheckAutoSendProcess();

    bool CanTap() const { return tapItem && tapItem->isCanTap; }
    void SetCanTap(bool can) {
        if (tapItem) tapItem->isCanTap = can;
    }

protected:
    void OnStart() override;
    void OnDestroy() override;
    virtual engine::Routine AutoSendProcess();

    std::unique_ptr<actions::CCNode> actionNode;

private:
    void RefuseAfterPress();
    engine::Routine RefuseIfStill(const engine::Object* stood);
    // A dish served mid-shake flies off standing as it stood.
    void StopShake();

    std::unique_ptr<actions::CCNode> shake_;
    glm::vec3 stoodAt_{0};      // the dish's turn before its shake
    double lastRefusal_ = -1;   // real seconds
    bool autoSending_ = false;  // the auto-serve prop's tap is on
};

}  // namespace kit
