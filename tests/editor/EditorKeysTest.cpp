// The editor's keys on the generated level 1: each edit key in each layer, the palette
// steps, the cursor's bounds and repeat, turning, clearing, the flower and snail keys, the
// selection rules, the camera and the cell pick.
#include "EditorFixture.h"

#include "engine/Camera.h"
#include "engine/ScrollPosition.h"
#include "world/editor/EditorInfo.h"

#include <cstring>

namespace {

// One layer's key, mode, entry count per cell and turn per R press in radians.
struct LayerCase {
    const char* name;
    int modeKey;
    int mode;
    int size;
    float turn;
};

// OpenIn and several tests index this table by mode, so the row order must match the values of the
// EditorMode constants. The turns are 10 degrees for the environment and 45 for enemies.
const LayerCase Layers[] = {
    {"Environment", key::F1, EditorModeEnvironment, EnvEntriesPerCell, 0.17453294f},
    {"Enemy", key::F2, EditorModeEnemy, EnemyEntriesPerCell, 0.78539819f},
};

// Helpers that let one test body work on either layer: the accessors pick the environment or enemy
// entry of the current cell by mode and return references or pointers into the live level data, so
// a test can also write through them.
class EditorKeys : public EditorFixture {
protected:
    // The offset is static and outlives a test, so it is zeroed here; the camera test counts its
    // movement from 0.
    void SetUp() override { Camera::editorOffset = {0, 0, 0}; }

    // False when the editor did not open or the layer key did not take effect, so use it inside
    // ASSERT_TRUE.
    bool OpenIn(int mode, int startCell = 2)
    {
        if (!OpenEditor(1, startCell))
            return false;
        Press({Layers[mode].modeKey});
        return EditorMode == mode;
    }

    // The entry of the current layer, as the editor sees it.
    static int& Used(int mode, int slot) { return mode == EditorModeEnvironment ? Env(slot).used : Enemy(slot).used; }
    static int& Type(int mode, int slot)
    {
        return mode == EditorModeEnvironment ? Env(slot).typeId : Enemy(slot).typeId;
    }
    static float* Position(int mode, int slot)
    {
        return mode == EditorModeEnvironment ? Env(slot).position : Enemy(slot).position;
    }
    static float* Rotation(int mode, int slot)
    {
        return mode == EditorModeEnvironment ? Env(slot).rotation : Enemy(slot).rotation;
    }
    static int PaletteBegin(int mode) { return mode == EditorModeEnvironment ? EnvPaletteBegin : EnemyPaletteBegin; }
    // The end is exclusive: the last mesh of a palette is row PaletteEnd - 1.
    static int PaletteEnd(int mode) { return mode == EditorModeEnvironment ? EnvPaletteEnd : EnemyPaletteEnd; }
    // Palette bounds and choices are rows of LevelMeshDefs, while entries store type ids; this
    // converts the first to the second.
    static int TypeOfRow(int row) { return LevelMeshDefs[row].typeId; }
    // The first n enemy entries taken by placements away from the cursor, seen by a frame.
    void TakeEnemyEntries(int n)
    {
        // At y -50 the entries are not under the cursor, so the selection goes looking for a free
        // entry instead of settling on one of these.
        for (int i = 0; i < n; ++i) {
            Enemy(i).used = 1;
            Enemy(i).position[1] = -50.0f;
        }
        // The selection is worked out by the editor's own frame, so the writes above show in
        // EditorSelectedSlot only after this.
        Frames();
    }
    // Where Q puts the cursor: 100 along z from the origin of the current cell, so the result
    // changes when the cell does.
    static mathx::Vector3 Home() { return mathx::Vec3Add(Cells[Cell()].origin, {0, 0, 100}); }

    // The text drawn right of a panel label's row offset below it (the number of a line).
    static std::string PanelText(float y, float x = -375)
    {
        // Items are found by their exact coordinates; a line that is not drawn yields "(none)",
        // which then shows in the failed expectation.
        for (const EditorInfoItem& item : EditorInfoItems())
            if (item.y == y && item.x == x)
                return item.text;
        return "(none)";
    }

