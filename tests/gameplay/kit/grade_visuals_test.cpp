// Kitchen pieces placed by the grade of their upgrade item: a list too short
// for the grade is reported and leaves the piece as its template made it.

#include "gameplay/kit/grade_visuals.h"

#include "support/expect_errors.h"

#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

constexpr gamecore::UpgradeItem kStove{9101};

class GradeVisuals : public ::testing::Test {
protected:
    GradeVisuals() {
        kit::RegisterUpgradeItems({{"Test_Stove", kStove}});
        kit::InstallGradeReader([this](gamecore::UpgradeItem item) { return item == kStove ? grade : 1; });
    }
    ~GradeVisuals() override { kit::InstallGradeReader({}); }

    // A piece at (5, 5) that moves to one of `positions` by the stove's grade.
    glm::vec3 Placed(const char* positions) {
        std::string yaml =
            std::string(R"({"name": "piece", "at": [5, 5], "KeShengJiPos": {"typeStr": "Test_Stove", )") +
            R"("positons": )" + positions + "}}";
        engine::Object& piece =
            world.Instantiate(*engine::Template::FromJson("piece", engine::Json::parse(yaml), "piece.yaml"));
        return piece.transform().localPosition();
    }

    engine::World world;
    int grade = 1;
};

TEST_F(GradeVisuals, EachGradeTakesItsEntryAndAMissingOneChangesNothing) {
    struct Case {
        int grade;
        glm::vec3 at;
        size_t errors;
    } cases[] = {
        {1, {10, 0, 0}, 0}, {2, {20, 0, 0}, 0}, {3, {5, 5, 0}, 1},  // two entries for three grades
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grade);
        grade = c.grade;
        test::ExpectErrors errors;
        EXPECT_EQ(Placed("[[10, 0, 0], [20, 0, 0]]"), c.at);
        EXPECT_EQ(errors.messages.size(), c.errors);
    }
}

}  // namespace

namespace {

// The other kinds, each at grade 2 of two entries: the second entry is what shows.
TEST_F(GradeVisuals, EveryKindAppliesTheGradesEntry) {
    grade = 2;
    auto make = [this](const std::string& json) -> engine::Object& {
        return world.Instantiate(
            *engine::Template::FromJson("piece", engine::Json::parse(json), "piece.yaml"));
    };
    test::ExpectErrors none;

    engine::Object& anchored = make(
        R"({"name": "p", "size": [10, 10], "KeShengJiPosAnchored": {"typeStr": "Test_Stove", "positons": [[1, 2, 0], [30, 40, 9]]}})");
    EXPECT_EQ(anchored.rect()->anchoredPosition(), glm::vec2(30, 40));

    engine::Object& turned = make(
        R"({"name": "p", "KeShengJiRotate": {"typeStr": "Test_Stove", "rotations": [[0, 0, 10], [0, 0, 90]]}})");
    EXPECT_NEAR(turned.transform().localEulerAngles().z, 90, 1e-3);

    engine::Object& padded = make(
        R"({"name": "p", "size": [10, 10], "Image": {}, "KeShengJiClickArea": {"typeStr": "Test_Stove", "paddings": [[0, 0, 0, 0], [-5, -6, -7, -8]]}})");
    EXPECT_EQ(padded.Get<engine::Image>()->raycastPadding, glm::vec4(-5, -6, -7, -8));

    engine::Object& looks = make(R"({"name": "p", "children": [
        {"name": "lv1", "Skeleton": {}}, {"name": "lv2", "Skeleton": {}}],
        "KeShengJiItem": {"typeStr": "Test_Stove", "assetType": "Skeleton", "skeletonAnims": ["lv1", "lv2"]}})");
    EXPECT_FALSE(looks.Find("lv1")->activeSelf());
    EXPECT_TRUE(looks.Find("lv2")->activeSelf());
    EXPECT_TRUE(none.messages.empty());
}

}  // namespace
