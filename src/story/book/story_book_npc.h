#pragma once
// A visitor's model on its page of the story book. It stands in its default
// pose, and successive taps play the visitor's book gestures one after
// another (with a sound where the gesture names one), then start again.

#include "story/data/story_types.h"

#include "story/dialogue/visitor_model.h"

#include "engine/scene/component.h"

#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace story {

class StoryBookNpc : public engine::Component {
    COMPONENT(StoryBookNpc, engine::Component)

public:
    NpcType type = NpcType::None;
    glm::vec2 normalPos{0};
    int defaultStandbyIndex = 1;
    FIELDS(type, normalPos, defaultStandbyIndex)

    int loopAnimIndex = 0;
    std::vector<std::string> animConfigList;

    // Puts the model on its page at its place.
    void InitWithRoot(engine::Object& root);
    void SetStandbyIndex(int index);
    void PlayAnim(std::string_view trigger);
    engine::Animator* CheckAnimator();
    void SetLookEnable(bool enable);
    void PlayDefaultStandbyAnim();
    void PlayLoopRollAnim();

protected:
    void OnCreate() override;
    void OnStart() override { PlayDefaultStandbyAnim(); }

private:
    VisitorModel model_;
};

}  // namespace story
