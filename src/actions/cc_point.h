/*
 * Declares small value types that are passed and returned mostly by copy, with short operations
 * inline and longer ones in the source file. Integer points, sizes and boxes convert implicitly to
 * their float forms, while points and sizes convert to each other only explicitly. Rectangles
 * store a corner and a size, whereas integer boxes store both corners, which makes growing them a
 * matter of minima and maxima. Most operations return a new value; in-place Normalize, the Expand
 * methods and SetLerp change the object they are called on.
 */
#pragma once
// Two-dimensional value types of the action library: points, sizes and
// rectangles in float, and their integer companions. y points up; angles
// are radians, counter-clockwise.

#include <cstdint>
#include <functional>
#include <string>

namespace actions {

// Forward declarations suffice here, because these types appear below only in declarations until
// they are defined; the bodies that need the vector types are in the source file.
struct CCSize;
struct CCPointI;
struct CCVector2;
struct CCVector3;
struct Point;

struct CCPoint {
    float X = 0, Y = 0;

    constexpr CCPoint() = default;
    constexpr CCPoint(float x, float y) : X(x), Y(y) {}
    explicit CCPoint(const Point& p);
    // Not explicit, so an integer point can be passed wherever a CCPoint is taken by value.
    CCPoint(const CCPointI& p);
    CCPoint(const CCVector2& v);
    explicit CCPoint(const CCSize& s);

    static const CCPoint Zero, AnchorMiddle, AnchorLowerLeft, AnchorUpperLeft, AnchorLowerRight,
        AnchorUpperRight, AnchorMiddleRight, AnchorMiddleLeft, AnchorMiddleTop, AnchorMiddleBottom;

    using ComputationOperationDelegate = std::function<float(float)>;

    friend constexpr CCPoint operator+(CCPoint a, CCPoint b) { return {a.X + b.X, a.Y + b.Y}; }
    friend constexpr CCPoint operator-(CCPoint a, CCPoint b) { return {a.X - b.X, a.Y - b.Y}; }
    friend CCPoint operator+(CCPoint a, const CCSize& s);
    friend CCPoint operator-(CCPoint a, const CCSize& s);
    // Multiplies component by component; use Dot for the scalar product.
    friend constexpr CCPoint operator*(CCPoint a, CCPoint b) { return {a.X * b.X, a.Y * b.Y}; }
    friend constexpr CCPoint operator*(CCPoint a, float f) { return {a.X * f, a.Y * f}; }
    friend constexpr CCPoint operator*(float f, CCPoint a) { return {a.X * f, a.Y * f}; }
    friend constexpr CCPoint operator/(CCPoint a, float f) { return {a.X / f, a.Y / f}; }
    constexpr CCPoint operator-() const { return {-X, -Y}; }
    constexpr CCPoint operator+() const { return *this; }
    // Exact comparison: NaN is unequal even to itself, and 0 equals -0. FuzzyEqual is the choice
    // for computed coordinates.
    friend constexpr bool operator==(CCPoint a, CCPoint b) { return a.X == b.X && a.Y == b.Y; }

    CCPoint Reverse() const { return -*this; }
    CCPoint InvertY() const { return {X, -Y}; }
    CCPoint Offset(float dx, float dy) const { return {X + dx, Y + dy}; }
    CCPoint Sub(CCPoint q) const { return *this - q; }
    // Saves the square root; enough for comparing lengths, provided both sides are squared.
    float LengthSQ() const { return X * X + Y * Y; }
    float LengthSquare() const { return LengthSQ(); }
    float Length() const;
    float DistanceSQ(CCPoint q) const { return (*this - q).LengthSQ(); }
    // Scales the point to unit length and returns its old length; a point
    // shorter than the smallest normal float is left alone and gives 0.
    float Normalize();

