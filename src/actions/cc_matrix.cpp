/*
 * Does the matrix arithmetic, builds transforms and projections, and splits a matrix back into
 * scale, rotation and translation. Elementwise operators work on a flat array of 16 floats, while
 * products and loop-built matrices go through the row and column accessors. Builders either patch
 * a copy of Identity, fill in a default all-zero matrix, or list their rows directly, so the
 * starting matrix decides what the untouched cells hold. Axis-angle and yaw-pitch-roll rotations
 * pass through a quaternion and share its one conversion. No state is kept between calls.
 */
#include "actions/cc_matrix.h"

#include "actions/cc_plane.h"
#include "actions/float_hash.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

namespace actions {

// The constexpr constructor and constant arguments give this its value before any run-time
// initializers, so static objects in other files can copy it.
const Matrix Matrix::Identity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

namespace {

std::array<float, 16> Elements(const Matrix& m) { return m.ToFloatArray(); }

// The order must match ToFloatArray, row by row, or the elementwise operators would shuffle cells.
Matrix FromElements(const std::array<float, 16>& e) {
    return {e[0], e[1], e[2],  e[3],  e[4],  e[5],  e[6],  e[7],
            e[8], e[9], e[10], e[11], e[12], e[13], e[14], e[15]};
}

// Applies f to each pair of matching cells. x is a copy that doubles as the result, so neither
// operand changes.
template <class F>
Matrix Zip(const Matrix& a, const Matrix& b, F f) {
    auto x = Elements(a), y = Elements(b);
    for (int i = 0; i < 16; ++i) x[i] = f(x[i], y[i]);
    return FromElements(x);
}

// The tests run in a fixed order, so near 1 with far -5 reports the far plane and not the
// ordering. Passing all three also keeps near - far, a divisor in the projections, from being
// zero.
void CheckPerspective(float near, float far) {
    if (near <= 0) throw std::invalid_argument("nearPlaneDistance <= 0");
    if (far <= 0) throw std::invalid_argument("farPlaneDistance <= 0");
    if (near >= far) throw std::invalid_argument("nearPlaneDistance >= farPlaneDistance");
}

}  // namespace

Matrix::Matrix(const CCVector4& r1, const CCVector4& r2, const CCVector4& r3, const CCVector4& r4)
    : Matrix(r1.X, r1.Y, r1.Z, r1.W, r2.X, r2.Y, r2.Z, r2.W, r3.X, r3.Y, r3.Z, r3.W, r4.X, r4.Y, r4.Z, r4.W) {
}

float& Matrix::operator[](int index) {
    // A table of member addresses gives index access without assuming that separate members can be
    // walked as one array.
    float* rows[16] = {&M11, &M12, &M13, &M14, &M21, &M22, &M23, &M24,
                       &M31, &M32, &M33, &M34, &M41, &M42, &M43, &M44};
    if (index < 0 || index > 15) throw std::out_of_range("matrix index " + std::to_string(index));
    return *rows[index];
}

// Shares the lookup and range check of the other overload. Casting away const is valid even for
// Identity, because the reference is only read.
float Matrix::operator[](int index) const { return const_cast<Matrix&>(*this)[index]; }

// Like the other row setters, this leaves the fourth column as it was.
void Matrix::SetRight(const CCVector3& v) {
    M11 = v.X;
    M12 = v.Y;
    M13 = v.Z;
}
void Matrix::SetUp(const CCVector3& v) {
    M21 = v.X;
    M22 = v.Y;
    M23 = v.Z;
}
void Matrix::SetBackward(const CCVector3& v) {
    M31 = v.X;
    M32 = v.Y;
    M33 = v.Z;
}
void Matrix::SetTranslation(const CCVector3& v) {
    M41 = v.X;
    M42 = v.Y;
    M43 = v.Z;
}
// Overwrites the diagonal only. On a rotated matrix this replaces part of the rotation instead of
// scaling it; to scale an existing transform, multiply by CreateScale.
void Matrix::SetScale(const CCVector3& v) {
    M11 = v.X;
    M22 = v.Y;
    M33 = v.Z;
}

Matrix operator+(const Matrix& a, const Matrix& b) {
    return Zip(a, b, [](float x, float y) { return x + y; });
}
Matrix operator-(const Matrix& a, const Matrix& b) {
    return Zip(a, b, [](float x, float y) { return x - y; });
}
Matrix operator-(const Matrix& a) { return a * -1.0f; }
// Divides cell by cell and is not a product with the inverse. A zero cell in b gives an infinity
// or NaN, so Identity / Identity has NaN off the diagonal.
Matrix operator/(const Matrix& a, const Matrix& b) {
    return Zip(a, b, [](float x, float y) { return x / y; });
}
Matrix operator*(const Matrix& a, float f) {
    auto e = Elements(a);
    for (auto& x : e) x *= f;
    return FromElements(e);
}
// One division and 16 products; the last bit can differ from dividing each cell.
Matrix operator/(const Matrix& a, float divider) { return a * (1 / divider); }

// Each cell is row r of a times column c of b. With row vectors, p * (a * b) equals (p * a) * b,
// which is why a takes effect first and swapping the operands changes the result.
Matrix operator*(const Matrix& a, const Matrix& b) {
    Matrix out;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += a(r, k) * b(k, c);
            out(r, c) = sum;
        }
    }
    return out;
}

