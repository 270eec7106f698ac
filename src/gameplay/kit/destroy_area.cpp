/*
 * Sorts out an object leaving the trigger: inactive ones are passed over and the pool is offered
 * the rest before any is destroyed.
 */
#include "gameplay/kit/destroy_area.h"

#include "gameplay/kit/object_pool.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace kit {

void DestroyArea::OnTriggerExit(engine::Collider2D& other) {
    engine::Object& leaving = other.object();
    if (!leaving.activeInHierarchy()) return;
    auto* pool = GameObjectPool::current();
    // The stay mark counts only for what the pool does not take.
    if (pool && pool->PoolObject(leaving)) return;
    if (!leaving.Get<IgnoreDestroyArea>()) world().Destroy(leaving);
}

DEFINE_COMPONENT(DestroyArea);
DEFINE_COMPONENT(IgnoreDestroyArea);

}  // namespace kit
