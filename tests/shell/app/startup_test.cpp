/*
 * Drives the whole start-up in a test world, from Launch to the first stage, and checks what the
 * player would see and what ends up in the preference store. LumoGameSystem asks for the
 * configuration through requestConfig, and the answer leads to the login stage, to a dialog that
 * can retry, or to a stop at the update dialog. What a test replaces or stores for start-up is put
 * in place before Launch; then frames run until a state or stage is reached. Further tests cover
 * the back key, the frame rate cap and the launch cover.
 */
#include "shell/app/shell_world.h"

#include "shell/app/launch_screen.h"

#include "playerdata/data/game_util.h"
#include "playerdata/data/user_defaults.h"
#include "playerdata/progress/server_time_mgr.h"
#include "support/expect_errors.h"

#include "framework/core/frame_rate.h"
#include "framework/ui/pop_layout.h"
#include "framework/ui/pop_manager.h"
#include "gamecore/bus/game_event.h"
#include "gamecore/level/guide_data.h"
#include "gameplay/guide/guide_in_normal_ui.h"

#include "engine/ui/text.h"

namespace {

using shell::LumoGameSystem;
using D = playerdata::UserDefaults;
using State = LumoGameSystem::EntryState;

class StartupTest : public test::ShellWorld {
protected:
    // A configuration request that always fails.
    void FailConfig(bool serverError) {
        // Answers inside the call itself, so the failure arrives without waiting for the backend
        // to be polled.
        LumoGameSystem::requestConfig = [serverError](const std::function<void(shell::ConfigAnswer)>& done) {
            done({.ok = false, .text = "", .serverError = serverError});
        };
    }
    void Back() { Push(engine::InputEvent::Kind::Back); }
    void Push(engine::InputEvent::Kind kind) {
        engine::InputEvent event{};
        event.kind = kind;
        // The event is just queued here; a frame has to run before its effect can be checked.
        engine::Input().Push(event);
    }
    int SystemPops() { return System() ? System()->PopManager().GetPoplayoutCount() : 0; }
    framework::ui::PopLayout* ExitDialog() {
        return System()->PopManager().FindFirstPopLayoutByID(shell::Application::IDFlag_exitDialog);
    }
};

TEST_F(StartupTest, AFreshDataFolderReachesTheLoginStageOnTheLocalBackendsClock) {
    // Starts true so that the check below also fails if the launch screen event never arrives.
    bool defaultsBeforeLaunchScreen = true;
    auto listener = std::make_shared<gamecore::GameEventHandler>();
    listener->eventID = std::string(gamecore::GameEvent::Notify_Launch_Screen_Entry);
    listener->handler = [&](const gamecore::EventPayload&) {
        defaultsBeforeLaunchScreen = D::HasKey(D::Cur_Launch_Count);
        return false;
    };
    gamecore::GameDriver::Instance().AddHandler(listener);
    shell::LoginEntryType entry = shell::LoginEntryType::Log_Out;
    shell::GameSystemHooks::setLoginEntryType = [&](shell::LoginEntryType type) { entry = type; };

    shell::Application& app = Launch();
    Frames(9);
    EXPECT_FALSE(app.initialized());
    {
        // The login panel belongs to the screens above the shell; without it the stage goes on.
        test::ExpectErrors missingPanel;
        ASSERT_TRUE(RunUntilStage<shell::LoginStage>());
    }
    EXPECT_FALSE(defaultsBeforeLaunchScreen);
    EXPECT_EQ(D::GetInt(D::Cur_Launch_Count), 1);
    EXPECT_EQ(System()->entryState(), State::Entered);
    EXPECT_EQ(entry, shell::LoginEntryType::Launch_Game);
    // The local backend gives the device's time.
    EXPECT_NEAR(playerdata::GameClockNow(), world.clock().WallNow(), 5);
    EXPECT_NEAR(shell::ServerConfig.serverInitTime, world.clock().WallNow(), 5);
    EXPECT_EQ(D::GetInt(D::Last_Open_Time), playerdata::GameClockNow());
    EXPECT_NE(System()->root(), nullptr);
    EXPECT_EQ(System()->root()->name(), "NorvuHall");
    for (const char* manager : {"ServerTimeMgrRoot", "EnergyMgr", "AchievementMgr", "TaskMgr"})
        EXPECT_NE(System()->root()->Find(manager), nullptr) << manager;
    EXPECT_EQ(D::GetInt(D::Daily_Reward_Index), 1) << "the local backend switches the daily reward on";
}

TEST_F(StartupTest, AFailedConfigurationOffersOfflinePlayUnlessTheServerForbadeItAndWasNotAtFault) {
    struct Case {
        bool noOffline, serverError, offlineOffered;
    };
    // Offline play is withheld in one of these three cases: it is forbidden and the server wasn't
    // at fault. With a server error it is offered in spite of the ban.
    for (Case c : {Case{false, false, true}, Case{true, true, true}, Case{true, false, false}}) {
        SCOPED_TRACE(testing::Message()
                     << "no offline " << c.noOffline << ", server error " << c.serverError);
        D::SetBool(D::Is_No_Of, c.noOffline);
        FailConfig(c.serverError);
        engine::Ref<engine::Object> app(&Launch().object());
        ASSERT_TRUE(RunUntil([&] { return System() && System()->entryState() == State::ConfigFailed; }));
        ASSERT_NE(System()->openDialog(), nullptr);
        EXPECT_EQ(!System()->openDialog()->onlyConfirm(), c.offlineOffered);
        // The old application has to go before the next pass, or its system, still in
        // ConfigFailed, could satisfy the next wait at once.
        world.DestroyNow(*app);
        Frames(2);
    }
}

TEST_F(StartupTest, OfflinePlayStartsTheClockFromTheLastCloseAndRunsOn) {
    FailConfig(false);
    constexpr int kLastClose = 1773115200;
    D::SetInt(D::Last_Close_Time, kLastClose);
    Launch();
    ASSERT_TRUE(RunUntil([&] { return System() && System()->entryState() == State::ConfigFailed; }));
    System()->openDialog()->cancel();  // offline
    // The first dialog also has a cancel choice, so onlyConfirm tells the second one apart from
    // it.
    ASSERT_TRUE(RunUntil([&] { return System()->openDialog() && System()->openDialog()->onlyConfirm(); }));
    System()->openDialog()->confirm();
    {
        test::ExpectErrors missingPanel;
        ASSERT_TRUE(RunUntilStage<shell::LoginStage>());
    }
    // The clock starts at the stored close time and moves on while start-up finishes, so the check
    // takes a range and not one value.
    EXPECT_GE(playerdata::GameClockNow(), kLastClose);
    EXPECT_LT(playerdata::GameClockNow(), kLastClose + 60);
    EXPECT_EQ(D::GetInt(D::Last_Open_Time), playerdata::GameClockNow());
}

TEST_F(StartupTest, ARetryThatSucceedsEntersOnce) {
    int requests = 0;
    LumoGameSystem::requestConfig = [&](const std::function<void(shell::ConfigAnswer)>& done) {
        // The count goes up with each request: the first gives 1 > 1, a failure, and the second 2
        // > 1, a success. The text is the same both times, so ok alone decides.
        done({.ok = ++requests > 1, .text = "time|1773115200", .serverError = false});
    };
    Launch();
    ASSERT_TRUE(RunUntil([&] { return System() && System()->entryState() == State::ConfigFailed; }));
    System()->openDialog()->confirm();
    {
        test::ExpectErrors missingPanel;
        ASSERT_TRUE(RunUntilStage<shell::LoginStage>());
    }
    EXPECT_EQ(requests, 2);
    EXPECT_EQ(D::GetInt(D::Last_Open_Time), 1773115200);
}

TEST_F(StartupTest, AMinimumVersionAboveTheBuildStopsAtTheUpdateDialogAndKeepsApplyingOffline) {
    LumoGameSystem::requestConfig = [](const std::function<void(shell::ConfigAnswer)>& done) {
        done({.ok = true, .text = "minV|320", .serverError = false});
    };
    Launch();
    ASSERT_TRUE(RunUntil([&] { return System() && System()->entryState() == State::StoppedAtUpdate; }));
    // The limit is kept in the store as well, where a later start without a configuration can
    // still find it.
    EXPECT_EQ(D::GetInt(D::Up_Low_Min), 320);
    // Reaching the state isn't enough: frames go on running to show that no stage comes up behind
    // the dialog.
    Frames(30);
    EXPECT_EQ(framework::SystemManager::GetStage(), nullptr);
}

TEST_F(StartupTest, TheBackKeyIsIgnoredUntilTheSystemPopUpsExistThenAsksOnce) {
    Launch();
    // Held through the whole start-up until the system pop-ups can be shown.
    for (int frame = 0; frame < 300 && !(System() && System()->PopManager().PopRoot()); ++frame) {
        Back();
        Frames(1);
    }
    EXPECT_EQ(SystemPops(), 0);
    {
        test::ExpectErrors missingPanel;
        ASSERT_TRUE(RunUntilStage<shell::LoginStage>());
    }
    // Counted afresh, since start-up may have left pop-ups of its own; the key must add exactly
    // one.
    int before = SystemPops();
    Back();
    Frames(1);
    EXPECT_EQ(SystemPops(), before + 1);
    auto* exit = ExitDialog();
    ASSERT_NE(exit, nullptr);
    dynamic_cast<framework::ui::Dialog*>(exit)->cancel();
    Frames(60);
    EXPECT_EQ(ExitDialog(), nullptr);
    Back();
    Frames(1);
    EXPECT_NE(ExitDialog(), nullptr);
}

TEST_F(StartupTest, TheBackKeyInALevelHoldsItsClockUntilASecondPressClosesTheQuestion) {
    {
        test::ExpectErrors missingPanel;
        Launch();
        ASSERT_TRUE(RunUntilStage<shell::LoginStage>());
    }
    // A running level with no store in it stands in for one mid-rush.
    test::ExpectErrors noLevelTable;
    engine::Object& level = world.CreateObject("running level");
    auto& game = level.Add<gameplay::GameLogic>();
    Frames(2);
    // The order matters: the first pass has to leave the level running, because the second pauses
    // it by itself before the key is pressed.
    for (bool pausedBefore : {false, true}) {
        SCOPED_TRACE(pausedBefore ? "paused from the pause button" : "mid-rush");
        if (pausedBefore) game.OnPause();
        Back();
        Frames(1);
        ASSERT_NE(ExitDialog(), nullptr);
        // However long the question stays, the level's countdown does not run on under it.
        double levelTime = world.clock().time;
        Frames(600);
        EXPECT_TRUE(game.IsPaused());
        EXPECT_EQ(world.clock().time, levelTime);
        EXPECT_FALSE(game.isGameEnded);
        Back();
        Frames(60);
        EXPECT_EQ(ExitDialog(), nullptr);
        // Closing the question lifts just the pause it made itself. A level that was already
        // paused before the key was pressed stays paused.
        EXPECT_EQ(game.IsPaused(), pausedBefore) << "the level is as the player left it";
    }
}

TEST_F(StartupTest, ASecondLaunchCountsTwoAndIsNoNewDay) {
    engine::Ref<engine::Object> first;
    {
        test::ExpectErrors missingPanel;
        first.Reset(&Launch().object());
        ASSERT_TRUE(RunUntilStage<shell::LoginStage>());
    }
    // A grant for a new day would set this back to 1, so the 0 read at the end shows that none was
    // made.
    D::SetInt(D::Da_Zhuan_Pan_Free_Count, 0);
    // The store stays open while the application goes, so the second launch finds the count of 1
    // and makes it 2.
    world.DestroyNow(*first);
    Frames(2);
    {
        test::ExpectErrors missingPanel;
        Launch();
        ASSERT_TRUE(RunUntilStage<shell::LoginStage>());
    }
    EXPECT_EQ(D::GetInt(D::Cur_Launch_Count), 2);
    EXPECT_EQ(D::GetInt(D::Da_Zhuan_Pan_Free_Count), 0);
}

}  // namespace

