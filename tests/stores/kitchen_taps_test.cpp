// A kitchen as a finger and an eye meet it, at its lowest and highest grade,
// at the level where the gallery shows it: no two things that take a tap
// overlap (a tap area inside the one it belongs to aside), so that a larger
// source never takes a station's or a plate's touch; and every cooker's burn
// ring sits on that cooker and over no other thing to tap, such as the next
// cooker's lid.

#include "stores/panel_layout.h"

#include "gameplay/kit/dao_ji_shi.h"

#include "engine/input/pointer_event.h"
#include "engine/ui/graphic.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using test::Area;

// Rings that stand beside the thing to tap they count for, rather than inside
// it, each as its station's path ends: each may lie over that thing alone.
constexpr std::pair<std::string_view, std::string_view> kRingsBesideTheirCooker[] = {
    {"naan/ring/burn_ring", "naan/pit"},  // the naan pit's one ring, over the pit's right rim
    // A dipping station's melt ring, over the corner of the plate the lolly waits on.
    {"station/ring", "station/mask/content/carrier/plate/lolly_plate"},
};

bool BesideItsCooker(std::string_view ring, std::string_view cooker) {
    return std::any_of(std::begin(kRingsBesideTheirCooker), std::end(kRingsBesideTheirCooker),
                       [&](const auto& pair) {
                           if (!ring.ends_with(pair.first)) return false;
                           std::string_view station = ring.substr(0, ring.size() - pair.first.size());
                           return cooker.starts_with(station) && cooker.substr(station.size()) == pair.second;
                       });
}

class KitchenTaps : public test::PanelLayoutFixture {
protected:
    static bool TakesTaps(const engine::Object& object) {
        const auto* graphic = object.Get<engine::Graphic>();
        if (!graphic || !graphic->raycastTarget || !object.rect()) return false;
        return std::any_of(object.components().begin(), object.components().end(), [](const auto& component) {
            return dynamic_cast<const engine::PointerDownHandler*>(component.get()) != nullptr;
        });
    }

    // Where a touch lands on the object: its rectangle less the graphic's padding.
    Area HitArea(const engine::Object& object) const {
        glm::vec4 r = object.rect()->rect();
        glm::vec4 pad = object.Get<engine::Graphic>()->raycastPadding;
        glm::vec2 low(r.x + pad.x, r.y + pad.y), high(r.x + r.z - pad.z, r.y + r.w - pad.w);
        Area box{PathOf(object)};
        for (glm::vec2 corner : {low, high, glm::vec2(low.x, high.y), glm::vec2(high.x, low.y)}) {
            glm::vec2 at(canvasObject->transform().InverseTransformPoint(
                object.transform().TransformPoint(glm::vec3(corner, 0))));
            box.low = glm::min(box.low, at);
            box.high = glm::max(box.high, at);
        }
        return box;
    }

    std::string PathOf(const engine::Object& object) const {
        std::string path = object.name();
        for (const engine::Object* up = object.parent(); up && up != kitchen; up = up->parent())
            path.insert(0, up->name() + "/");
        return path;
    }

    // What the cooker that holds `ring` shows beside it: the pictures of the
    // ring's siblings, or of its placeholder's where a placeholder holds it.
    Area CookerUnder(const engine::Object& ring) const {
        const engine::Object* placed = &ring;
        while (placed->parent() && placed->parent()->children().size() == 1) placed = placed->parent();
        Area cooker;
        for (const auto& sibling : placed->parent()->children()) {
            if (sibling.get() == placed || !sibling->activeInHierarchy()) continue;
            for (const Area& part : DrawnParts(*sibling, "")) cooker.Add(part);
        }
        return cooker;
    }

    struct Target {
        const engine::Object* object;
        Area area;
    };
    void Targets(const engine::Object& object, std::vector<Target>& found) const {
        if (!object.activeInHierarchy()) return;
        if (TakesTaps(object)) found.push_back({&object, HitArea(object)});
        for (const auto& child : object.children()) Targets(*child, found);
    }

    // Both grades of each kitchen, at 16:9, as the gallery shows it.
    template <class Check>
    void OnEveryKitchen(Check check) {
        for (const test::StallPanel& stall : StallPanels()) {
            for (int grade : {1, 3}) {
                SCOPED_TRACE(stall.store + " at grade " + std::to_string(grade));
                grades.clear();
                everyGrade = grade;
                engine::Object& panel = OpenPanel(stall, test::kScreenShapes[0], false);
                std::vector<Target> targets;
                Targets(*kitchen, targets);
                check(targets);
                ClosePanel(panel);
            }
        }
    }
};

TEST_F(KitchenTaps, NoTwoThingsToTapOverlap) {
    OnEveryKitchen([](const std::vector<Target>& targets) {
        for (size_t i = 0; i < targets.size(); ++i) {
            for (size_t j = i + 1; j < targets.size(); ++j) {
                const Target &a = targets[i], &b = targets[j];
                if (a.object->IsChildOf(*b.object) || b.object->IsChildOf(*a.object)) continue;
                EXPECT_TRUE(a.area.Apart(b.area)) << a.area.Where() << " overlaps " << b.area.Where();
            }
        }
    });
}

TEST_F(KitchenTaps, EveryBurnRingSitsOnItsCookerAndOverNoOtherThingToTap) {
    OnEveryKitchen([&](const std::vector<Target>& targets) {
        for (const kit::DaoJiShi* ring : kitchen->GetAllInChildren<kit::DaoJiShi>(true)) {
            const engine::Object& shown = ring->object();
            if (!shown.parent() || !shown.parent()->activeInHierarchy() || !shown.rect()) continue;
            Area box = AreaOf(shown, PathOf(shown));
            for (const Target& target : targets) {
                if (shown.IsChildOf(*target.object)) continue;  // the ring's own cooker
                if (BesideItsCooker(box.what, target.area.what)) continue;
                EXPECT_TRUE(box.Apart(target.area)) << box.Where() << " lies over " << target.area.Where();
            }
            EXPECT_FALSE(box.Apart(CookerUnder(shown)))
                << box.Where() << " stands off the cooker it counts for";
        }
    });
}

TEST_F(KitchenTaps, EveryThingToTapIsAFingertipWide) {
    constexpr float kFingertip = 80;
    OnEveryKitchen([&](const std::vector<Target>& targets) {
        for (const Target& target : targets) {
            EXPECT_GE(target.area.high.x - target.area.low.x, kFingertip - 0.5f) << target.area.Where();
        }
    });
}

}  // namespace
