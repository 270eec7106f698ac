#pragma once
// A story visitor: a customer who comes before any other, steps to the front
// of the stall and grows while it tells the first half of its chapter, steps
// back and orders a fixed meal without a patience timer, steps to the front
// again after the meal for the second half, pays and walks out. Its leaving
// marks the chapter as played and lets the level proper begin. Subclasses
// change where and how one visitor stands and moves.

#include "story/data/story_types.h"
#include "story/dialogue/visitor_model.h"

#include "gameplay/customers/customer.h"

#include "actions/cc_point.h"

#include <glm/vec3.hpp>

#include <functional>
#include <memory>

namespace story {

class NpcBase : public gameplay::CustomerBase, public gameplay::StoryVisitorSeating {
    COMPONENT(NpcBase, gameplay::CustomerBase)

public:
    NpcType type = NpcType::None;
    engine::Ref<framework::ExternalPrefab> duiHuaRoot;
    bool isNeedPayMoney = true;
    engine::Ref<engine::Object> payMoneyStartPos;
    // The counter the visitor talks behind at the front. At its seat the model
    // stands on the customers' line, as tall as they do; grown at the front it
    // sinks to stand behind this counter, so that its head stays in view.
    engine::Ref<engine::Object> frontCounter;
    FIELDS(type, duiHuaRoot, isNeedPayMoney, payMoneyStartPos, frontCounter)

    static constexpr float kSpeed = 290;
    // Sends the paid coins flying from a world point to the coin counter; the economy installs it.
    inline static std::function<void(engine::Object& coins, glm::vec3 from)> flyCoins;
    glm::vec3 oriPos{0};
    NpcGameState npcGameState = NpcGameState::Before_Meal;

    void InitWithSeat(const gameplay::CustomerSeat& seat, engine::Transform& root) override;
    void StartEntryStandbyAnim() override;
    void EntryFinished() override;
    void StartDianCan() override;
    void AfterAllFoodReceived() override;
    void Exit() override;
    void PlayExitAnimation() override;
    void ExitFinished() override;
    bool PaysForFood() const override { return isNeedPayMoney; }

    virtual actions::CCPoint GetFrontPos() { return {-260, -80}; }
    virtual float GetDuiHuaScale() { return 2; }
    virtual bool OnDuiHuaFinished();

    void SetLookEnable(bool enable);
    void SetStandbyIndex(int index);
    void PlayAnim(std::string_view trigger);
    engine::Animator* CheckAnimator();
    // The chapter this level tells, and its first pose.
    int Chapter() const;
    int EntryStandbyIndex() const;

    void GoFrontFinished();
    void GoBackFinished();
    void GotoAfterMealStory();

protected:
    void OnStart() override;
    void OnDestroy() override;
    // Moves the talk over the kitchen, just under the level's own buttons.
    void RaiseDialogue();
    bool OnNpcGoFront();
    bool OnNpcGoBack();
    void Later(void (NpcBase::*step)());
    void Pay();

private:
    // Moves the model, over the step to or from the front, to where it stands there.
    void PoseModel(bool atFront, float seconds);

    VisitorModel model_;
    // A lesson step holds the level: the visitor waiting at the counter rests until it is done.
    RestingModel restingModel_;
    std::unique_ptr<actions::CCNode> modelNode_;
    float seatModelY_ = 0;
};

}  // namespace story
