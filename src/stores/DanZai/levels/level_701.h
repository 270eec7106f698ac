#pragma once
// The stall's first level teaches the dirty bun, step by step, on the story
// visitor's order. The steps stand in the level table; what needs code is
// that the cookie jar ignores touches from the first step until the cookie's
// own step, and that the step after the cookie points at the cooked bun that
// reached the rack before it.

#include "stores/DanZai/stations/zang_zang_bao.h"

#include "gameplay/kit/lesson_lock.h"

#include "engine/scene/object.h"

namespace danzai {

class Level701 : public kit::LessonLock<MakeZzb> {
public:
    static constexpr int kFirstStep = 701001;

    using LessonLock::LessonLock;

    void OnStationHook(std::string_view hook, engine::Component* station,
                       engine::Object* object = nullptr) override;

    bool isGuidedAddQuQi() const { return isGuidedAddQuQi_; }

protected:
    // The cookie waits for its own step, once a bun is on the rack.
    kit::LockPlan Plan() const override {
        return {.locksOn = "OnNpcDianCan",
                .locksWhileAhead = kFirstStep,
                .locksRead = kit::StepRead::AfterHook,
                .opensOn = "OnNaiYouBaoChuGuoDone"};
    }
    void Lock(MakeZzb& buns, bool locked) override;

private:
    bool isGuidedAddQuQi_ = false;
    engine::Ref<engine::Object> guidedBun_;  // the cooked bun the cookie's step was shown for
};

}  // namespace danzai
