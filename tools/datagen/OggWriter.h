#pragma once
// Ogg Vorbis encoding of a synthesised track (libvorbisenc), with a fixed stream serial number
// so that the bytes come out the same on every run.
#include "tools/datagen/SoundSynth.h"

#include <string>

namespace datagen {

std::string EncodeOgg(const Track& track, float quality, int serial);

} // namespace datagen
