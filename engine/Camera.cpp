#include "engine/Camera.h"

#include "app/LogFile.h"

int Camera::Initialize()
{
    SetupProjection();
    LogFile::Write("Camera", " Initialize ");
    return 1;
}

int Camera::SetupProjection() { return 1; }
