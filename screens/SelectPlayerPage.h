#pragma once
// The select-player page: the ten profile slots, the name entry of a new player and the
// deletion of one. Its drawing and input are members of Menu, in SelectPlayerPage.cpp.

enum SelectPlayerItemId : int {
    ItemSelectTitle = 130,
    ItemSelectCancel = 131,
    ItemSelectSelect = 132,
    ItemSelectDelete = 133,
    ItemNameEntry = 134,
    ItemCreateTitle = 136,
    ItemDeleteNo = 137,
    ItemDeleteYes = 138,
    ItemNameOk = 139,
    ItemSlotName0 = 140, // .. 149, slot i at 140 + i
};

// The page's three modes, told apart by PlayerConfirmMode and NameEntryActive.
enum SelectPlayerMode : int {
    SelectBrowse = 0,
    SelectNameEntry = 1,
    SelectDeleteConfirm = 2,
};

extern int SelectedSlot;        // 0..9, the highlighted row
extern int PlayerConfirmMode;   // 0 browse; 1 name entry or delete confirmation
extern float CaretTimer;        // seconds; the caret shows in the second half of each second
extern int SelectReturnSlot;    // the slot that was current when the page opened: CANCEL's

SelectPlayerMode CurrentSelectMode();

// Opens the page, remembering the current slot for CANCEL.
void OpenSelectPlayerPage();
// The name entry for the current slot, with an empty name.
void OpenNameEntry();
