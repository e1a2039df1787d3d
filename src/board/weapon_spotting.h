#pragma once
// Fog of war of the weapons lying free on the map: a support weapon nobody carries or a gun
// nobody mans is shown to the viewing player only once his side has spotted it. The marks are
// CQARVDoc.swSeen and CQARVDoc.ordnanceSeen, one per weapon number.
//
// A weapon lying in a hex is spotted from a viewer hex when the two hexes see each other both
// ways, or else when any piece of the viewing side (Fog_Viewing_Side) sees the weapon's hex.

#include <cstdint>
#include <vector>

#include "game/codes.h"
#include "game/hex_pair.h"

namespace gh {

class CQARVDoc;
class Game;
struct SupportWeaponRecord;
struct OrdnanceRecord;

// In play, neither eliminated nor off the map, and carried by nobody.
bool Is_Free_Support_Weapon(const SupportWeaponRecord& weapon);
// In play, neither eliminated nor off the map, and manned by nobody.
bool Is_Free_Gun(const OrdnanceRecord& gun);

// Marks the free support weapons (guns) of side lying in (x, y) as seen when the viewer hex
// sees that hex. Nothing happens when either hex is the no-hex pair or lies off the grid.
void Spot_Free_SW_In_Hex(Game& g, Nationality side, int viewerX, int viewerY, int x, int y);
void Spot_Free_Ordnance_In_Hex(Game& g, Nationality side, int viewerX, int viewerY, int x, int y);

// Clears the mark of every free support weapon (gun), wherever it lies; the marks of carried
// and manned weapons stay.
void Clear_Free_SW_Seen(CQARVDoc& doc);
void Clear_Free_Ordnance_Seen(CQARVDoc& doc);

// The free weapons and guns of one side, indexed by the hex they lie in, for one fog-of-war
// recompute. Spotting from a viewer into one of these hexes marks exactly what
// Spot_Free_SW_In_Hex followed by Spot_Free_Ordnance_In_Hex would mark, so a recompute need only
// visit the hexes where weapons lie. It also makes fewer line-of-sight tests: a hex whose
// weapons are all marked is passed over, and whether the viewing side's pieces see a hex is
// worked out once, since nothing on the map moves while the recompute runs.
class FreeWeaponSpotter {
public:
    // side: whose free weapons are spotted; viewingSide: whose pieces do the looking.
    FreeWeaponSpotter(Game& g, Nationality side, Nationality viewingSide);

    // The hexes holding at least one free weapon or gun of the side, rows 0..96 and in each row
    // columns 0..39.
    int hex_count() const { return int(hexes_.size()); }
    HexPair hex(int i) const { return hexes_[i].hex; }

    // Spots from the viewer hex into hex i of the list.
    void spot(int viewerX, int viewerY, int i);

private:
    struct WeaponHex {
        HexPair hex;
        std::vector<uint8_t> weapons;  // support-weapon numbers
        std::vector<uint8_t> guns;     // gun numbers
        int8_t seenByViewingSide = -1; // not yet known
    };

    bool all_marked(const WeaponHex& h) const;
    bool seen_by_viewing_side(WeaponHex& h);

    Game& g_;
    Nationality viewingSide_;
    std::vector<WeaponHex> hexes_;
    std::vector<HexPair> lookouts_;
    bool lookoutsFound_ = false;
};

} // namespace gh
