#pragma once
// A pool of effect objects made ahead from templates, so that a busy kitchen
// reuses its puffs and sparkles instead of making new ones. The first pool
// of a world serves everybody; any later one removes itself. An object
// belongs to the template whose name it bears, as the pool names the ones
// it makes.

#include "engine/scene/component.h"
#include "engine/scene/template.h"

#include <memory>
#include <vector>

namespace kit {

class GameObjectPool : public engine::Component {
    COMPONENT(GameObjectPool, engine::Component)

public:
    // The pool serving the world, while it lives.
    static GameObjectPool* current() { return current_.get(); }

    std::vector<std::shared_ptr<const engine::Template>> templates;
    std::vector<int> amountToBuffer;  // made ahead, by template; shorter lists leave the default
    int defaultBufferAmount = 10;
    bool canGrow = true;  // makes more when a template's objects are all out
    FIELDS(templates, amountToBuffer, defaultBufferAmount, canGrow)

    // The idle objects, one list per template.
    std::vector<std::vector<engine::Ref<engine::Object>>> pooledObjects;

    // Takes an object back, inactive under the pool; false when no template bears its name.
    bool PoolObject(engine::Object& object);
    // An idle object of that template (taken out of the pool, still inactive,
    // for the caller to place and show), a new one when none is idle and the
    // pool may grow, or none.
    engine::Object* GetObject(const engine::Template& of);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    int IndexOf(std::string_view name) const;
    engine::Object& Make(const engine::Template& of);

    static inline engine::Ref<GameObjectPool> current_;
};

// Goes back to the pool `lifeTime` seconds after it becomes active.
class AutoPoolObject : public engine::Component {
    COMPONENT(AutoPoolObject, engine::Component)

public:
    float lifeTime = 2;
    FIELDS(lifeTime)

    // Hands the object to the pool; an object no pool takes is destroyed.
    void Die();

protected:
    void OnEnable() override;
    void OnDisable() override { CancelInvokes(); }
};

}  // namespace kit
