/*
 * Implements the longer operations of the 2D types: vector geometry on points, overlap tests on
 * rectangles, and integer bounds. The line routines build on one another: LineIntersect solves for
 * the two line parameters, SegmentIntersect checks their range and IntersectPoint turns the first
 * into a point. Rectangle operations work on the edges given by the Min and Max accessors and
 * convert back to a corner and a size. Integer point arithmetic is widened to 64 bits and cut
 * back, while boxes grow by taking minima and maxima.
 */
#include "actions/cc_point.h"

#include "actions/cc_affine_transform.h"
#include "actions/cc_macros.h"
#include "actions/cc_vector.h"
#include "actions/float_hash.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace actions {

const CCPoint CCPoint::Zero{0, 0};
const CCPoint CCPoint::AnchorMiddle{0.5f, 0.5f};
const CCPoint CCPoint::AnchorLowerLeft{0, 0};
const CCPoint CCPoint::AnchorUpperLeft{0, 1};
const CCPoint CCPoint::AnchorLowerRight{1, 0};
const CCPoint CCPoint::AnchorUpperRight{1, 1};
const CCPoint CCPoint::AnchorMiddleRight{1, 0.5f};
const CCPoint CCPoint::AnchorMiddleLeft{0, 0.5f};
const CCPoint CCPoint::AnchorMiddleTop{0.5f, 1};
const CCPoint CCPoint::AnchorMiddleBottom{0.5f, 0};
const CCSize CCSize::Zero{0, 0};
const CCRect CCRect::Zero{0, 0, 0, 0};
const CCBoundingBoxI CCBoundingBoxI::Zero{0, 0, 0, 0};
// Minima at the largest int and maxima at the smallest lose to whatever they are compared with, so
// expanding by (3, 4) gives exactly {3, 4, 3, 4}.
const CCBoundingBoxI CCBoundingBoxI::Null{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};

// ---- CCPoint ----

CCPoint::CCPoint(const Point& p) : X(float(p.X)), Y(float(p.Y)) {}
CCPoint::CCPoint(const CCPointI& p) : X(float(p.X)), Y(float(p.Y)) {}
CCPoint::CCPoint(const CCVector2& v) : X(v.X), Y(v.Y) {}
CCPoint::CCPoint(const CCSize& s) : X(s.Width), Y(s.Height) {}

CCPoint operator+(CCPoint a, const CCSize& s) { return {a.X + s.Width, a.Y + s.Height}; }
CCPoint operator-(CCPoint a, const CCSize& s) { return {a.X - s.Width, a.Y - s.Height}; }

float CCPoint::Length() const { return std::sqrt(X * X + Y * Y); }

float CCPoint::Normalize() {
    float length = Length();
    if (length < CCMacros::kFltEpsilon) return 0;
    float inverse = 1 / length;
    X *= inverse;
    Y *= inverse;
    return length;
}

CCPoint CCPoint::Normalize(CCPoint p) { return p * (1 / std::sqrt(p.X * p.X + p.Y * p.Y)); }

// Compares per axis with inclusive limits, so the tolerance is a square and not a circle: (0, 0)
// and (1, 1) match at variance 1 though they are about 1.41 apart.
bool CCPoint::FuzzyEqual(CCPoint a, CCPoint b, float variance) {
    return a.X - variance <= b.X && b.X <= a.X + variance && a.Y - variance <= b.Y && b.Y <= a.Y + variance;
}

CCPoint CCPoint::ForAngle(float angle) { return {std::cos(angle), std::sin(angle)}; }

// The result lies between -pi and pi; atan2 accepts (0, 0) and gives 0 for it.
float CCPoint::ToAngle(CCPoint v) { return std::atan2(v.Y, v.X); }

// Moves the pivot to the origin, rotates, and moves back: (2, 1) about (1, 1) by pi / 2 has the
// offset (1, 0), which turns into (0, 1) and gives (1, 2), up to rounding.
CCPoint CCPoint::RotateByAngle(CCPoint v, CCPoint pivot, float angle) {
    CCPoint r = v - pivot;
    float c = std::cos(angle), s = std::sin(angle);
    return pivot + CCPoint(r.X * c - r.Y * s, r.X * s + r.Y * c);
}

float CCPoint::AngleSigned(CCPoint a, CCPoint b) {
    CCPoint a2 = Normalize(a), b2 = Normalize(b);
    // The cross product is proportional to the sine and the dot product to the cosine, so atan2
    // yields the full signed range: from (1, 0) to (0, 1) is +pi / 2, the reverse -pi / 2. A
    // zero-length argument gives NaN through the unguarded Normalize.
    float angle = std::atan2(a2.X * b2.Y - a2.Y * b2.X, Dot(a2, b2));
    return std::abs(angle) < CCMacros::kFltEpsilon ? 0.0f : angle;
}

