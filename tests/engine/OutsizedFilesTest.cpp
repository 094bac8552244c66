// Models and pictures read whole only when they are regular files of a size their kind can
// have: a longer file, or a link to a device, is refused before it is read.
#include "EngineFixture.h"
#include "harness/MeshFiles.h"

#include "engine/Mesh.h"
#include "engine/TextureSlot.h"
#include "harness/DdsPicture.h"

#include <unistd.h>

#include <filesystem>

namespace {

class OutsizedFilesTest : public EngineTest {
protected:
    // A good file, then a hole up to size bytes: cheap to make, and what a reader that read
    // to the end would have to hold.
    void WriteStretched(const std::string& path, const std::string& head, off_t size)
    {
        ASSERT_TRUE(game.Dir().Write(path, head));
        ASSERT_EQ(::truncate(game.Dir().PathOf(path).c_str(), size), 0);
    }
    bool LogHas(const std::string& line) const { return game.Log().find(line + "\n") != std::string::npos; }
};

} // namespace

TEST_F(OutsizedFilesTest, AModelLongerThanAnyModelOrNotAFileIsRefused)
{
    ASSERT_TRUE(game.Dir().Write("DATA/sistem/Default_Mesh.mes", meshtest::Bytes(meshtest::Model(1, 0, 1))));
    const off_t limit = off_t{64} << 20;
    WriteStretched("DATA/Player/Big.mes", meshtest::Bytes(meshtest::Model(3, 0, 1)), limit + 1);
    Mesh big;
    big.Load("DATA/Player/Big.X");
    EXPECT_TRUE(LogHas("! Error ! DATA/Player/Big.mes -  Refused: longer than 67108864 bytes")) << game.Log();
    EXPECT_TRUE(LogHas("Error Load_Mesh_FileMesh - DATA/Player/Big.mes")) << game.Log();
    EXPECT_EQ(big.subsetCount, 1) << "the default model";
    big.Release();

    // Exactly at the limit is a model still (read, then judged by its contents).
    WriteStretched("DATA/Player/Edge.mes", meshtest::Bytes(meshtest::Model(3, 0, 1)), limit);
    Mesh edge;
    edge.Load("DATA/Player/Edge.X");
    EXPECT_FALSE(LogHas("! Error ! DATA/Player/Edge.mes -  Refused: longer than 67108864 bytes")) << game.Log();
    edge.Release();

    // A link to a device is read from no more than a FIFO is: /dev/null is only looked at.
    std::filesystem::create_symlink("/dev/null", game.Dir().PathOf("DATA/Player/Null.mes"));
    Mesh null;
    null.Load("DATA/Player/Null.X");
    EXPECT_TRUE(LogHas("! Error ! DATA/Player/Null.mes -  Refused: not a regular file")) << game.Log();
    EXPECT_EQ(null.subsetCount, 1) << "the default model";
    null.Release();
}

TEST_F(OutsizedFilesTest, APictureLongerThanAnyPictureIsRefused)
{
    WriteStretched("DATA/Big.dds", harness::ArgbDds(1, 1, {0xFFFF0000}), (off_t{128} << 20) + 1);
    TextureSlot slot;
    EXPECT_EQ(slot.Load("DATA/Big.dds"), 0);
    EXPECT_TRUE(LogHas("! Error ! DATA/Big.dds -  Refused: longer than 134217728 bytes")) << game.Log();
    EXPECT_TRUE(LogHas("! Error ! Error load texture - DATA/Big.dds")) << game.Log();
    slot.Release();
}
