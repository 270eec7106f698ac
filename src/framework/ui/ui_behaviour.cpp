/*
 * Fills a target's marked members by walking its reflected classes from the most derived upwards,
 * finding each named object under a root and passing it to the member's setter. Creation does this
 * once for the component's own object; the static overload can be repeated with other roots. The
 * same class data decides which binders accept a model.
 */
#include "framework/ui/ui_behaviour.h"

#include "framework/plugins/model_binders.h"
#include "framework/plugins/object_lists.h"
#include "framework/plugins/observable.h"

namespace framework::ui {
namespace {

const plugins::ClassInfo& UiBaseClass() { return plugins::ClassOfComponent(ZuvUIBehaviour::StaticClass()); }

engine::Object* Lookup(engine::Object& root, const plugins::GameObjectList* list, std::string_view name) {
    if (list) return list->Find(name);
    return ZuvUIBehaviour::FindTransform(root, name);
}

// The first usable mark decides and later ones are ignored. A missing object skips the setter, but
// a found object without the wanted component still sets the member, to an empty reference.
void BindMember(engine::Tracked& target, const plugins::MemberInfo& member, engine::Object& root,
                const plugins::GameObjectList* list) {
    for (const auto& mark : member.marks) {
        auto* ui = dynamic_cast<const UIObjectAttribute*>(mark.get());
        if (!ui || !member.set) continue;
        if (engine::Object* found = Lookup(root, list, ui->ObjectName)) member.set(target, ui->Fetch(*found));
        return;
    }
}

}  // namespace

void ZuvUIBehaviour::OnCreate() {
    ZuvRegistBehaviour::OnCreate();
    InitObjectProperty();
}

void ZuvUIBehaviour::InitObjectProperty() {
    if (propertyInited) return;
    // Set before binding, so a setter that calls this again returns at once.
    propertyInited = true;
    InitObjectProperty(*this, object());
}

void ZuvUIBehaviour::InitObjectProperty(engine::Tracked& target, engine::Object& root) {
    const plugins::ClassInfo* cls = plugins::ClassOf(target);
    auto* list = root.Get<plugins::GameObjectList>();
    // The class's own members first, then its bases'; the UI base's own are not bindings.
    const plugins::ClassInfo* stop = dynamic_cast<ZuvUIBehaviour*>(&target) ? &UiBaseClass() : nullptr;
    // Derived setters run before those of their bases, so they cannot count on inherited members
    // being filled yet.
    for (; cls && cls != stop; cls = cls->base) {
        for (const plugins::MemberInfo& member : cls->ownMembers) BindMember(target, member, root, list);
    }
}

engine::Object* ZuvUIBehaviour::GetChild(std::string_view name) const { return GetChild(object(), name); }

engine::Object* ZuvUIBehaviour::GetChild(const engine::Object& root, std::string_view name) {
    return FindTransform(root, name);
}

// Depth first: with a/x/title and b/title under the root, "title" gives a/x/title, because the
// whole of a is searched before b.
engine::Object* ZuvUIBehaviour::FindTransform(const engine::Object& root, std::string_view name) {
    if (engine::Object* direct = root.Find(name)) return direct;
    for (const auto& child : root.children()) {
        if (engine::Object* found = FindTransform(*child, name)) return found;
    }
    return nullptr;
}

void ZuvUIBehaviour::SetBindersModel(plugins::IObservableModel& model) const {
    // The model must also be a Tracked object, or this reference cast throws std::bad_cast.
    const plugins::ClassInfo* modelClass = plugins::ClassOf(dynamic_cast<engine::Tracked&>(model));
    if (!modelClass) return;
    for (auto* binder : object().GetAllInChildren<plugins::ZuvModelBinder>(true)) {
        if (IsSameModel(binder->ModelFullName, *modelClass)) binder->SetModel(&model);
    }
}

// A binder naming a base class accepts a derived model, but not the reverse.
bool ZuvUIBehaviour::IsSameModel(std::string_view binderModelName, const plugins::ClassInfo& modelClass) {
    for (const plugins::ClassInfo* cls = &modelClass; cls; cls = cls->base) {
        if (cls->fullName == binderModelName) return true;
    }
    return false;
}

DEFINE_COMPONENT(ZuvUIBehaviour);

}  // namespace framework::ui
