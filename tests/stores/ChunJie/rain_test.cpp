// The god of wealth's envelope rain, piece by piece: the falling items the
// fair's panel spawns and their share of envelopes by level, an envelope
// that gives its coins once however often it is touched, and the result
// panel that credits the sum once, on collecting.

#include "stores/ChunJie/chun_jie_kitchen.h"

#include "stores/ChunJie/panel/game_chun_jie.h"
#include "stores/ChunJie/panel/hong_bao.h"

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
        EXPECT_EQ(GameChunJie::RateOfLevel(38, c.level), c.rate) << c.level;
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
    EXPECT_TRUE(envelope.destroying() || !envelope.activeInHierarchy()) << "gone a second after opening";
}

TEST_F(Rain, TheResultPanelCreditsTheSumOnceOnCollecting) {
    Open(381);
    game->caiShenGiftCount = 45;
    shell::UserDataMgr& data = shell::UserDataMgr::Instance();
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

}  // namespace
