// The info panel with a turn from a level file that no whole number can show as it is: NaN
// and infinities and turns past the int range still print as defined whole numbers.
#include "engine/ScrollPosition.h"
#include "world/CellGrid.h"
#include "world/PlayerState.h"
#include "world/editor/EditorInfo.h"
#include "world/editor/EditorState.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Numbers()
{
    std::vector<std::string> texts;
    for (const EditorInfoItem& item : EditorInfoItems())
        if (item.x == -375)
            texts.push_back(item.text);
    return texts;
}

TEST(EditorPanelExtremes, ATurnNoWholeNumberHoldsIsShownAtTheEndOfTheRangeOrAsZero)
{
    LayOutCells();
    WorkingPlayerState.startCell = 2;
    EditorMode = EditorModeEnemy;
    ScrollPosition = {0.0f, 0.0f, 0.0f};
    EditorCursor = {0.0f, 0.0f, 0.0f};
    EditorSelectedSlot = EditorNone;
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        mathx::Vector3 rotation;
        std::vector<std::string> shown; // X, Y, Z in degrees
    } cases[] = {
        {{std::numeric_limits<float>::quiet_NaN(), 1e30f, -1e30f}, {"0", "2147483647", "-2147483648"}},
        {{inf, -inf, 0.5235988f}, {"2147483647", "-2147483648", "29"}},
        {{4e7f, -4e7f, -0.78539819f}, {"2147483647", "-2147483648", "-44"}}, // degrees past the range
    };
    for (const auto& c : cases) {
        EditorRotation = c.rotation;
        std::vector<std::string> numbers = Numbers();
        ASSERT_EQ(numbers.size(), 12u);
        EXPECT_EQ(std::vector<std::string>(numbers.begin() + 9, numbers.end()), c.shown);
    }
}

} // namespace
