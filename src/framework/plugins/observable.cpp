/*
 * Announces model changes to observers and reaches an object's members by name. A model fills its
 * one reused message in NotifyUpdate and sends it through its signal, while its reads go to a
 * ModelBinder that finds the member in the class description and applies it to a weakly held
 * instance. The model's constructor creates both helpers and Dispose removes them; from then on
 * notifications return early and reads give an empty value.
 */
#include "framework/plugins/observable.h"

#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "framework/plugins/converter.h"
#include "framework/plugins/member_access.h"
#include "framework/plugins/object_registry.h"

namespace framework::plugins {

void ObservableMessage::Dispose() {
    Sender = nullptr;
    Name.clear();
    Value.reset();
}

std::string ObservableMessage::ToString() const { return "BindingMessage " + Name + " " + TextOf(Value); }

// ---- ModelBinder ----

ModelBinder::ModelBinder(engine::Tracked& instance, const ClassInfo* type)
    : _myType(type ? type : ClassOf(instance)), _instance(instance) {
    // Null for an object that is no component; Command then has nothing to start a routine on and
    // invokes the method instead.
    _insanceBehaviour.Reset(dynamic_cast<engine::Component*>(&instance));
    _bindableInstance = dynamic_cast<IObservableModel*>(&instance);
    _notifyInstance = dynamic_cast<IPropertyChangeNotifier*>(&instance);
    // An object that offers both interfaces is subscribed to as a model only.
    if (_bindableInstance) {
        subscription_ = _bindableInstance->AddObserver([](const ObservableMessage&) {});
    } else if (_notifyInstance) {
        subscription_ = _notifyInstance->PropertyChanged.Connect([](std::string_view) {});
    }
}

engine::Connection ModelBinder::AddObserver(ObserverHandler handler) {
    return _onBindingEvent.Connect(std::move(handler));
}

// Logs and returns null for an unknown name, and also after Dispose, when _myType is null. Callers
// must test the result before using it.
const MemberInfo* ModelBinder::Find(std::string_view memberName) const {
    const MemberInfo* member = _myType ? ReflectionExt::GetRuntimeMember(*_myType, memberName) : nullptr;
    if (!member) {
        engine::log::Error("Member not found ! {} {}", memberName, _myType ? _myType->fullName : "");
    }
    return member;
}

Value ModelBinder::GetValue(std::string_view memberName) {
    const MemberInfo* member = Find(memberName);
    engine::Tracked* instance = _instance.get();
    if (!member || !instance) return {};
    return ReflectionExt::GetMemberValue(*member, *instance);
}

Value ModelBinder::GetValue(std::string_view memberName, const Value& paramater) {
    const MemberInfo* member = Find(memberName);
    engine::Tracked* instance = _instance.get();
    if (!member || !instance) return {};
    if (member->kind != MemberKind::Method) return ReflectionExt::GetMemberValue(*member, *instance);
    // With no value the method is called without arguments. The argument count is checked inside
    // invoke: a declared method of two parameters given one value here throws a MemberError saying
    // it takes 2 and was given 1.
    if (!paramater.has_value() || member->parameters.empty()) return member->invoke(*instance, {});
    return member->invoke(*instance, {ConverterHelper::ConvertTo(member->parameters.front(), paramater)});
}

void ModelBinder::Command(std::string_view memberName, const Value& paramater) {
    const MemberInfo* member = Find(memberName);
    engine::Tracked* instance = _instance.get();
    if (!member || !instance) return;
    Value value = ConverterHelper::ConvertTo(ReflectionExt::GetParamaterType(member), paramater);
    std::vector<Value> args;
    // An empty value becomes no argument at all, which is what lets a method without parameters be
    // called through the same path.
    if (value.has_value()) args.push_back(value);
    if (member->kind == MemberKind::Method && member->returnsRoutine()) {
        if (auto* component = _insanceBehaviour.get()) {
            if (!component->object().activeInHierarchy()) {
                engine::log::Error("Behavior is inactive ! {} ({})", component->object().name(),
                                   component->GetClass().name);
            }
            component->StartRoutine(member->routine(*component, args));
        } else {
            member->invoke(*instance, args);
        }
        return;
    }
    // Ordinary methods arrive here as well as properties and fields, and the converted value is
    // passed on rather than args.
    ReflectionExt::SetMemberValue(*member, *instance, value);
}

// Must bear being run twice: a model's Dispose calls it, and then the binder's destructor calls it
// again.
void ModelBinder::Dispose() {
    subscription_.Disconnect();
    _myType = nullptr;
    _instance.Reset();
    _insanceBehaviour.Reset();
    _bindableInstance = nullptr;
    _notifyInstance = nullptr;
}

// ---- ObservableObject ----

ObservableObject::ObservableObject(const ClassInfo& ownClass) {
    _onBindingEvent.Connect([](const ObservableMessage&) {}).Release();
    // The class is taken from ownClass because the virtual ReflectedClass still answers for
    // ObservableObject during this constructor. A null registry leaves the model unregistered
    // without an error.
    if (ReflectionExt::HasAttribute<ObjectRegistAttribute>(ownClass)) {
        if (auto* registry = ObjectRegistor::ModelObjsResistor()) registry->AddInstance(*this, &ownClass);
    }
    _bindingMessage = std::make_unique<ObservableMessage>();
    _bindingMessage->Sender = this;
    // The binder calls AddObserver on this object from its own constructor. That works because the
    // signal is already constructed and the call resolves to ObservableObject's version, not to a
    // subclass override.
    _binder = std::make_unique<ModelBinder>(*this, &ownClass);
}

// Members are destroyed in reverse order of declaration, so the binder disconnects while
// _onBindingEvent still exists. Keep the signal declared before the binder.
ObservableObject::~ObservableObject() = default;

engine::Connection ObservableObject::AddObserver(ObserverHandler handler) {
    return _onBindingEvent.Connect(std::move(handler));
}

void ObservableObject::NotifyUpdate(std::string_view memberName, const Value& paramater) {
    if (!_bindingMessage || _onBindingEvent.empty()) return;
    _bindingMessage->ID = 0;
    _bindingMessage->Name = std::string(memberName);
    _bindingMessage->Value = paramater;
    Announce();
}

void ObservableObject::NotifyUpdate(int id, const Value& paramater) {
    if (!_bindingMessage || _onBindingEvent.empty()) return;
    _bindingMessage->ID = id;
    // The message is reused, so the old name has to go: after a change announced as "Score", one
    // announced as 3 would otherwise carry ID 3 together with "Score".
    _bindingMessage->Name.clear();
    _bindingMessage->Value = paramater;
    Announce();
}

void ObservableObject::Announce() { _onBindingEvent(*_bindingMessage); }

Value ObservableObject::GetValue(std::string_view memberName) {
    return _binder ? _binder->GetValue(memberName) : Value();
}

Value ObservableObject::GetValue(std::string_view memberName, const Value& paramater) {
    return _binder ? _binder->GetValue(memberName, paramater) : Value();
}

void ObservableObject::Dispose() {
    if (_binder) _binder->Dispose();
    if (_bindingMessage) _bindingMessage->Dispose();
    _binder.reset();
    _bindingMessage.reset();
}

}  // namespace framework::plugins
