#pragma once
// Small vector and affine-transform helpers for building the models. Points are transformed as
// row vectors like the game's matrices: Then(a, b) applies a first, then b.
#include <cmath>

namespace datagen {

constexpr float Pi = 3.14159265358979f;

struct Vec2 {
    float x = 0, y = 0;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
};

inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
inline float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline float Length(Vec3 a) { return std::sqrt(Dot(a, a)); }
inline Vec3 Normalized(Vec3 a)
{
    float l = Length(a);
    return l > 0 ? a * (1.0f / l) : Vec3{0, 1, 0};
}

// p' = p * M + t, with M stored by rows (row vectors, as the game's matrices).
struct Transform {
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vec3 t;

    Vec3 Point(Vec3 p) const
    {
        return {p.x * m[0][0] + p.y * m[1][0] + p.z * m[2][0] + t.x, p.x * m[0][1] + p.y * m[1][1] + p.z * m[2][1] + t.y,
                p.x * m[0][2] + p.y * m[1][2] + p.z * m[2][2] + t.z};
    }
    Vec3 Direction(Vec3 d) const
    {
        return {d.x * m[0][0] + d.y * m[1][0] + d.z * m[2][0], d.x * m[0][1] + d.y * m[1][1] + d.z * m[2][1],
                d.x * m[0][2] + d.y * m[1][2] + d.z * m[2][2]};
    }
    float Determinant() const
    {
        return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
               m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    }
    // Normals go through the cofactor matrix (the inverse transpose up to a positive factor
    // when the determinant is positive), so non-uniform scales keep them perpendicular.
    Vec3 Normal(Vec3 n) const
    {
        float c[3][3];
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 3; ++k) {
                int r1 = (r + 1) % 3, r2 = (r + 2) % 3, k1 = (k + 1) % 3, k2 = (k + 2) % 3;
                c[r][k] = m[r1][k1] * m[r2][k2] - m[r1][k2] * m[r2][k1];
            }
        Vec3 out{n.x * c[0][0] + n.y * c[1][0] + n.z * c[2][0], n.x * c[0][1] + n.y * c[1][1] + n.z * c[2][1],
                 n.x * c[0][2] + n.y * c[1][2] + n.z * c[2][2]};
        if (Determinant() < 0)
            out = out * -1.0f;
        return Normalized(out);
    }
};

inline Transform Then(const Transform& a, const Transform& b)
{
    Transform r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j];
    r.t = b.Point(a.t);
    return r;
}

inline Transform Identity() { return {}; }
inline Transform Translate(Vec3 v)
{
    Transform r;
    r.t = v;
    return r;
}
inline Transform Translate(float x, float y, float z) { return Translate(Vec3{x, y, z}); }
inline Transform Scale(float x, float y, float z)
{
    Transform r;
    r.m[0][0] = x;
    r.m[1][1] = y;
    r.m[2][2] = z;
    return r;
}
inline Transform Scale(float s) { return Scale(s, s, s); }
// Rotations as the game's matrix helpers build them (left-handed, row vectors).
inline Transform RotateX(float a)
{
    Transform r;
    float c = std::cos(a), s = std::sin(a);
    r.m[1][1] = c;
    r.m[1][2] = s;
    r.m[2][1] = -s;
    r.m[2][2] = c;
    return r;
}
inline Transform RotateY(float a)
{
    Transform r;
    float c = std::cos(a), s = std::sin(a);
    r.m[0][0] = c;
    r.m[0][2] = -s;
    r.m[2][0] = s;
    r.m[2][2] = c;
    return r;
}
inline Transform RotateZ(float a)
{
    Transform r;
    float c = std::cos(a), s = std::sin(a);
    r.m[0][0] = c;
    r.m[0][1] = s;
    r.m[1][0] = -s;
    r.m[1][1] = c;
    return r;
}

// Applies the transforms left to right.
inline Transform Chain(const Transform& a, const Transform& b) { return Then(a, b); }
inline Transform Chain(const Transform& a, const Transform& b, const Transform& c) { return Then(Then(a, b), c); }
inline Transform Chain(const Transform& a, const Transform& b, const Transform& c, const Transform& d)
{
    return Then(Then(Then(a, b), c), d);
}

} // namespace datagen