    // Position returns a plain pointer, which cannot bind to the array reference ExpectAt takes.
    void ExpectPosition(const float* p, const mathx::Vector3& v, const char* what)
    {
        EXPECT_EQ(p[0], v.x) << what;
        EXPECT_EQ(p[1], v.y) << what;
        EXPECT_EQ(p[2], v.z) << what;
    }
};

// Runs its test once for each row of Layers.
class EditorKeysInLayer : public EditorKeys, public ::testing::WithParamInterface<LayerCase> {};

} // namespace

TEST_P(EditorKeysInLayer, PlaceStepStampTurnMoveAndClear)
{
    const LayerCase& c = GetParam();
    ASSERT_TRUE(OpenIn(c.mode));
    const int first = PaletteBegin(c.mode);

    // Starting from an emptied layer makes slot 0 the one offered at home, which the fixed slot
    // numbers below rely on.
    Press({key::Delete});
    for (int i = 0; i < c.size; ++i) {
        ASSERT_EQ(Used(c.mode, i), 0) << i;
        ASSERT_EQ(Type(c.mode, i), TypeOfRow(first)) << i;
    }
    Press({'Q'});
    ExpectVector(EditorCursor, Home(), "Q brings the cursor home");
    EXPECT_EQ(EditorSelectedSlot, 0) << "an empty layer offers its first entry";

    Press({'S', key::Up});
    EXPECT_EQ(Used(c.mode, 0), 1);
    EXPECT_EQ(Type(c.mode, 0), TypeOfRow(first)) << "the first press places the slot's own mesh";
    ExpectPosition(Position(c.mode, 0), Home(), "placed at the cursor");
    // The slot is now used, so the same keys step to the next mesh instead of placing.
    Press({'S', key::Up});
    EXPECT_EQ(Type(c.mode, 0), TypeOfRow(first + 1));
    Press({'S', key::Down});
    EXPECT_EQ(Type(c.mode, 0), TypeOfRow(first));
    ExpectVector(EditorCursor, Home(), "S held, Up and Down do not move the cursor");

    // Exact comparison holds here: 0 + turn is turn, and turn - turn is 0.
    Press({'R', key::Right});
    EXPECT_EQ(Rotation(c.mode, 0)[1], c.turn);
    Press({'R', key::Left});
    EXPECT_EQ(Rotation(c.mode, 0)[1], 0.0f);
    Press({'R', key::Right});
    // The arrow presses above are checked on axis 1, so a value is put on axis 0 by hand to show
    // that R + Q clears that one too.
    Rotation(c.mode, 0)[0] = 0.5f;
    Press({'R', 'Q'});
    for (int a = 0; a < 3; ++a)
        EXPECT_EQ(Rotation(c.mode, 0)[a], 0.0f) << "R + Q straightens, axis " << a;

    // T goes down before Step, whose wait for the repeat clock ensures that Right moves at once,
    // with T already held.
    Hold({'T'});
    Step({key::Right});
    Release({'T'});
    Frames();
    mathx::Vector3 dragged = mathx::Vec3Add(Home(), {5, 0, 0});
    ExpectVector(EditorCursor, dragged, "T: half a step");
    ExpectPosition(Position(c.mode, 0), dragged, "T drags the selected placement");
    EXPECT_EQ(EditorSelectedSlot, 0);

    // The cursor is now at home + 15 and the placement at home + 5, so the placement no longer
    // lies under it.
    Step({key::Right});
    ExpectVector(EditorCursor, mathx::Vec3Add(dragged, {10, 0, 0}), "a whole step");
    ExpectPosition(Position(c.mode, 0), dragged, "without T the placement stays");
    EXPECT_EQ(EditorSelectedSlot, 1) << "off the placement, the first free entry";

    // The last S press stepped back down to the first mesh, so that is the one stamped into the
    // newly offered slot 1.
    Press({key::Enter});
    EXPECT_EQ(Used(c.mode, 1), 1);
    EXPECT_EQ(Type(c.mode, 1), TypeOfRow(first)) << "Enter stamps the last chosen mesh";
    ExpectPosition(Position(c.mode, 1), EditorCursor, "stamped at the cursor");

    Press({key::Delete});
    EXPECT_EQ(Used(c.mode, 0), 0);
    EXPECT_EQ(Used(c.mode, 1), 0);
}

