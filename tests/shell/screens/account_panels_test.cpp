// The account pop-ups: the shown id, log-out that keeps the progress until the
// server has it or the player agreed to lose it, and deletion that wipes only
// after the server deleted the account.
#include "screens_fixture.h"

#include "shell/screens/connection_panel.h"
#include "shell/screens/delete_confirm_panel.h"
#include "shell/screens/login_info_panel.h"

#include "platform/services/service_settings.h"
#include "support/expect_errors.h"

namespace {

using playerdata::LoginType;
using playerdata::UserDataMgr;
using shell::LoginInfoPanel;

// Each test starts logged in as Kelvra with 4321 coins. The coin count is the mark of a wipe, as a
// reset brings it back to the first-run 1000.
class AccountPanelsTest : public test::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        LogIn(LoginType::Kelvra, "kv0123456789");
        UserDataMgr::Instance().SetUserCoin(4321);
    }
    LoginInfoPanel& OpenInfo() { return Open<LoginInfoPanel>("prefab/main/login_info", "login_info_panel"); }
    // Answers yes to the top dialog, then runs 30 frames so that what the yes sets off can show. A
    // missing dialog ends only this helper, since a gtest ASSERT returns from the function it
    // stands in.
    void Confirm() {
        auto* dialog = TopDialog();
        ASSERT_TRUE(dialog) << "no dialog asks";
        dialog->confirm();
        Frames(30);
    }
    // Judges by the coins alone, so a test that uses it must not change them itself.
    bool Wiped() const { return UserDataMgr::Instance().GetUserCoin() != 4321; }
};

TEST_F(AccountPanelsTest, TheIdIsShownAndCopiedShortenedButNeverLoggedWhole) {
    struct Case {
        // The cut falls after nine characters: five-letter "UID_1" stays whole, while the twelve
        // of "kv0123456789" lose their last three.
        std::string id, shown;
    } cases[] = {{"UID_1", "UID_1"}, {"kv0123456789", "kv0123456"}};
    for (const Case& c : cases) {
        EXPECT_EQ(LoginInfoPanel::GetTransformedUserID(c.id), c.shown);
    }
    std::vector<std::string> lines;
    // The sink goes in before the panel opens, so lines written while opening are caught as well
    // as those of the copy.
    engine::log::SinkScope sink([&](engine::log::Level, std::string_view text) { lines.emplace_back(text); });
    auto& panel = OpenInfo();
    EXPECT_EQ(panel.infoTxt->text, "Kelvra ID:\nkv0123456");
    panel.OnCopyBtn();
    // The shortened id is the beginning of the whole one, so this search finds either form in a
    // line.
    for (const std::string& line : lines) EXPECT_EQ(line.find("kv0123456"), std::string::npos) << line;
}

TEST_F(AccountPanelsTest, TheInfoPanelClosesItselfForAGuest) {
    LogIn(LoginType::None, "");
    // The test holds the PopLayout itself, so it can still ask IsDisposed once the panel has
    // closed.
    auto pop = std::make_shared<framework::ui::PopLayout>("prefab/main/login_info", "login_info_panel", "",
                                                          true, false);
    pop->show();
    ASSERT_TRUE(RunUntil([&] { return pop->IsDisposed(); }));
}

TEST_F(AccountPanelsTest, LogOutWaitsForTheUploadBeforeItWipes) {
    auto& panel = OpenInfo();
    Tap(panel.logOutBtn);
    EXPECT_EQ(cloud.uploads, 1) << "the upload starts before the question";
    Confirm();
    // Confirm has already run 30 frames, so the missing wipe is a real wait for the upload and not
    // a late frame.
    EXPECT_FALSE(Wiped()) << "the server does not have the progress yet";
    test::ScriptedCloud::Answer(cloud.pendingUpload, true);
    Frames(5);
    EXPECT_TRUE(Wiped());
    EXPECT_EQ(UserDataMgr::Instance().GetLoginType(), LoginType::None);
    EXPECT_TRUE(StageIs<shell::LoginStage>());
    EXPECT_EQ(shell::LoginPanel::entryType, shell::LoginEntryType::Log_Out);
}

TEST_F(AccountPanelsTest, AFailedUploadAsksAgainBeforeTheProgressIsLost) {
    // Refusing comes first because it leaves login and coins as they were, ready for the second
    // pass; agreeing wipes both.
    for (bool agree : {false, true}) {
        auto& panel = OpenInfo();
        Tap(panel.logOutBtn);
        // Here the upload fails before the player confirms, so the yes to the first dialog leads
        // to a second one, the warning, instead of a wipe.
        test::ScriptedCloud::Answer(cloud.pendingUpload, false);
        Confirm();
        EXPECT_FALSE(Wiped());
        auto* warning = TopDialog();
        ASSERT_TRUE(warning);
        if (!agree) {
            warning->cancel();
            Frames(30);
            EXPECT_FALSE(Wiped()) << "the player kept the progress";
            EXPECT_EQ(UserDataMgr::Instance().GetLoginType(), LoginType::Kelvra);
            // The info panel outlives the refused warning, so it is closed here before the next
            // pass opens its own.
            panel.Dispose();
            Frames(30);
            continue;
        }
        Confirm();
        EXPECT_TRUE(Wiped());
        EXPECT_TRUE(StageIs<shell::LoginStage>());
    }
}

