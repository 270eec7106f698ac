/*
 * Plays the opening story on two pages built by hand, without the packed prefab. Go starts the
 * first page, which types its text and only then accepts a tap; that tap leads to the next page,
 * and the tap on the last page, or a confirmed skip, ends the story. The end is seen in two
 * places: the store-naming callback, counted in namings, and the saved flag that the story was
 * played.
 */
#include "dialogue_fixture.h"

#include "story/opening/launch_story.h"

#include "gameplay/kit/tap_item.h"
#include "playerdata/data/user_defaults.h"

namespace {

// The naming callback is a static member that captures this, so the destructor must empty it;
// otherwise it would outlive the fixture and point at a dead object.
class OpeningStory : public test::Dialogue {
protected:
    OpeningStory() {
        pageTexts.MakeActive();
        engine::Object& node = world.CreateObject("launch_story_ui", canvas, true);
        ui = &node.Add<story::LaunchStoryUI>();
        for (int i = 1; i <= 2; ++i) {
            engine::Object& page = world.CreateObject("page", &node, true);
            auto& p = page.Add<story::LaunchStoryPage>();
            p.index = i;
            p.storyTxt.Reset(&world.CreateObject("text", &page, true).Add<engine::Text>());
            p.tapArea.Reset(&page);
            page.Add<kit::TapItem>();
            pages.push_back(&p);
            // Pages start hidden, and are linked only after both exist: the first names the second
            // as its next, the second is marked as last.
            page.SetActive(false);
        }
        pages[0]->nextPage.Reset(pages[1]);
        pages[1]->isLastPage = true;
        ui->firtPage.Reset(pages[0]);
        story::LaunchStoryUI::openStoreNaming = [this] { ++namings; };
        Frame();
    }
    ~OpeningStory() override { story::LaunchStoryUI::openStoreNaming = {}; }

    void TapPage(int i) {
        // An empty callback means the page does not take taps yet, and the tap is then dropped, as
        // on a real screen.
        if (auto& tap = pages[size_t(i)]->tapArea->Get<kit::TapItem>()->tapCallBack) tap();
    }

    playerdata::Localization pageTexts{
        {{"en", {{"lauch_story_1", "Grandma's stall"}, {"lauch_story_2", "An apron"}}}}};
    story::LaunchStoryUI* ui = nullptr;
    std::vector<story::LaunchStoryPage*> pages;
    int namings = 0;
};

TEST_F(OpeningStory, PagesCannotBeHurriedAndTheLastTapEndsTheStoryOnce) {
    ui->Go();
    Wait(1.1);
    TapPage(0);  // still typing: the tap area has no callback yet
    EXPECT_FALSE(pages[0]->isExited);
    Wait(2);
    EXPECT_EQ(pages[0]->storyTxt->text, "Grandma's stall");
    TapPage(0);
    EXPECT_TRUE(pages[0]->isExited);
    Wait(3);
    EXPECT_EQ(pages[1]->storyTxt->text, "An apron");
    EXPECT_FALSE(playerdata::UserDefaults::GetBool(playerdata::UserDefaults::Is_Played_Game_Story));
    TapPage(1);
    TapPage(1);
    EXPECT_EQ(namings, 1);
    EXPECT_TRUE(playerdata::UserDefaults::GetBool(playerdata::UserDefaults::Is_Played_Game_Story));
}

TEST_F(OpeningStory, ASkipEndsItTooAndTheLastPageThenChangesNothing) {
    ui->Go();
    ui->OnSkipConfirm();
    EXPECT_EQ(namings, 1);
    EXPECT_TRUE(playerdata::UserDefaults::GetBool(playerdata::UserDefaults::Is_Played_Game_Story));
    // Finishing after a skip must not ask for the store's name a second time.
    ui->OnFinished();
    EXPECT_EQ(namings, 1);
}

TEST_F(OpeningStory, KeepsTheFrameRateUpWhileItRuns) {
    shell::LumoGameSystem& system = IdleSystem();
    // Go is not called here: the second story raises the rate to 60 merely by being there, and
    // destroying it brings back 30.
    engine::Object& another = world.CreateObject("another story", canvas, true);
    another.Add<story::LaunchStoryUI>();
    Frame();
    EXPECT_EQ(system.curLowFps, 60);
    world.Destroy(another);
    Frame();
    EXPECT_EQ(system.curLowFps, 30);
}

}  // namespace
