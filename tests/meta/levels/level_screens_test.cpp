// The level list and both start panels through their real screens: where the
// list opens, locked entries, the star bar, the festival reset, starting with
// boosters and without energy, replays, the upgrade hint and the endless
// warning; and pictures of each.

#include "../upgrades/upgrade_fixture.h"

#include "meta/levels/endless_level_detail_panel.h"
#include "meta/levels/level_detail_panel.h"
#include "meta/levels/level_list_panel.h"
#include "meta/levels/level_start.h"
#include "meta/levels/prop_choose_ui.h"
#include "meta/upgrades/upgrade_panel.h"

#include "meta/economy/energy_panel.h"

#include "shell/app/server_config.h"

#include "gamecore/level/level_factory.h"
#include "gamecore/level/stores.h"

#include "framework/ui/dialog.h"

#include "actions/effects/entry_anims.h"
#include "engine/anim/tweens.h"

#include "engine/input/input_events.h"
#include "engine/input/pointer_system.h"

namespace {

using gamecore::LevelNumber;
using gamecore::LevelState;
using gamecore::StoreNumber;
using meta::levels::EndlessLevelDetailPanel;
using meta::levels::LevelDetailPanel;
using meta::levels::LevelListItem;
using meta::levels::LevelListPanel;
using UD = playerdata::UserDefaults;

class LevelScreens : public test::KitchenScreens {
protected:
    void SetUp() override {
        KitchenScreens::SetUp();
        meta::levels::enterKitchen = [this] { ++kitchens; };
    }
    void TearDown() override {
        meta::levels::enterKitchen = nullptr;
        KitchenScreens::TearDown();
    }
    LevelListPanel& OpenList(int store) {
        data.curChooseGameType = StoreNumber{store};
        return Open<LevelListPanel>("prefab/main/level_list", "level_list_panel");
    }
    LevelDetailPanel& OpenDetail(int level) {
        data.curChooseGameType = StoreNumber{101};
        data.curChooseLevelIndex = level;
        return Open<LevelDetailPanel>("prefab/main/level_detail", "level_detail_panel");
    }
    EndlessLevelDetailPanel& OpenEndless() {
        data.curChooseGameType = StoreNumber{101};
        data.curChooseLevelIndex = 125;
        return Open<EndlessLevelDetailPanel>("prefab/main/endless_level_detail",
                                             "endless_level_detail_panel");
    }
    void Win(int from, int to, int stars) {
        for (int level = from; level <= to; ++level)
            data.ForceSetLevelState(LevelNumber{level}, LevelState(stars));
    }
    int Props(std::string_view key) { return data.GetGamePropCount(key); }
    void ExpectBoosterTipsInPlace(meta::levels::StartPanel& panel,
                                  std::initializer_list<engine::Ref<meta::levels::PropChooseUI>> slots);
    void ExpectBadgeTipsClear(meta::levels::StartPanel& panel,
                              std::initializer_list<engine::Ref<engine::Button>> badges);
    struct Box {
        float left, bottom, right, top;
        explicit Box(const engine::Object& o) {
            auto c = o.rect()->WorldCorners();
            left = c[0].x, bottom = c[0].y, right = c[2].x, top = c[2].y;
        }
        bool Overlaps(const Box& b) const {
            return left < b.right && b.left < right && bottom < b.top && b.bottom < top;
        }
    };
    // A finger's press and release over the middle of the object, as the screen reports them.
    void Touch(const engine::Object& object) {
        auto corners = object.rect()->WorldCorners();
        glm::vec2 point =
            object.GetInParent<engine::Canvas>()->WorldToScreen(glm::vec2(corners[0] + corners[2]) * 0.5f);
        for (auto kind : {engine::InputEvent::Kind::PointerDown, engine::InputEvent::Kind::PointerUp}) {
            engine::InputEvent event{};
            event.kind = kind;
            event.pointer = 1;
            event.position = point;
            engine::Input().Push(event);
        }
        Frames(1);
    }

