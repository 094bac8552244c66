// The intro's timeline on a clock of 125 ms frames (every sum exact), what a click does, and
// how missing pictures shorten it; frames of each picture looked at.
#include "screens/MenuGame.h"

#include "app/InputLatches.h"
#include "screens/Intro.h"

#include <gtest/gtest.h>

#include <filesystem>

using menutest::MenuGame;

namespace {

struct Seen {
    int stage, phase;
    float alpha;
};

// The game on its intro, stepped one frame at a time; intro frame k is harness frame k + 1
// (the first frame makes the intro).
class IntroRun : public ::testing::Test {
protected:
    void Start(std::initializer_list<const char*> missing = {})
    {
        game = std::make_unique<MenuGame>(fonttest::Mode800x600);
        for (const char* file : missing)
            std::filesystem::remove(game->Dir().PathOf(file));
        game->SetFrameMilliseconds(125);
        ASSERT_TRUE(game->Start());
        ASSERT_EQ(game->RunFrames(1), 1);
        ASSERT_NE(ActiveIntro, nullptr);
    }
    Seen Step()
    {
        game->RunFrames(1);
        return ActiveIntro ? Seen{ActiveIntro->stage, ActiveIntro->fadePhase, ActiveIntro->alpha} : Seen{-1, -1, -1};
    }
    // Runs the intro to its end; the intro frame that set the state to leave it.
    int FramesToEnd(int limit = 400)
    {
        for (int k = 1; k <= limit; ++k) {
            game->RunFrames(1);
            if (AppState == AppStateId::DestroyIntro)
                return k;
        }
        return -1;
    }
    // The centre pixel's brightness, 0..765.
    int CentreBrightness()
    {
        std::vector<uint8_t> f;
        int w = 0, h = 0;
        EXPECT_TRUE(game->ReadFrame(f, w, h));
        const uint8_t* p = &f[(static_cast<size_t>(h / 2) * w + w / 2) * 4];
        return p[0] + p[1] + p[2];
    }
    std::unique_ptr<MenuGame> game;
};

TEST_F(IntroRun, BlackThenEachPictureFadesInHoldsAndFadesOut)
{
    Start();
    EXPECT_EQ(Splash1Loaded, 1);
    EXPECT_EQ(Splash2Loaded, 1);
    const struct {
        int frame;
        Seen seen;
    } marks[] = {
        {16, {IntroSecondSplash, IntroBlackWait, 0}}, // 2.0 s exactly does not end the wait
        {17, {IntroSecondSplash, IntroFadeIn, 0}},    // ends it, with an empty fade step
        {18, {IntroSecondSplash, IntroFadeIn, 0.0625f}},
        {33, {IntroSecondSplash, IntroFadeIn, 1.0f}}, // exactly 1 is still fading in
        {34, {IntroSecondSplash, IntroHold, 1.0f}},
        {53, {IntroSecondSplash, IntroHold, 1.0f}},   // held 2.5 s exactly
        {54, {IntroSecondSplash, IntroFadeOut, 1.0f - 0.0875f}},
        {64, {IntroSecondSplash, IntroFadeOut, 1.0f - 11 * 0.0875f}},
        {65, {IntroFirstSplash, IntroFadeIn, 0}},
        {82, {IntroFirstSplash, IntroHold, 1.0f}},
        {112, {IntroFirstSplash, IntroFadeOut, 1.0f - 11 * 0.0875f}},
    };
    int k = 0;
    int secondPicture = -1, firstPicture = -1, halfFaded = -1;
    for (const auto& m : marks) {
        Seen s{};
        while (k < m.frame) {
            s = Step();
            ++k;
            if (k == 25)
                halfFaded = CentreBrightness();
            if (k == 40) {
                secondPicture = CentreBrightness();
                game->Capture("intro_second_splash");
            }
            if (k == 90) {
                firstPicture = CentreBrightness();
                game->Capture("intro_first_splash");
            }
            if (k == 8) {
                EXPECT_EQ(CentreBrightness(), 0);
            }
        }
        EXPECT_EQ(s.stage, m.seen.stage) << "frame " << k;
        EXPECT_EQ(s.phase, m.seen.phase) << "frame " << k;
        EXPECT_NEAR(s.alpha, m.seen.alpha, 1e-4f) << "frame " << k;
        EXPECT_EQ(AppState, AppStateId::RunIntro) << "frame " << k;
    }
    EXPECT_EQ(FramesToEnd(), 1); // frame 113: 14.1 s in all
    // Colour and alpha both follow the fade: half faded is darker than held.
    EXPECT_GT(secondPicture, 60);
    EXPECT_GT(firstPicture, 60);
    EXPECT_LT(halfFaded, secondPicture * 3 / 4);
    game->RunFrames(2);
    EXPECT_EQ(ActiveIntro, nullptr);
    EXPECT_EQ(AppState, AppStateId::RunMenu);
    EXPECT_EQ(MenuPage, MenuPageMain);
}

TEST_F(IntroRun, AClickEndsItAndItsFrameIsStillDrawn)
{
    Start();
    for (int k = 0; k < 39; ++k)
        Step();
    ASSERT_EQ(ActiveIntro->fadePhase, IntroHold);
    game->PressLeft();
    game->RunFrames(1);
    EXPECT_EQ(AppState, AppStateId::DestroyIntro);
    EXPECT_GT(CentreBrightness(), 60); // the picture, not a black frame
    game->ReleaseLeft();
    game->RunFrames(2);
    EXPECT_EQ(AppState, AppStateId::RunMenu);
}

TEST_F(IntroRun, TheFirstPressEndsItWithNoReleaseBefore)
{
    MouseLeftUp = 0;
    Start();
    Step();
    ASSERT_EQ(ActiveIntro->fadePhase, IntroBlackWait);
    game->PressLeft(); // never released before
    game->RunFrames(1);
    EXPECT_EQ(AppState, AppStateId::DestroyIntro);
    EXPECT_EQ(MouseLeftUp, 0);
    game->ReleaseLeft();
}

TEST_F(IntroRun, ALongFrameEndingTheWaitStartsThePictureFromBlack)
{
    Start();
    game->SetFrameMilliseconds(1900);
    Step();
    game->SetFrameMilliseconds(500);
    Seen s = Step();
    EXPECT_EQ(s.phase, IntroFadeIn);
    EXPECT_EQ(s.alpha, 0.0f);
    s = Step();
    EXPECT_NEAR(s.alpha, 0.25f, 1e-6f);
}

TEST_F(IntroRun, MissingPicturesAreSkipped)
{
    // The second picture missing: straight to the first after the wait.
    Start({"kvdata/splash2.jpg"});
    EXPECT_EQ(Splash2Loaded, 0);
    for (int k = 0; k < 16; ++k)
        Step();
    Seen s = Step();
    EXPECT_EQ(s.stage, IntroFirstSplash);
    EXPECT_EQ(s.phase, IntroFadeIn);
    EXPECT_EQ(FramesToEnd(), 48); // the first picture alone: frames 18 to 65
    game.reset();

    // The first missing: the intro ends when the second has faded out.
    Start({"kvdata/splash1.jpg"});
    EXPECT_EQ(Splash1Loaded, 0);
    EXPECT_EQ(FramesToEnd(), 65);
    game.reset();

    // Both missing: it ends in the frame that ends the wait.
    Start({"kvdata/splash1.jpg", "kvdata/splash2.jpg"});
    EXPECT_EQ(FramesToEnd(), 17);
}

} // namespace
