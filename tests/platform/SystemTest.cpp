/*
 * Checks the plat system layer: the random sequence, path lookup, atomic writes, keeping files
 * aside, ini reading and the handing on of web addresses. The tests that touch files build a small
 * tree in a TempWorkDir, call plat with relative paths, often in another case than on disk, and
 * then compare results or look at the tree directly. The random seed, the write failure hook and
 * the launch sink are set through free functions rather than passed to the calls they affect, so a
 * test that sets one has to leave nothing behind that would disturb the next.
 */
#include "harness/TempWorkDir.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/IniFile.h"
#include "platform/system/KeepAside.h"
#include "platform/system/Launcher.h"
#include "platform/system/Paths.h"
#include "platform/system/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

using harness::TempWorkDir;

// The five numbers are what the Microsoft C runtime's rand gives after srand(1). The first: 1 *
// 214013 + 2531011 = 2745024, and that shifted right by 16 is 41. Anything that relies on a seeded
// sequence changes if the generator does.
TEST(Random, KnownSeedGivesTheRuntimeSequence)
{
    plat::SeedRand(1);
    std::vector<int> got;
    for (int i = 0; i < 5; ++i)
        got.push_back(plat::Rand());
    EXPECT_EQ(got, (std::vector<int>{41, 18467, 6334, 26500, 19169}));

    // The largest seed, to show that the state's high bit never turns a result negative or takes
    // it past 15 bits.
    plat::SeedRand(0xFFFFFFFFu);
    for (int i = 0; i < 10000; ++i) {
        int r = plat::Rand();
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 32767);
    }
}

// Lookup goes component by component: each takes the spelling found on disk, so the result can
// differ from the request in every folder name as well as in the file name. A leading "./" is
// kept.
TEST(PathResolver, MatchesEveryComponentWithoutRegardToCase)
{
    TempWorkDir dir;
    dir.Write("DATA/SFX/Debris.mes", "mesh");
    dir.Write("DATA/sistem/Default_Mesh.mes", "default");

    EXPECT_EQ(plat::ResolvePath("data/sistem/Default_Mesh.mes"), "DATA/sistem/Default_Mesh.mes");
    EXPECT_EQ(plat::ResolvePath("DATA/SFx/DEBRIS.MES"), "DATA/SFX/Debris.mes");
    EXPECT_EQ(plat::ResolvePath("./Data/Sistem/default_mesh.MES"), "./DATA/sistem/Default_Mesh.mes");

    std::string bytes;
    EXPECT_TRUE(plat::ReadWholeFile("Data/Sfx/debris.mes", bytes, 1 << 20));
    EXPECT_EQ(bytes, "mesh");

    // A new file reuses the existing folder's spelling and keeps its own.
    EXPECT_EQ(plat::ResolvePath("data/sfx/NewFile.dat"), "DATA/SFX/NewFile.dat");
    // Beyond the first missing component the path stays as given.
    EXPECT_EQ(plat::ResolvePath("DATA/Missing/Sub/x.dat"), "DATA/Missing/Sub/x.dat");
    EXPECT_FALSE(plat::FileExists("DATA/SFX/nothing.mes"));
    // A folder counts as existing too, so a true answer does not mean that the path can be read as
    // a file.
    EXPECT_TRUE(plat::FileExists("data/SFX"));
}

// Needs a file system that tells case apart, since three folders differ in nothing else. "hUt"
// matches none exactly, so the lowest in byte order wins: 'U' (0x55) sorts before 'u' (0x75),
// which puts HUT ahead of Hut and hut.
TEST(PathResolver, PrefersTheExactSpellingThenByteOrder)
{
    TempWorkDir dir;
    dir.Write("Hut/a.txt", "Hut");
    dir.Write("HUT/a.txt", "HUT");
    dir.Write("hut/a.txt", "hut");
    EXPECT_EQ(plat::ResolvePath("hut/a.txt"), "hut/a.txt");
    EXPECT_EQ(plat::ResolvePath("hUt/a.txt"), "HUT/a.txt");
}

TEST(AtomicWrite, ReplacesWholeAndSurvivesAFailure)
{
    TempWorkDir dir;
    dir.MakeDir("DATA");
    // The folder is asked for as "data" and the result read from "DATA": the write goes into the
    // existing folder instead of needing one of the requested spelling.
    ASSERT_TRUE(plat::WriteFileAtomic("data/options.dat", "first", 5));
    std::string bytes;
    ASSERT_TRUE(dir.Read("DATA/options.dat", bytes));
    EXPECT_EQ(bytes, "first");

    // The text is 7 bytes long, so the failure comes before the first byte, partway through, and
    // with the full length reached. In each case the old contents must still be there in full.
    for (long failAt : {0L, 3L, 7L}) {
        plat::SetAtomicWriteFailureAfter(failAt);
        EXPECT_FALSE(plat::WriteFileAtomic("DATA/options.dat", "second!", 7)) << failAt;
        ASSERT_TRUE(dir.Read("DATA/options.dat", bytes));
        EXPECT_EQ(bytes, "first") << failAt;
    }
    // The hook fires once; nothing of the failed writes is left beside the file.
    EXPECT_TRUE(plat::WriteFileAtomic("DATA/options.dat", "third", 5));
    ASSERT_TRUE(dir.Read("DATA/options.dat", bytes));
    EXPECT_EQ(bytes, "third");
    int entries = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir.PathOf("DATA")))
        ++entries;
    EXPECT_EQ(entries, 1);

    // No folder: the write fails and creates nothing.
    EXPECT_FALSE(plat::WriteFileAtomic("NOFOLDER/x.dat", "x", 1));
    EXPECT_FALSE(dir.Exists("NOFOLDER"));
}

