#pragma once
// The line-of-sight picture build as the game first did it, kept here as the yardstick of the
// game-start benchmark: the whole picture painted into one raster, copied into a block grid of
// full colours, every pixel's owner asked of the cell geometry, the keys of all pixels held at
// once and the reach spread over the whole picture, all on one core in fresh memory.

#include <cstdint>

#include "data/raster.h"
#include "state/document.h"

namespace gh::bench {

// Builds the picture of the map in doc from the sprite sheet; returns a checksum of the reach so
// that the work cannot be left out.
uint64_t Row_By_Row_Los_Paint(const CQARVDoc& doc, const Raster& sheet);

} // namespace gh::bench
