#pragma once
// The shared half of the counting widgets (the goals and the endless goal):
// a number, a bar that glides to the new count over 30 frames, and an icon
// that bounces on every change. The bar slides in from the left inside its
// mask as it fills; what lights along the way (stars, the endless chest)
// belongs to the subclass. When the level ends the bar jumps to the count.

#include "gameplay/conditions/level_condition_base.h"

#include "actions/node.h"
#include "engine/scene/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <memory>

namespace gameplay {

class BarConditionBase : public LevelConditionBase {
    COMPONENT(BarConditionBase, LevelConditionBase)

public:
    static constexpr int kBarFrames = 30;
    static constexpr double kStarSoundDelay = 0.3;

    engine::Ref<engine::Text> curValueText;
    engine::Ref<engine::Image> curProcess;
    engine::Ref<engine::Object> animIcon;
    FIELDS(curValueText, curProcess, animIcon)

    int curValue = 0;
    float curProcessInitPosX = 0;
    float curProcessValue = 0;  // what the bar shows, on its way to curValue

    // Adds to the count, raises the star state and starts the bar towards the new count.
    virtual void OnValueChange(int delta);
    void PlayIconAnim();
    void PlayVibration();
    // Likes and dishes, for the goals and the endless goals that count them.
    bool OnCustomerGiveZan(const gamecore::EventPayload& payload);
    bool OnFoodReceive(const gamecore::EventPayload& payload);
    // The bar's full length in counted units (3 stars, or the endless target).
    virtual int BarLength() const = 0;

protected:
    void OnStart() override;
    void OnDestroy() override;
    // Called once the count has changed, before the bar moves.
    virtual void OnCounted() = 0;
    // Called on each frame of the bar with the value it shows.
    virtual void OnBarShows(float value) = 0;
    // The star sound, a moment after something lit.
    void PlayVibrationLater();
    float BarWidth() const;

private:
    bool OnLevelEnd(const gamecore::EventPayload& payload);
    void ShowCountAtOnce();
    engine::Routine AnimateBar(int target);
    void ShowBar(float value);

    engine::RoutineHandle barAnim_;
    std::unique_ptr<actions::CCNode> actionNode_;
};

}  // namespace gameplay