// The generator supplies the test name suffixes, which must be unique and limited to letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(BothLayers, EditorKeysInLayer, ::testing::ValuesIn(Layers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditorKeys, SPlusUpStepsOneMeshAPressAndFreesTheSlotPastTheEnd)
{
    ASSERT_TRUE(OpenIn(EditorModeEnvironment));
    Press({key::Delete});
    Press({'Q'});
    const struct {
        int presses; // S + Up, counted from the free slot
        int row;
    } steps[] = {{1, 0}, {2, 1}, {5, 4}, {17, 16}};
    // Presses accumulate over the table: going from the 5 row to the 17 row adds twelve. As the
    // first press only places, n presses end on row n - 1.
    int done = 0;
    for (const auto& s : steps) {
        for (; done < s.presses; ++done)
            Press({'S', key::Up});
        EXPECT_EQ(Env(0).typeId, TypeOfRow(s.row)) << s.presses << " presses";
        EXPECT_EQ(Env(0).used, 1);
        EXPECT_EQ(EditorEnvChoice, s.row);
    }
    // Held, Up steps once.
    Hold({'S', key::Up});
    // Row 16 was reached above; twenty held frames move it to 17 and no further.
    Frames(20);
    Release({'S', key::Up});
    Frames();
    EXPECT_EQ(Env(0).typeId, TypeOfRow(17));

    // Past the last mesh the slot is freed, with the palette's first mesh for the next press.
    Env(0).typeId = TypeOfRow(EnvPaletteEnd - 1);
    // The type was set to the last row by hand, which saves pressing through the whole palette.
    Press({'S', key::Up});
    EXPECT_EQ(Env(0).used, 0);
    EXPECT_EQ(Env(0).typeId, TypeOfRow(EnvPaletteBegin));
    // Below the first mesh likewise.
    Press({'S', key::Up});
    ASSERT_EQ(Env(0).used, 1);
    // The slot sits on the palette's first row, so one step down leaves the palette.
    Press({'S', key::Down});
    EXPECT_EQ(Env(0).used, 0);
}

// The palette's ends are the only bounds of a step: Up frees the slot only at the end, Down
// only below the first index. An entry of a mesh outside its layer's palette steps on from that
// mesh, and one of a type no mesh has steps on from mesh index 0.
TEST_F(EditorKeys, AStepFromOutsideThePaletteGoesOnFromThatMeshUnlessItPassesAnEnd)
{
    ASSERT_TRUE(OpenEditor());
    int unknown = 1001;
    for (int row = 0; row < LevelMeshCount; ++row)
        if (TypeOfRow(row) == unknown)
            unknown -= 1, row = -1;
    const struct { // after the level is loaded: its palettes are in the table
        const char* name;
        int mode;
        int fromRow; // -1: a type id no mesh of the level has
        int key;
        int used, row;
    } cases[] = {
        {"terrain in the enemy layer, up", EditorModeEnemy, 0, key::Up, 1, 1},
        {"unknown type, up", EditorModeEnemy, -1, key::Up, 1, 1},
        {"unknown type, down", EditorModeEnemy, -1, key::Down, 0, EnemyPaletteEnd - 1},
        {"enemy mesh in the environment layer, down", EditorModeEnvironment, EnemyPaletteBegin + 3, key::Down, 1,
         EnemyPaletteBegin + 2},
        {"enemy mesh in the environment layer, up", EditorModeEnvironment, EnemyPaletteBegin + 3, key::Up, 0,
         EnvPaletteBegin},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Press({Layers[c.mode].modeKey});
        ASSERT_EQ(EditorMode, c.mode);
        Press({key::Delete});
        Press({'Q'});
        ASSERT_EQ(EditorSelectedSlot, 0);
        Press({'S', key::Up}); // the palette's first mesh placed at the cursor
        ASSERT_EQ(Used(c.mode, 0), 1);
        Type(c.mode, 0) = c.fromRow < 0 ? unknown : TypeOfRow(c.fromRow);
        Press({'S', c.key});
        EXPECT_EQ(Used(c.mode, 0), c.used);
        // A freed entry is offered again with the palette's first mesh.
        EXPECT_EQ(Type(c.mode, 0), TypeOfRow(c.used ? c.row : PaletteBegin(c.mode)));
        EXPECT_EQ(c.mode == EditorModeEnemy ? EditorEnemyChoice : EditorEnvChoice, c.row);
    }
}

