// The mystery box, the prize wheel and the rating prompt, as the player meets them.

#include "reward_fixture.h"

#include "meta/economy/get_reward_panel.h"
#include "meta/rewards/da_zhuan_pan.h"
#include "meta/rewards/rate_tool.h"
#include "meta/rewards/smbx_panel.h"

#include "shell/app/server_config.h"

#include "actions/effects/web_link.h"
#include "engine/ui/utf8.h"

#include "support/disk_full.h"

#include <cmath>
#include <set>
#include <tuple>

namespace {

using meta::BoxContents;
using meta::DaZhuanPanPanel;
using meta::SmbxPanel;
using playerdata::UserDefaults;
using test::RewardScreens;

TEST(BoxContents, TheDrawDecidesTheExtraOfALaterBox) {
    struct Case {
        bool openedBefore;
        int r;
        int infinite, danGao, noKaoHu, liKeShu;
    };
    for (const Case& c :
         {Case{false, 50, 900, 0, 0, 0}, Case{true, 1, 900, 0, 0, 0}, Case{true, 2, 0, 1, 0, 0},
          Case{true, 10, 0, 0, 1, 0}, Case{true, 19, 0, 0, 0, 1}, Case{true, 20, 0, 0, 0, 0}}) {
        BoxContents box = meta::DrawBox(c.openedBefore, c.r, 150, 7);
        EXPECT_EQ(box.infiniteSeconds, c.infinite) << c.r;
        EXPECT_EQ(box.danGao, c.danGao) << c.r;
        EXPECT_EQ(box.noKaoHu, c.noKaoHu) << c.r;
        EXPECT_EQ(box.liKeShu, c.liKeShu) << c.r;
        EXPECT_EQ(box.coins, 150);
        EXPECT_EQ(box.diamonds, 7);
    }
}

TEST_F(RewardScreens, TheFirstBoxIsFreeCannotBeClosedAndOpensOnce) {
    auto& box = Open<SmbxPanel>(std::string(SmbxPanel::kBundle), std::string(SmbxPanel::kName));
    Settle(0.6);
    EXPECT_FALSE(Shown(&box.closeBtn->object()));
    EXPECT_FALSE(Shown(&box.openBtn->object()));
    DrawFrame();
    Keep("reward_mystery_box");
    engine::Ref<SmbxPanel> alive(&box);
    Tap(box.firstOpenBtn);
    box.OnFirstOpenBtn();  // a double tap
    // Stored at once, before the lid is off, infinite energy with the rest: a game killed now keeps all.
    EXPECT_TRUE(UserDefaults::GetBool(UserDefaults::Is_Had_Opened_Smbx));
    EXPECT_EQ(UserDefaults::GetInt(UserDefaults::Infinite_Energy_Left_Time), 900);
    int coins = data.GetUserCoin(), diamonds = data.GetUserDiamond();
    EXPECT_TRUE(coins >= 100 && coins <= 299) << coins;
    EXPECT_TRUE(diamonds >= 5 && diamonds <= 14) << diamonds;
    auto* reward = Top<meta::GetRewardPanel>();
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->infiniteEnergyTime, 900);
    EXPECT_EQ(reward->coinValue, coins);
    Settle(0.6);
    EXPECT_FALSE(alive);  // the box closed, the reward stays
    // Shown, not granted a second time; a second or so has run down since.
    int left = UserDefaults::GetInt(UserDefaults::Infinite_Energy_Left_Time);
    EXPECT_TRUE(left >= 897 && left <= 900) << left;
}

// The box's write fails (the disk is full): nothing of it is given, infinite
// energy included, the top bar shows what is stored, and the box waits to be
// opened once the disk is back.
TEST_F(RewardScreens, AFirstBoxWhoseWriteFailsGivesNothingAndStaysShut) {
    meta::UserAssetsUI& bar = TopBar();
    data.SetUserEnergy(2);
    auto& box = Open<SmbxPanel>(std::string(SmbxPanel::kBundle), std::string(SmbxPanel::kName));
    Settle(0.6);
    {
        test::DiskFullForTheNextCount disk;
        Tap(box.firstOpenBtn);
        EXPECT_EQ(disk.failures(), 1u);
    }
    Settle(2);
    EXPECT_FALSE(UserDefaults::GetBool(UserDefaults::Is_Had_Opened_Smbx));
    EXPECT_EQ(UserDefaults::GetInt(UserDefaults::Infinite_Energy_Left_Time), 0);
    EXPECT_EQ(energy->infiniteLeftTime, 0);
    EXPECT_EQ(data.GetUserEnergy(), 2);
    EXPECT_TRUE(energy->restoreProcess) << "the energy still comes back with time";
    EXPECT_EQ(data.GetUserCoin(), 0);
    EXPECT_EQ(TextOf(bar.energyValue), "2/5");
    EXPECT_EQ(TextOf(bar.coinValue), "0");
    EXPECT_FALSE(IsOpen<meta::GetRewardPanel>());
    ASSERT_TRUE(IsOpen<SmbxPanel>());
    EXPECT_TRUE(Shown(&box.firstOpenBtn->object()));

    Tap(box.firstOpenBtn);
    EXPECT_TRUE(UserDefaults::GetBool(UserDefaults::Is_Had_Opened_Smbx));
    EXPECT_EQ(energy->infiniteLeftTime, 900);
    EXPECT_GE(data.GetUserCoin(), 100);
}