Matrix Matrix::Transpose(const Matrix& m) {
    Matrix out;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) out(r, c) = m(c, r);
    }
    return out;
}

// Expands along the first row. The six 2 x 2 minors of rows 3 and 4 are computed once, since each
// one serves two of the four cofactors.
float Matrix::Determinant() const {
    float a = M33 * M44 - M34 * M43, b = M32 * M44 - M34 * M42, c = M32 * M43 - M33 * M42;
    float d = M31 * M44 - M34 * M41, e = M31 * M43 - M33 * M41, f = M31 * M42 - M32 * M41;
    return M11 * (M22 * a - M23 * b + M24 * c) - M12 * (M21 * a - M23 * d + M24 * e) +
           M13 * (M21 * b - M22 * d + M24 * f) - M14 * (M21 * c - M22 * e + M23 * f);
}

Matrix Matrix::Invert(const Matrix& m) {
    // Adjugate from 2 x 2 minors of the lower and upper row pairs.
    float s0 = m.M11 * m.M22 - m.M21 * m.M12, s1 = m.M11 * m.M23 - m.M21 * m.M13;
    float s2 = m.M11 * m.M24 - m.M21 * m.M14, s3 = m.M12 * m.M23 - m.M22 * m.M13;
    float s4 = m.M12 * m.M24 - m.M22 * m.M14, s5 = m.M13 * m.M24 - m.M23 * m.M14;
    float c5 = m.M33 * m.M44 - m.M43 * m.M34, c4 = m.M32 * m.M44 - m.M42 * m.M34;
    float c3 = m.M32 * m.M43 - m.M42 * m.M33, c2 = m.M31 * m.M44 - m.M41 * m.M34;
    float c1 = m.M31 * m.M43 - m.M41 * m.M33, c0 = m.M31 * m.M42 - m.M41 * m.M32;
    // The bracket is the determinant, built from the same minors. If it is zero, k is infinite and
    // the result holds infinities or NaNs; no exception is thrown.
    float k = 1 / (s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0);
    return {(m.M22 * c5 - m.M23 * c4 + m.M24 * c3) * k,  (-m.M12 * c5 + m.M13 * c4 - m.M14 * c3) * k,
            (m.M42 * s5 - m.M43 * s4 + m.M44 * s3) * k,  (-m.M32 * s5 + m.M33 * s4 - m.M34 * s3) * k,
            (-m.M21 * c5 + m.M23 * c2 - m.M24 * c1) * k, (m.M11 * c5 - m.M13 * c2 + m.M14 * c1) * k,
            (-m.M41 * s5 + m.M43 * s2 - m.M44 * s1) * k, (m.M31 * s5 - m.M33 * s2 + m.M34 * s1) * k,
            (m.M21 * c4 - m.M22 * c2 + m.M24 * c0) * k,  (-m.M11 * c4 + m.M12 * c2 - m.M14 * c0) * k,
            (m.M41 * s4 - m.M42 * s2 + m.M44 * s0) * k,  (-m.M31 * s4 + m.M32 * s2 - m.M34 * s0) * k,
            (-m.M21 * c3 + m.M22 * c1 - m.M23 * c0) * k, (m.M11 * c3 - m.M12 * c1 + m.M13 * c0) * k,
            (-m.M41 * s3 + m.M42 * s1 - m.M43 * s0) * k, (m.M31 * s3 - m.M32 * s1 + m.M33 * s0) * k};
}

