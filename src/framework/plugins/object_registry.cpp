/*
 * Keeps weak references to tracked objects in two process-wide maps keyed by class short name, one
 * for command providers and one for observable models. The predicate given to an entry decides
 * which objects it takes, and both adding and removing test it before touching the map. Lookups
 * end in GetLive, which also drops an entry whose object has gone.
 */
#include "framework/plugins/object_registry.h"

#include "engine/scene/log.h"
#include "framework/plugins/command.h"
#include "framework/plugins/observable.h"

namespace framework::plugins {
namespace {

std::string ShortName(const engine::Tracked& obj) {
    const ClassInfo* cls = ClassOf(obj);
    // Without a class description the key is the implementation's type name, so a lookup must use
    // that same spelling.
    return cls ? cls->shortName : std::string(typeid(obj).name());
}

}  // namespace

bool ObjectRegistorEntry::Fits(const engine::Tracked& obj) const { return accepts_(obj); }

void ObjectRegistorEntry::AddInstance(engine::Tracked& obj, const ClassInfo* cls) {
    if (!Fits(obj)) return;
    std::string key = cls ? cls->shortName : ShortName(obj);
    if (objects_.contains(key)) engine::log::Warning("has exist same key in dictionay {}", key);
    objects_[key] = engine::Ref<engine::Tracked>(obj);
}

void ObjectRegistorEntry::RemoveInstance(engine::Tracked& obj) {
    if (Fits(obj)) objects_.erase(ShortName(obj));
}

engine::Tracked* ObjectRegistorEntry::GetLive(const std::string& clsName) {
    auto it = objects_.find(clsName);
    if (it == objects_.end()) return nullptr;
    if (auto* object = it->second.get()) return object;
    objects_.erase(it);
    return nullptr;
}

namespace ObjectRegistor {
namespace {

// The default is built once, on first use by the getter or the setter, so a null set later stays
// null.
std::unique_ptr<ObjectRegistorEntry>& CmdSlot() {
    static std::unique_ptr<ObjectRegistorEntry> slot = ObjectRegistorEntry::For<ICammandProvider>();
    return slot;
}
std::unique_ptr<ObjectRegistorEntry>& ModelSlot() {
    static std::unique_ptr<ObjectRegistorEntry> slot = ObjectRegistorEntry::For<ObservableObject>();
    return slot;
}

}  // namespace

ObjectRegistorEntry* CmdObjsResistor() { return CmdSlot().get(); }
void SetCmdObjsResistor(std::unique_ptr<ObjectRegistorEntry> entry) { CmdSlot() = std::move(entry); }
ObjectRegistorEntry* ModelObjsResistor() { return ModelSlot().get(); }
void SetModelObjsResistor(std::unique_ptr<ObjectRegistorEntry> entry) { ModelSlot() = std::move(entry); }

}  // namespace ObjectRegistor
}  // namespace framework::plugins
