/*
 * Gives vectors of three sizes one common set of arithmetic, and adds integer points and
 * rectangles for pixel-like coordinates. Each vector type derives from VectorOps with itself as
 * the parameter and supplies Components and FromComponents; the base unpacks to an array, works on
 * each component and packs the result again. What depends on the size, such as transforms and the
 * cross product, stays in the vector type. Operations return new values; the in-place ones are the
 * member Normalize and the rectangle's setters, Inflate and Offset. Rectangles are half-open, and
 * their tests and combinations build on the same four edges.
 */
#pragma once
// Float vectors of two, three and four components, and the integer Point and
// Rectangle (whose y counts downward, unlike CCRect). Right-handed, y up,
// looking along -z; vectors are rows: vector x matrix.

#include "actions/math_helper.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace actions {

// Matrix and CCQuaternion appear below only as references, so declarations are enough here. Point
// is declared early because CCVector2 names it as a return type before its definition.
class Matrix;
struct CCQuaternion;
struct Point;

// The operations every vector shares, written once over its components.
template <class V, int N>
struct VectorOps {  // NOLINT(bugprone-crtp-constructor-accessibility): no state; the vectors stay aggregates
    using Array = std::array<float, N>;
    // The function receives the component and its index; the result is built in a separate array,
    // so the argument is never changed.
    template <class F>
    static V Map(const V& a, F f) {
        Array x = a.Components(), out{};
        for (int i = 0; i < N; ++i) out[i] = f(x[i], i);
        return V::FromComponents(out);
    }
    // Pairs components by position, x with x and so on. Argument order matters for the callers
    // that subtract, divide or interpolate.
    template <class F>
    static V Zip(const V& a, const V& b, F f) {
        Array x = a.Components(), y = b.Components(), out{};
        for (int i = 0; i < N; ++i) out[i] = f(x[i], y[i]);
        return V::FromComponents(out);
    }

    friend V operator+(const V& a, const V& b) {
        return Zip(a, b, [](float x, float y) { return x + y; });
    }
    friend V operator-(const V& a, const V& b) {
        return Zip(a, b, [](float x, float y) { return x - y; });
    }
    friend V operator*(const V& a, const V& b) {
        return Zip(a, b, [](float x, float y) { return x * y; });
    }
    // Works per component and does not throw on zero: following IEEE floats, 1 / 0 gives infinity
    // and 0 / 0 gives a NaN.
    friend V operator/(const V& a, const V& b) {
        return Zip(a, b, [](float x, float y) { return x / y; });
    }
    friend V operator*(const V& a, float f) {
        return Map(a, [f](float x, int) { return x * f; });
    }
    friend V operator*(float f, const V& a) { return a * f; }
    friend V operator/(const V& a, float divider) {
        // One division and N multiplications; the last bit can differ from dividing each
        // component. With a divider of 0, k is infinite, so (1, 0) becomes infinity and NaN.
        float k = 1 / divider;
        return a * k;
    }
    friend V operator-(const V& a) {
        return Map(a, [](float x, int) { return -x; });
    }
    // Exact comparison with no tolerance: 0 equals -0, and a vector holding a NaN is not equal
    // even to itself.
    friend bool operator==(const V& a, const V& b) { return a.Components() == b.Components(); }

