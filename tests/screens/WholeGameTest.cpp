// The whole game as a new player plays it, by mouse only (the name typed): the intro skipped by
// a click, a player named, START GAME, level 1 flown to its end with the bee steered at what
// lies ahead and the fire button held, every overlay the play opens answered by a click (the
// first help, the timed hints, the way at the fork, the shop), the boss beaten, the level-end
// messages acknowledged, the player page of level 2, EXIT; then the profile file, and a second
// start that continues at level 2. A frame of every screen on the way is drawn and checked
// (kept as PNG in ORVANEL_CAPTURE_DIR when it is set); every other frame is only run.
#include "screens/MenuGame.h"

#include "screens/GameShop.h"
#include "screens/Hut.h"
#include "screens/Intro.h"
#include "screens/Overlay.h"
#include "screens/PlayerPage.h"
#include "screens/SelectPlayerPage.h"
#include "world/CellGrid.h"
#include "world/CellManager.h"
#include "world/GameProcessor.h"
#include "world/Player.h"
#include "world/PlayerState.h"
#include "world/ProfileFile.h"
#include "world/ScreenFlags.h"
#include "world/objects/EnemyObject.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using menutest::MenuGame;

namespace {

constexpr int ShopPointType = 1001;
constexpr int FirstBossType = 991;
constexpr int LastBossType = 995;
constexpr int BossStopCell = 202;

int Looked = 0; // frames kept, numbered in the order they were seen

bool IsBoss(const EnemyObject& o) { return o.typeId >= FirstBossType && o.typeId <= LastBossType; }

// Share of the frame's pixels that are not near black.
double LitShare(const std::vector<uint8_t>& rgba)
{
    size_t lit = 0;
    for (size_t i = 0; i + 3 < rgba.size(); i += 4)
        lit += rgba[i] > 24 || rgba[i + 1] > 24 || rgba[i + 2] > 24;
    return rgba.empty() ? 0.0 : static_cast<double>(lit) / static_cast<double>(rgba.size() / 4);
}

class WholeGame : public MenuGame {
public:
    // One frame drawn and kept; the frames after it are drawn only when drawing is on.
    void Look(const std::string& name)
    {
        DrawFrames(true);
        RunFrames(1);
        Keep(name);
        DrawFrames(drawing);
    }
    // The last frame drawn kept under the name, with at least half of it lit.
    void Keep(const std::string& name)
    {
        std::vector<uint8_t> f;
        int w = 0, h = 0;
        ASSERT_TRUE(ReadFrame(f, w, h));
        EXPECT_GT(LitShare(f), 0.5) << name;
        Capture("whole_game_" + std::to_string(++Looked) + "_" + name);
    }
    void Drawing(bool on)
    {
        drawing = on;
        DrawFrames(on);
    }

    // A widget of a panel other than the menu clicked as a player does: the pointer onto it,
    // then a press with the release of any earlier press (a held fire button) before it.
    bool Click(const UiPanel& panel, const UiCursor& cursor, const UiVertex* vertices, int n)
    {
        float vx = 0, vy = 0;
        CentreOf(vertices, n, vx, vy);
        PointAt(cursor, vx, vy);
        if (panel.hoveredWidget != n)
            return false;
        ReleaseLeft();
        ClickOnScreen();
        return true;
    }

    // One frame of play: the bee kept in honey, steered at the nearest thing ahead it can shoot
    // or fly into (the boss while there is one), the fire button held.
    void PlayFrame()
    {
        if (PlayerMode != PlayerLevelEndFlyOut)
            WorkingPlayerState.levelHoney = WorkingPlayerState.honeyCapacity;
        if (!firing) {
            PressLeft();
            firing = true;
        }
        if (const EnemyObject* target = Target()) {
            SteerAt(target->position.x - MainGunMuzzle.x, IsBoss(*target) ? 120.0f : PlayerRestZ);
            if (IsBoss(*target))
                bossSeen = true;
        }
        RunFrames(1);
    }

    // The overlay open now answered by a click, its frame looked at first; false when the
    // click found nothing to hover.
    bool AnswerOverlay()
    {
        const int state = OverlayState;
        firing = false;
        if (state == OverlaySmallHelp) {
            Look("play_first_help");
            return Click(HutPanel, HutCursorState, HutVertices, HutOk);
        }
        if (state == OverlayWayChoice) {
            Look("play_way_choice");
            forkCell = CurrentCell;
            return Click(HutPanel, HutCursorState, HutVertices, HutWayRight);
        }
        if (state >= OverlayFirstHint && state <= OverlayLastHint) {
            hints.push_back(state);
            Look("play_hint_" + std::to_string(state));
            return Click(HutPanel, HutCursorState, HutVertices, HutOk);
        }
        if (state == OverlayShop && ActiveGameShop) {
            Look("play_shop");
            ++shops;
            return Click(*ActiveGameShop, ShopCursorState, ShopVertices, ShopLeave);
        }
        RunFrames(1); // a state that moves on by itself
        return true;
    }

