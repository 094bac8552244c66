#pragma once
// What a test can ask of the sound device's creation, to walk the game's paths without a
// sound card or with none at all.

namespace audio::test {

enum class DeviceMode {
    System,      // Device::Create opens the system's output (the default)
    Manual,      // Device::Create gives a device without output, mixed by hand
    Unavailable, // Device::Create fails, as on a machine without any output
};

void SetDeviceMode(DeviceMode mode);

} // namespace audio::test
