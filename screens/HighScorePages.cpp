/*
 * Keeps the high-score table in falling order and runs the pages around it. CONTINUE on an end
 * page puts the run's honey total into Profiles through InsertScoreRow, keeps the row it took in
 * HighlightedScoreRow and turns to the scores page, which draws that row in red. The way out of
 * the scores page then depends on scoresFromMain.
 */
#include "screens/HighScorePages.h"

#include "screens/Menu.h"
#include "world/PlayerState.h"
#include "world/SaturatingMath.h"

#include <cstdio>
#include <cstring>

int HighlightedScoreRow = -1;

int InsertScoreRow(ProfileFile& file, float total, const char* name)
{
    // The search stops at the first row beaten, so the table must already be in falling order. It
    // compares the untruncated total: 100.7 goes above a stored 100, though it is then stored as
    // 100 too.
    int row = 0;
    // An equal score is not beaten: a tie goes after the rows already there.
    while (row < HighScoreRows && !(static_cast<float>(file.highScore[row]) < total))
        ++row;
    if (row == HighScoreRows)
        return -1;
    // Works from the bottom up so that each row is copied before it is overwritten; the last row
    // drops out.
    for (int i = HighScoreRows - 1; i > row; --i) {
        file.highScore[i] = file.highScore[i - 1];
        std::memcpy(file.highScoreName[i], file.highScoreName[i - 1], sizeof file.highScoreName[i]);
    }
    file.highScore[row] = TruncateToInt(total);
    std::memset(file.highScoreName[row], 0, sizeof file.highScoreName[row]);
    // At most one byte less than the field is copied, so the cleared field still ends in a zero.
    std::memcpy(file.highScoreName[row], name, strnlen(name, sizeof file.highScoreName[row] - 1));
    return row;
}

int Menu::InsertHighScore()
{
    HighlightedScoreRow = -1;
    HighlightedScoreRow = InsertScoreRow(Profiles, WorkingPlayerState.totalHoney, CurrentProfile().name);
    return 0;
}

void Menu::LayoutScorePages()
{
    SetMenuText(ItemScoresTitle, 0, 220, "SCORES", 4, 0, MenuGreen, MenuGreen);
    SetMenuText(ItemScoresMainMenu, 0, -255, "MAIN MENU", 2, 1);
    SetMenuText(ItemFailureContinue, 0, -285, "CONTINUE", 2, 1);
    SetMenuText(ItemVictoryContinue, 0, -285, "CONTINUE", 2, 1);
}

void Menu::DrawScoresPage()
{
    DrawText(ItemScoresTitle, MenuTextures[TexFont]);
    DrawText(ItemScoresMainMenu, MenuTextures[TexFont]);
    Font& font = MenuFonts[2];
    for (int i = 0; i < HighScoreRows; ++i) {
        const float y = 120.0f - 30.0f * i;
        const uint32_t colour = i == HighlightedScoreRow ? MenuRed : MenuGrey;
        char name[16] = {};
        std::memcpy(name, Profiles.highScoreName[i], strnlen(Profiles.highScoreName[i], sizeof name - 1));
        char score[16];
        std::snprintf(score, sizeof score, "%d", Profiles.highScore[i]);
        font.DrawText(-180, y, colour, name, FontAlignLeft);
        font.DrawText(150, y, colour, score, FontAlignCentre);
    }
}

void Menu::ScoresPageInput()
{
    UpdateHover(ItemScoresMainMenu, ItemScoresMainMenu);
    if (TakeClick() != ItemScoresMainMenu)
        return;
    if (scoresFromMain == 1) {
        // Cleared on use, so a later visit from an end page leads to the player page.
        scoresFromMain = 0;
        MenuPage = MenuPageMain;
    } else {
        MenuPage = MenuPagePlayer;
    }
}

// The victory page and the failure page differ only in their picture and their items.
void Menu::DrawEndPage(int page)
{
    const bool victory = page == MenuPageVictory;
    const int first = victory ? ItemVictoryContinue : ItemFailureContinue;
    DrawTexts(first, first + 1, MenuTextures[TexFont]);
}

void Menu::EndPageInput(int page)
{
    const int first = page == MenuPageVictory ? ItemVictoryContinue : ItemFailureContinue;
    UpdateHover(first, first + 1);
    if (TakeClick() != first)
        return;
    // The page changes in the same step, so one click enters the total once.
    InsertHighScore();
    MenuPage = MenuPageScores;
}
