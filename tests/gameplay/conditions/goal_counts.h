#pragma once
// What a goal's bar must show of its thresholds: each count readable under its star.

#include "gameplay/conditions/count_condition.h"

#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "framework/core/string_util.h"

#include <gtest/gtest.h>

#include <array>

namespace test {

// Under each star the count that earns it, with at least a space between it
// and its neighbours'; `scale` turns the bar's units into the world's.
inline void ExpectCountsApart(gameplay::CountConditionBase& goal, std::array<int, 3> thresholds,
                              float scale) {
    const engine::Ref<engine::Object> stars[] = {goal.star1, goal.star2, goal.star3};
    float lastRight = -1e9f;
    for (int i = 0; i < 3; ++i) {
        engine::Object* need = stars[i]->Find(gameplay::CountConditionBase::kNeedLabel);
        ASSERT_TRUE(need);
        auto& label = *need->Get<engine::Text>();
        EXPECT_EQ(label.text, framework::StringUtil::GroupDigits(thresholds[i]));
        auto corners = need->rect()->WorldCorners();
        float mid = (corners[0].x + corners[3].x) / 2, halfText = label.preferredWidth() * scale / 2;
        EXPECT_LE(lastRight + label.fontSize * scale / 4, mid - halfText + 0.01f)
            << "\"" << label.text << "\" under star " << i + 1 << " runs into the count before it";
        lastRight = mid + halfText;
    }
}

}  // namespace test
