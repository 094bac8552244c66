#pragma once
// Faults a test can ask the device for, to walk the game's failure paths.

namespace gfx::test {

// The next count resets fail.
void FailNextResets(int count);
// The next device creation fails.
void FailNextDeviceCreation();
// The next count render-target textures are refused (out of memory).
void FailNextRenderTargets(int count);

} // namespace gfx::test
