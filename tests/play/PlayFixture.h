#pragma once
// A game on the generated data set, started into a level as the menu starts one, with the
// frames only checked (not drawn) unless a test asks to look at one.
#include "app/AppState.h"
#include "harness/GameHarness.h"
#include "world/CellGrid.h"
#include "world/CellManager.h"
#include "world/GameProcessor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class PlayFixture : public ::testing::Test {
protected:
    // Use as ASSERT_TRUE(Play(...)). The first start's help is closed and the timed hints are
    // switched off, so that the level flies on by itself.
    bool Play(int level, int startCell = 2)
    {
        if (!harness::GeneratedDataAvailable() || !game.Start() || !game.StartLevel(level, startCell))
            return false;
        game.DrawFrames(false);
        game.QuietOverlays();
        return true;
    }

    static int ActiveProcessors()
    {
        int n = 0;
        for (const GameProcessor& p : GameProcessors)
            n += p.active;
        return n;
    }

    // Runs until done holds, at most seconds of game time; checks the processors every frame.
    template <class Done>
    bool FlyUntil(Done done, double seconds)
    {
        return game.RunUntil(
            [&] {
                mostActive = std::max(mostActive, ActiveProcessors());
                return done();
            },
            static_cast<int>(seconds * 50));
    }

    // The numbers of the log lines that begin with prefix, in order.
    std::vector<int> Numbered(const std::string& prefix) const
    {
        std::vector<int> numbers;
        std::string log = game.Log();
        for (size_t at = log.find(prefix); at != std::string::npos; at = log.find(prefix, at + 1))
            numbers.push_back(std::stoi(log.substr(at + prefix.size())));
        return numbers;
    }

    harness::GameHarness game{harness::DataSet::Generated};
    int mostActive = 0;
};
