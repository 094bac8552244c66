/*
 * Writes small .mes models into the game's data folder, loads them through Mesh::Load by their .X
 * names, and checks the mesh's tables, its buffers and the lines the load adds to the log. Two
 * outcomes run through the tests: the named model is taken, or the load falls back to the default
 * model that SetUp writes. To tell them apart, the models written under other names have more than
 * one subset. Log checks take a mark just before the load, so that LogSince returns that load's
 * lines alone.
 */
#include "EngineFixture.h"

#include "engine/Graphics.h"
#include "engine/Mesh.h"
#include "harness/MeshFiles.h"

#include <cstring>
#include <functional>

using meshtest::Model;

namespace {

class MeshTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The default: one square, one material of kind 0.
        ASSERT_TRUE(game.Dir().Write("DATA/sistem/Default_Mesh.mes", meshtest::Bytes(Model(1, 0, 1))));
    }
    // googletest runs this after a failed assertion too, so a test that stops early still gives up
    // its buffers. Release also has to accept a mesh left empty, as the last test leaves it.
    void TearDown() override { mesh.Release(); }

    // The ASSERT ends this helper, not the calling test: after a failed write the test runs on
    // with the failure recorded.
    void Write(const std::string& path, const std::string& bytes) { ASSERT_TRUE(game.Dir().Write(path, bytes)); }

    // One square is 4 vertices and 2 triangles, with a subset and a material of its own. The
    // counts identify the default only if the model under test has others.
    void ExpectDefault()
    {
        EXPECT_EQ(mesh.vertexCount, 4u);
        EXPECT_EQ(mesh.faceCount, 2u);
        EXPECT_EQ(mesh.subsetCount, 1);
        EXPECT_EQ(mesh.materialCount, 1);
        EXPECT_NE(mesh.vertexBuffer, nullptr);
        EXPECT_NE(mesh.indexBuffer, nullptr);
    }

    Mesh mesh;
};

// Copies out a vertex or index buffer, so that it can be compared with the file's records as a
// string. A null buffer or a failed lock gives an empty string, which no model with records
// matches.
template <class Buffer>
std::string Contents(Buffer* buffer)
{
    void* bytes = nullptr;
    if (!buffer || buffer->Lock(0, 0, &bytes, gfx::LockReadOnly) != gfx::Ok)
        return {};
    // The string owns its copy, so the buffer can be unlocked before the return.
    std::string out(static_cast<const char*>(bytes), buffer->Size());
    buffer->Unlock();
    return out;
}

} // namespace

TEST_F(MeshTest, ReadsTheMesFileOfAnXName)
{
    // Three squares of 4 vertices and 6 indices each: 12 vertices, 18 indices, 6 faces.
    MeshFileData model = Model(3, 1, 3);
    Write("DATA/Player/Bonus.mes", meshtest::Bytes(model));
    size_t mark = MarkLog();
    EXPECT_EQ(mesh.Load("DATA/Player/Bonus.X"), 1);
    EXPECT_STREQ(mesh.fileName, "DATA/Player/Bonus.mes");
    EXPECT_EQ(LogSince(mark), std::vector<std::string>{"OK Load_Mesh_FileMesh - DATA/Player/Bonus.mes"});
    EXPECT_EQ(mesh.vertexCount, 12u);
    EXPECT_EQ(mesh.indexCount, 18u);
    EXPECT_EQ(mesh.faceCount, 6u);
    EXPECT_EQ(mesh.vertexStride, 32u);
    EXPECT_EQ(mesh.subsetCount, 3);
    EXPECT_EQ(mesh.attachPointCount, 1);
    EXPECT_EQ(mesh.materialCount, 3);
    EXPECT_STREQ(mesh.materials[2].textureName, "DATA/Textures/Part2.dds");
    // Two faces a subset put the third one's first face at 2 * 2 = 4. Subset i is centred on x =
    // 2i + 0.5, here 4.5, and reaches half a unit further, to the model's highest x of 5.
    EXPECT_EQ(mesh.subsets[2].firstFace, 4u);
    EXPECT_FLOAT_EQ(mesh.subsetBounds[2].centreX, 4.5f);
    EXPECT_FLOAT_EQ(mesh.bounds.highX, 5.0f);
    // Each buffer holds the file's records as they were.
    EXPECT_EQ(Contents(mesh.vertexBuffer),
              std::string(reinterpret_cast<const char*>(model.vertices.data()), model.vertices.size() * 32));
    EXPECT_EQ(Contents(mesh.indexBuffer),
              std::string(reinterpret_cast<const char*>(model.indices.data()), model.indices.size() * 2));
    mesh.SetStreams();
    for (int i = -1; i <= mesh.subsetCount; ++i)
        EXPECT_EQ(mesh.DrawSubset(i), 1); // the two beyond the table draw nothing
    EXPECT_EQ(mesh.Draw(), 1);
}

