// The story visitors' models as the story book and the levels load them from
// the packed bundle: every gesture and standby pose that the visitor's tap
// list names, the "standby_index" and "reset_state" controls, and a drawing
// of each visitor kept beside the test binary for a person to look at.

#include "engine/render/draw_fixture.h"

#include "story/book/story_book_npc.h"
#include "story/data/story_types.h"

#include "engine/anim/animator.h"
#include "engine/anim/character_model.h"
#include "engine/anim/skeleton.h"
#include "engine/assets/asset_library.h"
#include "engine/input/input_events.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "platform/launch_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Loads the visitors' prefabs into a small world and checks them twice: first as data (triggers,
// transitions, states, clips), then as pixels read back from an off-screen texture. One table row
// per visitor drives the table-wide tests: the word forms the bundle, prefab and icon names, the
// pose count bounds standby_index, and the taps supply the triggers. VisitorArt owns the world and
// the loader; VisitorLook adds a graphics device, a renderer and a screen of 7 by 3 cells.
// Animator values are set between frames and show their effect after a Step, so the tests set,
// step, then look.
struct Visitor {
    std::string word;
    int poses;                      // standby poses the chapters and the tap list ask for
    std::vector<std::string> taps;  // the tap list: a trigger, or a trigger, "|" and a sound
};

