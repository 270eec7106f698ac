// The grade pictures are named by: the grade bought, held to the three that
// are drawn.

#include "gameplay/kit/grades.h"

#include <gtest/gtest.h>

namespace {

TEST(PictureGrade, FollowsTheGradeBoughtWithinTheThreeDrawn) {
    constexpr gamecore::UpgradeItem kItem{7};
    struct Case {
        int bought, drawn;
    };
    for (Case c : {Case{0, 1}, Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{4, 3}}) {
        kit::InstallGradeReader([&](gamecore::UpgradeItem item) { return item == kItem ? c.bought : 1; });
        EXPECT_EQ(kit::PictureGrade(kItem), c.drawn) << "bought " << c.bought;
        EXPECT_EQ(kit::GradeDigit(kItem), std::to_string(c.drawn)) << "bought " << c.bought;
    }
    kit::InstallGradeReader({});
    EXPECT_EQ(kit::GradeDigit(kItem), "1") << "an item never upgraded";
}

}  // namespace