    static V Add(const V& a, const V& b) { return a + b; }
    static V Subtract(const V& a, const V& b) { return a - b; }
    static V Negate(const V& a) { return -a; }
    static V Multiply(const V& a, const V& b) { return a * b; }
    static V Multiply(const V& a, float f) { return a * f; }
    static V Divide(const V& a, const V& b) { return a / b; }
    static V Divide(const V& a, float f) { return a / f; }
    static float Dot(const V& a, const V& b) {
        Array x = a.Components(), y = b.Components();
        float sum = 0;
        for (int i = 0; i < N; ++i) sum += x[i] * y[i];
        return sum;
    }
    // Saves the square root, so it is the cheaper choice for comparing lengths. For (3, 4) this is
    // 25 and Length gives 5.
    float LengthSquared() const { return Dot(Self(), Self()); }
    float Length() const { return std::sqrt(LengthSquared()); }
    static float Distance(const V& a, const V& b) { return (a - b).Length(); }
    static float DistanceSquared(const V& a, const V& b) { return (a - b).LengthSquared(); }
    // No guard: a zero vector gives non-numbers.
    static V Normalize(const V& a) { return a * (1 / a.Length()); }
    // Calls the static overload, which returns a new vector, and then assigns over the whole
    // derived object. The cast is needed because the components live in V, not in this base.
    void Normalize() { static_cast<V&>(*this) = Normalize(Self()); }
    // A comparison with a NaN is false, so if either component is a NaN, here and in Max, the one
    // from b is taken.
    static V Min(const V& a, const V& b) {
        return Zip(a, b, [](float x, float y) { return x < y ? x : y; });
    }
    static V Max(const V& a, const V& b) {
        return Zip(a, b, [](float x, float y) { return x > y ? x : y; });
    }
    // Each component has its own limits, so clamping can change the vector's direction.
    static V Clamp(const V& value, const V& min, const V& max) {
        Array v = value.Components(), lo = min.Components(), hi = max.Components(), out{};
        for (int i = 0; i < N; ++i) out[i] = MathHelper::Clamp(v[i], lo[i], hi[i]);
        return V::FromComponents(out);
    }
    static V Lerp(const V& a, const V& b, float t) {
        return Zip(a, b, [t](float x, float y) { return MathHelper::Lerp(x, y, t); });
    }
    static V LerpPrecise(const V& a, const V& b, float t) {
        return Zip(a, b, [t](float x, float y) { return MathHelper::LerpPrecise(x, y, t); });
    }
    static V SmoothStep(const V& a, const V& b, float t) {
        return Zip(a, b, [t](float x, float y) { return MathHelper::SmoothStep(x, y, t); });
    }
    // The same two weights, a1 and a2, apply to every component, so the result is a single point
    // relative to the three given ones.
    static V Barycentric(const V& v1, const V& v2, const V& v3, float a1, float a2) {
        Array x = v1.Components(), y = v2.Components(), z = v3.Components(), out{};
        for (int i = 0; i < N; ++i) out[i] = MathHelper::Barycentric(x[i], y[i], z[i], a1, a2);
        return V::FromComponents(out);
    }
    static V CatmullRom(const V& v1, const V& v2, const V& v3, const V& v4, float amount) {
        Array a = v1.Components(), b = v2.Components(), c = v3.Components(), d = v4.Components(), out{};
        for (int i = 0; i < N; ++i) out[i] = MathHelper::CatmullRom(a[i], b[i], c[i], d[i], amount);
        return V::FromComponents(out);
    }
    // Values and tangents alternate in the parameter list: start, start tangent, end, end tangent.
    // All four are vectors of the same type, so the compiler cannot notice a swapped pair.
    static V Hermite(const V& v1, const V& t1, const V& v2, const V& t2, float amount) {
        Array a = v1.Components(), b = t1.Components(), c = v2.Components(), d = t2.Components(), out{};
        for (int i = 0; i < N; ++i) out[i] = MathHelper::Hermite(a[i], b[i], c[i], d[i], amount);
        return V::FromComponents(out);
    }

private:
    // Valid only because V derives from VectorOps<V, N>. A type that named another type as V would
    // make this cast undefined.
    const V& Self() const { return static_cast<const V&>(*this); }
};

// The base relies on Components and FromComponents using the same order and exactly N elements; a
// new component has to be added to both and to N.
struct CCVector2 : VectorOps<CCVector2, 2> {
    float X = 0, Y = 0;
    constexpr CCVector2() = default;
    constexpr CCVector2(float x, float y) : X(x), Y(y) {}
    // Explicit, so a plain number does not silently become a vector where one is expected.
    explicit constexpr CCVector2(float v) : X(v), Y(v) {}

    static const CCVector2 Zero, One, UnitX, UnitY;

    std::array<float, 2> Components() const { return {X, Y}; }
    static CCVector2 FromComponents(std::array<float, 2> c) { return {c[0], c[1]}; }

    static CCVector2 Reflect(const CCVector2& vector, const CCVector2& normal);
    static CCVector2 Transform(const CCVector2& position, const Matrix& matrix);
    static CCVector2 Transform(const CCVector2& value, const CCQuaternion& rotation);
    static CCVector2 TransformNormal(const CCVector2& normal, const Matrix& matrix);
    // Array forms: a missing array or a range that does not fit is an error, and nothing is written.
    static void Transform(const std::vector<CCVector2>* source, const Matrix& matrix,
                          std::vector<CCVector2>* destination);
    static void Transform(const std::vector<CCVector2>* source, int sourceIndex, const Matrix& matrix,
                          std::vector<CCVector2>* destination, int destinationIndex, int length);
    static void TransformNormal(const std::vector<CCVector2>* source, const Matrix& matrix,
                                std::vector<CCVector2>* destination);
    Point ToPoint() const;
    int32_t GetHashCode() const;
    std::string ToString() const;
};