// By NpcType order; LittleC's third pose is entered by its dialogue.
const std::vector<Visitor> kVisitors = {
    {"dog",
     3,
     {"dian_tou|npc_dog_en", "yao_tou", "zhuang_sha", "mai_meng|npc_dog_gu", "pao_mei_yan", "speak1_normal",
      "speak2_happy", "speak3_sad|npc_dog_sad", "xing_fen", "standby1_normal", "standby2_sad",
      "standby3_cooking"}},
    {"girl",
     2,
     {"kai_xin|npc_girl_haha", "kai_xin_2", "dian_tou", "yao_tou1_normal", "yao_tou2_sad", "speak1_normal",
      "speak2_sad", "speak3_happy", "gui_lian", "yi_wen", "standby1_normal", "standby2_sad"}},
    {"boss",
     3,
     {"da_xiao|npc_boss_haha", "fou_ding", "sheng_qi", "si_kao", "speak1_normal", "speak2_hui_yi",
      "speak3_sheng_qi", "standby1_normal", "standby2_sheng_qi", "standby3_sheng_qi_2"}},
    {"it",
     4,
     {"huang_zhang", "dian_tou", "yao_tou|npc_it_en", "xiao", "tui_yan_jing", "speak1_normal",
      "speak2_qiao_cui", "standby1_normal", "standby3_qiao_cui_long", "standby4_qiao_cui", "standby2_sad"}},
    {"woman",
     1,
     {"shuai_tou_fa", "ao_man", "speak_ju_jue", "speak_sad", "speak_normal", "xian_qi_1_big",
      "xian_qi_2_normal", "jing_ya", "xiao|npc_woman_haha"}},
    {"boy",
     3,
     {"tiao_pi|npc_boy_yeah", "dian_tou", "gei_zhao_pian", "da_xiao|npc_boy_haha", "speak1_normal",
      "speak2_sad", "mi_huo", "yao_tou", "zhuang_sha", "standby1_normal", "standby2_sad", "standby3_mao_zi",
      "zhai_mao_zi"}},
    {"cat",
     2,
     {"bi_shi_1|cat", "bi_shi_2", "chao_feng", "chi_jing", "de_yi_1", "de_yi_2", "dian_tou", "hui_yi",
      "mai_meng_1|cat_mai_meng", "speak_1", "speak_2", "speak_3", "yao_tou", "yao_tou_2", "standby1_normal",
      "standby2_maimeng"}},
    {"little_boy",
     2,
     {"da_zhao_hu", "bi_hua", "bi_hua_2", "wen_qi_wei", "bu_hao_yi_si", "chi_jing", "chi_jing_2", "fei",
      "huai_xiao", "nan_guo", "speak_1", "speak_2", "speak_3", "speak_4", "yao_tou", "zan_tong",
      "standby1_normal", "standby2_sad"}},
    {"rapper",
     4,
     {"dian_tou", "gei_dong_xi", "huai_xiao1", "huai_xiao2", "ji_dong", "nan_guo1", "nan_guo2", "speak1",
      "speak2", "yao_tou1", "yao_tou2", "standby1_normal", "standby2_sad", "standby3", "standby4"}},
    {"grandpa",
     2,
     {"zhuang_bing", "speak_happy1", "speak_happy3", "speak_happy2", "zhuang_sha", "speak_sad1", "speak_sad2",
      "chi_jing", "yao_tou1", "yao_tou2", "standby1_normal", "standby2_sad"}},
    {"cartoonist",
     3,
     {"bu_hao_yi_si", "da_xiao", "huai_xiao", "speak1", "speak2", "speak3", "speak_sad", "speak_chuanqi",
      "dian_tou", "yao_tou1", "yao_tou2", "standby1_normal", "standby2_sad", "standby3_chuan_qi"}},
    {"aunty",
     3,
     {"chi_jing", "dian_tou_happy", "dian_tou_sad", "yao_tou_sad", "gei_xin", "speak1_na_xin",
      "speak2_na_xin", "speak3_sad", "speak4_sad", "speak5_sad", "speak5_happy", "speak6_happy",
      "speak7_happy", "standby1_na_xin", "standby2_sad", "standby3_happy"}},
    {"college",
     3,
     {"da_xiao", "de_yi", "dian_tou_happy", "dian_tou_sad", "jing_xia", "jing_ya", "speak_hai_xiu",
      "speak_happy1", "speak_happy2", "speak_sad1", "speak_sad2", "yao_tou_happy", "yao_tou_sad",
      "standby1_normal", "standby2_sad", "standby3_pre_jing_xia"}},
    {"little_c",
     3,
     {"chuan_qi", "doge", "happy_1", "happy_2", "jing_ya_1", "jing_ya_2", "speak_dian_tou", "speak_normal_1",
      "speak_normal_2", "speak_sad", "speak_yao_tou", "tao_hao", "tu_cao", "zha_yan", "standby1_normal",
      "standby2_sad"}},
    {"rock_girl",
     2,
     {"happy", "huai_xiao", "angry", "chi_jing", "dian_tou", "speak_give", "speak_happy_1", "speak_happy_2",
      "speak_happy_3", "speak_normal_1", "speak_normal_2", "speak_sad_1", "speak_sad_2", "speak_sad_3",
      "standby1_normal", "standby2_sad"}},
    {"twins",
     2,
     {"hello", "xiao", "speak_happy1", "speak_happy2", "speak_happy3", "speak_happy4", "speak_sad1",
      "speak_sad2", "speak_sad3", "speak_sad4", "speak_sad5", "speak_angry1", "speak_angry2",
      "chi_jing_happy", "chi_jing_sad", "standby1_normal", "standby2_sad"}},
    {"fisher",
     2,
     {"dian_tou_happy", "yao_tou_happy", "yao_tou_sad", "chi_jing", "da_xiao", "hui_yi_sad", "speak_normal",
      "speak_happy1", "speak_happy2", "speak_sad1", "speak_sad2", "standby1_normal", "standby2_sad"}},
    {"astronaut",
     3,
     {"xiao", "speak_happy_1", "speak_happy_2", "speak_happy_3", "speak_sad_1", "speak_sad_2", "speak_sad_3",
      "speak_tou_kui_1", "speak_tou_kui_2", "tou_kui_close", "tou_kui_open", "standby1_normal",
      "standby2_sad", "standby3_tou_kui"}},
    {"driver",
     2,
     {"chi_jing", "gei", "speak_1", "speak_2", "speak_3", "speak_4_sad", "speak_5_smile", "speak_6",
      "speak_7_yan_su", "yao_tou", "standby1_normal", "standby2_smile"}},
    {"naturalist",
     2,
     {"dian_tou", "gei", "hui_yi", "jing_ya", "shuo_huang", "speak_nomal_1", "speak_nomal_2", "speak_nomal_3",
      "speak_unhappy_1", "speak_unhappy_2", "xiao_1", "xiao_2", "yaotou_happy", "yaotou_unhappy",
      "standby1_normal", "standby2_sad"}},
    {"reporter",
     3,
     {"speak_1", "speak_2", "speak_3", "speak_dian_tou", "speak_happy", "speak_unhappy_1", "speak_unhappy_2",
      "speak_unhappy_3", "speak_yansu", "yao_tou_unhappy", "standby1_normal", "standby2_sad",
      "standby3_serious"}},
};

