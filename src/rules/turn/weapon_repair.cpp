// Repair and recovery of infantry weapons in the Administrative segment.

#include "rules/turn/weapon_repair.h"

#include <vector>

#include "board/unit_queries.h"
#include "data/gun_names.h"
#include "data/piece_names.h"
#include "data/support_weapon_names.h"
#include "data/unit_names.h"
#include "game/game.h"
#include "rules/turn/admin_log.h"
#include "state/document.h"

namespace gh {

namespace {

// A unit counts as in good order for repair and recovery when its record is in use and it belongs
// to the phasing side. It must also be on the map and not exited, neither eliminated nor broken,
// and in neither close combat nor melee. Both repair passes and Recover filter on this, so a unit
// of the other side never gets a roll here.
bool Good_Order(const CQARVDoc& doc, const UnitRecord& u)
{
    return u.id != NONE && u.side == doc.phasingSide && !u.eliminated && u.onMap && !u.exitedMap && !u.broken &&
           !u.closeCombat && !u.melee;
}

// One repair attempt of unit U on a weapon with the given repair number.
bool Repair_Attempt(Game& g, UnitRecord& u, int repairNumber, const char* weaponName)
{
    // One six-sided roll against the weapon's repair number: with repair 2, a roll of 1 or 2
    // repairs and 3 to 6 fails. Under the scenario's automatic rally the result is forced to 1
    // after the die is rolled, so any repair number of 1 or more succeeds.
    int value = Roll_Die(g, 6);
    if (g.doc.scenario.automaticRally) value = 1;
    const bool repaired = value <= repairNumber;
    if (repaired)
        g.view.Log_Write_Color(Admin_Text("%s  has repaired  %s  in HEX: [ %d, %d ]", Unit_Display_Name(u), weaponName, u.hexX, u.hexY),
                               LOG_SUCCESS);
    else
        g.view.Log_Write_Color(
            Admin_Text("%s  failed to repair  %s  in HEX: [ %d, %d ]", Unit_Display_Name(u), weaponName, u.hexX, u.hexY), LOG_FAILURE);
    g.view.Log_Write("");
    // Success or failure, the attempt uses up the unit's weapon action for the segment, and both
    // repair passes skip units with this flag already set.
    u.weaponTransferred = 1;
    return repaired;
}

void Repair_SW_Of(Game& g, UnitRecord& u)
{
    // An index outside the support weapon table means no roll. This function does not look at
    // weaponTransferred, so its callers filter on it.
    if (u.supportWeapon >= SUPPORT_WEAPON_RECORDS) return;
    SupportWeaponRecord& w = g.doc.supportWeapons[u.supportWeapon];
    if (w.eliminated || !w.malfunctioned) return;
    if (Repair_Attempt(g, u, w.repair, Or_Empty(Support_Weapon_Name(w.type)))) w.malfunctioned = 0;
}

// Picks which units and which free pieces Recover pairs: crews with guns, leaders with radios, and
// squads or half-squads that are not crews with every other support weapon.
enum class Variant { Guns, Radios, OtherWeapons };

struct Piece {
    int number;
};

// Works hex by hex over the hexes the phasing side controls. It gathers good-order units of the
// variant's kind that lack the matching weapon and have not tried to rally, and the free pieces of
// the same nationality lying in that hex. Each unit, in the hex's order, then gets one try at a
// randomly drawn piece.
void Recover(Game& g, Variant variant, const char* successText)
{
    CQARVDoc& doc = g.doc;
    for (int y = 0; y < MAP_ROWS; ++y)
        for (int x = 0; x < MAP_COLUMNS; ++x) {
            const HexRecord& hex = doc.hex(x, y);
            if (hex.control != doc.phasingSide) continue;
            std::vector<UnitRecord*> units;
            for (uint16_t n : hex.units) {
                if (n >= UNIT_RECORDS) continue;
                UnitRecord& u = doc.units[n];
                if (!Good_Order(doc, u) || u.triedToRally) continue;
                const bool kind = variant == Variant::Guns     ? Is_Crew(u)
                                  : variant == Variant::Radios ? u.unitClass == UNIT_LEADER
                                                               : (u.unitClass == UNIT_SQUAD || u.unitClass == UNIT_HALF_SQUAD) && !Is_Crew(u);
                const bool lacks = variant == Variant::Guns ? u.ordnance == NONE : u.supportWeapon == NONE;
                if (kind && lacks) units.push_back(&u);
            }
            std::vector<int> pieces;
            if (variant == Variant::Guns) {
                for (const OrdnanceRecord& o : doc.ordnance)
                    if (o.id != NONE && o.nationality == doc.phasingSide && !o.eliminated && o.possessed && !o.exitedMap &&
                        o.crew == int16_t(NONE) && o.x == x && o.y == y)
                        pieces.push_back(o.id);
            } else {
                for (const SupportWeaponRecord& w : doc.supportWeapons) {
                    if (w.id == NONE || w.nationality != doc.phasingSide || w.eliminated || !w.possessed || w.exitedMap ||
                        w.owner != int16_t(NONE) || w.x != x || w.y != y)
                        continue;
                    // Support weapon types 36 to 39 count as radios here; every other type goes to
                    // the OtherWeapons pass.
                    const bool radio = w.type.v >= 36 && w.type.v <= 39;
                    if (radio == (variant == Variant::Radios)) pieces.push_back(w.id);
                }
            }
            if (units.empty() || pieces.empty()) continue;
            for (UnitRecord* u : units) {
                // Once the pool is empty, the later units of the hex get no try, and their
                // weaponTransferred stays as it was.
                if (pieces.empty()) break;
                // One less than the roll indexes the remaining pieces. The drawn piece leaves the
                // pool before the recovery roll, so even after a failed try no other unit of the
                // hex can draw it in this call.
                const int pick = Roll_Die(g, uint16_t(pieces.size())) - 1;
                const int piece = pieces[pick];
                pieces.erase(pieces.begin() + pick);
                const int die = Roll_Die(g, 6);
                const char* pieceName = variant == Variant::Guns ? Or_Empty(Gun_Name(doc.ordnance[piece].nameIndex))
                                                                 : Or_Empty(Support_Weapon_Name(doc.supportWeapons[piece].type));
                // Recovery succeeds on 5 or less, with one added for a tired unit: a fresh unit
                // needs 1 to 5, a tired one 1 to 4.
                if (die + (u->tired ? 1 : 0) <= 5) {
                    if (variant == Variant::Guns) {
                        // Both links are written, the unit's weapon field and the piece's crew or
                        // owner back link, so later lookups from either side agree.
                        u->ordnance = uint16_t(piece);
                        doc.ordnance[piece].crew = int16_t(u->id);
                    } else {
                        u->supportWeapon = uint16_t(piece);
                        doc.supportWeapons[piece].owner = int16_t(u->id);
                    }
                    u->aiResetFlag = 1;
                    g.view.Log_Write(Admin_Text(successText, Unit_Display_Name(*u), pieceName, u->hexX, u->hexY));
                } else {
                    g.view.Log_Write(
                        Admin_Text("%s  failed to recover  %s in HEX: [ %d, %d ]", Unit_Display_Name(*u), pieceName, u->hexX, u->hexY));
                }
                u->weaponTransferred = 1;
            }
        }
    g.view.Draw_Map();
}

} // namespace

// Only crews take part: first the gun they serve, then their support weapon. The single
// weaponTransferred check is made before the gun attempt.
void Repair_Ordnance(Game& g)
{
    CQARVDoc& doc = g.doc;
    for (UnitRecord& u : doc.units) {
        if (!Good_Order(doc, u) || !Is_Crew(u) || u.weaponTransferred) continue;
        if (u.ordnance < ORDNANCE_RECORDS) {
            OrdnanceRecord& o = doc.ordnance[u.ordnance];
            if (!o.eliminated && o.malfunctioned && Repair_Attempt(g, u, o.repair, Or_Empty(Gun_Name(o.nameIndex))))
                o.malfunctioned = 0;
        }
        Repair_SW_Of(g, u);
    }
    g.view.Draw_Map();
}

// Any good-order unit of the phasing side, crew or not, gets one support weapon repair roll if its
// weapon has malfunctioned.
void Repair_Support_Weapons(Game& g)
{
    CQARVDoc& doc = g.doc;
    for (UnitRecord& u : doc.units)
        if (Good_Order(doc, u) && !u.weaponTransferred) Repair_SW_Of(g, u);
    g.view.Draw_Map();
}

void Recover_Ordnance_Crews(Game& g) { Recover(g, Variant::Guns, "%s  recovered   %s in HEX: [ %d, %d ]"); }
void Recover_Radio_Leaders(Game& g) { Recover(g, Variant::Radios, "%s  recovered  %s in HEX: [ %d, %d ]"); }
void Recover_SW_Units(Game& g) { Recover(g, Variant::OtherWeapons, "%s  recovered  %s in HEX: [ %d, %d ]"); }

} // namespace gh
