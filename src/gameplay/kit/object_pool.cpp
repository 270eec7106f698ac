/*
 * Keeps idle objects in lists that run parallel to `templates`, found by object name. Objects go
 * out through GetObject and come back through PoolObject, which AutoPoolObject calls from a timer
 * started on enabling. One static reference says which pool serves.
 */
#include "gameplay/kit/object_pool.h"

#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace kit {

void GameObjectPool::OnCreate() {
    // A later pool leaves before it fills its lists; OnDestroy compares too, so its end does not
    // clear the serving pool.
    if (current_ && current_.get() != this) {
        world().Destroy(object());
        return;
    }
    current_ = this;
    pooledObjects.assign(templates.size(), {});
    for (size_t i = 0; i < templates.size(); ++i) {
        if (!templates[i]) continue;
        // Amounts {4} for three templates and a default of 10 make 4, 10 and 10 objects.
        int count = i < amountToBuffer.size() ? amountToBuffer[i] : defaultBufferAmount;
        for (int n = 0; n < count; ++n) PoolObject(Make(*templates[i]));
    }
}

void GameObjectPool::OnDestroy() {
    if (current_.get() == this) current_ = {};
}

engine::Object& GameObjectPool::Make(const engine::Template& of) {
    engine::Object& made = world().Instantiate(of);
    made.SetName(of.name);
    return made;
}

int GameObjectPool::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < templates.size(); ++i) {
        // Of two templates with one name, the first gets every object.
        if (templates[i] && templates[i]->name == name) return int(i);
    }
    return -1;
}

bool GameObjectPool::PoolObject(engine::Object& pooled) {
    int index = IndexOf(pooled.name());
    if (index < 0) return false;
    pooled.SetActive(false);
    pooled.SetParent(&object());
    if (pooledObjects.size() < templates.size()) pooledObjects.resize(templates.size());
    auto& idle = pooledObjects[size_t(index)];
    // An object already idle is not listed twice, or GetObject could hand it to two callers; the
    // answer is still true, so Die does not destroy it.
    if (std::find(idle.begin(), idle.end(), engine::Ref<engine::Object>(&pooled)) != idle.end()) {
        engine::log::Error("Try to pool object again!");
    } else {
        idle.emplace_back(&pooled);
    }
    return true;
}

engine::Object* GameObjectPool::GetObject(const engine::Template& of) {
    int index = IndexOf(of.name);
    if (index < 0) return nullptr;
    if (pooledObjects.size() < templates.size()) pooledObjects.resize(templates.size());
    auto& idle = pooledObjects[size_t(index)];
    // Objects destroyed while idle leave empty handles behind.
    std::erase_if(idle, [](const engine::Ref<engine::Object>& o) { return !o; });
    if (idle.empty()) {
        if (!canGrow) return nullptr;
        // Made from the pool's own template of that name, which need not be `of` itself.
        engine::Object& made = Make(*templates[size_t(index)]);
        made.SetActive(false);
        return &made;
    }
    engine::Object* taken = idle.front().get();
    idle.erase(idle.begin());
    taken->SetParent(nullptr);
    return taken;
}

void AutoPoolObject::OnEnable() {
    Invoke(lifeTime, [this] { Die(); });
}

void AutoPoolObject::Die() {
    auto* pool = GameObjectPool::current();
    if (!pool || !pool->PoolObject(object())) world().Destroy(object());
}

DEFINE_COMPONENT(GameObjectPool);
DEFINE_COMPONENT(AutoPoolObject);

}  // namespace kit