// Without a "|" find returns npos and substr keeps the whole string, so "yao_tou" stays as it is
// while "dian_tou|npc_dog_en" becomes "dian_tou".
std::string TriggerOf(const std::string& tap) { return tap.substr(0, tap.find('|')); }

class VisitorArt : public testing::Test {
protected:
    // The input's screen size and the canvas share 1334 by 750, so one canvas unit is one pixel.
    // The cell arithmetic of the drawing tests relies on that, and kWidth and kHeight must stay
    // equal to these numbers.
    VisitorArt() {
        world.SetAssets(&library);
        engine::Input().screenSize = {1334, 750};
        canvasObject = &world.CreateObject("canvas", nullptr, true);
        canvasObject->Add<engine::Canvas>();
        canvasObject->rect()->SetSizeDelta({1334, 750});
    }

    // Parents the prefab to the canvas, places it and runs one frame, after which the tests expect
    // the first standby state to be current. That frame steps the whole world, so figures loaded
    // earlier advance by 1/60 s too.
    engine::Object& Load(const Visitor& v, glm::vec2 at = {0, -200}, float scale = 1) {
        // Where the story book asks for it: the visitor's own bundle, by the visitor's text word.
        auto source = std::static_pointer_cast<const engine::Template>(library.LoadFrom(
            "prefab/main/story_book/" + v.word, "story_book_npc_" + v.word, engine::Template::kKind));
        engine::Object& npc = world.Instantiate(*source, canvasObject);
        npc.rect()->SetAnchoredPosition(at);
        npc.transform().SetLocalScale(scale);
        world.Step(1.0 / 60);
        return npc;
    }
    // The prefab is split in two: the root carries StoryBookNpc, while its child "model" carries
    // the animator, the skeleton and the CharacterModel. Renaming that child breaks both lookups.
    static engine::Animator& AnimatorOf(engine::Object& npc) {
        return *npc.Find("model")->Get<engine::Animator>();
    }
    static engine::Skeleton& SkeletonOf(engine::Object& npc) {
        return *npc.Find("model")->Get<engine::Skeleton>();
    }

    // Steps whole frames of 1/30 s until the time is reached, so it may overshoot by part of a
    // frame: Wait(0.55) runs 17 steps, about 0.567 s.
    void Wait(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 30) world.Step(1.0 / 30);
    }

    // Member order matters here: the kinds are constructed before the library that loads with
    // them, and the world, which is handed a pointer to the library, is destroyed before it.
    platform::AnimationKinds animationKinds;  // the visitors' rigs and clips, as the game loads them
    engine::AssetLibrary library;
    engine::World world;
    engine::Object* canvasObject = nullptr;
};

