/*
 * Carries a model's values and messages to the binders listed in a context, and a provider's
 * commands to its command binders. BindingContext::SetModel detaches the binders from the old
 * model, subscribes to the new one and hands it to the binders; later messages reach them through
 * RelayBindingUpdate. A binder collects its BindingInfo fields once by reflection and then applies
 * values and messages through them. Command binders ignore the messages and run a signal that
 * SetCmdProvider fills. The context's OnCreate has to run before SetCmdProvider, because it
 * collects the command binders.
 */
#include "framework/plugins/scene_binders.h"

#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "framework/plugins/converter.h"
#include "framework/plugins/member_access.h"

#include <algorithm>
#include <tuple>

namespace framework::plugins {
namespace {

std::string TextOfModel(IObservableModel* model) {
    if (!model) return "null";
    // The model interface does not give a class, so the model is cast across to Tracked; a model
    // that is not Tracked is shown as "model".
    auto* tracked = dynamic_cast<engine::Tracked*>(model);
    const ClassInfo* cls = tracked ? ClassOf(*tracked) : nullptr;
    return cls ? cls->fullName : "model";
}

const ClassInfo* ClassOfProvider(engine::Tracked* provider) {
    return provider ? ClassOf(*provider) : nullptr;
}

// The pointer to member picks the flag to test, so one search serves models and providers. A class
// with the right name but without that flag is passed over, and no match gives null.
const ClassInfo* FindCatalogued(const std::string& fullName, bool ClassInfo::* kind) {
    for (auto* cls : BindingContext::ModelTypes()) {
        if (cls->fullName == fullName && cls->*kind) return cls;
    }
    return nullptr;
}

}  // namespace

// ---- BindingBase ----

void BindingBase::Trace(std::string_view step) const {
    if (DebugMode) engine::log::Info("{}:{}: {}", static_cast<const void*>(this), object().name(), step);
}

void BindingBase::SetModel(IObservableModel* value) {
    // Setting the same model again does nothing, not even a refresh; OnBindingRefresh is the way
    // to force one.
    if (_model.get() == value) return;
    if (DebugMode) {
        engine::log::Info("{}:{}: SetModel : {}", static_cast<const void*>(this), object().name(),
                          TextOfModel(value));
    }
    // This hook still sees the old model, while OnModelChanged sees the new one. After a change to
    // null, the base OnModelChanged stops at Live() and applies no values.
    BeforeModelChanged();
    _model = ModelRef(value);
    OnModelChanged();
}

Value BindingBase::GetValue(const std::string& memberName) const {
    if (auto* model = _model.get()) return model->GetValue(memberName);
    engine::log::Warning("Model is null ! {} {}", object().name(), ClassOfComponent(GetClass()).fullName);
    return {};
}

Value BindingBase::GetValue(const std::string& memberName, const Value& argument) const {
    if (auto* model = _model.get()) return model->GetValue(memberName, argument);
    engine::log::Warning("Model is null ! {} {}", object().name(), ClassOfComponent(GetClass()).fullName);
    return {};
}

const std::vector<BindingInfo*>& BindingBase::GetBindingInfos() {
    if (!collected_) {
        // A separate flag, not a test for an empty cache, keeps a binder without BindingInfo
        // fields from being searched again at each call.
        collected_ = true;
        GetClass().ForEachField(*this, [this](const engine::FieldInfo& field, void* address) {
            // The type must match exactly, so a field of a class derived from BindingInfo is not
            // collected. The cached pointers lead into this binder and are valid as long as it is.
            if (field.ops->type().info == typeid(BindingInfo))
                _infoCache.push_back(static_cast<BindingInfo*>(address));
        });
    }
    return _infoCache;
}

void BindingBase::OnBindingMessage(const ObservableMessage& message) {
    // A binder that is disabled or has no model drops the message; nothing is queued for later.
    if (Live()) DeliverToBindings(GetBindingInfos(), message.Name, message.Value);
}

void BindingBase::OnModelChanged() {
    if (Live())
        RefreshBindings(GetBindingInfos(), [this](const std::string& member) { return GetValue(member); });
}

void BindingBase::DebugInfo() {
    engine::log::Info("Model   : {}", TextOfModel(_model.get()));
    engine::log::Info("Bindings");
    for (auto* binding : GetBindingInfos()) {
        engine::log::Info("Member : {}, {}", binding->MemberName, binding->BindingName);
    }
}

// ---- The binders ----

engine::Connection CammandBinder::AddHandler(const plugins::Cammand& command) {
    // An empty command yields an empty connection, so Execute has nothing to run for it.
    if (!command) return {};
    return _CmdHandler.Connect([command] { command(); });
}

void CammandBinder::Init() {
    if (IsInit) return;
    IsInit = true;
    CmdBinding.Action = nullptr;
    CmdBinding.Filters = BindingFilter::Commands;
}

void TextBinder::Init() {
    // OnCreate calls Init, and the flag keeps a further call from binding the writer again.
    if (IsInit) return;
    IsInit = true;
    writer_.Bind(object(), LabelBinding, ColorBinding, FontBinding, FormatString, DebugMode, false);
}

void KestrowEventBinder::Init() {
    if (IsInit) return;
    IsInit = true;
    _oldValue.Forget();
    EventBinding.Action = [this](const Value& v) {
        // Fires only when the watch counts the value as changed, so a refresh with an unchanged
        // value raises no event.
        if (_oldValue.Changed(v)) Fire();
    };
    EventBinding.Filters = BindingFilter::Properties;
}

void KestrowEventBinder::Fire() {
    std::vector<EventCall> calls = eventAction;  // a call may change the list
    for (auto& call : calls) {
        // A call whose target yields null is skipped and the rest still run.
        if (auto* target = call.target.get()) ReflectionExt::CallOnComponents(*target, call.method);
    }
    fired();
}

// ---- BindingContext ----

const std::vector<const ClassInfo*>& BindingContext::ModelTypes() {
    // Built on the first call and kept, so a class registered after that does not appear.
    static const std::vector<const ClassInfo*> types = [] {
        std::vector<const ClassInfo*> out;
        for (auto* cls : AllReflectedClasses()) {
            if (cls->isModel || cls->isProvider) out.push_back(cls);
        }
        std::ranges::sort(out, [](const ClassInfo* a, const ClassInfo* b) {
            // The full name settles equal short names: a.Item comes before b.Item, which keeps the
            // order the same from run to run.
            return std::tie(a->shortName, a->fullName) < std::tie(b->shortName, b->fullName);
        });
        return out;
    }();
    return types;
}

const std::vector<std::string>& BindingContext::NameSpaces() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (auto* cls : ModelTypes()) out.push_back(cls->nameSpace);
        std::ranges::sort(out);
        // std::unique drops only neighbouring duplicates, hence the sort before it: b, a, b
        // becomes a, b, b and then a, b.
        out.erase(std::unique(out.begin(), out.end()), out.end());
        return out;
    }();
    return names;
}

