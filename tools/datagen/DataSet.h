#pragma once
// The whole data set and the shared means of the writers: the output tree, the text renderer,
// and writing a model or a texture under the folder spelling the set uses.
#include "tools/datagen/Canvas.h"
#include "tools/datagen/DdsWriter.h"
#include "tools/datagen/MeshBuilder.h"
#include "tools/datagen/OutputTree.h"
#include "tools/datagen/TextRenderer.h"

#include <set>
#include <string>

namespace datagen {

struct Context {
    OutputTree& out;
    TextRenderer& text;
    std::set<std::string> texturesNamed; // by the models written so far
};

// Beside the set in root: the files written, one relative path a line, in byte order.
inline constexpr const char* GeneratedFileList = ".datagen-files";

// Writes DATA/ and kvdata/ into root, and the list of what it wrote; false (with a message) when a model names a texture the
// set does not hold. A file that cannot be written ends the run with a message.
bool GenerateDataSet(const std::string& root);

// A game path with each folder in the one spelling the set writes ("DATA/ENEMY/x" ->
// "DATA/Enemy/x"); file names keep their spelling.
std::string CanonicalPath(const std::string& gamePath);
// The file a model name is read from: its last character replaced by "mes".
std::string MeshFileOf(const std::string& modelName);

// model: the name the game asks for ("DATA/Player/Bee_01.X").
void WriteModel(Context& ctx, const std::string& modelName, const MeshBuilder& mesh);
void WriteTexture(Context& ctx, const std::string& path, const Canvas& picture,
                  TextureFormat format = TextureFormat::Argb8);

} // namespace datagen