TEST_F(EditorKeys, TheCursorStaysInTheCellSidewaysAndInTheEnemyLayerAlsoLengthwise)
{
    const struct {
        int mode, key, frames;
        int axis; // 0 x, 1 y, 2 z, relative to the cell's origin
        // Equal bounds demand an exact stop at the limit; a range leaves room for where the repeat
        // clock stood when the key went down.
        float low, high;
    } rows[] = {
        {EditorModeEnvironment, key::Right, 150, 0, 200, 200},
        {EditorModeEnvironment, key::Left, 150, 0, -200, -200},
        {EditorModeEnvironment, key::Up, 200, 2, 400.5f, 1000},   // leaves the cell forward
        {EditorModeEnvironment, key::Down, 100, 2, -1000, -0.5f}, // and backward
        {EditorModeEnvironment, key::PageUp, 60, 1, 100, 130},    // y is never held back
        {EditorModeEnemy, key::Right, 150, 0, 200, 200},
        {EditorModeEnemy, key::Up, 200, 2, 400, 400},
        {EditorModeEnemy, key::Down, 100, 2, 0, 0},
        {EditorModeEnemy, key::PageDown, 60, 1, -130, -100},
    };
    ASSERT_TRUE(OpenEditor());
    for (const auto& r : rows) {
        Press({Layers[r.mode].modeKey});
        // Each row starts from home, so the distance covered does not depend on the row before.
        Press({'Q'});
        Hold({r.key});
        // With 10 units every fifth frame, 150 frames would carry x 300 from the centre, past the
        // limit of 200. Up for 200 frames takes z from 100 to about 500, past 400, and Down for
        // 100 frames takes it to about -100.
        Frames(r.frames);
        Release({r.key});
        Frames();
        mathx::Vector3 local = mathx::Vec3Subtract(EditorCursor, Cells[Cell()].origin);
        float v = r.axis == 0 ? local.x : r.axis == 1 ? local.y : local.z;
        EXPECT_GE(v, r.low) << Layers[r.mode].name << " key " << r.key;
        EXPECT_LE(v, r.high) << Layers[r.mode].name << " key " << r.key;
    }
}

TEST_F(EditorKeys, AHeldCursorKeyRepeatsOncePerRepeatTime)
{
    ASSERT_TRUE(OpenEditor());
    Press({'Q'});
    // With no keys given, Step just waits for the repeat clock, so the first held frame below
    // moves the cursor at once.
    Step({}); // the clock run out
    Hold({key::Right});
    // Four frames add up to 0.08 s, still short of 0.09, and the fifth reaches 0.10. Steps
    // therefore fall in frames 1, 6, 11 and so on to 46: ten steps of 10 units.
    Frames(50); // one second of 20 ms frames; the repeat time is 0.09 s, counted per frame
    Release({key::Right});
    Frames();
    float moved = EditorCursor.x - Home().x;
    EXPECT_EQ(moved, 100.0f) << "a step in the first frame and then every fifth";
}

TEST_F(EditorKeys, OffAPlacementTheFirstFreeEntryIsOfferedAndQFindsThePlacementAgain)
{
    ASSERT_TRUE(OpenIn(EditorModeEnvironment));
    Press({key::Delete});
    Press({'Q'});
    Press({'S', key::Up});
    Step({key::Left});
    EXPECT_EQ(EditorSelectedSlot, 1);
    EXPECT_EQ(Env(1).typeId, TypeOfRow(EnvPaletteBegin)) << "the offered entry holds the palette's first mesh";
    // Home is where slot 0 was placed, so returning there selects the placement again over the
    // free entry.
    Press({'Q'});
    EXPECT_EQ(EditorSelectedSlot, 0);
    // An occupied selection stays while another placement lies under the cursor.
    Step({key::Left});
    Press({'S', key::Up});
    ASSERT_EQ(Env(1).used, 1);
    // The two placements differ in x alone, so copying the cursor's x makes them coincide. Slot 1
    // must stay selected even though slot 0 comes first.
    Env(0).position[0] = EditorCursor.x; // both now under the cursor
    Frames();
    EXPECT_EQ(EditorSelectedSlot, 1);
}

