// A person's set-up or Reinforcements segment starts where its set-up zones show: on the larger
// maps the zones lie far from where the map last stood (its top left corner at a new game), and
// the player would otherwise look for them, and for the pieces Quick Setup put there, by
// scrolling. The map moves only when no hex of those zones is in the map window.

#include "view/qarv_view.h"

#include <algorithm>
#include <vector>

#include "session/setup_tree_lines.h"

namespace gh {

void CQARVView::Bring_Setup_Zones_Into_View()
{
    const ZonesShown now{sessionStarts_, doc_.turn, doc_.segment.v};
    if (now == zonesShown_) return;
    const std::vector<int> zones = Zones_To_Place(doc_);
    if (zones.empty()) return;
    zonesShown_ = now;

    Place_Map_Window();
    for (const auto& column : doc_.hexes)
        for (const HexRecord& hex : column)
            if (hex.onMap && hex.onScreen && std::find(zones.begin(), zones.end(), int(hex.setupZone)) != zones.end())
                return;
    // The zone where the most pieces wait, its hex nearest the middle of it: the map shows as
    // much of that zone as it can.
    const int zone = Zone_Most_To_Place(doc_);
    std::vector<HexPair> zoneHexes;
    for (int x = 0; x < MAP_COLUMNS; ++x)
        for (int y = 0; y < MAP_ROWS; ++y)
            if (doc_.hex(x, y).onMap && doc_.hex(x, y).setupZone == zone) zoneHexes.push_back({x, y});
    if (zoneHexes.empty()) return;
    long sumX = 0, sumY = 0;
    for (const HexPair& hex : zoneHexes) {
        sumX += hex.x;
        sumY += hex.y;
    }
    const long n = long(zoneHexes.size());
    const auto distance = [&](const HexPair& hex) {
        const long dx = hex.x * n - sumX, dy = hex.y * n - sumY;
        return dx * dx + dy * dy;
    };
    const HexPair middle = *std::min_element(zoneHexes.begin(), zoneHexes.end(),
                                             [&](const HexPair& a, const HexPair& b) { return distance(a) < distance(b); });
    Centre_Map_At(middle.x, middle.y);
}

} // namespace gh
