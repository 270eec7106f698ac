// The reward video of this machine: a film of a little over five seconds that
// reports its steps in order and rewards only a showing that ran to its end.
#include "platform/services/reward_video.h"

#include "engine/scene/template.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using platform::services::InterludeVideo;

// Gives the interlude's template and nothing else.
class FilmShelf : public engine::AssetResolver {
public:
    std::shared_ptr<const engine::Asset> Find(std::string_view kind, std::string_view name,
                                              std::string_view) override {
        if (!stocked || kind != engine::Template::kKind || name != InterludeVideo::kTemplate) return nullptr;
        return film;
    }
    bool stocked = true;
    std::shared_ptr<const engine::Template> film = engine::Template::FromJson(
        "reward_interlude", {{"name", "reward_interlude"}, {"Interlude", engine::Json::object()}});
};

class InterludeTest : public testing::Test {
protected:
    InterludeTest() {
        world.SetAssets(&shelf);
        video.SetCallbacks({.loaded = [this] { steps += "loaded "; },
                            .failed = [this](const std::string&) { steps += "failed "; },
                            .started = [this] { steps += "started "; },
                            .ended = [this] { steps += "ended "; },
                            .clicked = [this] { steps += "clicked "; },
                            .rewarded = [this] { steps += "rewarded "; },
                            .closed = [this] { steps += "closed "; }});
    }
    ~InterludeTest() override { world.SetAssets(nullptr); }
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += 0.1) world.Step(0.1);
    }

    FilmShelf shelf;
    engine::World world;
    InterludeVideo video{world};
    std::string steps;
};

TEST_F(InterludeTest, AShowingRunsAFullFilmAndRewardsOnce) {
    video.Init();
    video.Load();
    ASSERT_TRUE(video.IsReady());
    video.Show();
    EXPECT_TRUE(video.IsShowing());
    EXPECT_FALSE(video.IsReady()) << "each showing needs a load";
    world.clock().timeScale = 0;  // a paused level does not hold the film
    Run(5.2);
    EXPECT_EQ(steps, "loaded started ");
    Run(0.5);
    EXPECT_EQ(steps, "loaded started rewarded ended closed ");
    EXPECT_FALSE(video.IsShowing());
    Run(3);
    EXPECT_EQ(steps, "loaded started rewarded ended closed ");
}

TEST_F(InterludeTest, ShowingWithoutAReadyFilmFails) {
    video.Show();
    video.Load();  // not set up yet
    EXPECT_EQ(steps, "failed failed ");
    video.Init();
    shelf.stocked = false;
    video.Load();
    EXPECT_FALSE(video.IsReady());
    shelf.stocked = true;
    video.Load();
    video.Show();
    video.Show();  // a second showing while one runs
    EXPECT_EQ(steps, "failed failed failed loaded started failed ");
}

}  // namespace
