// Every lesson step of every stall that speaks, on the stall's real panel, in English and in German (whose
// words run longest), on the screen shapes the game meets: the board stands whole on the screen, its words
// show whole, its tail ends over the target and it covers nothing the step lights. Each step is called up by
// its own hook, from the station its table names, with the steps before it learnt.

#include "stores/guided_kitchen.h"
#include "stores/panel_layout.h"

#include "gamecore/level/level_factory.h"
#include "gamecore/level/store_level.h"
#include "gameplay/guide/guide.h"
#include "playerdata/localization/localization.h"
#include "stores/TangHua/levels/level_tang_hua.h"
#include "stores/TangHua/stations/tang_hua.h"

#include "engine/ui/text.h"

#include <map>
#include <string>
#include <vector>

namespace {

using test::Area;

struct SpokenLesson {
    test::StallPanel stall;
    const gamecore::GuideStep* step;
};

// The class of what raises each hook that the stations' cookers, plates and
// stocks raise, or the level's code, where the step's table names no station.
const std::map<std::string, std::string, std::less<>> kHookSenders = {
    {"OnTanMianFinished", "MakeJianBing"},
    {"OnTanJiDan1Finished", "MakeJianBing"},
    {"OnAddYouTiaoFinished", "MakeJianBing"},
    {"OnJianBingDone", "MakeJianBing"},
    {"OnJianBingHu", "MakeJianBing"},
    {"GuideDiuQi", "MakeJianBing"},
    {"OnDouJiangDone", "MakeDouJiangItem"},
    {"OnPenCaiDone", "MakePenCai"},
    {"OnShaoKaoWaitFlip", "MakeShaoKaoItem"},
    {"OnKaoBaoZiDone", "MakeKaoBaoZi"},
    {"OnZiBoChuanKaoDone", "MakeZiBoChuanItem"},
    {"OnSrcZiBoChuan1CanUse", "SrcDoneZiBoChuan"},
    {"OnYangTangZhuDone", "MakeYangTangItem"},
    {"OnYangTangRouAndTangDone", "MakeYangTang"},
    {"OnPaJiZhaDone", "PaJiZhaGuo"},
    {"OnPaJiLuDone", "PaJiLuGuo"},
    {"OnCaiJianBingDone", "CaiJianBingGuo"},
    {"OnPenQuanTangUseOut", "PenQuanMachine"},
    {"OnQiQiu1Selected", "MakeQiQiu"},
    {"OnQiQiu2Selected", "MakeQiQiu"},
};

bool IsStationOf(const engine::Component& component, std::string_view name) {
    for (const auto* cls = &component.GetClass(); cls; cls = cls->base)
        if (cls->name == name) return true;
    return false;
}

class LessonBoards : public test::PanelLayoutFixture {
protected:
    LessonBoards() : texts(playerdata::Localization::ReaderOf(library)) { texts.MakeActive(); }

    // Every step with words, in every stall whose panel is built.
    std::vector<SpokenLesson> Lessons() {
        std::vector<SpokenLesson> found;
        for (const test::StallPanel& stall : StallPanels()) {
            auto table = gamecore::LevelFactory::TableOf(*gamecore::StoreByKey(stall.store));
            for (const gamecore::LevelRow& row : table->rows)
                for (const gamecore::GuideStep& step : row.guides)
                    // A row that only arms its twin shows nothing itself.
                    if (!step.tip.empty() && !step.armOtherwise)
                        found.push_back({{stall.store, stall.panel, row.fields.levelIndex.value}, &step});
        }
        return found;
    }

    // The first component of the panel that could raise the step's hook: of
    // the class the step names, holding the field it points at.
    engine::Component* Station(const engine::Object& root, const gamecore::GuideStep& step) const {
        std::string_view cls = step.station;
        if (auto sender = kHookSenders.find(step.on); cls.empty() && sender != kHookSenders.end())
            cls = sender->second;
        for (const auto& component : root.components()) {
            if (!cls.empty() && !IsStationOf(*component, cls)) continue;
            const std::string& field = step.findIn.empty() ? step.targetField : step.findIn;
            if (!field.empty() && !component->GetClass().FindField(field)) continue;
            if (cls.empty() && field.empty()) continue;
            return component.get();
        }
        for (const auto& child : root.children())
            if (engine::Component* found = Station(*child, step)) return found;
        return nullptr;
    }

