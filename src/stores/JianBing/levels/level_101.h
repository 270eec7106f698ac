#pragma once
// The first level a new player plays: the whole pancake cycle taught step by
// step. The steps themselves stand in the level table; what needs code is the
// burn lesson. The second pancake's batter is made to burn half a second
// after it is cooked, the countdown's guide area is shown for the step that
// explains it, and before the player is asked to throw the burnt pancake away
// the ring and the area are hidden and the griddle forgets earlier taps.
//
// No step saves itself, so leaving the level before the lesson ends brings
// the whole tutorial back on the next try.

#include "gamecore/level/store_level.h"

namespace jianbing {

class MakeJianBing;

class Level101 : public gamecore::StoreLevel {
public:
    static constexpr int kEggStep = 101002;
    static constexpr int kBurnTipStep = 101005;
    static constexpr int kThrowAwayStep = 101006;
    static constexpr float kQuickBurnSeconds = 0.5f;

    using StoreLevel::StoreLevel;

    void OnStationHook(std::string_view hook, engine::Component* station,
                       engine::Object* object = nullptr) override;

    // The egg step was shown in this play.
    bool isGuidedAddDan() const { return isGuidedAddDan_; }

private:
    bool Done(int step) const;
    void ForceKaoHuProcess(MakeJianBing& griddle);

    bool isGuidedAddDan_ = false;
};

}  // namespace jianbing
