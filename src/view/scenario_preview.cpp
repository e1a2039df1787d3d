/*
 * Loads a scenario file into the view's game and sets the record up for looking at it: both sides
 * human-played, turn 0, and either side A's set-up segment or, when deploying, the first turn's
 * forces placed with side B phasing in its Fire segment. When asked, every hex is marked seen. The
 * map geometry is then worked out for the screen and board, and a jump origin is chosen from the
 * forces or set-up zones, or from the given column and row. Finally the map is redrawn.
 */
#include "view/scenario_preview.h"

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "game/hex_pair.h"
#include "session/first_turn_deployment.h"
#include "state/scenario_file.h"
#include "view/qarv_view.h"

namespace gh {
namespace {

struct ZoneRange {
    int first;
    int last;
};
// The side's index past NAT_GERMAN picks a block of ZONES_PER_NATIONALITY zone numbers from
// ZONE_GE. A side outside the nationalities gets first 1 and last 0, an empty range that no hex
// matches.
ZoneRange Zone_Range(Nationality side)
{
    const int index = side - NAT_GERMAN;
    if (index < 0 || index >= NATIONALITY_COUNT) return {1, 0};
    const int first = ZONE_GE + ZONES_PER_NATIONALITY * index;
    return {first, first + ZONES_PER_NATIONALITY - 1};
}

// The origin that shows, from their top-left corner, the hexes holding counters or, when none
// does, the acting side's set-up zones. The jump rules put the first row on 0 or an odd row.
void Jump_To_Forces(CQARVDoc& doc, const HexMetrics& metrics)
{
    auto counters = [&](const HexRecord& hex) { return hex.units[0] != NONE || hex.afv != NONE; };
    const ZoneRange own = Zone_Range(doc.phasingSide);
    auto ownZone = [&](const HexRecord& hex) { return hex.setupZone >= own.first && hex.setupZone <= own.last; };
    // Hexes with counters are tried first, and the side's zones only when no hex holds one. When
    // neither is found, the jump fields stay untouched.
    for (auto wanted : {std::function<bool(const HexRecord&)>(counters), std::function<bool(const HexRecord&)>(ownZone)}) {
        int left = MAP_COLUMNS, top = MAP_ROWS;
        for (int x = 0; x < MAP_COLUMNS; ++x)
            for (int y = 0; y < MAP_ROWS; ++y)
                if (wanted(doc.hex(x, y))) {
                    left = std::min(left, x);
                    top = std::min(top, y);
                }
        if (left == MAP_COLUMNS) continue;
        // One row above the topmost hex leaves a margin, clamped to the scroll limit. An even row
        // other than 0 goes up one: top 5 gives 4, then 3.
        int row = std::clamp(top - 1, 0, std::max<int>(0, metrics.scrollLimitRow));
        if (row != 0 && row % 2 == 0) --row;
        doc.jumpOriginX = std::clamp(left - 1, 0, Furthest_Origin_Column(metrics));
        doc.jumpOriginY = row;
        doc.jumpPending = 1;
        return;
    }
}

} // namespace

bool Preview_Scenario(CQARVView& view, const QString& path, const PreviewOptions& options)
{
    Game& g = view.game();
    if (!Load_Scenario_File(g, path.toStdString())) return false;
    CQARVDoc& doc = g.doc;
    doc.scenario.contentsHidden = 0;
    doc.controllerA = CTRL_HUMAN;
    doc.controllerB = CTRL_HUMAN;
    doc.turn = 0;
    doc.turnLimit = doc.scenario.turns;
    if (options.deploy) {
        // Side B acts first in the first player turn.
        Deploy_First_Turn_Forces(doc);
        doc.segment = SEG_FIRE_1;
        doc.phasingSide = doc.scenario.sideB;
        doc.otherSide = doc.scenario.sideA;
    } else {
        doc.segment = SEG_SETUP_A;
        doc.phasingSide = doc.scenario.sideA;
        doc.otherSide = doc.scenario.sideB;
    }
    if (options.revealAll)
        for (auto& column : doc.hexes)
            for (HexRecord& hex : column) hex.fowState = HEX_SEEN;
    g.ui.gameRunning = true;
    // Must come before Jump_To_Forces, which reads scrollLimitRow and Furthest_Origin_Column from
    // these metrics.
    Set_Map_Geometry(view.hexMetrics, view.screenSize.width(), view.screenSize.height(),
                     doc.scenario.boardRows, doc.scenario.boardColumns);
    Jump_To_Forces(doc, view.hexMetrics);
    // Given only when both are non-negative, this replaces the forces' origin under the same row
    // rule: row 6 becomes 5.
    if (options.originColumn >= 0 && options.originRow >= 0) {
        int row = std::clamp(options.originRow, 0, std::max<int>(0, view.hexMetrics.scrollLimitRow));
        if (row != 0 && row % 2 == 0) --row;
        doc.jumpOriginX = std::clamp(options.originColumn, 0, Furthest_Origin_Column(view.hexMetrics));
        doc.jumpOriginY = row;
        doc.jumpPending = 1;
    }
    view.Draw_Map();
    return true;
}

} // namespace gh
