#pragma once
// A sound device that the test mixes by hand, in a fresh working directory, with the message
// boxes caught instead of shown.
#include "harness/TempWorkDir.h"
#include "platform/audio/TestHooks.h"
#include "platform/system/MessageBox.h"
#include "sound/SoundList.h"
#include "sound/SoundSystem.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

class ManualMixTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        audio::test::SetDeviceMode(audio::test::DeviceMode::Manual);
        plat::SetMessageBoxSink([this](const std::string& text, const std::string& caption) {
            boxes_.push_back(caption + ": " + text);
            lockHeldAtBox_ = lockHeldAtBox_ || SoundListLock::HeldByThisThread();
        });
    }
    void TearDown() override
    {
        audio::test::SetDeviceMode(audio::test::DeviceMode::System);
        plat::SetMessageBoxSink({});
        EXPECT_FALSE(lockHeldAtBox_) << "a message box was shown under the sound list's lock";
    }

    // The next frames of the output, interleaved stereo.
    static std::vector<int16_t> Mix(uint32_t frames)
    {
        std::vector<int16_t> out(frames * 2);
        SoundDevice->Mix(out.data(), frames);
        return out;
    }

    harness::TempWorkDir dir_;
    std::vector<std::string> boxes_;
    bool lockHeldAtBox_ = false;
};