float CCPoint::Clamp(float value, float minInclusive, float maxInclusive) {
    // Bounds may come in either order: Clamp(5, 10, 0) still gives 5. A NaN value fails both
    // comparisons below and comes out as the upper bound.
    if (minInclusive > maxInclusive) std::swap(minInclusive, maxInclusive);
    return value < minInclusive ? minInclusive : value < maxInclusive ? value : maxInclusive;
}

CCPoint CCPoint::Clamp(CCPoint p, CCPoint from, CCPoint to) {
    return {Clamp(p.X, from.X, to.X), Clamp(p.Y, from.Y, to.Y)};
}

bool CCPoint::LineIntersect(CCPoint A, CCPoint B, CCPoint C, CCPoint D, float& S, float& T) {
    // Two equal points define no direction, and S and T are left untouched in that case.
    if (A == B || C == D) return false;
    float BAx = B.X - A.X, BAy = B.Y - A.Y;
    float DCx = D.X - C.X, DCy = D.Y - C.Y;
    float ACx = A.X - C.X, ACy = A.Y - C.Y;
    // Cramer's rule for A + S (B - A) = C + T (D - C). With A (0, 0), B (2, 0), C (1, -1), D (1,
    // 1) the numerators are both 2 and denom is 4, so S = T = 0.5 and the lines meet at (1, 0).
    S = ACy * DCx - ACx * DCy;
    T = BAx * ACy - BAy * ACx;
    float denom = BAx * DCy - BAy * DCx;
    // A zero denominator means parallel directions, where dividing would give infinities or NaN. A
    // zero numerator then tells that the two lines coincide.
    if (denom == 0) return S == 0 || T == 0;
    S /= denom;
    T /= denom;
    return true;
}

bool CCPoint::SegmentIntersect(CCPoint A, CCPoint B, CCPoint C, CCPoint D) {
    float S = 0, T = 0;
    return LineIntersect(A, B, C, D, S, T) && S >= 0 && S <= 1 && T >= 0 && T <= 1;
}

CCPoint CCPoint::IntersectPoint(CCPoint A, CCPoint B, CCPoint C, CCPoint D) {
    float S = 0, T = 0;
    // The lines are taken as infinite, so the point may lie outside both segments. Zero is also
    // the answer when there is no intersection; call LineIntersect to tell that from a crossing at
    // the origin.
    if (LineIntersect(A, B, C, D, S, T)) return A + (B - A) * S;
    return Zero;
}

CCPoint CCPoint::FromSize(const CCSize& s) { return {s.Width, s.Height}; }

CCPoint::operator CCVector2() const { return {X, Y}; }
CCVector3 CCPoint::ToVector3() const { return {X, Y, 0}; }

int32_t CCPoint::GetHashCode() const { return HashSum({X, Y}); }

std::string CCPoint::ToString() const { return fmt::format("CCPoint : (x={}, y={})", X, Y); }

// ---- CCSize ----

CCSize CCSize::Clamp(CCSize max) const { return {std::min(Width, max.Width), std::min(Height, max.Height)}; }

float CCSize::Diagonal() const { return std::sqrt(Width * Width + Height * Height); }

CCRect CCSize::AsRect() const { return CCRect(*this); }

int32_t CCSize::GetHashCode() const { return HashSum({Width, Height}); }

std::string CCSize::ToString() const { return fmt::format("{} x {}", Width, Height); }

// ---- CCRect ----

CCRect CCRect::Union(const CCRect& r) const {
    // An empty rectangle still counts by its position: Zero united with {5, 5, 1, 1} gives {0, 0,
    // 6, 6}.
    float minX = std::min(MinX(), r.MinX()), minY = std::min(MinY(), r.MinY());
    float maxX = std::max(MaxX(), r.MaxX()), maxY = std::max(MaxY(), r.MaxY());
    return {minX, minY, maxX - minX, maxY - minY};
}

CCRect CCRect::Intersection(const CCRect& r) const {
    // Without this test separated rectangles would get a negative size: x ranges 0 to 2 and 5 to 6
    // would give a width of 2 - 5 = -3.
    if (!IntersectsRect(r)) return Zero;
    float left = std::max(MinX(), r.MinX()), right = std::min(MaxX(), r.MaxX());
    float bottom = std::max(MinY(), r.MinY()), top = std::min(MaxY(), r.MaxY());
    return {left, bottom, right - left, top - bottom};
}

bool CCRect::IntersectsRect(const CCRect& r) const {
    return !(MaxX() < r.MinX() || r.MaxX() < MinX() || MaxY() < r.MinY() || r.MaxY() < MinY());
}