    engine::PointerSystem pointers{world};
    int kitchens = 0;
};

TEST_F(LevelScreens, AFreshListOpensOnTheFirstLevelWithTheRestLocked) {
    LevelListPanel& list = OpenList(101);
    ASSERT_EQ(list.items.size(), 24u);
    ASSERT_TRUE(list.endlessItem);
    EXPECT_EQ(list.focus, 0);
    auto& first = *list.items[0];
    EXPECT_EQ(TextOf(first.nameTxt), "1");
    EXPECT_FALSE(Shown(first.lockIcon.get()));
    auto& second = *list.items[1];
    EXPECT_TRUE(Shown(second.lockIcon.get()));
    ASSERT_TRUE(second.npcIcon);
    EXPECT_TRUE(Shown(&second.npcIcon->object())) << "a story visitor comes in level 102";
    EXPECT_FALSE(Shown(&first.npcIcon->object())) << "an open level shows no visitor";
    auto* head = second.npcIcon->object().Get<engine::Image>();
    EXPECT_GT(head->color.r, 0.6f) << "a visitor still to come is faded, not a dark blot";
    EXPECT_LT(head->color.a, 0.7f) << "a visitor still to come is faded, not a dark blot";
    EXPECT_EQ(head->sprite, second.npcIcon->icons[size_t(gamecore::NpcType::Boss) - 1])
        << "level 102 brings the boss";
    EXPECT_EQ(TextOf(list.processTxt), "0");

    Tap(second.button);
    EXPECT_EQ(Tip(), "Win the previous level first.");
    Tap(list.endlessItem->button);
    EXPECT_EQ(Tip(), "Win the previous level first.");
    EXPECT_EQ(Top<LevelListPanel>(), &list);

    Tap(first.button);
    LevelDetailPanel* detail = Top<LevelDetailPanel>();
    ASSERT_TRUE(detail);
    EXPECT_EQ(TextOf(detail->levelIndexTxt), "1-1");
    EXPECT_EQ(data.curChooseLevelIndex, 101);
}

TEST_F(LevelScreens, TheNextLevelPopsInOnceAsTheListOpens) {
    LevelListPanel& list = OpenList(101);
    Frames(2);
    engine::Object& entry = list.items[0]->object();
    auto* pop = entry.Get<effects::UIEntryAnim>();
    ASSERT_TRUE(pop);
    EXPECT_FLOAT_EQ(pop->delayTime, 0.2f);
    EXPECT_FLOAT_EQ(pop->xMultiply, 1.2f);
    EXPECT_FALSE(list.items[1]->object().Get<effects::UIEntryAnim>());
    // One play: three scale steps and a fade, not twice that a frame apart.
    EXPECT_EQ(entry.GetAll<engine::TweenScale>().size(), 3u);
    EXPECT_EQ(entry.GetAll<engine::TweenAlpha>().size(), 1u);
    EXPECT_NEAR(entry.transform().localScale().x, 0.6f, 1e-4) << "waiting at its start";
    Frames(40);
    EXPECT_NEAR(entry.transform().localScale().x, 1, 1e-4) << "at rest";
}

// The invitation to name a store shows once by itself and again after an
// unlock, but never for a store that already has its name: the first store
// is named as the opening story ends, just before its list first opens.
TEST_F(LevelScreens, TheNamingHintIsForAStoreStillWithoutAName) {
    auto hinted = [&](int store) {
        LevelListPanel& list = OpenList(store);
        bool shown = Shown(&list.changeNameTips->object());
        list.OnCloseBtn();
        Settle(1);
        return shown;
    };
    EXPECT_TRUE(hinted(101)) << "a first list of an unnamed store";
    EXPECT_FALSE(hinted(101)) << "once per installation";

    UD::SetBool(UD::Is_Hinted_Change_Name, false);
    data.SetStoreName(StoreNumber{101}, "Mei");
    EXPECT_FALSE(hinted(101)) << "named before its list first opened";

    data.isNeedAutoHintChangeName = true;
    EXPECT_FALSE(hinted(101)) << "a named store";
    EXPECT_TRUE(hinted(201)) << "a store just unlocked, still without a name";
    EXPECT_FALSE(data.isNeedAutoHintChangeName);
    EXPECT_FALSE(hinted(201));
}

// What a player sees: the row of the next level starts the view, and the
// tiles are drawn, open ones orange and locked ones grey.
TEST_F(LevelScreens, TheListShowsTheRowOfTheNextLevelDrawn) {
    Win(101, 110, 3);
    data.ForceSetLevelState(LevelNumber{111}, LevelState::Open);
    LevelListPanel& list = OpenList(101);
    ASSERT_EQ(list.focus, 10);
    Settle(1);
    DrawFrame();

    auto top = [](const engine::Object& o) { return o.rect()->WorldCorners()[1].y; };
    auto bottom = [](const engine::Object& o) { return o.rect()->WorldCorners()[0].y; };
    const engine::Object& view = list.levelsList->object();
    float scale = view.transform().lossyScale().y;  // the pop-up stands a little smaller than its design
    EXPECT_NEAR(top(list.items[10]->object()), top(view) - 6 * scale, 0.5f)
        << "the focused row starts the view";
    EXPECT_GE(bottom(list.items[20]->object()), bottom(view)) << "the third row shows whole, not clipped";

    // A point on a tile's board, clear of its number and stars, in screen pixels.
    auto board = [&](const LevelListItem& item) {
        glm::vec3 at = item.object().rect()->TransformPoint({-55, 20, 0});
        return Pixel(int(667 + at.x), int(375 - at.y));
    };
    uint32_t open = board(*list.items[10]), locked = board(*list.items[11]);
    auto red = [](uint32_t c) { return int(c >> 24); };
    auto green = [](uint32_t c) { return int(c >> 16 & 0xff); };
    auto blue = [](uint32_t c) { return int(c >> 8 & 0xff); };
    EXPECT_GT(red(open) - blue(open), 100) << std::hex << open << ": the open tile is orange";
    EXPECT_LT(std::abs(red(locked) - blue(locked)), 40) << std::hex << locked << ": the locked tile is grey";
    EXPECT_LT(green(locked), 230) << std::hex << locked << ": not the panel behind it";
}

TEST_F(LevelScreens, AStoreWonThroughoutFocusesTheEndlessLevelAndTakesUpItsGuide) {
    Win(101, 124, 3);
    data.isNeedGuideTapEndlessLevel = true;
    LevelListPanel& list = OpenList(101);
    EXPECT_EQ(list.focus, 24);
    EXPECT_FALSE(data.isNeedGuideTapEndlessLevel);
    EXPECT_EQ(TextOf(list.processTxt), "72");
    EXPECT_FLOAT_EQ(list.starsProcess->fillAmount, 1.0f);
    EXPECT_TRUE(Shown(list.items[23]->star3.get()));
    EXPECT_FALSE(Shown(list.endlessItem->lockIcon.get()));
    EXPECT_TRUE(Shown(list.endlessItem->rewardIcon.get()));
}

TEST_F(LevelScreens, TheFestivalRecordsStartAgainOnce) {
    data.ForceSetLevelState(LevelNumber{387}, LevelState::Star3);
    UD::SetInt(data.GetEndlessLevelBestScoreKey(StoreNumber{302}), 240);
    LevelListPanel& list = OpenList(101);
    list.CheckResetNewYearEndlessLevle();
    EXPECT_EQ(data.GetLevelState(LevelNumber{387}), 0);
    EXPECT_EQ(data.GetEndlessLevelBestScore(StoreNumber{302}), 0);
    EXPECT_EQ(data.GetLevelState(LevelNumber{887}), -1) << "a locked festival level stays locked";

    data.ForceSetLevelState(LevelNumber{387}, LevelState::Star2);
    list.CheckResetNewYearEndlessLevle();
    EXPECT_EQ(data.GetLevelState(LevelNumber{387}), 2);
}

// A locked booster says which level opens it, and choosing it stays impossible.
TEST_F(LevelScreens, ALockedBoosterNamesTheLevelThatOpensIt) {
    LevelDetailPanel& panel = OpenDetail(101);
    const std::pair<engine::Ref<meta::levels::PropChooseUI>, const char*> slots[] = {
        {panel.noKaoHuProp, "Reach level 1-8 to unlock."},
        {panel.doubleCoinProp, "Reach level 1-12 to unlock."},
        {panel.liKeShuProp, "Reach level 1-5 to unlock."},
        {panel.autoSendProp, "Reach level 1-15 to unlock."},
    };
    for (const auto& [slot, words] : slots) {
        ASSERT_TRUE(slot && !slot->isOpen);
        Tap(slot->eventBtn);
        EXPECT_EQ(TextOf(panel.tipsTxt), words);
        EXPECT_TRUE(Shown(&panel.tipsUI->object()));
        EXPECT_FALSE(slot->GetIsChosen());
    }
}

TEST_F(LevelScreens, StartingTakesEachChosenBoosterOnceAndNeedsEnergy) {
    Win(101, 115, 1);
    data.ForceSetLevelState(LevelNumber{116}, LevelState::Open);
    UD::SetInt(UD::Prop_No_Kao_Hu, 2);
    UD::SetInt(UD::Prop_Auto_Send, 1);
    LevelDetailPanel& panel = OpenDetail(116);
    Tap(panel.noKaoHuProp->eventBtn);
    Tap(panel.autoSendProp->eventBtn);
    EXPECT_TRUE(panel.noKaoHuProp->GetIsChosen());
    EXPECT_EQ(Props("Prop_No_Kao_Hu"), 2) << "choosing takes nothing";

    data.SetUserEnergy(0);
    Tap(panel.startBtn);
    EXPECT_EQ(Tip(), "Not enough energy.");
    EXPECT_EQ(kitchens, 0);
    EXPECT_EQ(Props("Prop_No_Kao_Hu"), 2);
    meta::EnergyPanel* energyPanel = Top<meta::EnergyPanel>();
    ASSERT_TRUE(energyPanel) << "the energy pop-up opens";
    data.SetUserEnergy(1);
    energyPanel->Dispose();
    Settle(1);

    Tap(panel.startBtn);
    panel.startBtn->onClick();  // a second tap while the kitchen loads
    EXPECT_EQ(kitchens, 1);
    EXPECT_EQ(Props("Prop_No_Kao_Hu"), 1);
    EXPECT_EQ(Props("Prop_Auto_Send"), 0);
    EXPECT_TRUE(data.isBuHuiKaoHu);
    EXPECT_TRUE(data.isAutoSend);
    EXPECT_FALSE(data.isDoubleCoin);
    EXPECT_EQ(data.curChooseLevelState, 0);
    EXPECT_EQ(data.GetUserEnergy(), 1) << "the running level spends the energy";
}

// The booster lesson of level 105 holds the panel until it is followed:
// while it comes up and while it shows, a tap anywhere but on the booster
// does nothing; the booster's tap chooses it and ends the lesson for good;
// then every button answers again.
TEST_F(LevelScreens, ABoosterLessonLetsOnlyItsBoosterBeTappedUntilFollowed) {
    Win(101, 104, 3);
    LevelDetailPanel& panel = OpenDetail(105);
    engine::Object& booster = panel.liKeShuProp->object();
    auto offTarget = [&] {
        Touch(panel.startBtn->object());
        Touch(panel.upgradeBtn->object());
        Touch(panel.closeBtn->object());
        EXPECT_EQ(kitchens, 0);
        EXPECT_EQ(TopPopName(), "level_detail_panel") << "neither closed nor covered by the upgrades";
        EXPECT_FALSE(panel.liKeShuProp->isChosen);
    };
    Frames(2);
    {
        SCOPED_TRACE("while the lesson comes up");
        offTarget();
    }
    Settle(1.6);  // the delay, then the second in which a shown lesson takes no touch
    DrawFrame();
    Keep("level_detail_booster_lesson");
    {
        SCOPED_TRACE("while the lesson shows");
        offTarget();
    }
    EXPECT_FALSE(data.GetGuideIdIsDone(1022));
    Touch(booster);
    EXPECT_TRUE(panel.liKeShuProp->isChosen);
    EXPECT_TRUE(data.GetGuideIdIsDone(1022));

    Touch(panel.liKeShuProp->object());
    EXPECT_FALSE(panel.liKeShuProp->isChosen) << "the booster answers a second tap";
    Touch(panel.startBtn->object());
    EXPECT_EQ(kitchens, 1);
    Tap(panel.closeBtn);
    Settle(1);
    LevelDetailPanel& again = OpenDetail(105);
    Settle(1.6);
    EXPECT_FALSE(again.guideUI->guide->object().activeSelf()) << "a lesson followed does not come again";
    Touch(again.closeBtn->object());
    EXPECT_EQ(TopPopName(), "") << "and the panel answers at once";
}

// Each booster's lesson comes on its own level and points at that booster's slot.
TEST_F(LevelScreens, EachBoosterLessonPointsAtItsOwnBooster) {
    struct Case {
        int level, guide;
        engine::Ref<meta::levels::PropChooseUI> LevelDetailPanel::* slot;
    };
    for (auto [level, guide, slot] :
         {Case{105, 1022, &LevelDetailPanel::liKeShuProp}, Case{108, 1024, &LevelDetailPanel::noKaoHuProp},
          Case{112, 1023, &LevelDetailPanel::doubleCoinProp},
          Case{115, 1025, &LevelDetailPanel::autoSendProp}}) {
        SCOPED_TRACE(level);
        Win(101, level - 1, 3);
        LevelDetailPanel& panel = OpenDetail(level);
        Settle(1.6);
        ASSERT_TRUE(panel.guideUI->guide->object().activeSelf());
        EXPECT_FALSE(data.GetGuideIdIsDone(guide));
        Touch((panel.*slot)->object());
        EXPECT_TRUE(data.GetGuideIdIsDone(guide));
        EXPECT_TRUE((panel.*slot)->isChosen);
        Touch(panel.closeBtn->object());
        Settle(1);
    }
}

// The boosters' heading keeps off the slots by more than a lesson's spotlight
// reaches past a slot's top, its soft rim included, so neither the light nor a
// slot's star runs into the words.
TEST_F(LevelScreens, TheBoostersHeadingStandsClearOfALessonsSpotlight) {
    constexpr float kRim = 10;  // the spotlight's rim beyond its radius, in slot units of 130
    Win(101, 124, 1);
    auto expectClear = [&](meta::levels::StartPanel& panel,
                           std::initializer_list<engine::Ref<meta::levels::PropChooseUI>> slots) {
        ASSERT_TRUE(panel.boostersHeading);
        Box heading(*panel.boostersHeading);
        for (const auto& slot : slots) {
            SCOPED_TRACE(slot->object().name());
            Box lit(slot->object());
            EXPECT_GE(heading.bottom, lit.top + (lit.top - lit.bottom) * kRim / 130);
        }
        Touch(panel.closeBtn->object());
        Settle(1);
    };
    {
        SCOPED_TRACE("a level's panel");
        LevelDetailPanel& panel = OpenDetail(105);
        Settle(1.6);
        ASSERT_TRUE(panel.guideUI->guide->object().activeSelf()) << "the lesson shows";
        expectClear(panel, {panel.noKaoHuProp, panel.doubleCoinProp, panel.liKeShuProp, panel.autoSendProp});
    }
    {
        SCOPED_TRACE("the endless panel");
        EndlessLevelDetailPanel& panel = OpenEndless();
        Settle(1);
        expectClear(panel, {panel.noKaoHuProp, panel.liKeShuProp, panel.autoSendProp});
    }
}

TEST_F(LevelScreens, UnlimitedEnergyStartsWithNoPointsLeft) {
    data.SetUserEnergy(0);
    energy->infiniteLeftTime = 600;
    LevelDetailPanel& panel = OpenDetail(101);
    Tap(panel.startBtn);
    EXPECT_EQ(kitchens, 1);
}

TEST_F(LevelScreens, AStarOrMoreMakesAReplayByTheServerSetting) {
    struct Case {
        int setting, stars;
        bool replay;
    } cases[] = {{1, 0, false}, {1, 1, true}, {3, 2, false}, {3, 3, true}, {2, 1, false}, {7, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "setting " << c.setting << ", stars " << c.stars);
        shell::ServerConfig.replayStarConfig = shell::ReplayStarConfig(c.setting);
        data.ForceSetLevelState(LevelNumber{104}, LevelState(c.stars));
        LevelDetailPanel& panel = OpenDetail(104);
        EXPECT_EQ(Shown(&panel.restartBtn->object()), c.replay);
        EXPECT_EQ(Shown(&panel.startBtn->object()), !c.replay);
        EXPECT_EQ(data.curIsRepeatPlayLevel, c.replay);
        EXPECT_EQ(Shown(&panel.diamondReward->object()), c.stars != 3);
        // The badge says how many diamonds the first three-star win gives.
        EXPECT_EQ(TextOf(panel.diamondRewardTxt),
                  std::to_string(
                      gamecore::LevelFactory::CreateLevelConfig(LevelNumber{104})->star3RewardDiamondCount));
        Tap(panel.closeBtn);
        Settle(1);
    }
}

TEST_F(LevelScreens, TheGoalAndRulesAreThoseOfTheLevel) {
    Win(101, 107, 1);
    LevelDetailPanel& panel = OpenDetail(108);  // dishes in 72 seconds
    EXPECT_EQ(TextOf(panel.countConditionTxt), "20");
    EXPECT_TRUE(Shown(&panel.timeLimitCD->object()));
    Tap(panel.countCondition);
    EXPECT_TRUE(Shown(&panel.tipsUI->object()));
    EXPECT_EQ(TextOf(panel.tipsTxt), "Serve dishes for stars: each star needs more.");
    Tap(panel.tipsUI);
    EXPECT_FALSE(Shown(&panel.tipsUI->object()));
}

// A booster's tip points its tail at the booster tapped, whichever it is,
// stays inside the panel and leaves the goal and the rules in sight. It takes
// the place of the boosters' heading, which would show through under its tail,
// and the heading comes back with the booster put back.
void LevelScreens::ExpectBoosterTipsInPlace(
    meta::levels::StartPanel& panel, std::initializer_list<engine::Ref<meta::levels::PropChooseUI>> slots) {
    const engine::Object& bubble = panel.tipsUI->object();
    ASSERT_TRUE(bubble.Find("tail"));
    ASSERT_TRUE(panel.boostersHeading && Shown(panel.boostersHeading.get()));
    std::vector<const engine::Object*> keepInSight{&panel.countCondition->object()};
    for (auto* rule : {&panel.noKaoHuCD, &panel.noTimeOutCD, &panel.noAbandonCD, &panel.timeLimitCD})
        if (*rule && Shown(&(*rule)->object())) keepInSight.push_back(&(*rule)->object());
    ASSERT_GE(keepInSight.size(), 2u) << "the level has rules";
    Box frame(*bubble.parent());
    for (const auto& slot : slots) {
        SCOPED_TRACE(slot->object().name());
        ASSERT_TRUE(slot->isOpen);
        Tap(slot->eventBtn);
        ASSERT_TRUE(Shown(&bubble));
        Box tip(bubble), booster(slot->object());
        float tail = bubble.Find("tail")->transform().position().x;
        EXPECT_GT(tail, booster.left + 20);
        EXPECT_LT(tail, booster.right - 20);
        EXPECT_GE(tip.bottom, booster.top);
        EXPECT_LT(tip.bottom, booster.top + 30) << "the tail reaches the booster";
        EXPECT_GE(tip.left, frame.left);
        EXPECT_LE(tip.right, frame.right);
        for (const engine::Object* kept : keepInSight) EXPECT_FALSE(tip.Overlaps(Box(*kept))) << kept->name();
        EXPECT_GE(panel.tipsTxt->shownFontSize(), 22) << "as readable as a tip of one line";
        EXPECT_FALSE(Shown(panel.boostersHeading.get()));
        Tap(slot->eventBtn);
        EXPECT_FALSE(Shown(&bubble));
        EXPECT_TRUE(Shown(panel.boostersHeading.get()));
    }
    // The goal's tip hangs under the goal, its tail at the goal, and leaves
    // the boosters' heading in sight under it.
    Tap(panel.countCondition);
    ASSERT_TRUE(Shown(&bubble));
    Box tip(bubble), goal(panel.countCondition->object()), heading(*panel.boostersHeading);
    EXPECT_LE(tip.top, goal.bottom);
    EXPECT_GT(tip.top, goal.bottom - 30) << "the tail reaches the goal";
    EXPECT_TRUE(Shown(panel.boostersHeading.get()));
    EXPECT_GE(tip.bottom, heading.top);
    Tap(panel.tipsUI);
    EXPECT_TRUE(Shown(panel.boostersHeading.get()));
}

TEST_F(LevelScreens, ABoostersTipPointsAtItAndHidesNoRule) {
    Win(101, 124, 1);
    for (auto key : {UD::Prop_No_Kao_Hu, UD::Prop_Double_Coin, UD::Prop_Li_Ke_Shu, UD::Prop_Auto_Send})
        UD::SetInt(key, 1);
    // The endless panel's tips add a line; the German and French ones are the longest.
    for (const char* language : {"en", "de", "fr"}) {
        SCOPED_TRACE(std::string("endless, ") + language);
        ASSERT_TRUE(texts->SetLanguage(language));
        EndlessLevelDetailPanel& panel = OpenEndless();
        Settle(1);
        ExpectBoosterTipsInPlace(panel, {panel.noKaoHuProp, panel.liKeShuProp, panel.autoSendProp});
        panel.Dispose();
        Settle(1);
    }
    ASSERT_TRUE(texts->SetLanguage("en"));
    SCOPED_TRACE("normal");
    LevelDetailPanel& panel = OpenDetail(123);  // against the clock, nothing may burn
    Settle(1);
    ExpectBoosterTipsInPlace(
        panel, {panel.noKaoHuProp, panel.doubleCoinProp, panel.liKeShuProp, panel.autoSendProp});
}

// The tip of a goal, rule or diamond badge stays inside the panel with its
// tail at the badge, and leaves the title, the panel's pictures and headings
// (the stars its words may speak of, the boosters' heading) and every other
// button in sight: where there is no room over the badge it hangs under it or
// stands beside it.
void LevelScreens::ExpectBadgeTipsClear(meta::levels::StartPanel& panel,
                                        std::initializer_list<engine::Ref<engine::Button>> badges) {
    const engine::Object& bubble = panel.tipsUI->object();
    Box frame(*bubble.parent());
    ASSERT_TRUE(panel.titleRibbon);
    for (const auto& badge : badges) {
        if (!badge || !Shown(&badge->object())) continue;
        SCOPED_TRACE(badge->object().name());
        Tap(badge);
        ASSERT_TRUE(Shown(&bubble));
        Box tip(bubble), aim(badge->object());
        EXPECT_GE(tip.left, frame.left);
        EXPECT_LE(tip.right, frame.right);
        EXPECT_GE(tip.bottom, frame.bottom);
        EXPECT_LE(tip.top, frame.top);
        EXPECT_FALSE(tip.Overlaps(aim));
        EXPECT_FALSE(tip.Overlaps(Box(*panel.titleRibbon))) << "the title";
        for (const auto& aside : panel.asides) {
            EXPECT_TRUE(Shown(aside.get())) << aside->Path();
            EXPECT_FALSE(tip.Overlaps(Box(*aside))) << aside->Path();
        }
        for (const engine::Button* other : panel.object().GetAllInChildren<engine::Button>())
            if (&other->object() != &badge->object() && &other->object() != &bubble)
                EXPECT_FALSE(tip.Overlaps(Box(other->object()))) << other->object().Path();
        EXPECT_TRUE(Shown(panel.boostersHeading.get())) << "the boosters' heading";
        EXPECT_FALSE(tip.Overlaps(Box(*panel.boostersHeading))) << "the boosters' heading";
        // The tail's root lies on the bubble's edge that faces the badge, its point a little in.
        glm::vec3 root = bubble.Find("tail")->transform().position();
        float gapX = std::max({aim.left - root.x, root.x - aim.right, 0.0f});
        float gapY = std::max({aim.bottom - root.y, root.y - aim.top, 0.0f});
        EXPECT_LT(std::max(gapX, gapY), 30) << "the tail reaches the badge";
        EXPECT_LT(std::min(gapX, gapY), 1) << "the tail points at the badge";
        // Its picture is the one drawn for the way it points, with the shade under it.
        size_t way = aim.bottom >= tip.top ? 1 : aim.top <= tip.bottom ? 0 : aim.left >= tip.right ? 2 : 3;
        ASSERT_EQ(panel.tipTails.size(), 4u);
        EXPECT_EQ(bubble.Find("tail")->Get<engine::Image>()->sprite, panel.tipTails[way]) << "way " << way;
        EXPECT_GE(panel.tipsTxt->shownFontSize(), 22);
        Tap(panel.tipsUI);
        EXPECT_FALSE(Shown(&bubble));
    }
}

TEST_F(LevelScreens, ABadgesTipLeavesTheTitleAndTheButtonsInSight) {
    Win(101, 124, 1);
    for (const char* language : {"en", "de", "zh-Hans"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(texts->SetLanguage(language));
        // Against the clock with nothing to burn, with no rule at all, and for
        // likes, whose tip is the longest.
        for (int level : {123, 110, 106}) {
            SCOPED_TRACE(level);
            LevelDetailPanel& panel = OpenDetail(level);
            Settle(1);
            ASSERT_TRUE(Shown(&panel.diamondReward->object()));
            ASSERT_EQ(panel.asides.size(), 2u) << "the stars and the goal's heading";
            ExpectBadgeTipsClear(
                panel, {panel.countCondition, panel.noKaoHuCD, panel.timeLimitCD, panel.diamondReward});
            panel.Dispose();
            Settle(1);
        }
        EndlessLevelDetailPanel& endless = OpenEndless();
        Settle(1);
        ASSERT_EQ(endless.asides.size(), 3u) << "the stall, the best score and the goal's heading";
        ExpectBadgeTipsClear(endless, {endless.countCondition, endless.noKaoHuCD, endless.noTimeOutCD,
                                       endless.noAbandonCD, endless.timeLimitCD});
        endless.Dispose();
        Settle(1);
    }
    ASSERT_TRUE(texts->SetLanguage("en"));
}

// The goal's heading stands between the goal's box and the pictures over it
// (the stars, or the stall), with a clear gap to the box in every script.
TEST_F(LevelScreens, TheGoalsHeadingKeepsAGapOverTheGoal) {
    auto expectClear = [&](meta::levels::StartPanel& panel, const std::vector<const engine::Object*>& above) {
        const engine::Object& heading = *panel.asides.back();
        ASSERT_EQ(heading.name(), "label");
        auto* text = heading.Get<engine::Text>();
        ASSERT_TRUE(text && text->length() > 0);
        engine::Transform& place = heading.transform();
        Box goal(panel.countCondition->object());
        float unit = (goal.top - goal.bottom) / panel.countCondition->object().rect()->rect().w;
        for (glm::vec4 line : text->SpanRects(0, text->length())) {
            glm::vec3 low = place.TransformPoint({line.x, line.y, 0});
            glm::vec3 high = place.TransformPoint({line.x + line.z, line.y + line.w, 0});
            EXPECT_GE(low.y - goal.top, 4 * unit) << text->text << ": on the box's edge";
            for (const engine::Object* picture : above) {
                Box over(*picture);
                bool across = low.x < over.right && over.left < high.x;
                EXPECT_FALSE(across && high.y > over.bottom) << text->text << " under " << picture->Path();
            }
        }
    };
    for (const char* language : {"en", "de", "zh-Hans"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(texts->SetLanguage(language));
        LevelDetailPanel& panel = OpenDetail(110);
        Settle(1);
        expectClear(panel, {panel.object().Find("stars/dim1"), panel.object().Find("stars/dim2")});
        panel.Dispose();
        Settle(1);
        EndlessLevelDetailPanel& endless = OpenEndless();
        Settle(1);
        expectClear(endless, {&endless.storeIcon->object()});
        endless.Dispose();
        Settle(1);
    }
    ASSERT_TRUE(texts->SetLanguage("en"));
}

// The stall's column and the level grid keep the same room to the frame's
// sides, and the grid keeps clear of the stall and its name.
TEST_F(LevelScreens, TheGridAndTheStallKeepTheSameRoomToTheFrame) {
    LevelListPanel& list = OpenList(101);
    Settle(1);
    Box panel(list.object());
    float grid = -1e9f;
    for (const auto& item : list.items) grid = std::max(grid, Box(item->object()).right);
    Box sign(list.storeBtn->object()), hint(list.changeNameTips->object());
    float column = std::min(sign.left, hint.left);
    EXPECT_NEAR(panel.right - grid, column - panel.left, 8);
    EXPECT_LT(std::max(sign.right, hint.right) + 10, Box(list.items[0]->object()).left);
}

// The invitation to share stands on one line beside the star bar, nearly as
// large as the other buttons' words, in the longer languages too.
TEST_F(LevelScreens, TheShareButtonsWordsStandOnOneLine) {
    for (const char* language : {"en", "de", "fr", "zh-Hans"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(texts->SetLanguage(language));
        LevelListPanel& list = OpenList(101);
        Settle(1);
        ASSERT_TRUE(list.shareBtn && Shown(&list.shareBtn->object()));
        auto* label = list.shareBtn->object().GetInChildren<engine::Text>();
        ASSERT_TRUE(label);
        EXPECT_EQ(label->shownLineCount(), 1) << label->text;
        EXPECT_GE(label->shownFontSize(), 28);
        EXPECT_FALSE(Box(list.shareBtn->object()).Overlaps(Box(*list.starsProcess->object().parent())))
            << "the star bar";
        list.OnCloseBtn();
        Settle(1);
    }
    ASSERT_TRUE(texts->SetLanguage("en"));
}

TEST_F(LevelScreens, TheUpgradeButtonWobblesWhenTheRecommendedStepIsAffordable) {
    Win(101, 109, 1);
    data.SetItemOpenUpgrade(gamecore::UpgradeItem{115});
    data.SetUpgradeRecommendItem(StoreNumber{101}, gamecore::UpgradeItem{115});
    data.SetUpgradeRecommendCoin(StoreNumber{101}, 200);
    data.SetUserCoin(250);
    LevelDetailPanel& panel = OpenDetail(110);
    Frames(2);
    EXPECT_TRUE(panel.wobbling());
    EXPECT_TRUE(Shown(panel.upgrdeHint.get()));
    Tap(panel.upgradeBtn);
    EXPECT_FALSE(panel.wobbling());
    EXPECT_TRUE(Top<meta::upgrades::UpgradePanel>()) << "the store's upgrade pop-up opens";
}

TEST_F(LevelScreens, TheEndlessWarningShowsOnceAndOnlyWithABooster) {
    Win(101, 124, 1);
    EndlessLevelDetailPanel& panel = OpenEndless();
    EXPECT_EQ(TextOf(panel.countConditionTxt), "20");
    EXPECT_EQ(TextOf(panel.recordTxt), "Best: 0");
    Tap(panel.startBtn);
    EXPECT_EQ(kitchens, 1) << "no booster, no warning";
    EXPECT_FALSE(UD::GetBool(UD::Is_Hinted_Endless_Prop_Effective_Time));
    Tap(panel.closeBtn);
    Settle(1);

    UD::SetInt(UD::Prop_No_Kao_Hu, 1);
    EndlessLevelDetailPanel& again = OpenEndless();
    Tap(again.noKaoHuProp->eventBtn);
    Tap(again.startBtn);
    framework::ui::Dialog* dialog = TopDialog();
    EXPECT_TRUE(UD::GetBool(UD::Is_Hinted_Endless_Prop_Effective_Time));
    EXPECT_EQ(kitchens, 1) << "the warning waits for an answer";
    ASSERT_TRUE(dialog);
    dialog->confirm();
    EXPECT_EQ(kitchens, 2);
    EXPECT_EQ(Props("Prop_No_Kao_Hu"), 0);
}

TEST_F(LevelScreens, Pictures) {
    TopBar();
    Win(101, 108, 3);
    Win(109, 111, 2);
    data.ForceSetLevelState(LevelNumber{112}, LevelState::Open);
    OpenList(101);
    Settle(1);
    DrawFrame();
    Keep("level_list");

    Tap(Top<LevelListPanel>()->items[11]->button);
    LevelDetailPanel* detail = Top<LevelDetailPanel>();
    ASSERT_TRUE(detail);
    Settle(1);
    DrawFrame();
    Keep("level_detail");
    Tap(detail->closeBtn);
    Settle(1);

    Win(101, 124, 1);
    OpenEndless();
    Settle(1);
    DrawFrame();
    Keep("endless_level_detail");
}

}  // namespace

// The title names the store by its level prefix, the same words the endless
// result screen shows after the game.
TEST_F(LevelScreens, TheEndlessTitleEndsInTheStoresLevelPrefix) {
    for (const gamecore::StoreLevels& store : gamecore::AllStores()) {
        data.curChooseGameType = store.number;
        data.curChooseLevelIndex = store.last.value;
        auto& panel =
            Open<EndlessLevelDetailPanel>("prefab/main/endless_level_detail", "endless_level_detail_panel");
        std::string title = TextOf(panel.titleTxt);
        std::string prefix = gamecore::GetGameTypeIndexStr(store.number);
        EXPECT_FALSE(prefix.empty()) << store.key;
        EXPECT_EQ(title.substr(title.rfind(' ') + 1), prefix) << store.key;
        Tap(panel.closeBtn);
        Settle(1);
    }
}
