#pragma once
// Kitchen pieces that look as the player upgraded them. Each names one
// upgrade item and, when created, applies its entry for the item's grade: a
// picture, a position, a scale or a rectangle. A list without an entry for
// the grade is logged and changes nothing.

#include "gameplay/kit/grades.h"

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <optional>
#include <string>
#include <vector>

namespace kit {

class GradeVisual : public engine::Component {
    COMPONENT(GradeVisual, engine::Component)

public:
    std::string typeStr;  // the item's name, "Jian_Bing_Guo"
    FIELDS(typeStr)

    // The item's grade now; 1 when the name is unknown.
    int GetLevel() const;

protected:
    void OnCreate() override;
    // Applies entry `grade - 1`; the list is known to hold it.
    virtual void Apply(int index) = 0;
    virtual size_t EntryCount() const = 0;

    std::optional<UpgradeItem> type;
};

// A picture per grade; an empty entry hides the object.
class KeShengJiItem : public GradeVisual {
    COMPONENT(KeShengJiItem, GradeVisual)

public:
    std::vector<std::shared_ptr<const engine::Sprite>> sprites;
    bool isFixSpriteSize = true;
    FIELDS(sprites, isFixSpriteSize)

protected:
    void Apply(int index) override;
    size_t EntryCount() const override { return sprites.size(); }
};

class KeShengJiPos : public GradeVisual {
    COMPONENT(KeShengJiPos, GradeVisual)

public:
    std::vector<glm::vec3> positons;
    FIELDS(positons)

protected:
    void Apply(int index) override;
    size_t EntryCount() const override { return positons.size(); }
};

class KeShengJiScale : public GradeVisual {
    COMPONENT(KeShengJiScale, GradeVisual)

public:
    std::vector<glm::vec3> scales;
    FIELDS(scales)

protected:
    void Apply(int index) override;
    size_t EntryCount() const override { return scales.size(); }
};

// Local position (x, y) and size (width, height) of a rectangle per grade.
class KeShengJiRect2D : public GradeVisual {
    COMPONENT(KeShengJiRect2D, GradeVisual)

public:
    std::vector<glm::vec4> rects;
    FIELDS(rects)

protected:
    void Apply(int index) override;
    size_t EntryCount() const override { return rects.size(); }
};

}  // namespace kit
