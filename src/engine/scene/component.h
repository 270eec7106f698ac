#pragma once
// Components give objects their behaviour. The world calls their hooks:
//
//   OnCreate   once, inside instantiate or add, or at the object's first activation
//   OnEnable   each time the component becomes active and enabled
//   OnStart    once, before its first Update, in creation order
//   Update, LateUpdate   every frame while active and enabled
//   OnDisable, OnDestroy
//   OnFocus, OnPause     when the window gains or loses focus, or the game is paused
//   OnQuitting once, when the game is about to close
//
// A component class declares itself with COMPONENT(Class, Base) and its fields
// with FIELDS(...), and its source file adds DEFINE_COMPONENT(Class); it can
// then be named in templates.

#include "engine/scene/fields.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Object;
class Transform;
class RectTransform;
class World;

// The description of a component class: its name in templates, its base, how
// to make one and the fields it declares itself.
struct ComponentClass {
    std::string_view name;
    const ComponentClass* base = nullptr;
    std::unique_ptr<Component> (*create)() = nullptr;  // null for abstract classes
    const FieldList* fields = nullptr;                 // declared on this class only
    void* (*self)(Component*) = nullptr;               // the component as its declaring class
    // Its bases from Component down, so that a class at depth d in the
    // hierarchy is known by one compare: lookups by type ask this many times
    // a frame for every component.
    std::vector<const ComponentClass*> ancestors;

    bool IsA(const ComponentClass& other) const {
        size_t depth = other.ancestors.size();
        return this == &other || (depth < ancestors.size() && ancestors[depth] == &other);
    }
    const FieldInfo* FindField(std::string_view name) const;  // searches the bases too
    // Calls f(field, address) for every field, base classes first.
    void ForEachField(Component& component, const std::function<void(const FieldInfo&, void*)>& f) const;
};

// Adds a class to the table of names that templates use. A second class of the
// same name is a programming error and stops the program.
bool RegisterComponentClass(const ComponentClass& cls);
const ComponentClass* FindComponentClass(std::string_view name);

class Component : public Tracked {
public:
    using Self = Component;
    static const ComponentClass& StaticClass();
    virtual const ComponentClass& GetClass() const { return StaticClass(); }
    static const FieldList& DeclaredFields();

    ~Component() override;

    Object& object() const { return *owner_; }
    Transform& transform() const;
    RectTransform* rect() const;
    World& world() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool started() const { return started_; }

    // Routines run once per frame after the updates; the first step runs at once.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Calls `action` after `seconds` of scaled time (or real time), unless this
    // component is destroyed first.
    void Invoke(double seconds, std::function<void()> action, bool realTime = false);
    void CancelInvokes();

protected:
    Component() = default;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuitting() {}

private:
    friend class Object;
    friend class World;
    friend class Cloner;

    Object* owner_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool enabledHookRan_ = false;  // OnEnable ran and OnDisable has not yet
    bool started_ = false;
    bool destroying_ = false;
    uint64_t order_ = 0;    // creation order, for starts and updates
    size_t liveIndex_ = 0;  // its place in the world's list of live components
};

// A class that declares itself with COMPONENT, as opposed to one that only
// inherits a declaration or an interface that is no component.
template <class T>
concept DeclaredComponent = std::is_base_of_v<Component, T> && std::is_same_v<typename T::Self, T>;

// The component as T, or null. A declared class is told by its description,
// one pointer compare, since a cast compares type names base by base and
// lookups run over every component many times a frame; interfaces are cast.
template <class T>
T* ComponentAs(Component* component) {
    if constexpr (DeclaredComponent<T>) {
        return component->GetClass().IsA(T::StaticClass()) ? static_cast<T*>(component) : nullptr;
    } else {
        return dynamic_cast<T*>(component);
    }
}

// A class's name in templates: the last part of its qualified name.
constexpr std::string_view UnqualifiedName(std::string_view name) {
    auto colons = name.rfind("::");
    return colons == std::string_view::npos ? name : name.substr(colons + 2);
}

template <class C>
ComponentClass DescribeComponent(std::string_view name) {
    // Lookups by description cast down along this chain, so it must be the class's own.
    static_assert(std::is_base_of_v<typename C::Super, C>, "a component's declared base must be its base");
    ComponentClass cls;
    cls.name = name;
    cls.base = &C::Super::StaticClass();
    cls.ancestors = cls.base->ancestors;
    cls.ancestors.push_back(cls.base);
    if constexpr (!std::is_abstract_v<C>) {
        cls.create = []() -> std::unique_ptr<Component> { return std::make_unique<C>(); };
    }
    if (&C::DeclaredFields != &C::Super::DeclaredFields) cls.fields = &C::DeclaredFields();
    cls.self = [](Component* c) -> void* { return static_cast<C*>(c); };
    return cls;
}

}  // namespace engine

// Declares a component class: its name for templates, its base, and Self for
// FIELDS. The class's own source file defines it with DEFINE_COMPONENT, so its
// description and registration are compiled there once rather than in every
// file that includes the class; a class without that definition fails to link.
#define COMPONENT(Class, Base)                                 \
public:                                                        \
    using Self = Class;                                        \
    using Super = Base;                                        \
    static const ::engine::ComponentClass& StaticClass();      \
    const ::engine::ComponentClass& GetClass() const override; \
                                                               \
private:                                                       \
    static const bool registered_;

// Defines what COMPONENT declares, in the class's namespace or with its
// qualified name. Registration happens at start-up.
#define DEFINE_COMPONENT(Class)                                                       \
    const ::engine::ComponentClass& Class::StaticClass() {                            \
        static const ::engine::ComponentClass cls =                                   \
            ::engine::DescribeComponent<Class>(::engine::UnqualifiedName(#Class));    \
        return cls;                                                                   \
    }                                                                                 \
    const ::engine::ComponentClass& Class::GetClass() const { return StaticClass(); } \
    const bool Class::registered_ = ::engine::RegisterComponentClass(Class::StaticClass())
