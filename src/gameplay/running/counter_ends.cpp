// The counter's ends on a screen wider than the kitchen: the things that
// furnish them, clear of what a finger touches and of the buttons that come
// to rest there.

#include "gameplay/panel/in_use_prop_ui.h"
#include "gameplay/running/counter_dressing.h"

#include "engine/anim/tweens.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace gameplay {
namespace {

// The least share of `kLeastHeight` that a thing on one of the ends is drawn, to read at a glance.
constexpr float kLeastEndShare = 0.7f;

}  // namespace

std::vector<CounterDressing::Room> CounterDressing::KeptClearOfEnds() {
    std::vector<Room> kept;
    for (const auto& part : object().children()) ShownBoxes(*part, kept);
    for (const engine::Graphic* graphic : object().GetAllInChildren<engine::Graphic>())
        if (graphic->enabled() && graphic->raycastTarget) kept.push_back(BoxOf(graphic->object()));
    ShownProps();  // finds the bar
    if (!bar_) return kept;
    // The bar slides in from the screen's side: it is kept clear of where it stops.
    glm::vec2 slide(0);
    if (const auto* tween = bar_->object().Get<engine::TweenAnchoredPosition>();
        tween && bar_->object().rect()) {
        const engine::Object* layer = bar_->object().parent();
        glm::vec2 by = tween->to - bar_->object().rect()->anchoredPosition();
        if (layer) {
            auto here = [&](glm::vec2 at) {
                return glm::vec2(
                    transform().InverseTransformPoint(layer->transform().TransformPoint(glm::vec3(at, 0))));
            };
            slide = here(by) - here(glm::vec2(0));
        }
    }
    std::vector<const engine::Object*> buttons{bar_->buKaoHu.get(), bar_->liKeShu.get(),
                                               bar_->doubleCoin.get(), bar_->autoSend.get()};
    if (bar_->danGaoBtn) buttons.push_back(&bar_->danGaoBtn->object());
    std::function<void(const engine::Object&)> add = [&](const engine::Object& part) {
        if (part.Get<engine::Graphic>()) {
            Room box = BoxOf(part);
            kept.push_back({box.low + slide, box.high + slide});
        }
        for (const auto& child : part.children()) add(*child);
    };
    for (const engine::Object* button : buttons)
        if (button) add(*button);
    return kept;
}

// Each line of the counter (the stations', the sources') is furnished on
// each end between the screen's side and its outermost place, in the widest
// stretch there that nothing kept clear of stands in, with one thing or, on
// a screen much wider, a few side by side, each no taller than that place.
void CounterDressing::FurnishEnds() {
    const engine::Object* panel = object().parent();
    const engine::RectTransform* own = object().rect();
    if (!panel || !panel->rect() || !own) return;
    const Room screen = BoxOf(*panel);
    const float width = screen.high.x - screen.low.x;
    if (width == endsWidth_) return;
    endsWidth_ = width;
    for (const auto& end : ends_)
        if (end) object().world().DestroyNow(*end);
    ends_.clear();
    std::erase_if(set_, [](const Set& set) { return set.end; });
    // Where the kitchen is as wide as the screen, its own layout fills it.
    if (width <= own->size().x + 1) return;
    if (!setLooked_)
        for (const auto& part : object().children()) FindSetPictures(*part);
    setLooked_ = true;
    std::vector<Room> places;
    for (const Spot& spot : spots_) {
        if (!spot.place) continue;
        const bool station = spot.whole < 0 && !spot.place->components().empty();
        const bool source = spot.whole >= 0 && spots_[size_t(spot.whole)].place &&
                            spots_[size_t(spot.whole)].place->components().empty();
        if (!station && !source) continue;
        Room room = station ? WholeRoomOf(*spot.place) : RoomOf(*spot.place);
        if (room.high.x > room.low.x && room.high.y > room.low.y) places.push_back(room);
    }
    std::vector<Room> kept = KeptClearOfEnds();
    kept.insert(kept.end(), places.begin(), places.end());
    std::sort(places.begin(), places.end(), [](const Room& a, const Room& b) { return a.low.y < b.low.y; });
    const engine::Object* counter = object().Find("counter");
    const int behind = counter ? int(counter->siblingIndex()) + 1 : 0;
    for (size_t first = 0; first < places.size();) {
        size_t end = first + 1;
        while (end < places.size() && places[end].low.y - places[first].low.y < kRowSpan) ++end;
        for (int side : {-1, 1}) {
            // The outermost place on the line, and the stretch beyond it.
            const Room outer =
                *std::min_element(places.begin() + long(first), places.begin() + long(end),
                                  [side](const Room& a, const Room& b) {
                                      return side < 0 ? a.low.x < b.low.x : a.high.x > b.high.x;
                                  });
            const float foot = outer.low.y, reach = std::max(outer.high.y - outer.low.y, kLeastHeight);
            float from = side < 0 ? screen.low.x + kClearOfSide : outer.high.x + kClearOfSide;
            float to = side < 0 ? outer.low.x - kClearOfSide : screen.high.x - kClearOfSide;
            std::vector<std::pair<float, float>> blocked;
            for (const Room& box : kept)
                if (box.low.y < foot + reach && box.high.y > foot && box.low.x < to && box.high.x > from)
                    blocked.emplace_back(box.low.x - kClearOfSide, box.high.x + kClearOfSide);
            std::sort(blocked.begin(), blocked.end());
            float low = from, high = from, at = from;
            for (const auto& [left, right] : blocked) {
                if (left - at > high - low) low = at, high = left;
                at = std::max(at, right);
            }
            if (to - at > high - low) low = at, high = to;
            const float stretch = high - low;
            const int count = std::clamp(int(stretch / kTwoThingsWidth), 1, 3);
            const float share = stretch / float(count);
            engine::Object* dressing = nullptr;
            for (int i = 0; i < count; ++i) {
                const float middle = low + share * (float(i) + 0.5f);
                // Whole, and large enough to read, or none.
                auto fit = [&](const engine::Sprite& sprite) -> std::optional<Placing> {
                    float scale = std::min({largest, share * 0.9f / sprite.size.x, reach / sprite.size.y});
                    if (sprite.size.y * scale < kLeastHeight * kLeastEndShare) return std::nullopt;
                    return Placing{scale, middle, foot};
                };
                auto [sprite, placing] = NextThing({std::min(share, reach), reach}, fit);
                if (!sprite) continue;
                if (!dressing) {
                    dressing = &object().world().CreateObject(
                        std::string(side < 0 ? "left" : "right") + "_end_" + std::to_string(first), &object(),
                        true);
                    dressing->SetSiblingIndex(behind);
                    ends_.emplace_back(dressing);
                }
                set_.push_back({sprite.get(), placing.x, true});
                const float half = sprite->size.x * placing.scale / 2;
                kept.push_back(
                    {{placing.x - half, foot}, {placing.x + half, foot + sprite->size.y * placing.scale}});
                SetThing(*dressing, dressing->name() + "_thing_" + std::to_string(i), sprite, placing);
            }
        }
        first = end;
    }
}

}  // namespace gameplay