// Every tap of the list fires a trigger that some transition takes, into a
// state whose clip the visitor's clip set has; the poses answer standby_index.
TEST_F(VisitorArt, EveryTapAndPoseOfEachVisitorExists) {
    // An ASSERT in this loop ends the test, so the visitors after the failing one go unchecked; an
    // EXPECT lets the loop go on. SCOPED_TRACE adds the visitor's word to either message.
    for (const Visitor& v : kVisitors) {
        SCOPED_TRACE(v.word);
        engine::Object& npc = Load(v);
        engine::Animator& animator = AnimatorOf(npc);
        engine::Skeleton& skeleton = SkeletonOf(npc);
        ASSERT_NE(npc.Find("model")->Get<engine::CharacterModel>(), nullptr) << "blinks and looks";
        auto* book = npc.Get<story::StoryBookNpc>();
        ASSERT_NE(book, nullptr);
        EXPECT_EQ(story::TextWord(book->type), v.word) << "the model names its visitor";
        // Gives a pointer into the animator's own list, good only while the npc lives, or null
        // when no state has that name.
        auto stateOf = [&](std::string_view name) {
            auto it = std::ranges::find(animator.states, name, &engine::AnimatorState::name);
            return it == animator.states.end() ? nullptr : &*it;
        };
        // Follows the first transition with this trigger to its target state. Null means either
        // that no transition has the trigger or that its target is not among the states.
        auto triggered = [&](const std::string& trigger) {
            auto it = std::ranges::find(animator.transitions, trigger, &engine::AnimatorTransition::trigger);
            return it == animator.transitions.end() ? nullptr : stateOf(it->to);
        };
        for (const std::string& tap : v.taps) {
            const engine::AnimatorState* state = triggered(TriggerOf(tap));
            ASSERT_NE(state, nullptr) << "no transition takes " << tap;
            EXPECT_NE(skeleton.FindClip(state->clip), nullptr)
                << tap << " plays a missing clip " << state->clip;
        }
        ASSERT_NE(triggered("reset_state"), nullptr);
        // Poses count from 1, as standby_index does, so a visitor with 3 poses needs transitions
        // for 1, 2 and 3.
        for (int pose = 1; pose <= v.poses; ++pose) {
            auto takes = [&](const engine::AnimatorTransition& t) {
                return t.integer == "standby_index" && t.equals == pose;
            };
            // Pose transitions are found by their integer condition, not by a trigger, so the tap
            // search above does not cover them.
            auto it = std::ranges::find_if(animator.transitions, takes);
            ASSERT_NE(it, animator.transitions.end()) << "no pose " << pose;
            const engine::AnimatorState* state = stateOf(it->to);
            ASSERT_NE(state, nullptr);
            EXPECT_TRUE(state->loop && skeleton.FindClip(state->clip))
                << "pose " << pose << " holds a looping clip";
        }
        // The animator and skeleton references and the state pointers end with the npc, so this
        // has to stay the last step of the round.
        world.DestroyNow(npc);
    }
}

// The book's steps: standby_index and reset_state choose the pose; a tap plays
// its gesture once and the visitor goes back to that pose; an unset index is pose 1.
TEST_F(VisitorArt, GesturesReturnToThePoseThatStandbyIndexNames) {
    // Picks the row by position; the assertion below catches a reordered table before the pose
    // names of another visitor are compared.
    const Visitor& it = kVisitors[3];
    ASSERT_EQ(it.word, "it");
    engine::Object& npc = Load(it);
    engine::Animator& animator = AnimatorOf(npc);
    EXPECT_EQ(animator.currentState(), "standby1_normal");

    // The index is set before the trigger and both before the step, so the frame that takes
    // reset_state already sees 4.
    animator.SetInteger("standby_index", 4);
    animator.SetTrigger("reset_state");
    world.Step(1.0 / 60);
    EXPECT_EQ(animator.currentState(), "standby4_qiao_cui");

    animator.SetTrigger("tui_yan_jing");
    world.Step(1.0 / 60);
    EXPECT_EQ(animator.currentState(), "tui_yan_jing");
    // State and clip names are separate: the state is called after its trigger, while the clip it
    // plays has a name of its own.
    EXPECT_EQ(SkeletonOf(npc).CurrentClip(), "push_glasses");
    // Has to outlast the gesture. standby_index is still 4, which is why the return leads to pose
    // 4 and not to pose 1.
    Wait(2);
    EXPECT_EQ(animator.currentState(), "standby4_qiao_cui") << "back to the pose once the gesture ends";

    animator.SetTrigger("standby2_sad");  // the tap list's last entry shows a pose by its name
    // standby_index still says 4 here, so reaching pose 2 shows that the trigger alone is enough.
    world.Step(1.0 / 60);
    EXPECT_EQ(animator.currentState(), "standby2_sad");
}

