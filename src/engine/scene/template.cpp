/*
 * Turns template trees into live objects and copies live subtrees. The builder walks the JSON once
 * to create objects and components, noting each node it meets, then walks those notes to set
 * values through the built-in keys, the component fields and the registered key handlers. The
 * cloner copies a subtree first and remaps its references afterwards. Both grow their tree
 * detached in the world's limbo list and hand it to the world's Place only when it is finished.
 * Loading a scene builds each child of the template's root as a tree of its own.
 */
#include "engine/scene/template.h"

#include "engine/scene/log.h"
#include "engine/scene/world.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <map>
#include <unordered_map>

namespace engine {
namespace {

struct KeyHandler {
    TemplateKeyHandler run;
    // A late key waits for the second round over its node in ApplyValues.
    bool late = false;
};

// The table is created on first use, so a key can be registered during static initialisation in
// whatever order the modules start. The transparent comparison lets a string_view be looked up
// without building a string.
std::map<std::string, KeyHandler, std::less<>>& KeyHandlers() {
    static std::map<std::string, KeyHandler, std::less<>> handlers;
    return handlers;
}

// Built-in, component and unknown keys are not in the table and count as early.
bool IsLateKey(std::string_view key) {
    auto it = KeyHandlers().find(key);
    return it != KeyHandlers().end() && it->second.late;
}

bool IsComponentKey(std::string_view key) {
    // The cast matters: isupper is undefined for negative values, which a plain char can hold in
    // UTF-8 text.
    return !key.empty() && std::isupper(static_cast<unsigned char>(key[0]));
}

// Node has already used these keys, or they only serve messages, so ApplyValues passes over them.
bool IsStructureKey(std::string_view key) {
    return key == "name" || key == "use" || key == "children" || key == "#src";
}

// Anchor presets: min x, min y, max x, max y.
bool AnchorPreset(std::string_view name, glm::vec4& out) {
    // y grows upwards, so 1 is the top edge. "top-stretch" is min (0, 1) and max (1, 1): the full
    // width of the parent, held to its top edge. Equal min and max on an axis mean a fixed size
    // there.
    static const std::map<std::string_view, glm::vec4> presets{
        {"center", {0.5f, 0.5f, 0.5f, 0.5f}},
        {"fill", {0, 0, 1, 1}},
        {"top", {0.5f, 1, 0.5f, 1}},
        {"bottom", {0.5f, 0, 0.5f, 0}},
        {"left", {0, 0.5f, 0, 0.5f}},
        {"right", {1, 0.5f, 1, 0.5f}},
        {"top-left", {0, 1, 0, 1}},
        {"top-right", {1, 1, 1, 1}},
        {"bottom-left", {0, 0, 0, 0}},
        {"bottom-right", {1, 0, 1, 0}},
        {"top-stretch", {0, 1, 1, 1}},
        {"bottom-stretch", {0, 0, 1, 0}},
        {"left-stretch", {0, 0, 0, 1}},
        {"right-stretch", {1, 0, 1, 1}},
        {"middle-stretch", {0, 0.5f, 1, 0.5f}},
        {"center-stretch", {0.5f, 0, 0.5f, 1}},
    };
    auto it = presets.find(name);
    if (it == presets.end()) return false;
    out = it->second;
    return true;
}

}  // namespace

std::shared_ptr<Template> Template::FromJson(std::string name, Json root, std::string file) {
    auto t = std::make_shared<Template>();
    t->name = std::move(name);
    t->root = std::move(root);
    // The fallback reads t->name because the parameter has been moved from by now.
    t->file = file.empty() ? t->name : std::move(file);
    return t;
}

void RegisterTemplateKey(std::string key, TemplateKeyHandler handler, bool afterOtherKeys) {
    // Registering a key again replaces its former handler.
    KeyHandlers()[std::move(key)] = {std::move(handler), afterOtherKeys};
}

bool IsTemplateKeyRegistered(std::string_view key) { return KeyHandlers().contains(key); }

// Builds a template in two passes: first every object and component of the
// tree, then every value, so that references can point anywhere in it. Hooks
// wait until the finished tree is placed.
class TemplateBuilder final : public LoadContext {
public:
    explicit TemplateBuilder(World& world) : world_(world) {}

