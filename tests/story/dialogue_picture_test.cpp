// The speech boxes drawn as the player sees them, kept as a picture beside
// the test binary.

#include "dialogue_fixture.h"

#include "story/book/story_book_npc.h"
#include "story/book/story_book_panel.h"
#include "story/book/story_dui_hua_list.h"
#include "story/dialogue/npc_dui_hua.h"

#include "engine/input/pointer_event.h"

#include "engine/render/draw_fixture.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/render_texture.h"

#include "actions/action_ticker.h"

namespace {

// The graphics device is opened once for the whole suite, while each test hangs its own render
// texture in as the screen target. TearDown takes that target away again, also after a failed
// ASSERT, so the next test does not start with a screen left by this one.
class DialoguePicture : public test::Dialogue {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(test::OpenTestGraphicsDevice()) << "no OpenGL ES 3 context"; }
    static void TearDownTestSuite() { test::CloseTestGraphicsDevice(); }
    void TearDown() override { engine::SetScreenTarget(nullptr); }

    // 0xRRGGBBAA at a design point, counted from the screen's centre.
    uint32_t At(const std::vector<uint8_t>& pixels, int x, int y) const {
        // Design y runs upwards but pixel rows run down from the top, hence 375 - y; each pixel
        // has four bytes. The point (230, -300) is column 897 of row 675, so byte (675 * 1334 +
        // 897) * 4 = 3605388. Keep x within -667..666 and y within -374..375: nothing here checks
        // the range.
        size_t at = (size_t(375 - y) * 1334 + size_t(667 + x)) * 4;
        return uint32_t(pixels[at]) << 24 | uint32_t(pixels[at + 1]) << 16 | uint32_t(pixels[at + 2]) << 8 |
               pixels[at + 3];
    }
};

TEST_F(DialoguePicture, TheVisitorsBoxShowsTheLineAndTheName) {
    auto screen = engine::RenderTexture::Create(1334, 750);
    engine::SetScreenTarget(screen);
    auto& player = *Make("npc_dui_hua").Get<story::NpcDuiHua>();
    player.StartDuiHua(nullptr, {Line("Woof! Something here smells like breakfast. Is it pancakes?")},
                       gamecore::NpcType::Dog, story::NpcGameState::Before_Meal);
    Wait(3);
    engine::FrameRenderer renderer(world);
    renderer.backgroundColor = {0.55f, 0.75f, 0.85f, 1};
    renderer.Draw();
    std::vector<uint8_t> pixels = screen->ReadPixels();
    engine::WritePng("story_dialogue_box.png", 1334, 750, pixels);
    EXPECT_EQ(At(pixels, -150 + 380, -230 - 70), 0xfffaf0ffu) << "the cream of the visitor's bubble";
    // A grid of 20 rows by 200 columns, 4000 points, is sampled over the text area, and a point
    // counts as ink when its red byte is below 0x80. The 3 seconds waited before drawing let the
    // line be typed; an empty bubble would leave the count too low.
    int ink = 0;  // dark text on the bubble
    for (int y = -250; y < -170; y += 4)
        for (int x = -550; x < 250; x += 4)
            if ((At(pixels, x, y) >> 24) < 0x80) ++ink;
    EXPECT_GT(ink, 20);
}

TEST_F(DialoguePicture, TheBookListsAVisitorsChaptersAndReadsOne) {
    auto screen = engine::RenderTexture::Create(1334, 750);
    engine::SetScreenTarget(screen);
    world.CreateObject("actions").Add<actions::ZuvActionBehaviour>();  // pages turn by timed actions
    // Only the in-game flags are written by the test. The out-of-game flag expected after
    // EntryStory is therefore the book's own doing.
    npc.SetStoryReadStateInGame(gamecore::NpcType::Dog, 1, true);
    npc.SetStoryReadStateInGame(gamecore::NpcType::Dog, 2, true);
    auto made = std::static_pointer_cast<const engine::Template>(
        library().LoadFrom("prefab/main/story_book/panel", "story_book_panel", engine::Template::kKind));
    engine::Object& book = world.Instantiate(*made, canvas);
    auto* panel = book.Get<story::StoryBookPanel>();
    ASSERT_NE(panel, nullptr);
    Frame();
    panel->OnTapNpcIcon(gamecore::NpcType::Dog);
    Wait(1.5);
    engine::FrameRenderer renderer(world);
    renderer.backgroundColor = {0.55f, 0.75f, 0.85f, 1};
    renderer.Draw();
    engine::WritePng("story_book_chapters.png", 1334, 750, screen->ReadPixels());
    EXPECT_EQ(panel->curState, story::StoryBookState::ChapterList);

    panel->EntryStory(1);
    Wait(0.5);
    EXPECT_TRUE(npc.GetStoryReadStateOutGame(gamecore::NpcType::Dog, 1));
    auto* list = panel->detailPage->duiHuaList.get();
    // One line stands in the list once the chapter is entered and each tap adds one, so three taps
    // make the 4 children expected below. The wait after each tap lets its line finish before the
    // next.
    for (int tap = 0; tap < 3; ++tap) {
        engine::PointerEvent up{};
        list->OnPointerUp(up);
        Wait(1.5);
    }
    renderer.Draw();
    engine::WritePng("story_book_reading.png", 1334, 750, screen->ReadPixels());
    EXPECT_EQ(list->contentRoot->children().size(), 4u);
    auto* model = book.GetInChildren<story::StoryBookNpc>();
    ASSERT_NE(model, nullptr) << "the dog's model stands on its page";
    EXPECT_EQ(model->type, gamecore::NpcType::Dog);
    actions::ZuvActionBehaviour::Clear();
}

}  // namespace
