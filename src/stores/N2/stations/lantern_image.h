#pragma once
// A lantern's picture by its type and the grade of that type's item: a
// painted lantern's cover, colours, lit body and bubble, a river lantern's
// body and bubble.

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

#include <memory>
#include <vector>

namespace n2 {

class LanternImage : public engine::Component {
    COMPONENT(LanternImage, engine::Component)

public:
    // Grades 1 to 3 of type 1, then of type 2 and of type 3.
    std::vector<std::shared_ptr<const engine::Sprite>> sprites;
    bool river = false;  // graded by the river lanterns' items, else the painted ones'
    FIELDS(sprites, river)

    // The picture of `type` at its grade, shown; a type without one is logged and changes nothing.
    void Show(int type);
    void Reset();
    int GetCurType() const { return curType; }
    std::shared_ptr<const engine::Sprite> SpriteOf(int type) const;

private:
    int curType = 0;
};

}  // namespace n2