// Each visitor drawn in every pose and half-way through every tap of its
// list, one picture per visitor; each figure stays inside its own cell.
class VisitorLook : public VisitorArt {
protected:
    // Runs once for the suite, so its tests share one graphics device, opened before the first
    // fixture is constructed.
    static void SetUpTestSuite() { ASSERT_TRUE(test::OpenTestGraphicsDevice()) << "no OpenGL ES 3 context"; }
    static void TearDownTestSuite() { test::CloseTestGraphicsDevice(); }
    // The base fixture and the renderer member, which is bound to the world, are ready before this
    // body runs. The tests never call the renderer themselves: they step the world and read the
    // screen texture.
    VisitorLook() {
        screen = engine::RenderTexture::Create(kWidth, kHeight);
        engine::SetScreenTarget(screen);
    }
    // The body of a destructor runs before members are destroyed, so the screen target is cleared
    // while this fixture still holds the texture.
    ~VisitorLook() override { engine::SetScreenTarget(nullptr); }

    // Pixels that differ from the black the screen is cleared to, in a rectangle counted from the top left.
    int Inked(const std::vector<uint8_t>& pixels, int x0, int y0, int x1, int y1) const {
        // The right and lower bounds are exclusive, and the rectangle is clamped to the picture,
        // so one that lies wholly outside counts 0.
        int count = 0;
        for (int y = std::max(y0, 0); y < std::min(y1, kHeight); ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, kWidth); ++x) {
                // Pixels are four bytes each, in rows of kWidth from the top; the fourth byte is
                // not looked at.
                const uint8_t* p = &pixels[(size_t(y) * kWidth + size_t(x)) * 4];
                // Adds 1 when the three colours sum to more than 30, so near-black is ignored:
                // (10, 10, 10) does not count, (11, 10, 10) does.
                count += p[0] + p[1] + p[2] > 30;
            }
        return count;
    }

    // The grid has 21 cells, exactly as many as kVisitors has rows. A further visitor would put
    // its badge in a fourth row, below the picture, so the grid has to grow with the table.
    static constexpr int kWidth = 1334, kHeight = 750, kColumns = 7, kRows = 3;
    // A cell is about 190.57 by 250 pixels. The width stays a fraction so that seven columns span
    // the full 1334.
    static constexpr float kCellW = float(kWidth) / kColumns, kCellH = float(kHeight) / kRows;

    // The column and row of the i-th cell, counted from the upper left.
    static glm::vec2 GridPlace(size_t i) {
        // Fills row by row: i = 9 gives row 1, column 2.
        size_t row = i / kColumns, column = i % kColumns;
        return {float(column), float(row)};
    }

    engine::FrameRenderer renderer{world};
    std::shared_ptr<engine::RenderTexture> screen;
};

