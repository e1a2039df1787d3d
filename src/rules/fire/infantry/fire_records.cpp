/*
 * Counts and writes the Movement segment's fire records. Planned_Records turns the current
 * selection and the target hex into the list of firer and target entries one shot would add.
 * Fire_Count_Limits compares each firer's existing count with the moved target's allowance,
 * Check_Fire_Records_Room compares the list's length with the free slots, and Record_Fire appends
 * the same list. The check and the write each rebuild the list from the selection and the hex, so
 * they agree only while neither changes between them. A record whose firer is NONE is a free slot,
 * and Clear_Fire_Records turns every entry into one.
 */
#include "rules/fire/infantry/fire_records.h"

#include <vector>

#include "data/afv_names.h"
#include "data/piece_names.h"
#include "data/unit_names.h"
#include "game/game.h"
#include "game/text_format.h"
#include "state/document.h"

namespace gh {
namespace {

// One firer of a shot: its unit number and how many records the shot adds for it, which is 0 for a
// chosen LEADER and up to 2 for a carrier whose weapon and gun are both chosen.
struct Firer {
    int16_t number;
    int records;  // entries one shot writes for it
};

// The unit firers of the selection: chosen units, and unchosen units whose own weapon or gun is
// chosen. A chosen LEADER fires (and is counted against) but is never recorded.
std::vector<Firer> Unit_Firers(Game& g)
{
    CQARVDoc& doc = g.doc;
    std::vector<Firer> firers;
    for (int slot = 0; slot < SELECTED_UNITS; ++slot) {
        uint16_t unit = doc.selUnits[slot];
        if (unit >= UNIT_RECORDS) continue;
        const UnitRecord& u = doc.units[unit];
        if (doc.selUnitChosen[slot]) {
            // A chosen unit writes one record whatever it carries; a LEADER stays in the list with
            // 0 so the limits still check it.
            firers.push_back({int16_t(unit), u.unitClass == UNIT_LEADER ? 0 : 1});
            continue;
        }
        // An unchosen unit fires only through its chosen weapon and its chosen gun, one record
        // each; with neither it is left out.
        int records = (Unit_Has_Usable_SW(g, u.supportWeapon) ? 1 : 0) + (Unit_Has_Usable_Ordnance(g, u.ordnance) ? 1 : 0);
        if (records) firers.push_back({int16_t(unit), records});
    }
    return firers;
}

// The hex's units whose moved flag is set, in slot order, skipping NONE slots; these are the
// targets of a unit shot.
std::vector<uint16_t> Moved_Units(const CQARVDoc& doc, int x, int y)
{
    std::vector<uint16_t> moved;
    for (uint16_t unit : doc.hex(x, y).units)
        if (unit != NONE && doc.units[unit].moved) moved.push_back(unit);
    return moved;
}

// The hex's vehicle when it is a valid record that moved this segment, else NONE.
uint16_t Moved_Vehicle(const CQARVDoc& doc, int x, int y)
{
    uint16_t afv = doc.hex(x, y).afv;
    return afv < AFV_RECORDS && doc.afvs[afv].movedThisSegment ? afv : uint16_t(NONE);
}

// How many records already pair this firer with this target; all four fields must match, so a unit
// and a vehicle with the same number are counted apart. Free slots never match.
int Count(const CQARVDoc& doc, int firer, int firerIsAfv, int target, int targetIsAfv)
{
    int count = 0;
    for (const FireRecord& r : doc.fireRecords)
        if (r.firer != NONE && r.firer == firer && r.firerIsAfv == firerIsAfv && r.target == target &&
            r.targetIsAfv == targetIsAfv)
            ++count;
    return count;
}

struct PlannedRecord {
    int firer, firerIsAfv, target, targetIsAfv;
};

// Free slots are the records whose firer is NONE, wherever they lie in the table.
int Free_Records(const CQARVDoc& doc)
{
    int free = 0;
    for (const FireRecord& r : doc.fireRecords) free += r.firer == NONE;
    return free;
}

// Fills the first free slot; with none free it writes nothing, so the room check must come first.
void Append(CQARVDoc& doc, const PlannedRecord& p)
{
    for (FireRecord& r : doc.fireRecords)
        if (r.firer == NONE) {
            r.firer = int16_t(p.firer);
            r.firerIsAfv = p.firerIsAfv;
            r.target = int16_t(p.target);
            r.targetIsAfv = p.targetIsAfv;
            return;
        }
}

// The firer vehicle's main armament for the refusal text, or an empty string when it has none.
const char* Vehicle_Armament(const CQARVDoc& doc, int afv)
{
    const char* text = Afv_Main_Armament(doc.afvs[afv].nameIndex);
    return text ? text : "";
}

} // namespace

// The records one shot writes, in the order they are written.
static std::vector<PlannedRecord> Planned_Records(Game& g, int x, int y, int vehicleFirer, int vehicleTarget)
{
    // Example: a chosen squad plus an unchosen carrier of a chosen weapon and a chosen gun, firing
    // at three moved units, plan 3 × (1 + 2) = 9 records, grouped by target.
    CQARVDoc& doc = g.doc;
    std::vector<PlannedRecord> planned;
    if (!vehicleFirer) {
        std::vector<Firer> firers = Unit_Firers(g);
        if (!vehicleTarget) {
            for (uint16_t target : Moved_Units(doc, x, y))
                for (const Firer& firer : firers)
                    for (int k = 0; k < firer.records; ++k) planned.push_back({firer.number, 0, target, 0});
        } else if (uint16_t afv = Moved_Vehicle(doc, x, y); afv != NONE) {
            for (const Firer& firer : firers)
                for (int k = 0; k < firer.records; ++k) planned.push_back({firer.number, 0, afv, 1});
        }
        return planned;
    }
    // A vehicle shot with no chosen, valid vehicle plans nothing, which the room test then always
    // passes.
    if (!doc.selAfvChosen || doc.selAfv >= AFV_RECORDS) return planned;
    if (vehicleTarget) {
        uint16_t afv = Moved_Vehicle(doc, x, y);
        // Vehicle against vehicle is a single record.
        if (afv != NONE) planned.push_back({doc.selAfv, 1, afv, 1});
        return planned;
    }
    for (uint16_t target : Moved_Units(doc, x, y)) planned.push_back({doc.selAfv, 1, target, 0});
    return planned;
}

int Unit_Has_Usable_SW(Game& g, int supportWeapon)
{
    const CQARVDoc& doc = g.doc;
    // An out-of-range number is never usable. Otherwise the weapon must stand in a chosen
    // selection slot, still be held, on the map and in play, have an owner, have a type value from
    // 0 to 35, and not be any nation's demolition charge.
    if (supportWeapon < 0 || supportWeapon >= SUPPORT_WEAPON_RECORDS) return 0;
    bool chosen = false;
    for (int slot = 0; slot < SUPPORT_WEAPON_RECORDS; ++slot)
        if (doc.selSupportWeaponChosen[slot] && doc.selSupportWeapons[slot] == supportWeapon) chosen = true;
    const SupportWeaponRecord& w = doc.supportWeapons[supportWeapon];
    bool charge = w.type == SW_GE_DEMO_CHARGE || w.type == SW_RU_DEMO_CHARGE || w.type == SW_US_DEMO_CHARGE ||
                  w.type == SW_GB_DEMO_CHARGE;
    return chosen && w.possessed && !w.exitedMap && !w.eliminated && w.owner != NONE && w.type.v >= 0 &&
           w.type.v <= 35 && !charge;
}

int Unit_Has_Usable_Ordnance(Game& g, int gunNumber)
{
    const CQARVDoc& doc = g.doc;
    // The same test for a gun: it must be chosen, held, on the map, not eliminated and crewed, and
    // its type must be found in one of the four nations' gun tables.
    if (gunNumber < 0 || gunNumber >= ORDNANCE_RECORDS) return 0;
    bool chosen = false;
    for (int slot = 0; slot < ORDNANCE_RECORDS; ++slot)
        if (doc.selOrdnanceChosen[slot] && doc.selOrdnance[slot] == gunNumber) chosen = true;
    const OrdnanceRecord& gun = doc.ordnance[gunNumber];
    bool knownType = GUN_TYPES_GE.contains(gun.type) || GUN_TYPES_RU.contains(gun.type) ||
                     GUN_TYPES_US.contains(gun.type) || GUN_TYPES_GB.contains(gun.type);
    return chosen && gun.possessed && !gun.exitedMap && !gun.eliminated && gun.crew != NONE && knownType;
}

// A shot whose records would not fit in the table is refused: counting it would be lost, and
// the limit could no longer hold.
static int Check_Fire_Records_Room(Game& g, bool show, int x, int y, int vehicleFirer, int vehicleTarget)
{
    // Example: 9 planned records with 8 free slots are refused, and the message box appears only
    // when show is set.
    if (Planned_Records(g, x, y, vehicleFirer, vehicleTarget).size() <= size_t(Free_Records(g.doc))) return 1;
    if (show) g.view.Message_Box(FIRE_RECORDS_FULL_MESSAGE);
    return 0;
}

// The per-firer limits; show: a refusal says why in a message box.
static int Fire_Count_Limits(Game& g, bool show, int x, int y, int vehicleFirer, int vehicleTarget)
{
    CQARVDoc& doc = g.doc;
    // Returns 0 for the caller to pass on; the first limit that is reached stops the check, so at
    // most one message is shown.
    auto refuse = [&](const std::string& text) {
        if (show) g.view.Message_Box(text);
        return 0;
    };
    if (!vehicleFirer) {
        std::vector<Firer> firers = Unit_Firers(g);
        for (const Firer& firer : firers) {
            if (!vehicleTarget) {
                for (uint16_t target : Moved_Units(doc, x, y)) {
                    int count = Count(doc, firer.number, 0, target, 0);
                    // The moved unit's moveFireFactor is how many shots each firer may take at it.
                    // With a factor of 2, two records already there refuse a third shot. A LEADER
                    // never gets records, so its count stays 0 and only a factor of 0 or less
                    // refuses it.
                    if (doc.units[target].moveFireFactor <= float(count)) {
                        return refuse(Format_Text("%s ID#: %d   can in the current terrain HEX only Defensive fire %d times",
                                                  Unit_Display_Name(doc.units[firer.number]), int(firer.number), count));
                    }
                }
            } else if (uint16_t afv = Moved_Vehicle(doc, x, y); afv != NONE) {
                int count = Count(doc, firer.number, 0, afv, 1);
                // At a vehicle the allowance is its last step's movement cost, compared with the
                // records in the same way.
                if (doc.afvs[afv].mpLastCost <= float(count)) {
                    return refuse(Format_Text("%s ID#: %d   already fired %d times at   %s ID#: %d   UNIT",
                                              Unit_Display_Name(doc.units[firer.number]), int(firer.number), count,
                                              Afv_Display_Name(doc.afvs[afv]), int(afv)));
                }
            }
        }
        return 1;
    }
    uint16_t firer = doc.selAfv;
    // With no chosen, valid vehicle there is nothing to limit, so the shot passes.
    if (!doc.selAfvChosen || firer >= AFV_RECORDS) return 1;
    const char* refusal = "%s   MA: %s   ID#: %d   already fired %d times at   %s ID#: %d   UNIT";
    if (vehicleTarget) {
        uint16_t afv = Moved_Vehicle(doc, x, y);
        if (afv == NONE) return 1;
        int count = Count(doc, firer, 1, afv, 1);
        if (doc.afvs[afv].mpLastCost <= float(count)) {
            return refuse(Format_Text(refusal, Afv_Display_Name(doc.afvs[firer]), Vehicle_Armament(doc, firer), int(firer),
                                      count, Afv_Display_Name(doc.afvs[afv]), int(afv)));
        }
        return 1;
    }
    for (uint16_t target : Moved_Units(doc, x, y)) {
        int count = Count(doc, firer, 1, target, 0);
        if (doc.units[target].moveFireFactor <= float(count)) {
            return refuse(Format_Text(refusal, Afv_Display_Name(doc.afvs[firer]), Vehicle_Armament(doc, firer), int(firer),
                                      count, Unit_Display_Name(doc.units[target]), int(target)));
        }
    }
    return 1;
}

int Check_Fire_Count(Game& g, int x, int y, int vehicleFirer, int vehicleTarget)
{
    // The limits come first, so a shot over a firer's allowance reports that rather than a full
    // table.
    if (!Fire_Count_Limits(g, true, x, y, vehicleFirer, vehicleTarget)) return 0;
    return Check_Fire_Records_Room(g, true, x, y, vehicleFirer, vehicleTarget);
}

int Check_Fire_Count_Silent(Game& g, int x, int y, int vehicleFirer, int vehicleTarget)
{
    if (!Fire_Count_Limits(g, false, x, y, vehicleFirer, vehicleTarget)) return 0;
    return Check_Fire_Records_Room(g, false, x, y, vehicleFirer, vehicleTarget);
}

int Check_Fire_Count_Limits(Game& g, int x, int y, int vehicleFirer, int vehicleTarget)
{
    return Fire_Count_Limits(g, true, x, y, vehicleFirer, vehicleTarget);
}

void Record_Fire(Game& g, int x, int y, int vehicleFirer, int vehicleTarget)
{
    // Rebuilds the planned records from the current selection and hex. Check_Fire_Count must have
    // passed for the same state, or records are dropped once the table is full.
    for (const PlannedRecord& p : Planned_Records(g, x, y, vehicleFirer, vehicleTarget)) Append(g.doc, p);
}

void Clear_Fire_Records(Game& g)
{
    // Every slot becomes free, so Count then gives 0 for any pair and Free_Records gives the whole
    // table.
    for (FireRecord& r : g.doc.fireRecords) {
        r.target = NONE;
        r.targetIsAfv = 0;
        r.firer = NONE;
        r.firerIsAfv = 0;
    }
}

} // namespace gh
