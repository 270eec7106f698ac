// The fireworks over the fair's street, burst by burst: each burst runs
// through its frames in order from the first, and is gone after the last
// until the next one starts.

#include "stores/ChunJie/chun_jie_kitchen.h"

#include "stores/ChunJie/panel/game_chun_jie.h"

#include "engine/render/sprite.h"
#include "engine/ui/image.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using chunjie::N1FireworkItem;

class Fireworks : public test::ChunJieKitchen {
protected:
    // A burst of six frames as the street's are built: hidden, its image
    // showing the first frame until it is first played.
    N1FireworkItem& Burst() {
        engine::Object& shown = world.CreateObject("burst", canvasObject, true);
        auto& image = shown.Add<engine::Image>();
        auto& burst = shown.Add<N1FireworkItem>();
        for (int i = 1; i <= 6; ++i)
            burst.spritesList.push_back(
                library.Load<engine::Sprite>("stores/ChunJie/new_year/fa_" + std::to_string(i)));
        image.SetSprite(burst.spritesList.front());
        burst.target = engine::Ref<engine::Image>(&image);
        shown.SetActive(false);
        return burst;
    }

    // The frames a burst shows from now until it hides, each once however
    // many game frames it stays; -1 for a picture that is none of its own.
    std::vector<int> FramesShown(N1FireworkItem& burst) {
        std::vector<int> frames;
        for (int step = 0; step < 120 && burst.object().activeSelf(); ++step) {
            const auto& list = burst.spritesList;
            auto at = std::find(list.begin(), list.end(), burst.target->sprite);
            int frame = at == list.end() ? -1 : int(at - list.begin());
            if (frames.empty() || frames.back() != frame) frames.push_back(frame);
            Frame();
        }
        return frames;
    }
};

TEST_F(Fireworks, EveryBurstOpensOnItsFirstFrameAndNothingShowsBetweenBursts) {
    N1FireworkItem& burst = Burst();
    const std::vector<int> wholeBurst{0, 1, 2, 3, 4, 5};
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE("burst " + std::to_string(round));
        burst.PlayForward();
        EXPECT_EQ(FramesShown(burst), wholeBurst) << "not the last frame of the burst before";
        EXPECT_FALSE(burst.object().activeSelf()) << "gone after its last frame";
        Wait(0.5);
        EXPECT_FALSE(burst.object().activeSelf()) << "and stays gone until it is played again";
    }
}

}  // namespace
