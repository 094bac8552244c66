#include "platform/mathx/Matrix.h"

namespace mathx {

Matrix Identity()
{
    Matrix r;
    for (int i = 0; i < 4; ++i)
        r.m[i][i] = 1.0f;
    return r;
}

} // namespace mathx
