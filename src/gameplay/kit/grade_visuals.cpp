/*
 * Resolves an item name to an upgrade item once, at creation, and from then on turns that item's
 * grade into a look. Refresh reads the grade, compares it with the subclass's EntryCount and hands
 * Apply a zero-based index. The Apply overrides index their lists without a check of their own, so
 * they rely on being reached through Refresh.
 */
#include "gameplay/kit/grade_visuals.h"

#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"

namespace kit {

int GradeVisual::GetLevel() const { return type ? Grade(*type) : 1; }

void GradeVisual::OnCreate() {
    type = UpgradeItemNamed(typeStr);
    if (!type) {
        engine::log::Error("{} on {}: unknown upgrade item \"{}\"", GetClass().name, object().Path(),
                           typeStr);
        return;
    }
    Refresh();
}

void GradeVisual::Refresh() {
    if (!type) return;
    int grade = GetLevel();
    // Grade gives at least 1, so only the upper end needs a check. With two entries, grade 2
    // applies index 1 and grade 3 stops here.
    if (size_t(grade) > EntryCount()) {
        engine::log::Error("{} on {}: no entry for grade {} of {}", GetClass().name, object().Path(), grade,
                           typeStr);
        return;
    }
    Apply(grade - 1);
}

void KeShengJiItem::Apply(int index) {
    if (assetType == KeShengJiItemAssetType::Skeleton) {
        // An unset skeleton is skipped but keeps its place, so the later ones still match their
        // grades.
        for (size_t i = 0; i < skeletonAnims.size(); ++i)
            if (skeletonAnims[i]) skeletonAnims[i]->object().SetActive(i == size_t(index));
        return;
    }
    const auto& sprite = sprites[size_t(index)];
    if (!sprite) {
        engine::log::Info("{}: no sprite for upgrade grade {}, the object is hidden", object().Path(),
                          index + 1);
        object().SetActive(false);
        return;
    }
    auto* image = object().Get<engine::Image>();
    if (!image) image = &object().Add<engine::Image>();
    image->SetSprite(sprite);
    if (isFixSpriteSize) image->SetNativeSize();
}

void KeShengJiPos::Apply(int index) { transform().SetLocalPosition(positons[size_t(index)]); }

void KeShengJiPosAnchored::Apply(int index) {
    // The entry's z is dropped, since an anchored position has two axes.
    if (auto* r = rect()) r->SetAnchoredPosition(glm::vec2(positons[size_t(index)]));
}

void KeShengJiRotate::Apply(int index) { transform().SetLocalEulerAngles(rotations[size_t(index)]); }

void KeShengJiScale::Apply(int index) { transform().SetLocalScale(scales[size_t(index)]); }

void KeShengJiRect2D::Apply(int index) {
    auto* r = rect();
    if (!r) return;
    // An entry of (10, 20, 300, 80) puts the rectangle at (10, 20) with a size delta of 300 by 80.
    glm::vec4 box = rects[size_t(index)];
    r->SetLocalPosition({box.x, box.y, 0});
    r->SetSizeDelta({box.z, box.w});
}

void KeShengJiClickArea::Apply(int index) {
    if (auto* image = object().Get<engine::Image>()) image->raycastPadding = paddings[size_t(index)];
}

DEFINE_COMPONENT(GradeVisual);
DEFINE_COMPONENT(KeShengJiItem);
DEFINE_COMPONENT(KeShengJiPos);
DEFINE_COMPONENT(KeShengJiPosAnchored);
DEFINE_COMPONENT(KeShengJiRotate);
DEFINE_COMPONENT(KeShengJiScale);
DEFINE_COMPONENT(KeShengJiRect2D);
DEFINE_COMPONENT(KeShengJiClickArea);

}  // namespace kit
