#pragma once
// Ogg Vorbis files of the game's sounds: writing a mono buffer, and reading one back to check it.

#include "dsp.h"

#include <string>

namespace gh::sounds {

// Encodes the buffer as mono Ogg Vorbis at RATE with variable bit rate of the given quality
// (-0.1 .. 1). The stream serial number is fixed, so the same buffer gives the same bytes.
bool Write_Ogg(const std::string& path, const Buffer& samples, float quality);

struct Decoded {
    int channels = 0;
    long rate = 0;
    double seconds = 0;
    double peak = 0;  // largest magnitude, 1 = full scale
    double rms = 0;
};

// Decodes the whole file. False when it is not a readable Ogg Vorbis file.
bool Read_Ogg(const std::string& path, Decoded& out);

} // namespace gh::sounds
