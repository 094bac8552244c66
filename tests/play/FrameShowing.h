#pragma once
// A frame of play kept for a person to look at, with a check that it shows what it was meant
// to: the same moment drawn again with those objects hidden must differ.
#include "harness/GameHarness.h"
#include "world/CellManager.h"
#include "world/objects/EnemyObject.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

// The next frame drawn and kept as build/frames/<name>, with no pixel in the error texture's
// magenta; then the same moment (the scroll and the clock held) drawn with the objects
// hidden. Returns the share of the frame's pixels that the objects changed.
inline double KeepFrameShowing(harness::GameHarness& game, const std::vector<EnemyObject*>& objects,
                               const std::string& name)
{
    const float speed = ScrollSpeed;
    ScrollSpeed = 0; // two frames of one view
    game.DrawFrames(true);
    game.RunFrames(1);
    std::vector<uint8_t> with, without;
    int w = 0, h = 0;
    EXPECT_TRUE(game.ReadFrame(with, w, h));
    std::string folder = std::string(ORVANEL_SOURCE_DIR) + "/build/frames";
    std::filesystem::create_directories(folder);
    game.CaptureFrame(folder + "/" + name);
    size_t magenta = 0;
    for (size_t i = 0; i + 3 < with.size(); i += 4)
        magenta += with[i] > 200 && with[i + 1] < 60 && with[i + 2] > 200;
    EXPECT_EQ(magenta, 0u) << name;

    std::vector<int> shown;
    for (EnemyObject* o : objects)
        for (int j = 0; j < o->partCount; ++j) {
            shown.push_back(o->parts[j].visible);
            o->parts[j].visible = 0;
        }
    const double ms = game.FrameMilliseconds();
    game.SetFrameMilliseconds(0); // nothing moves in the frame without them
    game.RunFrames(1);
    game.SetFrameMilliseconds(ms);
    EXPECT_TRUE(game.ReadFrame(without, w, h));
    size_t k = 0;
    for (EnemyObject* o : objects)
        for (int j = 0; j < o->partCount; ++j)
            o->parts[j].visible = shown[k++];
    game.DrawFrames(false);
    ScrollSpeed = speed;

    size_t changed = 0;
    for (size_t i = 0; i + 3 < with.size() && i + 3 < without.size(); i += 4) {
        int d = std::abs(with[i] - without[i]) + std::abs(with[i + 1] - without[i + 1]) +
                std::abs(with[i + 2] - without[i + 2]);
        changed += d > 30;
    }
    return with.empty() ? 0.0 : static_cast<double>(changed) / static_cast<double>(with.size() / 4);
}
