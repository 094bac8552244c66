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

} // namespace mathx
