// The age check cannot be skipped: leaving it unfinished asks to quit or to try again.
#include "shell/screens/screens_fixture.h"

#include "shell/login/age_compliance_mgr.h"

#include "framework/core/zuv_application.h"

namespace {

// Counts the checks started and answers each as told.
class ScriptedAgeCheck : public platform::services::AgeCheck {
public:
    void Init(const platform::services::AgeCheckOptions& options) override {
        initialised_ = true;
        token = options.clientToken;
    }
    void SetResultCallback(Result result) override { result_ = std::move(result); }
    void Start(const std::string& id) override { ids.push_back(id); }
    bool initialised() const override { return initialised_; }
    // Calls the stored callback directly, so the manager must have registered one before a test
    // answers.
    void Answer(int code) { result_(code, "scripted"); }
    std::vector<std::string> ids;
    std::string token;

private:
    Result result_;
    bool initialised_ = false;
};

class AgeComplianceTest : public test::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        auto check = std::make_unique<ScriptedAgeCheck>();
        // Ownership moves into the service table below; this plain pointer stays valid for as long
        // as the table holds the check.
        ages = check.get();
        // The scripted check has to be in place before a test creates the manager, which turns to
        // the service as soon as it is added.
        platform::services::Services().ageCheck = std::move(check);
        engine::Object& layer = world.CreateObject("system pops", nullptr, true);
        // The dialogs' layer survives scene loads, and its high sorting order puts it above
        // canvases with a lower one.
        world.KeepAcrossLoads(layer);
        layer.Add<engine::Canvas>().sortingOrder = 200;
        framework::SystemManager::getInstance()->PopManager().Initialize(layer);
        // Quitting is recorded instead of carried out; -1 means that no quit was asked for. The
        // handler captures this fixture, so TearDown has to remove it.
        framework::ZuvApplication::QuitHandle = [this](int code) { quitCode = code; };
    }
    void TearDown() override {
        framework::ZuvApplication::QuitHandle = nullptr;
        ScreensTest::TearDown();
    }
    ScriptedAgeCheck* ages = nullptr;
    int quitCode = -1;
};

TEST_F(AgeComplianceTest, StartsOnceConsentExistsAndChecksTheLoggedInPlayer) {
    auto& guest = world.CreateObject("AgeComplianceMgr").Add<shell::AgeComplianceMgr>();
    EXPECT_FALSE(ages->initialised()) << "a guest without consent waits for it";
    // The guest's manager is removed, with a frame to let that take effect, so that the second one
    // starts alone and sees the logged-in player.
    world.Destroy(guest.object());
    Frames(1);
    LogIn(playerdata::LoginType::Lumo, "UID_9");
    auto& manager = world.CreateObject("AgeComplianceMgr").Add<shell::AgeComplianceMgr>();
    EXPECT_TRUE(ages->initialised());
    manager.CheckFcm();
    // The id handed to the check is the stored login id, unchanged.
    EXPECT_EQ(ages->ids, std::vector<std::string>{"UID_9"});
}

TEST_F(AgeComplianceTest, LeavingTheCheckAsksToQuitOrToCheckAgain) {
    LogIn(playerdata::LoginType::Kelvra, "kv1");
    world.CreateObject("AgeComplianceMgr").Add<shell::AgeComplianceMgr>().CheckFcm();
    ages->Answer(platform::services::AgeCheck::kLeftUnfinished);
    auto* dialog = SystemDialog();
    ASSERT_TRUE(dialog);
    // Cancel is the "check again" choice: a second id is recorded and quitCode stays at -1.
    dialog->cancel();
    Frames(30);
    EXPECT_EQ(ages->ids.size(), 2u) << "the check starts again";
    EXPECT_EQ(quitCode, -1);
    // Leaving the repeated check brings the dialog up again, so cancelling once does not let the
    // player past it.
    ages->Answer(platform::services::AgeCheck::kLeftUnfinished);
    dialog = SystemDialog();
    ASSERT_TRUE(dialog);
    dialog->confirm();
    Frames(30);
    EXPECT_EQ(quitCode, 0);
    // A pass that arrives late must not open another dialog; the pop count of 0 also shows that
    // the confirmed one has closed.
    ages->Answer(platform::services::AgeCheck::kPassed);
    Frames(5);
    EXPECT_EQ(framework::SystemManager::getInstance()->PopManager().getPopCount(), 0);
}

}  // namespace