bool CCRect::ContainsPoint(float x, float y) const {
    return MinX() <= x && x <= MaxX() && MinY() <= y && y <= MaxY();
}

bool CCRect::ContainsPoint(const CCRect& rect, CCPoint& point) {
    // Left as NaN, the coordinate would fail its comparisons and the point would count as outside.
    if (std::isnan(point.X)) point.X = 0;
    if (std::isnan(point.Y)) point.Y = 0;
    return rect.ContainsPoint(point);
}

int32_t CCRect::GetHashCode() const { return HashSum({Origin.X, Origin.Y, Size.Width, Size.Height}); }

std::string CCRect::ToString() const {
    return fmt::format("CCRect : (x={}, y={}, width={}, height={})", Origin.X, Origin.Y, Size.Width,
                       Size.Height);
}

// ---- Integer types ----

namespace {

// Keeps the low 32 bits, so 2147483648 becomes -2147483648. Callers widen to 64 bits before the
// arithmetic, because signed overflow in 32 bits is undefined.
int32_t Wrap(int64_t value) { return int32_t(uint32_t(uint64_t(value))); }

}  // namespace

int32_t CCPointI::DistanceSQ(CCPointI p) const {
    int32_t dx = Wrap(int64_t(X) - p.X), dy = Wrap(int64_t(Y) - p.Y);
    return Wrap(int64_t(dx) * dx + int64_t(dy) * dy);
}

// The fraction is cut off, not rounded: an offset of (3, 3) has the square 18 and gives 4.
int32_t CCPointI::Distance(CCPointI p) const { return int32_t(std::sqrt(double(DistanceSQ(p)))); }

CCPointI operator+(CCPointI a, CCPointI b) { return {Wrap(int64_t(a.X) + b.X), Wrap(int64_t(a.Y) + b.Y)}; }
CCPointI operator-(CCPointI a, CCPointI b) { return {Wrap(int64_t(a.X) - b.X), Wrap(int64_t(a.Y) - b.Y)}; }
// Widening first matters for INT32_MIN, whose negation does not fit in 32 bits and wraps back to
// INT32_MIN.
CCPointI CCPointI::operator-() const { return {Wrap(-int64_t(X)), Wrap(-int64_t(Y))}; }

// Grows the box to hold the square around the circle: Null with (5, 5) and radius 2 becomes {3, 3,
// 7, 7}.
void CCBoundingBoxI::ExpandToCircle(int32_t x, int32_t y, int32_t radius) {
    MinX = std::min(MinX, x - radius);
    MinY = std::min(MinY, y - radius);
    MaxX = std::max(MaxX, x + radius);
    MaxY = std::max(MaxY, y + radius);
}

void CCBoundingBoxI::ExpandToPoint(int32_t x, int32_t y) { ExpandToCircle(x, y, 0); }

// Expanding by Null changes nothing, since its bounds lose to those already here.
void CCBoundingBoxI::ExpandToRect(const CCBoundingBoxI& r) {
    MinX = std::min(MinX, r.MinX);
    MinY = std::min(MinY, r.MinY);
    MaxX = std::max(MaxX, r.MaxX);
    MaxY = std::max(MaxY, r.MaxY);
}

void CCBoundingBoxI::SetLerp(const CCBoundingBoxI& a, const CCBoundingBoxI& b, float ratio) {
    // The cast truncates toward zero: halfway from 0 to 5 is 2, and from 0 to -5 is -2. The ratio
    // is not clamped, so values outside 0 to 1 extrapolate.
    auto lerp = [ratio](int32_t x, int32_t y) { return int32_t(float(x) + float(y - x) * ratio); };
    // A bound is computed from the same bound of a and b alone, so either argument may be this
    // very box.
    MinX = lerp(a.MinX, b.MinX);
    MinY = lerp(a.MinY, b.MinY);
    MaxX = lerp(a.MaxX, b.MaxX);
    MaxY = lerp(a.MaxY, b.MaxY);
}

CCBoundingBoxI CCBoundingBoxI::Transform(const CCAffineTransform& m) const {
    // Equal indices pair up into the four corners. All four are needed, because under a rotation
    // any of them may become an extreme.
    int32_t xs[4] = {MinX, MaxX, MinX, MaxX}, ys[4] = {MinY, MinY, MaxY, MaxY};
    // Starting from Null keeps the result tight; starting from Zero would pull the origin into the
    // box.
    CCBoundingBoxI out = Null;
    for (int i = 0; i < 4; ++i) {
        m.Transform(xs[i], ys[i]);
        out.ExpandToPoint(xs[i], ys[i]);
    }
    return out;
}

}  // namespace actions
