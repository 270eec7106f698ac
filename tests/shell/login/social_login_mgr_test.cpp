// Turning a platform's answer into one stored login, and refusing the answers
// that cannot name a player.
#include "shell/screens/screens_fixture.h"

#include "gamecore/bus/game_event.h"
#include "support/expect_errors.h"

namespace {

using platform::services::AuthResult;
using platform::services::AuthTable;
using playerdata::LoginType;
using playerdata::UserDataMgr;
using shell::SocialLoginMgr;

// The rows show the order of preference: "id" wins over "unionID" although it is listed second,
// and "uid" over "userID" in the stored info. Empty values are passed over, so the third row falls
// through to "user". With nothing usable the result is an empty string.
TEST(FindUserIdTest, TakesTheFirstUsableKeyOfTheAnswerElseOfTheStoredInfo) {
    struct Case {
        // No table at all is different from a table without a usable key: only the former lets the
        // stored info be read.
        std::optional<AuthTable> table, stored;
        std::string id;
    } cases[] = {
        {AuthTable{{"unionID", "U"}, {"id", "I"}}, std::nullopt, "I"},
        {AuthTable{{"unionID", "U"}}, std::nullopt, "U"},
        {AuthTable{{"unionid", ""}, {"id", ""}, {"user", "P"}}, std::nullopt, "P"},
        {AuthTable{{"uid", "S"}}, AuthTable{{"uid", "S"}},
         ""},  // a table was given: the stored info is not read
        {std::nullopt, AuthTable{{"userID", "A"}, {"uid", "B"}}, "B"},
        {std::nullopt, std::nullopt, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(SocialLoginMgr::FindUserId(c.table, c.stored), c.id);
}

class SocialLoginTest : public test::ScreensTest {
protected:
    // Records the login and logout events in one string, in order of arrival. A login of UID_77
    // adds "Lumo_Login_Success(UID_77) ", with the trailing space, so a comparison also catches
    // events that are repeated or out of place.
    void SetUp() override {
        ScreensTest::SetUp();
        for (std::string_view id :
             {gamecore::GameEvent::Lumo_Login_Success, gamecore::GameEvent::Kelvra_Login_Success,
              gamecore::GameEvent::Facebook_Log_Out}) {
            gamecore::GameDriver::Instance().AddHandler(std::make_shared<gamecore::GameEventHandler>(
                gamecore::GameEventHandler{std::string(id), {}, [this, id](const gamecore::EventPayload& p) {
                                               heard += std::string(id);
                                               // The pointer form of any_cast gives null for
                                               // another payload type instead of throwing, so an
                                               // event without a string is recorded by name alone.
                                               if (auto* s = std::any_cast<std::string>(&p))
                                                   heard += "(" + *s + ")";
                                               heard += " ";
                                               return false;
                                           }}));
        }
    }
    // Feeds an answer straight to the manager, without a service in between, and steps one frame
    // so that the tip can show.
    void Answer(AuthResult result, int platform, const std::optional<AuthTable>& table) {
        logins->AuthResultHandler(1, result, platform, table);
        Frames(1);
    }
    std::string heard;
};

TEST_F(SocialLoginTest, TheDesktopLoginSignsInWithAStableId) {
    logins->Login(SocialLoginMgr::kLumo);
    Frames(2);
    auto& data = UserDataMgr::Instance();
    EXPECT_EQ(data.GetLoginType(), LoginType::Lumo);
    std::string id = data.GetLoginUserID();
    // rfind with position 0 can match only at the start, so this is a test for the prefix.
    EXPECT_EQ(id.rfind("UID_", 0), 0u);
    EXPECT_EQ(heard, "Lumo_Login_Success(" + id + ") ");
    EXPECT_EQ(Tip(), "Logged in!");
    logins->Login(SocialLoginMgr::kLumo);
    Frames(2);
    // A second login has to give the same id; a new one would turn the player into someone else.
    EXPECT_EQ(data.GetLoginUserID(), id);
}

TEST_F(SocialLoginTest, UnusableAnswersLeaveTheStoredLoginAlone) {
    // The rows cover a cancel, which has its own tip, a reported failure, and successes whose id
    // cannot be used. These ids are empty, lack the UID_ prefix on Lumo or on a platform counted
    // as Lumo, are the word "config", or contain a line break.
    struct Case {
        AuthResult result;
        int platform;
        std::optional<AuthTable> table;
        const char* tip;
    } cases[] = {
        {AuthResult::Cancel, SocialLoginMgr::kLumo, std::nullopt, "Login cancelled."},
        {AuthResult::Failure, SocialLoginMgr::kKelvra, AuthTable{{"error_code", "7"}},
         "Login failed. Please try again."},
        {AuthResult::Success, SocialLoginMgr::kKelvra, AuthTable{{"id", ""}, {"user", ""}},
         "Login failed. Please try again."},
        {AuthResult::Success, SocialLoginMgr::kLumo, AuthTable{{"id", "12345"}},
         "Login failed. Please try again."},
        {AuthResult::Success, 99, AuthTable{{"id", "plain"}}, "Login failed. Please try again."},
        {AuthResult::Success, SocialLoginMgr::kKelvra, AuthTable{{"id", "config"}},
         "Login failed. Please try again."},
        {AuthResult::Success, SocialLoginMgr::kKelvra, AuthTable{{"id", "kv\nx"}},
         "Login failed. Please try again."},
    };
    for (const Case& c : cases) {
        // Lives for one case, so errors reported while that answer is handled are expected there
        // and not beyond it.
        test::ExpectErrors errors;
        Answer(c.result, c.platform, c.table);
        EXPECT_EQ(Tip(), c.tip);
        EXPECT_EQ(UserDataMgr::Instance().GetLoginType(), LoginType::None);
        EXPECT_TRUE(UserDataMgr::Instance().GetLoginUserID().empty());
    }
    // Checked after the loop, so it covers all the cases: none of them announced a login.
    EXPECT_EQ(heard, "");
}

TEST_F(SocialLoginTest, AnOtherPlatformsSuccessCountsAsLumo) {
    // 99 was refused above with the id "plain"; with a UID_ id the same platform is accepted.
    Answer(AuthResult::Success, 99, AuthTable{{"unionid", "UID_77"}});
    EXPECT_EQ(UserDataMgr::Instance().GetLoginType(), LoginType::Lumo);
    EXPECT_EQ(heard, "Lumo_Login_Success(UID_77) ");
}

TEST_F(SocialLoginTest, LogOutKeepsTheIdAndAnnouncesThePlatform) {
    LogIn(LoginType::Facebook, "fb-42");
    logins->Logout(SocialLoginMgr::kFacebook);
    // The event is sent during the call itself, before any frame has passed, whereas the tip is
    // looked for after a frame.
    EXPECT_EQ(heard, "Facebook_Log_Out ");
    EXPECT_EQ(UserDataMgr::Instance().GetLoginType(), LoginType::None);
    // Since the id outlives the logout, code that asks whether someone is logged in has to look at
    // the login type and not at the id.
    EXPECT_EQ(UserDataMgr::Instance().GetLoginUserID(), "fb-42");
    Frames(1);
    EXPECT_EQ(Tip(), "Logged out.");
}

TEST_F(SocialLoginTest, ASecondManagerRemovesItself) {
    auto& second = world.CreateObject("again").Add<SocialLoginMgr>();
    // The reference becomes empty once its object is destroyed, so it can be tested where the
    // plain C++ reference could not.
    engine::Ref<SocialLoginMgr> ref(&second);
    Frames(2);
    EXPECT_FALSE(ref);
    EXPECT_EQ(SocialLoginMgr::instance(), logins);
}

}  // namespace
