/*
 * Answers whether points, rays and other colliders meet a box or a circle. Point and ray tests
 * bring the query into the object's local space, where the shape is an upright box or a plain
 * circle. Overlap tests and bounds go the other way and ask Shape() for the shape in world space,
 * worked out anew from the transform on each call. Raycast does the conversion that both shapes
 * share and leaves the hit itself to RaycastLocal. Edges count as part of the shape in these
 * tests.
 */
#include "engine/input/collider_2d.h"

#include "engine/input/input_events.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

// A turned box can have its extremes at different corners, so all four are compared. A 100 by 100
// box turned by 45 degrees gets bounds about 141 wide.
std::pair<glm::vec2, glm::vec2> Collider2D::WorldBounds() const {
    WorldShape shape = Shape();
    if (shape.circle) return {shape.centre - shape.radius, shape.centre + shape.radius};
    glm::vec2 low = shape.corners[0], high = shape.corners[0];
    for (glm::vec2 c : shape.corners) {
        low = glm::min(low, c);
        high = glm::max(high, c);
    }
    return {low, high};
}

namespace {

// Compared with plain lengths in some places and with squared lengths in others, where it means a
// length of 0.001.
constexpr float kEpsilon = 1e-6f;

glm::vec2 Perpendicular(glm::vec2 v) { return {-v.y, v.x}; }

// The lowest and highest projection of a box's corners on an axis.
std::pair<float, float> Project(const std::array<glm::vec2, 4>& corners, glm::vec2 axis) {
    float low = std::numeric_limits<float>::max();
    float high = std::numeric_limits<float>::lowest();
    for (auto c : corners) {
        float p = glm::dot(c, axis);
        low = std::min(low, p);
        high = std::max(high, p);
    }
    return {low, high};
}

// Separating axes: boxes overlap unless the edge normals of one of them part them.
bool BoxesOverlap(const std::array<glm::vec2, 4>& a, const std::array<glm::vec2, 4>& b) {
    for (const auto* box : {&a, &b}) {
        // Opposite sides of a box are parallel, so two neighbouring edges give all its normals.
        // The axis need not be unit length, because both projections stretch by the same factor.
        for (int edge = 0; edge < 2; ++edge) {
            glm::vec2 axis = Perpendicular((*box)[edge + 1] - (*box)[edge]);
            if (glm::dot(axis, axis) < kEpsilon) continue;  // a box scaled flat on this side
            auto [lowA, highA] = Project(a, axis);
            auto [lowB, highB] = Project(b, axis);
            if (highA < lowB || highB < lowA) return false;
        }
    }
    return true;
}

// Projects p on the line and clamps to the ends. For a = (0, 0), b = (10, 0) and p = (15, 3), t is
// 1.5, clamped to 1, which gives (10, 0).
glm::vec2 ClosestOnSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    glm::vec2 ab = b - a;
    float length2 = glm::dot(ab, ab);
    if (length2 < kEpsilon) return a;
    float t = std::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f);
    return a + ab * t;
}

// A point is inside when it lies on the same side of the edges. Either turning sense is accepted,
// since a mirroring scale makes the corners run clockwise.
bool InsideConvex(const std::array<glm::vec2, 4>& corners, glm::vec2 p) {
    int sign = 0;
    for (int i = 0; i < 4; ++i) {
        glm::vec2 a = corners[i], b = corners[(i + 1) % 4];
        float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        int s = cross > 0 ? 1 : (cross < 0 ? -1 : 0);
        if (s == 0) continue;
        if (sign == 0) sign = s;
        if (s != sign) return false;
    }
    return true;
}

bool BoxCircleOverlap(const std::array<glm::vec2, 4>& box, glm::vec2 centre, float radius) {
    // A small circle deep in a large box reaches no edge, so the centre has to be tested first.
    if (InsideConvex(box, centre)) return true;
    for (int i = 0; i < 4; ++i) {
        glm::vec2 closest = ClosestOnSegment(centre, box[i], box[(i + 1) % 4]);
        if (glm::distance(closest, centre) <= radius) return true;
    }
    return false;
}

}  // namespace

std::vector<Collider2D*> ActiveColliders(World& world) {
    std::vector<Collider2D*> out;
    for (Component* c : world.ComponentsOf(Collider2D::StaticClass())) {
        if (c->isActiveAndEnabled()) out.push_back(static_cast<Collider2D*>(c));
    }
    return out;
}

std::function<glm::vec2(glm::vec2)> Collider2D::screenToWorld = [](glm::vec2 pixel) {
    // Read on each call, so a changed screen size takes effect at once. At 1334 by 750, pixel (0,
    // 0) becomes (-667, 375) and pixel (667, 375) becomes (0, 0).
    glm::vec2 size = Input().screenSize;
    return glm::vec2(pixel.x - size.x / 2, size.y / 2 - pixel.y);
};

glm::vec2 Collider2D::ScreenToWorld(glm::vec2 screenPixel) const {
    if (auto* canvas = object().GetInParent<Canvas>()) return canvas->ScreenToWorld(screenPixel);
    return screenToWorld(screenPixel);
}

glm::vec2 Collider2D::ToLocal(glm::vec2 worldPoint) const {
    return glm::vec2(transform().InverseTransformPoint(glm::vec3(worldPoint, 0)));
}

