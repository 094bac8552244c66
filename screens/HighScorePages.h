#pragma once
// The high-score table and the victory and failure pages, whose CONTINUE enters the run's
// total into the table. Their drawing and input are members of Menu, in HighScorePages.cpp.
#include "world/ProfileFile.h"

enum HighScoreItemId : int {
    ItemScoresMainMenu = 70,
    ItemScoresTitle = 71,
    ItemFailureContinue = 162,
    ItemVictoryContinue = 164,
};

extern int HighlightedScoreRow; // the row entered last, drawn red; -1 for none

// Enters total under name into the table, after the rows of an equal score; the row it took,
// or -1 when the total beats no row.
int InsertScoreRow(ProfileFile& file, float total, const char* name);
