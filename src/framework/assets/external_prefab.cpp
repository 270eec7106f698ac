/*
 * Turns a template into an object in the scene and keeps a reference to it. Ordinary requests pass
 * through LoadPrefab, which stops them while pendingLoads_ counts a load, to LoadRuntimePrefab,
 * which has its template at once or when the named asset arrives. Both ways end in Place, which
 * makes the object, and InitInstance, which records it and then sets its name, parent, layer and
 * order.
 */
#include "framework/assets/external_prefab.h"

#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "framework/assets/resource_name.h"
#include "framework/assets/resource_util.h"
#include "framework/core/system_manager.h"

namespace framework {

void ExternalPrefab::OnCreate() {
    if (loadPriority == 0) CheckInstance();
}

void ExternalPrefab::OnStart() {
    // A negative priority loads neither here nor at creation; the instance is then made only when
    // a caller requests it.
    if (loadPriority <= 0) return;
    engine::Ref<ExternalPrefab> self(this);
    auto load = [self] {
        if (self) self->CheckInstance();
    };
    if (SystemManager* system = SystemManager::getInstance())
        system->PostExpensiveTask(engine::Ref<engine::Object>(&object()), "LoadExternal", load,
                                  TaskQueue::PRIORITY_NORMAL);
    else
        load();
}

// With a template given directly the instance is made and returned in this same call; a named one
// gives null until its load has arrived.
engine::Object* ExternalPrefab::instance() {
    if (!_instance) LoadPrefab();
    return _instance.get();
}

void ExternalPrefab::CheckInstance() {
    if (!_instance) LoadPrefab();
}

void ExternalPrefab::LoadPrefab() {
    if (pendingLoads_ == 0) LoadRuntimePrefab();
}

void ExternalPrefab::LoadRuntimePrefab() {
    if (prefab) return Place(*prefab);
    auto name = SplitResourceName(AssetPathName);
    if (!name) return;
    // Raised before the request so that the count already stands when the callback lowers it. It
    // is a number, not a flag, because CheckInstanceAnyway can start a second load beside the
    // first.
    ++pendingLoads_;
    auto arrived =
        BoundTo(*this, [this](const std::shared_ptr<const engine::Template>& source, const std::string&) {
            --pendingLoads_;
            if (source) Place(*source);
        });
    // A request that is turned down gives its count back here; otherwise LoadPrefab would refuse
    // every later try.
    if (!ResourceUtil::LoadAssetToReleaseList<engine::Template>(name->bundle, name->asset, arrived, this))
        --pendingLoads_;
}

void ExternalPrefab::Place(const engine::Template& source) {
    engine::Object* made = nullptr;
    try {
        made = &world().Instantiate(source, attachMode == AttachMode::World ? nullptr : &object());
    } catch (const std::runtime_error& e) {
        engine::log::Error("{}: the template {} cannot be placed: {}", object().Path(), source.name,
                           e.what());
    }
    // After a failed placement this passes null, which clears the reference, so a later request
    // tries again.
    InitInstance(made);
}

void ExternalPrefab::InitInstance(engine::Object* made) {
    _instance.Reset(made);
    if (!made) return;
    if (!instanceName.empty()) made->SetName(instanceName);
    switch (attachMode) {
        case AttachMode::World:
            if (made->rect()) {
                engine::Object* canvas = GetRootCanvas(object());
                made->SetParent(canvas ? canvas : &GetRootTrans(object()), false);
            }
            // Whichever parent a rect was given above, the instance ends up under this object.
            made->SetParent(&object(), true);
            break;
        case AttachMode::Local: break;  // made under this object with its own local placement
        case AttachMode::Reset:
            ResetTransform(made->transform());
            if (auto* rect = made->rect()) FillRectTransform(*rect);
            break;
    }
    if (applyLayer) SetLayerWithChildren(*made, object().layer());
    // Done after the parenting, as the index counts among this object's children. The default -1
    // keeps the order, and level 5 with 3 children is skipped.
    if (hierarchyLevel >= 0 && int(object().childCount()) >= hierarchyLevel)
        made->SetSiblingIndex(hierarchyLevel);
}

void ExternalPrefab::DestroyInstance() {
    if (auto* made = _instance.get()) world().Destroy(*made);
    // Cleared at once, so the next request makes a new instance.
    _instance.Reset();
}

void ExternalPrefab::DestroyPrefabImmediate() {
    if (auto* made = _instance.get()) world().DestroyNow(*made);
    _instance.Reset();
}

engine::Object* ExternalPrefab::GetRootCanvas(engine::Object& object) {
    auto* canvas = object.GetInParent<engine::Canvas>(true);
    return canvas ? &canvas->rootCanvas().object() : nullptr;
}

engine::Object& ExternalPrefab::GetRootTrans(engine::Object& object) {
    engine::Object* top = &object;
    while (top->parent()) top = top->parent();
    return *top;
}

void ExternalPrefab::SetLayerWithChildren(engine::Object& object, int layer) {
    object.SetLayer(layer);
    for (const auto& child : object.children()) SetLayerWithChildren(*child, layer);
}

void ExternalPrefab::ResetTransform(engine::Transform& transform) {
    transform.SetLocalPosition(glm::vec3(0));
    transform.SetLocalRotation(glm::quat(1, 0, 0, 0));
    transform.SetLocalScale(1);
}

void ExternalPrefab::FillRectTransform(engine::RectTransform& rect) {
    // Anchors at the parent's corners with zero offsets make the rect as large as its parent: 800
    // by 600 in one of 800 by 600.
    rect.SetAnchors(glm::vec2(0), glm::vec2(1));
    rect.SetOffsetMin(glm::vec2(0));
    rect.SetOffsetMax(glm::vec2(0));
}

DEFINE_COMPONENT(ExternalPrefab);

}  // namespace framework
