// datagen DIRECTORY: writes the whole stand-in data set (DATA/ and kvdata/) into DIRECTORY.
#include "tools/datagen/DataSet.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: datagen DIRECTORY\n");
        return 2;
    }
    return datagen::GenerateDataSet(argv[1]) ? 0 : 1;
}
