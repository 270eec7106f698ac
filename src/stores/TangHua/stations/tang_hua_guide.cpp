/*
 * Teaches the strokes of the sugar paintings in two places that pick and show an outline in the
 * same way. StartGuide puts a shape's outline over the slab and runs the hand along it until
 * StopGuide hides the guide again. The help panel asks the running level for its open shapes as it
 * starts and makes one item for each, and InitUI gives the item its painting and outline. Parts
 * that are not set are skipped, so a half-filled layout shows less instead of failing.
 */
#include "stores/TangHua/stations/tang_hua_guide.h"

#include "stores/TangHua/levels/level_tang_hua.h"
#include "stores/TangHua/stations/tang_hua.h"

#include "framework/ui/pop_layout.h"
#include "gameplay/kit/clips.h"
#include "gameplay/running/game_logic.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

#include <array>

namespace tanghua {
namespace {

// The outlines in the order of kAllShapes; no shape shows the circle's.
Picture OutlineOf(TangHuaShape shape, const std::array<Picture, 6>& outlines) {
    // Shapes count from 1 and the array from 0: Z is 3 and reads outlines[2].
    return outlines[shape == TangHuaShape::None ? 0 : size_t(shape) - 1];
}

void ShowOutline(const engine::Ref<engine::Image>& image, const Picture& outline) {
    if (!image || !outline) return;
    image->SetSprite(outline);
    image->SetNativeSize();
}

}  // namespace

void TangHuaGuide::StartGuide(TangHuaShape shape) {
    object().SetActive(true);
    if (handMoveAnim) handMoveAnim->SetActive(true);
    if (handSkeletonAnim) kit::PlayClip(handSkeletonAnim, "dianji_tingliu", {.reset = true});
    // Only a shape has a path for the hand; anything else shows the circle standing still.
    if (shape != TangHuaShape::None && handMoveAnim)
        kit::PlayClip(handMoveAnim, engine::EnumName(shape), {.loop = true, .reset = true});
    else if (handMoveAnim)
        kit::ResetClips(handMoveAnim);
    // The braces must keep the order of the shape numbers, since OutlineOf picks by position and
    // not by name.
    ShowOutline(patternDraw, OutlineOf(shape, {O, U, Z, M, W, S}));
}

void TangHuaGuide::StopGuide() {
    if (handSkeletonAnim) kit::ResetClips(handSkeletonAnim);
    object().SetActive(false);
}

// Where a help item's painting stands, by shape: each outline is drawn a little differently wide.
void TangHuaHelpItem::InitUI(TangHuaShape shape) {
    if (tangHua) {
        tangHua->Show(shape);
        // Indexed by the shape's number, so M, which is 4, stands at -64. The zeros for None and W
        // are not read, because W is scaled below instead of moved.
        static constexpr float kPaintingX[] = {0, -69, -72, -72, -64, 0, -60};
        auto& at = tangHua->object().transform();
        if (shape == TangHuaShape::W) {
            at.SetLocalScale(glm::vec3(0.52f));
            if (patternDraw) patternDraw->object().transform().SetLocalScale(glm::vec3(0.56f));
        } else if (shape != TangHuaShape::None) {
            at.SetLocalPosition({kPaintingX[int(shape)], 2.6f, 0});
        }
    }
    ShowOutline(patternDraw, OutlineOf(shape, {O, U, Z, M, W, S}));
}

void TangHuaHelpPanel::OnStart() {
    engine::Ref<TangHuaHelpPanel> self(this);
    if (closeBtn)
        if (auto* button = closeBtn->Get<engine::Button>())
            closeClick_ = button->onClick.Connect([self] {
                if (self) self->OnCloseBtn();
            });
    auto* level = LevelTangHua::Running();
    // The close button is connected before this return, so a panel without a level still closes.
    if (!level || !itemTemplate) return;
    engine::Object* parent = itemRoot ? itemRoot.get() : &object();
    for (TangHuaShape shape : level->openTangHuaShapes()) {
        engine::Object& item = world().Instantiate(*itemTemplate, parent);
        item.SetActive(true);
        if (auto* help = item.Get<TangHuaHelpItem>()) help->InitUI(shape);
    }
}

void TangHuaHelpPanel::Dispose() {
    if (auto* holder = object().GetInParent<framework::ui::PopLayoutHolder>())
        if (auto* pop = holder->GetPopLayout()) pop->dispose(true);
}

// Dispose does not itself resume the game, so the button's handler does that as well. Nothing
// after Dispose touches the panel's own members.
void TangHuaHelpPanel::OnCloseBtn() {
    Dispose();
    if (auto* game = gameplay::GameLogic::current()) game->OnResume();
}

DEFINE_COMPONENT(TangHuaGuide);
DEFINE_COMPONENT(TangHuaHelpItem);
DEFINE_COMPONENT(TangHuaHelpPanel);

}  // namespace tanghua
