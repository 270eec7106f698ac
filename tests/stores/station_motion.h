#pragma once
// A store's kitchen drawn offscreen, to see its stations move: the picture
// inside a station's box, taken at two moments of a loop, must differ; the
// same box after the station was emptied must show its set-up pose again.

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/dao_ji_shi.h"

#include "engine/anim/skeleton.h"
#include "engine/render/draw_fixture.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/render_texture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace test {

template <class Kitchen>
class StationMotion : public Kitchen {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(OpenTestGraphicsDevice()) << "no OpenGL ES 3 context"; }
    static void TearDownTestSuite() { CloseTestGraphicsDevice(); }
    StationMotion() { engine::SetScreenTarget(screen); }
    ~StationMotion() override { engine::SetScreenTarget(nullptr); }

    struct Box {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // screen pixels, counted from the top left
    };
    // What an object and its shown descendants cover on the screen, widened by `margin` pixels.
    Box OnScreen(const engine::Object& object, int margin = 8) const {
        glm::vec2 low(1e9f), high(-1e9f);
        Cover(object, low, high);
        return {std::max(0, int(low.x) - margin), std::max(0, int(low.y) - margin),
                std::min(kWidth, int(high.x) + margin), std::min(kHeight, int(high.y) + margin)};
    }
    void Cover(const engine::Object& object, glm::vec2& low, glm::vec2& high) const {
        if (!object.activeInHierarchy()) return;
        if (object.rect())
            for (const glm::vec3& corner : object.rect()->WorldCorners()) {
                // The canvas spans the screen, its middle at the origin, y up.
                glm::vec3 local = this->canvasObject->transform().worldToLocal() * glm::vec4(corner, 1);
                glm::vec2 at(local.x + kWidth / 2.0f, kHeight / 2.0f - local.y);
                low = glm::min(low, at);
                high = glm::max(high, at);
            }
        for (auto& child : object.children()) Cover(*child, low, high);
    }
    std::vector<uint8_t> Picture() { return screen->ReadPixels(); }
    // Pixels of the box, outside the boxes skipped, where two pictures differ clearly.
    static int Differing(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, const Box& box,
                         const std::vector<Box>& skipped = {}) {
        int count = 0;
        for (int y = box.y0; y < box.y1; ++y)
            for (int x = box.x0; x < box.x1; ++x) {
                if (std::any_of(skipped.begin(), skipped.end(), [&](const Box& skip) {
                        return x >= skip.x0 && x < skip.x1 && y >= skip.y0 && y < skip.y1;
                    }))
                    continue;
                size_t at = (size_t(y) * kWidth + size_t(x)) * 4;
                int d = 0;
                for (int c = 0; c < 3; ++c) d += std::abs(int(a[at + c]) - int(b[at + c]));
                count += d > 24;
            }
        return count;
    }
    // Two pictures `apart` seconds apart differ inside the object's box; where
    // a slow loop happened to stand at the same place twice, a third picture
    // one more `apart` later may differ from the first. With `holdSteam` the
    // rising steam and smoke stand still meanwhile, so only the food's and the
    // machine's own clips count: a station standing still under its steam fails.
    // The burn rings that tick beside done food are left out of the box then.
    void ExpectMoving(const engine::Object& object, const std::string& what, double apart = 0.2,
                      bool holdSteam = false) {
        Box box = OnScreen(object);
        std::vector<std::pair<engine::Skeleton*, float>> held;
        std::vector<Box> rings;
        if (holdSteam) {
            HoldRisingStill(*this->kitchen, held);
            FindRings(*this->kitchen, rings);
        }
        std::vector<uint8_t> before = Picture();
        this->Wait(apart);
        int moved = Differing(before, Picture(), box, rings);
        if (moved <= kLeastMotion) {
            this->Wait(apart);
            moved = std::max(moved, Differing(before, Picture(), box, rings));
        }
        for (auto& [skeleton, speed] : held) skeleton->speed = speed;
        EXPECT_GT(moved, kLeastMotion) << what << " stands still";
    }
    void FindRings(const engine::Object& object, std::vector<Box>& rings) const {
        if (!object.activeInHierarchy()) return;
        if (object.Get<kit::DaoJiShi>()) rings.push_back(OnScreen(object, 2));
        for (auto& child : object.children()) FindRings(*child, rings);
    }
    static void HoldRisingStill(engine::Object& object,
                                std::vector<std::pair<engine::Skeleton*, float>>& held) {
        if (auto* skeleton = object.Get<engine::Skeleton>();
            skeleton && (skeleton->startClip == "steam" || skeleton->startClip == "smoke")) {
            held.emplace_back(skeleton, skeleton->speed);
            skeleton->speed = 0;
        }
        for (auto& child : object.children()) HoldRisingStill(*child, held);
    }

    struct State {
        const char* what;
        double after;          // seconds after the state before
        const char* box;       // what should move
        bool bySteam = false;  // only its steam or smoke moves here, as the dish's rules have it
    };
    struct Station {
        const char* name;
        std::string_view start;  // the object tapped to start it, or the event sent
        std::vector<State> states;
        int taps = 1;
    };
    // Each station on a fresh kitchen of the level: started, then seen in each
    // state, its steam and smoke held still unless the state moves by them alone.
    void ExpectEveryStationMoves(int level, const std::vector<Station>& stations) {
        for (const Station& station : stations) {
            SCOPED_TRACE(station.name);
            if (this->kitchen) this->world.DestroyNow(*this->kitchen);
            this->Open(level);
            Start(station.start, station.taps);
            for (const State& state : station.states) {
                this->Wait(state.after);
                ExpectMoving(this->Find(state.box), state.what, 0.2, !state.bySteam);
            }
        }
    }

    // Taps the object of that path, or sends the event of that name.
    void Start(std::string_view start, int taps = 1) {
        if (engine::Object* tapped = this->kitchen->Find(start)) {
            for (int i = 0; i < taps; ++i) this->Tap(*tapped);
        } else {
            this->Send(start);
        }
    }
    // How much of the look's box differs between before the start and after
    // the visitor's meal emptied the kitchen `working` seconds later: next to
    // nothing when the set-up pose shows again.
    int ChangeAfterTheMeal(const engine::Object& look, std::string_view start, double working = 3) {
        this->Wait(0.5);
        Box box = OnScreen(look, 0);
        std::vector<uint8_t> still = Picture();
        Start(start);
        this->Wait(working);
        this->Send(gamecore::GameEvent::NPC_All_Food_Received);
        this->Wait(0.5);
        return Differing(still, Picture(), box);
    }
    // Seconds of its clip that the skeleton plays in `seconds` of the game.
    float Played(const engine::Skeleton& skeleton, double seconds) {
        float from = skeleton.TrackTime();
        this->Wait(seconds);
        return skeleton.TrackTime() - from;
    }

    struct GradeSpeed {
        const char* name;
        int item;                // the upgrade item whose grade sets the speed
        std::string_view start;  // as in Station
        int taps;
        std::vector<const char*> looks;  // where the started look may stand; the first playing counts
        const char* clip;                // what the clip played is called, or how its name begins
        float ratio;                     // how much faster its clip runs at grade 3 than at grade 1
    };
    // The look's clip runs `ratio` times as fast at grade 3 of the item as at grade 1.
    void ExpectFasterByGrade(int level, const GradeSpeed& c) {
        SCOPED_TRACE(c.name);
        float played[2] = {};
        for (int grade : {1, 3}) {
            this->grades[c.item] = grade;
            if (this->kitchen) this->world.DestroyNow(*this->kitchen);
            this->Open(level);
            Start(c.start, c.taps);
            this->Wait(1.2);
            engine::Skeleton* skeleton = nullptr;
            for (const char* look : c.looks)
                if (auto* found = this->Find(look).template Get<engine::Skeleton>();
                    !skeleton && found && !found->CurrentClip().empty())
                    skeleton = found;
            ASSERT_NE(skeleton, nullptr) << "nothing plays";
            ASSERT_TRUE(skeleton->CurrentClip().starts_with(c.clip)) << skeleton->CurrentClip();
            played[grade == 3] = Played(*skeleton, 0.5);
        }
        this->grades.erase(c.item);
        EXPECT_NEAR(played[1], c.ratio * played[0], 0.05f);
    }

    static constexpr int kWidth = 1334, kHeight = 750;
    static constexpr int kLeastMotion = 40;  // pixels: a small movement, but more than a flicker
    std::shared_ptr<engine::RenderTexture> screen = engine::RenderTexture::Create(kWidth, kHeight);
    engine::FrameRenderer renderer{this->world};
};

}  // namespace test