TEST_F(RewardScreens, ALaterBoxOpensForItsVideoAndCannotBeClosedWhileOpening) {
    UserDefaults::SetBool(UserDefaults::Is_Had_Opened_Smbx, true);
    auto& box = Open<SmbxPanel>(std::string(SmbxPanel::kBundle), std::string(SmbxPanel::kName));
    Settle(0.6);
    ASSERT_TRUE(Shown(&box.openBtn->object()));
    EXPECT_TRUE(Shown(&box.closeBtn->object()));
    Tap(box.openBtn);
    Watch(3);  // too early: the box stays shut and offers the video again
    EXPECT_EQ(data.GetUserCoin(), 0);
    EXPECT_TRUE(Shown(&box.openBtn->object()));
    Tap(box.openBtn);
    Watch(5.5);
    EXPECT_GE(data.GetUserCoin(), 100);
    EXPECT_FALSE(box.closeBtn->interactable);
    box.OnCloseBtn();  // during the opening: nothing is lost
    auto* reward = Top<meta::GetRewardPanel>();
    ASSERT_TRUE(reward);
    EXPECT_GE(reward->coinValue, 100);
    FireClosed();  // a stray event opens nothing more
    Settle(1);
    EXPECT_EQ(reward->coinValue, data.GetUserCoin());
}

TEST(Wheel, EveryStopAngleNamesOneOfTheEightSlots) {
    struct Case {
        float angle;
        int slot;
    };
    for (const Case& c : {Case{0, 1}, Case{-45, 2}, Case{-90, 3}, Case{-315, 8}, Case{-360, 1},
                          Case{-3645, 2}, Case{-7200 - 270, 7}})
        EXPECT_EQ(meta::DaZhuanPan::SlotOf(c.angle), c.slot) << c.angle;
}

class WheelScreens : public RewardScreens {
protected:
    DaZhuanPanPanel& OpenWheel() {
        auto& wheel =
            Open<DaZhuanPanPanel>(std::string(DaZhuanPanPanel::kBundle), std::string(DaZhuanPanPanel::kName));
        Settle(0.6);
        return wheel;
    }
    void SpinToEnd(DaZhuanPanPanel& wheel) {
        ASSERT_TRUE(RunUntil([&] { return !wheel.daZhuanPan->rolling(); }, 60 * 12));
    }
    // Every prize count stands level on screen, its up direction straight up.
    static void ExpectAmountsReadable(const meta::DaZhuanPan& disc) {
        ASSERT_EQ(disc.amountList.size(), 8u);
        for (const auto& amount : disc.amountList) {
            ASSERT_TRUE(amount);
            glm::vec3 up = amount->transform().rotation() * glm::vec3(0, 1, 0);
            EXPECT_GT(up.y, 0.999f) << amount->transform().parent()->object().name() << " at "
                                    << disc.curAngle;
        }
    }
};

TEST_F(WheelScreens, ThePrizeCountsReadUprightBeforeDuringAndAfterASpin) {
    UserDefaults::SetInt(UserDefaults::Da_Zhuan_Pan_Free_Count, 1);
    auto& wheel = OpenWheel();
    ExpectAmountsReadable(*wheel.daZhuanPan);
    Tap(wheel.freeBtn);
    Settle(0.7);  // at speed, the disc between two slots
    ASSERT_TRUE(wheel.daZhuanPan->rolling());
    ASSERT_NE(std::fmod(wheel.daZhuanPan->curAngle, 45.0f), 0.0f);
    ExpectAmountsReadable(*wheel.daZhuanPan);
    SpinToEnd(wheel);
    ExpectAmountsReadable(*wheel.daZhuanPan);
}

