/*
 * Checks the text the log writes, byte for byte, in a temporary working folder. The clock is fixed
 * for each test so that the opening and closing lines can be compared too. The log is global, so
 * each test ends by forgetting it.
 */
#include "app/LogFile.h"
#include "harness/TempWorkDir.h"
#include "platform/system/Clock.h"

#include <gtest/gtest.h>

namespace {

class LogFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // 5 March 2024, 09:07:03. The single digits show that the log writes no leading zeros:
        // 9.7.3 - 5.3.2024.
        plat::UtcTime fixed{2024, 3, 5, 9, 7, 3};
        plat::SetUtcTimeOverride(&fixed);
    }
    void TearDown() override
    {
        plat::SetUtcTimeOverride(nullptr);
        LogFile::Forget();
    }
    std::string Log()
    {
        std::string text;
        dir.Read("LogFile.txt", text);
        return text;
    }
    harness::TempWorkDir dir;
};

} // namespace

TEST_F(LogFileTest, LinesAreWrittenVerbatimWithPlainDates)
{
    // Opening must replace this text, as the expected log does not contain it.
    dir.Write("LogFile.txt", "the previous run\n");
    ASSERT_EQ(LogFile::Open("LogFile.txt"), 1);
    LogFile::Write("Init  Windows", " ");
    // Percent signs in either argument must come out as they are, not be taken as a format.
    LogFile::Write("100% done %s %d", "%n");
    LogFile::WriteError("Error load texture", "DATA/x.dds");
    LogFile::WriteInt("NumFlower", 12);
    LogFile::WriteInt("Negative", -3);
    // These values share one line, each followed by a semicolon and without its name, until
    // WriteNewLine ends it.
    LogFile::WriteValue("NumFlower", 4);
    LogFile::WriteValue("NumEnemy", 12);
    LogFile::WriteValue("NumBoss", 0);
    LogFile::WriteNewLine();
    LogFile::Close();

    EXPECT_EQ(Log(), "Log file opened  9.7.3 - 5.3.2024\n"
                     "\n"
                     "Init  Windows -  \n"
                     "100% done %s %d - %n\n"
                     "! Error ! Error load texture - DATA/x.dds\n"
                     "NumFlower - 12\n"
                     "Negative - -3\n"
                     "4;12;0;\n"
                     "Log file closed  9.7.3 - 5.3.2024\n");
}

TEST_F(LogFileTest, WritesBeforeOpenGoNowhere)
{
    // Makes sure no log is open, whatever ran before.
    LogFile::Forget();
    EXPECT_EQ(LogFile::Write("early", " "), 0);
    EXPECT_EQ(LogFile::Close(), 0);
    EXPECT_FALSE(dir.Exists("LogFile.txt"));
}

TEST_F(LogFileTest, OpenFailsWhenTheFileCannotBeCreated)
{
    // The folder does not exist and must not be created; the write that follows is dropped.
    EXPECT_EQ(LogFile::Open("no_such_folder/LogFile.txt"), 0);
    LogFile::Write("lost", " ");
    EXPECT_FALSE(dir.Exists("no_such_folder"));
}