TEST_F(MeshTest, MissingModelLogsTwoLinesAndTakesTheDefault)
{
    size_t mark = MarkLog();
    mesh.Load("DATA/Enemy/Nothing.X");
    // The second line reports the default's success, yet under the name that was asked for;
    // fileName keeps that name too.
    EXPECT_EQ(LogSince(mark), (std::vector<std::string>{"Error Load_Mesh_FileMesh - DATA/Enemy/Nothing.mes",
                                                        "OK Load_Mesh_FileMesh - DATA/Enemy/Nothing.mes"}));
    EXPECT_STREQ(mesh.fileName, "DATA/Enemy/Nothing.mes");
    ExpectDefault();
}

TEST_F(MeshTest, SubsetKindIsItsMaterialsKind)
{
    MeshFileData model = Model(2, 0, 5);
    model.materialIndices = {3, 0};
    Write("DATA/k.mes", meshtest::Bytes(model));
    mesh.Load("DATA/k.X");
    // One kind per subset, so 2 entries although the file has 5 materials.
    ASSERT_EQ(mesh.renderKinds.size(), 2u);
    EXPECT_EQ(mesh.renderKinds[0], 3);
    EXPECT_EQ(mesh.renderKinds[1], 0);
    EXPECT_EQ(mesh.materialIndices[0], 3);
}

TEST_F(MeshTest, AttachPointsAreTheLastSubsets)
{
    Write("DATA/a.mes", meshtest::Bytes(Model(10, 2, 2)));
    mesh.Load("DATA/a.X");
    // The attach points count as subsets: of these 10, numbers 8 and 9 are the attach points.
    // Number 8 is centred on 2 * 8 + 0.5 = 16.5.
    EXPECT_EQ(mesh.subsetCount, 10);
    EXPECT_EQ(mesh.attachPointCount, 2);
    EXPECT_EQ(mesh.subsetCount - mesh.attachPointCount, 8); // drawn parts 0..7
    EXPECT_EQ(mesh.subsetBounds[9].id, 9);
    EXPECT_FLOAT_EQ(mesh.subsetBounds[8].centreX, 16.5f);
}

TEST_F(MeshTest, ALoadReplacesWhatTheMeshHeld)
{
    Write("DATA/big.mes", meshtest::Bytes(Model(4, 0, 2)));
    mesh.Load("DATA/big.X");
    EXPECT_EQ(mesh.subsetCount, 4);
    mesh.Load("DATA/missing.X");
    ExpectDefault();
    // A load that appended to the kinds of the first model would leave 5 here.
    EXPECT_EQ(mesh.renderKinds.size(), 1u);
}

TEST_F(MeshTest, NamesUpTo61CharactersFitTheNameField)
{
    std::string name = "DATA/" + std::string(54, 'n') + ".X"; // 61 characters
    // Dropping the X and adding "mes" makes the name two characters longer: 61 become 63, which
    // with the terminator take 64 bytes.
    Write(name.substr(0, name.size() - 1) + "mes", meshtest::Bytes(Model(2, 0, 2)));
    mesh.Load(name.c_str());
    EXPECT_EQ(mesh.subsetCount, 2);
    EXPECT_EQ(std::strlen(mesh.fileName), 63u);
}

