/*
 * Builds 4 x 4 transforms and supplies the 3-vector arithmetic they rest on. Most builders start
 * from Identity and overwrite just the cells that differ, while Multiply and PerspectiveFovLH fill
 * a zeroed Matrix. No function here keeps state or writes to its arguments: results are built in
 * locals and returned by value, so a result may be assigned over its own operand.
 */
#include "platform/mathx/Matrix.h"

#include <cmath>

namespace mathx {

Matrix Identity()
{
    Matrix r;
    for (int i = 0; i < 4; ++i)
        r.m[i][i] = 1.0f;
    return r;
}

Matrix Multiply(const Matrix& a, const Matrix& b)
{
    Matrix r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            r.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j] + a.m[i][3] * b.m[3][j];
    return r;
}

Matrix RotationX(float angle)
{
    float s = std::sin(angle), c = std::cos(angle);
    Matrix r = Identity();
    r.m[1][1] = c;
    r.m[1][2] = s;
    r.m[2][1] = -s;
    r.m[2][2] = c;
    return r;
}

Matrix RotationY(float angle)
{
    float s = std::sin(angle), c = std::cos(angle);
    Matrix r = Identity();
    r.m[0][0] = c;
    r.m[0][2] = -s;
    r.m[2][0] = s;
    r.m[2][2] = c;
    return r;
}

Matrix RotationZ(float angle)
{
    float s = std::sin(angle), c = std::cos(angle);
    Matrix r = Identity();
    r.m[0][0] = c;
    r.m[0][1] = s;
    r.m[1][0] = -s;
    r.m[1][1] = c;
    return r;
}

Matrix Scaling(float x, float y, float z)
{
    Matrix r = Identity();
    r.m[0][0] = x;
    r.m[1][1] = y;
    r.m[2][2] = z;
    return r;
}

Matrix Translation(float x, float y, float z)
{
    Matrix r = Identity();
    r.m[3][0] = x;
    r.m[3][1] = y;
    r.m[3][2] = z;
    return r;
}

Matrix LookAtLH(const Vector3& eye, const Vector3& at, const Vector3& up)
{
    Vector3 zAxis = Vec3Normalize(Vec3Subtract(at, eye));
    // Needs an up that is not parallel to the view direction: a zero cross product normalises to
    // zero and leaves the x and y columns empty.
    Vector3 xAxis = Vec3Normalize(Vec3Cross(up, zAxis));
    Vector3 yAxis = Vec3Cross(zAxis, xAxis);
    Matrix r = Identity();
    const Vector3* axes[3] = {&xAxis, &yAxis, &zAxis};
    // Each axis fills a column, so a row vector times r yields its dot products with the axes, and
    // row 3 moves the eye to the origin. With eye (0, 0, -5), at (0, 0, 0) and up +y, m[3][2] is
    // 5, so the world origin lands at depth 5.
    for (int j = 0; j < 3; ++j) {
        r.m[0][j] = axes[j]->x;
        r.m[1][j] = axes[j]->y;
        r.m[2][j] = axes[j]->z;
        r.m[3][j] = -Vec3Dot(*axes[j], eye);
    }
    return r;
}

Matrix PerspectiveFovLH(float fovY, float aspect, float zn, float zf)
{
    float ys = 1.0f / std::tan(fovY / 2.0f);
    Matrix r;
    r.m[0][0] = ys / aspect;
    r.m[1][1] = ys;
    // With zn 1 and zf 101 the depth terms are 1.01 and -1.01, and m[2][3] copies z into w: z = 1
    // gives 0 / 1 = 0, z = 101 gives 101 / 101 = 1.
    r.m[2][2] = zf / (zf - zn);
    r.m[2][3] = 1.0f;
    r.m[3][2] = -zn * zf / (zf - zn);
    return r;
}

Matrix OrthoLH(float w, float h, float zn, float zf)
{
    Matrix r = Identity();
    r.m[0][0] = 2.0f / w;
    r.m[1][1] = 2.0f / h;
    r.m[2][2] = 1.0f / (zf - zn);
    r.m[3][2] = zn / (zn - zf);
    return r;
}

Vector3 Vec3Add(const Vector3& a, const Vector3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vector3 Vec3Subtract(const Vector3& a, const Vector3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vector3 Vec3Scale(const Vector3& v, float s) { return {v.x * s, v.y * s, v.z * s}; }
float Vec3Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

Vector3 Vec3Cross(const Vector3& a, const Vector3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float Vec3Length(const Vector3& v) { return std::sqrt(Vec3Dot(v, v)); }

Vector3 Vec3Normalize(const Vector3& v)
{
    float length = Vec3Length(v);
    // Avoids 0 / 0, which would spread NaN through any matrix built from the result.
    if (length == 0.0f)
        return {};
    return {v.x / length, v.y / length, v.z / length};
}

Vector3 Vec3TransformCoord(const Vector3& v, const Matrix& m)
{
    // A perspective matrix makes w the view-space z, so points need a nonzero z there; the other
    // builders leave w at 1.
    float w = v.x * m.m[0][3] + v.y * m.m[1][3] + v.z * m.m[2][3] + m.m[3][3];
    return {(v.x * m.m[0][0] + v.y * m.m[1][0] + v.z * m.m[2][0] + m.m[3][0]) / w,
            (v.x * m.m[0][1] + v.y * m.m[1][1] + v.z * m.m[2][1] + m.m[3][1]) / w,
            (v.x * m.m[0][2] + v.y * m.m[1][2] + v.z * m.m[2][2] + m.m[3][2]) / w};
}

} // namespace mathx