TEST_F(EditorKeys, TurnsAccumulateInSinglePrecisionAndThePanelTruncatesTheDegrees)
{
    // Three turns of 10 degrees show 29 where rounding would show 30; the negative rows tell
    // truncation toward zero from rounding down.
    const struct {
        int mode;
        int key;
        int presses;
        const char* shown;
    } rows[] = {
        {EditorModeEnvironment, key::Right, 3, "29"},
        {EditorModeEnemy, key::Right, 1, "44"},
        {EditorModeEnemy, key::Left, 1, "-44"}, // toward zero
        {EditorModeEnemy, key::Left, 2, "-89"},
    };
    ASSERT_TRUE(OpenEditor());
    for (const auto& r : rows) {
        Press({Layers[r.mode].modeKey});
        Press({key::Delete});
        Press({'Q'});
        Press({'S', key::Up});
        Press({'R', 'Q'}); // a freed entry keeps its turn
        // The expected angle is built by the same repeated float additions, because a single
        // multiplication could round differently and break the exact comparison.
        float expected = 0.0f;
        for (int i = 0; i < r.presses; ++i) {
            Press({'R', r.key});
            expected += r.key == key::Right ? Layers[r.mode].turn : -Layers[r.mode].turn;
        }
        EXPECT_EQ(Rotation(r.mode, 0)[1], expected) << Layers[r.mode].name;
        EXPECT_EQ(PanelText(-20), r.shown) << Layers[r.mode].name << " " << r.presses;
        EXPECT_EQ(PanelText(-5), "0");
    }
    // A free entry is not turned.
    Press({key::Delete});
    Frames();
    Press({'R', key::Right});
    EXPECT_EQ(Rotation(EditorModeEnemy, EditorSelectedSlot)[1], Rotation(EditorModeEnemy, 0)[1]);
    EXPECT_EQ(Used(EditorModeEnemy, 0), 0);
}

TEST_F(EditorKeys, DeleteInTheEnemyLayerFreesAllItsEntriesAndLeavesTheEnvironmentAlone)
{
    ASSERT_TRUE(OpenIn(EditorModeEnemy));
    EnvCellRecord envBefore = EnvLevelData[Cell()];
    int kindBefore = EnvLevelData[Cell()].kind;
    for (int i = 0; i < EnemyEntriesPerCell; ++i)
        Enemy(i).used = 1;
    Press({key::Delete});
    for (int i = 0; i < EnemyEntriesPerCell; ++i) {
        EXPECT_EQ(Enemy(i).used, 0) << i;
        EXPECT_EQ(Enemy(i).typeId, TypeOfRow(EnemyPaletteBegin)) << i;
    }
    EXPECT_EQ(std::memcmp(&envBefore, &EnvLevelData[Cell()], sizeof envBefore), 0);
    EXPECT_EQ(EnvLevelData[Cell()].kind, kindBefore);
}

TEST_F(EditorKeys, F3HeldWritesTheFlowerEveryFrameAndF4TheSnail)
{
    ASSERT_TRUE(OpenIn(EditorModeEnemy));
    Press({'Q'});
    int slot = EditorSelectedSlot;
    ASSERT_GE(slot, 0);
    Hold({key::F3});
    Frames();
    EXPECT_EQ(Enemy(slot).typeId, 303);
    // A different type is written while F3 stays down; the next frame puts 303 back, so the key
    // acts while held and not just when pressed.
    Enemy(slot).typeId = 325;
    Frames();
    EXPECT_EQ(Enemy(slot).typeId, 303);
    Release({key::F3});
    Frames();
    // The flower lies under the cursor, so the same slot stays selected and F4 replaces it with
    // the snail.
    Press({key::F4});
    EXPECT_EQ(Enemy(slot).typeId, 464);
    EXPECT_EQ(Enemy(slot).used, 1);
    ExpectPosition(Enemy(slot).position, Home(), "at the cursor");

    // Not in the environment layer.
    Press({key::F1});
    int envSlot = EditorSelectedSlot;
    int typeBefore = Env(envSlot).typeId, usedBefore = Env(envSlot).used;
    Press({key::F3});
    EXPECT_EQ(Env(envSlot).typeId, typeBefore);
    EXPECT_EQ(Env(envSlot).used, usedBefore);
}

