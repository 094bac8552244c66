#pragma once
// A running game (and so a device) in a fresh working directory, for the engine's parts to be
// driven one call at a time.
#include "harness/GameHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