std::optional<float> Collider2D::Raycast(glm::vec2 origin, glm::vec2 direction, float maxDistance) const {
    float length = glm::length(direction);
    // Without a direction the ray shrinks to a point, and dividing by its length is avoided.
    if (length < kEpsilon) return OverlapPoint(origin) ? std::optional<float>(0) : std::nullopt;
    glm::vec2 unit = direction / length;
    // The transform is affine, so the ray's parameter is the same in both spaces.
    glm::vec2 localOrigin = ToLocal(origin);
    // Subtracting two converted points leaves out the translation. The result must not be
    // normalised: under a scale of 2 it is 0.5 long, which keeps t in world units for the
    // maxDistance check.
    glm::vec2 localDirection = ToLocal(origin + unit) - localOrigin;
    auto t = RaycastLocal(localOrigin, localDirection);
    if (!t || *t > maxDistance) return std::nullopt;
    return t;
}

bool Collider2D::Overlaps(const Collider2D& other) const {
    WorldShape a = Shape(), b = other.Shape();
    if (a.circle && b.circle) return glm::distance(a.centre, b.centre) <= a.radius + b.radius;
    if (a.circle) return BoxCircleOverlap(b.corners, a.centre, a.radius);
    if (b.circle) return BoxCircleOverlap(a.corners, b.centre, b.radius);
    return BoxesOverlap(a.corners, b.corners);
}

// ---- Box ----

bool BoxCollider2D::OverlapPoint(glm::vec2 worldPoint) const {
    glm::vec2 p = ToLocal(worldPoint) - offset;
    return std::abs(p.x) <= size.x / 2 && std::abs(p.y) <= size.y / 2;
}

// Clips the ray against the x and y extents in turn and keeps the stretch common to both. For a
// 100 by 100 box at offset 0, a ray from (-200, 0) along (1, 0) enters at 150 and leaves at 250.
// As enter starts at 0, an origin inside gives 0 and a box behind the ray gives leave < enter, a
// miss.
std::optional<float> BoxCollider2D::RaycastLocal(glm::vec2 origin, glm::vec2 direction) const {
    glm::vec2 low = offset - size / 2.0f, high = offset + size / 2.0f;
    float enter = 0, leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 2; ++axis) {
        // A ray parallel to this pair of sides would divide by almost zero; it either misses
        // outright or is not limited by them.
        if (std::abs(direction[axis]) < kEpsilon) {
            if (origin[axis] < low[axis] || origin[axis] > high[axis]) return std::nullopt;
            continue;
        }
        float t1 = (low[axis] - origin[axis]) / direction[axis];
        float t2 = (high[axis] - origin[axis]) / direction[axis];
        enter = std::max(enter, std::min(t1, t2));
        leave = std::min(leave, std::max(t1, t2));
    }
    if (enter > leave) return std::nullopt;
    return enter;
}

Collider2D::WorldShape BoxCollider2D::Shape() const {
    WorldShape shape;
    glm::vec2 h = size / 2.0f;
    // Corners must go round the box, because the overlap tests take neighbouring entries as edges.
    const glm::vec2 local[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    for (int i = 0; i < 4; ++i) {
        shape.corners[i] = glm::vec2(transform().TransformPoint(glm::vec3(offset + local[i], 0)));
    }
    shape.centre = glm::vec2(transform().TransformPoint(glm::vec3(offset, 0)));
    return shape;
}

// ---- Circle ----

bool CircleCollider2D::OverlapPoint(glm::vec2 worldPoint) const {
    return glm::distance(ToLocal(worldPoint), offset) <= radius;
}

// Solves a*t*t + b*t + c = 0 for the nearer crossing. With radius 50, origin (-200, 0) and
// direction (1, 0), c is 37500, b is -400 and the discriminant 10000, so t = (400 - 100) / 2 =
// 150.
std::optional<float> CircleCollider2D::RaycastLocal(glm::vec2 origin, glm::vec2 direction) const {
    glm::vec2 d = origin - offset;
    float c = glm::dot(d, d) - radius * radius;
    if (c <= 0) return 0.0f;
    float a = glm::dot(direction, direction);
    if (a < kEpsilon) return std::nullopt;
    float b = 2 * glm::dot(d, direction);
    float discriminant = b * b - 4 * a * c;
    if (discriminant < 0) return std::nullopt;
    float t = (-b - std::sqrt(discriminant)) / (2 * a);
    // The origin is outside here, so both roots share a sign and a negative one puts the circle
    // behind the ray.
    if (t < 0) return std::nullopt;
    return t;
}

Collider2D::WorldShape CircleCollider2D::Shape() const {
    WorldShape shape;
    shape.circle = true;
    shape.centre = glm::vec2(transform().TransformPoint(glm::vec3(offset, 0)));
    glm::vec3 scale = transform().lossyScale();
    // The world shape stays a circle under uneven scale and takes the larger factor: radius 50 at
    // scale (2, 1) becomes 100. The absolute values keep a mirrored object's radius positive.
    shape.radius = radius * std::max(std::abs(scale.x), std::abs(scale.y));
    return shape;
}

DEFINE_COMPONENT(Collider2D);
DEFINE_COMPONENT(BoxCollider2D);
DEFINE_COMPONENT(CircleCollider2D);

}  // namespace engine
