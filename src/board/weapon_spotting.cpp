/*
 * Marks a side's free support weapons and guns (possessed, in play, with no carrier or crew) as
 * seen once a viewer can see their hex. It sets entries of doc.swSeen and doc.ordnanceSeen, which
 * are indexed like doc.supportWeapons and doc.ordnance. Spot_Free_SW_In_Hex and
 * Spot_Free_Ordnance_In_Hex handle one hex per call. FreeWeaponSpotter instead groups every free
 * record of a side by hex once at construction. Its spot calls then skip hexes whose records are
 * already all marked and compute each hex's lookout test at most once.
 */
#include "board/weapon_spotting.h"

#include <algorithm>
#include <tuple>

#include "board/fog_of_war.h"
#include "board/hex_geometry.h"
#include "board/hex_seen_by_human.h"
#include "board/los_trace.h"
#include "game/game.h"
#include "state/document.h"

namespace gh {
namespace {

// A hex equal to the document's no-hex coordinates stands for no position, so it is never spotted
// from or into.
bool Is_No_Hex(const CQARVDoc& doc, int x, int y) { return x == doc.noHexX && y == doc.noHexY; }

// Both hexes are real hexes of the grid, so a line of sight can be traced between them.
bool Spotting_Possible(const CQARVDoc& doc, int viewerX, int viewerY, int x, int y)
{
    return !Is_No_Hex(doc, viewerX, viewerY) && !Is_No_Hex(doc, x, y) && Is_Hex_In_Grid(viewerX, viewerY) &&
           Is_Hex_In_Grid(x, y);
}

// Marks every free record of side lying at (x, y) once the viewer sees the hex. The tests are
// made for the first such record and repeated for the next only while they fail.
template <class Record, size_t N>
void Spot_Free_In_Hex(Game& g, const Record (&table)[N], std::array<int32_t, N>& marks, bool (*isFree)(const Record&),
                      Nationality side, int viewerX, int viewerY, int x, int y)
{
    if (!Spotting_Possible(g.doc, viewerX, viewerY, x, y)) return;
    // Once the line-of-sight or side test succeeds, the hex is known to be seen and no further
    // traces run for this hex.
    bool seen = false;
    for (size_t i = 0; i < N; ++i) {
        const Record& r = table[i];
        if (!isFree(r) || r.nationality != side || r.x != x || r.y != y) continue;
        if (!seen)
            seen = Kept_LOS_FOW_Both(g, viewerX, viewerY, x, y) ||
                   Hex_Seen_By_Side(g, x, y, Fog_Viewing_Side(g.doc));
        // A failed test leaves the mark unchanged, so a record seen earlier stays marked.
        if (seen) marks[i] = 1;
    }
}

// Zeroes marks only for records that are free now. A carried weapon or crewed gun keeps whatever
// mark it has.
template <class Record, size_t N>
void Clear_Free_Marks(const Record (&table)[N], std::array<int32_t, N>& marks, bool (*isFree)(const Record&))
{
    for (size_t i = 0; i < N; ++i)
        if (isFree(table[i])) marks[i] = 0;
}

} // namespace

bool Is_Free_Support_Weapon(const SupportWeaponRecord& weapon)
{
    return weapon.possessed && !weapon.eliminated && !weapon.exitedMap && weapon.owner == NONE;
}

bool Is_Free_Gun(const OrdnanceRecord& gun)
{
    return gun.possessed && !gun.eliminated && !gun.exitedMap && gun.crew == NONE;
}

void Spot_Free_SW_In_Hex(Game& g, Nationality side, int viewerX, int viewerY, int x, int y)
{
    Spot_Free_In_Hex(g, g.doc.supportWeapons, g.doc.swSeen, Is_Free_Support_Weapon, side, viewerX, viewerY, x, y);
}

void Spot_Free_Ordnance_In_Hex(Game& g, Nationality side, int viewerX, int viewerY, int x, int y)
{
    Spot_Free_In_Hex(g, g.doc.ordnance, g.doc.ordnanceSeen, Is_Free_Gun, side, viewerX, viewerY, x, y);
}

void Clear_Free_SW_Seen(CQARVDoc& doc) { Clear_Free_Marks(doc.supportWeapons, doc.swSeen, Is_Free_Support_Weapon); }

void Clear_Free_Ordnance_Seen(CQARVDoc& doc) { Clear_Free_Marks(doc.ordnance, doc.ordnanceSeen, Is_Free_Gun); }

FreeWeaponSpotter::FreeWeaponSpotter(Game& g, Nationality side, Nationality viewingSide)
    : g_(g), viewingSide_(viewingSide)
{
    // (scan position, kind, number) of every free record of the side on the grid.
    std::vector<std::tuple<int, int, int>> found;
    const CQARVDoc& doc = g.doc;
    auto collect = [&](const auto& table, auto isFree, int kind) {
        for (size_t i = 0; i < std::size(table); ++i) {
            const auto& r = table[i];
            // Records off the grid or at the no-hex position are dropped here, so every later spot
            // works on a real hex.
            if (isFree(r) && r.nationality == side && Is_Hex_In_Grid(r.x, r.y) && !Is_No_Hex(doc, r.x, r.y))
                found.emplace_back(r.y * MAP_COLUMNS + r.x, kind, int(i));
        }
    };
    collect(doc.supportWeapons, Is_Free_Support_Weapon, 0);
    collect(doc.ordnance, Is_Free_Gun, 1);
    // Sorting puts all records of one hex next to each other, weapons (kind 0) before guns, each
    // in table order. The grouping loop below depends on this adjacency.
    std::sort(found.begin(), found.end());
    for (auto [position, kind, number] : found) {
        // Reverses the scan position. For example, x 3 and y 2 give 2 * MAP_COLUMNS + 3, and % and
        // / give back 3 and 2.
        HexPair hex{position % MAP_COLUMNS, position / MAP_COLUMNS};
        // A new WeaponHex starts only when the hex changes. Its seenByViewingSide of -1 means the
        // lookout test has not run yet.
        if (hexes_.empty() || hexes_.back().hex != hex) hexes_.push_back(WeaponHex{hex, {}, {}, -1});
        (kind == 0 ? hexes_.back().weapons : hexes_.back().guns).push_back(uint8_t(number));
    }
}

bool FreeWeaponSpotter::all_marked(const WeaponHex& h) const
{
    return std::all_of(h.weapons.begin(), h.weapons.end(), [&](uint8_t i) { return g_.doc.swSeen[i] != 0; }) &&
           std::all_of(h.guns.begin(), h.guns.end(), [&](uint8_t i) { return g_.doc.ordnanceSeen[i] != 0; });
}

bool FreeWeaponSpotter::seen_by_viewing_side(WeaponHex& h)
{
    // The lookout list is built at most once per spotter and shared by all hexes. Each hex's
    // answer is cached as 1 or 0.
    if (h.seenByViewingSide < 0) {
        if (!lookoutsFound_) {
            lookouts_ = Lookout_Hexes(g_.doc, viewingSide_);
            lookoutsFound_ = true;
        }
        h.seenByViewingSide = Hex_Seen_From_Lookouts(g_, h.hex.x, h.hex.y, lookouts_) ? 1 : 0;
    }
    return h.seenByViewingSide != 0;
}

void FreeWeaponSpotter::spot(int viewerX, int viewerY, int i)
{
    WeaponHex& h = hexes_[i];
    // A hex whose records are all marked already is skipped before any line of sight is traced.
    if (!Spotting_Possible(g_.doc, viewerX, viewerY, h.hex.x, h.hex.y) || all_marked(h)) return;
    // Either a kept line of sight from this viewer or a sighting from the viewing side's lookouts
    // is enough. The cheaper cached lookout test runs only when the trace fails.
    if (!Kept_LOS_FOW_Both(g_, viewerX, viewerY, h.hex.x, h.hex.y) && !seen_by_viewing_side(h)) return;
    // All of the hex's free records are marked together, including any marked earlier.
    for (uint8_t w : h.weapons) g_.doc.swSeen[w] = 1;
    for (uint8_t gun : h.guns) g_.doc.ordnanceSeen[gun] = 1;
}

} // namespace gh
