/*
 * Keeps the object tree and its activity flags in step while objects are shown, hidden, moved and
 * given components. An object sits in one owning list: its parent's children, its scene's roots or
 * the world's limbo. SetActive and SetParent work out whether the object is now active, store that
 * and let PropagateActive run the hooks down the subtree; Attach does the same for one new
 * component. Hooks may change the tree during the walk, so flags are set before a hook runs and
 * read again after it.
 */
#include "engine/scene/object.h"

#include "engine/scene/hierarchy_events.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"

#include <glm/gtx/matrix_decompose.hpp>

#include <algorithm>

namespace engine {

Object::Object(World& world, std::string name, bool rect) : world_(world), name_(std::move(name)) {
    if (rect) {
        transform_ = std::make_unique<RectTransform>(*this);
    } else {
        transform_ = std::make_unique<Transform>(*this);
    }
}

Object::~Object() {
    // Children go first, then components, so that no component outlives the
    // objects its hooks may still name.
    children_.clear();
    components_.clear();
}

// Climbs to the root, since scene_ is null on children; a tree still in limbo gives null.
Scene* Object::scene() const {
    const Object* root = this;
    while (root->parent_) root = root->parent_;
    return root->scene_;
}

void Object::SetActive(bool active) {
    if (activeSelf_ == active || destroying_) return;
    activeSelf_ = active;
    // A root counts as placed once it has a scene. Under a hidden parent, SetActive(true) stores
    // the flag but leaves now false, so no hook runs until the parent's own walk reaches this
    // object.
    bool placed = parent_ ? parent_->activeInHierarchy_ : scene_ != nullptr;
    bool now = active && placed;
    if (now == activeInHierarchy_) return;
    // Must be set before the walk: PropagateActive reads it to notice that a hook has hidden the
    // object again.
    activeInHierarchy_ = now;
    PropagateActive(now);
}

void Object::PropagateActive(bool active) {
    if (active) {
        ++world_.activations_;
        // Goes by index because a hook may add components and so reallocate the vector. One added
        // meanwhile is reached too, but created_ and enabledHookRan_ keep its hooks from running
        // twice.
        for (size_t i = 0; i < components_.size(); ++i) {
            if (!activeInHierarchy_) return;  // a hook hid the object again
            Component* c = components_[i].get();
            if (c->destroying_) continue;
            // OnCreate waits for the first activation and runs even for a disabled component. The
            // flag goes up first, so a nested walk started by the hook does not call it again.
            if (!c->created_) {
                c->created_ = true;
                World::Guard(c->GetClass().name, [c] { c->OnCreate(); });
                if (!activeInHierarchy_) return;
            }
            if (c->enabled_ && !c->enabledHookRan_ && !c->destroying_) {
                c->enabledHookRan_ = true;
                World::Guard(c->GetClass().name, [c] { c->OnEnable(); });
            }
        }
        for (size_t i = 0; i < children_.size(); ++i) {
            if (!activeInHierarchy_) return;
            Object* child = children_[i].get();
            // Children with their own flag off stay hidden with their whole subtree; one already
            // activated by a hook is not walked again.
            if (child->activeSelf_ && !child->activeInHierarchy_ && !child->destroying_) {
                child->activeInHierarchy_ = true;
                child->PropagateActive(true);
            }
        }
    } else {
        for (size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i].get();
            // Pairs each OnDisable with an earlier OnEnable, so a component that was never enabled
            // gets neither.
            if (c->enabledHookRan_) {
                c->enabledHookRan_ = false;
                World::Guard(c->GetClass().name, [c] { c->OnDisable(); });
            }
            world_.StopRoutines(*c);
        }
        for (size_t i = 0; i < children_.size(); ++i) {
            Object* child = children_[i].get();
            if (child->activeInHierarchy_) {
                child->activeInHierarchy_ = false;
                child->PropagateActive(false);
            }
        }
    }
}

RectTransform& Object::MakeRect() {
    if (auto* r = rect()) return *r;
    // The old transform dies when this method returns, so a reference taken earlier from
    // transform() must be fetched again.
    auto old = std::move(transform_);
    auto rectTransform = std::make_unique<RectTransform>(*this);
    RectTransform& r = *rectTransform;
    transform_ = std::move(rectTransform);
    r.SetLocalRotation(old->localRotation());
    r.SetLocalScale(old->localScale());
    r.SetLocalPosition(old->localPosition());
    return r;
}

// Hands the owning pointer to the caller but leaves parent_ and scene_ as they were; the caller
// must update them. Null means the object was not in its list.
std::unique_ptr<Object> Object::Detach() {
    auto& siblings = parent_ ? parent_->children_ : (scene_ ? scene_->roots_ : world_.limbo_);
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& o) { return o.get() == this; });
    if (it == siblings.end()) return nullptr;
    auto self = std::move(*it);
    siblings.erase(it);
    return self;
}