TEST_F(WheelScreens, TheFreeSpinPaysItsSlotOnceADayAndVideosSpinAgain) {
    UserDefaults::SetInt(UserDefaults::Da_Zhuan_Pan_Free_Count, 1);
    auto& wheel = OpenWheel();
    EXPECT_TRUE(Shown(&wheel.freeBtn->object()));
    EXPECT_FALSE(Shown(&wheel.rewardBtn->object()));
    DrawFrame();
    Keep("reward_prize_wheel");
    Tap(wheel.freeBtn);
    EXPECT_TRUE(wheel.closeBtn->interactable);  // a free spin may be left
    SpinToEnd(wheel);
    float angle = wheel.daZhuanPan->curAngle;
    EXPECT_FLOAT_EQ(std::fmod(angle, 45.0f), 0.0f);
    const auto& prize = meta::DaZhuanPan::kPrizes[meta::DaZhuanPan::SlotOf(angle) - 1];
    EXPECT_EQ(data.GetUserDiamond(), prize.diamonds);
    EXPECT_EQ(data.GetGamePropCount(gamecore::PropType::Dan_Gao), prize.danGao);
    EXPECT_EQ(UserDefaults::GetInt(UserDefaults::Da_Zhuan_Pan_Free_Count), 0);
    auto* reward = Top<meta::GetRewardPanel>();
    ASSERT_TRUE(reward);
    reward->Collect();
    Settle();
    EXPECT_FALSE(Shown(&wheel.freeBtn->object()));
    ASSERT_TRUE(Shown(&wheel.rewardBtn->object()));

    // A spin for a video: the close button is off until the prize is paid.
    int before = data.GetUserDiamond() + data.GetGamePropCount(gamecore::PropType::Dan_Gao);
    Tap(wheel.rewardBtn);
    Watch(5.1);
    ASSERT_TRUE(wheel.daZhuanPan->rolling());
    EXPECT_FALSE(wheel.closeBtn->interactable);
    wheel.Dispose();
    EXPECT_FALSE(wheel.isDisposed);
    SpinToEnd(wheel);
    EXPECT_GT(data.GetUserDiamond() + data.GetGamePropCount(gamecore::PropType::Dan_Gao), before);
    EXPECT_TRUE(wheel.closeBtn->interactable);
    EXPECT_LT(wheel.daZhuanPan->curAngle, angle);  // the angle carries on
}

// The pointer stands straight up from the hub. Whatever a spin pays, the slot
// of that prize rests under it, well inside its slice (within the middle two
// thirds, 15 degrees either side of its centre), not on a line between two.
TEST_F(WheelScreens, EverySpinStopsWithThePaidPrizePlainlyUnderThePointer) {
    auto& wheel = OpenWheel();
    meta::DaZhuanPan& disc = *wheel.daZhuanPan;
    const float inside = std::cos(glm::radians(meta::DaZhuanPan::kSlotDegrees / 3));
    std::set<int> seen;
    for (int spin = 0; spin < 80 && seen.size() < 8; ++spin) {
        int diamonds = data.GetUserDiamond();
        int cakes = data.GetGamePropCount(gamecore::PropType::Dan_Gao);
        disc.StartRoll();
        SpinToEnd(wheel);
        int under = 0;
        float upright = -1;
        for (int slot = 1; slot <= 8; ++slot) {
            engine::Object* picture = disc.zhuanZhou->Find("slot" + std::to_string(slot));
            ASSERT_TRUE(picture);
            float y = (picture->transform().rotation() * glm::vec3(0, 1, 0)).y;
            if (y > upright) std::tie(under, upright) = std::pair(slot, y);
        }
        SCOPED_TRACE("stopped at " + std::to_string(disc.curAngle) + " under slot " + std::to_string(under));
        EXPECT_GT(upright, inside);
        const auto& prize = meta::DaZhuanPan::kPrizes[size_t(under - 1)];
        EXPECT_EQ(data.GetUserDiamond() - diamonds, prize.diamonds);
        EXPECT_EQ(data.GetGamePropCount(gamecore::PropType::Dan_Gao) - cakes, prize.danGao);
        seen.insert(under);
        auto* reward = Top<meta::GetRewardPanel>();
        ASSERT_TRUE(reward);
        reward->Collect();
        Settle(1);
    }
    EXPECT_EQ(seen.size(), 8u) << "every prize was won at least once";
}