TEST(AtomicWrite, ASymbolicLinkIsWrittenThroughToItsFile)
{
    namespace fs = std::filesystem;
    TempWorkDir dir;
    // Relative paths below go on meaning dir; files in this second folder are reached through its
    // own methods or through the links.
    TempWorkDir elsewhere(false);
    dir.MakeDir("DATA");
    elsewhere.Write("saves/profile.dat", "old");
    elsewhere.Write("options.dat", "old");
    // An absolute link, and a relative one through a second link.
    fs::create_symlink(elsewhere.PathOf("saves/profile.dat"), dir.PathOf("DATA/profile.dat"));
    fs::create_symlink(elsewhere.PathOf("options.dat"), dir.PathOf("DATA/real-options.dat"));
    fs::create_symlink("real-options.dat", dir.PathOf("DATA/options.dat"));

    EXPECT_TRUE(plat::WriteFileAtomic("DATA/profile.dat", "new profile", 11));
    EXPECT_TRUE(plat::WriteFileAtomic("DATA/options.dat", "new options", 11));
    std::string bytes;
    // Renaming a new file onto the link's own name would replace the link and leave the target
    // old, so both are checked: the links are still links and the targets hold the new text.
    EXPECT_TRUE(fs::is_symlink(dir.PathOf("DATA/profile.dat")));
    EXPECT_TRUE(fs::is_symlink(dir.PathOf("DATA/options.dat")));
    EXPECT_TRUE(fs::is_symlink(dir.PathOf("DATA/real-options.dat")));
    ASSERT_TRUE(elsewhere.Read("saves/profile.dat", bytes));
    EXPECT_EQ(bytes, "new profile");
    ASSERT_TRUE(elsewhere.Read("options.dat", bytes));
    EXPECT_EQ(bytes, "new options");

    // A link to a file not yet there makes it.
    fs::create_symlink(elsewhere.PathOf("saves/level.dat"), dir.PathOf("DATA/level.dat"));
    EXPECT_TRUE(plat::WriteFileAtomic("data/level.dat", "made", 4));
    ASSERT_TRUE(elsewhere.Read("saves/level.dat", bytes));
    EXPECT_EQ(bytes, "made");
}

// Names are tried in turn: the bare suffix, then ".1", then ".2". Each round writes the expected
// name as the file's contents, so the later reads show which file landed where and that the first
// copy was not overwritten.
TEST(KeepAside, TakesTheFirstFreeNameAndNeverReplacesOne)
{
    TempWorkDir dir;
    dir.Write("DATA/profile.dat", "one");
    std::string kept;
    // The name handed back has the spelling on disk, not that of the request.
    ASSERT_TRUE(plat::KeepAside("data/profile.dat", ".unreadable", kept));
    EXPECT_EQ(kept, "DATA/profile.dat.unreadable");
    for (const char* expected : {"DATA/profile.dat.unreadable.1", "DATA/profile.dat.unreadable.2"}) {
        dir.Write("DATA/profile.dat", expected);
        ASSERT_TRUE(plat::KeepAside("DATA/profile.dat", ".unreadable", kept));
        EXPECT_EQ(kept, expected);
    }
    std::string bytes;
    ASSERT_TRUE(dir.Read("DATA/profile.dat.unreadable", bytes));
    EXPECT_EQ(bytes, "one");
    ASSERT_TRUE(dir.Read("DATA/profile.dat.unreadable.2", bytes));
    EXPECT_EQ(bytes, "DATA/profile.dat.unreadable.2");
    EXPECT_FALSE(dir.Exists("DATA/profile.dat"));
    EXPECT_FALSE(plat::KeepAside("DATA/profile.dat", ".unreadable", kept)); // nothing to move
}

namespace {
// Reads one value and also checks that the returned count is the length of the text without its
// terminator. The '#' filling means that an empty result has to be written by the reader and is
// not just an untouched buffer.
std::string Read(const char* file, const char* section, const char* key, const char* def = "100", int size = 1024)
{
    std::vector<char> buffer(static_cast<size_t>(size) + 1, '#');
    int n = plat::ReadProfileString(file, section, key, def, buffer.data(), size);
    EXPECT_EQ(n, static_cast<int>(std::string(buffer.data()).size()));
    return buffer.data();
}
} // namespace

