#pragma once
// A 2 x 3 affine transform: (x, y) -> (a x + c y + tx, b x + d y + ty).
// Angles are radians, counter-clockwise.

#include "actions/cc_point.h"

namespace actions {

class CCAffineTransform {
public:
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr CCAffineTransform() = default;
    constexpr CCAffineTransform(float a, float b, float c, float d, float tx, float ty)
        : a(a), b(b), c(c), d(d), tx(tx), ty(ty) {}

    static const CCAffineTransform Identity;

    CCPoint Transform(CCPoint point) const {
        return {a * point.X + c * point.Y + tx, b * point.X + d * point.Y + ty};
    }
    static CCPoint Transform(CCPoint point, const CCAffineTransform& t) { return t.Transform(point); }
    void Transform(float& x, float& y) const;
    void Transform(float x, float y, float& xResult, float& yResult) const;
    void Transform(int32_t& x, int32_t& y) const;  // results truncated toward zero
    static CCSize Transform(CCSize size, const CCAffineTransform& t);
    // The rectangle spanned by the four transformed corners.
    CCRect Transform(const CCRect& rect) const;
    static CCRect Transform(const CCRect& rect, const CCAffineTransform& t) { return t.Transform(rect); }

    // The translation applied before t.
    static CCAffineTransform Translate(const CCAffineTransform& t, float tx, float ty);
    static CCAffineTransform Rotate(const CCAffineTransform& t, float angle);
    static CCAffineTransform Scale(const CCAffineTransform& t, float sx, float sy);
    // t1 first, then t2.
    static CCAffineTransform Concat(const CCAffineTransform& t1, const CCAffineTransform& t2);
    void Concat(const CCAffineTransform& m) { *this = Concat(*this, m); }
    // No test for a zero determinant.
    static CCAffineTransform Invert(const CCAffineTransform& t);

    float TranslationX() const { return tx; }
    float TranslationY() const { return ty; }
    void SetTranslation(float x, float y) {
        tx = x;
        ty = y;
    }
    void ConcatTranslation(float x, float y) {
        tx += x;
        ty += y;
    }
    void ConcatScale(float xScale, float yScale);
    float GetScaleX() const;
    float GetScaleY() const;
    float GetRotationX() const;
    float GetRotation() const { return GetRotationX(); }
    float GetRotationY() const;
    void SetScaleRotation(float scaleX, float scaleY, float angle);
    void SetScale(float scaleX, float scaleY) { SetScaleRotation(scaleX, scaleY, GetRotation()); }
    void SetScaleX(float scaleX);
    void SetScaleY(float scaleY);
    // Keeps both scales and the skew.
    void SetRotation(float rotation);
    void SetLerp(const CCAffineTransform& m1, const CCAffineTransform& m2, float t);
    static void Lerp(const CCAffineTransform& m1, const CCAffineTransform& m2, float t,
                     CCAffineTransform& result) {
        result.SetLerp(m1, m2, t);
    }

    friend constexpr bool operator==(const CCAffineTransform&, const CCAffineTransform&) = default;
    static bool Equal(const CCAffineTransform& t1, const CCAffineTransform& t2) { return t1 == t2; }
};

}  // namespace actions
