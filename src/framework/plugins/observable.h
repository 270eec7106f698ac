#pragma once
// The model side of binding: models announce changes by member name, and
// binders read their values by name.

#include "engine/scene/signal.h"
#include "framework/plugins/reflection.h"

#include <string>

namespace framework::plugins {

// One change announcement. A model reuses one message for all of them, so an
// observer reads it during the call and keeps nothing.
struct ObservableMessage {
    engine::Tracked* Sender = nullptr;
    int ID = 0;        // 0 for changes announced by name
    std::string Name;  // empty for changes announced by number
    std::any Value;

    void Dispose();
    std::string ToString() const;  // "BindingMessage <name> <value>"
    // The value as a T; none stays none, another kind throws MemberError.
    template <class T>
    const T* CastValue() const {
        if (!Value.has_value()) return nullptr;
        if (auto* v = std::any_cast<T>(&Value)) return v;
        throw MemberError("the message for " + Name + " holds a value of another kind");
    }
};

using ObserverHandler = std::function<void(const ObservableMessage&)>;

class IObservableModel {
public:
    virtual ~IObservableModel() = default;
    // Adds a handler to the observer list; dropping the connection removes it.
    [[nodiscard]] virtual engine::Connection AddObserver(ObserverHandler handler) = 0;
    virtual void NotifyUpdate(std::string_view memberName, const Value& paramater) = 0;
    virtual Value GetValue(std::string_view memberName) = 0;
    virtual Value GetValue(std::string_view memberName, const Value& paramater) = 0;
};

// The plain property-change notification an object may offer without being a
// model: it tells the name of each property that changed.
class IPropertyChangeNotifier {
public:
    virtual ~IPropertyChangeNotifier() = default;
    engine::Signal<std::string_view> PropertyChanged;
};

// Gives any object the model interface: reads, writes and calls its members
// by name, and starts a component's routine methods.
class ModelBinder : public IObservableModel {
public:
    // `type` is the object's class; by default the one ClassOf finds.
    explicit ModelBinder(engine::Tracked& instance, const ClassInfo* type = nullptr);
    ~ModelBinder() override { Dispose(); }
    ModelBinder(const ModelBinder&) = delete;
    ModelBinder& operator=(const ModelBinder&) = delete;

    engine::Connection AddObserver(ObserverHandler handler) override;
    void NotifyUpdate(std::string_view, const Value&) override {}
    void NotifyProperty(std::string_view, const Value&) {}
    Value GetValue(std::string_view memberName) override;
    // A method gets the argument converted to its first parameter's type.
    Value GetValue(std::string_view memberName, const Value& paramater) override;
    void Command(std::string_view memberName) { Command(memberName, Value()); }
    // Sets a property or field, or calls a method; a routine method of a
    // component starts as a routine on it.
    void Command(std::string_view memberName, const Value& paramater);
    void Dispose();

private:
    const MemberInfo* Find(std::string_view memberName) const;

    const ClassInfo* _myType;
    engine::Ref<engine::Tracked> _instance;
    engine::Ref<engine::Component> _insanceBehaviour;
    IObservableModel* _bindableInstance = nullptr;
    IPropertyChangeNotifier* _notifyInstance = nullptr;
    engine::Connection subscription_;  // on the model's observer list, or on the notification
    engine::Signal<const ObservableMessage&> _onBindingEvent;
};

// Base of observable models. A model whose class carries ObjectRegistAttribute
// registers itself with the model registry. A subclass passes its own class:
//   Score() : ObservableObject(StaticReflection()) {}
class ObservableObject : public Reflected, public IObservableModel {
    REFLECTED(ObservableObject, Reflected)

public:
    ~ObservableObject() override;

    engine::Connection AddObserver(ObserverHandler handler) override;
    void NotifyUpdate(std::string_view memberName, const Value& paramater) override;
    void NotifyUpdate(int id, const Value& paramater);
    virtual void NotifyProperty(std::string_view memberName, const Value& paramater) {
        NotifyUpdate(memberName, paramater);
    }
    void SetValue(std::string_view, const Value&) {}
    Value GetValue(std::string_view memberName) override;
    Value GetValue(std::string_view memberName, const Value& paramater) override;
    // Stops announcing and reading; the observer list and any registry entry stay.
    virtual void Dispose();

protected:
    explicit ObservableObject(const ClassInfo& ownClass);

    // For property setters: stores and announces a changed value; false when equal.
    template <class T>
    bool Set(T& holder, const T& value, std::string_view propName) {
        if (holder == value) return false;
        holder = value;
        NotifyUpdate(propName, Value(value));
        return true;
    }

private:
    void Announce();

    engine::Signal<const ObservableMessage&> _onBindingEvent;
    std::unique_ptr<ModelBinder> _binder;
    std::unique_ptr<ObservableMessage> _bindingMessage;
};

}  // namespace framework::plugins
