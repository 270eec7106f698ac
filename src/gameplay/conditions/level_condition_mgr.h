#pragma once
// Builds the level's condition row from its definition: the goal, the rules,
// the limits and the endless widgets, each from its template in the condition
// bundle and under its container, then slides the row in and announces it.
// One manager lives per level screen; a second one removes itself.

#include "gamecore/bus/game_event_behaviour.h"

#include "engine/anim/tweens.h"

#include <string>
#include <string_view>

namespace gameplay {

class LevelConditionMgr : public gamecore::GameEventBehaviour {
    COMPONENT(LevelConditionMgr, GameEventBehaviour)

public:
    static constexpr std::string_view kBundle = "prefab/game/level_condition";

    engine::Ref<engine::Object> rootLimit;      // limits and the endless clock
    engine::Ref<engine::Object> rootCount;      // goals, ordinary and endless
    engine::Ref<engine::Object> rootForbidden;  // rules
    engine::Ref<engine::Object> rootHint;       // a broken rule's hint
    engine::Ref<engine::TweenAnchoredPosition> entryAnim;
    std::string bundlePath{kBundle};
    FIELDS(rootLimit, rootCount, rootForbidden, rootHint, entryAnim, bundlePath)

    static LevelConditionMgr* current();

    // Builds the widgets a frame later, as a bundle load would deliver them.
    void LoadConditions();
    void OnBundleLoaded();
    // Builds one widget under `parent`; null (and logged) when its template is missing.
    engine::Object* LoadOneCondition(std::string_view templateName, engine::Object* parent);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    bool OnUiEntry(const gamecore::EventPayload& payload);
    bool OnUiExit(const gamecore::EventPayload& payload);
};

}  // namespace gameplay
