// The god of wealth's envelope rain, piece by piece: the falling items the
// fair's panel spawns and their share of envelopes by level, an envelope
// that gives its coins once however often it is touched, the result panel
// that credits the sum once, on collecting, and the driver the fair gives the
// god who comes to its counter.

#include "stores/ChunJie/chun_jie_kitchen.h"

#include "stores/ChunJie/panel/game_chun_jie.h"
#include "stores/ChunJie/panel/hong_bao.h"

#include "gameplay/customers/customer_cai_shen.h"
#include "gameplay/customers/customer_mgr.h"
#include "gameplay/running/game_logic.h"
#include "playerdata/data/user_data_mgr.h"

namespace {

using chunjie::GameChunJie;
using chunjie::N1HongBaoDownItem;

class Rain : public test::ChunJieKitchen {
protected:
    engine::Object& Make(std::string_view name) {
        engine::Object& made = world.Instantiate(
            *library.Load<engine::Template>("stores/ChunJie/new_year/" + std::string(name)), canvasObject);
        Frame();
        return made;
    }
};

TEST_F(Rain, TheShareOfEnvelopesGrowsTwoALevelFrom40To100) {
    struct Case {
        int level, rate;
    };
    for (const Case& c :
         {Case{351, 40}, Case{355, 48}, Case{375, 88}, Case{380, 98}, Case{381, 100}, Case{387, 100}})
        EXPECT_EQ(GameChunJie::RateOfLevel(38, c.level, GameChunJie::kFirstLevel), c.rate) << c.level;
}

TEST_F(Rain, AnEnvelopeGivesFiveToThirtyCoinsOnceHoweverOftenItIsTouched) {
    struct Case {
        int draw, coins;
    };
    for (const Case& c :
         {Case{0, 5}, Case{9, 5}, Case{10, 10}, Case{19, 10}, Case{20, 20}, Case{29, 20}, Case{30, 30}})
        EXPECT_EQ(N1HongBaoDownItem::AmountOf(c.draw), c.coins) << c.draw;

    Open(381);
    engine::Object& envelope = Make("hong_bao_down");
    engine::Ref<engine::Object> held(&envelope);  // reads as none once the envelope is freed
    envelope.transform().SetLocalPosition({0, 0, 0});
    auto* item = envelope.Get<N1HongBaoDownItem>();
    item->moveAnim->SetEnabled(false);  // hold it under the finger
    Frame();
    Tap(envelope);
    Frame();
    int coins = game->caiShenGiftCount;
    EXPECT_TRUE(coins == 5 || coins == 10 || coins == 20 || coins == 30) << coins;
    EXPECT_EQ(item->coinCount->text, "+" + std::to_string(coins));
    Tap(envelope);
    Wait(0.3);
    EXPECT_EQ(game->caiShenGiftCount, coins) << "a second touch gives nothing";
    Wait(1);
    EXPECT_TRUE(!held || held->destroying() || !held->activeInHierarchy()) << "gone a second after opening";
}

TEST_F(Rain, TheResultPanelCreditsTheSumOnceOnCollecting) {
    Open(381);
    game->caiShenGiftCount = 45;
    playerdata::UserDataMgr& data = playerdata::UserDataMgr::Instance();
    data.SetUserCoin(100);
    engine::Object& panel = Make("hong_bao_balance_panel");
    auto* result = panel.Get<chunjie::N1HongBaoBalancePanel>();
    EXPECT_EQ(result->countTxt->text, "45");
    EXPECT_FALSE(result->getBtn->object().activeSelf()) << "the button comes after the board";
    Wait(2.1);
    ASSERT_TRUE(result->getBtn->object().activeSelf());
    EXPECT_EQ(data.GetUserCoin(), 100) << "nothing before collecting";
    Tap(result->getBtn->object());
    result->OnGetBtn();  // a second press that got through
    Frame();
    EXPECT_EQ(data.GetUserCoin(), 145) << "credited once, not doubled";
}

// The god's own template carries no driver: the fair's panel gives him its
// own when he walks up, and his envelopes burst up from his hands.
TEST_F(Rain, TheGodAtTheFairsCounterGetsTheFairsDriverAndHisEnvelopesRiseFromHisHands) {
    playerdata::UserDataMgr& data = playerdata::UserDataMgr::Instance();
    data.curChooseLevelIndex = 381;
    data.curChooseLevelState = data.GetLevelState(gamecore::LevelNumber{381});
    engine::Object& panel = world.Instantiate(
        *library.Load<engine::Template>("stores/ChunJie/kitchen/game_chun_jie"), canvasObject);
    auto* running = panel.Get<gameplay::GameLogic>();
    ASSERT_NE(running, nullptr);
    running->OnGameStageLoaded();
    Frame();
    auto& counter = *panel.Find("customers")->Get<gameplay::CustomerMgr>();
    counter.customerTypes = {gameplay::NormalCustomerType::Cai_Shen};
    counter.customerUseCountDic = {{gameplay::NormalCustomerType::Cai_Shen, 0}};
    gameplay::CustomerCaiShen* god = nullptr;
    for (double waited = 0; waited < 40 && !god; waited += 0.5) {
        Wait(0.5);
        for (gameplay::NormalCustomer* customer : counter.Customers())
            if (!god) god = dynamic_cast<gameplay::CustomerCaiShen*>(customer);
    }
    ASSERT_NE(god, nullptr) << "a god of wealth walked up";
    auto* rain = dynamic_cast<chunjie::N1HongBaoLogic*>(god->hongBaoLogic.get());
    ASSERT_NE(rain, nullptr);
    ASSERT_TRUE(rain->upStartPos && rain->upItemTemplate);
    EXPECT_EQ(rain->upStartPos.get(), god->object().Find("hands"));
    rain->StartUpProcess();
    Wait(0.1);
    EXPECT_GT(rain->upStartPos->childCount(), 0u) << "an envelope bursts up from his hands";
    rain->StopUpProcess();
    world.DestroyNow(panel);
    gamecore::GameDriver::Instance().Clear();
}

}  // namespace
