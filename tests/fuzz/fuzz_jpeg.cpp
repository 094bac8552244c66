// JPEG files, damaged any way the fuzzer likes; the seeds are JPEG files.
#include "FuzzImage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return FuzzOneImage(data, size); }
