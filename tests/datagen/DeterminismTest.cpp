// The generator writes the same bytes on every run: a fresh run matches the build's.
#include "GeneratedSet.h"

#include "harness/TempWorkDir.h"
#include "tools/datagen/DataSet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string Slurp(const fs::path& p)
{
    // Binary mode keeps the stream from translating line endings, so the strings compared below
    // hold the files' exact bytes.
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

TEST(Determinism, ASecondRunWritesIdenticalBytes)
{
    harness::TempWorkDir dir(false);
    ASSERT_TRUE(datagen::GenerateDataSet(dir.Path()));
    std::vector<std::string> again;
    for (const char* top : {"DATA", "kvdata"})
        for (auto& e : fs::recursive_directory_iterator(fs::path(dir.Path()) / top))
            if (e.is_regular_file())
                again.push_back(fs::relative(e.path(), dir.Path()).string());
    // Directory iteration has no fixed order, and Files() returns a sorted list, so both must be
    // sorted for the comparison to be about names alone.
    std::sort(again.begin(), again.end());
    ASSERT_EQ(again, datagentest::Files());
    // Comparing inside EXPECT_TRUE makes a mismatch print just the file's path, not two whole
    // files of binary data.
    for (const std::string& f : again)
        EXPECT_TRUE(Slurp(fs::path(dir.Path()) / f) == Slurp(fs::path(datagentest::Root()) / f)) << f;
}