const ClassInfo* BindingContext::GetDataType() const {
    // Goes by the stored name and not by _dataType, so it can answer before a model has been set.
    return FindCatalogued(ModelFullName, &ClassInfo::isModel);
}
const ClassInfo* BindingContext::GetCmdType() const {
    return FindCatalogued(CmdFullName, &ClassInfo::isProvider);
}

void BindingContext::SetDataType(const ClassInfo* type) {
    if (type == _dataType) return;
    _dataType = type;
    // Null clears only the pointer; the name fields keep the last type, and GetDataType still
    // finds it.
    if (!type) return;
    ModelType = type->shortName;
    ModelFullName = type->fullName;
    ModelNamespace = type->nameSpace;
}

void BindingContext::SetCmdType(const ClassInfo* type) {
    if (type == _cmdType) return;
    _cmdType = type;
    if (!type) return;
    CmdTypeName = type->shortName;
    CmdFullName = type->fullName;
}

void BindingContext::OnCreate() {
    for (auto& binder : BinderLst) {
        // Null entries and binders of other kinds fail the cast and are left out. A command binder
        // put into BinderLst after this step gets no commands.
        if (auto* command = dynamic_cast<CammandBinder*>(binder.get())) cmdBinders_.emplace_back(command);
    }
}

void BindingContext::SetModel(IObservableModel* value) {
    if (_BindingModel.get()) {
        relay_.Disconnect();
        for (auto& binder : BinderLst) {
            // Passing null first also matters when the same model is set again: the binder goes
            // from A to null to A, so its early return for an equal model does not stop the
            // refresh.
            if (auto* b = binder.get()) b->SetModel(nullptr);
        }
    }
    _BindingModel = ModelRef(value);
    auto* tracked = dynamic_cast<engine::Tracked*>(value);
    SetDataType(tracked ? ClassOf(*tracked) : nullptr);
    if (!value) return;
    // The handler captures this, which is why OnDestroy disconnects relay_.
    relay_ = value->AddObserver([this](const ObservableMessage& message) { RelayBindingUpdate(message); });
    for (auto& binder : BinderLst) {
        if (auto* b = binder.get()) b->SetModel(value);
    }
}

void BindingContext::SetCmdProvider(ICammandProvider* value) {
    commands_.clear();  // takes the old provider's commands out of every command binder
    // A provider that is not Tracked counts as none: no commands are added and the command type
    // becomes null.
    _CmdProvider.Reset(dynamic_cast<engine::Tracked*>(value));
    if (auto* provider = _CmdProvider.get()) {
        for (auto& binder : cmdBinders_) {
            if (auto* b = binder.get()) {
                // The command is looked up here by the binder's member name, so a name changed
                // later takes effect at the next SetCmdProvider.
                commands_.push_back(b->AddHandler(CammandsExt::GetCammand(*provider, b->Cammand())));
            }
        }
    }
    SetCmdType(ClassOfProvider(_CmdProvider.get()));
}

void BindingContext::RelayBindingUpdate(const ObservableMessage& message) {
    for (auto& binder : BinderLst) {
        if (auto* b = binder.get()) b->OnBindingMessage(message);
    }
}

DEFINE_COMPONENT(BindingBase);
DEFINE_COMPONENT(CammandBinder);
DEFINE_COMPONENT(ClieckEvtBinder);
DEFINE_COMPONENT(CustomBinder);
DEFINE_COMPONENT(TextBinder);
DEFINE_COMPONENT(KestrowEventBinder);
DEFINE_COMPONENT(BindingContext);

}  // namespace framework::plugins
