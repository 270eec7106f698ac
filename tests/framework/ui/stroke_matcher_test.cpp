/*
 * Feeds drawn lines to a matcher and checks which named shape it answers with, if any. Matcher()
 * holds one loop and five open shapes, among them a mirrored pair (Z and S) and an upside-down
 * pair (M and W), so a matcher that ignored orientation would mix them up.
 */
#include "framework/ui/stroke_matcher.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using framework::ui::StrokeMatcher;
using Line = std::vector<glm::vec2>;

// Gives 41 points on a circle of radius 50 around (100, 200), with angles in radians. The default
// sweep ends almost on the first point; a sweep of 4.7 leaves about a quarter open.
Line Circle(float startAngle, bool clockwise, float sweep = 6.283f) {
    Line line;
    for (int i = 0; i <= 40; ++i) {
        float a = startAngle + (clockwise ? -1.f : 1.f) * sweep * float(i) / 40.f;
        line.push_back({100 + 50 * std::cos(a), 200 + 50 * std::sin(a)});
    }
    return line;
}

StrokeMatcher Matcher() {
    StrokeMatcher matcher;
    // The circle alone is added with the extra true, and it is the shape that may be started at
    // any point.
    matcher.Add({"Circle", Circle(0, false), true});
    matcher.Add({"U", {{0, 1}, {0, 0.3f}, {0.1f, 0.1f}, {0.5f, 0}, {0.9f, 0.1f}, {1, 0.3f}, {1, 1}}});
    matcher.Add({"Z", {{0, 1}, {1, 1}, {0, 0}, {1, 0}}});
    matcher.Add({"S", {{1, 1}, {0, 1}, {1, 0}, {0, 0}}});  // an angular S: a Z in the mirror
    matcher.Add({"M", {{0, 0}, {0, 1}, {0.5f, 0.3f}, {1, 1}, {1, 0}}});
    matcher.Add({"W", {{0, 1}, {0.25f, 0}, {0.5f, 0.7f}, {0.75f, 0}, {1, 1}}});
    return matcher;
}

// Works on its own copy, so the caller's line can be scaled again.
Line Scaled(Line line, float scale, glm::vec2 offset) {
    for (auto& p : line) p = p * scale + offset;
    return line;
}

TEST(StrokeMatcher, TakesEitherDirectionAndAnyStartOnALoop) {
    auto matcher = Matcher();
    for (float start : {0.f, 1.3f, 3.1f, 4.7f}) {
        for (bool clockwise : {false, true})
            EXPECT_EQ(matcher.Recognize(Circle(start, clockwise)).id, "Circle");
    }
    Line z{{0, 1}, {1, 1}, {0, 0}, {1, 0}};
    Line backwards(z.rbegin(), z.rend());
    EXPECT_EQ(matcher.Recognize(Scaled(z, 300, {40, 40})).id, "Z");
    // Reversed, shrunk and moved all at once: neither size, place nor direction may change the
    // answer.
    EXPECT_EQ(matcher.Recognize(Scaled(backwards, 80, {-500, 20})).id, "Z");
}

// Nothing is turned or mirrored, and the ends tell an open shape from a loop.
TEST(StrokeMatcher, KeepsMirrorsAndTurnsApartAndAnOpenUFromAnO) {
    auto matcher = Matcher();
    EXPECT_EQ(matcher.Recognize(Line{{1, 1}, {0, 1}, {1, 0}, {0, 0}}).id, "S");
    EXPECT_EQ(matcher.Recognize(Line{{0, 1}, {0.25f, 0}, {0.5f, 0.7f}, {0.75f, 0}, {1, 1}}).id, "W");
    EXPECT_EQ(matcher.Recognize(Line{{0, 0}, {0.25f, 1}, {0.5f, 0.3f}, {0.75f, 1}, {1, 0}}).id, "M");
    // Three quarters of a circle is no O, and a closed U is no U.
    EXPECT_NE(matcher.Recognize(Circle(-1.57f - 0.8f, false, 4.7f)).id, "Circle");
    // The last point (0.05, 1) comes back almost to the first (0, 1), so the ends nearly meet as
    // in a loop.
    Line closedU{{0, 1}, {0, 0.3f}, {0.5f, 0}, {1, 0.3f}, {1, 1}, {0.05f, 1}};
    EXPECT_NE(matcher.Recognize(closedU).id, "U");
}

TEST(StrokeMatcher, AnswersNothingForScribblesDotsAndTooFewPoints) {
    auto matcher = Matcher();
    EXPECT_FALSE(matcher.Recognize(Line{}));
    EXPECT_FALSE(matcher.Recognize(Line{{5, 5}}));
    // Three equal points have neither length nor extent, so there is nothing to scale the line by.
    EXPECT_FALSE(matcher.Recognize(Line{{5, 5}, {5, 5}, {5, 5}}));
    EXPECT_FALSE(matcher.Recognize(Line{{0, 0}, {1, 0}}));  // a straight line is none of them
    Line zigzag;
    // The height alternates between 0 and 1, giving eleven slanted strokes, far more than any
    // template has.
    for (int i = 0; i < 12; ++i) zigzag.push_back({float(i), float(i % 2)});
    EXPECT_FALSE(matcher.Recognize(zigzag));
}

}  // namespace
