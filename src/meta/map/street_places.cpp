/*
 * Finds where the street should stand by narrowing a set of allowed positions rule by rule, then
 * taking the one nearest to the usual position. StreetOpening applies the rules in order of
 * weight, and a later rule can only choose among what earlier ones left.
 */
#include "meta/map/street_places.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <vector>

namespace meta::map {

namespace {

constexpr float kFar = 1e9f;

// The street's positions still open, as ranges; each rule keeps those that
// suit a thing, unless none would, when the thing has to give way.
class Places {
public:
    // With lowest above highest the set starts empty and stays so, which makes Nearest return
    // nothing.
    Places(float lowest, float highest, float halfView) : halfView_(halfView) {
        if (lowest <= highest) places_.push_back({lowest, highest});
    }

    void KeepWhole(glm::vec2 box) { Keep({InView(Picture(box), kEdgeGap)}); }
    void KeepTidy(glm::vec2 box) {
        glm::vec2 picture = Picture(box);
        float width = picture.y - picture.x;
        // With halfView 500 and a box from 0 to 240, the picture runs from 20 to 220 and is 200
        // wide, so 80 to 160 of it may show when cut. The right edge then allows positions 320 to
        // 400, the left edge -640 to -560, and the whole picture fits from -512 to 272.
        float least = kLeastShown * width, most = (1 - kLeastHidden) * width;
        // At position p the right edge shows right - p of the picture, the
        // left edge p - left.
        float right = halfView_ - picture.x, left = -halfView_ - picture.y;
        Keep({InView(picture, kEdgeGap),
              {-kFar, -halfView_ - box.y},
              {halfView_ - box.x, kFar},
              {right - most, right - least},
              {left + least, left + most}});
    }
    void KeepUncut(glm::vec2 span) {
        Keep({InView(span, 0), {-kFar, -halfView_ - span.y}, {halfView_ - span.x, kFar}});
    }

    std::optional<float> Nearest(float x) const {
        std::optional<float> best;
        for (glm::vec2 place : places_) {
            float at = std::clamp(x, place.x, place.y);
            if (!best || std::abs(at - x) < std::abs(*best - x)) best = at;
        }
        return best;
    }

private:
    static glm::vec2 Picture(glm::vec2 box) { return box + glm::vec2(kStallArtInset, -kStallArtInset); }
    glm::vec2 InView(glm::vec2 span, float gap) const {
        return {-halfView_ + gap - span.x, halfView_ - gap - span.y};
    }

    void Keep(std::initializer_list<glm::vec2> ranges) {
        std::vector<glm::vec2> kept;
        for (glm::vec2 place : places_)
            for (glm::vec2 range : ranges) {
                // A span too wide for the screen gives a range whose start lies past its end; it
                // meets no place and drops out here.
                glm::vec2 both(std::max(place.x, range.x), std::min(place.y, range.y));
                if (both.x <= both.y) kept.push_back(both);
            }
        // When nothing would be left the old places stay, so a rule that cannot be met is skipped.
        if (!kept.empty()) places_ = std::move(kept);
    }

    float halfView_;
    std::vector<glm::vec2> places_;
};

}  // namespace

float StreetOpening(float lowest, float highest, float halfView, std::span<const StreetThing> nearestFirst,
                    float usual) {
    using Kind = StreetThing::Kind;
    Places places(lowest, highest, halfView);
    for (const StreetThing& thing : nearestFirst)
        if (thing.kind != Kind::Plank) places.KeepTidy(thing.span);
    // Runs after every stall's tidiness, so showing an opened stall whole never costs another
    // stall a tidy place already won.
    for (const StreetThing& thing : nearestFirst)
        if (thing.kind == Kind::OpenedStall) places.KeepWhole(thing.span);
    for (const StreetThing& thing : nearestFirst)
        if (thing.kind == Kind::Plank) places.KeepUncut(thing.span);
    return places.Nearest(usual).value_or(usual);
}

}  // namespace meta::map
