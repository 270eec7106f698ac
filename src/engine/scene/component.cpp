/*
 * Keeps the table of component classes by name, finds and walks their declared fields, and
 * switches components on and off. Routines and delayed calls go to the world with the component as
 * their owner, so it must belong to an object first.
 */
#include "engine/scene/component.h"

#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <cstdlib>
#include <map>

namespace engine {
namespace {

// A local static, because classes register from the initialisers of other source files, which may
// run before this file's own. The keys only view the names, so each name must outlive the table.
std::map<std::string_view, const ComponentClass*>& ClassTable() {
    static std::map<std::string_view, const ComponentClass*> table;
    return table;
}

}  // namespace

const FieldInfo* ComponentClass::FindField(std::string_view fieldName) const {
    // Goes from the class itself up to its bases, so a field hides one of the same name in a base.
    for (const ComponentClass* c = this; c; c = c->base) {
        if (!c->fields) continue;
        if (auto* f = engine::FindField(*c->fields, fieldName)) return f;
    }
    return nullptr;
}

void ComponentClass::ForEachField(Component& component,
                                  const std::function<void(const FieldInfo&, void*)>& f) const {
    if (base) base->ForEachField(component, f);
    if (!fields) return;
    // Field addresses are worked out from the declaring class, whose pointer may differ from the
    // Component one, so each level converts for itself.
    void* owner = self(&component);
    for (auto& field : *fields) f(field, field.address(owner));
}

bool RegisterComponentClass(const ComponentClass& cls) {
    auto [it, inserted] = ClassTable().emplace(cls.name, &cls);
    if (!inserted && it->second != &cls) {
        log::Error("two component classes are named {}", cls.name);
        std::abort();
    }
    return true;
}

const ComponentClass* FindComponentClass(std::string_view name) {
    auto it = ClassTable().find(name);
    return it == ClassTable().end() ? nullptr : it->second;
}

const ComponentClass& Component::StaticClass() {
    static const ComponentClass cls{
        .name = "Component", .self = [](Component* c) -> void* { return c; }, .ancestors = {}};
    return cls;
}

const FieldList& Component::DeclaredFields() {
    static const FieldList none;
    return none;
}

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }
RectTransform* Component::rect() const { return owner_->rect(); }
World& Component::world() const { return owner_->world(); }

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroying_ && owner_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (enabled && owner_) ++owner_->world_.activations_;
    if (!owner_ || !owner_->activeInHierarchy() || !created_ || destroying_) return;
    if (enabled && !enabledHookRan_) {
        // Set before the hook runs, so an OnEnable that disables its own component still gets its
        // OnDisable.
        enabledHookRan_ = true;
        World::Guard(GetClass().name, [this] { OnEnable(); });
    } else if (!enabled && enabledHookRan_) {
        enabledHookRan_ = false;
        World::Guard(GetClass().name, [this] { OnDisable(); });
    }
}

RoutineHandle Component::StartRoutine(Routine routine) { return world().Start(*this, std::move(routine)); }

void Component::StopRoutine(const RoutineHandle& handle) {
    // A handle whose state is gone does nothing, and a routine owned by another component is left
    // running.
    if (auto state = handle.state_.lock()) {
        if (state->owner == this) state->Stop();
    }
}

void Component::StopAllRoutines() { world().StopRoutines(*this); }

void Component::Invoke(double seconds, std::function<void()> action, bool realTime) {
    world().AddDelayed(*this, seconds, realTime, std::move(action));
}

void Component::CancelInvokes() { world().CancelDelayed(*this); }

}  // namespace engine