TEST_F(MeshTest, DamagedFilesAreRefusedLoggedAndReplacedByTheDefault)
{
    using Patch = std::function<void(MeshFileData&)>;
    // Each patch breaks one rule of a model with 8 vertices, 4 faces, 2 subsets and 2 materials.
    // For example, the second subset starts at face 2, so a count of 3 ends at 5, beyond the 4
    // there are.
    struct Case {
        const char* name;
        Patch patch;
        // A part of the reason in the log, which shows that the intended check refused the file
        // and not another one.
        const char* why;
    } patches[] = {
        {"bad stride", [](MeshFileData& m) { m.header.vertexStride = 24; }, "stride"},
        {"index count not 3F", [](MeshFileData& m) { m.header.indexCount += 1; }, "index count"},
        {"3F beyond 32 bits", [](MeshFileData& m) { m.header.faceCount = 0x55555556; }, "index count"},
        {"vertex count too large", [](MeshFileData& m) { m.header.vertexCount = 0x7FFFFFFF; }, "vertices"},
        {"face count too large",
         [](MeshFileData& m) {
             // Both counts change together, 3 * 1000000 = 3000000, so the index count rule still
             // holds and the refusal has to come from the missing indices.
             m.header.faceCount = 1000000;
             m.header.indexCount = 3000000;
         },
         "indices"},
        {"index out of range", [](MeshFileData& m) { m.indices[5] = static_cast<uint16_t>(m.vertices.size()); },
         "index beyond"},
        {"more attach points than subsets", [](MeshFileData& m) { m.attachPointCount = 3; }, "attach points"},
        {"subset faces out of range", [](MeshFileData& m) { m.subsets[1].faceCount = 3; }, "subset faces"},
        {"subset first face wraps", [](MeshFileData& m) { m.subsets[1].firstFace = 0xFFFFFFFF; }, "subset faces"},
        {"subset vertices out of range", [](MeshFileData& m) { m.subsets[0].firstVertex = 6; }, "subset vertices"},
        {"subset vertex count wraps", [](MeshFileData& m) { m.subsets[0].vertexCount = 0xFFFFFFFF; }, "subset vertices"},
        {"material index too large", [](MeshFileData& m) { m.materialIndices[1] = 2; }, "material index"},
        {"material index negative", [](MeshFileData& m) { m.materialIndices[0] = -1; }, "material index"},
        {"no materials for the subsets", [](MeshFileData& m) { m.materials.clear(); }, "material index"},
        {"unterminated material name",
         [](MeshFileData& m) { std::memset(m.materials[1].textureName, 'a', sizeof m.materials[1].textureName); },
         "not terminated"},
    };
    // Holds finished bytes, since cuts, extra bytes and false counts are made in the written file
    // and not in the model.
    struct Damage {
        std::string name;
        std::string bytes;
        std::string why;
    };
    std::vector<Damage> damages;
    MeshFileData good = Model(2, 1, 2);
    std::string goodBytes = meshtest::Bytes(good);
    for (const Case& c : patches) {
        // A fresh copy for each case, so that damages don't add up.
        MeshFileData m = good;
        c.patch(m);
        damages.push_back({c.name, meshtest::Bytes(m), c.why});
    }
    // Cut at the start of every section and one byte into it.
    for (const auto& s : meshtest::Sections(good)) {
        damages.push_back({std::string("cut before ") + s.name, goodBytes.substr(0, s.offset), "short"});
        damages.push_back({std::string("cut in ") + s.name, goodBytes.substr(0, s.offset + 1), "short"});
    }
    damages.push_back({"a byte too many", goodBytes + '\0', "after the last"});
    // Overwrites four bytes in a copy of the good file, leaving the records behind the count as
    // they were. The section numbers used below depend on the order in which Sections lists them.
    auto setCount = [&](size_t offset, uint32_t value) {
        std::string b = goodBytes;
        std::memcpy(&b[offset], &value, 4);
        return b;
    };
    auto sections = meshtest::Sections(good);
    damages.push_back({"subset count too large", setCount(sections[3].offset, 0xFFFFFFFF), "subsets"});
    damages.push_back({"material count too large", setCount(sections[6].offset, 0x10000000), "materials"});

    for (const Damage& d : damages) {
        SCOPED_TRACE(d.name);
        // Each round ends with the default loaded; without this, ExpectDefault could pass on what
        // the round before left.
        mesh.Release();
        Write("DATA/Bad.mes", d.bytes);
        size_t mark = MarkLog();
        mesh.Load("DATA/Bad.X");
        std::vector<std::string> lines = LogSince(mark);
        ASSERT_EQ(lines.size(), 3u);
        // rfind from position 0 finds the text only at the very start of the line.
        EXPECT_EQ(lines[0].rfind("! Error ! Load_Mesh_FileMesh refused - DATA/Bad.mes: ", 0), 0u) << lines[0];
        EXPECT_NE(lines[0].find(d.why), std::string::npos) << lines[0];
        EXPECT_EQ(lines[1], "Error Load_Mesh_FileMesh - DATA/Bad.mes");
        EXPECT_EQ(lines[2], "OK Load_Mesh_FileMesh - DATA/Bad.mes");
        ExpectDefault();
    }
    // The good file itself loads: each refusal is of its damage.
    Write("DATA/Bad.mes", goodBytes);
    mesh.Load("DATA/Bad.X");
    // The last round left the default with its single subset, so 2 can only come from the good
    // file.
    EXPECT_EQ(mesh.subsetCount, 2);
}