// Blends cells independently and does not clamp amount. Halfway between rotations is not itself a
// rotation in general: between 0 and 180 degrees about Z, M11 and M22 come out near 0, which
// flattens the shape. Interpolate quaternions where the shape must hold.
Matrix Matrix::Lerp(const Matrix& a, const Matrix& b, float amount) {
    return Zip(a, b, [amount](float x, float y) { return x + (y - x) * amount; });
}

Matrix Matrix::CreateTranslation(float x, float y, float z) {
    Matrix m = Identity;
    m.SetTranslation({x, y, z});
    return m;
}

Matrix Matrix::CreateScale(float x, float y, float z) {
    Matrix m = Identity;
    m.SetScale({x, y, z});
    return m;
}

// A positive angle turns +Y toward +Z: at a quarter turn row 2 becomes about (0, 0, 1).
Matrix Matrix::CreateRotationX(float radians) {
    float c = std::cos(radians), s = std::sin(radians);
    Matrix m = Identity;
    m.M22 = c;
    m.M23 = s;
    m.M32 = -s;
    m.M33 = c;
    return m;
}

// A positive angle turns +Z toward +X, which is why the minus sign sits in M13 here and below the
// diagonal in the X and Z versions.
Matrix Matrix::CreateRotationY(float radians) {
    float c = std::cos(radians), s = std::sin(radians);
    Matrix m = Identity;
    m.M11 = c;
    m.M13 = -s;
    m.M31 = s;
    m.M33 = c;
    return m;
}

// A positive angle turns +X toward +Y: at a quarter turn (1, 0, 0) lands on about (0, 1, 0).
Matrix Matrix::CreateRotationZ(float radians) {
    float c = std::cos(radians), s = std::sin(radians);
    Matrix m = Identity;
    m.M11 = c;
    m.M12 = s;
    m.M21 = -s;
    m.M22 = c;
    return m;
}

// Assumes a unit quaternion, as nothing is normalized here; other lengths give rows that are not
// unit vectors. For Z = W = 0.7071, zz and zw are 0.5, so M11 is 0 and M12 is 1, a quarter turn
// about Z.
Matrix Matrix::CreateFromQuaternion(const CCQuaternion& q) {
    float xx = q.X * q.X, yy = q.Y * q.Y, zz = q.Z * q.Z;
    float xy = q.X * q.Y, zw = q.Z * q.W, zx = q.Z * q.X, yw = q.Y * q.W, yz = q.Y * q.Z, xw = q.X * q.W;
    Matrix m = Identity;
    m.M11 = 1 - 2 * (yy + zz);
    m.M12 = 2 * (xy + zw);
    m.M13 = 2 * (zx - yw);
    m.M21 = 2 * (xy - zw);
    m.M22 = 1 - 2 * (zz + xx);
    m.M23 = 2 * (yz + xw);
    m.M31 = 2 * (zx + yw);
    m.M32 = 2 * (yz - xw);
    m.M33 = 1 - 2 * (yy + xx);
    return m;
}

Matrix Matrix::CreateFromAxisAngle(const CCVector3& axis, float angle) {
    return CreateFromQuaternion(CCQuaternion::CreateFromAxisAngle(axis, angle));
}

Matrix Matrix::CreateFromYawPitchRoll(float yaw, float pitch, float roll) {
    return CreateFromQuaternion(CCQuaternion::CreateFromYawPitchRoll(yaw, pitch, roll));
}

