#pragma once
// The base of the framework's UI components. A UI class names the child
// objects it needs once, as marked members, and the binding fills them: with
// the child object itself, or with that child's component of the member's
// type. A component binds itself to its own object when created; a panel
// binds again to its content once that is instantiated. Any reflected object
// (a pop-up, say) can be bound to a root the same way.
//
//   class ResultPanel : public UIPanel {
//       COMPONENT(ResultPanel, UIPanel)
//   public:
//       engine::Ref<engine::Text> title;
//       void SetTitle(engine::Ref<engine::Text> t) { title = t; }
//       MEMBERS(m) { m.WriteOnly<&Self::SetTitle, engine::Ref<engine::Text>>("title",
//       UIObject<engine::Text>("frame/title")); }
//   };

#include "engine/scene/object.h"
#include "framework/core/zuv_behaviour.h"
#include "framework/plugins/reflection.h"

#include <functional>
#include <string>
#include <string_view>

namespace framework::ui {

// The mark of a member bound to the child object of ObjectName.
class UIObjectAttribute : public plugins::Mark {
public:
    UIObjectAttribute(std::string objectName, std::function<plugins::Value(engine::Object&)> fetch)
        : ObjectName(std::move(objectName)), fetch_(std::move(fetch)) {}
    std::string ObjectName;
    // What the member is set to for the found object.
    plugins::Value Fetch(engine::Object& found) const { return fetch_(found); }

private:
    std::function<plugins::Value(engine::Object&)> fetch_;
};

// T is engine::Object for the object itself, else a component class: the
// member then receives that component of the found object, or none.
template <class T>
UIObjectAttribute UIObject(std::string objectName) {
    return UIObjectAttribute(std::move(objectName), [](engine::Object& found) -> plugins::Value {
        if constexpr (std::is_same_v<T, engine::Object>) {
            return engine::Ref<engine::Object>(&found);
        } else {
            return engine::Ref<T>(found.Get<T>());
        }
    });
}

class ZuvUIBehaviour : public ZuvRegistBehaviour {
    COMPONENT(ZuvUIBehaviour, ZuvRegistBehaviour)

public:
    // Binds this component to its own object, once.
    void InitObjectProperty();
    // Binds the marked members of any reflected object to `root`. With a
    // GameObjectList on the root only its entries are candidates; otherwise
    // the tree is searched. A missing child leaves its member unchanged.
    static void InitObjectProperty(engine::Tracked& target, engine::Object& root);

    engine::Object* GetChild(std::string_view name) const;
    static engine::Object* GetChild(const engine::Object& root, std::string_view name);
    template <class T>
    T* GetChildComponent(std::string_view name) const {
        engine::Object* child = GetChild(name);
        return child ? child->Get<T>() : nullptr;
    }
    template <class T>
    static T* GetChildComponent(const engine::Object& root, std::string_view name) {
        engine::Object* child = GetChild(root, name);
        return child ? child->Get<T>() : nullptr;
    }
    // A path of direct children ("frame/title") first, then each child's
    // subtree in order; at every level a direct match wins over a deeper one.
    static engine::Object* FindTransform(const engine::Object& root, std::string_view name);

    // Hands `model` to every model binder below, inactive ones included,
    // that expects its class or one of its bases.
    void SetBindersModel(plugins::IObservableModel& model) const;
    static bool IsSameModel(std::string_view binderModelName, const plugins::ClassInfo& modelClass);

protected:
    void OnCreate() override;

private:
    bool propertyInited = false;
};

}  // namespace framework::ui
