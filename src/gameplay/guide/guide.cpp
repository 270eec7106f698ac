#include "gameplay/guide/guide.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/guide/event_permeate.h"
#include "gameplay/kit/kitchen_on_screen.h"

#include "engine/anim/ease.h"
#include "engine/input/input_events.h"
#include "engine/input/raycast.h"
#include "engine/render/shader.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vector_relational.hpp>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace gameplay {
namespace {

// A target's point on the screen, whatever canvas it lies on.
glm::vec2 ToScreen(const engine::Object& target, glm::vec3 world) {
    if (auto* canvas = target.GetInParent<engine::Canvas>()) return canvas->WorldToScreen(glm::vec2(world));
    return glm::vec2(world);
}

}  // namespace

engine::Image* Guide::Darkening() const {
    if (bgImage) return bgImage.get();
    return object().Get<engine::Image>();
}

namespace {

// The corners of `of` in the local units of `onto`; all four at its position when it has no rectangle.
void Corners(const engine::Object& of, const engine::Object& onto, glm::vec2 (&corners)[4]) {
    if (auto* r = of.rect()) {
        auto world = r->WorldCorners();
        for (int i = 0; i < 4; ++i) corners[i] = engine::ScreenToLocal(onto, ToScreen(of, world[i]));
    } else {
        glm::vec2 at = engine::ScreenToLocal(onto, ToScreen(of, of.transform().position()));
        for (glm::vec2& corner : corners) corner = at;
    }
}

// A spotlight on something by the screen's edge would be cut off by it: the
// circle moves in until the rim drawn round it stands whole on the screen,
// with a line of the darkening beyond it, by no more than half its radius, so
// that the target's middle stays well inside it. No further, as the target
// itself, lit to its width, may stand close to the edge. The screen, not the
// darkening, which a menu's overlay makes larger than any screen.
glm::vec2 KeptOnScreen(const engine::Object& dark, glm::vec2 centre, float radius) {
    constexpr float kRim = 9;      // the shader's soft edge and gold rim, beyond the radius
    constexpr float kOffEdge = 4;  // the darkening between the rim and the edge
    glm::vec2 corner = engine::ScreenToLocal(dark, {0, 0});
    glm::vec2 opposite = engine::ScreenToLocal(dark, glm::vec2(engine::Input().screenSize));
    glm::vec2 low = glm::min(corner, opposite) + kOffEdge, high = glm::max(corner, opposite) - kOffEdge;
    float most = radius / 2, outer = radius + kRim;
    for (int axis = 0; axis < 2; ++axis) {
        float in = std::max(low[axis] - (centre[axis] - outer), 0.0f);
        float back = std::max(centre[axis] + outer - high[axis], 0.0f);
        // A spotlight wider than the screen stays where it is.
        if (in > 0 && back > 0) continue;
        centre[axis] += std::min(in, most) - std::min(back, most);
    }
    return centre;
}

}  // namespace

bool Guide::TargetCorners(const engine::Object& onto, glm::vec2 (&corners)[4]) const {
    engine::Object* target = guideData_ ? guideData_->target.get() : nullptr;
    if (!target) return false;
    Corners(*target, onto, corners);
    return true;
}

bool Guide::Measure(glm::vec2& centre, float& radius) const {
    engine::Image* dark = Darkening();
    glm::vec2 local[4];
    if (!dark || !TargetCorners(dark->object(), local)) return false;
    const engine::Object* lit = guideData_->lit.get();
    bool whole = lit && lit->rect();
    if (whole) Corners(*lit, dark->object(), local);
    centre = (local[0] + local[1] + local[2] + local[3]) / 4.0f;
    if (whole)
        radius = glm::length(local[2] - local[0]) / 2;
    else  // a target without a rectangle is a point: the spotlight keeps a hand's width round it
        radius = guideData_->target->rect() ? glm::length(local[3] - local[0]) / 2 : 50;
    centre = KeptOnScreen(dark->object(), centre, radius);
    return true;
}

