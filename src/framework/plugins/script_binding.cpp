/*
 * Creates script proxies on demand, tells them of loaded scenes and keeps the destroy callbacks of
 * an object. The listener owns the callback list, while the connections it returns hold weak
 * pointers to the list and to their entry, so a connection may outlive the listener.
 */
#include "framework/plugins/script_binding.h"

#include "engine/scene/world.h"

#include <algorithm>

namespace framework::plugins {

IScriptBehaviourProxy* ScriptBehaviourBinder::proxy() {
    // While there is no factory, or it returns null, each call tries again, so a factory installed
    // later still takes effect.
    if (!_proxy && proxyCreator) _proxy = proxyCreator(*this);
    return _proxy.get();
}

void LevelLoadNotifier::OnCreate() {
    loaded_ =
        world().sceneLoaded.Connect([this](engine::Scene&) { Forward([](auto& p) { p.OnSceneLoaded(); }); });
}

engine::Connection DestroyListener::ListenerDestroy(engine::Object& object, std::function<void()> callback,
                                                    engine::Tracked* target) {
    auto* listener = object.Get<DestroyListener>();
    if (!listener) listener = &object.Add<DestroyListener>();
    return listener->AddDestroyListener(std::move(callback), target);
}

engine::Connection DestroyListener::AddDestroyListener(std::function<void()> callback,
                                                       engine::Tracked* target) {
    auto entry = std::make_shared<Entry>(Entry{std::move(callback), engine::Ref<engine::Tracked>(target)});
    entries_->push_back(entry);
    std::weak_ptr<std::vector<std::shared_ptr<Entry>>> weakList = entries_;
    std::weak_ptr<Entry> weakEntry = entry;
    return engine::Connection([weakList, weakEntry] {
        auto list = weakList.lock();
        auto entry = weakEntry.lock();
        // Compares pointers, so of two entries with the same callback only this connection's own
        // is removed.
        if (list && entry) std::erase(*list, entry);
    });
}

void DestroyListener::ClearWhere(bool (*matches)(engine::Tracked&)) {
    std::erase_if(*entries_, [matches](const std::shared_ptr<Entry>& e) {
        auto* target = e->target.get();
        // Entries that have no target, or whose target yields null, stay in the list.
        return target && matches(*target);
    });
}

void DestroyListener::OnDestroy() {
    // The list is emptied before the loop, so callbacks can add or drop entries without disturbing
    // it; one dropped meanwhile still runs.
    auto callbacks = std::exchange(*entries_, {});
    for (auto& entry : callbacks) {
        if (entry->callback) entry->callback();
    }
}

DEFINE_COMPONENT(ScriptBehaviourBinder);
DEFINE_COMPONENT(EventNotifier);
DEFINE_COMPONENT(UpdateNotifier);
DEFINE_COMPONENT(LateUpdateNotifier);
DEFINE_COMPONENT(ApplicationNotifier);
DEFINE_COMPONENT(LevelLoadNotifier);
DEFINE_COMPONENT(AnimationEventNotifier);
DEFINE_COMPONENT(PointerEventNotifier);
DEFINE_COMPONENT(DragEventNotifier);
DEFINE_COMPONENT(DestroyListener);
DEFINE_COMPONENT(ObjectArray);

}  // namespace framework::plugins
