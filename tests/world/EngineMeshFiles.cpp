// The engine tests' model builder, shared so that level builds read real ".mes" files.
#include "../engine/MeshFiles.cpp"