// Shows one visitor at a time, with a separate copy of the model for each pose and gesture, so a
// single read of the screen covers them together.
TEST_F(VisitorLook, EveryPoseAndGestureDrawsInsideItsCell) {
    for (const Visitor& v : kVisitors) {
        SCOPED_TRACE(v.word);
        std::vector<std::string> shown;
        // The "#" marks a pose number, to be set through standby_index; entries without it are
        // triggers.
        for (int pose = 1; pose <= v.poses; ++pose) shown.push_back("#" + std::to_string(pose));
        // The standby taps are left out because the numbered entries already draw the poses.
        for (const std::string& tap : v.taps)
            if (!TriggerOf(tap).starts_with("standby")) shown.push_back(TriggerOf(tap));
        // The fullest list is little_boy's, with 2 poses and 16 gestures: 18 of the 21 cells.
        ASSERT_LE(shown.size(), size_t(kColumns * kRows));
        std::vector<engine::Object*> figures;
        for (size_t i = 0; i < shown.size(); ++i) {
            glm::vec2 at = GridPlace(i);
            // The canvas origin is the screen centre with y upwards, while rows count downwards.
            // The point is the middle of the column, 14 units above the cell's lower edge: cell 0
            // gives about (-571.7, 139), where the cell's bottom is at 125.
            glm::vec2 cell(-kWidth / 2.0f + kCellW * (at.x + 0.5f),
                           kHeight / 2.0f - kCellH * (at.y + 1) + 14);
            engine::Object& npc = Load(v, cell, 0.62f);
            engine::Animator& animator = AnimatorOf(npc);
            // "#3" becomes standby_index 3 followed by reset_state; any other entry is fired as
            // its own trigger. Both take effect in a later step, which may be the one inside the
            // next Load.
            if (shown[i][0] == '#') {
                animator.SetInteger("standby_index", std::stoi(shown[i].substr(1)));
                animator.SetTrigger("reset_state");
            } else {
                animator.SetTrigger(shown[i]);
            }
            figures.push_back(&npc);
        }
        // Figures are not at the same moment of their clips: with 18 of them, the first has run 17
        // extra frames of 1/60 s during the later loads, so it stands near 0.85 s and the last
        // near 0.57 s.
        Wait(0.55);
        std::vector<uint8_t> pixels = screen->ReadPixels();
        // Written before the checks, so the picture is there to look at when one of them fails.
        engine::WritePng("visitor_" + v.word + ".png", kWidth, kHeight, pixels);
        for (size_t i = 0; i < shown.size(); ++i) {
            glm::vec2 at = GridPlace(i);
            // Both edges are cut to whole pixels in the same way, so neighbours meet without a gap
            // or an overlap: column 0 covers 0 to 189 and column 1 covers 190 to 380.
            int x0 = int(kCellW * at.x), y0 = int(kCellH * at.y);
            int x1 = int(kCellW * (at.x + 1)), y1 = int(kCellH * (at.y + 1));
            // A cell holds about 47,500 pixels, so this asks for a little over 5 percent of it.
            EXPECT_GT(Inked(pixels, x0, y0, x1, y1), 2500) << shown[i] << " draws a figure";
            // Counts strips two pixels wide along the top, left and right edges; the lower edge is
            // not part of the sum. Corner pixels count twice, which does not matter because only
            // zero passes.
            int edge = Inked(pixels, x0, y0, x1, y0 + 2) + Inked(pixels, x0, y0, x0 + 2, y1) +
                       Inked(pixels, x1 - 2, y0, x1, y1);
            EXPECT_EQ(edge, 0) << shown[i] << " reaches out of its cell: top "
                               << Inked(pixels, x0, y0, x1, y0 + 2) << ", left "
                               << Inked(pixels, x0, y0, x0 + 2, y1);
        }
        // Clears the canvas for the next visitor, whose picture would otherwise show these figures
        // as well.
        for (engine::Object* figure : figures) world.DestroyNow(*figure);
    }
}

// The head badges of the story book's pages, all on one picture.
TEST_F(VisitorLook, EveryVisitorHasAHeadBadge) {
    // The row's index is also its cell, so a badge's place in the picture follows the order of the
    // table.
    for (size_t i = 0; i < kVisitors.size(); ++i) {
        auto badge = library.Load<engine::Sprite>("story/visitors/" + kVisitors[i].word + "_icon");
        ASSERT_TRUE(badge) << kVisitors[i].word;
        engine::Object& head = world.CreateObject(kVisitors[i].word, canvasObject, true);
        glm::vec2 at = GridPlace(i);
        // Badges sit at the centre of the cell, unlike the figures above, which are placed near
        // its lower edge.
        head.rect()->SetAnchoredPosition(
            {-kWidth / 2.0f + kCellW * (at.x + 0.5f), kHeight / 2.0f - kCellH * (at.y + 0.5f)});
        auto& image = head.Add<engine::Image>();
        image.SetSprite(badge);
        image.SetNativeSize();
        // At native size, a badge wider than its cell of about 190 pixels would run into its
        // neighbours.
        EXPECT_LE(badge->size.x, kCellW) << kVisitors[i].word;
    }
    world.Step(1.0 / 60);
    std::vector<uint8_t> pixels = screen->ReadPixels();
    engine::WritePng("visitor_heads.png", kWidth, kHeight, pixels);
    for (size_t i = 0; i < kVisitors.size(); ++i) {
        glm::vec2 at = GridPlace(i);
        // The same centre as above, now in picture pixels counted from the top left, so y grows
        // with the row: cell 0 gives (95, 125).
        int x = int(kCellW * (at.x + 0.5f)), y = int(kCellH * (at.y + 0.5f));
        // The square is 80 by 80, or 6,400 pixels, so more than 78 percent of it must be lit: the
        // badge has to be solid around its middle, not just present.
        EXPECT_GT(Inked(pixels, x - 40, y - 40, x + 40, y + 40), 5000)
            << kVisitors[i].word << "'s badge shows";
    }
}

}  // namespace