TEST_F(WheelScreens, AFreeSpinLeftMidwayIsOfferedAgain) {
    UserDefaults::SetInt(UserDefaults::Da_Zhuan_Pan_Free_Count, 1);
    auto& wheel = OpenWheel();
    Tap(wheel.freeBtn);
    Frames(30);
    Tap(wheel.closeBtn);
    Settle(1);
    EXPECT_EQ(UserDefaults::GetInt(UserDefaults::Da_Zhuan_Pan_Free_Count), 1);
    EXPECT_EQ(data.GetUserDiamond(), 0);
    auto& again = OpenWheel();
    EXPECT_TRUE(Shown(&again.freeBtn->object()));
}

class RateScreens : public RewardScreens {
protected:
    void SetUp() override {
        RewardScreens::SetUp();
        effects::webLinkOpener = [this](const std::string& url) {
            opened.push_back(url);
            return true;
        };
        rate = &world.CreateObject("RateTool").Add<meta::RateTool>();
        rate->rateUrl = "https://example.net/lantern-lane";
    }
    void TearDown() override {
        effects::webLinkOpener = nullptr;
        shell::ServerConfig = {};
        RewardScreens::TearDown();
    }
    meta::RateTool* rate = nullptr;
    std::vector<std::string> opened;
};

TEST_F(RateScreens, TheRewardIsPaidOnTheFirstReturnAfterAgreeing) {
    shell::ServerConfig.rateReward = true;
    rate->GotoRate();
    auto* dialog = SystemDialog();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(UserDefaults::GetBool(UserDefaults::Is_Hinted_Rate_App));
    Settle(0.6);
    DrawFrame();
    Keep("reward_rating_prompt");
    dialog->confirm();
    Settle(1);
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.net/lantern-lane"});
    world.SendFocus(false);
    world.SendFocus(true);
    world.SendFocus(false);
    world.SendFocus(true);  // only the first return pays
    Frames(2);
    EXPECT_EQ(data.GetUserDiamond(), 100);
    EXPECT_TRUE(Top<meta::GetRewardPanel>());
}

TEST_F(RateScreens, WithoutTheRewardAReturnPaysNothingAndCancellingStillCounts) {
    rate->GotoRate();
    auto* dialog = SystemDialog();
    ASSERT_TRUE(dialog);
    dialog->confirm();
    Settle(1);
    world.SendFocus(true);
    EXPECT_TRUE(rate->isInWriteReview);
    EXPECT_EQ(data.GetUserDiamond(), 0);

    UserDefaults::SetBool(UserDefaults::Is_Hinted_Rate_App, false);
    rate->GotoRate();
    dialog = SystemDialog();
    ASSERT_TRUE(dialog);
    dialog->cancel();
    Settle(1);
    EXPECT_FALSE(rate->isInWriteReview);
    EXPECT_TRUE(UserDefaults::GetBool(UserDefaults::Is_Hinted_Rate_App));
}

// The question, as long as a sentence, keeps the full size of the other
// ribbons' titles in the languages of the longest and the shortest words.
TEST_F(RateScreens, TheQuestionsTitleIsAsLargeAsTheOtherTitles) {
    for (const char* language : {"en", "de", "zh-Hans"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(texts->SetLanguage(language));
        UserDefaults::SetBool(UserDefaults::Is_Hinted_Rate_App, false);
        rate->GotoRate();
        auto* dialog = SystemDialog();
        ASSERT_TRUE(dialog);
        Settle(0.6);
        auto* title = dialog->prefab_GameObject->Find("ribbon/title")->Get<engine::Text>();
        std::string question = title->text;
        EXPECT_EQ(question, texts->Text("dialog_rate_title"));
        float shown = title->shownFontSize();
        // A title of its first letter alone takes the ribbon's full size.
        title->SetText(engine::utf8::Encode(engine::utf8::Decode(question).substr(0, 1)));
        EXPECT_EQ(shown, title->shownFontSize()) << question;
        dialog->cancel();
        Settle(1);
    }
    ASSERT_TRUE(texts->SetLanguage("en"));
}

// Settings that name no store page leave nowhere to rate: the question is
// not asked, counts as asked, and nothing is paid.
TEST_F(RateScreens, WithoutAStorePageNothingIsAskedAndTheQuestionCounts) {
    shell::ServerConfig.rateReward = true;
    rate->rateUrl.clear();
    rate->GotoRate();
    Settle(1);
    auto& pops = framework::SystemManager::getInstance()->PopManager();
    EXPECT_EQ(pops.GetTopPopLayout(), nullptr);
    EXPECT_TRUE(UserDefaults::GetBool(UserDefaults::Is_Hinted_Rate_App));
    world.SendFocus(false);
    world.SendFocus(true);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(data.GetUserDiamond(), 0);
}

}  // namespace