TEST_F(MeshTest, TooLongANameIsRefusedLikeAMissingFile)
{
    std::string name = "DATA/" + std::string(55, 'n') + ".X"; // 62 characters
    // The file does exist under the full name, so the default is taken because of the name's
    // length and not for want of a file.
    Write(name.substr(0, name.size() - 1) + "mes", meshtest::Bytes(Model(3, 0, 2)));
    size_t mark = MarkLog();
    mesh.Load(name.c_str());
    std::string changed = name.substr(0, name.size() - 1) + "mes";
    std::vector<std::string> lines = LogSince(mark);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("model name longer than 61 characters"), std::string::npos);
    // The log has all 64 characters of the changed name, while fileName keeps 63 of them and the
    // terminator.
    EXPECT_EQ(lines[1], "Error Load_Mesh_FileMesh - " + changed);
    EXPECT_EQ(lines[2], "OK Load_Mesh_FileMesh - " + changed);
    ExpectDefault();
    EXPECT_EQ(std::strlen(mesh.fileName), 63u); // cut to the field
}

TEST_F(MeshTest, WithoutTheDefaultTheMeshIsEmptyAndDrawsNothing)
{
    // Replaces the good default from SetUp, so the fallback fails as well and no OK line follows.
    Write("DATA/sistem/Default_Mesh.mes", "broken");
    size_t mark = MarkLog();
    mesh.Load("DATA/missing.X");
    std::vector<std::string> lines = LogSince(mark);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Error Load_Mesh_FileMesh - DATA/missing.mes");
    EXPECT_EQ(lines[1].rfind("! Error ! Load_Mesh_FileMesh refused - data/sistem/Default_Mesh.mes: ", 0), 0u);
    EXPECT_EQ(mesh.vertexBuffer, nullptr);
    EXPECT_EQ(mesh.indexBuffer, nullptr);
    EXPECT_EQ(mesh.subsetCount, 0);
    EXPECT_EQ(mesh.vertexCount, 0u);
    // Setting streams and drawing still return 1 on a mesh without buffers, so callers can't tell
    // an empty mesh by these results.
    EXPECT_EQ(mesh.SetStreams(), 1);
    EXPECT_EQ(mesh.DrawSubset(0), 1);
    EXPECT_EQ(mesh.Draw(), 1);

    game.Dir().Write("DATA/sistem/Default_Mesh.mes", "");
    // Now the default is absent instead of unreadable as a model, which gives another reason in
    // the log but the same empty mesh.
    std::remove((game.Dir().Path() + "/DATA/sistem/Default_Mesh.mes").c_str());
    mark = MarkLog();
    mesh.Load("DATA/missing.X");
    lines = LogSince(mark);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[1].find("cannot be opened"), std::string::npos);
    EXPECT_EQ(mesh.subsetCount, 0);
}