TEST_F(EditorKeys, ASelectionLeftOverFromTheOtherLayerIsIgnored)
{
    ASSERT_TRUE(OpenIn(EditorModeEnemy));
    // Half the enemy layer taken: the offered entry is 32.
    TakeEnemyEntries(EnvEntriesPerCell);
    ASSERT_EQ(EditorSelectedSlot, 32);
    const int cell = Cell();
    EnvCellRecord here = EnvLevelData[cell];
    // Kept because environment entry 32 of this cell would fall outside its own entries, where a
    // stray write could reach the next record.
    EnvCellRecord next = EnvLevelData[cell + 1];

    // F1 with the palette keys in the same frame: 32 names no environment entry.
    Hold({key::F1, 'S', key::Up, 'R', key::Right, key::Enter, 'T'});
    Frames();
    Release({key::F1, 'S', key::Up, 'R', key::Right, key::Enter, 'T'});
    EXPECT_EQ(EditorMode, EditorModeEnvironment);
    EXPECT_GE(EditorSelectedSlot, 0);
    EXPECT_LT(EditorSelectedSlot, EnvEntriesPerCell) << "the selection step replaced it";
    EXPECT_EQ(std::memcmp(&next, &EnvLevelData[cell + 1], sizeof next), 0) << "nothing written past the cell";
    EXPECT_EQ(EnvLevelData[cell].kind, here.kind);
    for (int i = 0; i < EnvEntriesPerCell; ++i)
        EXPECT_EQ(Env(i).used, here.entries[i].used) << i;

    // An environment entry under the cursor, then the enemy layer with F3 held in the same
    // frame: the number is in range there, but it was chosen in the other layer.
    Frames(2);
    Press({'Q'});
    Press({'S', key::Up});
    int envSlot = EditorSelectedSlot;
    ASSERT_EQ(Env(envSlot).used, 1);
    // Taken before the switch; the enemy entry with the same number is the one a stale selection
    // would overwrite.
    EnemyEntry before = Enemy(envSlot);
    Hold({key::F2, key::F3});
    Frames();
    EXPECT_EQ(std::memcmp(&before, &Enemy(envSlot), sizeof before), 0) << "enemy entry " << envSlot << " untouched";
    // The previous frame ended with a selection made in the enemy layer, so F3 is obeyed from here
    // on.
    Frames(); // held on, F3 writes into the entry this layer's selection chose
    Release({key::F2, key::F3});
    EXPECT_EQ(Enemy(EditorSelectedSlot).typeId, 303) << "the flower went to the entry chosen in this layer";
}

TEST_F(EditorKeys, ASelectionLeftOverFromAnEarlierEditorRunIsIgnored)
{
    // The first run works in cell 7 and leaves a slot number behind; the second opens on cell 2,
    // where that number was never chosen.
    ASSERT_TRUE(OpenIn(EditorModeEnemy, 7));
    Press({'Q'});
    Press({key::F3});
    const int slot = EditorSelectedSlot;
    ASSERT_GE(slot, 0);
    ASSERT_TRUE(LeaveToPlay());
    WorkingPlayerState.startCell = 2; // as if play had gone on to another cell
    EnemyEntry before = EnemyLevelData[2].entries[slot];
    // Open the editor again with F2 and F3 held into its first frame.
    Hold({key::F2, key::F3, key::Backspace});
    // These frames are the last play frame and the editor's creation. Backspace is let go before
    // the first editor frame, while F2 and F3 stay down into it.
    Frames(2);
    Release({key::Backspace});
    Frames();
    Release({key::F2, key::F3});
    ASSERT_EQ(AppState, AppStateId::RunEditor);
    EXPECT_EQ(std::memcmp(&before, &EnemyLevelData[2].entries[slot], sizeof before), 0);
}

