/*
 * Helpers for scene objects, UI colours, cameras and touches, with no state of their own in this
 * namespace. Greying keeps its state on the graphics' objects instead: a small component holds the
 * colour from before, its presence marks the object as greyed, and ungreying puts the colour back
 * and removes it. The touch queries answer false when the world has no pointer system.
 */
#include "playerdata/data/scene_util.h"

#include "engine/input/pointer_system.h"
#include "engine/input/raycast.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "framework/assets/external_prefab.h"
#include "framework/core/system_manager.h"
#include "framework/ui/base_stage.h"

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include <vector>

namespace playerdata {
namespace {

std::vector<engine::Graphic*> GraphicsOf(engine::Object& object, bool includeChildren) {
    if (!includeChildren) return object.GetAll<engine::Graphic>();
    return object.GetAllInChildren<engine::Graphic>(true);
}

// The colours a graphic had before it was greyed out.
class GrayUIMemory : public engine::Component {
    COMPONENT(GrayUIMemory, engine::Component)

public:
    // Written once, when the component is added, and left alone while the graphic stays grey.
    engine::Color original;
};

}  // namespace

void ResetTransform(engine::Transform& node) { framework::ExternalPrefab::ResetTransform(node); }

void CopyTransform(engine::Transform& node, const engine::Transform& other) {
    node.SetLocalPosition(other.localPosition());
    node.SetLocalRotation(other.localRotation());
    node.SetLocalScale(other.localScale());
}

void SetLayerRecursive(engine::Object& object, int layer) {
    framework::ExternalPrefab::SetLayerWithChildren(object, layer);
}

void DestroyChildren(engine::Object& node) {
    for (auto& child : node.children()) node.world().Destroy(*child);
}

void SetUIAlpha(engine::Object* object, float alpha, bool includeChildren) {
    if (!object) return;
    for (engine::Graphic* graphic : GraphicsOf(*object, includeChildren))
        graphic->SetColor(graphic->color.WithAlpha(alpha));
}

void SetGrayUI(engine::Object* object, bool gray, bool includeChildren, bool isResetUI) {
    // Ungreying with `isResetUI` off does nothing: the graphics stay grey and keep their memory.
    if (!object || (!gray && !isResetUI)) return;
    for (engine::Graphic* graphic : GraphicsOf(*object, includeChildren)) {
        auto* memory = graphic->object().Get<GrayUIMemory>();
        if (!gray) {
            if (memory) {
                graphic->SetColor(memory->original);
                // Removed at once, so that greying again right afterwards finds no old memory and
                // records the colour the graphic has by then.
                graphic->object().world().DestroyNow(*memory);
            }
            continue;
        }
        // Greying twice must not record the grey as the original, or the colour would be lost.
        if (!memory) {
            memory = &graphic->object().Add<GrayUIMemory>();
            memory->original = graphic->color;
        }
        const engine::Color& c = memory->original;
        // The usual brightness weights, which add up to 1, so white stays white; (1, 0.5, 0) gives
        // 0.299 + 0.2935 = 0.5925. Starting from the original keeps repeated greying from
        // drifting.
        float luma = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
        // Alpha is the current one, so a fade made while grey survives another greying. Ungreying
        // brings back the original alpha along with the colour.
        graphic->SetColor({luma, luma, luma, graphic->color.a});
    }
}

engine::Camera* FindCamera(engine::World& world, std::string_view name) {
    // Where several cameras share the name, the first in sorted order wins.
    for (engine::Camera* camera : engine::Camera::SortedCameras(world))
        if (camera->object().name() == name) return camera;
    return nullptr;
}

framework::ui::BaseStage* GetCurrentStage() {
    // Null when there is no stage or it is of another kind, so callers must check.
    return dynamic_cast<framework::ui::BaseStage*>(framework::SystemManager::GetStage());
}

glm::vec2 WorldToCanvasPosition(const engine::RectTransform& rect, glm::vec3 world) {
    auto* canvas = rect.object().GetInParent<engine::Canvas>();
    if (!canvas) return glm::vec2(0);
    glm::vec4 clip = canvas->ViewProjection() * glm::vec4(world, 1);
    // A point in the camera's own plane has no projection, and dividing by its w would give
    // infinities. It gets (0, 0), as does a rect outside any canvas.
    if (clip.w == 0) return glm::vec2(0);
    glm::vec2 ndc = glm::vec2(clip) / clip.w;
    glm::vec2 screen(engine::ScreenSize());
    // Maps -1..1 to pixels and flips y, since pixels count down from the top: on a 1080 x 1920
    // screen, (0, 0.5) lands on (540, 480).
    glm::vec2 pixel((ndc.x + 1) * 0.5f * screen.x, (1 - ndc.y) * 0.5f * screen.y);
    return engine::ScreenToLocal(rect.object(), pixel);
}

bool HasAnyTouch(const engine::World& world) {
    auto* pointers = engine::PointerSystem::Of(world);
    return pointers && !pointers->Touches().empty();
}

bool GetTouchPos(const engine::World& world, glm::vec3& position) {
    auto* pointers = engine::PointerSystem::Of(world);
    if (!pointers) return false;
    auto touches = pointers->Touches();
    if (touches.empty()) return false;
    // Takes the first touch only, in the pointer system's coordinates with z 0. `position` is left
    // as it was on a false return.
    position = glm::vec3(touches.front().position, 0);
    return true;
}

bool IsTouchUp(const engine::World& world) {
    auto* pointers = engine::PointerSystem::Of(world);
    if (!pointers) return false;
    auto touches = pointers->Touches();
    // True only for a single touch that has ended; while a second finger is listed, lifting one
    // does not count.
    return touches.size() == 1 && touches.front().ended;
}

DEFINE_COMPONENT(GrayUIMemory);

}  // namespace playerdata