    static CCPoint MultiplyComponents(CCPoint a, CCPoint b) { return a * b; }
    static float Distance(CCPoint p, CCPoint q) { return (p - q).Length(); }
    static float Dot(CCPoint p, CCPoint q) { return p.X * q.X + p.Y * q.Y; }
    static float DotProduct(CCPoint p, CCPoint q) { return Dot(p, q); }
    // The z component of the 3D cross product: positive when q lies counter-clockwise of p, as
    // with (1, 0) and (0, 1), which give 1, and 0 when they are parallel.
    static float CrossProduct(CCPoint p, CCPoint q) { return p.X * q.Y - p.Y * q.X; }
    // A quarter turn counter-clockwise: (1, 0) becomes (0, 1). The length is kept.
    static CCPoint Perp(CCPoint p) { return {-p.Y, p.X}; }
    static CCPoint PerpendicularCounterClockwise(CCPoint p) { return Perp(p); }
    static CCPoint PerpendicularClockwise(CCPoint p) { return {p.Y, -p.X}; }
    // The part of p along q. For p (3, 4) and q (2, 0) the factor is 6 / 4 = 1.5, which gives (3,
    // 0). q need not have unit length but must not be zero, or the factor is 0 / 0.
    static CCPoint Project(CCPoint p, CCPoint q) { return q * (Dot(p, q) / Dot(q, q)); }
    // The product of p and q as complex numbers: adds their angles and multiplies their lengths.
    // With q from ForAngle it is a pure rotation.
    static CCPoint Rotate(CCPoint p, CCPoint q) { return {p.X * q.X - p.Y * q.Y, p.X * q.Y + p.Y * q.X}; }
    // Multiplies by the conjugate of q, so it subtracts q's angle. It undoes Rotate exactly, up to
    // rounding, for a unit q; otherwise the result is scaled by the squared length of q.
    static CCPoint Unrotate(CCPoint p, CCPoint q) { return {p.X * q.X + p.Y * q.Y, p.Y * q.X - p.X * q.Y}; }
    static CCPoint Midpoint(CCPoint p, CCPoint q) { return (p + q) * 0.5f; }
    // Weights sum to 1: from 2 to 6 at 0.25 gives 1.5 + 1.5 = 3. alpha is not clamped, so values
    // outside 0 to 1 run past the end points.
    static CCPoint Lerp(CCPoint a, CCPoint b, float alpha) { return b * alpha + a * (1 - alpha); }
    static bool FuzzyEqual(CCPoint a, CCPoint b, float variance);
    static CCPoint ForAngle(float angle);
    static float ToAngle(CCPoint v);
    static CCPoint RotateByAngle(CCPoint v, CCPoint pivot, float angle);
    static float AngleSigned(CCPoint a, CCPoint b);
    static CCPoint Normalize(CCPoint p);  // unguarded: (0, 0) gives non-numbers
    static float Clamp(float value, float minInclusive, float maxInclusive);
    static CCPoint Clamp(CCPoint p, CCPoint from, CCPoint to);
    // Calls del for X first and then Y, since braces fix the order; this matters to a delegate
    // with state. An empty delegate throws std::bad_function_call.
    static CCPoint ComputationOperation(CCPoint p, const ComputationOperationDelegate& del) {
        return {del(p.X), del(p.Y)};
    }
    // Lines AB and CD. S and T are written at once and divided only when the
    // lines cross; parallel lines keep the undivided values.
    static bool LineIntersect(CCPoint A, CCPoint B, CCPoint C, CCPoint D, float& S, float& T);
    static bool SegmentIntersect(CCPoint A, CCPoint B, CCPoint C, CCPoint D);
    static CCPoint IntersectPoint(CCPoint A, CCPoint B, CCPoint C, CCPoint D);
    static CCPoint FromSize(const CCSize& s);
    static bool Equal(CCPoint a, CCPoint b) { return a == b; }

    // Together with the constructor from CCVector2 this allows implicit conversion in both
    // directions.
    operator CCVector2() const;
    CCVector3 ToVector3() const;
    int32_t GetHashCode() const;
    std::string ToString() const;
};

struct CCSize {
    float Width = 0, Height = 0;

