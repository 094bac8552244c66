// The editor's keys tapped quicker than a frame, pressed and let go before the same frame:
// each tap does what a press held for a frame does.
#include "EditorFixture.h"

#include "world/editor/EditorState.h"

TEST_F(EditorFixture, EachKeyTappedBeforeOneFrameActsOnThatFrame)
{
    ASSERT_TRUE(OpenEditor());
    Frames();
    const mathx::Vector3 start = EditorCursor;
    const struct {
        int key;
        float dx, dz;
    } steps[] = {{key::Right, 10, 0}, {key::Up, 0, 10}, {key::Left, -10, 0}, {key::Down, 0, -10}};
    mathx::Vector3 expected = start;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.key);
        ASSERT_TRUE(game.RunUntil([] { return EditorRepeatReady == 1; }, 20));
        game.TapKey(s.key);
        Frames();
        expected.x += s.dx;
        expected.z += s.dz;
        ExpectVector(EditorCursor, expected);
    }

    Env(5).used = 1;
    game.TapKey(key::Delete);
    Frames();
    EXPECT_EQ(Env(5).used, 0);

    game.TapKey(key::Backspace);
    Frames();
    EXPECT_EQ(AppState, AppStateId::DestroyEditor);
}
