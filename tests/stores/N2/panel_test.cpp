// The stall's panel on the street: fireworks from the start, but on the
// first level only once the customers come; sky lanterns rising from rush
// time, each gone once out of sight; and the falling half of the god of
// wealth's rain, its share of envelopes growing two a level to all.

#include "stores/N2/n2_kitchen.h"

#include "stores/N2/panel/game_n2.h"

namespace {

using n2::GameN2;

class LanternPanel : public test::N2Kitchen {
protected:
    // The whole panel for `level`, as the game stage makes it.
    GameN2& OpenPanel(int levelNumber) {
        if (panel) world.DestroyNow(*panel);
        playerdata::UserDataMgr::Instance().curChooseLevelIndex = levelNumber;
        panel =
            &world.Instantiate(*library.Load<engine::Template>("stores/N2/kitchen/game_n2"), canvasObject);
        game = panel->Get<gameplay::GameLogic>();
        kitchen = panel->Find("kitchen");
        game->OnGameStageLoaded();
        Frame();
        return *panel->Get<GameN2>();
    }
    engine::Object* panel = nullptr;
};

TEST_F(LanternPanel, TheFirstLevelsFireworksWaitForTheCustomersAndTheLanternsRiseWithThem) {
    GameN2& first = OpenPanel(851);
    EXPECT_FALSE(first.fireworkRoot->activeSelf());
    EXPECT_FALSE(first.dengLongRoot->activeSelf());
    Send(gamecore::GameEvent::Rush_Time_Started);
    EXPECT_TRUE(first.fireworkRoot->activeSelf());
    EXPECT_TRUE(first.dengLongRoot->activeSelf());
    Wait(7);
    ASSERT_GT(first.dengLongRoot->childCount(), 0u) << "a lantern every few seconds";
    for (const auto& lantern : first.dengLongRoot->children()) {
        glm::vec3 at = lantern->transform().localPosition();
        EXPECT_GE(at.y, 169) << "it rises from its band";
        EXPECT_LE(at.y, n2::N2DengLong::kGoneY) << "and is gone once above 400";
    }
    EXPECT_TRUE(OpenPanel(852).fireworkRoot->activeSelf()) << "later levels start with fireworks";
}

TEST_F(LanternPanel, TheRainDropsMoreEnvelopesTwoALevel) {
    struct Case {
        int level, rate;
    };
    for (const Case& c : {Case{851, 40}, Case{866, 70}, Case{880, 98}, Case{881, 100}, Case{887, 100}})
        EXPECT_EQ(OpenPanel(c.level).hongBaoRate, c.rate) << c.level;

    // Forty items of the rain on the first level and on the last.
    auto stars = [&](int level) {
        GameN2& shown = OpenPanel(level);
        for (int i = 0; i < 40; ++i) Send(gamecore::GameEvent::Add_Cai_Shen_Hong_Bao_Down_Item);
        EXPECT_EQ(shown.hongBaoDownRoot->childCount(), 40u) << "one falling item each time";
        size_t count = 0;
        for (const auto& item : shown.hongBaoDownRoot->children()) {
            EXPECT_FLOAT_EQ(item->transform().localPosition().y, 450);
            EXPECT_LE(std::abs(item->transform().localPosition().x), 682);
            count += item->name().find("star") != std::string::npos;
        }
        return count;
    };
    EXPECT_GT(stars(851), 12u) << "at 40 most are stars";
    EXPECT_LT(stars(887), 4u) << "at 100 nearly every one is an envelope";
}

}  // namespace
