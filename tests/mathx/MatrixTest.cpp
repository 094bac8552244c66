/*
 * Checks the matrix and vector maths against values worked out by hand. Vectors are rows here:
 * translation sits in row 3, and Multiply(a, b) applies a before b. The matrix builders are judged
 * largely by sending points through Vec3TransformCoord, which divides by w, so a change there can
 * fail their tests as well. Single elements are compared where the layout itself matters. The
 * tests share no state and can run in any order.
 */
#include "platform/mathx/Matrix.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace mathx;

namespace {

constexpr float Pi = 3.14159265358979f;

// The tolerance is absolute and applies to each component. It absorbs the rounding of Pi / 2,
// whose float cosine is not quite 0. Near 11 neighbouring floats are already about 9.5e-7 apart,
// so the default leaves room for a single step there.
void ExpectVec(const Vector3& v, float x, float y, float z, float tolerance = 1e-6f)
{
    EXPECT_NEAR(v.x, x, tolerance);
    EXPECT_NEAR(v.y, y, tolerance);
    EXPECT_NEAR(v.z, z, tolerance);
}

// Rows 1..4, 5..8, 9..12 and 13..16: no two elements are equal, so a swapped index changes the
// result, and the products stay small enough to be exact in a float.
Matrix Counting()
{
    Matrix a;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            a.m[i][j] = static_cast<float>(4 * i + j + 1);
    return a;
}

} // namespace

TEST(Matrix, MultiplyIsRowTimesColumn)
{
    Matrix a = Counting(), b;
    // b is the transpose of a, so element (i, j) of the product is row i of a times row j of a.
    // With the factors the wrong way round, element (0, 0) would be 1 + 25 + 81 + 169 = 276
    // instead of 30.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            b.m[i][j] = a.m[j][i];
    Matrix r = Multiply(a, b);
    EXPECT_EQ(r.m[0][0], 30.0f);  // 1 + 4 + 9 + 16
    EXPECT_EQ(r.m[0][1], 70.0f);  // 1*5 + 2*6 + 3*7 + 4*8
    EXPECT_EQ(r.m[1][0], 70.0f);
    EXPECT_EQ(r.m[3][3], 846.0f); // 13^2 + 14^2 + 15^2 + 16^2
    Matrix same = Multiply(Identity(), a);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(same.m[i][j], a.m[i][j]);
}

TEST(Matrix, MultiplyAppliesTheFirstMatrixFirst)
{
    Vector3 origin{};
    // Translate then scale: the translation is scaled too.
    ExpectVec(Vec3TransformCoord(origin, Multiply(Translation(1, 2, 3), Scaling(2, 2, 2))), 2, 4, 6);
    // Scale then translate: the origin only moves.
    ExpectVec(Vec3TransformCoord(origin, Multiply(Scaling(2, 2, 2), Translation(1, 2, 3))), 1, 2, 3);
    // Turn then move, as the game places its objects.
    ExpectVec(Vec3TransformCoord({0, 0, 1}, Multiply(RotationY(Pi / 2), Translation(10, 0, 0))), 11, 0, 0);
}

TEST(Matrix, Rotations)
{
    // At 0.5 rad sine and cosine differ and neither is 0 or 1, so a swapped pair or a wrong sign
    // cannot pass as it might at a right angle.
    float a = 0.5f, s = std::sin(a), c = std::cos(a);
    ExpectVec(Vec3TransformCoord({0, 1, 0}, RotationX(a)), 0, c, s);
    ExpectVec(Vec3TransformCoord({0, 0, 1}, RotationY(a)), s, 0, c);
    ExpectVec(Vec3TransformCoord({1, 0, 0}, RotationZ(a)), c, s, 0);
    ExpectVec(Vec3TransformCoord({0, 0, 1}, RotationY(Pi / 2)), 1, 0, 0);
    ExpectVec(Vec3TransformCoord({1, 0, 0}, RotationY(Pi / 2)), 0, 0, -1);
    Matrix t = Translation(7, 8, 9);
    EXPECT_EQ(t.m[3][0], 7.0f);
    EXPECT_EQ(t.m[3][1], 8.0f);
    EXPECT_EQ(t.m[3][2], 9.0f);
    ExpectVec(Vec3TransformCoord({1, 1, 1}, Scaling(2, 3, 4)), 2, 3, 4);
}

