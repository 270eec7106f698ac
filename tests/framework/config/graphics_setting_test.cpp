#include "engine/scene/world.h"
#include "framework/config/graphics_setting_performer.h"
#include "framework/support/app_fixture.h"
#include "support/expect_errors.h"

#include <gtest/gtest.h>

#include <optional>

namespace framework {
namespace {

// Stands in for the system manager, on which the resolution changes run.
class ResolutionRunner : public engine::Component {
    COMPONENT(ResolutionRunner, engine::Component)
};
DEFINE_COMPONENT(ResolutionRunner);

class Performers : public test::AppFolder {
protected:
    Performers() { StartProgram(0); }
    // The stored settings as a program of `version` finds them when it starts.
    void StartProgram(int version) {
        GraphicsSetting::SettingVersion = version;
        GraphicsSetting::Graphics = 3;
        GraphicsSetting::RawResolution = -1;
        GraphicsSetting::ForgetLoaded();
    }
    GraphicsDevice Phone(glm::ivec2 screen) {
        GraphicsDevice device;
        device.isMobile = [] { return true; };
        device.screenSize = [screen] { return screen; };
        device.setScreenResolution = [this](int w, int h, bool) { resolution = glm::ivec2(w, h); };
        device.setCamerasEnabled = [this](bool on) { cameraSwitches.push_back(on); };
        return device;
    }