    constexpr CCSize() = default;
    constexpr CCSize(float w, float h) : Width(w), Height(h) {}
    explicit CCSize(CCPoint p) : Width(p.X), Height(p.Y) {}

    static const CCSize Zero;

    // Limits from above only: {5, 2} clamped to {3, 4} is {3, 2}, and a negative side stays
    // negative.
    CCSize Clamp(CCSize max) const;
    float Diagonal() const;
    // Swaps the two sides; no sign changes.
    CCSize Inverted() const { return {Height, Width}; }
    CCPoint Center() const { return {Width * 0.5f, Height * 0.5f}; }
    // The word struct declares CCRect here, because its definition comes later and needs CCSize
    // complete.
    struct CCRect AsRect() const;

    friend constexpr CCSize operator*(CCSize s, float f) { return {s.Width * f, s.Height * f}; }
    friend constexpr CCSize operator/(CCSize s, float f) { return {s.Width / f, s.Height / f}; }
    // Adds f to both sides, so this is growth by an amount and not scaling.
    friend constexpr CCSize operator+(CCSize s, float f) { return {s.Width + f, s.Height + f}; }
    friend constexpr CCSize operator-(CCSize s, float f) { return {s.Width - f, s.Height - f}; }
    friend constexpr CCSize operator+(CCSize a, CCSize b) { return {a.Width + b.Width, a.Height + b.Height}; }
    friend constexpr bool operator==(CCSize a, CCSize b) {
        return a.Width == b.Width && a.Height == b.Height;
    }
    static bool Equal(CCSize a, CCSize b) { return a == b; }

    int32_t GetHashCode() const;
    std::string ToString() const;
};

// An axis-aligned rectangle whose edges are derived from Origin and Size on demand. The tests
// assume a size that is not negative: at x 3 with width -2, MaxX is 1, and no x satisfies 3 <= x
// <= 1.
struct CCRect {
    CCPoint Origin;  // the lower-left corner
    CCSize Size;     // never normalised: a negative size stays as it is

    constexpr CCRect() = default;
    constexpr CCRect(float x, float y, float w, float h) : Origin(x, y), Size(w, h) {}
    // Leaves Origin at its default, so the rectangle starts at (0, 0).
    explicit constexpr CCRect(CCSize size) : Size(size) {}

    static const CCRect Zero;

    float MinX() const { return Origin.X; }
    float MinY() const { return Origin.Y; }
    float MaxX() const { return Origin.X + Size.Width; }
    float MaxY() const { return Origin.Y + Size.Height; }
    float MidX() const { return Origin.X + Size.Width * 0.5f; }
    float MidY() const { return Origin.Y + Size.Height * 0.5f; }
    CCPoint Center() const { return Origin + CCPoint(Size.Width * 0.5f, Size.Height * 0.5f); }
    CCPoint UpperRight() const { return {MaxX(), MaxY()}; }
    CCPoint LowerLeft() const { return Origin; }
    // Swaps width and height around a fixed lower-left corner, so the centre moves unless the
    // sides are equal.
    CCRect InvertedSize() const { return {Origin.X, Origin.Y, Size.Height, Size.Width}; }

    CCRect Union(const CCRect& r) const;
    // The overlap; rectangles that only touch give a width or height of 0.
    CCRect Intersection(const CCRect& r) const;
    // Touching edges count as intersecting.
    bool IntersectsRect(const CCRect& r) const;
    static bool IntersetsRect(const CCRect& a, const CCRect& b) { return a.IntersectsRect(b); }
    // Edges count as inside: {0, 0, 2, 2} contains (2, 2). Unlike the static overload, this one
    // leaves the point alone, and a NaN coordinate tests as outside.
    bool ContainsPoint(CCPoint p) const { return ContainsPoint(p.X, p.Y); }
    bool ContainsPoint(float x, float y) const;
    // Replaces a NaN coordinate of the caller's point with 0 before testing.
    static bool ContainsPoint(const CCRect& rect, CCPoint& point);