    // Plays until the level hands over to the menu, at most the game time given.
    bool PlayToTheLevelEnd(double seconds)
    {
        const int frames = static_cast<int>(seconds * 50);
        for (int n = 0; n < frames && AppState == AppStateId::PlayLevel; ++n) {
            if (OverlayState != OverlayPlay) {
                if (!AnswerOverlay()) {
                    ADD_FAILURE() << "overlay " << OverlayState << " not answered";
                    return false;
                }
                continue;
            }
            if (CurrentCell == BossStopCell && !bossLooked && BossBarVisible == 1 && bossSeen) {
                Look("play_boss");
                bossLooked = true;
            }
            if (CurrentCell < BossStopCell - 5 * 4 && !playLooked && CurrentCell > 7) {
                Look("play_corridor");
                playLooked = true;
            }
            const bool pastTheFork = forkCell >= 0 && CurrentCell > forkCell;
            if (pastTheFork && laneAfterFork < 0 && Cells[CurrentCell].kind == KindCorridor)
                laneAfterFork = CurrentCell % CellLanes;
            if (PlayerMode == PlayerLevelEndFlyOut && flyOutHoney < 0) {
                flyOutHoney = WorkingPlayerState.levelHoney;
                ReleaseLeft();
                Look("play_fly_out");
            }
            PlayFrame();
        }
        ReleaseLeft();
        firing = false;
        return AppState != AppStateId::PlayLevel;
    }

    std::vector<int> hints;
    int shops = 0;
    int forkCell = -1;
    int laneAfterFork = -1;
    bool bossSeen = false;
    float flyOutHoney = -1.0f;

private:
    // Mouse motion that brings the bee over x and to ahead units in front of the scroll.
    void SteerAt(float x, float ahead)
    {
        const float across = (x - PlayerPosition.x) * 400.0f / PlayerReach;
        const float down = (Player::localPosition.z - ahead) * 4.0f;
        MoveMouse(static_cast<int>(std::clamp(across, -60.0f, 60.0f)),
                  static_cast<int>(std::clamp(down, -40.0f, 40.0f)));
    }

    // The boss when one is about; else the nearest live object ahead of the bee within the
    // view's depth: an enemy or a plant to shoot, a flower to fill and fly through, the shop
    // point to fly into.
    static const EnemyObject* Target()
    {
        const EnemyObject* best = nullptr;
        float nearest = 1e9f;
        for (const GameProcessor& p : GameProcessors)
            for (int i = 0; p.active == 1 && i < p.enemyCount; ++i) {
                const EnemyObject& o = *p.enemyObjects[i];
                if (IsBoss(o) && o.state < EnemyDying)
                    return &o;
                const float ahead = o.position.z - PlayerPosition.z;
                const bool live = o.state >= EnemyWaiting && o.state <= EnemyActing &&
                                  (o.HittableParts() > 0 || o.typeId == ShopPointType);
                if (live && ahead > 20.0f && ahead < 390.0f && ahead < nearest) {
                    nearest = ahead;
                    best = &o;
                }
            }
        return best;
    }

