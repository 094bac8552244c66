#include "screens/SelectPlayerPage.h"

#include "app/Timer.h"
#include "engine/Graphics.h"
#include "app/InputLatches.h"
#include "screens/Menu.h"
#include "screens/PlayerPage.h"
#include "world/HoneyThresholds.h"
#include "world/PlayerState.h"
#include "world/ProfileFile.h"

#include <cstdio>
#include <cstring>

int SelectedSlot = 0;
// 0 while browsing; 1 during the name entry or the delete question, which NameEntryActive tells
// apart.
int PlayerConfirmMode = 0;
// Seconds within the caret's blink, 0 to about 1.
float CaretTimer = 0.0f;
int SelectReturnSlot = 0;

namespace {

bool IsSlot(int i) { return i >= 0 && i < ProfileSlots; }

void CopyName(char (&to)[16], const char* from)
{
    // Clearing all 16 bytes first leaves nothing of a longer old name behind, and copying at most
    // 15 keeps the last byte as terminator.
    std::memset(to, 0, sizeof to);
    std::memcpy(to, from, strnlen(from, sizeof to - 1));
}

// Where the caret stands: just after the last character of a name drawn centred on x. A row
// of blanks as long as the name would fall short of it, blanks being narrower than letters.
float CaretX(const Font& font, float x, const char* name)
{
    // Read as unsigned, since character codes above 127 could otherwise turn negative.
    const auto* s = reinterpret_cast<const unsigned char*>(name);
    const size_t n = strnlen(name, sizeof NameEntryText - 1);
    // With no characters there is no last glyph to measure, and s[n - 1] would lie before the
    // text.
    if (n == 0)
        return x;
    float span = 0.0f; // centre of the first glyph to centre of the last, as the font lays it out
    // Half advances of 5, 7 and 6 give (5 + 7) + (7 + 6) = 25 between the outer centres.
    for (size_t i = 1; i < n; ++i)
        span += font.HalfAdvance(s[i - 1]) + font.HalfAdvance(s[i]);
    // Advances are in screen pixels and x in virtual units, so x is scaled up here and the result
    // scaled back below. Continuing the example with x = 0, scale 1 and a caret half advance of 2:
    // 12.5 + 6 + 2 = 20.5.
    const float right = x * ScreenScaleX + span / 2 + font.HalfAdvance(s[n - 1]);
    return (right + font.HalfAdvance('|')) / ScreenScaleX;
}

void EmptyNameEntry()
{
    std::memset(NameEntryText, 0, sizeof NameEntryText);
    NameEntryLength = 0;
}

} // namespace

SelectPlayerMode CurrentSelectMode()
{
    if (PlayerConfirmMode == 0)
        return SelectBrowse;
    return NameEntryActive == 1 ? SelectNameEntry : SelectDeleteConfirm;
}

void OpenSelectPlayerPage()
{
    // Must be noted on opening, because a click on a row changes currentPlayer before anything is
    // confirmed.
    SelectReturnSlot = Profiles.currentPlayer;
    MenuPage = MenuPageSelectPlayer;
}

void OpenNameEntry()
{
    // Emptied first, so the entry does not begin with the text of an earlier one.
    EmptyNameEntry();
    NameEntryActive = 1;
    PlayerConfirmMode = 1;
}

// ---- layout ----

void Menu::LayoutSelectPlayerPage()
{
    // The items of all three modes are laid out together, some at the same place; the current mode
    // decides which are drawn.
    SetMenuText(ItemSelectTitle, 0, 220, "SELECT PLAYER", 2, 0, MenuGreen);
    SetMenuText(ItemSelectCancel, -150, -255, "CANCEL", 2, 1);
    SetMenuText(ItemSelectSelect, 0, -255, "SELECT", 2, 1);
    SetMenuText(ItemSelectDelete, 150, -255, "DELETE", 2, 1);
    // Rows go down by 30 units: slot 0 at 170, slot 1 at 140, slot 2 at 110.
    for (int i = 0; i < ProfileSlots; ++i)
        SetMenuText(ItemSlotName0 + i, 0, 170.0f - 30.0f * i, Profiles.profile[i].name, 2, 1);
    SetMenuText(ItemNameEntry, 0, 150, "NAME", 2, 0, MenuWhite);
    SetMenuText(ItemCreateTitle, 0, 220, "CREATE NEW PLAYER", 2, 0, MenuGreen);
    SetMenuText(ItemNameOk, 0, -255, "OK", 2, 1);
    SetMenuText(ItemDeleteNo, 100, -255, "NO", 2, 1);
    SetMenuText(ItemDeleteYes, -100, -255, "YES", 2, 1);
}

// ---- the page ----