struct CCVector3 : VectorOps<CCVector3, 3> {
    float X = 0, Y = 0, Z = 0;
    constexpr CCVector3() = default;
    constexpr CCVector3(float x, float y, float z) : X(x), Y(y), Z(z) {}
    // Lifts a 2D vector into 3D; CCVector4 has a matching constructor for adding w.
    constexpr CCVector3(const CCVector2& v, float z) : X(v.X), Y(v.Y), Z(z) {}
    explicit constexpr CCVector3(float v) : X(v), Y(v), Z(v) {}

    static const CCVector3 Zero, One, UnitX, UnitY, UnitZ, Up, Down, Right, Left, Forward, Backward;

    std::array<float, 3> Components() const { return {X, Y, Z}; }
    static CCVector3 FromComponents(std::array<float, 3> c) { return {c[0], c[1], c[2]}; }

    // Right-handed: UnitX cross UnitY gives (0, 0, 1), and swapping the arguments flips the sign.
    // Parallel vectors, or a zero vector, give zero.
    static CCVector3 Cross(const CCVector3& a, const CCVector3& b) {
        return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
    }
    static CCVector3 Reflect(const CCVector3& vector, const CCVector3& normal);
    static CCVector3 Transform(const CCVector3& position, const Matrix& matrix);
    static CCVector3 Transform(const CCVector3& value, const CCQuaternion& rotation);
    static CCVector3 TransformNormal(const CCVector3& normal, const Matrix& matrix);
    static void Transform(const std::vector<CCVector3>* source, const Matrix& matrix,
                          std::vector<CCVector3>* destination);
    static void Transform(const std::vector<CCVector3>* source, int sourceIndex, const Matrix& matrix,
                          std::vector<CCVector3>* destination, int destinationIndex, int length);
    static void TransformNormal(const std::vector<CCVector3>* source, const Matrix& matrix,
                                std::vector<CCVector3>* destination);
    // Adds first and cuts the fraction afterwards, so (0.2, 0.3, 0.4) gives 0, and reordered
    // components usually share a hash. Use it to sort into buckets, never as proof of equality.
    int32_t GetHashCode() const { return int32_t(X + Y + Z); }
    std::string ToString() const;
};

struct CCVector4 : VectorOps<CCVector4, 4> {
    float X = 0, Y = 0, Z = 0, W = 0;
    constexpr CCVector4() = default;
    constexpr CCVector4(float x, float y, float z, float w) : X(x), Y(y), Z(z), W(w) {}
    constexpr CCVector4(const CCVector3& v, float w) : X(v.X), Y(v.Y), Z(v.Z), W(w) {}
    explicit constexpr CCVector4(float v) : X(v), Y(v), Z(v), W(v) {}

    static const CCVector4 Zero, One, UnitX, UnitY, UnitZ, UnitW;

    std::array<float, 4> Components() const { return {X, Y, Z, W}; }
    static CCVector4 FromComponents(std::array<float, 4> c) { return {c[0], c[1], c[2], c[3]}; }

    static CCVector4 Transform(const CCVector2& position, const Matrix& matrix);  // z 0, w 1
    static CCVector4 Transform(const CCVector3& position, const Matrix& matrix);  // w 1
    static CCVector4 Transform(const CCVector4& vector, const Matrix& matrix);
    static CCVector4 Transform(const CCVector4& value, const CCQuaternion& rotation);
    static void Transform(const std::vector<CCVector4>* source, const Matrix& matrix,
                          std::vector<CCVector4>* destination);
    static void Transform(const std::vector<CCVector4>* source, int sourceIndex, const Matrix& matrix,
                          std::vector<CCVector4>* destination, int destinationIndex, int length);
    int32_t GetHashCode() const { return int32_t(X + Y + Z + W); }
    std::string ToString() const;
};

// Integer pair used both as a position and, in Rectangle, as a size. The arithmetic is per
// component and unchecked, so results must stay within int32_t.
struct Point {
    int32_t X = 0, Y = 0;
    constexpr Point() = default;
    constexpr Point(int32_t x, int32_t y) : X(x), Y(y) {}
    explicit constexpr Point(int32_t v) : X(v), Y(v) {}
    static const Point Zero;

