/*
 * Supplies the sprite sheet and map set-up for line-of-sight tests, and snapshots what traces
 * leave in the game. The sheet is decoded once per program with its alpha dropped, and a failed
 * load throws std::runtime_error naming the path. paint builds the line-of-sight image and the hex
 * mask from that sheet.
 */
#include "support/los_fixture.h"

#include <stdexcept>

#include "board/los_image.h"
#include "data/png_image.h"
#include "support/decoded_sheet_cache.h"
#include "support/build_paths.h"

namespace gh::test {

const Raster& Game_Sprite_Sheet()
{
    static const Raster sheet = [] {
        Raster loaded;
        std::string error;
        std::string path = std::string(GRIMHOLLOW_RUNTIME_DIR) + "/Graphics/Terrain.png";
        if (!Load_Png_Rgba_Cached(path, loaded, error))
            throw std::runtime_error("cannot read the sprite sheet " + path + ": " + error);
        Drop_Alpha(loaded);
        return loaded;
    }();
    return sheet;
}

LosFixture::LosFixture() { open_map(); }

void LosFixture::open_map()
{
    for (int x = 0; x < MAP_COLUMNS; ++x)
        for (int y = 0; y < MAP_ROWS; ++y) doc.hex(x, y).onMap = 1;
}

void LosFixture::paint()
{
    Create_LOS_Image(game, Game_Sprite_Sheet());
    Create_Hex_Area_Image(game, Game_Sprite_Sheet());
}

TraceLeavings::TraceLeavings(const Game& g)
    : losCheckCount(g.ui.losCheckCount), hindrance(g.doc.losHindrance), smokeHindrance(g.doc.losSmokeHindrance),
      markedHexes(g.los.markedHexes)
{
    // One pair per hex, in hexWork order, so two snapshots compare hex by hex.
    for (const HexWorkRecord& work : g.doc.hexWork) marks.emplace_back(work.losVisited, work.losMark);
}

} // namespace gh::test
