#pragma once
// A running game (and so a device) in a fresh working directory, for the engine's parts to be
// driven one call at a time.
#include "harness/GameHarness.h"
#include "platform/gfx/Types.h"
#include "platform/mathx/Matrix.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

// Components compared as EXPECT_FLOAT_EQ does, each failure naming its component.
inline void ExpectFloats(std::initializer_list<float> actual, std::initializer_list<float> expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_FLOAT_EQ(actual.begin()[i], expected.begin()[i]) << "component " << i;
}

inline void ExpectVec(const mathx::Vector3& v, float x, float y, float z) { ExpectFloats({v.x, v.y, v.z}, {x, y, z}); }

inline void ExpectColour(const gfx::ColorValue& c, float r, float g, float b, float a)
{
    ExpectFloats({c.r, c.g, c.b, c.a}, {r, g, b, a});
}

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(game.Start()); }

    // The log's lines from the n-th on, as written.
    std::vector<std::string> LogLines() const
    {
        std::vector<std::string> lines;
        std::string log = game.Log(), line;
        for (char c : log) {
            if (c == '\n') {
                lines.push_back(line);
                line.clear();
            } else {
                line += c;
            }
        }
        return lines;
    }

    // The lines added since the mark.
    size_t MarkLog() const { return LogLines().size(); }
    std::vector<std::string> LogSince(size_t mark) const
    {
        std::vector<std::string> lines = LogLines();
        return {lines.begin() + static_cast<std::ptrdiff_t>(std::min(mark, lines.size())), lines.end()};
    }

    harness::GameHarness game;
};