// Builds the inverse of the camera's placement: the camera axes go into columns, which transposes
// the rotation, and the last row moves position to the origin. The view looks along -Z, since z
// points from target back to position. position must differ from target, and up must not be
// parallel to the line between them, or an axis has zero length.
Matrix Matrix::CreateLookAt(const CCVector3& position, const CCVector3& target, const CCVector3& up) {
    CCVector3 z = CCVector3::Normalize(position - target);
    CCVector3 x = CCVector3::Normalize(CCVector3::Cross(up, z));
    CCVector3 y = CCVector3::Cross(z, x);
    return {x.X,
            y.X,
            z.X,
            0,
            x.Y,
            y.Y,
            z.Y,
            0,
            x.Z,
            y.Z,
            z.Z,
            0,
            -CCVector3::Dot(x, position),
            -CCVector3::Dot(y, position),
            -CCVector3::Dot(z, position),
            1};
}

// Keeps the direction of forward exactly and bends up until it is perpendicular. The third row is
// the negated forward because it holds Backward. forward and up must not be parallel, or their
// cross product is zero.
Matrix Matrix::CreateWorld(const CCVector3& position, const CCVector3& forward, const CCVector3& up) {
    CCVector3 x = CCVector3::Cross(forward, up);
    CCVector3 y = CCVector3::Cross(x, forward);
    CCVector3 z = -CCVector3::Normalize(forward);
    x = CCVector3::Normalize(x);
    y = CCVector3::Normalize(y);
    return {CCVector4(x, 0), CCVector4(y, 0), CCVector4(z, 0), CCVector4(position, 1)};
}

Matrix Matrix::CreatePerspectiveFieldOfView(float fieldOfView, float aspectRatio, float near, float far) {
    if (fieldOfView <= 0 || fieldOfView >= 3.1415927f)
        throw std::invalid_argument("fieldOfView <= 0 or >= PI");
    CheckPerspective(near, far);
    // Half the field of view spans the distance from the center to the top edge, so a 90 degree
    // field gives k = 1.
    float k = 1 / std::tan(fieldOfView / 2);
    Matrix m;
    m.M11 = k / aspectRatio;
    m.M22 = k;
    m.M33 = far / (near - far);
    // M34 = -1 puts -z into w, and the later divide by w makes distant things smaller. With near 1
    // and far 3, M33 and M43 are both -1.5: z = -1 gives 0 / 1 = 0 and z = -3 gives 3 / 3 = 1.
    m.M34 = -1;
    m.M43 = near * far / (near - far);
    return m;
}

// width and height are measured at the near plane, so raising near with the same size narrows the
// view.
Matrix Matrix::CreatePerspective(float width, float height, float near, float far) {
    CheckPerspective(near, far);
    Matrix m;
    m.M11 = 2 * near / width;
    m.M22 = 2 * near / height;
    m.M33 = far / (near - far);
    m.M34 = -1;
    m.M43 = near * far / (near - far);
    return m;
}

Matrix Matrix::CreatePerspectiveOffCenter(float left, float right, float bottom, float top, float near,
                                          float far) {
    CheckPerspective(near, far);
    Matrix m;
    m.M11 = 2 * near / (right - left);
    m.M22 = 2 * near / (top - bottom);
    // These shift the center of an asymmetric window. They sit in row 3, so the shift scales with
    // z and survives the divide by w; a symmetric window makes both zero.
    m.M31 = (left + right) / (right - left);
    m.M32 = (top + bottom) / (top - bottom);
    m.M33 = far / (near - far);
    m.M34 = -1;
    m.M43 = near * far / (near - far);
    return m;
}

Matrix Matrix::CreatePerspectiveOffCenter(const Rectangle& v, float near, float far) {
    // The lower edge, Y + Height, is passed as bottom and Y as top, so Y grows downward as in the
    // rectangle and M22 turns negative.
    return CreatePerspectiveOffCenter(float(v.X), float(v.X + v.Width), float(v.Y + v.Height), float(v.Y),
                                      near, far);
}

// M34 stays 0 and M44 is 1, so w is 1 and size does not depend on depth. The arguments are not
// checked: width and height must not be zero, and near must differ from far.
Matrix Matrix::CreateOrthographic(float width, float height, float near, float far) {
    Matrix m;
    m.M11 = 2 / width;
    m.M22 = 2 / height;
    m.M33 = 1 / (near - far);
    m.M43 = near / (near - far);
    m.M44 = 1;
    return m;
}