    engine::World world;
    engine::Component& systemObject = world.CreateObject("system").Add<ResolutionRunner>();
    std::optional<glm::ivec2> resolution;
    std::vector<bool> cameraSwitches;
};

TEST_F(Performers, TheFirstStartDecidesAMiddleLevelAndTheDesignResolution) {
    GraphicsSettingPerformer performer;
    performer.Init(nullptr);
    EXPECT_EQ(GraphicsSetting::Graphics, 2);
    EXPECT_EQ(GraphicsSetting::RawResolution, 0);
    EXPECT_EQ(store->GetInt("GraphicsSetting.Graphics"), 2);
    EXPECT_EQ(store->GetInt("GraphicsSetting.RawResolution"), 0);
    EXPECT_EQ(performer.maximumShaderLod(), 500);
    EXPECT_EQ(performer.resourceVariant(), "");
    EXPECT_TRUE(performer.RawResolution());  // off phones the resolution is left alone
}

TEST_F(Performers, ALaterStartAppliesTheStoredLevel) {
    GraphicsSettingPerformer(GraphicsDevice{}).Init(nullptr);
    GraphicsSetting::Graphics = 3;
    ASSERT_TRUE(GraphicsSetting::Save());
    OpenStore();
    StartProgram(0);
    GraphicsSetting::Graphics = 1;  // the default differs from what is stored
    GraphicsSettingPerformer performer;
    performer.Init(nullptr);
    EXPECT_EQ(GraphicsSetting::Graphics, 3);
    EXPECT_EQ(performer.maximumShaderLod(), 800);
    EXPECT_EQ(performer.resourceVariant(), "_high");
}

TEST_F(Performers, ANewSettingsVersionRedoesTheFirstStartDecision) {
    GraphicsSettingPerformer(GraphicsDevice{}).Init(nullptr);
    GraphicsSetting::Graphics = 3;
    ASSERT_TRUE(GraphicsSetting::Save());
    OpenStore();
    StartProgram(1);
    GraphicsSettingPerformer performer;
    performer.Init(nullptr);
    EXPECT_EQ(GraphicsSetting::Graphics, 2);
    EXPECT_EQ(store->GetInt("GraphicsSetting.RawResolution"), 0);
}

TEST_F(Performers, ATallPhoneScreenIsScaledToTheDesignHeightWithCamerasOff) {
    GraphicsSettingPerformer performer(Phone({1080, 2340}));
    performer.SetRoutineOwner(systemObject);
    performer.Init(nullptr);
    EXPECT_FALSE(performer.RawResolution());
    EXPECT_FALSE(resolution);  // waits for the end of the frame
    world.Step(0.016);
    EXPECT_EQ(resolution, glm::ivec2(346, 750));
    EXPECT_EQ(cameraSwitches, std::vector<bool>{false});
    world.Step(0.016);
    EXPECT_EQ(cameraSwitches, (std::vector<bool>{false, true}));

    performer.SetResolution(true);
    world.Step(0.016);
    EXPECT_EQ(resolution, glm::ivec2(1080, 2340));
}

TEST_F(Performers, AScreenNoTallerThanTheDesignKeepsItsResolution) {
    GraphicsSettingPerformer performer(Phone({1334, 750}));
    performer.SetRoutineOwner(systemObject);
    performer.Init(nullptr);
    world.Step(0.016);
    world.Step(0.016);
    EXPECT_FALSE(resolution);
}

TEST_F(Performers, AChangeWithNoObjectToRunItIsReported) {
    GraphicsSettingPerformer performer(Phone({1080, 2340}));
    test::ExpectErrors errors;
    performer.Init(nullptr);
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_NE(errors.messages[0].find("346 x 750"), std::string::npos);
}

TEST_F(Performers, GraphicLevelObjectsHideOnlyWhenThePerformerRefuses) {
    struct Case {
        bool performer;
        int graphics;
        int glLevel;
        bool shown;
    };
    const Case cases[] = {{false, 1, 3, true}, {true, 2, 3, false}, {true, 3, 3, true}, {true, 2, 1, true}};
    for (const Case& c : cases) {
        std::optional<GraphicsSettingPerformer> performer;
        if (c.performer) performer.emplace();
        GraphicsSetting::Graphics = c.graphics;
        auto& holder = world.CreateObject("effect");
        holder.SetActive(false);  // so that the level is set before the behaviour is created
        holder.Add<GraphicLevelBehaviour>().glLevel = c.glLevel;
        holder.SetActive(true);
        EXPECT_EQ(holder.activeSelf(), c.shown) << c.performer << " " << c.graphics << " " << c.glLevel;
    }
}

TEST(DeviceAssessment, DevicesMatchWhenBothOfTheirFirstTwoNamesOccur) {
    struct Table : IDevicesInfoProvider {
        void LoadStaticData(std::vector<GraphicDeviceInfo>& devices) override {
            devices = {{{"Lonely"}, 3}, {{"Mi", "Pro"}, 3}, {{"Galaxy", "S9"}, 1}};
        }
    };
    DeviceAssessment::SetDevicesInfoProvider(std::make_shared<Table>());
    struct Case {
        const char* name;
        bool found;
        int level;
    };
    const Case cases[] = {{"Pro Max Mi 11", true, 3},
                          {"Galaxy S9+", true, 1},
                          {"Lonely phone", false, 2},
                          {"galaxy s9", false, 2}};
    for (const Case& c : cases) {
        int level = -1;
        EXPECT_EQ(DeviceAssessment::TryGetPrePerformancePowerByName(c.name, level), c.found) << c.name;
        EXPECT_EQ(level, c.level) << c.name;
    }
    DeviceAssessment::SetDevicesInfoProvider(nullptr);
    EXPECT_EQ(DeviceAssessment::Devices().size(), 3u);  // forgetting the provider keeps the table
}

TEST(DeviceAssessment, TheApiLevelIsTheFirstNumberAfterApi) {
    EXPECT_EQ(DeviceAssessment::GetApiLvl("Android OS 9 / API-28 (PKQ1)"), 28);
    EXPECT_EQ(DeviceAssessment::GetApiLvl("API-28 then API-30"), 28);
    EXPECT_EQ(DeviceAssessment::GetApiLvl("Android OS 9"), -1);
    EXPECT_EQ(DeviceAssessment::GetApiLvl("API-99999999999"), -1);
}

}  // namespace
}  // namespace framework
