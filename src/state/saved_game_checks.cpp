// The checks a saved game passes before it replaces the game in memory: the same guarantees the
// scenario reader gives at the start of a game, which the rules keep while it is played, plus the
// references and hexes that only play fills in (leaders, acquired targets, known enemies, fire
// records, artillery missions). Free counter records are read by no rule, so only their number
// is checked; a counter's hex may be NONE wherever it is (pieces leave the map).

#include <cstring>

#include "state/record_checks.h"
#include "state/saved_game_image.h"

namespace gh {
namespace {

using checks::Checker;
using checks::Where;

// Each of the four side and segment codes may also be NONE, as the _Or_None tests allow. The
// target hex goes through the Checker's hex test, the same one used for every counter's hex.
void Check_Turn_Block(Checker& c, const TurnBlock& t)
{
    Where where{"turn block"};
    c.known(where, "phasing side", t.phasingSide.v, checks::Is_Side_Or_None(t.phasingSide));
    c.known(where, "other side", t.otherSide.v, checks::Is_Side_Or_None(t.otherSide));
    c.known(where, "segment", t.segment.v, checks::Is_Segment_Or_None(t.segment));
    c.known(where, "next segment", t.nextSegment.v, checks::Is_Segment_Or_None(t.nextSegment));
    c.hex(where, "target hex", t.targetHexX, t.targetHexY);
}

template <class Record>
void Check_Saved_Hexes(Checker& c, const Record& image)
{
    // Both loops also test c.good(), so once a fault has been recorded the remaining hexes are
    // skipped. Faults are found column by column, so a bad hex (2, 5) is reported ahead of a bad
    // hex (3, 0).
    for (int x = 0; x < MAP_COLUMNS && c.good(); ++x)
        for (int y = 0; y < MAP_ROWS && c.good(); ++y) {
            const HexRecord& hex = image.hexes[x][y];
            Where where{"hex", x, y};
            // Every slot of both arrays, units and units2, is checked against the unit table. Both
            // vehicle fields below are likewise checked against the vehicle table.
            for (int slot = 0; slot < HEX_UNIT_SLOTS; ++slot) {
                c.reference(where, "unit", hex.units[slot], UNIT_RECORDS);
                c.reference(where, "unit", hex.units2[slot], UNIT_RECORDS);
            }
            c.reference(where, "vehicle", hex.afv, AFV_RECORDS);
            c.reference(where, "vehicle", hex.afv2, AFV_RECORDS);
            // Unlike the scenario file's hex check, the saved check also tests the smoke side.
            c.known(where, "controlling side", hex.control.v, checks::Is_Side_Or_None(hex.control));
            c.known(where, "smoke side", hex.smokeSide.v, checks::Is_Side_Or_None(hex.smokeSide));
            c.known(where, "terrain", hex.terrain, checks::Is_Terrain(hex.terrain));
            c.known(where, "road", hex.road, checks::Is_Road_Or_None(hex.road));
            c.known(where, "feature", hex.feature, checks::Is_Feature_Or_None(hex.feature));
            c.known(where, "set-up facing", hex.setupFacing, checks::Is_Setup_Facing_Or_None(hex.setupFacing));
        }
}

// The float fields of the records, by name. Free records are checked too: a record is taken
// into use without clearing them all.
struct UnitFloat {
    const char* name;
    float UnitRecord::*field;
};
constexpr UnitFloat UNIT_FLOATS[] = {
    {"movement factors", &UnitRecord::moveFactorsMax},
    {"movement factors left", &UnitRecord::moveFactorsLeft},
    {"movement factors with a leader", &UnitRecord::moveWithLeaderMax},
    {"movement factors with a leader left", &UnitRecord::moveWithLeaderLeft},
    {"run factors", &UnitRecord::runMax},
    {"run factors left", &UnitRecord::runLeft},
    {"run factors with a leader", &UnitRecord::runWithLeaderMax},
    {"run factors with a leader left", &UnitRecord::runWithLeaderLeft},
    {"wounded movement factors", &UnitRecord::woundedMoveMax},
    {"wounded movement factors left", &UnitRecord::woundedMoveLeft},
    {"rout factors", &UnitRecord::routMax},
    {"rout factors left", &UnitRecord::routLeft},
    {"moving fire factor", &UnitRecord::moveFireFactor},
};

// The same scheme for vehicle records, listing their three movement-point floats.
struct AfvFloat {
    const char* name;
    float AfvRecord::*field;
};
constexpr AfvFloat AFV_FLOATS[] = {
    {"movement allowance", &AfvRecord::movementAllowance},
    {"movement points left", &AfvRecord::mpLeft},
    {"cost of the last step", &AfvRecord::mpLastCost},
};

template <class Record>
void Check_Saved_Units(Checker& c, const Record& image)
{
    for (int n = 0; n < UNIT_RECORDS && c.good(); ++n) {
        const UnitRecord& u = image.units[n];
        Where where{"unit", n};
        c.own_number(where, u.id);
        // This loop must stay ahead of the free-record skip below. Moving it after the continue
        // would leave the floats of free records unchecked.
        for (const UnitFloat& f : UNIT_FLOATS) c.finite(where, f.name, u.*f.field);
        // A free record stops here, so its own number and its floats are all that is checked for
        // it.
        if (u.id == NONE) continue;
        c.known(where, "side", u.side.v, checks::Is_Side(u.side));
        c.known(where, "unit type", u.unitType, u.unitType < UNIT_TYPE_COUNT);
        c.hex(where, "hex", u.hexX, u.hexY);
        c.hex(where, "mission hex", u.missionX, u.missionY);
        c.reference(where, "support weapon", u.supportWeapon, SUPPORT_WEAPON_RECORDS);
        c.reference(where, "gun", u.ordnance, ORDNANCE_RECORDS);
        // A scenario file's unit has no link to the leader or the linked unit, so only saved games
        // are checked for these two references.
        c.reference(where, "leader", u.leaderLink, UNIT_RECORDS);
        c.reference(where, "linked unit", u.linkedUnit, UNIT_RECORDS);
    }
}

template <class Record>
void Check_Saved_Support_Weapons(Checker& c, const Record& image)
{
    for (int n = 0; n < SUPPORT_WEAPON_RECORDS && c.good(); ++n) {
        const SupportWeaponRecord& w = image.supportWeapons[n];
        Where where{"support weapon", n};
        c.own_number(where, w.id);
        if (w.id == NONE) continue;
        c.known(where, "nationality", w.nationality.v, checks::Is_Side(w.nationality));
        c.known(where, "type", w.type.v, checks::Is_Support_Weapon_Type(w.type));
        c.reference(where, "owner", w.owner, UNIT_RECORDS);
        // The directing leader and the acquired hex have no counterpart in the scenario file's
        // weapon checks. The gun and vehicle checks add their acquired hexes in the same way.
        c.reference(where, "directing leader", w.directingLeader, UNIT_RECORDS);
        c.hex(where, "hex", w.x, w.y);
        c.hex(where, "acquired hex", w.acquiredX, w.acquiredY);
    }
}

template <class Record>
void Check_Saved_Ordnance(Checker& c, const Record& image)
{
    for (int n = 0; n < ORDNANCE_RECORDS && c.good(); ++n) {
        const OrdnanceRecord& gun = image.ordnance[n];
        Where where{"gun", n};
        c.own_number(where, gun.id);
        if (gun.id == NONE) continue;
        c.known(where, "nationality", gun.nationality.v, checks::Is_Side(gun.nationality));
        c.known(where, "type", gun.type, checks::Is_Gun_Type(gun.type));
        // The gun's type and its name row are separate codes, and each must select a row of its
        // own table. Is_Below bounds the name row by GUN_NAME_COUNT.
        c.known(where, "name row", gun.nameIndex, checks::Is_Below(gun.nameIndex, GUN_NAME_COUNT));
        c.known(where, "facing", gun.facing, checks::Is_Hexspine_Or_None(gun.facing));
        c.reference(where, "crew", gun.crew, UNIT_RECORDS);
        c.reference(where, "directing leader", gun.directingLeader, UNIT_RECORDS);
        c.hex(where, "hex", gun.x, gun.y);
        c.hex(where, "acquired hex", gun.acquiredX, gun.acquiredY);
    }
}

template <class Record>
void Check_Saved_Afvs(Checker& c, const Record& image)
{
    for (int n = 0; n < AFV_RECORDS && c.good(); ++n) {
        const AfvRecord& afv = image.afvs[n];
        Where where{"vehicle", n};
        c.own_number(where, afv.id);
        // As with units, the floats are tested before the free-record skip.
        for (const AfvFloat& f : AFV_FLOATS) c.finite(where, f.name, afv.*f.field);
        if (afv.id == NONE) continue;
        c.known(where, "side", afv.side.v, checks::Is_Side(afv.side));
        c.known(where, "type", afv.typeCode, checks::Is_Afv_Type(afv.typeCode));
        c.known(where, "name row", afv.nameIndex, checks::Is_Below(afv.nameIndex, AFV_NAME_ROWS));
        c.known(where, "movement kind", afv.movementKind.v, checks::Is_Movement_Kind(afv.movementKind));
        c.known(where, "hull facing", afv.hullFacing, checks::Is_Hull_Facing_Or_None(afv.hullFacing));
        c.known(where, "turret facing", afv.turretFacing, checks::Is_Hexspine_Or_None(afv.turretFacing));
        c.hex(where, "hex", afv.x, afv.y);
        c.hex(where, "acquired hex", afv.acquiredX, afv.acquiredY);
        c.hex(where, "mission hex", afv.missionX, afv.missionY);
    }
}

// The month must be 1 to 12, and the board 1 to 3 rows by 1 to 4 columns. For example, a game
// saved with 2 rows by 5 columns is refused at "board columns".
void Check_Saved_Scenario(Checker& c, const ScenarioRecord& s)
{
    Where where{"scenario"};
    c.known(where, "side A", s.sideA.v, checks::Is_Side(s.sideA));
    c.known(where, "side B", s.sideB.v, checks::Is_Side(s.sideB));
    c.known(where, "month", s.month, s.month >= 1 && s.month <= 12);
    c.known(where, "board rows", s.boardRows, s.boardRows >= 1 && s.boardRows <= 3);
    c.known(where, "board columns", s.boardColumns, s.boardColumns >= 1 && s.boardColumns <= 4);
    // Every one of the OBA_MODULES modules is checked, whether in use or not. Its radio is checked
    // against the support-weapon table.
    for (int i = 0; i < OBA_MODULES; ++i) {
        const ObaRecord& oba = s.oba[i];
        Where module{"artillery module", i};
        c.known(module, "module", oba.moduleType.v, checks::Is_Oba_Module_Or_None(oba.moduleType));
        c.reference(module, "radio", oba.radio, SUPPORT_WEAPON_RECORDS);
        c.hex(module, "target hex", oba.targetX, oba.targetY);
    }
}

template <class Record>
void Check_Rule_Tables(Checker& c, const Record& image)
{
    // The hex work table is flat: entry i belongs to column i / MAP_ROWS and row i % MAP_ROWS, the
    // same x * MAP_ROWS + y order that ScnData::hex uses. With 97 rows a column, entry 200 is
    // reported as hex (2, 6).
    for (int i = 0; i < MAP_COLUMNS * MAP_ROWS && c.good(); ++i)
        c.finite(Where{"hex", i / MAP_ROWS, i % MAP_ROWS}, "marked movement cost", image.hexWork[i].moveCost);
    for (int i = 0; i < KNOWN_ENEMIES && c.good(); ++i) {
        const KnownEnemyRecord& enemy = image.knownEnemies[i];
        Where where{"known enemy", i};
        c.reference(where, "unit", enemy.unit, UNIT_RECORDS);
        c.hex(where, "hex", enemy.enemyX, enemy.enemyY);
    }
    for (int i = 0; i < FIRE_RECORDS && c.good(); ++i) {
        const FireRecord& fire = image.fireRecords[i];
        Where where{"fire", i};
        // The flag chooses the table as well as the wording. With targetIsAfv set, the target is
        // checked against AFV_RECORDS, otherwise against UNIT_RECORDS, so the same number can pass
        // as a unit yet fail as a vehicle.
        c.reference(where, fire.targetIsAfv ? "target vehicle" : "target unit", fire.target,
                    fire.targetIsAfv ? AFV_RECORDS : UNIT_RECORDS);
        c.reference(where, fire.firerIsAfv ? "firing vehicle" : "firing unit", fire.firer,
                    fire.firerIsAfv ? AFV_RECORDS : UNIT_RECORDS);
    }
}

// Zero-terminates a fixed text field only when none of its N bytes is zero, by overwriting the
// last byte: a char[8] holding ABCDEFGH becomes ABCDEFG. A field that already holds a zero
// anywhere is left as it is.
template <size_t N>
void Terminate(char (&text)[N])
{
    if (!std::memchr(text, 0, N)) text[N - 1] = 0;
}

// The checks read only saved blocks, which the game record and a saved game's image hold under
// the same names: one set of checks serves both. The turn block is left out of a record that
// holds a scenario not yet started.
template <class Record>
std::string First_Saved_Block_Fault(const Record& image, bool withTurnBlock)
{
    // One Checker gathers the outcome of every check below. The order of these calls decides which
    // fault is reported when there are several: the turn block first, the rule tables last.
    Checker c;
    if (withTurnBlock) Check_Turn_Block(c, image.turnBlock());
    Check_Saved_Hexes(c, image);
    Check_Saved_Units(c, image);
    Check_Saved_Support_Weapons(c, image);
    Check_Saved_Ordnance(c, image);
    Check_Saved_Afvs(c, image);
    Check_Saved_Scenario(c, image.scenario);
    Check_Rule_Tables(c, image);
    return c.fault();
}

} // namespace

// Covers the label and text of every hex, plus the scenario's title and file name. None of the
// checks below reads a text, so terminating the texts and checking the numbers are independent
// steps.
void Terminate_Saved_Texts(SavedGameImage& image)
{
    for (auto& column : image.hexes)
        for (HexRecord& hex : column) {
            Terminate(hex.label);
            Terminate(hex.text);
        }
    Terminate(image.scenario.title);
    Terminate(image.scenario.scenarioFile);
}

// Both entry points share First_Saved_Block_Fault; only this one includes the turn block.
std::string Check_Saved_Game_Image(const SavedGameImage& image) { return First_Saved_Block_Fault(image, true); }

std::string Check_Scenario_Blocks(const CQARVDoc& doc) { return First_Saved_Block_Fault(doc, false); }

} // namespace gh
