#include "world/objects/WalkingInsects.h"

#include "app/Timer.h"

int WaterBug::Init()
{
    Walker::Init(*this, WaterBugKind);
    // Only the drawing goes under: the bounds keep the height of the placement.
    position.y = SubmergedHeight;
    world.m[3][1] = SubmergedHeight;
    const int n = HittableParts();
    for (int j = 0; j < n; ++j)
        parts[j].world.m[3][1] = SubmergedHeight;
    return 1;
}

int WaterBug::Wait() { return Walker::Wait(*this, *this, -20.0f); }

int WaterBug::Prepare()
{
    position.y += 10.0f * FrameSeconds;
    if (position.y > 0.0f) {
        position.y = 0.0f;
        Walker::Wake(*this, *this);
    }
    Walker::PoseStep(*this, *this, 0, swingOn);
    return 1;
}
