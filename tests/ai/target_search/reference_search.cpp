/*
 * Picks target hexes on the human side for the computer's guns, vehicle weapons, fire groups and
 * support weapons, and writes each choice into the firer's record. Each public search fills a
 * PersonnelSearch, GroupSearch or HexSearch with lambdas for the hex test, fire test, estimate and
 * write, then runs the matching scan. A scan rates the forced target hex alone, or else every
 * human-controlled hex with an empty second stack, into a CandidateList that Choose ranks by
 * estimate, then range. The scans share hexWork's arc tables and doc.chosenAttackCode, and add up
 * listOverflows and nearestTies across calls.
 */
#include "ai/target_search/reference_search.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "ai/estimate/afv_estimators.h"
#include "ai/estimate/group_strength.h"
#include "ai/estimate/group_support.h"
#include "ai/estimate/ordnance_estimators.h"
#include "ai/estimate/support_weapon_estimators.h"
#include "ai/shared/arc_walkers.h"
#include "ai/shared/order_codes.h"
#include "ai/target_search/eligibility.h"
#include "ai/target_search/hex_target_values.h"
#include "board/afv_classes.h"
#include "board/hex_geometry.h"
#include "board/hex_piece_state.h"
#include "board/hex_stack_queries.h"
#include "board/los_trace.h"
#include "board/weapon_classes.h"
#include "game/game.h"
#include "rules/fire/vehicles/main_armament.h"
#include "state/document.h"
#include "state/side_lookups.h"

