#pragma once
// Row-vector, left-handed 4 x 4 matrices and 3-vectors, with the meaning the game's
// matrix helpers have: a point is a row vector multiplied on the left, translation sits
// in the last row, and Multiply(a, b) applies a first.

namespace mathx {

struct Vector3 {
    float x = 0, y = 0, z = 0;
};

struct Matrix {
    float m[4][4] = {};
};

Matrix Identity();

// a then b: a point p goes to (p a) b.
Matrix Multiply(const Matrix& a, const Matrix& b);

// Angles in radians; RotationX maps +y to (0, cos a, sin a), RotationY maps +z to
// (sin a, 0, cos a), RotationZ maps +x to (cos a, sin a, 0).
Matrix RotationX(float angle);
Matrix RotationY(float angle);
Matrix RotationZ(float angle);
Matrix Scaling(float x, float y, float z);
Matrix Translation(float x, float y, float z);

// The view from eye towards at: z = normalise(at - eye), x = normalise(up x z), y = z x x.
Matrix LookAtLH(const Vector3& eye, const Vector3& at, const Vector3& up);
// Clip depth 0 at zn and 1 at zf; fovY is the vertical field of view, aspect width / height.
Matrix PerspectiveFovLH(float fovY, float aspect, float zn, float zf);
// A w x h box around the view axis onto the clip square, depth zn..zf onto 0..1.
Matrix OrthoLH(float w, float h, float zn, float zf);

Vector3 Vec3Add(const Vector3& a, const Vector3& b);
Vector3 Vec3Subtract(const Vector3& a, const Vector3& b);
Vector3 Vec3Scale(const Vector3& v, float s);
float Vec3Dot(const Vector3& a, const Vector3& b);
Vector3 Vec3Cross(const Vector3& a, const Vector3& b);
float Vec3Length(const Vector3& v);
// The zero vector stays zero.
Vector3 Vec3Normalize(const Vector3& v);
// The point (x, y, z, 1) through m, divided by the resulting w.
Vector3 Vec3TransformCoord(const Vector3& v, const Matrix& m);

} // namespace mathx