Matrix Matrix::CreateOrthographicOffCenter(float left, float right, float bottom, float top, float near,
                                           float far) {
    // The sums and quotients are done in double and rounded to float once per cell.
    double l = left, r = right, b = bottom, t = top, n = near, f = far;
    Matrix m;
    m.M11 = float(2.0 / (r - l));
    m.M22 = float(2.0 / (t - b));
    m.M33 = float(1.0 / (n - f));
    // For a viewport of 800 by 600 at the origin, M41 is -1 and M42 is 1, so (0, 0) maps to the
    // top left corner (-1, 1) and (800, 600) to (1, -1).
    m.M41 = float((l + r) / (l - r));
    m.M42 = float((t + b) / (b - t));
    m.M43 = float(n / (n - f));
    m.M44 = 1;
    return m;
}

Matrix Matrix::CreateOrthographicOffCenter(const Rectangle& v, float near, float far) {
    return CreateOrthographicOffCenter(float(v.X), float(v.X + v.Width), float(v.Y + v.Height), float(v.Y),
                                       near, far);
}

namespace {

CCVector3 BillboardDirection(const CCVector3& objectPosition, const CCVector3& cameraPosition,
                             const CCVector3* cameraForward) {
    CCVector3 v = objectPosition - cameraPosition;
    // Closer than 0.01 units the difference is too short to give a reliable direction, so a
    // substitute is used and is returned without normalizing.
    if (v.LengthSquared() < 0.0001f) return cameraForward ? -*cameraForward : CCVector3::Forward;
    return CCVector3::Normalize(v);
}

}  // namespace

Matrix Matrix::CreateBillboard(const CCVector3& objectPosition, const CCVector3& cameraPosition,
                               const CCVector3& cameraUpVector, const CCVector3* cameraForwardVector) {
    CCVector3 v = BillboardDirection(objectPosition, cameraPosition, cameraForwardVector);
    // cameraUpVector must not be parallel to v, or the cross product has no direction. up needs no
    // normalizing when v has unit length, because right is already perpendicular to it.
    CCVector3 right = CCVector3::Normalize(CCVector3::Cross(cameraUpVector, v));
    CCVector3 up = CCVector3::Cross(v, right);
    return {CCVector4(right, 0), CCVector4(up, 0), CCVector4(v, 0), CCVector4(objectPosition, 1)};
}

Matrix Matrix::CreateConstrainedBillboard(const CCVector3& objectPosition, const CCVector3& cameraPosition,
                                          const CCVector3& rotateAxis, const CCVector3* cameraForwardVector,
                                          const CCVector3* objectForwardVector) {
    constexpr float kAlmostParallel = 0.9982547f;
    CCVector3 v = BillboardDirection(objectPosition, cameraPosition, cameraForwardVector);
    CCVector3 reference = v;
    // When the axis nearly lines up with the view direction, their cross product is too small to
    // give a side. The object's own forward is tried next, then a world axis: Right if the axis
    // runs along Forward, Forward otherwise.
    if (std::abs(CCVector3::Dot(rotateAxis, v)) > kAlmostParallel) {
        if (objectForwardVector &&
            std::abs(CCVector3::Dot(rotateAxis, *objectForwardVector)) <= kAlmostParallel) {
            reference = *objectForwardVector;
        } else {
            reference = std::abs(CCVector3::Dot(rotateAxis, CCVector3::Forward)) > kAlmostParallel
                            ? CCVector3::Right
                            : CCVector3::Forward;
        }
    }
    CCVector3 right = CCVector3::Normalize(CCVector3::Cross(rotateAxis, reference));
    CCVector3 forward = CCVector3::Normalize(CCVector3::Cross(right, rotateAxis));
    // rotateAxis is stored unchanged as the up row, so it should have unit length; the turn
    // happens only around it.
    return {CCVector4(right, 0), CCVector4(rotateAxis, 0), CCVector4(forward, 0),
            CCVector4(objectPosition, 1)};
}