void Object::SetParent(Object* parent, bool keepWorldPlacement) {
    // A null parent is no change for a scene root, but an object in limbo goes on and becomes a
    // root of the active scene.
    if (parent == parent_ && (parent || scene_)) return;
    // IsChildOf also accepts the object itself, so self-parenting is refused too. A cycle would
    // make the climbs in scene() and IsChildOf endless.
    if (parent && parent->IsChildOf(*this)) {
        log::Error("cannot put {} under its own descendant {}", Path(), parent->Path());
        return;
    }
    TellHandlers<HierarchyHandler>(*this, [](HierarchyHandler& h) { h.OnBeforeTransformParentChanged(); });
    // The world matrix and the scene both depend on the old parent chain, so they are read before
    // Detach.
    glm::mat4 world = transform_->localToWorld();
    Scene* home = scene();
    // The hooks below may destroy the old parent; the Ref then reads as null and its notice is
    // skipped.
    Ref<Object> oldParent(parent_);
    world_.Moved(*this);
    auto self = Detach();
    if (!self) return;
    parent_ = parent;
    if (parent) {
        scene_ = nullptr;
        parent->children_.push_back(std::move(self));
    } else {
        scene_ = home ? home : &world_.activeScene();
        scene_->roots_.push_back(std::move(self));
    }
    transform_->Invalidate();
    if (keepWorldPlacement) {
        // Under an unrotated, unscaled parent at x = 10, an object at world x = 12 gets local x =
        // 2.
        glm::mat4 local = parent ? parent->transform().worldToLocal() * world : world;
        glm::vec3 scale, translation, skew;
        glm::vec4 perspective;
        glm::quat rotation;
        // A matrix flattened by a zero scale cannot be decomposed, and the local values then stay
        // as they were. Skew is dropped, as the transform is given just scale, rotation and
        // position.
        if (glm::decompose(local, scale, rotation, translation, skew, perspective)) {
            transform_->SetLocalScale(scale);
            transform_->SetLocalRotation(rotation);
            transform_->SetLocalPosition(translation);
        }
    }
    // Without a parent the object is a scene root by now, so its own flag decides.
    bool now = activeSelf_ && (parent ? parent->activeInHierarchy_ : true);
    if (now != activeInHierarchy_ && !destroying_) {
        activeInHierarchy_ = now;
        PropagateActive(now);
    }
    // Sent after the move and the activity hooks, so handlers see the new parent and placement.
    TellHandlers<HierarchyHandler>(*this, [](HierarchyHandler& h) { h.OnTransformParentChanged(); });
    TellHandlersBelow<UIChangeHandler>(*this, [](UIChangeHandler& h) { h.OnCanvasHierarchyChanged(); });
    for (Object* touched : {oldParent.get(), parent}) {
        if (touched)
            TellHandlers<HierarchyHandler>(*touched,
                                           [](HierarchyHandler& h) { h.OnTransformChildrenChanged(); });
    }
}

int Object::siblingIndex() const {
    auto& siblings = parent_ ? parent_->children_ : (scene_ ? scene_->roots_ : world_.limbo_);
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return int(i);
    }
    return 0;
}

void Object::SetSiblingIndex(int index) {
    auto& siblings = parent_ ? parent_->children_ : (scene_ ? scene_->roots_ : world_.limbo_);
    int from = siblingIndex();
    // An object missing from its list gets index 0, so an empty list ends here, before clamp would
    // be given an upper bound of -1.
    if (from >= int(siblings.size())) return;
    int to = std::clamp(index, 0, int(siblings.size()) - 1);
    if (from == to) return;
    world_.Moved(*this);
    auto self = std::move(siblings[from]);
    // The index is the final position: moving A to 2 in A B C D leaves B C D after the erase, then
    // B C A D.
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, std::move(self));
}

bool Object::IsChildOf(const Object& ancestor) const {
    for (const Object* o = this; o; o = o->parent_) {
        if (o == &ancestor) return true;
    }
    return false;
}

// An empty path gives the object itself, and ".." above the root gives null. Among children of the
// same name the first one is followed, with no return to the others if the rest of the path fails
// there.
Object* Object::Find(std::string_view path) const {
    const Object* current = this;
    while (!path.empty() && current) {
        auto slash = path.find('/');
        auto part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            current = current->parent_;
            continue;
        }
        const Object* next = nullptr;
        for (auto& c : current->children_) {
            if (c->name_ == part && !c->destroying_) {
                next = c.get();
                break;
            }
        }
        current = next;
    }
    return const_cast<Object*>(current);
}

// Searches a child's whole subtree before its next sibling, and skips the subtree of a child being
// destroyed.
Object* Object::FindDeep(std::string_view name) const {
    for (auto& c : children_) {
        if (c->destroying_) continue;
        if (c->name_ == name) return c.get();
        if (auto* found = c->FindDeep(name)) return found;
    }
    return nullptr;
}

std::string Object::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

Component& Object::Add(const ComponentClass& cls) {
    if (!cls.create) throw DataError(std::string(cls.name) + " is abstract and cannot be added");
    auto component = cls.create();
    Component& ref = *component;
    Attach(std::move(component));
    return ref;
}

Component* Object::Get(const ComponentClass& cls) const {
    for (auto& c : components_) {
        if (!c->destroying_ && c->GetClass().IsA(cls)) return c.get();
    }
    return nullptr;
}

void Object::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->owner_ = this;
    // Stored and registered before any hook runs, so that OnCreate can already find the component
    // on its object.
    components_.push_back(std::move(component));
    ++componentsVersion_;
    world_.Register(*c);
    // On an inactive object created_ stays false, and PropagateActive runs OnCreate later.
    if (!activeInHierarchy_ || destroying_) return;
    c->created_ = true;
    World::Guard(c->GetClass().name, [c] { c->OnCreate(); });
    // OnCreate may have hidden the object, or toggled it so that a nested walk already ran
    // OnEnable; hence the fresh checks.
    if (activeInHierarchy_ && c->enabled_ && !c->enabledHookRan_ && !c->destroying_) {
        c->enabledHookRan_ = true;
        World::Guard(c->GetClass().name, [c] { c->OnEnable(); });
    }
}

}  // namespace engine