    friend constexpr Point operator+(Point a, Point b) { return {a.X + b.X, a.Y + b.Y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.X - b.X, a.Y - b.Y}; }
    friend constexpr Point operator*(Point a, Point b) { return {a.X * b.X, a.Y * b.Y}; }
    // Integer division cuts towards zero: 7 / 2 is 3 and -7 / 2 is -3. Neither component of b may
    // be 0.
    friend constexpr Point operator/(Point a, Point b) { return {a.X / b.X, a.Y / b.Y}; }
    friend constexpr bool operator==(Point a, Point b) = default;
    // Whole numbers beyond 2^24 in size may be rounded, because a float cannot hold all of them.
    CCVector2 ToVector2() const { return {float(X), float(Y)}; }
    // Swapped coordinates share a hash, and every point with X equal to Y gives 0.
    int32_t GetHashCode() const { return X ^ Y; }
    std::string ToString() const;
};

// Left and top edges are inside, right and bottom edges outside.
struct Rectangle {
    int32_t X = 0, Y = 0, Width = 0, Height = 0;
    constexpr Rectangle() = default;
    constexpr Rectangle(int32_t x, int32_t y, int32_t w, int32_t h) : X(x), Y(y), Width(w), Height(h) {}
    constexpr Rectangle(Point location, Point size)
        : X(location.X), Y(location.Y), Width(size.X), Height(size.Y) {}
    static const Rectangle Empty;

    int32_t Left() const { return X; }
    // The first column outside: {10, 20, 30, 40} has Right 40 and Bottom 60, and its last
    // contained cell is (39, 59).
    int32_t Right() const { return X + Width; }
    int32_t Top() const { return Y; }
    int32_t Bottom() const { return Y + Height; }
    Point Location() const { return {X, Y}; }
    void SetLocation(Point p) {
        X = p.X;
        Y = p.Y;
    }
    Point Size() const { return {Width, Height}; }
    void SetSize(Point p) {
        Width = p.X;
        Height = p.Y;
    }
    // Halving cuts the fraction, so an odd size puts the centre nearer the origin corner: {0, 0,
    // 5, 5} gives (2, 2).
    Point Center() const { return {X + Width / 2, Y + Height / 2}; }
    // True only for the all-zero rectangle. {5, 5, 0, 0} is not empty by this test, although it
    // contains no point.
    bool IsEmpty() const { return X == 0 && Y == 0 && Width == 0 && Height == 0; }

    bool Contains(int32_t x, int32_t y) const { return X <= x && x < X + Width && Y <= y && y < Y + Height; }
    // Keeps the fraction, so 39.9 is still inside a right edge at 40. Mixing an int and a float
    // argument is ambiguous between the two overloads and does not compile.
    bool Contains(float x, float y) const {
        return float(X) <= x && x < float(X + Width) && float(Y) <= y && y < float(Y + Height);
    }
    bool Contains(Point p) const { return Contains(p.X, p.Y); }
    bool Contains(const CCVector2& v) const { return Contains(v.X, v.Y); }
    // The far edges may coincide here, unlike for points, so a rectangle contains itself.
    bool Contains(const Rectangle& r) const {
        return X <= r.X && r.X + r.Width <= X + Width && Y <= r.Y && r.Y + r.Height <= Y + Height;
    }
    // Touching rectangles do not intersect.
    bool Intersects(const Rectangle& r) const {
        // All four comparisons are strict: {0, 0, 10, 10} and {10, 0, 5, 5} share an edge, 10 < 10
        // fails, and the answer is false.
        return r.Left() < Right() && Left() < r.Right() && r.Top() < Bottom() && Top() < r.Bottom();
    }
    static Rectangle Intersect(const Rectangle& a, const Rectangle& b);
    static Rectangle Union(const Rectangle& a, const Rectangle& b);
    void Inflate(int32_t horizontal, int32_t vertical);
    // Fractions are dropped before growing: 1.9 acts as 1, and 0.5 changes nothing.
    void Inflate(float horizontal, float vertical) { Inflate(int32_t(horizontal), int32_t(vertical)); }
    void Offset(int32_t dx, int32_t dy) {
        X += dx;
        Y += dy;
    }
    // Each call cuts its own fraction, so ten offsets of 0.5 leave the rectangle in place. Add up
    // small movements elsewhere and pass the sum.
    void Offset(float dx, float dy) { Offset(int32_t(dx), int32_t(dy)); }
    void Offset(Point p) { Offset(p.X, p.Y); }
    void Offset(const CCVector2& v) { Offset(v.X, v.Y); }
    friend constexpr bool operator==(const Rectangle&, const Rectangle&) = default;
    int32_t GetHashCode() const { return X ^ Y ^ Width ^ Height; }
    std::string ToString() const;
};

}  // namespace actions