bool Guide::MeasureSecond(glm::vec2& centre, float& radius) const {
    engine::Image* dark = Darkening();
    const engine::Object* second = guideData_ ? guideData_->alsoLit.get() : nullptr;
    if (!dark || !second) return false;
    glm::vec2 local[4];
    Corners(*second, dark->object(), local);
    centre = (local[0] + local[1] + local[2] + local[3]) / 4.0f;
    radius = second->rect() ? glm::length(local[2] - local[0]) / 2 : kFaceRadius;
    centre = KeptOnScreen(dark->object(), centre, radius);
    return true;
}

namespace {

// How far the board's outline lies inside its rectangle at each edge, in the
// order below, above, right, left: its shade makes the lower and the right
// edge deeper. The rounded corners keep the tail this far off them.
constexpr float kOutlineInset[] = {12, 2, 8, 6};
constexpr float kTailFromCorner = 40;

// The ways the tail points, in the order of its pictures, and how far each
// turns it from pointing down.
struct TailWay {
    glm::vec2 out;
    float turn;
};
constexpr TailWay kTailWays[] = {{{0, -1}, 0}, {{0, 1}, 180}, {{1, 0}, 90}, {{-1, 0}, -90}};

glm::vec2 Turned(glm::vec2 v, float degrees) {
    float a = glm::radians(degrees), c = std::cos(a), s = std::sin(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// The way whose edge the target lies furthest beyond.
size_t TailWayToward(const float (&past)[4]) {
    return size_t(std::max_element(std::begin(past), std::end(past)) - std::begin(past));
}

}  // namespace

// The board stands where the step says; the tail goes to the edge past which
// the target lies furthest, and along it to the target's middle. A target
// the board overlaps is pointed at past the edge its middle lies beyond; one
// under the board itself from the side the step names.
void Guide::PlaceTail() {
    engine::RectTransform* tail = tipTail ? tipTail->object().rect() : nullptr;
    engine::RectTransform* board = tipsBoard->object().rect();
    glm::vec2 corners[4];
    if (!tail || !board || !TargetCorners(tipsBoard->object(), corners)) {
        if (tipTail) tipTail->object().SetActive(false);
        return;
    }
    glm::vec4 r = board->rect();
    glm::vec2 half{r.z / 2, r.w / 2}, mid = glm::vec2(r.x, r.y) + half;
    glm::vec2 low = corners[0] - mid, high = low;
    for (const glm::vec2& corner : corners) {
        low = glm::min(low, corner - mid);
        high = glm::max(high, corner - mid);
    }
    const float past[] = {-half.y - high.y, low.y - half.y, low.x - half.x, -half.x - high.x};
    size_t way = TailWayToward(past);
    if (past[way] <= 0) {
        // The board overlaps the target: point past the edge its middle lies
        // beyond, or, with the middle under the board, where the step says.
        glm::vec2 c = (low + high) / 2.0f;
        const float middlePast[] = {-half.y - c.y, c.y - half.y, c.x - half.x, -half.x - c.x};
        way = TailWayToward(middlePast);
        if (middlePast[way] <= 0) way = guideData_->isPointToLeft ? 3 : 2;
    }
    const TailWay& chosen = kTailWays[way];
    int along = chosen.out.x != 0 ? 1 : 0, across = 1 - along;
    glm::vec2 at{0};
    at[across] = chosen.out[across] * (half[across] - kOutlineInset[way]);
    float reach = std::max(half[along] - kTailFromCorner, 0.0f);
    float aim = (low[along] + high[along]) / 2 - Turned(kTailPoint, chosen.turn)[along];
    at[along] = std::clamp(aim, -reach, reach);
    tail->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    tail->SetAnchoredPosition(at);
    tail->SetLocalEulerAngles({0, 0, chosen.turn});
    if (way < tipTails.size() && tipTails[way]) tipTail->SetSprite(tipTails[way]);
    tipTail->object().SetActive(true);
}

// A tip longer than two lines of the template's board widens the board, up
// to a limit, so that it reads in two long lines instead of three or four
// short ones; a longer one, or one in a language of long words, then makes
// the board taller rather than shrinking its words below those of the other
// tips.
float Guide::FitBoardToTip() {
    engine::RectTransform* board = tipsBoard->object().rect();
    engine::RectTransform* text = tipsTxt->object().rect();
    if (!board || !text) return 0;
    if (!boardSize_) boardSize_ = board->size();
    board->SetSize(*boardSize_);
    glm::vec2 margin = board->size() - text->size();
    // Half the tip's length, and room for the word that does not fit on the first line.
    float width =
        std::clamp(tipsTxt->preferredWidth() / 2 * kLineSlack + margin.x, boardSize_->x, kWidestBoard);
    board->SetSize({width, boardSize_->y});
    while (tipsTxt->preferredHeight() > text->size().y && width < kWidestBoard) {
        width = std::min(width + kWidenStep, kWidestBoard);
        board->SetSize({width, boardSize_->y});
    }
    board->SetSize({width, std::max(boardSize_->y, tipsTxt->preferredHeight() + margin.y)});
    return board->size().x - boardSize_->x;
}

// A widened board grows towards the screen's middle, so that it covers no
// more of what the spotlight shows; one that still reaches over the near side
// of a target beside it steps back off it, so that the target shows whole.
// Last, a board that would run off a side of the screen comes back in, as
// far as its tail still reaches the target.
void Guide::PlaceBoard(float widened) {
    glm::vec3 at = guideData_->tipsPos;
    if (guideData_->tipsPlace != gamecore::TipsPlace::AtTipsPos) {
        at += BesideTarget(guideData_->tipsPlace);
    } else if (const engine::Object* target = guideData_->target.get()) {
        // The step's place is on the design screen; on a taller one the board
        // keeps beside a target on the counter, which stands lower there.
        at.y -= kit::CounterSeat::Drop(*target);
    }
    tipsBoard->transform().SetLocalPosition(at);
    // A board beside the target stands clear of it at its own width already.
    if (guideData_->tipsPlace == gamecore::TipsPlace::RightOfTarget) return;
    engine::Transform* onto = tipsBoard->transform().parent();
    engine::RectTransform* board = tipsBoard->object().rect();
    glm::vec2 corners[4];
    if (!onto || !board || !TargetCorners(onto->object(), corners)) return;
    float low = corners[0].x, high = corners[0].x;
    for (const glm::vec2& corner : corners) {
        low = std::min(low, corner.x);
        high = std::max(high, corner.x);
    }
    float targetX = (low + high) / 2;
    // The root canvas covers the screen.
    auto* canvas = tipsBoard->object().GetInParent<engine::Canvas>();
    if (!canvas) return;
    glm::vec2 screen[4];
    Corners(canvas->rootCanvas().object(), onto->object(), screen);
    float left = std::min({screen[0].x, screen[1].x, screen[2].x, screen[3].x});
    float right = std::max({screen[0].x, screen[1].x, screen[2].x, screen[3].x});
    if (widened > 0) at.x += targetX < (left + right) / 2 ? widened / 2 : -widened / 2;
    glm::vec4 r = board->rect();
    float boardLeft = at.x + r.x, boardRight = boardLeft + r.z;
    if (targetX < boardLeft && high > boardLeft) at.x += high - boardLeft;
    if (targetX > boardRight && low < boardRight) at.x -= boardRight - low;
    boardLeft = at.x + r.x;
    boardRight = boardLeft + r.z;
    // Never so far in that the tail could no longer reach the target's middle.
    if (r.z <= right - left - 2 * kBoardOffEdge) {
        float in = std::min(left + kBoardOffEdge - boardLeft, targetX - kTailFromCorner - boardLeft);
        float back = std::min(boardRight - (right - kBoardOffEdge), boardRight - kTailFromCorner - targetX);
        if (in > 0) at.x += in;
        if (back > 0) at.x -= back;
    }
    glm::vec2 screenLow = glm::min(glm::min(screen[0], screen[1]), glm::min(screen[2], screen[3]));
    glm::vec2 screenHigh = glm::max(glm::max(screen[0], screen[1]), glm::max(screen[2], screen[3]));
    at = OffTarget(at, corners, screenLow, screenHigh);
    tipsBoard->transform().SetLocalPosition(at);
}

// A board still over the target would hide what the player must tap (a
// widened tip, a target the step's place did not foresee), and one past the
// screen's side could not be read: it moves the least way that leaves the
// target in sight and the board on the screen, where it stands or beside,
// above or below the target, close enough for the tail to reach into it;
// without room anywhere it stays where it was.
glm::vec3 Guide::OffTarget(glm::vec3 at, const glm::vec2 (&target)[4], glm::vec2 screenLow,
                           glm::vec2 screenHigh) const {
    glm::vec4 r = tipsBoard->object().rect()->rect();
    glm::vec2 low = target[0], high = target[0];
    for (const glm::vec2& corner : target) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    glm::vec2 boardLow = glm::vec2(at) + glm::vec2(r.x, r.y), boardHigh = boardLow + glm::vec2(r.z, r.w);
    glm::vec2 inLow = screenLow + kBoardOffEdge, inHigh = screenHigh - kBoardOffEdge;
    auto covers = [&](glm::vec2 shift) {
        glm::vec2 l = boardLow + shift, h = boardHigh + shift;
        return l.x < high.x && low.x < h.x && l.y < high.y && low.y < h.y;
    };
    auto onScreen = [&](glm::vec2 shift) {
        return glm::all(glm::greaterThanEqual(boardLow + shift, inLow - 0.01f)) &&
               glm::all(glm::lessThanEqual(boardHigh + shift, inHigh + 0.01f));
    };
    if (!covers({0, 0}) && onScreen({0, 0})) return at;
    // Along one axis the board comes onto the screen, but no further than
    // leaves the target's middle within the tail's reach.
    glm::vec2 middle = (low + high) / 2.0f;
    auto keptIn = [&](glm::vec2 shift, int axis) {
        float in = inLow[axis] - (boardLow[axis] + shift[axis]);
        float back = (boardHigh[axis] + shift[axis]) - inHigh[axis];
        if (in > 0)
            shift[axis] += in;
        else if (back > 0)
            shift[axis] -= back;
        constexpr float reach = kTailFromCorner;
        float least = middle[axis] + reach - boardHigh[axis];
        shift[axis] = std::max(std::min(shift[axis], middle[axis] - reach - boardLow[axis]), least);
        return shift;
    };
    // The gap each side leaves is what the tail reaches past the board's
    // outline, less a little so that its point lies on the target.
    auto gap = [](size_t way) { return -kTailPoint.y - kOutlineInset[way] - 4; };
    const glm::vec2 tries[] = {keptIn(keptIn({0, 0}, 0), 1), keptIn({high.x + gap(3) - boardLow.x, 0}, 1),
                               keptIn({low.x - gap(2) - boardHigh.x, 0}, 1),
                               keptIn({0, high.y + gap(0) - boardLow.y}, 0),
                               keptIn({0, low.y - gap(1) - boardHigh.y}, 0)};
    const glm::vec2* best = nullptr;
    for (const glm::vec2& shift : tries)
        if (!covers(shift) && onScreen(shift) && (!best || glm::length(shift) < glm::length(*best)))
            best = &shift;
    if (best) at += glm::vec3(*best, 0);
    return at;
}

glm::vec3 Guide::BesideTarget(gamecore::TipsPlace place) const {
    engine::Transform* onto = tipsBoard->transform().parent();
    engine::RectTransform* board = tipsBoard->object().rect();
    glm::vec2 corners[4];
    if (!onto || !board || !TargetCorners(onto->object(), corners)) return glm::vec3(0);
    glm::vec2 low = corners[0], high = corners[0];
    for (const glm::vec2& corner : corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    glm::vec2 middle = (low + high) / 2.0f;
    glm::vec2 away = glm::vec2(kBesideTarget) + board->size() / 2.0f;
    switch (place) {
        case gamecore::TipsPlace::AboveTarget: return {middle.x, high.y + away.y, 0};
        case gamecore::TipsPlace::BelowTarget: return {middle.x, low.y - away.y, 0};
        case gamecore::TipsPlace::RightOfTarget: return {high.x + away.x, middle.y, 0};
        case gamecore::TipsPlace::AtTipsPos: break;
    }
    return glm::vec3(0);
}

engine::Routine Guide::Go(std::shared_ptr<gamecore::GuideData> data) {
    guideData_ = std::move(data);
    if (auto* permeate = object().Get<EventPermeate>()) permeate->Reset(guideData_);

    engine::Image* dark = Darkening();
    if (dark && spotlight && (!material_ || dark->material != material_)) {
        if (!engine::ShaderLibrary::Find(spotlight->name))
            engine::ShaderLibrary::Add(engine::Shader::FromSource(spotlight->name, spotlight->source));
        material_ = engine::Material::Make(spotlight->name);
        dark->material = material_;
    }
    yVelocity = 0;
    if (float half = 0; Measure(center_, half)) {
        radius_ = half;
        current_ = kWideOpen;
    } else {
        engine::log::Error("{}: the guide has no target to point at", object().Path());
        center_ = {0, 0};
    }
    if (!MeasureSecond(secondCenter_, secondRadius_)) secondRadius_ = 0;
    SetShaderValues();

    if (tipsBoard) {
        bool shown = !guideData_->tips.empty();
        if (shown) {
            float widened = 0;
            if (tipsTxt) {
                tipsTxt->SetText(guideData_->tips);
                tipsTxt->transform().SetLocalPosition({guideData_->isPointToLeft ? 6.0f : -6.0f, 0, 0});
                widened = FitBoardToTip();
            }
            PlaceBoard(widened);
            tipsBoard->SetSprite(guideData_->isPointToLeft ? leftSprite : rightSprite);
            PlaceTail();
        }
        tipsBoard->object().SetActive(shown);
    }
    if (handAnim) {
        if (guideData_->isNeedHandAnim) handAnim->transform().SetLocalPosition(guideData_->handAnimPos);
        handAnim->SetActive(guideData_->isNeedHandAnim);
    }
    ShowArrival(0);  // from the first frame drawn
    co_return;
}

void Guide::SetShaderValues() {
    engine::Image* dark = Darkening();
    if (!material_ || !dark) return;
    // The shader sees world positions; this maps them into the image's own units.
    const glm::mat4& toWorld = dark->transform().localToWorld();
    glm::vec2 scale(glm::length(glm::vec3(toWorld[0])), glm::length(glm::vec3(toWorld[1])));
    material_->vectors["_WorldToLocal"] = {toWorld[3].x, toWorld[3].y, 1 / std::max(scale.x, 1e-6f),
                                           1 / std::max(scale.y, 1e-6f)};
    material_->vectors["_Center"] = {center_.x, center_.y, 0, 0};
    material_->floats["_Silder"] = current_;
    // The second spotlight closes in by as much as the first.
    material_->vectors["_Center2"] = {secondCenter_.x, secondCenter_.y, 0, 0};
    material_->floats["_Silder2"] = secondRadius_ > 0 ? secondRadius_ + (current_ - radius_) : 0;
}

void Guide::Update() {
    float dt = float(world().clock().deltaTime);
    float next = engine::SpringTowards(current_, radius_, yVelocity, kClosingTime, dt);
    if (std::abs(next - current_) > 1e-5f) {
        current_ = next;
        SetShaderValues();
    }
    auto* permeate = object().Get<EventPermeate>();
    ShowArrival(permeate ? permeate->readiness() : 1);
}

// While the step lets no touch through, its board and its hand are still
// coming in, so that a tap then is not lost unseen: the board's words read
// from the start, the hand settles onto the target, and both are whole only
// once a tap counts.
void Guide::ShowArrival(float ready) {
    auto fade = [](engine::Object& shown, float alpha) {
        auto* group = shown.Get<engine::CanvasGroup>();
        if (!group) group = &shown.Add<engine::CanvasGroup>();
        group->alpha = alpha;
    };
    if (tipsBoard) fade(tipsBoard->object(), kBoardFirstAlpha + (1 - kBoardFirstAlpha) * ready);
    if (handAnim) {
        fade(*handAnim, ready);
        float settled = engine::Evaluate(engine::Ease::OutQuad, ready);
        handAnim->transform().SetLocalScale(1 + kHandArrivalGrowth * (1 - settled));
    }
}

void Guide::OnEnable() { ExecHandlers(gamecore::GameEvent::On_Guide_Enabled); }

void Guide::OnDisable() { ExecHandlers(gamecore::GameEvent::On_Guide_Disabled); }

DEFINE_COMPONENT(Guide);

}  // namespace gameplay