TEST(Matrix, LookAtLH)
{
    // Straight down +z from z = -10: the identity moved back by 10.
    Matrix v = LookAtLH({0, 0, -10}, {0, 0, 0}, {0, 1, 0});
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(v.m[i][j], (i == 3 && j == 2) ? 10.0f : (i == j ? 1.0f : 0.0f)) << i << "," << j;

    // From +x towards the origin: world +z is to the right, the origin 5 ahead.
    Matrix side = LookAtLH({5, 0, 0}, {0, 0, 0}, {0, 1, 0});
    // Looking along -x with y up, the right-hand axis is up x forward = +z. The point lies (-5, 0,
    // 1) from the eye, which gives 1 to the right and 5 ahead.
    ExpectVec(Vec3TransformCoord({0, 0, 1}, side), 1, 0, 5);
    ExpectVec(Vec3TransformCoord({0, 3, 0}, side), 0, 3, 5);

    // An up vector of any length that is not perpendicular to the view is made so.
    Matrix tilted = LookAtLH({0, 0, 0}, {0, 0, 1}, {0, 10, 5});
    ExpectVec(Vec3TransformCoord({0, 1, 0}, tilted), 0, 1, 0);
}

TEST(Matrix, PerspectiveFovLH)
{
    // The range 1..11 makes the depth scale 11 / 10. With w = z, depth is (1.1 z - 1.1) / z: 0 at
    // z = 1, and 11 / 11 = 1 at z = 11.
    Matrix p = PerspectiveFovLH(Pi / 2, 2.0f, 1.0f, 11.0f);
    EXPECT_NEAR(p.m[1][1], 1.0f, 1e-6f); // cot 45 degrees
    EXPECT_NEAR(p.m[0][0], 0.5f, 1e-6f); // over the aspect
    EXPECT_FLOAT_EQ(p.m[2][2], 1.1f);    // 11 / 10
    EXPECT_FLOAT_EQ(p.m[3][2], -1.1f);   // -1 * 11 / 10
    EXPECT_EQ(p.m[2][3], 1.0f);
    EXPECT_EQ(p.m[3][3], 0.0f);
    // The near plane at depth 0, the far plane at 1, the frustum's right edge at x 1.
    ExpectVec(Vec3TransformCoord({0, 0, 1}, p), 0, 0, 0);
    ExpectVec(Vec3TransformCoord({0, 0, 11}, p), 0, 0, 1);
    ExpectVec(Vec3TransformCoord({2, 1, 1}, p), 1, 1, 0);
}

TEST(Matrix, OrthoLH)
{
    Matrix o = OrthoLH(1024, 768, 0, 1);
    ExpectVec(Vec3TransformCoord({512, 384, 0}, o), 1, 1, 0);
    ExpectVec(Vec3TransformCoord({-512, -384, 1}, o), -1, -1, 1);
    // Depth is (z - 2) / (6 - 2), hence the scale 0.25 and the offset -0.5. No division by z is
    // involved, so depth stays linear.
    Matrix deep = OrthoLH(4, 4, 2, 6);
    EXPECT_FLOAT_EQ(deep.m[2][2], 0.25f);
    EXPECT_FLOAT_EQ(deep.m[3][2], -0.5f);
    ExpectVec(Vec3TransformCoord({0, 0, 2}, deep), 0, 0, 0);
    ExpectVec(Vec3TransformCoord({0, 0, 6}, deep), 0, 0, 1);
}

TEST(Vector, NormalizeKeepsZeroAndScalesTheRest)
{
    Vector3 zero = Vec3Normalize({0, 0, 0});
    EXPECT_EQ(zero.x, 0.0f);
    EXPECT_EQ(zero.y, 0.0f);
    EXPECT_EQ(zero.z, 0.0f);
    Vector3 n = Vec3Normalize({3, 0, -4});
    EXPECT_FLOAT_EQ(n.x, 0.6f);
    EXPECT_EQ(n.y, 0.0f);
    EXPECT_FLOAT_EQ(n.z, -0.8f);
    // The squared length, 1e-20, still fits a float, so a cut-off that treats small vectors as
    // zero would fail here.
    Vector3 tiny = Vec3Normalize({1e-10f, 0, 0});
    EXPECT_FLOAT_EQ(tiny.x, 1.0f);
}

TEST(Vector, TransformCoordDividesByW)
{
    Matrix half = Identity();
    half.m[3][3] = 2.0f;
    ExpectVec(Vec3TransformCoord({2, 4, 6}, half), 1, 2, 3);
    Matrix projective = Translation(1, 1, 1);
    // At x = 3, w is 4: x becomes (3 + 1) / 4 = 1, while y and z become 1 / 4.
    projective.m[0][3] = 1.0f; // w = x + 1
    ExpectVec(Vec3TransformCoord({3, 0, 0}, projective), 1, 0.25f, 0.25f);
}

TEST(Vector, CrossAndDot)
{
    Vector3 x{1, 0, 0}, y{0, 1, 0};
    ExpectVec(Vec3Cross(x, y), 0, 0, 1);
    ExpectVec(Vec3Cross(y, x), 0, 0, -1);
    EXPECT_EQ(Vec3Dot({1, 2, 3}, {4, 5, 6}), 32.0f);
    EXPECT_EQ(Vec3Length({2, 3, 6}), 7.0f);
}
