#pragma once
// A scene object: a name, a tag, a layer, an active flag, a transform, its
// components and its children. The world creates and owns objects; hold them
// through Ref<Object>. Sibling order is drawing order.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;
class Scene;

class Object final : public Tracked {
public:
    ~Object() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    // The object's own flag, and whether it and all its parents are active.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool destroying() const { return destroying_; }

    Transform& transform() const { return *transform_; }
    RectTransform* rect() const { return transform_->AsRect(); }
    // Gives a plain object a rectangle, keeping its local placement.
    RectTransform& MakeRect();

    // Hierarchy.
    Object* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
    size_t childCount() const { return children_.size(); }
    Object* child(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    // Re-parenting is immediate and keeps the world placement, or the local one.
    void SetParent(Object* parent, bool keepWorldPlacement = true);
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(int(1u << 30)); }
    bool IsChildOf(const Object& ancestor) const;  // true for the object itself too
    // A descendant by a path of names: "content/steam".
    Object* Find(std::string_view path) const;
    // The first descendant of that name, searching depth first.
    Object* FindDeep(std::string_view name) const;
    // "root/child/grandchild", for messages.
    std::string Path() const;

    World& world() const { return world_; }
    Scene* scene() const;

    // Components.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    Component& Add(const ComponentClass& cls);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Changes whenever a component is added or taken away, so that what was
    // found among them can be kept until then.
    uint64_t componentsVersion() const { return componentsVersion_; }
    Component* Get(const ComponentClass& cls) const;

    // The first component of class or interface T on this object.
    template <class T>
    T* Get() const {
        for (auto& c : components_) {
            if (c->destroying_) continue;
            if (auto* t = ComponentAs<T>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> out;
        CollectOwn(out);
        return out;
    }
    // On this object or the nearest descendant, depth first.
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = Get<T>()) return t;
        for (auto& c : children_) {
            if (auto* t = c->GetInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectDeep(out, includeInactive);
        return out;
    }
    // On this object or the nearest ancestor.
    template <class T>
    T* GetInParent(bool includeInactive = false) const {
        for (const Object* o = this; o; o = o->parent_) {
            if (!includeInactive && !o->activeInHierarchy_) continue;
            if (auto* t = o->Get<T>()) return t;
        }
        return nullptr;
    }

private:
    friend class World;
    friend class Scene;
    friend class Component;
    friend class TemplateBuilder;
    friend class Cloner;

    Object(World& world, std::string name, bool rect);
    void Attach(std::unique_ptr<Component> component);
    template <class T>
    void CollectOwn(std::vector<T*>& out) const {
        for (auto& c : components_) {
            if (c->destroying_) continue;
            if (auto* t = ComponentAs<T>(c.get())) out.push_back(t);
        }
    }
    template <class T>
    void CollectDeep(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        CollectOwn(out);
        for (auto& c : children_) c->CollectDeep(out, includeInactive);
    }
    // Walks the subtree after an activity change and runs the hooks.
    void PropagateActive(bool active);
    std::unique_ptr<Object> Detach();

    World& world_;
    std::string name_;
    std::string tag_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // set when the object is placed in a scene
    bool destroying_ = false;
    std::unique_ptr<Transform> transform_;
    std::vector<std::unique_ptr<Component>> components_;
    uint64_t componentsVersion_ = 0;
    Object* parent_ = nullptr;
    Scene* scene_ = nullptr;  // set on roots only
    std::vector<std::unique_ptr<Object>> children_;
};

// ---- Handles to components in fields (declared in fields.h) ----

template <class T>
    requires std::is_class_v<T> && (!std::is_same_v<T, Object>)
void FieldTraits<Ref<T>>::Load(Ref<T>& out, const Json& v, LoadContext& context) {
    std::string path;
    Object* object = LoadObjectPath(v, context, path);
    if (!object) {
        out.Reset();
        return;
    }
    T* component = object->Get<T>();
    if (!component) throw DataError("the object at '" + path + "' has no such component");
    out.Reset(component);
}

template <class T>
    requires std::is_class_v<T> && (!std::is_same_v<T, Object>)
void FieldTraits<Ref<T>>::Save(const Ref<T>& value, Json& out) {
    auto* component = dynamic_cast<Component*>(value.get());
    SaveObjectPath(component ? &component->object() : nullptr, out);
}

template <class T>
    requires std::is_class_v<T> && (!std::is_same_v<T, Object>)
void FieldTraits<Ref<T>>::Remap(Ref<T>& value, const RemapContext& context) {
    auto* component = dynamic_cast<Component*>(value.get());
    if (!component) return;
    value.Reset(dynamic_cast<T*>(context.Map(component)));
}

}  // namespace engine
