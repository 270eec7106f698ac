#pragma once
// Where the street stands when the map opens, so that what the screen's
// edges meet looks meant: a stall stands whole with a little street beside
// it, stays wholly off the screen, or is cut across its middle, clearly a
// stall going on past the edge. A sliver of a stall, or one missing only a
// strip, looks like a mistake; so does a stall touching the edge.

#include <glm/vec2.hpp>

#include <span>

namespace meta::map {

// The picture of a stall leaves this much of its box clear at each side, in
// units, but for a roof's curl; the edges are judged by the picture, and a
// stall counts as away only once its whole box is.
inline constexpr float kStallArtInset = 20;
// The least street, in units, between a whole stall's picture and the edge.
inline constexpr float kEdgeGap = 8;
// A stall cut by the edge shows at least this share of its picture, enough to
// be seen as a stall, and hides at least this share, enough to be seen as cut.
inline constexpr float kLeastShown = 0.4f, kLeastHidden = 1.0f / 5;

struct StreetThing {
    enum class Kind { Stall, OpenedStall, Plank };
    glm::vec2 span;  // the box's left and right along the street, with the street at zero
    Kind kind;
};

// The street's position nearest to `usual` within [lowest, highest], on a
// screen whose half width is halfView, at which every stall is tidy at the
// edges; where not all can be, those listed first win. Then, as far as that
// allows, the opened stalls stand whole and no plank is cut at all. With no
// place between lowest and highest, `usual`.
float StreetOpening(float lowest, float highest, float halfView, std::span<const StreetThing> nearestFirst,
                    float usual);

}  // namespace meta::map
