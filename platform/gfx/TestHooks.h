#pragma once
// Faults a test can ask the device for, to walk the game's failure paths.

namespace gfx::test {

// The next count resets fail.
void FailNextResets(int count);
// The next device creation fails.
void FailNextDeviceCreation();
// The next count render-target textures are refused (out of memory).
void FailNextRenderTargets(int count);
// While set, clears, draws and presents are checked as usual but reach no pixel: a long
// play test draws only the frames it looks at.
void SkipDraws(bool skip);
bool DrawsSkipped();
// While off, white A8R8G8B8 textures are held as the other textures are, whole: what the two
// ways of holding them draw can then be compared.
void HoldCoverageAlone(bool on);

} // namespace gfx::test
