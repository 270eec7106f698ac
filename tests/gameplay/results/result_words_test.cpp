// The words of the result screens in every language, at the size a 4:3
// screen shows them: the lose screen's reasons and the win screen's video
// caption read at 16 pixels or more there, whole, and inside the board.

#include "gameplay/conditions/condition_fixture.h"
#include "gameplay/results/balance_lose.h"
#include "gameplay/results/result_hooks.h"

#include "engine/text/font_library.h"
#include "engine/ui/text.h"
#include "platform/launch_scene.h"
#include "playerdata/localization/localization.h"

#include <string>
#include <string_view>

namespace {

using gamecore::LevelConditionType;
using gameplay::ConditionLine;

// A design unit is drawn 0.77 pixels high on a 1024 x 768 screen: 21 units read at 16 pixels.
constexpr float kReadable = 21;
// The board's border, and the room its rows keep from it.
constexpr float kBorder = 36;

class ResultWords : public test::ConditionFixture {
protected:
    ~ResultWords() override {
        gameplay::InstalledResultHooks().conditionLines = nullptr;
        SetLanguage("en");
    }
    void SetLanguage(std::string_view language) {
        ASSERT_TRUE(playerdata::Localization::Active()->SetLanguage(language));
        engine::FontLibrary::Get().SetLanguage(language);
    }
    engine::Object& Show(std::string_view screen) {
        engine::Object& shown = world.Instantiate(
            *library.Load<engine::Template>("prefab/game/balance|" + std::string(screen)), canvasObject);
        Frames(3);
        return shown;
    }
    // Left, bottom, right, top in the canvas's units.
    static glm::vec4 Box(const engine::Object& object) {
        auto corners = object.rect()->WorldCorners();
        return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    }
    platform::AnimationKinds animationKinds;  // the keeper's rig and clips, as the game loads them

    static void ExpectReadableWithin(const engine::Text& words, glm::vec4 room, const std::string& what) {
        EXPECT_GE(words.shownFontSize(), kReadable) << what << " is too small: " << words.text;
        ASSERT_GT(words.length(), 0) << what << " says nothing";
        EXPECT_TRUE(words.CharacterRect(words.length() - 1)) << what << " is cut off: " << words.text;
        glm::vec4 box = Box(words.object());
        EXPECT_TRUE(box.x >= room.x && box.z <= room.z) << what << " reaches past the board: " << words.text;
    }
};

// Short of the first star, with all three rules a level may have and one of
// them broken (the first broken rule ends the level): the goal's reason and
// the broken rule's words read in every language, and every rule's line
// stands inside the board's border, whichever rule it is.
TEST_F(ResultWords, TheLoseScreensReasonsReadInsideTheBoardInEveryLanguage) {
    for (LevelConditionType broken :
         {LevelConditionType::No_Kao_Hu, LevelConditionType::No_Abandon, LevelConditionType::No_Time_Out}) {
        gameplay::InstalledResultHooks().conditionLines = [broken] {
            std::vector<ConditionLine> lines{{LevelConditionType::Food_Count, true, 3, 20, false}};
            for (LevelConditionType rule : {LevelConditionType::No_Kao_Hu, LevelConditionType::No_Abandon,
                                            LevelConditionType::No_Time_Out})
                lines.push_back({rule, false, 0, 0, rule != broken});
            return lines;
        };
        for (std::string_view language : playerdata::kLanguages) {
            SetLanguage(language);
            SCOPED_TRACE(std::string(language) + ", broken: " + std::string(engine::EnumName(broken)));
            engine::Object& screen = Show("lose");
            auto& lose = *screen.Get<gameplay::BalanceLose>();
            glm::vec4 inside = Box(screen) + glm::vec4(kBorder, kBorder, -kBorder, -kBorder);
            ExpectReadableWithin(*lose.countCd->words, inside, "the goal's reason");
            int said = 0;
            for (auto* rule : {lose.noKaoHuCd.get(), lose.noAbandonCd.get(), lose.noTimeOutCd.get()}) {
                glm::vec4 line = Box(rule->object());
                EXPECT_TRUE(line.x >= inside.x && line.z <= inside.z)
                    << engine::EnumName(rule->type) << "'s line reaches past the board";
                if (!rule->words->object().activeSelf()) continue;
                ++said;
                ExpectReadableWithin(*rule->words, line, std::string(engine::EnumName(rule->type)));
            }
            EXPECT_EQ(said, 1);
            world.DestroyNow(screen);
        }
    }
}

// The double-coins button says it plays a video, in words that fit beside its camera.
TEST_F(ResultWords, TheVideoButtonsCaptionReadsInEveryLanguage) {
    for (std::string_view language : playerdata::kLanguages) {
        SetLanguage(language);
        SCOPED_TRACE(language);
        engine::Object& screen = Show("win");
        for (const char* button : {"double_coin", "double_coin_loading"}) {
            engine::Object* shown = screen.Find(button);
            ASSERT_TRUE(shown);
            shown->SetActive(true);
            Frames(1);
            auto* caption = shown->Find("caption")->Get<engine::Text>();
            ExpectReadableWithin(*caption, Box(*shown), std::string(button) + "'s caption");
        }
        world.DestroyNow(screen);
    }
}

}  // namespace
