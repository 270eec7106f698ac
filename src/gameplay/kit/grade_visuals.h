#pragma once
// Kitchen pieces that look as the player upgraded them. Each names one
// upgrade item and, when created, applies its entry for the item's grade: a
// picture or skeleton, a position, a rotation, a scale, a rectangle or a touch
// padding. A list without an entry for the grade is logged and changes nothing.

#include "gameplay/kit/grades.h"

#include "engine/anim/skeleton.h"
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
    // Applies the entry of the grade now again, after the grade was raised.
    void Refresh();

protected:
    void OnCreate() override;
    // Applies entry `grade - 1`; the list is known to hold it.
    virtual void Apply(int index) = 0;
    virtual size_t EntryCount() const = 0;

    std::optional<UpgradeItem> type;
};

NAMED_ENUM(KeShengJiItemAssetType, int, Sprite = 0, Skeleton = 1)

// A picture per grade (an empty entry hides the object), or one skeleton per
// grade of which only the grade's own is shown.
class KeShengJiItem : public GradeVisual {
    COMPONENT(KeShengJiItem, GradeVisual)

public:
    KeShengJiItemAssetType assetType = KeShengJiItemAssetType::Sprite;
    std::vector<std::shared_ptr<const engine::Sprite>> sprites;
    std::vector<engine::Ref<engine::Skeleton>> skeletonAnims;
    bool isFixSpriteSize = true;
    FIELDS(assetType, sprites, skeletonAnims, isFixSpriteSize)

protected:
    void Apply(int index) override;
    size_t EntryCount() const override {
        return assetType == KeShengJiItemAssetType::Skeleton ? skeletonAnims.size() : sprites.size();
    }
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

// The anchored position of the object's rectangle per grade (x and y).
class KeShengJiPosAnchored : public GradeVisual {
    COMPONENT(KeShengJiPosAnchored, GradeVisual)

public:
    std::vector<glm::vec3> positons;
    FIELDS(positons)

protected:
    void Apply(int index) override;
    size_t EntryCount() const override { return positons.size(); }
};

// Local rotation per grade, three angles in degrees.
class KeShengJiRotate : public GradeVisual {
    COMPONENT(KeShengJiRotate, GradeVisual)

public:
    std::vector<glm::vec3> rotations;
    FIELDS(rotations)

protected:
    void Apply(int index) override;
    size_t EntryCount() const override { return rotations.size(); }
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

// The touch padding of the object's image per grade (left, bottom, right,
// top): a bigger machine is easier to hit.
class KeShengJiClickArea : public GradeVisual {
    COMPONENT(KeShengJiClickArea, GradeVisual)

public:
    std::vector<glm::vec4> paddings;
    FIELDS(paddings)

protected:
    void Apply(int index) override;
    size_t EntryCount() const override { return paddings.size(); }
};

}  // namespace kit