    // The new top object becomes a rectangle when its parent is one. If the data is bad, the
    // half-built tree is destroyed before the error goes on to the caller, so nothing is left in
    // limbo. JSON type errors met while applying values arrive here as DataError too, because
    // ApplyValues converts them.
    Object& Build(const Template& source, Object* parent) {
        world_.limbo_.push_back(world_.NewDetached(source.name, parent && parent->rect()));
        Object& top = *world_.limbo_.back();
        try {
            Node(source.root, top, false, source, top);
            ApplyValues();
        } catch (const DataError&) {
            world_.DestroyNow(top);
            throw;
        }
        return world_.Place(top, parent);
    }

    // Paths are resolved against the entry being applied, so this works only while ApplyValues
    // runs. A leading "/" starts at the root of the template that wrote the node, not at the top
    // of the whole build: inside a used template it means the object that the template was built
    // into.
    Object* FindObject(std::string_view path) override {
        if (!path.empty() && path.front() == '/') return current_->root->Find(path.substr(1));
        return current_->object->Find(path);
    }

    std::shared_ptr<const Asset> FindAsset(std::string_view kind, std::string_view name) override {
        AssetResolver* assets = world_.assets();
        // The name of the template that wrote the node goes along with the request. Without a
        // resolver the result is null.
        return assets ? assets->Find(kind, name, current_->source->name) : nullptr;
    }

private:
    // One node to apply to one object. An object can have several entries: one from a used
    // template, then one from the node that used it. Later entries override earlier ones.
    struct Entry {
        const Json* node;
        Object* object;
        Object* root;  // root of the template that wrote the node
        const Template* source;
    };

    // A node's own "#src" text gives a closer place than the template's file, so it wins when
    // present.
    [[noreturn]] void Fail(const Json& node, const Template& source, const std::string& message) {
        std::string where = source.file;
        if (node.is_object()) {
            if (auto src = node.find("#src"); src != node.end() && src->is_string())
                where = src->get<std::string>();
        }
        throw DataError(where + ": " + message);
    }

    // Gives `object` the structure that `node` describes: the used template,
    // the components and the children.
    void Node(const Json& node, Object& object, bool merging, const Template& source, Object& root) {
        if (!node.is_object()) Fail(node, source, "a node must be a map");
        // The used template goes first, so its entries come before this node's and this node's
        // values win. With {use: kit/steam, active: false}, whatever kit/steam says about active
        // is applied first and false last.
        if (auto use = node.find("use"); use != node.end()) {
            if (!use->is_string()) Fail(node, source, "use: expected a template name");
            auto used = std::dynamic_pointer_cast<const Template>(
                world_.assets() ? world_.assets()->Find(Template::kKind, use->get<std::string>(), source.name)
                                : nullptr);
            if (!used) Fail(node, source, "use: no template named '" + use->get<std::string>() + "'");
            // Counts uses nested in one another, not uses in total: the 33rd level fails, while a
            // hundred siblings may use the same template. A template that uses itself ends here
            // instead of exhausting the stack.
            if (++depth_ > 32) Fail(node, source, "use: templates include each other without end");
            // Entries keep raw pointers into this template's nodes until ApplyValues has finished.
            keep_.push_back(used);
            // The object itself is passed as the root, so "/" paths inside the used template stay
            // within it.
            Node(used->root, object, merging, *used, object);
            --depth_;
            // The object may now have children from the used template, so this node's children are
            // matched by name.
            merging = true;
        }
        if (auto name = node.find("name"); name != node.end()) {
            if (!name->is_string()) Fail(node, source, "name: expected a text");
            object.SetName(name->get<std::string>());
        }
        // Must be settled in this pass: Apply uses the rectangle for size, anchor and pivot
        // without testing it, and new children become rectangles only if their parent already is
        // one.
        bool rectKey = false;
        for (auto& [key, value] : node.items()) rectKey = rectKey || IsTemplateKeyRegistered(key);
        if (rectKey || node.contains("size") || node.contains("anchor") || node.contains("pivot"))
            object.MakeRect();
        for (auto& [key, value] : node.items()) {
            if (!IsComponentKey(key)) continue;
            const ComponentClass* cls = FindComponentClass(key);
            if (!cls) Fail(node, source, key + ": no such component");
            if (!cls->create) Fail(node, source, key + ": an abstract component cannot be placed");
            // A component that the used template already added is kept, so this node's fields
            // change it instead of adding a second one. Only the exact class counts as present,
            // not a derived one.
            bool present = false;
            for (auto& c : object.components()) present = present || &c->GetClass() == cls;
            if (!present) object.Add(*cls);
        }
        // Noted before the children, so within one template a parent's values are applied before
        // those of its children.
        entries_.push_back({&node, &object, &root, &source});
        auto children = node.find("children");
        if (children == node.end()) return;
        if (!children->is_array()) Fail(node, source, "children: expected a list");
        for (auto& childNode : *children) {
            Object* existing = nullptr;
            if (merging && childNode.is_object()) {
                if (auto n = childNode.find("name"); n != childNode.end() && n->is_string()) {
                    existing = object.Find(n->get<std::string>());
                    // Find takes a path and may reach deeper, but only a direct child can be
                    // overridden.
                    if (existing && existing->parent() != &object) existing = nullptr;
                }
            }
            if (existing) {
                // Merging stays on below a matched child, so an override can reach any depth by
                // repeating the names on the way.
                Node(childNode, *existing, true, source, root);
            } else {
                Object& child = world_.CreateObject("", &object, object.rect() != nullptr);
                Node(childNode, child, false, source, root);
            }
        }
    }

