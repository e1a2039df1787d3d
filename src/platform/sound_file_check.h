#pragma once
// Whether a sound file is whole, told without decoding it: start-up checks every sound so that a
// damaged one is reported there, as a damaged picture is, rather than staying silent when the
// game first plays it (sounds are decoded only then).

#include <cstdint>
#include <vector>

namespace gh {

// An Ogg file (the game's own sounds) is walked page by page: every page whole and matching its
// checksum, the first beginning the stream and the last ending it, nothing after it. A WAVE,
// FLAC, AIFF or MP3 file, which the mixer decodes too, is told by its header alone.
bool Is_Whole_Sound_File(const std::vector<uint8_t>& bytes);

} // namespace gh