namespace {

// Adds nothing to StartupTest; the separate class gives these tests a suite name of their own,
// which TEST_F takes from the fixture.
class FrameRateTest : public StartupTest {};

TEST_F(FrameRateTest, ATouchRaisesTheCapWhichFallsTwoScaledSecondsLaterAndNotDuringAPause) {
    {
        test::ExpectErrors missingPanel;
        Launch();
        ASSERT_TRUE(RunUntilStage<shell::LoginStage>());
    }
    System()->SetLowFPS(30, true);
    ASSERT_EQ(framework::FrameRate::Target(), 30);

    engine::InputEvent press{};
    press.kind = engine::InputEvent::Kind::PointerDown;
    press.position = {5, 5};
    engine::Input().Push(press);
    Frames(1);
    EXPECT_EQ(framework::FrameRate::Target(), 60);
    press.kind = engine::InputEvent::Kind::PointerUp;
    engine::Input().Push(press);
    Frames(1);

    world.clock().timeScale = 0;  // a paused level
    // At 60 frames a second this is five seconds, well past the two that lower the cap, but with
    // timeScale at 0 none of it counts.
    Frames(300);
    EXPECT_EQ(framework::FrameRate::Target(), 60);
    world.clock().timeScale = 1;
    Frames(60);
    EXPECT_EQ(framework::FrameRate::Target(), 60);
    // With the 60 frames before, 150 have now run on the scaled clock, 2.5 seconds at the same
    // rate, so the cap is back at 30.
    Frames(90);
    EXPECT_EQ(framework::FrameRate::Target(), 30);
}

}  // namespace