    void ApplyValues() {
        for (auto& entry : entries_) {
            // Pointing into the vector is fine here, since entries are added only in the first
            // pass.
            current_ = &entry;
            const Json& node = *entry.node;
            // Two rounds over each node: early keys first, then the late ones that change what the
            // early ones set up.
            for (bool late : {false, true}) {
                for (auto& [key, value] : node.items()) {
                    if (IsStructureKey(key) || IsLateKey(key) != late) continue;
                    try {
                        Apply(entry, key, value);
                    } catch (const DataError& e) {
                        // Each level puts its own name in front, so a bad field reads "file:
                        // TapItem: fieldName: reason".
                        Fail(node, *entry.source, key + ": " + e.what());
                    } catch (const Json::exception& e) {
                        // Typed reads such as get<int>() throw the JSON library's own error on a
                        // wrong type, which is why some keys below have no check of their own.
                        Fail(node, *entry.source, key + ": " + e.what());
                    }
                }
            }
        }
    }

    void Apply(Entry& entry, const std::string& key, const Json& value) {
        Object& object = *entry.object;
        if (IsComponentKey(key)) {
            const ComponentClass* cls = FindComponentClass(key);
            // Node ran over this same entry earlier and made sure that the component exists.
            Component* component = nullptr;
            for (auto& c : object.components()) {
                if (&c->GetClass() == cls) component = c.get();
            }
            // A component key with nothing after it adds the component and leaves its fields as
            // they are.
            if (value.is_null()) return;
            if (!value.is_object()) throw DataError("expected a map of fields");
            for (auto& [fieldName, fieldValue] : value.items()) {
                if (fieldName == "#src") continue;  // where the packer found the map
                if (fieldName == "enabled") {
                    if (!fieldValue.is_boolean()) throw DataError("enabled: expected true or false");
                    component->SetEnabled(fieldValue.get<bool>());
                    continue;
                }
                const FieldInfo* field = cls->FindField(fieldName);
                if (!field) throw DataError(fieldName + ": no such field");
                // The field may belong to a base class, and its address is computed from a pointer
                // to the class that declares it. This climbs from the component's class to the
                // nearest one that has the field.
                const ComponentClass* owner = cls;
                while (owner && !(owner->fields && FindField(*owner->fields, fieldName))) owner = owner->base;
                try {
                    field->ops->load(field->address(owner->self(component)), fieldValue, *this);
                } catch (const DataError& e) {
                    throw DataError(fieldName + ": " + e.what());
                }
            }
            return;
        }
        LoadContext& context = *this;
        Transform& t = object.transform();
        RectTransform* r = object.rect();
        if (key == "tag") {
            object.SetTag(value.get<std::string>());
        } else if (key == "layer") {
            object.SetLayer(value.get<int>());
        } else if (key == "active") {
            if (!value.is_boolean()) throw DataError("expected true or false");
            // Written straight to the member, since the tree is not placed yet.
            object.activeSelf_ = value.get<bool>();
        } else if (key == "at") {
            glm::vec2 at;
            FieldTraits<glm::vec2>::Load(at, value, context);
            // For a rectangle, "at" is the offset from its anchors; for a plain object it is the
            // local position, with z kept.
            if (r) {
                r->SetAnchoredPosition(at);
            } else {
                t.SetLocalPosition({at, t.localPosition().z});
            }
        } else if (key == "z") {
            glm::vec3 p = t.localPosition();
            t.SetLocalPosition({p.x, p.y, value.get<float>()});
        } else if (key == "size") {
            glm::vec2 size;
            FieldTraits<glm::vec2>::Load(size, value, context);
            // On a stretched axis this is added to the span between the anchors: with
            // "top-stretch" in a parent 300 wide, a width of -20 gives 280.
            r->SetSizeDelta(size);
        } else if (key == "anchor") {
            glm::vec4 a;
            if (value.is_string()) {
                if (!AnchorPreset(value.get<std::string>(), a))
                    throw DataError("no anchor preset " + Describe(value));
            } else if (value.is_array() && value.size() == 2) {
                glm::vec2 p;
                FieldTraits<glm::vec2>::Load(p, value, context);
                // Two numbers name one point, used as both min and max.
                a = {p, p};
            } else {
                FieldTraits<glm::vec4>::Load(a, value, context);
            }
            bool stretches = a.x != a.z || a.y != a.w;
            r->SetAnchors({a.x, a.y}, {a.z, a.w});
            // A stretched rectangle fills its anchors unless the node gives a size.
            if (stretches && !entry.node->contains("size")) {
                glm::vec2 delta = r->sizeDelta();
                if (a.x != a.z) delta.x = 0;
                if (a.y != a.w) delta.y = 0;
                r->SetSizeDelta(delta);
            }
        } else if (key == "pivot") {
            glm::vec2 pivot;
            FieldTraits<glm::vec2>::Load(pivot, value, context);
            r->SetPivot(pivot);
        } else if (key == "rotation") {
            if (value.is_number()) {
                // A single number turns the object in the picture plane, about z.
                t.SetLocalEulerAngles({0, 0, value.get<float>()});
            } else {
                glm::vec3 angles;
                FieldTraits<glm::vec3>::Load(angles, value, context);
                t.SetLocalEulerAngles(angles);
            }
        } else if (key == "scale") {
            if (value.is_array() && value.size() == 3) {
                glm::vec3 s;
                FieldTraits<glm::vec3>::Load(s, value, context);
                t.SetLocalScale(s);
            } else {
                glm::vec2 s;
                FieldTraits<glm::vec2>::Load(s, value, context);
                t.SetLocalScale({s, 1});
            }
        } else if (auto handler = KeyHandlers().find(key); handler != KeyHandlers().end()) {
            // current_ still points at this entry, so the handler can look up objects and assets
            // through the context.
            handler->second.run(object, value, context);
        } else {
            throw DataError("no such key");
        }
    }