    bool drawing = true;
    bool firing = false;
    bool bossLooked = false;
    bool playLooked = false;
};

ProfileFile ReadProfile(const std::string& bytes)
{
    ProfileFile f{};
    EXPECT_EQ(bytes.size(), sizeof f);
    if (bytes.size() == sizeof f)
        std::memcpy(&f, bytes.data(), sizeof f);
    return f;
}

TEST(WholeGame, ANewPlayerFinishesTheFirstLevelByMouseAndContinuesOnTheNextStart)
{
    std::string profile;
    {
        WholeGame game;
        ASSERT_TRUE(game.Start());
        // The intro, watched until its first picture stands, then skipped by a click.
        game.Drawing(false);
        ASSERT_TRUE(game.RunUntil([] { return ActiveIntro && ActiveIntro->fadePhase == IntroHold; }, 1000));
        game.Look("intro");
        game.ClickOnScreen();
        game.RunFrames(2);
        ASSERT_EQ(AppState, AppStateId::RunMenu);
        game.Drawing(true);
        game.PointAway();
        game.Look("main_menu");

        // A new player: PLAY asks for a name on the empty first slot.
        ASSERT_TRUE(game.TypeNewPlayerName("Clover"));
        game.Look("name_entry");
        ASSERT_TRUE(game.ClickItem(ItemNameOk));
        ASSERT_EQ(MenuPage, MenuPagePlayer);
        game.PointAway();
        game.Look("player_page_new");
        EXPECT_GT(game.InkIn(ItemStartGame, MenuAmber), 60);

        // START GAME: the loading frame, then level 1 at its first cell.
        ASSERT_TRUE(game.PressItem(ItemStartGame));
        game.Keep("loading");
        EXPECT_GT(game.InkIn(ItemLoadingText, MenuWhite), 60);
        game.Drawing(false);
        ASSERT_TRUE(game.RunUntil([] { return AppState == AppStateId::PlayLevel; }, 10));
        ASSERT_EQ(WorkingPlayerState.level, 1);
        ASSERT_EQ(WorkingPlayerState.startCell, NewGameStartCell);
        EXPECT_EQ(OverlayState, OverlaySmallHelp);

        ASSERT_TRUE(game.PlayToTheLevelEnd(20 * 60))
            << "held at cell " << CurrentCell << " with the scroll at " << ScrollSpeed << ", the boss "
            << (game.bossSeen ? "met" : "never met");
        EXPECT_TRUE(game.bossSeen);
        EXPECT_GE(game.flyOutHoney, 0.0f);
        EXPECT_GE(game.forkCell, 0) << "the fork was never met";
        EXPECT_EQ(game.laneAfterFork, 3) << "the right arrow takes the right-hand way";
        EXPECT_EQ(game.shops, 1);
        // The three timed hints, each once and in their order, among any others.
        std::vector<int> timed;
        for (int hint : game.hints)
            if (hint >= OverlayHint4 && hint <= OverlayHint6)
                timed.push_back(hint);
        EXPECT_EQ(timed, (std::vector<int>{OverlayHint4, OverlayHint5, OverlayHint6}));

        // The menu on the player page of level 2, each message shown in its turn and taken by OK.
        game.Drawing(true);
        ASSERT_TRUE(game.RunUntil([] { return AppState == AppStateId::RunMenu; }, 10));
        game.RunFrames(1);
        ASSERT_EQ(MenuPage, MenuPagePlayer);
        std::vector<int> messages;
        for (int m = PendingMessage(); m >= 0 && messages.size() < 6; m = PendingMessage()) {
            messages.push_back(m);
            game.PointAway();
            game.Look("level_end_message_" + std::to_string(m));
            EXPECT_GT(game.InkIn(ItemMessageOk, MenuAmber, 40), 20);
            ASSERT_TRUE(game.ClickItem(ItemMessageOk));
        }
        EXPECT_FALSE(messages.empty()) << "no message at the level end";
        for (size_t i = 1; i < messages.size(); ++i)
            EXPECT_LT(messages[i - 1], messages[i]) << "in their order, each once";
        game.PointAway();
        game.Look("player_page_level_2");
        EXPECT_EQ(WorkingPlayerState.level, 2);
        EXPECT_STREQ(MenuItems[ItemStartGame].text, "NEXT LEVEL");

        ASSERT_TRUE(game.ClickItem(ItemPlayerMainMenu));
        game.PointAway();
        game.Look("main_menu_again");
        ASSERT_TRUE(game.ClickItem(ItemExit));
        game.RunFrames(3);
        EXPECT_TRUE(game.QuitSeen());
        EXPECT_EQ(game.Finish(), 0);

        profile = game.ReadFile("DATA/profile.dat");
        const ProfileFile f = ReadProfile(profile);
        EXPECT_EQ(f.currentPlayer, 0);
        EXPECT_STREQ(f.profile[0].name, "Clover");
        EXPECT_EQ(f.profile[0].level, 2);
        EXPECT_EQ(f.profile[0].savedGame, 1);
        EXPECT_EQ(f.profile[0].savedStartCell, NewGameStartCell);
        EXPECT_EQ(f.profile[0].totalHoney, game.flyOutHoney);
        EXPECT_GT(f.profile[0].totalHoney, 0.0f);
    }

    // The next start finds the player where the first left off: NEXT LEVEL starts level 2.
    WholeGame game;
    ASSERT_TRUE(game.Dir().Write("DATA/profile.dat", profile));
    ASSERT_TRUE(game.Open());
    ASSERT_TRUE(game.ClickItem(ItemPlay));
    ASSERT_EQ(MenuPage, MenuPagePlayer);
    game.PointAway();
    game.Look("player_page_next_start");
    EXPECT_STREQ(MenuItems[ItemStartGame].text, "NEXT LEVEL");
    ASSERT_TRUE(game.PressItem(ItemStartGame));
    game.Drawing(false);
    ASSERT_TRUE(game.RunUntil([] { return AppState == AppStateId::PlayLevel; }, 10));
    EXPECT_EQ(WorkingPlayerState.level, 2);
    EXPECT_EQ(WorkingPlayerState.startCell, NewGameStartCell);
    EXPECT_STREQ(WorkingPlayerState.name, "Clover");
    EXPECT_EQ(OverlayState, OverlayPlay) << "the first help belongs to a new game only";
    game.RunFrames(10);
    game.Look("play_level_2");
}

} // namespace
