#pragma once
// The stall's first level teaches the bun step by step; its steps stand in
// the level table. What needs code is the chopping board: from the visitor's
// order until the first bun lies on a plate the board takes no touches, so
// the meat cannot be chopped before its step.

#include "stores/RouJiaMo/stations/rou_jia_mo.h"

#include "gameplay/kit/lesson_lock.h"

namespace roujiamo {

class Level301 : public kit::LessonLock<MakeRouJiaMo> {
public:
    static constexpr int kFirstStep = 301001;  // tap the bun source
    static constexpr int kBoardStep = 301303;  // tap the chopping board

    using LessonLock::LessonLock;

protected:
    // The board wakes before its own step points at it.
    kit::LockPlan Plan() const override {
        return kit::LockedUntilStep(kFirstStep, "OnMoMoChuGuoDone", kBoardStep);
    }
    void Lock(MakeRouJiaMo& buns, bool locked) override;
};

}  // namespace roujiamo
