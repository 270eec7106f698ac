#pragma once
// Picture-scene backgrounds that change with the line that opened them. The
// aunty's shows one of three scenes (the third on another picture), the
// naturalist's swaps its picture, and the cartoonist's shows its panels one
// by one as further lines of the scene come.

#include "gamecore/bus/game_event_behaviour.h"

#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"

namespace story {

class AuntyCgBg : public gamecore::GameEventBehaviour {
    COMPONENT(AuntyCgBg, gamecore::GameEventBehaviour)

public:
    engine::Ref<engine::Object> item1, item2, item3;
    engine::Ref<engine::Image> bgImage;
    std::shared_ptr<const engine::Sprite> bg2Sprite;
    FIELDS(item1, item2, item3, bgImage, bg2Sprite)

    void InitUI(std::string_view cgName);
};

class NaturalistCgBg : public gamecore::GameEventBehaviour {
    COMPONENT(NaturalistCgBg, gamecore::GameEventBehaviour)

public:
    std::shared_ptr<const engine::Sprite> sprite1, sprite2;
    engine::Ref<engine::Image> bgImage;
    FIELDS(sprite1, sprite2, bgImage)

    void InitUI(std::string_view cgName);
};

class CartoonistCgBg : public gamecore::GameEventBehaviour {
    COMPONENT(CartoonistCgBg, gamecore::GameEventBehaviour)

public:
    std::vector<engine::Ref<engine::Object>> imgList;
    FIELDS(imgList)

    int curIndex = 0;
    // Shows the next panel; consumes the event.
    bool GoNext();

protected:
    void OnStart() override;
};

}  // namespace story