TEST_F(EditorKeys, AFullLayerLeavesNoSlotSelectedAndTheEditKeysDoNothing)
{
    ASSERT_TRUE(OpenIn(EditorModeEnemy));
    // With no placement under the cursor and no entry free, the selection has nothing to settle
    // on.
    TakeEnemyEntries(EnemyEntriesPerCell);
    EXPECT_EQ(Editor::FindFreeEnemySlot(), EditorNone);
    EXPECT_EQ(EditorSelectedSlot, EditorNone);
    EXPECT_EQ(PanelText(35, -395), "-100");
    // Copied after the entries were taken, so any difference at the end comes from the edit keys.
    EnemyCellRecord before = EnemyLevelData[Cell()];
    Press({key::F3});
    Press({key::F4});
    Press({'S', key::Up});
    Press({'R', key::Right});
    Hold({'T'});
    Step({key::Right});
    Release({'T'});
    EXPECT_EQ(std::memcmp(&before, &EnemyLevelData[Cell()], sizeof before), 0);
}

TEST_F(EditorKeys, EnterStampsNothingBeforeAMeshIsChosen)
{
    ASSERT_TRUE(OpenIn(EditorModeEnvironment));
    Press({'Q'});
    int slot = EditorSelectedSlot;
    // The slot must start free, or a stamp would not show as a change of used.
    ASSERT_EQ(Env(slot).used, 0);
    Press({key::Enter});
    EXPECT_EQ(Env(slot).used, 0);
    EXPECT_EQ(EditorEnvChoice, EditorNone);
}

TEST_F(EditorKeys, FindMeshByTypeAnswersTheFirstRowOfTheLevelAndZeroForNone)
{
    ASSERT_TRUE(OpenEditor());
    // Mesh 0 is both the answer for type 1, in the first row, and the answer when no row matches,
    // as for 992 and -100. A caller cannot tell the two apart from the result.
    const struct {
        int typeId, mesh;
    } rows[] = {{1, 0}, {46, 13}, {81, 16}, {202, 32}, {464, 82}, {1001, 99}, {991, 100}, {992, 0}, {-100, 0}};
    for (const auto& r : rows)
        EXPECT_EQ(Editor::FindMeshByType(r.typeId), r.mesh) << r.typeId;
}

TEST_F(EditorKeys, CMovesTheCameraAndGMovesTheAnchorIntoAnotherCell)
{
    ASSERT_TRUE(OpenEditor(1, 7));
    mathx::Vector3 anchor = ScrollPosition;
    Hold({'C', key::Right});
    Frames(5);
    Release({key::Right});
    Frames(); // let go for a frame before it is pressed again with its pair
    EXPECT_EQ(Camera::editorOffset.x, 50.0f) << "10 a frame";
    Hold({key::Left, key::Right, key::PageUp});
    Frames(3);
    Release({key::Left, key::Right, key::PageUp});
    EXPECT_EQ(Camera::editorOffset.x, 50.0f) << "a pair held together cancels";
    EXPECT_EQ(Camera::editorOffset.y, 30.0f);
    Hold({'G', key::Up});
    Frames(4);
    Release({'G', key::Up});
    ExpectVector(ScrollPosition, anchor, "with C held the cell pick moves nothing");
    EXPECT_EQ(Camera::editorOffset.z, 40.0f);
    Press({'Q'});
    ExpectVector(Camera::editorOffset, {0, 0, 0}, "C + Q");
    Release({'C'});
    Frames();

    // G alone: the anchor moves and the cell it enters becomes the current one.
    Hold({'G', key::Right});
    Frames(3);
    Release({key::Right});
    EXPECT_EQ(ScrollPosition.x, anchor.x + 30.0f);
    EXPECT_EQ(Cell(), 7) << "still inside the current cell";
    Hold({key::Down});
    Frames(1);
    Release({key::Down});
    EXPECT_EQ(Cell(), 2) << "10 back from the row's edge lies in the row before";
    ExpectVector(EditorCursor, Cells[2].origin);
    Press({'Q'});
    ExpectVector(ScrollPosition, Cells[2].origin, "G + Q: the anchor back at the current cell");
    Release({'G'});
    Frames();
    EXPECT_EQ(PanelText(285, -250), "1") << "row of the current cell, counted from 1";
}