    World& world_;
    std::vector<Entry> entries_;
    std::vector<std::shared_ptr<const Template>> keep_;  // used templates stay alive while building
    Entry* current_ = nullptr;
    int depth_ = 0;
};

// Copies a live subtree, then points the copies' references at each other.
class Cloner final : public RemapContext {
public:
    explicit Cloner(World& world) : world_(world) {}

    // References are remapped only after the whole subtree is copied, because a component may
    // refer to an object that comes later in the walk.
    Object& Clone(const Object& original, Object* parent) {
        world_.limbo_.push_back(world_.NewDetached(original.name(), original.rect() != nullptr));
        Object& top = *world_.limbo_.back();
        Copy(original, top);
        for (auto& [from, to] : components_) {
            to->GetClass().ForEachField(
                *to, [this](const FieldInfo& f, void* address) { f.ops->remap(address, *this); });
        }
        return world_.Place(top, parent);
    }

    // Whatever was not copied maps to itself: a reference to something outside the subtree still
    // points there in the copy, and null stays null.
    Object* Map(Object* original) const override {
        auto it = objects_.find(original);
        return it == objects_.end() ? original : it->second;
    }
    Component* Map(Component* original) const override {
        auto it = components_.find(original);
        return it == components_.end() ? original : it->second;
    }

private:
    // Expects `to` to be a rectangle whenever `from` is; both callers create it that way.
    void Copy(const Object& from, Object& to) {
        objects_[const_cast<Object*>(&from)] = &to;
        to.SetName(from.name());
        to.SetTag(from.tag());
        to.SetLayer(from.layer());
        to.activeSelf_ = from.activeSelf();
        const Transform& ft = from.transform();
        Transform& tt = to.transform();
        if (auto* fr = from.rect()) {
            RectTransform& tr = *to.rect();
            // The anchored values are copied, not the resulting position, so the copy lays itself
            // out afresh under its new parent.
            tr.SetAnchors(fr->anchorMin(), fr->anchorMax());
            tr.SetPivot(fr->pivot());
            tr.SetSizeDelta(fr->sizeDelta());
            tr.SetAnchoredPosition(fr->anchoredPosition());
            // Hands the copy's own x and y back, so that only z changes.
            tt.SetLocalPosition({tt.localPosition().x, tt.localPosition().y, ft.localPosition().z});
        } else {
            tt.SetLocalPosition(ft.localPosition());
        }
        tt.SetLocalRotation(ft.localRotation());
        tt.SetLocalScale(ft.localScale());
        for (auto& c : from.components()) {
            // Components and children already being destroyed are left out of the copy.
            if (c->destroying_) continue;
            const ComponentClass& cls = c->GetClass();
            if (!cls.create) {
                log::Warning("{} cannot be cloned: its class is not registered", cls.name);
                continue;
            }
            Component& copy = to.Add(cls);
            copy.enabled_ = c->enabled_;
            // Both walks visit the same class's fields in the same order, so the n-th address of
            // the original pairs with the n-th field of the copy.
            std::vector<void*> sources;
            cls.ForEachField(*c, [&sources](const FieldInfo&, void* address) { sources.push_back(address); });
            size_t i = 0;
            cls.ForEachField(copy,
                             [&](const FieldInfo& f, void* address) { f.ops->copy(address, sources[i++]); });
            components_[c.get()] = &copy;
        }
        for (auto& child : from.children()) {
            if (child->destroying_) continue;
            Object& childCopy = world_.CreateObject(child->name(), &to, child->rect() != nullptr);
            Copy(*child, childCopy);
        }
    }

    World& world_;
    std::unordered_map<Object*, Object*> objects_;
    std::unordered_map<Component*, Component*> components_;
};

Object& World::Instantiate(const Template& source, Object* parent) {
    // A fresh builder for each call keeps the entries, the current node and the nesting depth of
    // one build apart from those of another.
    TemplateBuilder builder(*this);
    return builder.Build(source, parent);
}

Object& World::Clone(const Object& original, Object* parent) {
    Cloner cloner(*this);
    return cloner.Clone(original, parent);
}

Scene& World::LoadScene(const Template& source, bool additive) {
    // Scenes are dropped from the back until only the first is left.
    if (!additive) {
        while (scenes_.size() > 1) DropScene(*scenes_.back());
    }
    Scene& scene = CreateScene(source.name);
    // Only the root's children are built; its other keys have no effect here. Each child becomes
    // the root of its own template, so "/" in its paths means that child and not the whole scene.
    if (auto children = source.root->find("children");
        children != source.root->end() && children->is_array()) {
        for (auto& node : *children) {
            auto part = Template::FromJson(source.name, node, source.file);
            Instantiate(*part, nullptr);
        }
    }
    // Sent once all the root objects have been built.
    sceneLoaded(scene);
    return scene;
}

}  // namespace engine
