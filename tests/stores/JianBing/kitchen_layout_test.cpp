// The pancake stall's kitchen as a finger meets it: at every grade each thing
// that takes a tap is big enough to hit, lies wholly on the screen and
// overlaps no other; and as an eye meets it: the griddle's steam stays off
// the basket's plates and the corn pots' steam off the bin, and its burn ring
// off the stall's things around it.

#include "stores/kitchen_fixture.h"

#include "engine/input/pointer_event.h"
#include "engine/ui/graphic.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct TapTarget {
    std::string path;
    glm::vec2 low, high;  // corners on the design's 1334 x 750 screen, from its lower left
};

bool Apart(const TapTarget& a, const TapTarget& b) {
    return a.high.x <= b.low.x || b.high.x <= a.low.x || a.high.y <= b.low.y || b.high.y <= a.low.y;
}

std::string PathOf(const engine::Object& object, const engine::Object& root) {
    std::string path = object.name();
    for (const engine::Object* up = object.parent(); up && up != &root; up = up->parent())
        path.insert(0, "/").insert(0, up->name());
    return path;
}

bool TakesTaps(const engine::Object& object) {
    const auto* graphic = object.Get<engine::Graphic>();
    if (!graphic || !graphic->raycastTarget) return false;
    return std::any_of(object.components().begin(), object.components().end(), [](const auto& component) {
        return dynamic_cast<const engine::PointerDownHandler*>(component.get()) != nullptr;
    });
}

class KitchenLayout : public test::KitchenFixture {
protected:
    TapTarget Box(const engine::Object& object) const {
        TapTarget box{PathOf(object, *kitchen), glm::vec2(1e9f), glm::vec2(-1e9f)};
        // In the canvas's own units, which span the 1334 x 750 design whatever the window.
        for (const glm::vec3& corner : object.rect()->WorldCorners()) {
            glm::vec2 at = glm::vec2(canvasObject->transform().InverseTransformPoint(corner)) +
                           glm::vec2(1334, 750) / 2.0f;
            box.low = glm::min(box.low, at);
            box.high = glm::max(box.high, at);
        }
        return box;
    }
    std::vector<TapTarget> Targets() const {
        std::vector<TapTarget> found;
        Collect(*kitchen, found);
        return found;
    }
    void Collect(const engine::Object& object, std::vector<TapTarget>& found) const {
        if (!object.activeInHierarchy()) return;
        if (object.rect() && TakesTaps(object)) found.push_back(Box(object));
        for (const auto& child : object.children()) Collect(*child, found);
    }
};

TEST_F(KitchenLayout, EveryTapTargetIsBigOnScreenAndApartAtEveryGrade) {
    constexpr float kSmallest = 80;
    for (int grade = 1; grade <= 3; ++grade) {
        SCOPED_TRACE("grade " + std::to_string(grade));
        for (int item = 111; item <= 159; ++item) grades[item] = grade;  // every item of the stall
        Open(125);
        Send(gamecore::GameEvent::Rush_Time_Started);
        Wait(7.5);  // the soy-milk machines have filled their cups at every grade
        std::vector<TapTarget> targets = Targets();
        ASSERT_GE(targets.size(), 8u) << "the sources, the griddle, the side stations and the bin";
        ASSERT_TRUE(std::any_of(targets.begin(), targets.end(), [](const TapTarget& t) {
            return t.path.ends_with("content/cup");
        })) << "a full soy-milk cup is among the targets";
        for (size_t i = 0; i < targets.size(); ++i) {
            const TapTarget& a = targets[i];
            glm::vec2 size = a.high - a.low;
            EXPECT_GE(std::min(size.x, size.y), kSmallest) << a.path << " is " << size.x << " x " << size.y;
            EXPECT_TRUE(a.low.x >= 0 && a.low.y >= 0 && a.high.x <= 1334 && a.high.y <= 750)
                << a.path << " runs off the screen";
            for (size_t j = i + 1; j < targets.size(); ++j) {
                EXPECT_TRUE(Apart(a, targets[j])) << a.path << " overlaps " << targets[j].path;
            }
        }
    }
}

TEST_F(KitchenLayout, SteamStaysOffWhatStandsBehindIt) {
    struct Case {
        std::string thing;                 // what must stay clear
        std::vector<std::string> cookers;  // the cookers whose steam rises towards it
        std::vector<std::string> puffs;
    };
    const Case cases[] = {
        {"basket/rack", {"griddle_station/griddle"}, {"smoke", "smoke_done", "smoke_burnt"}},
        {"bin", {"corn/slot_0/pot", "corn/slot_1/pot", "corn/slot_2/pot"}, {"steam", "done_steam"}},
    };
    for (int grade = 1; grade <= 3; ++grade) {
        SCOPED_TRACE("grade " + std::to_string(grade));
        for (int item = 111; item <= 159; ++item) grades[item] = grade;
        Open(125);
        Wait(0.5);
        for (const Case& c : cases) {
            TapTarget thing = Box(Find(c.thing));
            for (const std::string& cooker : c.cookers) {
                if (!Find(cooker).activeInHierarchy()) continue;  // not yet bought at this grade
                for (const std::string& puff : c.puffs) {
                    engine::Object& steam = Find(fmt::format("{}/{}", cooker, puff));
                    steam.SetActive(true);
                    TapTarget box = Box(steam);
                    EXPECT_TRUE(Apart(box, thing)) << box.path << " rises over " << c.thing;
                    steam.SetActive(false);
                }
            }
        }
    }
}

TEST_F(KitchenLayout, TheBurnRingStandsClearOfTheStallsThings) {
    Open(101);
    const engine::Object& griddle = Find("griddle_station/griddle");
    TapTarget ring = Box(*griddle.Find("ring/burn_ring"));
    for (const char* thing : {"condiments", "bowl_stack", "tea_set", "basket/rack"})
        EXPECT_TRUE(Apart(ring, Box(Find(thing)))) << "the ring lies on " << thing;
}

}  // namespace
