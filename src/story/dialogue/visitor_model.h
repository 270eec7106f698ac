#pragma once
// A visitor's animated model as the story moves it, in a level and in the
// book: the animator and the look-at controller are found among the owner's
// children on first use; a model that has neither (its picture not in yet)
// says so in the log and is left alone.

#include "engine/anim/animator.h"
#include "engine/anim/character_model.h"
#include "engine/anim/skeleton.h"
#include "engine/scene/object.h"

#include <string_view>

namespace story {

class VisitorModel {
public:
    engine::Animator* CheckAnimator(const engine::Object& owner);
    void SetStandbyIndex(const engine::Object& owner, int index);
    void PlayAnim(const engine::Object& owner, std::string_view trigger);
    void SetLookEnable(const engine::Object& owner, bool enable);

private:
    engine::Ref<engine::Animator> animator_;
    engine::Ref<engine::CharacterModel> lookController_;
};

// While nothing asks a visitor to move (its lines wait for a tap, a lesson
// holds the level), its standby loop is mere decoration: it rests with the
// other idle loops (Skeleton::restsWhenIdle) and goes on once woken. A model
// that rests of its own keeps doing so.
class RestingModel {
public:
    void Rest(engine::Animator* model);
    void Wake();

private:
    engine::Ref<engine::Skeleton> skeleton_;
};

}  // namespace story