void Menu::DrawSelectPlayerPage()
{
    TextureSlot& font = MenuTextures[TexFont];

    switch (CurrentSelectMode()) {
    case SelectBrowse:
        DrawTexts(ItemSelectTitle, ItemSelectDelete, font);
        DrawTexts(ItemSlotName0, ItemSlotName0 + ProfileSlots - 1, font);
        // The selection is marked by its hover colour.
        if (IsSlot(SelectedSlot))
            DrawItemText(ItemSlotName0 + SelectedSlot, Widget(ItemSlotName0 + SelectedSlot).hoverColour);
        break;
    case SelectNameEntry: {
        SetItemText(ItemNameEntry, NameEntryText);
        DrawText(ItemNameEntry, font);
        const MenuItem& entry = Widget(ItemNameEntry);
        Font& entryFont = MenuFonts[entry.font];
        CaretTimer += FrameSeconds;
        if (CaretTimer > 0.5f) {
            entryFont.DrawText(CaretX(entryFont, entry.x, NameEntryText), entry.y, MenuWhite, "|", FontAlignCentre);
            if (CaretTimer > 1.0f)
                CaretTimer = 0.0f;
        }
        entryFont.DrawText(entry.x, entry.y - 4, MenuDarkGrey, "____________", FontAlignCentre);
        DrawText(ItemCreateTitle, font);
        DrawText(ItemNameOk, font);
        MenuFonts[1].DrawText(0, 190, MenuAmber, "Please type new player name:", FontAlignCentre);
        break;
    }
    case SelectDeleteConfirm:
        font.Set();
        MenuFonts[2].DrawText(0, 40, MenuWhite, "PLAYER", FontAlignCentre);
        MenuFonts[2].DrawText(0, 0, MenuGrey, CurrentProfile().name, FontAlignCentre);
        MenuFonts[2].DrawText(0, -150, MenuRed, "Attention!", FontAlignCentre);
        MenuFonts[1].DrawText(0, -175, MenuRed, "Are you sure you want to delete current", FontAlignCentre);
        MenuFonts[1].DrawText(0, -200, MenuRed, "player name and game progress?", FontAlignCentre);
        DrawTexts(ItemDeleteNo, ItemDeleteYes, font);
        break;
    }
}

void Menu::SelectPlayerPageInput()
{
    switch (CurrentSelectMode()) {
    case SelectBrowse: {
        UpdateHover(ItemSelectTitle, ItemSlotName0 + ProfileSlots - 1,
                    [](int n) { return n <= ItemSelectDelete || n >= ItemSlotName0; });
        const int clicked = TakeClick();
        if (clicked >= ItemSlotName0 && clicked < ItemSlotName0 + ProfileSlots) {
            const int slot = clicked - ItemSlotName0;
            Profiles.currentPlayer = slot;
            SelectedSlot = slot;
            if (CurrentProfile().level == 0) {
                CurrentProfile().level = 1;
                OpenNameEntry();
            }
        } else if (clicked == ItemSelectCancel) {
            // Back to the player who was current when the page opened: a row clicked on the
            // way has changed nothing else (the working copy and the hive picture are theirs).
            if (IsSlot(SelectReturnSlot))
                Profiles.currentPlayer = SelectReturnSlot;
            SelectedSlot = Profiles.currentPlayer;
            MenuPage = MenuPagePlayer;
            SetItemText(ItemPlayerName, CurrentProfile().name);
        } else if (clicked == ItemSelectSelect) {
            if (IsSlot(SelectedSlot))
                Profiles.currentPlayer = SelectedSlot;
            MenuPage = MenuPagePlayer;
            StartLevelState();
            // The hive is measured against the chosen player's own: another player's bigger
            // hive is not news.
            HiveStageBaseline = HiveStage(CurrentProfile().totalHoney);
            UpdateHiveStage();
            SetItemText(ItemPlayerName, CurrentProfile().name);
        } else if (clicked == ItemSelectDelete) {
            if (IsSlot(SelectedSlot))
                Profiles.currentPlayer = SelectedSlot;
            PlayerConfirmMode = 1;
        }
        break;
    }
    case SelectNameEntry:
        UpdateHover(ItemNameOk, ItemNameOk);
        if (TakeClick() == ItemNameOk)
            ConfirmName();
        break;
    case SelectDeleteConfirm:
        UpdateHover(ItemNameEntry, ItemDeleteYes);
        switch (TakeClick()) {
        case ItemDeleteNo:
            PlayerConfirmMode = 0;
            NameEntryLength = 0;
            NameEntryActive = 0;
            break;
        case ItemDeleteYes:
            // The slot holds a new game under its old name until the new one is confirmed.
            // Its hive is measured once it holds the new game: measured before, the deleted
            // player's honey would announce a grown hive to the new one.
            EmptyNameEntry();
            NameEntryActive = 1;
            FreshGameState();
            CurrentProfile() = WorkingPlayerState;
            UpdateHiveStage();
            break;
        default:
            break;
        }
        break;
    }
}

void Menu::ConfirmName()
{
    PlayerConfirmMode = 0;
    const int slot = Profiles.currentPlayer;
    if (NameEntryText[0] == '\0') {
        char name[32];
        // An empty entry gets a name from its slot: slot 0 becomes PLAYER-01.
        std::snprintf(name, sizeof name, "PLAYER-%02d", slot + 1);
        CopyName(NameEntryText, name);
    }
    // Both copies get the name, so that the stored player and the game in progress agree.
    CopyName(CurrentProfile().name, NameEntryText);
    CopyName(WorkingPlayerState.name, NameEntryText);
    // The row and the greeting keep their own item texts, which would go on showing the old name.
    SetItemText(ItemSlotName0 + slot, CurrentProfile().name);
    NameEntryLength = 0;
    NameEntryActive = 0;
    MenuPage = MenuPagePlayer;
    SetItemText(ItemPlayerName, CurrentProfile().name);
    // Saved after the profile has its new name, so the file holds it.
    SaveProfileFile();
    UpdateHiveStage();
}