    // The few steps whose hook comes only from a state of the station's own,
    // brought about here by play; false for the others.
    bool PlayUpTo(const gamecore::GuideStep& step, engine::Object& panel) {
        switch (step.id) {
            case 102002:  // the fold, asked for once the dough stick lies on the cooked egg
                Tap(Find("sources/batter"));
                Wait(1.6);
                Tap(Find("sources/eggs"));
                Wait(3.1);
                Tap(Find("sources/youtiao"));
                return true;
            case 104001:  // the soy milk, served from its first full cup, with no customer's cake lesson
                          // before it
                playerdata::UserDataMgr::Instance().UpdateGuideIdDone(gameplay::InUsePropUI::kCakeGuideId);
                game->isPauseCustomerEntry = true;
                Send(gamecore::GameEvent::NPC_Dian_Can);
                Send(gamecore::GameEvent::Rush_Time_Started);
                Wait(6);
                return true;
            case 451003:  // the outline's help, offered by the level once its shapes are drawn
                if (auto* painting = panel.GetInChildren<tanghua::MakeTangHua>())
                    tanghua::LevelTangHua::Running()->OnCheckGuideTangHua(*painting);
                return true;
            default: return false;
        }
    }

    // The step on show on the panel, called up by its hook; null when it did not come.
    const gameplay::Guide* BringUp(engine::Object& panel, const gamecore::GuideStep& step) {
        auto* stored = dynamic_cast<gamecore::StoreLevel*>(game->gameLevel.get());
        if (!stored) return nullptr;
        for (const gamecore::GuideStep& before : stored->row().guides) {
            if (&before == &step) break;
            if (before.id != step.id) playerdata::UserDataMgr::Instance().UpdateGuideIdDone(before.id);
        }
        auto raise = [&](const gamecore::GuideStep& raised) {
            engine::Component* station = Station(panel, raised);
            if (!station) {
                ADD_FAILURE() << "no station on the panel raises " << raised.on;
                return false;
            }
            stored->OnStationHook(raised.on, station, &station->object());
            return true;
        };
        // An armed step shows once the row of its id that arms it has found nothing to show.
        if (step.armed)
            for (const gamecore::GuideStep& arming : stored->row().guides)
                if (arming.id == step.id && arming.armOtherwise && !raise(arming)) return nullptr;
        if (!PlayUpTo(step, panel) && !raise(step)) return nullptr;
        // A step that play brings about may take a few seconds more to come.
        const auto* guide = panel.GetInChildren<gameplay::Guide>(true);
        auto shown = [&] {
            return guide && guide->object().activeInHierarchy() && guide->guideData() &&
                   guide->guideData()->id == step.id;
        };
        for (double waited = 0; !shown() && waited < 5; waited += 0.1) Wait(0.1);
        Wait(1.05);
        return shown() ? guide : nullptr;
    }

    void ExpectBoardReads(const gameplay::Guide& guide, glm::vec2 shape) const {
        Area board = AreaOf(guide.tipsBoard->object(), "the board");
        EXPECT_TRUE(board.Inside(shape)) << board.Where() << " runs off the screen";
        const engine::Text& words = *guide.tipsTxt;
        EXPECT_TRUE(words.CharacterRect(words.length() - 1).has_value())
            << "the board cuts off \"" << words.text << "\" at " << words.shownLineCount() << " lines";
        test::ExpectTipPointsAtTarget(guide);
        for (const engine::Object* lit : {guide.guideData()->lit.get(), guide.guideData()->alsoLit.get()})
            if (lit && lit->rect())
                EXPECT_FALSE(test::TipBoardCovers(guide, *lit)) << "the board hides " << lit->name();
    }

    playerdata::Localization texts;
};

TEST_F(LessonBoards, EveryStepThatSpeaksReadsWholeBesideItsTarget) {
    const std::vector<SpokenLesson> lessons = Lessons();
    ASSERT_FALSE(lessons.empty());
    for (glm::vec2 shape : test::kScreenShapes) {
        for (const char* language : {"en", "de"}) {
            texts.SetLanguage(language);
            for (const SpokenLesson& lesson : lessons) {
                SCOPED_TRACE(testing::Message() << lesson.stall.store << " step " << lesson.step->id << " in "
                                                << language << " on " << test::ShapeName(shape));
                ASSERT_TRUE(prefs->DeleteAll().ok());  // a fresh player, for whom no step is learnt
                playerdata::UserDataMgr::Instance().ResetTempState();
                engine::Object& panel = OpenPanel(lesson.stall, shape, false);
                if (const gameplay::Guide* guide = BringUp(panel, *lesson.step)) {
                    ExpectBoardReads(*guide, shape);
                } else {
                    ADD_FAILURE() << "the step did not come up at " << lesson.step->on;
                }
                ClosePanel(panel);
            }
        }
    }
}

}  // namespace