namespace {

class LaunchCoverTest : public StartupTest {};

TEST_F(LaunchCoverTest, TheCoverFadesInWithItsNoticesAndGoesWhenTheFirstScreenIsReady) {
    test::ExpectErrors missingPanel;  // the login stage comes up without the screens above the shell
    shell::Application& app = Launch();
    Frames(2);
    auto* cover = app.object().GetInChildren<shell::LaunchScreen>();
    ASSERT_TRUE(cover);
    ASSERT_TRUE(cover->gdTips1 && cover->gdTips2 && cover->gdTips3);
    EXPECT_FALSE(cover->gdTips1->activeSelf());
    EXPECT_EQ(cover->entryAnim->value(), 0);  // unseen until the application has settled

    Frames(9);
    for (auto* note : {cover->gdTips1.get(), cover->gdTips2.get(), cover->gdTips3.get()}) {
        EXPECT_TRUE(note->activeInHierarchy());
        auto* label = note->Get<engine::Text>();
        ASSERT_TRUE(label);
        EXPECT_FALSE(label->text.empty()) << note->name();
    }
    Frames(20);
    EXPECT_EQ(cover->entryAnim->value(), 1);

    // The raw pointer can't be asked whether the cover still exists; this reference turns false
    // once it is gone.
    engine::Ref<shell::LaunchScreen> alive(cover);
    gamecore::GameDriver::Instance().ExecHandlers(gamecore::GameEvent::Notify_Launch_Screen_Exit);
    EXPECT_EQ(framework::FrameRate::Target(), 60);
    Frames(12);
    // After 12 frames the exit is still under way, and the cover has grown past its normal size.
    EXPECT_LT(cover->exitAnim->value(), 1);
    EXPECT_GT(cover->exitScaleAnim->object().transform().localScale().x, 1);
    Frames(40);
    EXPECT_FALSE(alive);
}

TEST_F(LaunchCoverTest, TheCoverNeverOutlivesTheFirstStage) {
    test::ExpectErrors missingPanels;  // neither the login nor the map screen is in the shell alone
    shell::Application& app = Launch();
    ASSERT_TRUE(RunUntilStage<shell::LoginStage>());
    engine::Ref<shell::LaunchScreen> cover(app.object().GetInChildren<shell::LaunchScreen>());
    ASSERT_TRUE(cover);
    Frames(300);
    EXPECT_TRUE(cover) << "without its screen's word it waits";
    // No Notify_Launch_Screen_Exit is sent by this test; moving on to the main stage must be
    // enough to take the cover away.
    shell::ShowMainStage();
    ASSERT_TRUE(RunUntilStage<shell::MainStage>());
    Frames(60);
    EXPECT_FALSE(cover);
}

TEST_F(FrameRateTest, AGuideOnAMenuRaisesTheCap) {
    {
        test::ExpectErrors missingPanel;
        Launch();
        ASSERT_TRUE(RunUntilStage<shell::LoginStage>());
    }
    System()->SetLowFPS(30, true);
    auto& menu = world.CreateObject("menu", nullptr, true);
    auto& guide = menu.Add<gameplay::GuideInNormalUI>();
    guide.ShowGuide(std::make_shared<gamecore::GuideData>(), 0);
    // No frame and no touch come in between, so ShowGuide itself raises the cap.
    EXPECT_EQ(framework::FrameRate::Target(), 60);
}

}  // namespace