TEST_F(AccountPanelsTest, CancellingTheLogOutStillLeavesOneUpload) {
    auto& panel = OpenInfo();
    Tap(panel.logOutBtn);
    auto* dialog = TopDialog();
    ASSERT_TRUE(dialog);
    dialog->cancel();
    Frames(30);
    // The upload begun by the tap is still open after the cancel. Its late success must not take
    // up the log-out again.
    test::ScriptedCloud::Answer(cloud.pendingUpload, true);
    Frames(5);
    EXPECT_EQ(cloud.uploads, 1);
    EXPECT_FALSE(Wiped());
    EXPECT_FALSE(StageIs<shell::LoginStage>(30));
}

TEST_F(AccountPanelsTest, TheDeletionAnswerMustMatchExactly) {
    // One wrong digit, a space before, a space after and nothing at all: the spaced ones show that
    // the input is compared untrimmed.
    for (std::string typed : {"2581", " 2580", "2580 ", ""}) {
        auto& confirm = Open<shell::DeleteConfirmPanel>("prefab/main/login_info", "delete_confirm_panel");
        confirm.resultInput->text = typed;
        Tap(confirm.okBtn);
        EXPECT_EQ(Tip(), "The code doesn't match.") << "'" << typed << "'";
        ASSERT_TRUE(RunUntil([&] { return Pops().getPopCount() == 0; })) << "the panel closes after the tap";
    }
    // The counter runs on through the loop, so one zero here covers all four answers.
    EXPECT_EQ(cloud.deletions, 0);
}

TEST_F(AccountPanelsTest, DeletionWipesOnlyOnTheServersSuccess) {
    // The failure comes first, since it must leave the account intact for the pass that deletes
    // it.
    for (bool serverDeleted : {false, true}) {
        auto& confirm = Open<shell::DeleteConfirmPanel>("prefab/main/login_info", "delete_confirm_panel");
        confirm.resultInput->text = "2580";
        Tap(confirm.okBtn);
        Confirm();
        // Deletions add up over the passes: 1 after the first request, 2 after the second.
        EXPECT_EQ(cloud.deletions, serverDeleted ? 2 : 1);
        EXPECT_FALSE(Wiped()) << "nothing goes before the server answers";
        EXPECT_EQ(UserDataMgr::Instance().GetLoginType(), LoginType::Kelvra);
        test::ScriptedCloud::Answer(cloud.pendingDelete, serverDeleted);
        Frames(2);
        if (!serverDeleted) {
            EXPECT_EQ(Tip(), "No internet connection.");
            EXPECT_FALSE(Wiped());
            EXPECT_EQ(UserDataMgr::Instance().GetLoginType(), LoginType::Kelvra);
            EXPECT_FALSE(StageIs<shell::LoginStage>(30));
            continue;
        }
        EXPECT_EQ(Tip(), "Your account has been deleted.");
        EXPECT_TRUE(Wiped());
        EXPECT_EQ(UserDataMgr::Instance().GetLoginType(), LoginType::None);
        EXPECT_EQ(UserDataMgr::Instance().GetUserCoin(), 1000) << "the first-run values";
        EXPECT_TRUE(StageIs<shell::LoginStage>());
        EXPECT_EQ(shell::LoginPanel::entryType, shell::LoginEntryType::Log_Out);
    }
}

TEST_F(AccountPanelsTest, TheCommunityShowsOnlyLinksThatAreSet) {
    auto& empty = Open<shell::ConnectionPanel>("prefab/main/connection", "connection_panel");
    EXPECT_FALSE(Shown(empty.communityBtn));
    EXPECT_FALSE(Shown(empty.helpBtn));
    EXPECT_TRUE(empty.emptyNote->activeSelf());
    // Read now as a plain number, because the panel is disposed before the comparison.
    float emptyHeight = empty.object().rect()->sizeDelta().y;
    empty.Dispose();
    Frames(30);
    platform::services::ServiceSettings settings;
    settings.links.help = "https://help.example.net/";
    platform::services::InstallServiceSettings(settings);
    auto& panel = Open<shell::ConnectionPanel>("prefab/main/connection", "connection_panel");
    EXPECT_FALSE(Shown(panel.communityBtn));
    EXPECT_TRUE(Shown(panel.helpBtn));
    EXPECT_FALSE(panel.emptyNote->activeSelf());
    // With only the note to show, the frame shrinks by the room the buttons take.
    float buttonsHeight = panel.helpBtn->object().parent()->rect()->sizeDelta().y;
    float noteHeight = panel.emptyNote->rect()->sizeDelta().y;
    // With a full frame of 400, buttons of 120 and a note of 40, the frame holding only the note
    // would be 400 - 120 + 40 = 320.
    EXPECT_FLOAT_EQ(emptyHeight, panel.object().rect()->sizeDelta().y - buttonsHeight + noteHeight);
    EXPECT_LT(noteHeight, buttonsHeight);
    // The fixture's TearDown has no call for these settings, so the test itself puts empty ones
    // back for those that follow.
    platform::services::InstallServiceSettings({});
}

}  // namespace
