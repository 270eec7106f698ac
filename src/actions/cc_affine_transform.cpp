#include "actions/cc_affine_transform.h"

#include "actions/math_helper.h"

#include <algorithm>
#include <cmath>

namespace actions {

const CCAffineTransform CCAffineTransform::Identity{1, 0, 0, 1, 0, 0};

void CCAffineTransform::Transform(float& x, float& y) const {
    float nx = a * x + c * y + tx;
    y = b * x + d * y + ty;
    x = nx;
}

void CCAffineTransform::Transform(float x, float y, float& xResult, float& yResult) const {
    xResult = a * x + c * y + tx;
    yResult = b * x + d * y + ty;
}

void CCAffineTransform::Transform(int32_t& x, int32_t& y) const {
    float fx = float(x), fy = float(y);
    x = int32_t(a * fx + c * fy + tx);
    y = int32_t(b * fx + d * fy + ty);
}

CCSize CCAffineTransform::Transform(CCSize size, const CCAffineTransform& t) {
    double w = size.Width, h = size.Height;
    return {float(double(t.a) * w + double(t.c) * h), float(double(t.b) * w + double(t.d) * h)};
}

CCRect CCAffineTransform::Transform(const CCRect& rect) const {
    CCPoint corners[4] = {
        Transform(CCPoint(rect.MinX(), rect.MinY())), Transform(CCPoint(rect.MaxX(), rect.MinY())),
        Transform(CCPoint(rect.MinX(), rect.MaxY())), Transform(CCPoint(rect.MaxX(), rect.MaxY()))};
    float minX = corners[0].X, maxX = corners[0].X, minY = corners[0].Y, maxY = corners[0].Y;
    for (auto& p : corners) {
        minX = std::min(minX, p.X);
        maxX = std::max(maxX, p.X);
        minY = std::min(minY, p.Y);
        maxY = std::max(maxY, p.Y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

CCAffineTransform CCAffineTransform::Translate(const CCAffineTransform& t, float x, float y) {
    return {t.a, t.b, t.c, t.d, t.tx + t.a * x + t.c * y, t.ty + t.b * x + t.d * y};
}

CCAffineTransform CCAffineTransform::Rotate(const CCAffineTransform& t, float angle) {
    float s = std::sin(angle), k = std::cos(angle);
    return {t.a * k + t.c * s, t.b * k + t.d * s, t.c * k - t.a * s, t.d * k - t.b * s, t.tx, t.ty};
}

CCAffineTransform CCAffineTransform::Scale(const CCAffineTransform& t, float sx, float sy) {
    return {t.a * sx, t.b * sx, t.c * sy, t.d * sy, t.tx, t.ty};
}

CCAffineTransform CCAffineTransform::Concat(const CCAffineTransform& t1, const CCAffineTransform& t2) {
    return {t1.a * t2.a + t1.b * t2.c,           t1.a * t2.b + t1.b * t2.d,
            t1.c * t2.a + t1.d * t2.c,           t1.c * t2.b + t1.d * t2.d,
            t1.tx * t2.a + t1.ty * t2.c + t2.tx, t1.tx * t2.b + t1.ty * t2.d + t2.ty};
}

CCAffineTransform CCAffineTransform::Invert(const CCAffineTransform& t) {
    float k = 1 / (t.a * t.d - t.b * t.c);
    return {
        t.d * k, -t.b * k, -t.c * k, t.a * k, k * (t.c * t.ty - t.d * t.tx), k * (t.b * t.tx - t.a * t.ty)};
}

void CCAffineTransform::ConcatScale(float xScale, float yScale) {
    a *= xScale;
    b *= xScale;
    c *= yScale;
    d *= yScale;
}

float CCAffineTransform::GetScaleX() const { return std::sqrt(a * a + b * b); }
float CCAffineTransform::GetScaleY() const { return std::sqrt(c * c + d * d); }
float CCAffineTransform::GetRotationX() const { return std::atan2(b, a); }
float CCAffineTransform::GetRotationY() const { return std::atan2(-c, d); }

void CCAffineTransform::SetScaleRotation(float scaleX, float scaleY, float angle) {
    float s = std::sin(angle), k = std::cos(angle);
    a = k * scaleX;
    b = s * scaleX;
    c = -s * scaleY;
    d = k * scaleY;
}

void CCAffineTransform::SetScaleX(float scaleX) {
    float r = GetRotationX();
    a = std::cos(r) * scaleX;
    b = std::sin(r) * scaleX;
}

void CCAffineTransform::SetScaleY(float scaleY) {
    float r = GetRotationY();
    c = -std::sin(r) * scaleY;
    d = std::cos(r) * scaleY;
}

void CCAffineTransform::SetRotation(float rotation) {
    float rx = GetRotationX(), ry = GetRotationY(), sx = GetScaleX(), sy = GetScaleY();
    a = sx * std::cos(rotation);
    b = sx * std::sin(rotation);
    c = -sy * std::sin(ry - rx + rotation);
    d = sy * std::cos(ry - rx + rotation);
}

void CCAffineTransform::SetLerp(const CCAffineTransform& m1, const CCAffineTransform& m2, float t) {
    a = MathHelper::Lerp(m1.a, m2.a, t);
    b = MathHelper::Lerp(m1.b, m2.b, t);
    c = MathHelper::Lerp(m1.c, m2.c, t);
    d = MathHelper::Lerp(m1.d, m2.d, t);
    tx = MathHelper::Lerp(m1.tx, m2.tx, t);
    ty = MathHelper::Lerp(m1.ty, m2.ty, t);
}

}  // namespace actions
