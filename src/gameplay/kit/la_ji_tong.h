#pragma once
// The kitchen's trash bin. Food thrown away (a burnt dish, a plate tapped
// twice) flies into it while the lid stands open; the first food to land
// closes it. It answers the throw-away event with false, so the rule that
// forbids throwing food away hears it too.

#include "gamecore/bus/game_event_behaviour.h"

#include "actions/node.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

#include <list>
#include <memory>

namespace kit {

class LaJiTong : public gamecore::GameEventBehaviour {
    COMPONENT(LaJiTong, gamecore::GameEventBehaviour)

public:
    engine::Ref<engine::Image> target;
    std::shared_ptr<const engine::Sprite> openSprite;
    std::shared_ptr<const engine::Sprite> closeSprite;
    FIELDS(target, openSprite, closeSprite)

    virtual void OnOpen();
    // The food is drawn above the kitchen on its way to the bin.
    virtual void ChangeShowOrder(engine::Object& food);
    virtual void OnClose();
    size_t flyingCount() const { return foodMoveNodeList.size(); }

protected:
    void OnStart() override;
    void OnDestroy() override;
    bool OnAbandonHandler(engine::Object& food);
    virtual void foodMoveFinished(engine::Object* food, actions::CCNode* node);

private:
    void ShowSprite(const std::shared_ptr<const engine::Sprite>& sprite);
    std::list<std::unique_ptr<actions::CCNode>> foodMoveNodeList;
};

}  // namespace kit
