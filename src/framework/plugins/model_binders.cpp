/*
 * Connects view components to a model and passes its values to their bindings. Values arrive in
 * two ways: a message from the subscription goes to DeliverToBindings, and a change of model makes
 * RefreshBindings read the members again through GetValue. Both use the binding list that the
 * derived binder registers on first need, and both do nothing while the binder is disabled.
 */
#include "framework/plugins/model_binders.h"

#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "framework/plugins/member_access.h"
#include "framework/plugins/object_registry.h"

namespace framework::plugins {
namespace {

IObservableModel* RegistryModel(const std::string& modelType) {
    auto* registry = ObjectRegistor::ModelObjsResistor();
    return registry ? registry->GetInstance<IObservableModel>(modelType) : nullptr;
}

}  // namespace

ModelRef::ModelRef(IObservableModel* model) : model_(model) {
    // Liveness is followed through the Tracked side of the model; a model that is not Tracked
    // reads as none from the start.
    tracked_.Reset(dynamic_cast<engine::Tracked*>(model));
}

// ---- ZuvModelBinder ----

IObservableModel* ZuvModelBinder::Model() const {
    // A pushed model takes precedence. The registry is asked anew on each call, so the answer can
    // change between calls.
    if (auto* pushed = _model.get()) return pushed;
    return RegistryModel(ModelType);
}

void ZuvModelBinder::Subscribe(IObservableModel& model) {
    subscription_ =
        model.AddObserver([this](const ObservableMessage& message) { OnBindingMessage(message); });
}

void ZuvModelBinder::SetModel(IObservableModel* value) {
    // Setting null when nothing is pushed also returns here, leaving a registry subscription in
    // place.
    if (_model.get() == value) return;
    subscription_.Disconnect();  // from the pushed model, or from the registry's
    BeforeModelChanged();
    _model = ModelRef(value);
    if (object().activeInHierarchy()) {
        if (value) Subscribe(*value);
    } else {
        engine::log::Info("ObserverList binding false for {}", object().name());
    }
    OnModelChanged();
}

void ZuvModelBinder::InitModel() {
    IObservableModel* model = Model();
    if (!model) return;
    // Dropping the old subscription first keeps repeated calls from delivering each message twice.
    // Without a model, the existing subscription is left alone.
    subscription_.Disconnect();
    Subscribe(*model);
}

Value ZuvModelBinder::GetValue(const std::string& memberName) const {
    IObservableModel* model = Model();
    return model ? model->GetValue(memberName) : Value();
}

Value ZuvModelBinder::GetValue(const std::string& memberName, const Value& argument) const {
    IObservableModel* model = Model();
    return model ? model->GetValue(memberName, argument) : Value();
}

const std::vector<BindingInfo*>& ZuvModelBinder::GetBindingInfos() {
    if (_infoCache.empty()) RegisterBindingInfos();
    return _infoCache;
}

void ZuvModelBinder::OnBindingMessage(const ObservableMessage& message) {
    if (!enabled()) return;
    DeliverToBindings(GetBindingInfos(), message.Name, message.Value);
}

void ZuvModelBinder::OnModelChanged() {
    if (!enabled()) return;
    RefreshBindings(GetBindingInfos(), [this](const std::string& member) { return GetValue(member); });
}

void ZuvModelBinder::OnStart() {
    // SetModel already calls OnModelChanged for a pushed model, so only a registry model needs its
    // first refresh here.
    if (!_model.get() && RegistryModel(ModelType)) OnModelChanged();
}

// ---- ZuvTextBinder ----

void ZuvTextBinder::Init() {
    if (IsInit) return;
    IsInit = true;
    writer_.Bind(object(), LabelBinding, ColorBinding, FontBinding, FormatString, DebugMode, true);
}

// ---- ZuvKestrowEventBinder ----

void ZuvKestrowEventBinder::Init() {
    // OnCreate and OnEnable both come here, and the flag lets only the first through. OnDisable
    // clears it, so the next enabling forgets the old value again.
    if (IsInit) return;
    _oldValue.Forget();
    IsInit = true;
    EventBinding.Action = [this](const Value& v) {
        if (_oldValue.Changed(v)) ReflectionExt::CallOnComponents(object(), "PlayAnim");
    };
    EventBinding.Filters = BindingFilter::Properties;
}

DEFINE_COMPONENT(ZuvBindingContext);
DEFINE_COMPONENT(ZuvModelBinder);
DEFINE_COMPONENT(ZuvTextBinder);
DEFINE_COMPONENT(ZuvKestrowEventBinder);

}  // namespace framework::plugins