// The sample mixes line endings, blanks around names and values, a quoted value, a commented key
// and a repeated section. The quotes are dropped but the blanks inside them stay, and "late" is
// not found because it stands only under the second section of its name.
TEST(IniReader, FollowsThePrivateProfileRules)
{
    TempWorkDir dir;
    dir.Write("DATA/Player/Shot.ini",
              "; weapons\n"
              "[PL_MAIN_GUN_01]\n"
              "speed=300\n"
              "  Give  =  12  \r\n"
              "empty=\n"
              "quoted=\"  spaced  \"\n"
              ";give=999\n"
              "[ Enemy_Gun_02 ]\n"
              "SPEED = -120\n"
              "[PL_MAIN_GUN_01]\n"
              "late=1\n");
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    } cases[] = {
        {"PL_MAIN_GUN_01", "speed", "300"},
        {"pl_main_gun_01", "GIVE", "12"},     // names without regard to case, blanks trimmed
        {"PL_MAIN_GUN_01", "empty", ""},      // an empty value is a value, not the default
        {"PL_MAIN_GUN_01", "quoted", "  spaced  "},
        {"PL_MAIN_GUN_01", ";give", "100"},   // a comment is not a key
        {"ENEMY_GUN_02", "speed", "-120"},
        {"PL_MAIN_GUN_01", "missing", "100"}, // missing key
        {"NO_SECTION", "speed", "100"},       // missing section
        {"PL_MAIN_GUN_01", "late", "100"},    // the first section of a name decides
    };
    for (const Case& c : cases)
        EXPECT_EQ(Read("data/player/SHOT.INI", c.section, c.key), c.expected) << c.section << "/" << c.key;

    EXPECT_EQ(Read("DATA/Player/Missing.ini", "A", "b", "1"), "1"); // missing file
    EXPECT_EQ(Read("DATA/Player/Shot.ini", "A", "b", "7  "), "7");  // the default loses trailing blanks
    // A size of 3 leaves room for two characters and the terminator, so "300" comes back as "30"
    // with a count of 2.
    EXPECT_EQ(Read("DATA/Player/Shot.ini", "PL_MAIN_GUN_01", "speed", "1", 3), "30"); // size less one

    // A changed file is read again.
    dir.Write("DATA/Player/Shot.ini", "[PL_MAIN_GUN_01]\nspeed=250\n");
    EXPECT_EQ(Read("DATA/Player/Shot.ini", "PL_MAIN_GUN_01", "speed"), "250");
}

// Leading blanks and a sign are taken, reading stops at the first other character ("  -17xyz"
// gives -17), and text without digits gives 0. Values out of range stop at INT_MAX or INT_MIN,
// where the C library's atoi leaves the result undefined.
TEST(IniReader, AtoiIsSafe)
{
    struct Case {
        const char* text;
        int value;
    } cases[] = {
        {"42", 42}, {"  -17xyz", -17}, {"+8", 8}, {"", 0}, {"abc", 0},
        {"2147483647", INT_MAX}, {"99999999999999999999", INT_MAX}, {"-2147483648", INT_MIN}, {"-99999999999999", INT_MIN},
    };
    for (const Case& c : cases)
        EXPECT_EQ(plat::SafeAtoi(c.text), c.value) << c.text;
    EXPECT_EQ(plat::SafeAtoi(nullptr), 0);
}

TEST(Launcher, OnlyPlainWebAddressesAreHandedOn)
{
    TempWorkDir dir;
    std::vector<std::vector<std::string>> launched;
    // The sink receives the argument list, so the test can see what would be launched.
    plat::SetLaunchSink([&](const std::vector<std::string>& argv) { launched.push_back(argv); });

    // A file may hold a bare address with no section or key, as in the second case. Other schemes,
    // blanks and control characters are refused.
    struct Case {
        const char* content;
        const char* url; // "" when refused
    } cases[] = {
        {"[InternetShortcut]\r\nURL=https://example.org/play\r\n", "https://example.org/play"},
        {"http://example.org/a?b=c\n", "http://example.org/a?b=c"},
        {"[InternetShortcut]\nURL=file:///etc/passwd\n", ""},
        {"[InternetShortcut]\nURL=https://x.org/$(rm -rf ~)\n", ""}, // blanks are refused, no shell ever sees it
        {"[InternetShortcut]\nURL=javascript:alert(1)\n", ""},
        {"URL=https://x.org/\x01\n", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        launched.clear();
        dir.Write("play.url", c.content);
        bool opened = plat::OpenUrlFile("play.url");
        EXPECT_EQ(opened, std::string(c.url) != "") << c.content;
        if (opened) {
            ASSERT_EQ(launched.size(), 1u);
            // The address is one argument of its own, with the line ending cut off.
            EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", c.url}));
        } else {
            EXPECT_TRUE(launched.empty());
        }
    }
    EXPECT_FALSE(plat::OpenUrlFile("missing.url"));
    // The sink refers to a local vector, so it must not outlast this test.
    plat::SetLaunchSink({});
}
