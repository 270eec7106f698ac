#include "tappable.h"

#include "engine/input/input_events.h"
#include "engine/input/pointer_event.h"
#include "engine/input/raycast.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace playtest {
namespace {

using engine::Object;
using engine::PointerEventKind;

constexpr int kSamples = 7;  // points across and down a rectangle when looking for a reachable one

// The object that a press on `hit` would act on, or none.
Object* Taker(Object& hit) {
    for (auto kind : {PointerEventKind::Click, PointerEventKind::Down, PointerEventKind::BeginDrag}) {
        if (Object* taker = engine::HandlerOf(hit, kind)) return taker;
    }
    return nullptr;
}

// The screen rectangle around an object's rectangle: x, y, width, height.
std::optional<glm::vec4> ScreenRect(const Object& object) {
    auto* r = object.rect();
    auto* canvas = object.GetInParent<engine::Canvas>();
    if (!r || !canvas) return std::nullopt;
    glm::vec2 low(1e30f), high(-1e30f);
    for (glm::vec3 corner : r->WorldCorners()) {
        glm::vec2 p = canvas->WorldToScreen(glm::vec2(corner));
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    return glm::vec4(low, high - low);
}

// The screen rectangle where a press lands on the graphic: its own grown, or
// shrunk, by its tap padding, as the hit test takes it.
std::optional<glm::vec4> TouchRect(const engine::Graphic& graphic) {
    auto* r = graphic.object().rect();
    auto* canvas = graphic.object().GetInParent<engine::Canvas>();
    if (!r || !canvas) return std::nullopt;
    glm::vec4 area = r->rect(), pad = graphic.raycastPadding;
    glm::vec2 from(area.x + pad.x, area.y + pad.y), to(area.x + area.z - pad.z, area.y + area.w - pad.w);
    if (to.x < from.x || to.y < from.y) return std::nullopt;  // padded away
    glm::vec2 low(1e30f), high(-1e30f);
    for (glm::vec2 corner : {from, to, glm::vec2(from.x, to.y), glm::vec2(to.x, from.y)}) {
        glm::vec2 p = canvas->WorldToScreen(glm::vec2(r->TransformPoint(glm::vec3(corner, 0))));
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    return glm::vec4(low, high - low);
}

// The rectangle around both.
glm::vec4 Around(const std::optional<glm::vec4>& a, glm::vec4 b) {
    if (!a) return b;
    glm::vec2 low = glm::min(glm::vec2(*a), glm::vec2(b));
    glm::vec2 high = glm::max(glm::vec2(*a) + glm::vec2(a->z, a->w), glm::vec2(b) + glm::vec2(b.z, b.w));
    return glm::vec4(low, high - low);
}

std::string Labels(const Object& object) {
    std::string text;
    for (auto* label : object.GetAllInChildren<engine::Text>()) {
        if (!label->isActiveAndEnabled() || label->text.empty()) continue;
        text += (text.empty() ? "" : " ") + label->text;
    }
    return text;
}

// A pixel of the rectangle that lies on the screen and passes `test`: the centre first, then a grid.
template <class Test>
std::optional<glm::vec2> FirstPixel(glm::vec4 rect, Test test) {
    glm::vec2 screen(engine::Input().screenSize);
    std::vector<glm::vec2> points{glm::vec2(rect.x, rect.y) + glm::vec2(rect.z, rect.w) * 0.5f};
    for (int i = 0; i < kSamples; ++i) {
        for (int j = 0; j < kSamples; ++j) {
            glm::vec2 f((i + 0.5f) / kSamples, (j + 0.5f) / kSamples);
            points.push_back(glm::vec2(rect.x, rect.y) + glm::vec2(rect.z, rect.w) * f);
        }
    }
    for (glm::vec2 p : points) {
        glm::vec2 pixel = glm::floor(p) + 0.5f;
        bool onScreen = pixel.x > 0 && pixel.y > 0 && pixel.x < screen.x && pixel.y < screen.y;
        if (onScreen && test(pixel)) return pixel;
    }
    return std::nullopt;
}

// A pixel where the hit test gives a taker that `accept`s.
template <class Accept>
std::optional<glm::vec2> FirstPoint(const engine::HitTest& hits, glm::vec4 rect, Accept accept) {
    return FirstPixel(rect, [&](glm::vec2 pixel) {
        auto hit = hits.Top(pixel);
        return hit && accept(Taker(*hit.object));
    });
}

}  // namespace

std::vector<Tappable> FindTappables(engine::World& world) {
    // Every object that some hit-test target passes its presses to, in
    // drawing order, with the rectangle around those targets' touch areas.
    std::vector<std::pair<Object*, glm::vec4>> takers;
    for (auto* canvas : engine::Canvas::SortedCanvases(world)) {
        if (!canvas->isActiveAndEnabled()) continue;
        for (auto* graphic : canvas->object().GetAllInChildren<engine::Graphic>()) {
            if (!graphic->isActiveAndEnabled() || !graphic->raycastTarget) continue;
            Object* taker = Taker(graphic->object());
            auto touch = TouchRect(*graphic);
            if (!taker || !touch) continue;
            auto known = std::find_if(takers.begin(), takers.end(),
                                      [taker](const auto& entry) { return entry.first == taker; });
            if (known == takers.end())
                takers.emplace_back(taker, *touch);
            else
                known->second = Around(known->second, *touch);
        }
    }
    // Nothing changes while the points are tried, so what can be hit is gathered once.
    engine::HitTest hits(world);
    std::vector<Tappable> found;
    for (auto [taker, rect] : takers) {
        auto point = FirstPoint(hits, rect, [taker](Object* found) { return found == taker; });
        if (!point) continue;  // covered, or clipped away
        found.push_back({taker, Labels(*taker), rect, *point});
    }
    return found;
}

std::optional<glm::vec2> PointReaching(engine::World& world, Object& target, bool underOverlay) {
    if (!target.activeInHierarchy()) return std::nullopt;
    auto rect = ScreenRect(target);
    if (!rect) return std::nullopt;
    engine::HitTest hits(world);
    if (underOverlay) {
        return FirstPixel(*rect, [&hits, &target](glm::vec2 pixel) {
            auto all = hits.All(pixel);
            return std::any_of(all.begin(), all.end(),
                               [&target](const auto& hit) { return hit.object == &target; });
        });
    }
    return FirstPoint(hits, *rect, [&target](Object* found) {
        return found && (found->IsChildOf(target) || target.IsChildOf(*found));
    });
}

bool OnTop(engine::World& world, engine::Object& target, const engine::Object& cover) {
    if (!target.activeInHierarchy()) return false;
    auto rect = ScreenRect(target);
    if (!rect) return false;
    engine::HitTest hits(world);
    auto landsUnder = FirstPixel(*rect, [&](glm::vec2 pixel) {
        auto hit = hits.Top(pixel);
        return hit && (hit.object->IsChildOf(target) || hit.object->IsChildOf(cover));
    });
    return landsUnder.has_value();
}

Object* TakerAt(engine::World& world, glm::vec2 pixel) {
    auto hit = engine::HitTest(world).Top(pixel);
    return hit ? Taker(*hit.object) : nullptr;
}

Json Describe(const Tappable& tappable) {
    auto round = [](float v) { return std::round(v * 10) / 10; };
    const glm::vec4& r = tappable.rect;
    return {{"name", tappable.object->name()},
            {"path", tappable.object->Path()},
            {"text", tappable.text},
            {"rect", {round(r.x), round(r.y), round(r.z), round(r.w)}},
            {"at", {round(tappable.point.x), round(tappable.point.y)}}};
}

}  // namespace playtest