namespace gh::test {

// Counts candidate lists that outgrew their set size, once per list however far it grew; nothing
// here resets it.
int64_t listOverflows = 0;
// Counts choices whose tie list holds more than one candidate at the smallest range, where pass
// 2's result rests on scan order and on tieTakesEqualRange.
int64_t nearestTies = 0;

namespace {

// One rated target: its hex, its distance from the firer, the estimate, the attack code the
// estimator left in doc.chosenAttackCode, the firer's id and, for smoke, a second ranking key.
struct Candidate {
    int32_t x, y;
    int32_t range;
    int32_t estimate;
    int16_t attackCode;
    uint16_t firer;
    int32_t value;
};

// Prefills a list and stands as the choice of an empty one: the no-hex coordinates with estimate
// 0.
Candidate Empty_Candidate(const CQARVDoc& doc) { return {doc.noHexX, doc.noHexY, NONE, 0, NONE, NONE, 0}; }

// A candidate list of the rules' size, filled in scan order.
struct CandidateList {
    // Prefilled with empty candidates up to the set size; only the first count entries are ever
    // read.
    std::vector<Candidate> entries;
    int count = 0;
    bool overflowed = false;
    CandidateList(const CQARVDoc& doc, int size) : entries(size_t(size), Empty_Candidate(doc)) {}
    // Up to the set size a candidate overwrites the next prefilled entry; past it the vector
    // grows, so with a size of 50 the 51st candidate lands at index 50 and still takes part in the
    // choice. The first overflow of a list bumps listOverflows once.
    void append(const Candidate& c)
    {
        if (count < int(entries.size())) {
            entries[size_t(count)] = c;
        } else {
            if (!overflowed) ++listOverflows;
            overflowed = true;
            entries.push_back(c);
        }
        ++count;
    }
};

// Frame ranks by estimate alone; GunSmoke also lets a larger value break an equal estimate in pass
// 1; VehicleSmoke does that and keeps only candidates of the winner's value in the tie list.
enum class Choice { Frame, GunSmoke, VehicleSmoke };

// Pass 1 from the last candidate, the tie list, pass 2 over it when it holds more than one.
Candidate Choose(const CQARVDoc& doc, const CandidateList& list, Choice kind, const LiteralOptions& o)
{
    // Pass 1 starts from the last candidate and only a strictly better one replaces it, so with
    // estimates 5, 7, 7 the last one stays, while with 7, 7, 5 the first wins.
    Candidate current = list.count > 0 ? list.entries[size_t(list.count - 1)] : Empty_Candidate(doc);
    for (int i = 0; i < list.count; ++i) {
        const Candidate& c = list.entries[size_t(i)];
        bool better = c.estimate > current.estimate;
        if (kind != Choice::Frame && c.estimate == current.estimate && c.value > current.value) better = true;
        if (better) current = c;
    }
    // The tie list holds every candidate with the winner's estimate, the winner included.
    std::vector<Candidate> ties;
    for (int i = 0; i < list.count; ++i) {
        const Candidate& c = list.entries[size_t(i)];
        if (c.estimate != current.estimate) continue;
        if (kind == Choice::VehicleSmoke && c.value != current.value) continue;
        ties.push_back(c);
    }
    // This block only counts; nothing chosen depends on it.
    if (ties.size() > 1) {
        int nearest = NONE, atNearest = 0;
        for (const Candidate& c : ties) nearest = std::min(nearest, int(c.range));
        for (const Candidate& c : ties) atNearest += c.range == nearest;
        if (atNearest > 1) ++nearestTies;
    }
    // Pass 2 walks the ties in scan order and takes any nearer one, so with tie ranges 4, 3, 3 and
    // the winner at 4 the first range-3 tie is kept; with tieTakesEqualRange an equal range also
    // replaces, and the last range-3 tie wins.
    if (ties.size() > 1)
        for (const Candidate& c : ties)
            if (c.range < current.range || (o.tieTakesEqualRange && c.range == current.range)) current = c;
    return current;
}

// A target hex that differs from the no-hex coordinates in either axis makes the scans look at
// that hex alone.
bool Forced_Hex(const CQARVDoc& doc) { return doc.targetHexX != doc.noHexX || doc.targetHexY != doc.noHexY; }

// 0 Fire, 1 Defensive Fire, 2 Advancing Fire, -1 any other segment.
int Segment_Copy(const CQARVDoc& doc)
{
    Segment s = doc.segment;
    if (s == SEG_FIRE_1 || s == SEG_FIRE_2) return 0;
    if (s == SEG_DEFENSIVE_FIRE_1 || s == SEG_DEFENSIVE_FIRE_2) return 1;
    if (s == SEG_ADVANCING_FIRE_1 || s == SEG_ADVANCING_FIRE_2) return 2;
    // Any other segment gives -1, which still lets the scans list candidates; the scans or
    // estimate lambdas rate it 0, except the support-weapon search's flame-thrower column.
    return -1;
}
// The copy passed for the forced target hex; most estimate switches send it to their default
// branch, the First Fire estimators.
constexpr int FORCED = 3;

// hull picks the hull mark and code fields; the other set is left as it is, so a hull clear keeps
// the turret or gun arc.
void Clear_All_Arc_Marks(CQARVDoc& doc, bool hull)
{
    for (int i = 0; i < MAP_HEXES; ++i) {
        if (hull) {
            doc.hexWork[i].hullArcMark = 0;
            doc.hexWork[i].hullArcCode = NONE;
        } else {
            doc.hexWork[i].arcMark = 0;
            doc.hexWork[i].arcCode = NONE;
        }
    }
}

// The arc codes as the walker left them, and the table cleared: the estimators' own covered-arc
// tests (a gun in the target hex, a vehicle machine gun's arc) need it cleared and clear it, so
// a search that read its arc from the table would lose it at the first such estimate. The rules
// allow the search to keep its arc in a scratch table of its own.
std::vector<int16_t> Keep_Arc_Apart(CQARVDoc& doc, bool hull)
{
    // Copies hexWork entry i unchanged; the scans look hex (x, y) up at x * MAP_ROWS + y, so the
    // copy keeps the table's own order.
    std::vector<int16_t> codes(MAP_HEXES);
    for (int i = 0; i < MAP_HEXES; ++i) codes[size_t(i)] = hull ? doc.hexWork[i].hullArcCode : doc.hexWork[i].arcCode;
    Clear_All_Arc_Marks(doc, hull);
    return codes;
}

// Hold posture asks for an estimate above 2, any other posture above 5.
int Posture_Threshold(const CQARVDoc& doc) { return Get_Computer_Posture(doc) == POSTURE_HOLD ? 2 : 5; }

int Vehicle_Threshold(const CQARVDoc& doc, int afv)
{
    // Hold posture gives 2 whatever the vehicle.
    if (Get_Computer_Posture(doc) == POSTURE_HOLD) return 2;
    // Any of these classes gives 2 outside hold; a vehicle of none of them needs an estimate above
    // 3.
    if (Is_AFV_Open_Topped(doc, afv) || Is_AFV_Casemate(doc, afv) || Is_AFV_SP_Artillery(doc, afv) ||
        Is_AFV_Gun_Halftrack(doc, afv) || Is_AFV_Mortar_Carrier(doc, afv) || Is_AFV_Halftrack(doc, afv) ||
        Is_AFV_MG_Halftrack(doc, afv) || Is_AFV_Turreted_Armoured_Car(doc, afv) || Is_AFV_Turretless_Armoured_Car(doc, afv))
        return 2;
    return 3;
}

// The threshold is strict: an estimate of 3 against a threshold of 3 fails, and NONE never passes.
bool Passes(const Candidate& c, int threshold) { return c.estimate != NONE && c.estimate > threshold; }

bool On_Grid(int x, int y) { return x >= 0 && x < MAP_COLUMNS && y >= 0 && y < MAP_ROWS; }

// Vehicle ids outside the table count as not open-topped; in range, one of three top-kind codes
// makes the vehicle open.
bool Open_Topped(const CQARVDoc& doc, int afv)
{
    if (afv < 0 || afv >= AFV_RECORDS) return false;
    return doc.afvs[afv].topKind == 300 || doc.afvs[afv].topKind == 301 || doc.afvs[afv].topKind == 302;
}

// --- categories of the units of a target hex

bool Mans_Gun(const CQARVDoc& doc, int u) { return doc.units[u].ordnance != NONE; }
// A crew mans a gun and carries no support weapon.
bool Gun_Crew(const CQARVDoc& doc, int u) { return Mans_Gun(doc, u) && doc.units[u].supportWeapon == NONE; }
// A unit manning a gun never counts here, even if it also carries a machine gun or mortar.
bool MG_Or_Light_Mortar(const CQARVDoc& doc, int u)
{
    int sw = doc.units[u].supportWeapon;
    return !Mans_Gun(doc, u) && (Is_SW_MG_Not_Light(doc, sw) || Is_Light_Mortar(doc, sw));
}
// Is_SW_LATW takes the molotov projector too, so its carriers fall into this category.
bool LATW_Carrier(const CQARVDoc& doc, int u) { return !Mans_Gun(doc, u) && Is_SW_LATW(doc, doc.units[u].supportWeapon); }
bool FT_Carrier(const CQARVDoc& doc, int u) { return !Mans_Gun(doc, u) && Is_SW_Flame_Thrower(doc, doc.units[u].supportWeapon); }

// Gun and infantry categories 0..3 (3: any unit), vehicle categories 0..4 (4: any unit).
bool Gun_Category(const CQARVDoc& doc, int category, int u)
{
    // Categories outside the range match no unit; the last one matches every unit in a slot.
    switch (category) {
    case 0: return Gun_Crew(doc, u);
    case 1: return MG_Or_Light_Mortar(doc, u);
    case 2: return LATW_Carrier(doc, u);
    case 3: return true;
    }
    return false;
}
bool Vehicle_Category(const CQARVDoc& doc, int category, int u)
{
    // The same tests in another order: flame-thrower carriers come second and machine-gun or
    // mortar units fourth.
    switch (category) {
    case 0: return Gun_Crew(doc, u);
    case 1: return FT_Carrier(doc, u);
    case 2: return LATW_Carrier(doc, u);
    case 3: return MG_Or_Light_Mortar(doc, u);
    case 4: return true;
    }
    return false;
}

// --- the gun and vehicle searches at the personnel of a hex (Search_Gun_Hex_Target and the
// vehicle weapons): per unit of the category, the arc, the line of sight, the eligibility.

struct PersonnelSearch {
    int categories;                                         // 4 or 5
    // Whether a slot's unit falls in the asked category; only matching units become candidates.
    std::function<bool(int category, int unit)> meets;
    bool hull;
    // Writes the firer's arc for the requested facing into hexWork; run only when the firer is
    // known.
    std::function<void()> markArc;
    int fx, fy;
    bool firerKnown;                                        // the firer's record exists
    // The weapon's own fire test from the firer's hex to the target hex.
    std::function<bool(int x, int y)> eligible;
    std::function<int(int copy, int x, int y)> estimate;   // copy 0..2, FORCED
    int firer;
    // An estimate must be strictly above it for the chosen hex to count.
    int threshold;
    // Stores the order and target in the firer's record; called only when a hex is found.
    std::function<void(const Candidate&)> write;
};

// Clears the arc table, marks the firer's arc and copies it aside, then rates every matching unit
// of each candidate hex; Choose's winner must beat the threshold before the firer's record is
// written. The arc table is cleared again on both ways out, found or not.
HexPair Personnel_Scan(Game& g, const PersonnelSearch& s, int arc, int category, const LiteralOptions& o)
{
    CQARVDoc& doc = g.doc;
    // Room for 200 candidates before the list overflows.
    CandidateList list(doc, 200);
    HexPair result{doc.noHexX, doc.noHexY};
    Clear_All_Arc_Marks(doc, s.hull);
    // A category the search does not have returns the no-hex pair and writes nothing.
    if (category < 0 || category >= s.categories) {
        Clear_All_Arc_Marks(doc, s.hull);
        return result;
    }
    if (s.firerKnown) s.markArc();
    const std::vector<int16_t> arcCodes = Keep_Arc_Apart(doc, s.hull);
    const Nationality human = Get_Human_Side(doc);

    // One candidate per matching unit, not per hex: a hex with two matching units is traced,
    // tested and rated twice and appears twice in the list.
    auto slots = [&](int x, int y, int copy) {
        for (int slot = 0; slot < HEX_UNIT_SLOTS; ++slot) {
            int u = doc.hex(x, y).units[slot];
            if (u == NONE || !s.meets(category, u)) continue;
            // The arc comes from the copy, since the estimators may clear hexWork in between.
            if (arcCodes[size_t(x * MAP_ROWS + y)] != arc) continue;
            if (!Check_LOS_FOW_Both(g, s.fx, s.fy, x, y)) continue;
            if (!s.eligible(x, y)) continue;
            // Cleared before the estimate so the candidate carries only the code this estimate
            // chose, and after so it does not leak to the next candidate or the caller.
            doc.chosenAttackCode = NONE;
            int range = Hex_Distance(s.fx, s.fy, x, y);
            // Other segments list the candidate with 0, which none of the thresholds here accepts.
            int estimate = copy < 0 ? 0 : s.estimate(copy, x, y);
            list.append({x, y, range, estimate, doc.chosenAttackCode, uint16_t(s.firer), 0});
            doc.chosenAttackCode = NONE;
        }
    };
    if (s.firerKnown && On_Grid(s.fx, s.fy)) {
        // The forced hex also needs a human unit that has moved and is unbroken, where the open
        // scan asks only for any human unit.
        if (Forced_Hex(doc)) {
            int tx = doc.targetHexX, ty = doc.targetHexY;
            if (On_Grid(tx, ty) && doc.hex(tx, ty).control == human && Hex_Has_Moved_Unbroken_Unit_Of_Side(doc, tx, ty, human) &&
                Hex_Second_Stack_Empty(doc, tx, ty))
                slots(tx, ty, FORCED);
        } else {
            // Rows outer, columns inner: this order fixes which of equal candidates Choose keeps.
            for (int y = 0; y < MAP_ROWS; ++y)
                for (int x = 0; x < MAP_COLUMNS; ++x)
                    if (doc.hex(x, y).control == human && Hex_Has_Unit_Of_Side(doc, x, y, human) && Hex_Second_Stack_Empty(doc, x, y))
                        slots(x, y, Segment_Copy(doc));
        }
    }
    // An empty list fails on list.count, so the empty candidate is never taken.
    Candidate chosen = Choose(doc, list, Choice::Frame, o);
    if (list.count > 0 && Passes(chosen, s.threshold)) result = {chosen.x, chosen.y};
    Clear_All_Arc_Marks(doc, s.hull);
    // The firer's record is written only for a found hex; otherwise its previous order and target
    // stay.
    if (result.x != doc.noHexX || result.y != doc.noHexY) s.write(chosen);
    return result;
}

// --- the infantry searches at the personnel of a hex: per unit of the category (or the hex
// once), the line of sight traced once per hex, the range, the group's or weapon's test.

struct GroupSearch {
    int fx, fy;
    std::function<int(int range, int x, int y)> column;            // 0: no
    std::function<int(int column, int copy, int range, int x, int y)> estimate;  // copy -1: other segment
    // Written as the firer of every candidate of the scan.
    int unit;
    std::function<void(const Candidate&)> write;
};

// Like Personnel_Scan but with no arc and no firer check: category 3 rates each hex once,
// categories 0 to 2 once per matching unit, and the threshold is the posture's.
HexPair Group_Scan(Game& g, const GroupSearch& s, int category, const LiteralOptions& o)
{
    CQARVDoc& doc = g.doc;
    CandidateList list(doc, 200);
    HexPair result{doc.noHexX, doc.noHexY};
    // Categories outside 0 to 3 return the no-hex pair without writing.
    if (category < 0 || category > 3) return result;
    const Nationality human = Get_Human_Side(doc);

    auto hex = [&](int x, int y, int copy) {
        // The line of sight is traced lazily, at most once per hex, and shared by all its matching
        // units.
        int los = -1;  // not traced yet
        auto one = [&] {
            if (los < 0) los = Check_LOS_FOW_Both(g, s.fx, s.fy, x, y) ? 1 : 0;
            if (!los) return;
            int range = Hex_Distance(s.fx, s.fy, x, y);
            int column = s.column(range, x, y);
            // A column of 0 rules the hex out before any estimate.
            if (!column) return;
            int estimate = s.estimate(column, copy, range, x, y);
            // Group candidates carry no attack code.
            list.append({x, y, range, estimate, NONE, uint16_t(s.unit), 0});
        };
        if (category == 3) {
            one();
            return;
        }
        for (int slot = 0; slot < HEX_UNIT_SLOTS; ++slot) {
            int u = doc.hex(x, y).units[slot];
            if (u != NONE && Gun_Category(doc, category, u)) one();
            // A blocked line of sight ends the hex at once; the remaining slots are not looked at.
            if (los == 0) return;
        }
    };
    if (On_Grid(s.fx, s.fy)) {
        if (Forced_Hex(doc)) {
            int tx = doc.targetHexX, ty = doc.targetHexY;
            if (On_Grid(tx, ty) && doc.hex(tx, ty).control == human && Hex_Has_Moved_Unbroken_Unit_Of_Side(doc, tx, ty, human) &&
                Hex_Second_Stack_Empty(doc, tx, ty))
                hex(tx, ty, FORCED);
        } else {
            for (int y = 0; y < MAP_ROWS; ++y)
                for (int x = 0; x < MAP_COLUMNS; ++x)
                    if (doc.hex(x, y).control == human && Hex_Has_Unit_Of_Side(doc, x, y, human) && Hex_Second_Stack_Empty(doc, x, y))
                        hex(x, y, Segment_Copy(doc));
        }
    }
    Candidate chosen = Choose(doc, list, Choice::Frame, o);
    // The threshold comes from the posture alone: above 2 in hold, above 5 otherwise.
    if (list.count > 0 && Passes(chosen, Posture_Threshold(doc))) result = {chosen.x, chosen.y};
    if (result.x != doc.noHexX || result.y != doc.noHexY) s.write(chosen);
    return result;
}

// --- the searches of a human vehicle (guns, vehicle weapons, infantry) and of hexes for smoke

struct HexSearch {
    // Candidates the list holds before it overflows: 50 or 100 in the searches below.
    int listSize;
    // With arcs off, no arc is marked and every hex passes the arc filter.
    bool arcs;
    bool hull;
    // The arc code a hex must carry in the copied table.
    int arc = NONE;
    std::function<void()> markArc;
    int fx, fy;
    bool firerKnown;
    std::function<bool(int x, int y)> target;          // the hex tests before the arc
    std::function<bool(int x, int y)> forcedTarget;    // the same for the forced hex; empty: no forced search
    std::function<bool(int range, int x, int y)> eligible;
    std::function<int(int copy, int range, int x, int y)> estimate;  // copy -1: other segment
    std::function<int(int x, int y)> value;            // smoke: the second key
    // When true, doc.chosenAttackCode is cleared around each estimate and the code set in between
    // is stored in the candidate; when false the candidate's code is NONE.
    bool attackCode;
    int firer;
    // Which ranking Choose applies.
    Choice choice;
    int threshold;
    std::function<void(const Candidate&)> write;
};

// One candidate per hex that passes the hex test, the arc, the line of sight and the fire test;
// the arc table is touched only when arcs is on.
HexPair Hex_Scan(Game& g, const HexSearch& s, const LiteralOptions& o)
{
    CQARVDoc& doc = g.doc;
    CandidateList list(doc, s.listSize);
    HexPair result{doc.noHexX, doc.noHexY};
    std::vector<int16_t> arcCodes;
    if (s.arcs) {
        Clear_All_Arc_Marks(doc, s.hull);
        if (s.firerKnown) s.markArc();
        arcCodes = Keep_Arc_Apart(doc, s.hull);
    }
    auto rate = [&](int x, int y, int copy) {
        // The arc is checked before the line of sight, so no line is traced to hexes outside the
        // arc.
        if (s.arcs && arcCodes[size_t(x * MAP_ROWS + y)] != s.arc) return;
        if (!Check_LOS_FOW_Both(g, s.fx, s.fy, x, y)) return;
        int range = Hex_Distance(s.fx, s.fy, x, y);
        if (!s.eligible(range, x, y)) return;
        if (s.attackCode) doc.chosenAttackCode = NONE;
        int estimate = copy < 0 ? 0 : s.estimate(copy, range, x, y);
        // Only the smoke searches set value; the others rank with 0.
        int value = s.value ? s.value(x, y) : 0;
        list.append({x, y, range, estimate, s.attackCode ? doc.chosenAttackCode : int16_t(NONE), uint16_t(s.firer), value});
        if (s.attackCode) doc.chosenAttackCode = NONE;
    };
    if (s.firerKnown && On_Grid(s.fx, s.fy)) {
        if (Forced_Hex(doc)) {
            int tx = doc.targetHexX, ty = doc.targetHexY;
            // A search with no forcedTarget finds nothing while a forced hex is set, since the
            // open scan is skipped too.
            if (s.forcedTarget && On_Grid(tx, ty) && s.forcedTarget(tx, ty)) rate(tx, ty, FORCED);
        } else {
            for (int y = 0; y < MAP_ROWS; ++y)
                for (int x = 0; x < MAP_COLUMNS; ++x)
                    if (s.target(x, y)) rate(x, y, Segment_Copy(doc));
        }
    }
    Candidate chosen = Choose(doc, list, s.choice, o);
    if (list.count > 0 && Passes(chosen, s.threshold)) result = {chosen.x, chosen.y};
    // Cleared again only if it was used.
    if (s.arcs) Clear_All_Arc_Marks(doc, s.hull);
    if (result.x != doc.noHexX || result.y != doc.noHexY) s.write(chosen);
    return result;
}

// True when the hex's vehicle slot holds an id within the vehicle table whose side is the human
// one.
bool Human_AFV_In_Slot(const CQARVDoc& doc, int x, int y)
{
    uint16_t a = doc.hex(x, y).afv;
    return a != NONE && a < AFV_RECORDS && doc.afvs[a].side == Get_Human_Side(doc);
}

// Ids outside the unit table are ignored; with writeOrder false the previous aiOrder stays and
// only the target hex is written.
void Write_Unit(CQARVDoc& doc, int unit, int order, const Candidate& c, bool writeOrder = true)
{
    if (unit < 0 || unit >= UNIT_RECORDS) return;
    if (writeOrder) doc.units[unit].aiOrder = uint16_t(order);
    doc.units[unit].aiTargetX = int16_t(c.x);
    doc.units[unit].aiTargetY = int16_t(c.y);
}

// The order is the candidate's attack code; callers have checked the id with Valid_Afv.
void Write_Vehicle(CQARVDoc& doc, int afv, const Candidate& c)
{
    doc.afvs[afv].aiOrder = c.attackCode;
    doc.afvs[afv].aiTargetX = int16_t(c.x);
    doc.afvs[afv].aiTargetY = int16_t(c.y);
}

// Each machine gun has its own three-entry order block: attack code, then target x and y; an mg
// code naming none of the three writes nothing.
void Write_Machine_Gun(CQARVDoc& doc, int afv, int mg, const Candidate& c)
{
    int16_t* block = nullptr;
    if (mg == AFV_WEAPON_BOW) block = doc.afvs[afv].bowMgOrder;
    if (mg == AFV_WEAPON_COAX) block = doc.afvs[afv].coaxMgOrder;
    if (mg == AFV_WEAPON_AAMG) block = doc.afvs[afv].aaMgOrder;
    if (!block) return;
    block[0] = c.attackCode;
    block[1] = int16_t(c.x);
    block[2] = int16_t(c.y);
}

bool Valid_Afv(int afv) { return afv >= 0 && afv < AFV_RECORDS; }
bool Valid_Unit(int unit) { return unit >= 0 && unit < UNIT_RECORDS; }
bool Valid_Gun(int gun) { return gun >= 0 && gun < ORDNANCE_RECORDS; }

// --- the vehicle weapons against personnel

HexPair Vehicle_Personnel(Game& g, int afv, int arc, int category, bool hull, int mg, const LiteralOptions& o)
{
    CQARVDoc& doc = g.doc;
    if (!Valid_Afv(afv)) return {doc.noHexX, doc.noHexY};
    const AfvRecord& a = doc.afvs[afv];
    int fx = a.x, fy = a.y;
    // NONE for mg means the main armament.
    bool machineGun = mg != NONE;
    PersonnelSearch s;
    // Five vehicle categories, category 4 being any unit.
    s.categories = 5;
    s.meets = [&](int c, int u) { return Vehicle_Category(doc, c, u); };
    s.hull = hull;
    // The arc goes to the hull or the turret table to match s.hull, so the scan reads and clears
    // the same set it marked.
    s.markArc = [&] { hull ? Mark_Hull_Arc_For_Facing(doc, afv, arc) : Mark_Turret_Arc_For_Facing(doc, afv, arc); };
    s.fx = fx;
    s.fy = fy;
    // The id is checked above, so the firer counts as known.
    s.firerKnown = true;
    s.eligible = [&](int x, int y) {
        return machineGun ? AFV_MG_Can_Fire_At_Hex(g, afv, mg, fx, fy, x, y) : AFV_MA_Can_Fire_At_Hex(g, afv, fx, fy, x, y);
    };
    // Copies 0 to 2 take the segment's estimator; the forced copy goes to First Fire.
    s.estimate = [&](int copy, int x, int y) {
        if (machineGun) {
            switch (copy) {
            case 0: return Choose_AFV_MG_Attack_vs_Personnel_Fire(g, afv, mg, fx, fy, x, y);
            case 1: return Choose_AFV_MG_Attack_vs_Personnel_Defensive_Fire(g, afv, mg, fx, fy, x, y);
            case 2: return Choose_AFV_MG_Attack_vs_Personnel_Advancing_Fire(g, afv, mg, fx, fy, x, y);
            default: return Choose_AFV_MG_Attack_vs_Personnel_First_Fire(g, afv, mg, fx, fy, x, y);
            }
        }
        switch (copy) {
        case 0: return Choose_AFV_MA_Attack_vs_Hex_Fire(g, afv, fx, fy, x, y);
        case 1: return Choose_AFV_MA_Attack_vs_Hex_Defensive_Fire(g, afv, fx, fy, x, y);
        case 2: return Choose_AFV_MA_Attack_vs_Hex_Advancing_Fire(g, afv, fx, fy, x, y);
        default: return Choose_AFV_MA_Attack_vs_Hex_First_Fire(g, afv, fx, fy, x, y);
        }
    };
    s.firer = afv;
    // The vehicle's posture and class set it to 2 or 3.
    s.threshold = Vehicle_Threshold(doc, afv);
    // Machine-gun targets go to that gun's block, main-armament targets to the vehicle's own order
    // fields.
    s.write = [&](const Candidate& c) { machineGun ? Write_Machine_Gun(doc, afv, mg, c) : Write_Vehicle(doc, afv, c); };
    return Personnel_Scan(g, s, arc, category, o);
}

// --- the searches of a human vehicle, their common hex tests

HexSearch Vehicle_Target_Search(Game& g, int listSize, int fx, int fy, std::function<bool(int, int)> vehicleTest, bool exposedMoved)
{
    CQARVDoc& doc = g.doc;
    HexSearch s;
    s.listSize = listSize;
    // Off by default: only the vehicle-weapon and gun searches turn arcs on.
    s.arcs = false;
    s.hull = false;
    s.fx = fx;
    s.fy = fy;
    s.firerKnown = true;
    // The open scan needs human control, a human vehicle in the slot, the caller's vehicle test
    // and an empty second stack.
    s.target = [&doc, vehicleTest](int x, int y) {
        Nationality human = Get_Human_Side(doc);
        return doc.hex(x, y).control == human && Human_AFV_In_Slot(doc, x, y) && vehicleTest(x, y) && Hex_Second_Stack_Empty(doc, x, y);
    };
    // The forced hex instead needs a moved human vehicle, an exposed one when exposedMoved is set,
    // and a filled vehicle slot before the caller's test runs.
    s.forcedTarget = [&doc, vehicleTest, exposedMoved](int x, int y) {
        Nationality human = Get_Human_Side(doc);
        bool moved = exposedMoved ? Hex_Has_Moved_Exposed_Side_AFV(doc, x, y, human) : Hex_Has_Moved_Side_AFV(doc, x, y, human);
        return doc.hex(x, y).control == human && moved && Hex_Second_Stack_Empty(doc, x, y) && doc.hex(x, y).afv != NONE &&
               vehicleTest(x, y);
    };
    // Plain ranking and no attack codes unless the caller changes them.
    s.choice = Choice::Frame;
    s.attackCode = false;
    return s;
}

HexPair Vehicle_Weapon_vs_AFV(Game& g, int afv, int arc, bool hull, int mg, int mortarFlag, const LiteralOptions& o)
{
    CQARVDoc& doc = g.doc;
    if (!Valid_Afv(afv)) return {doc.noHexX, doc.noHexY};
    int fx = doc.afvs[afv].x, fy = doc.afvs[afv].y;
    bool machineGun = mg != NONE;
    // A set mortarFlag limits a mortar-carrier firer to open-topped targets; every other firer
    // passes.
    auto test = [&doc, afv, mortarFlag](int x, int y) {
        return !(mortarFlag && Is_AFV_Mortar_Carrier(doc, afv)) || Open_Topped(doc, doc.hex(x, y).afv);
    };
    // Fifty candidates, one per hex rather than per unit.
    HexSearch s = Vehicle_Target_Search(g, 50, fx, fy, test, false);
    s.arcs = true;
    s.hull = hull;
    s.markArc = [&] { hull ? Mark_Hull_Arc_For_Facing(doc, afv, arc) : Mark_Turret_Arc_For_Facing(doc, afv, arc); };
    s.arc = arc;
    s.eligible = [&](int, int x, int y) {
        return machineGun ? AFV_MG_Can_Fire_At_Hex(g, afv, mg, fx, fy, x, y) : AFV_MA_Can_Fire_At_Hex(g, afv, fx, fy, x, y);
    };
    s.estimate = [&](int copy, int, int x, int y) {
        if (machineGun) {
            switch (copy) {
            case 0: return Choose_AFV_MG_Attack_vs_AFV_Fire(g, afv, mg, fx, fy, x, y);
            case 1: return Choose_AFV_MG_Attack_vs_AFV_Defensive_Fire(g, afv, mg, fx, fy, x, y);
            case 2: return Choose_AFV_MG_Attack_vs_AFV_Advancing_Fire(g, afv, mg, fx, fy, x, y);
            default: return Choose_AFV_MG_Attack_vs_AFV_First_Fire(g, afv, mg, fx, fy, x, y);
            }
        }
        switch (copy) {
        case 0: return Choose_AFV_MA_Attack_vs_AFV_Fire(g, afv, fx, fy, x, y);
        case 1: return Choose_AFV_MA_Attack_vs_AFV_Defensive_Fire(g, afv, fx, fy, x, y);
        case 2: return Choose_AFV_MA_Attack_vs_AFV_Advancing_Fire(g, afv, fx, fy, x, y);
        default: return Choose_AFV_MA_Attack_vs_AFV_First_Fire(g, afv, fx, fy, x, y);
        }
    };
    // The estimator's chosen attack code is kept, and Write_Vehicle stores it as the order.
    s.attackCode = true;
    s.firer = afv;
    s.threshold = Vehicle_Threshold(doc, afv);
    s.write = [&](const Candidate& c) { machineGun ? Write_Machine_Gun(doc, afv, mg, c) : Write_Vehicle(doc, afv, c); };
    return Hex_Scan(g, s, o);
}

// Smoke: a human vehicle or human units, no smoke marker; no forced search.
HexSearch Smoke_Search(Game& g, int fx, int fy)
{
    CQARVDoc& doc = g.doc;
    HexSearch s;
    s.listSize = 50;
    s.arcs = true;
    s.fx = fx;
    s.fy = fy;
    s.firerKnown = true;
    // Any human-controlled hex holding a human vehicle or unit, with an empty second stack and no
    // smoke yet.
    s.target = [&doc](int x, int y) {
        Nationality human = Get_Human_Side(doc);
        return doc.hex(x, y).control == human && (Human_AFV_In_Slot(doc, x, y) || Hex_Has_Unit_Of_Side(doc, x, y, human)) &&
               Hex_Second_Stack_Empty(doc, x, y) && doc.hex(x, y).smoke == NONE;
    };
    // No forcedTarget is set, so while a forced hex is set the smoke searches find no target.
    s.attackCode = true;
    return s;
}

HexPair Vehicle_Smoke(Game& g, int afv, int arc, bool hull, const LiteralOptions& o)
{
    CQARVDoc& doc = g.doc;
    if (!Valid_Afv(afv)) return {doc.noHexX, doc.noHexY};
    int fx = doc.afvs[afv].x, fy = doc.afvs[afv].y;
    HexSearch s = Smoke_Search(g, fx, fy);
    s.hull = hull;
    s.markArc = [&] { hull ? Mark_Hull_Arc_For_Facing(doc, afv, arc) : Mark_Turret_Arc_For_Facing(doc, afv, arc); };
    s.arc = arc;
    s.eligible = [&](int, int x, int y) { return AFV_MA_Can_Fire_At_Hex(g, afv, fx, fy, x, y); };
    // Only Fire and Defensive Fire are rated; Advancing Fire gets 0, which never passes.
    s.estimate = [&](int copy, int, int x, int y) {
        if (copy == 0) return Choose_AFV_MA_Smoke_Attack_Fire(g, afv, fx, fy, x, y);
        if (copy == 1) return Choose_AFV_MA_Smoke_Attack_Defensive_Fire(g, afv, fx, fy, x, y);
        return 0;
    };
    // Equal estimates are split by the hex's anti-tank value, and only hexes of the winner's value
    // stay tied.
    s.value = [&](int x, int y) { return Hex_AFV_Target_Value(doc, x, y); };
    s.firer = afv;
    s.choice = Choice::VehicleSmoke;
    s.threshold = Vehicle_Threshold(doc, afv);
    s.write = [&](const Candidate& c) { Write_Vehicle(doc, afv, c); };
    return Hex_Scan(g, s, o);
}

// --- infantry against vehicles

enum class InfantryWeapon { MGGroup, FireGroup, ATR, LATW, FlameThrower };

HexPair Infantry_vs_AFV(Game& g, int unit, InfantryWeapon w, const LiteralOptions& o)
{
    CQARVDoc& doc = g.doc;
    if (!Valid_Unit(unit)) return {doc.noHexX, doc.noHexY};
    int fx = doc.units[unit].hexX, fy = doc.units[unit].hexY;
    int sw = doc.units[unit].supportWeapon;
    // Machine-gun and fire groups aim only at vehicles whose crew is exposed, and for them the
    // forced hex needs a moved exposed vehicle.
    bool group = w == InfantryWeapon::MGGroup || w == InfantryWeapon::FireGroup;
    // Other weapons accept any human vehicle the target test lets through.
    auto test = [&doc, group](int x, int y) { return !group || doc.afvs[doc.hex(x, y).afv].crewExposed != 0; };
    HexSearch s = Vehicle_Target_Search(g, 100, fx, fy, test, group);
    // Groups and the AT rifle are tested by range from the unit's hex, the light anti-tank weapon
    // and the flame thrower by their full hex tests; every case but the fire group also needs a
    // carried weapon.
    s.eligible = [&, w](int range, int x, int y) {
        switch (w) {
        case InfantryWeapon::MGGroup: return sw != NONE && Hex_Has_MG_In_Range(doc, range, fx, fy);
        case InfantryWeapon::FireGroup: return Hex_Has_Fire_Group_In_Range(doc, range, fx, fy);
        case InfantryWeapon::ATR: return sw != NONE && Hex_Has_ATR_In_Range(doc, range, fx, fy);
        case InfantryWeapon::LATW: return sw != NONE && LATW_Can_Fire_At_Hex(g, sw, fx, fy, x, y);
        case InfantryWeapon::FlameThrower: return sw != NONE && Flame_Thrower_Can_Fire_At_Hex(g, sw, fx, fy, x, y);
        }
        return false;
    };
    // d is the range. The AT rifle has no First Fire estimate, so Defensive Fire serves copy 1 and
    // the forced copy, and the flame thrower rates Fire and Advancing Fire alike.
    s.estimate = [&, w](int copy, int d, int x, int y) {
        switch (w) {
        case InfantryWeapon::MGGroup:
            return copy == 0 ? Group_Strength_MG_vs_AFV_Fire(g, d, fx, fy, x, y)
                 : copy == 1 ? Group_Strength_MG_vs_AFV_Defensive_Fire(g, d, fx, fy, x, y)
                 : copy == 2 ? Group_Strength_MG_vs_AFV_Advancing_Fire(g, d, fx, fy, x, y)
                             : Group_Strength_MG_vs_AFV_First_Fire(g, d, fx, fy, x, y);
        case InfantryWeapon::FireGroup:
            return copy == 0 ? Group_Strength_vs_AFV_Fire(g, d, fx, fy, x, y)
                 : copy == 1 ? Group_Strength_vs_AFV_Defensive_Fire(g, d, fx, fy, x, y)
                 : copy == 2 ? Group_Strength_vs_AFV_Advancing_Fire(g, d, fx, fy, x, y)
                             : Group_Strength_vs_AFV_First_Fire(g, d, fx, fy, x, y);
        case InfantryWeapon::ATR:
            return copy == 0 ? Odds_ATR_vs_AFV_Computer_Fire(g, unit, sw, fx, fy, x, y)
                 : copy == 2 ? Odds_ATR_vs_AFV_Computer_Advancing_Fire(g, unit, sw, fx, fy, x, y)
                             : Odds_ATR_vs_AFV_Computer_Defensive_Fire(g, unit, sw, fx, fy, x, y);
        case InfantryWeapon::LATW:
            return copy == 0 ? Choose_LATW_Attack_vs_AFV_Fire(g, unit, sw, fx, fy, x, y)
                 : copy == 1 ? Choose_LATW_Attack_vs_AFV_Defensive_Fire(g, unit, sw, fx, fy, x, y)
                 : copy == 2 ? Choose_LATW_Attack_vs_AFV_Advancing_Fire(g, unit, sw, fx, fy, x, y)
                             : Choose_LATW_Attack_vs_AFV_First_Fire(g, unit, sw, fx, fy, x, y);
        case InfantryWeapon::FlameThrower:
            return copy == 0 || copy == 2 ? Odds_FT_vs_AFV_Computer_Fire(g, unit, sw, fx, fy, x, y)
                                          : Odds_FT_vs_AFV_Computer_Defensive_Fire(g, unit, sw, fx, fy, x, y);
        }
        return 0;
    };
    // Indexed by the InfantryWeapon value, so this table must follow the enum's order.
    static constexpr int16_t ORDERS[] = {ORDER_MG_GROUP_AFV, ORDER_FIRE_GROUP_AFV, ORDER_ATR_AFV, ORDER_LATW_AFV, ORDER_FT_AFV};
    s.firer = unit;
    // Above 2 in hold posture, above 5 otherwise.
    s.threshold = Posture_Threshold(doc);
    s.write = [&, w](const Candidate& c) { Write_Unit(doc, unit, ORDERS[int(w)], c); };
    return Hex_Scan(g, s, o);
}

// --- groups and support weapons against personnel

HexPair Group_vs_Hex(Game& g, int unit, bool machineGuns, int category, const LiteralOptions& o)
{
    CQARVDoc& doc = g.doc;
    if (!Valid_Unit(unit)) return {doc.noHexX, doc.noHexY};
    GroupSearch s;
    s.fx = doc.units[unit].hexX;
    s.fy = doc.units[unit].hexY;
    int fx = s.fx, fy = s.fy;
    // 1 when the hex's group or MG reaches the range, else 0, so hexes out of reach are dropped
    // before estimating.
    s.column = [&](int range, int, int) {
        return machineGuns ? int(Hex_Has_MG_In_Range(doc, range, fx, fy)) : int(Hex_Has_Fire_Group_In_Range(doc, range, fx, fy));
    };
    s.estimate = [&](int, int copy, int d, int x, int y) {
        // Other segments rate 0.
        if (copy < 0) return 0;
        if (machineGuns)
            return copy == 0 ? Group_Strength_MG_vs_Personnel_Fire(g, d, fx, fy, x, y)
                 : copy == 1 ? Group_Strength_MG_vs_Personnel_Defensive_Fire(g, d, fx, fy, x, y)
                 : copy == 2 ? Group_Strength_MG_vs_Personnel_Advancing_Fire(g, d, fx, fy, x, y)
                             : Group_Strength_MG_vs_Personnel_First_Fire(g, d, fx, fy, x, y);
        return copy == 0 ? Group_Strength_vs_Personnel_Fire(g, d, fx, fy, x, y)
             : copy == 1 ? Group_Strength_vs_Personnel_Defensive_Fire(g, d, fx, fy, x, y)
             : copy == 2 ? Group_Strength_vs_Personnel_Advancing_Fire(g, d, fx, fy, x, y)
                         : Group_Strength_vs_Personnel_First_Fire(g, d, fx, fy, x, y);
    };
    s.unit = unit;
    // The order tells machine-gun groups from fire groups; the target is the candidate's hex.
    s.write = [&](const Candidate& c) { Write_Unit(doc, unit, machineGuns ? ORDER_MG_GROUP_HEX : ORDER_FIRE_GROUP_HEX, c); };
    return Group_Scan(g, s, category, o);
}

} // namespace

HexPair Literal_Search_Gun_Hex_Target(Game& g, int unit, int gun, int arc, int category, const LiteralOptions& o)
{
    CQARVDoc& doc = g.doc;
    PersonnelSearch s;
    // Four gun categories, category 3 being any unit.
    s.categories = 4;
    s.meets = [&](int c, int u) { return Gun_Category(doc, c, u); };
    s.hull = false;
    s.markArc = [&] { Mark_Gun_Arc_For_Facing(doc, gun, arc); };
    // A gun id outside the table leaves the firer unknown and its hex NONE, so the scan looks at
    // no hex and returns the no-hex pair.
    s.firerKnown = Valid_Gun(gun);
    s.fx = s.firerKnown ? doc.ordnance[gun].x : int(NONE);
    s.fy = s.firerKnown ? doc.ordnance[gun].y : int(NONE);
    int fx = s.fx, fy = s.fy;
    s.eligible = [&](int x, int y) { return Gun_Can_Fire_At_Hex(g, gun, fx, fy, x, y); };
    s.estimate = [&](int copy, int x, int y) {
        switch (copy) {
        case 0: return Choose_Ordnance_Attack_vs_Hex_Fire(g, unit, gun, fx, fy, x, y);
        case 1: return Choose_Ordnance_Attack_vs_Hex_Defensive_Fire(g, unit, gun, fx, fy, x, y);
        case 2: return Choose_Ordnance_Attack_vs_Hex_Advancing_Fire(g, unit, gun, fx, fy, x, y);
        default: return Choose_Ordnance_Attack_vs_Hex_First_Fire(g, unit, gun, fx, fy, x, y);
        }
    };
    s.firer = unit;
    // Guns use a fixed threshold of 2 whatever the posture.
    s.threshold = 2;
    s.write = [&](const Candidate& c) {
        // The crew gets as its order the attack code its estimate chose.
        if (c.firer != NONE) Write_Unit(doc, c.firer, c.attackCode, c);
    };
    return Personnel_Scan(g, s, arc, category, o);
}

HexPair Literal_Search_Gun_AFV_Target(Game& g, int unit, int gun, int arc, int openTop, const LiteralOptions& o)
{
    CQARVDoc& doc = g.doc;
    bool known = Valid_Gun(gun);
    int fx = known ? doc.ordnance[gun].x : int(NONE), fy = known ? doc.ordnance[gun].y : int(NONE);
    // With openTop set, a mortar gun only takes open-topped vehicles.
    auto test = [&doc, gun, openTop](int x, int y) {
        return !(Is_Mortar_Ordnance(doc, gun) && openTop) || Open_Topped(doc, doc.hex(x, y).afv);
    };
    HexSearch s = Vehicle_Target_Search(g, 50, fx, fy, test, false);
    // Overrides the true set by Vehicle_Target_Search, so an unknown gun scans nothing.
    s.firerKnown = known;
    s.arcs = true;
    s.markArc = [&] { Mark_Gun_Arc_For_Facing(doc, gun, arc); };
    s.arc = arc;
    s.eligible = [&](int, int x, int y) { return Gun_Can_Fire_At_Hex(g, gun, fx, fy, x, y); };
    s.estimate = [&](int copy, int, int x, int y) {
        switch (copy) {
        case 0: return Choose_Ordnance_Attack_vs_AFV_Fire(g, unit, gun, fx, fy, x, y);
        case 1: return Choose_Ordnance_Attack_vs_AFV_Defensive_Fire(g, unit, gun, fx, fy, x, y);
        case 2: return Choose_Ordnance_Attack_vs_AFV_Advancing_Fire(g, unit, gun, fx, fy, x, y);
        default: return Choose_Ordnance_Attack_vs_AFV_First_Fire(g, unit, gun, fx, fy, x, y);
        }
    };
    s.attackCode = true;
    s.firer = unit;
    s.threshold = 2;
    s.write = [&](const Candidate& c) {
        if (c.firer != NONE) Write_Unit(doc, c.firer, c.attackCode, c);
    };
    return Hex_Scan(g, s, o);
}

HexPair Literal_Search_Gun_Smoke_Target(Game& g, int unit, int gun, int arc, const LiteralOptions& o)
{
    CQARVDoc& doc = g.doc;
    bool known = Valid_Gun(gun);
    int fx = known ? doc.ordnance[gun].x : int(NONE), fy = known ? doc.ordnance[gun].y : int(NONE);
    HexSearch s = Smoke_Search(g, fx, fy);
    s.firerKnown = known;
    s.hull = false;
    s.markArc = [&] { Mark_Gun_Arc_For_Facing(doc, gun, arc); };
    s.arc = arc;
    s.eligible = [&](int, int x, int y) { return Gun_Can_Fire_At_Hex(g, gun, fx, fy, x, y); };
    s.estimate = [&](int copy, int, int x, int y) {
        if (copy == 0) return Choose_Ordnance_Smoke_Attack_Fire(g, unit, gun, fx, fy, x, y);
        if (copy == 1) return Choose_Ordnance_Smoke_Attack_Defensive_Fire(g, unit, gun, fx, fy, x, y);
        return 0;
    };
    // The second key is the aiValue of the hex's vehicle, 0 when the slot holds no vehicle in the
    // table.
    s.value = [&](int x, int y) {
        uint16_t a = doc.hex(x, y).afv;
        return a == NONE || a >= AFV_RECORDS ? 0 : int(doc.afvs[a].aiValue);
    };
    s.firer = unit;
    // Equal estimates are split by that value in pass 1, but the tie list ignores it, so pass 2
    // may still choose a nearer tie of lower value.
    s.choice = Choice::GunSmoke;
    s.threshold = 2;
    s.write = [&](const Candidate& c) {
        if (c.firer != NONE) Write_Unit(doc, c.firer, c.attackCode, c);
    };
    return Hex_Scan(g, s, o);
}

// These wrappers only fix the hull flag, the machine-gun code (NONE for the main armament) and the
// mortar flag, which only the hull main-armament search at vehicles passes on.
HexPair Literal_Search_AFV_MA_Hex_Target_Turret(Game& g, int afv, int arc, int category, const LiteralOptions& o)
{
    return Vehicle_Personnel(g, afv, arc, category, false, NONE, o);
}
HexPair Literal_Search_AFV_MA_Hex_Target_Hull(Game& g, int afv, int arc, int category, const LiteralOptions& o)
{
    return Vehicle_Personnel(g, afv, arc, category, true, NONE, o);
}
HexPair Literal_Search_AFV_MG_Hex_Target_Hull(Game& g, int afv, int arc, int category, int mg, const LiteralOptions& o)
{
    return Vehicle_Personnel(g, afv, arc, category, true, mg, o);
}
HexPair Literal_Search_AFV_MG_Hex_Target_Turret(Game& g, int afv, int arc, int category, int mg, const LiteralOptions& o)
{
    return Vehicle_Personnel(g, afv, arc, category, false, mg, o);
}
HexPair Literal_Search_AFV_MA_AFV_Target_Turret(Game& g, int afv, int arc, const LiteralOptions& o)
{
    return Vehicle_Weapon_vs_AFV(g, afv, arc, false, NONE, 0, o);
}
HexPair Literal_Search_AFV_MA_AFV_Target_Hull(Game& g, int afv, int arc, int mortarFlag, const LiteralOptions& o)
{
    return Vehicle_Weapon_vs_AFV(g, afv, arc, true, NONE, mortarFlag, o);
}
HexPair Literal_Search_AFV_MA_Smoke_Target_Turret(Game& g, int afv, int arc, const LiteralOptions& o)
{
    return Vehicle_Smoke(g, afv, arc, false, o);
}
HexPair Literal_Search_AFV_MA_Smoke_Target_Hull(Game& g, int afv, int arc, const LiteralOptions& o)
{
    return Vehicle_Smoke(g, afv, arc, true, o);
}
HexPair Literal_Search_AFV_MG_AFV_Target_Hull(Game& g, int afv, int arc, int mg, const LiteralOptions& o)
{
    return Vehicle_Weapon_vs_AFV(g, afv, arc, true, mg, 0, o);
}
HexPair Literal_Search_AFV_MG_AFV_Target_Turret(Game& g, int afv, int arc, int mg, const LiteralOptions& o)
{
    return Vehicle_Weapon_vs_AFV(g, afv, arc, false, mg, 0, o);
}
HexPair Literal_Search_MG_Group_Hex_Target(Game& g, int unit, int category, const LiteralOptions& o)
{
    return Group_vs_Hex(g, unit, true, category, o);
}
HexPair Literal_Search_Fire_Group_Hex_Target(Game& g, int unit, int category, const LiteralOptions& o)
{
    return Group_vs_Hex(g, unit, false, category, o);
}
HexPair Literal_Search_MG_Group_AFV_Target(Game& g, int unit, const LiteralOptions& o) { return Infantry_vs_AFV(g, unit, InfantryWeapon::MGGroup, o); }
HexPair Literal_Search_Fire_Group_AFV_Target(Game& g, int unit, const LiteralOptions& o) { return Infantry_vs_AFV(g, unit, InfantryWeapon::FireGroup, o); }
HexPair Literal_Search_ATR_AFV_Target(Game& g, int unit, const LiteralOptions& o) { return Infantry_vs_AFV(g, unit, InfantryWeapon::ATR, o); }
HexPair Literal_Search_LATW_AFV_Target(Game& g, int unit, const LiteralOptions& o) { return Infantry_vs_AFV(g, unit, InfantryWeapon::LATW, o); }
HexPair Literal_Search_Flame_Thrower_AFV_Target(Game& g, int unit, const LiteralOptions& o) { return Infantry_vs_AFV(g, unit, InfantryWeapon::FlameThrower, o); }

HexPair Literal_Search_SW_Hex_Target(Game& g, int unit, int swArgument, int category, const LiteralOptions& o)
{
    CQARVDoc& doc = g.doc;
    if (!Valid_Unit(unit)) return {doc.noHexX, doc.noHexY};
    GroupSearch s;
    s.fx = doc.units[unit].hexX;
    s.fy = doc.units[unit].hexY;
    int fx = s.fx, fy = s.fy;
    // The weapon tested and rated is the one the unit carries.
    s.column = [&](int, int x, int y) {
        // The first test that passes picks the column, in the order light anti-tank weapon, light
        // mortar, flame thrower; a unit with no weapon, or one none of the tests allows, gives 0.
        int sw = doc.units[unit].supportWeapon;
        if (sw == NONE) return 0;
        if (LATW_Can_Fire_At_Hex(g, sw, fx, fy, x, y)) return 1;
        if (Light_Mortar_Can_Fire_At_Hex(g, sw, fx, fy, x, y)) return 2;
        if (Flame_Thrower_Can_Fire_At_Hex(g, sw, fx, fy, x, y)) return 3;
        return 0;
    };
    s.estimate = [&](int column, int copy, int, int x, int y) {
        int sw = doc.units[unit].supportWeapon;
        // A flame-thrower column is rated by the hex's general target value in every copy, other
        // segments included, so a hex of value 6 passes even the threshold of 5.
        if (column == 3) return Hex_Target_Value(doc, x, y);
        // The other columns give 0 outside the fire segments.
        if (copy < 0) return 0;
        if (column == 1)
            return copy == 0 ? Choose_LATW_Attack_vs_Personnel_Fire(g, unit, sw, fx, fy, x, y)
                 : copy == 1 ? Choose_LATW_Attack_vs_Personnel_Defensive_Fire(g, unit, sw, fx, fy, x, y)
                 : copy == 2 ? Choose_LATW_Attack_vs_Personnel_Advancing_Fire(g, unit, sw, fx, fy, x, y)
                             : Choose_LATW_Attack_vs_Personnel_First_Fire(g, unit, sw, fx, fy, x, y);
        return copy == 0 ? Choose_Light_MTR_Attack_vs_Personnel_Fire(g, unit, sw, fx, fy, x, y)
             : copy == 1 ? Choose_Light_MTR_Attack_vs_Personnel_Defensive_Fire(g, unit, sw, fx, fy, x, y)
             : copy == 2 ? Choose_Light_MTR_Attack_vs_Personnel_Advancing_Fire(g, unit, sw, fx, fy, x, y)
                         : Choose_Light_MTR_Attack_vs_Personnel_First_Fire(g, unit, sw, fx, fy, x, y);
    };
    s.unit = unit;
    s.write = [&](const Candidate& c) {
        // The order follows the type of the record named by swArgument, not of the carried weapon;
        // a bad index or a type in none of the three lists leaves aiOrder unchanged and writes
        // only the target hex.
        int type = swArgument >= 0 && swArgument < SUPPORT_WEAPON_RECORDS ? int(doc.supportWeapons[swArgument].type.v) : int(NONE);
        int order = NONE;
        if (type == 5 || type == 20 || type == 21 || type == 22 || type == 30 || type == 35 || type == 34) order = ORDER_SW_HEX;
        if (type == 7 || type == 14 || type == 23 || type == 24 || type == 32 || type == 33) order = ORDER_LIGHT_MORTAR;
        if (type == 4 || type == 12 || type == 19 || type == 29) order = ORDER_FT_HEX;
        Write_Unit(doc, unit, order, c, order != NONE);
    };
    return Group_Scan(g, s, category, o);
}

HexPair Literal_Search_Light_Mortar_Target(Game& g, int unit, int sw, const LiteralOptions& o)
{
    CQARVDoc& doc = g.doc;
    if (!Valid_Unit(unit)) return {doc.noHexX, doc.noHexY};
    int fx = doc.units[unit].hexX, fy = doc.units[unit].hexY;
    // Only open-topped human vehicles are targets.
    auto test = [&doc](int x, int y) { return Open_Topped(doc, doc.hex(x, y).afv); };
    HexSearch s = Vehicle_Target_Search(g, 100, fx, fy, test, false);
    // A NONE weapon refuses every hex.
    s.eligible = [&](int, int x, int y) { return sw != NONE && Light_Mortar_Can_Fire_At_Hex(g, sw, fx, fy, x, y); };
    s.estimate = [&](int copy, int, int x, int y) {
        switch (copy) {
        case 0: return Choose_Light_MTR_Attack_vs_AFV_Fire(g, unit, sw, fx, fy, x, y);
        case 1: return Choose_Light_MTR_Attack_vs_AFV_Defensive_Fire(g, unit, sw, fx, fy, x, y);
        case 2: return Choose_Light_MTR_Attack_vs_Personnel_Advancing_Fire(g, unit, sw, fx, fy, x, y);
        default: return Choose_Light_MTR_Attack_vs_AFV_First_Fire(g, unit, sw, fx, fy, x, y);
        }
    };
    s.firer = unit;
    s.threshold = Posture_Threshold(doc);
    // The posture threshold applies, and a found hex always gets the light-mortar order.
    s.write = [&](const Candidate& c) { Write_Unit(doc, unit, ORDER_LIGHT_MORTAR, c); };
    return Hex_Scan(g, s, o);
}

} // namespace gh::test
