#pragma once
// The picture of a painted sugar shape, and the grade that picks it.

#include "stores/TangHua/stations/tang_hua_config.h"

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

#include <memory>
#include <vector>

namespace tanghua {

using Sprites = std::vector<std::shared_ptr<const engine::Sprite>>;

// A shape's grade: the grade of its own upgrade item.
struct TangHuaUtil {
    static int GetTangHuaGrade(TangHuaShape shape);
};

// The picture of a painted shape, by the grade of that shape.
class TangHuaImage : public engine::Component {
    COMPONENT(TangHuaImage, engine::Component)

public:
    Sprites o, u, z, m, w, s;
    FIELDS(o, u, z, m, w, s)

    void Show(TangHuaShape shape);
    void Hide();
    const Sprites* PicturesOf(TangHuaShape shape) const;
};

}  // namespace tanghua