    friend bool operator==(const CCRect& a, const CCRect& b) {
        return a.Origin == b.Origin && a.Size == b.Size;
    }
    static bool Equal(const CCRect& a, const CCRect& b) { return a == b; }

    int32_t GetHashCode() const;
    std::string ToString() const;
};

// Integer point whose sums, differences and negation wrap around in 32 bits instead of
// overflowing.
struct CCPointI {
    int32_t X = 0, Y = 0;

    constexpr CCPointI() = default;
    constexpr CCPointI(int32_t x, int32_t y) : X(x), Y(y) {}

    int32_t Distance(CCPointI p) const;
    int32_t DistanceSQ(CCPointI p) const;  // with 32-bit wrap-around

    friend CCPointI operator+(CCPointI a, CCPointI b);
    friend CCPointI operator-(CCPointI a, CCPointI b);
    CCPointI operator-() const;
    CCPointI operator+() const { return *this; }
    friend constexpr bool operator==(CCPointI a, CCPointI b) { return a.X == b.X && a.Y == b.Y; }
};

// Integer size. The conversion to float is exact up to 16777216 in magnitude; beyond that, sides
// may be rounded.
struct CCSizeI {
    int32_t Width = 0, Height = 0;
    constexpr CCSizeI() = default;
    constexpr CCSizeI(int32_t w, int32_t h) : Width(w), Height(h) {}
    operator CCSize() const { return {float(Width), float(Height)}; }
};

class CCAffineTransform;

// Inclusive integer bounds. Null is empty: the first expansion turns it into
// the box expanded to.
struct CCBoundingBoxI {
    // The default is the box holding the single point (0, 0), not an empty one. Start from Null
    // when collecting points, or the origin becomes part of the result.
    int32_t MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;

    constexpr CCBoundingBoxI() = default;
    constexpr CCBoundingBoxI(int32_t minx, int32_t miny, int32_t maxx, int32_t maxy)
        : MinX(minx), MinY(miny), MaxX(maxx), MaxY(maxy) {}

    static const CCBoundingBoxI Zero, Null;

    // The difference of the bounds, not the number of integers covered: 0 to 9 gives 9, though ten
    // values lie inside.
    CCSizeI Size() const { return {MaxX - MinX, MaxY - MinY}; }
    void ExpandToCircle(int32_t x, int32_t y, int32_t radius);
    void ExpandToCircle(CCPointI p, int32_t radius) { ExpandToCircle(p.X, p.Y, radius); }
    void ExpandToPoint(int32_t x, int32_t y);
    void ExpandToPoint(CCPointI p) { ExpandToPoint(p.X, p.Y); }
    void ExpandToRect(const CCBoundingBoxI& r);
    // Null contains no point, since no x is both at least INT32_MAX and at most INT32_MIN.
    bool ContainsPoint(int32_t x, int32_t y) const {
        return MinX <= x && x <= MaxX && MinY <= y && y <= MaxY;
    }
    // Bounds are inclusive, so boxes spanning 0 to 3 and 3 to 5 intersect at 3.
    bool Intersects(const CCBoundingBoxI& r) const {
        return MaxX >= r.MinX && r.MaxX >= MinX && MaxY >= r.MinY && r.MaxY >= MinY;
    }
    void SetLerp(const CCBoundingBoxI& a, const CCBoundingBoxI& b, float ratio);
    CCBoundingBoxI Transform(const CCAffineTransform& matrix) const;
    operator CCRect() const { return {float(MinX), float(MinY), float(MaxX - MinX), float(MaxY - MinY)}; }
    friend constexpr bool operator==(const CCBoundingBoxI&, const CCBoundingBoxI&) = default;
};

}  // namespace actions
