#pragma once
// Names the user-interface roots of the first scene: the UI camera, the root
// that pop-ups stack under and the root of the screen panels. The system
// manager reads the pop-up root; the component itself does nothing.

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace framework {

class GameContext : public engine::Component {
    COMPONENT(GameContext, engine::Component)
public:
    engine::Ref<engine::Object> UICamera;
    engine::Ref<engine::Object> PopList;
    engine::Ref<engine::Object> UIList;
    FIELDS(UICamera, PopList, UIList)
};

}  // namespace framework
