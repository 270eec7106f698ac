#pragma once
// The stall's first level teaches the dirty bun, step by step, on the story
// visitor's order. The steps stand in the level table; what needs code is
// that the cookie jar ignores touches from the first step until the cookie's
// own step, and that the step after the cookie points at the cooked bun that
// reached the rack before it.

#include "gamecore/level/store_level.h"

#include "engine/scene/object.h"

namespace danzai {

class Level701 : public gamecore::StoreLevel {
public:
    static constexpr int kFirstStep = 701001;

    using StoreLevel::StoreLevel;

    void OnStationHook(std::string_view hook, engine::Component* station,
                       engine::Object* object = nullptr) override;

    bool isGuidedAddQuQi() const { return isGuidedAddQuQi_; }

private:
    bool isGuidedAddQuQi_ = false;
    engine::Ref<engine::Object> guidedBun_;  // the cooked bun the cookie's step was shown for
};

}  // namespace danzai
