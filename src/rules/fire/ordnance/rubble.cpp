/*
 * Decides whether a building collapses from an attack's result, and clears the hex when it falls.
 * Building_Rubble_Check turns the result into a kill count, rolls the die, and uses the first
 * kCollapses row whose feature range holds the hex's feature. A collapse rewrites the feature and
 * calls Eliminate_Units_In_Rubbled_Hex. That function empties every slot of both unit arrays and
 * passes each live unit to Eliminate_Unit_In_Rubble, which counts the casualty, frees and
 * eliminates its weapon and gun, and redraws with fog of war updated.
 */
#include "rules/fire/ordnance/rubble.h"

#include "board/fog_of_war.h"
#include "data/unit_names.h"
#include "game/awaited_rules.h"
#include "game/game.h"
#include "rules/fire/ordnance/fire_text.h"
#include "rules/morale/elimination.h"
#include "state/document.h"

namespace gh {

namespace {

constexpr LogColour kRed{255, 0, 0};

struct Collapse {
    int16_t first, last;   // feature codes of the building kind
    int dieBonus;          // collapses when die + bonus <= kills
    int16_t rubble;
    const char* line;      // x, y
};

// Rows are tried in order, and the first one whose range holds the feature decides.
constexpr Collapse kCollapses[] = {
    {FEAT_STONE_BUILDING, FEAT_STONE_BUILDING_LAST, 1, FEAT_STONE_RUBBLE,
     "STONE building  in HEX: [ %d, %d ]  was turned into a STONE Rubble"},
    {FEAT_WOOD_BUILDING, FEAT_WOOD_BUILDING_LAST, 0, FEAT_WOOD_RUBBLE,
     "WOOD building  in HEX: [ %d, %d ]  was turned into a WOOD Rubble"},
};

// The KIA codes are taken as consecutive: IFT_1KIA gives 1 kill, IFT_3KIA gives 3 and IFT_7KIA
// gives 7; any other result counts as 1 kill.
int Kills_Of(IftResult result)
{
    return result.v >= IFT_1KIA.v && result.v <= IFT_7KIA.v ? result.v - IFT_1KIA.v + 1 : 1;
}

void Redraw_With_Fog(Game& g)
{
    Update_FOW(g);
    g.view.Draw_Map();
}

// A unit on neither scenario side gets nullptr, so its loss is not counted.
int16_t* Casualty_Counters(Game& g, Nationality side)
{
    if (side == g.doc.scenario.sideA) return g.doc.casualtiesA;
    if (side == g.doc.scenario.sideB) return g.doc.casualtiesB;
    return nullptr;
}

} // namespace

// Example with 3 kills: a stone building falls on a die of 1 or 2 (totals 2 and 3 are <= 3), and a
// wood one falls on 1 to 3. A result with no KIA counts 1 kill, so stone never falls and wood
// falls only on a 1.
void Building_Rubble_Check(Game& g, IftResult result, int x, int y)
{
    int kills = Kills_Of(result);
    int die = Roll_Die(g, 6);
    HexRecord& hex = g.doc.hex(x, y);
    for (const Collapse& c : kCollapses) {
        // The ranges are compared as unsigned differences from their first code.
        if (uint16_t(hex.feature - c.first) > uint16_t(c.last - c.first)) continue;
        // A matching building that stands ends the check; a hex that matches no row changes
        // nothing.
        if (die + c.dieBonus > kills) return;
        if (g.ui.optSoundFx) g.view.Play_Sound("RUBBLE");
        if (hex.overlay == OVL_FORTIFIED) hex.overlay = NONE;
        hex.feature = c.rubble;
        g.view.Log_Write(" ");
        g.view.Log_Write(Fire_Text(c.line, x, y));
        Eliminate_Units_In_Rubbled_Hex(g, x, y);
        return;
    }
}

// Every slot of both arrays is set to NONE, including slots naming an out-of-range or already
// eliminated unit; the map is redrawn only when some unit died.
void Eliminate_Units_In_Rubbled_Hex(Game& g, int x, int y)
{
    HexRecord& hex = g.doc.hex(x, y);
    bool any = false;
    for (int i = 0; i < HEX_UNIT_SLOTS; ++i)
        for (uint16_t* slot : {&hex.units2[i], &hex.units[i]}) {
            if (*slot == NONE) continue;
            // A unit already gone (its slot left behind by an earlier rule) dies only once.
            if (*slot < UNIT_RECORDS && !g.doc.units[*slot].eliminated) {
                Eliminate_Unit_In_Rubble(g, *slot);
                any = true;
            }
            *slot = NONE;
        }
    if (any) Redraw_With_Fog(g);
}

// Casualty counter index by class: squad 0, half squad 1, leader 2, and a crew half squad (types
// CREW_TYPE_GE to CREW_TYPE_GB) 3; other classes are not counted.
void Eliminate_Unit_In_Rubble(Game& g, uint16_t number)
{
    UnitRecord& unit = g.doc.units[number];
    unit.eliminated = 1;
    unit.onMap = 0;
    g.view.Log_Write("");
    g.view.Log_Write_Color(Fire_Text("%s ID#: %d has been eliminated", Unit_Type_Name(unit.unitType), int(number)), kRed);

    if (int16_t* counters = Casualty_Counters(g, unit.side)) {
        bool crew = unit.unitType >= CREW_TYPE_GE && unit.unitType <= CREW_TYPE_GB;
        if (unit.unitClass == UNIT_SQUAD) ++counters[0];
        else if (unit.unitClass == UNIT_HALF_SQUAD) ++counters[crew ? 3 : 1];
        else if (unit.unitClass == UNIT_LEADER) ++counters[2];
    }

    // The weapon's number is kept before the unit lets go of it, so that the weapon itself is
    // eliminated, and a weapon already gone is not eliminated again.
    uint16_t swNumber = unit.supportWeapon;
    // A weapon still held is released first and its acquisition is wiped. Unless the unit has
    // placed a demolition charge, the weapon is then eliminated (once only) and unlinked; with a
    // charge placed it is not eliminated here.
    if (swNumber != NONE && swNumber < SUPPORT_WEAPON_RECORDS) {
        SupportWeaponRecord& sw = g.doc.supportWeapons[swNumber];
        if (sw.possessed && !sw.exitedMap && !sw.eliminated && !sw.placedCharge) {
            sw.owner = NONE;
            unit.supportWeapon = NONE;
            sw.acquiredX = NONE;
            sw.acquiredY = NONE;
            sw.acquisition = 0;
        }
        if (!unit.demoChargePlaced) {
            if (!sw.eliminated) Eliminate_Support_Weapon(g, swNumber);
            sw.owner = NONE;
            unit.supportWeapon = NONE;
        }
    }
    // The gun is eliminated unless it already is, and both links between unit and gun are cut.
    uint16_t gunNumber = unit.ordnance;
    if (gunNumber != NONE && gunNumber < ORDNANCE_RECORDS) {
        OrdnanceRecord& gun = g.doc.ordnance[gunNumber];
        if (gun.possessed && !gun.exitedMap && !gun.eliminated) {
            gun.crew = NONE;
            unit.ordnance = NONE;
            gun.acquiredX = NONE;
            gun.acquiredY = NONE;
            gun.acquisition = 0;
        }
        if (!gun.eliminated) Eliminate_Ordnance(g, gunNumber);
        gun.crew = NONE;
        unit.ordnance = NONE;
    }
    Redraw_With_Fog(g);
}

} // namespace gh