// Maps p to p - 2 * (n . p + D) * n. For normal (0, 1, 0) and D = -1, a point at y = 3 goes to 3 -
// 2 * 2 = -1, and points with y = 1 stay put. Normalizing first matters because n enters squared.
Matrix Matrix::CreateReflection(const Plane& value) {
    Plane p = Plane::Normalize(value);
    float n[3] = {p.Normal.X, p.Normal.Y, p.Normal.Z};
    Matrix m = Identity;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) m(i, j) = (i == j ? 1.0f : 0.0f) - 2 * n[i] * n[j];
        m(3, i) = -2 * p.D * n[i];
    }
    return m;
}

// Maps p to k * p - (n . p + D) * light with w = k, so the flat position appears after dividing by
// w. With normal (0, 1, 0), D = 0 and light (1, 2, 0), k is 2 and (0, 3, 0) becomes (-3, 0, 0) / 2
// = (-1.5, 0, 0). A light parallel to the plane makes k zero. The plane need not be normalized,
// since its length cancels in the divide.
Matrix Matrix::CreateShadow(const CCVector3& light, const Plane& plane) {
    float k = CCVector3::Dot(plane.Normal, light);
    float n[3] = {plane.Normal.X, plane.Normal.Y, plane.Normal.Z}, l[3] = {light.X, light.Y, light.Z};
    Matrix m;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) m(i, j) = -n[i] * l[j] + (i == j ? k : 0.0f);
        m(3, i) = -plane.D * l[i];
    }
    m.M44 = k;
    return m;
}

bool Matrix::Decompose(CCVector3& scale, CCQuaternion& rotation, CCVector3& translation) const {
    translation = {M41, M42, M43};
    float xs = M11 * M12 * M13 * M14 < 0 ? -1.0f : 1.0f;
    float ys = M21 * M22 * M23 * M24 < 0 ? -1.0f : 1.0f;
    float zs = M31 * M32 * M33 * M34 < 0 ? -1.0f : 1.0f;
    scale = {xs * std::sqrt(M11 * M11 + M12 * M12 + M13 * M13),
             ys * std::sqrt(M21 * M21 + M22 * M22 + M23 * M23),
             zs * std::sqrt(M31 * M31 + M32 * M32 + M33 * M33)};
    // A zero scale would divide by zero below. scale and translation are already written at this
    // point, so a false result only means that rotation is a placeholder.
    if (scale.X == 0 || scale.Y == 0 || scale.Z == 0) {
        rotation = CCQuaternion::Identity;
        return false;
    }
    // Dividing each row by its scale leaves unit rows for the quaternion conversion.
    Matrix m(M11 / scale.X, M12 / scale.X, M13 / scale.X, 0, M21 / scale.Y, M22 / scale.Y, M23 / scale.Y, 0,
             M31 / scale.Z, M32 / scale.Z, M33 / scale.Z, 0, 0, 0, 0, 1);
    rotation = CCQuaternion::CreateFromRotationMatrix(m);
    return true;
}

std::array<float, 16> Matrix::ToFloatArray() const {
    return {M11, M12, M13, M14, M21, M22, M23, M24, M31, M32, M33, M34, M41, M42, M43, M44};
}

int32_t Matrix::GetHashCode() const {
    // Unsigned addition wraps, where signed overflow would be undefined. The sum ignores position,
    // so matrices with the same values in different cells collide.
    uint32_t sum = 0;
    for (float v : ToFloatArray()) sum += uint32_t(FloatHash(v));
    return int32_t(sum);
}

std::string Matrix::ToString() const {
    // Doubled braces print as single ones, so each row appears inside its own pair.
    return fmt::format(
        "{{M11:{} M12:{} M13:{} M14:{}}} {{M21:{} M22:{} M23:{} M24:{}}} {{M31:{} M32:{} M33:{} M34:{}}} "
        "{{M41:{} M42:{} M43:{} M44:{}}}",
        M11, M12, M13, M14, M21, M22, M23, M24, M31, M32, M33, M34, M41, M42, M43, M44);
}

}  // namespace actions
