#include "ai/target_search/search_worker.h"

#include <bitset>

#include "ai/estimate/group_support.h"
#include "ai/shared/arc_walkers.h"
#include "ai/shared/los_cache.h"
#include "ai/shared/order_codes.h"
#include "ai/shared/search_step.h"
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

namespace gh {

// --- the choice

void CandidateChoice::add(const SearchCandidate& c, int count)
{
    if (count <= 0) return;
    bool first = listed_ == 0;
    listed_ += count;
    last_ = c;
    if (first) {
        firstBest_ = firstNearest_ = c;
        return;
    }
    bool better = c.estimate > firstBest_.estimate ||
                  (c.estimate == firstBest_.estimate && c.value > firstBest_.value);
    if (better) {
        // A new best starts a new tie group, unless the group is that of the estimate alone and
        // only the target value rose.
        bool newGroup = ties_ == TieGroup::EstimateAndValue || c.estimate > firstBest_.estimate;
        firstBest_ = c;
        if (newGroup) {
            firstNearest_ = c;
            return;
        }
    }
    bool inGroup = c.estimate == firstBest_.estimate &&
                   (ties_ == TieGroup::Estimate || c.value == firstBest_.value);
    if (inGroup && c.range < firstNearest_.range) firstNearest_ = c;
}

SearchCandidate CandidateChoice::chosen() const
{
    if (listed_ == 0) return SearchCandidate{};
    // The first pass keeps the last candidate when it has the best estimate (and value), else
    // the first that has; the second replaces it by the first of the group with a strictly
    // shorter range, that is the group's first nearest.
    bool lastIsBest = last_.estimate == firstBest_.estimate && last_.value == firstBest_.value;
    const SearchCandidate& pass1 = lastIsBest ? last_ : firstBest_;
    return pass1.range == firstNearest_.range ? pass1 : firstNearest_;
}

namespace {

bool On_Grid(int x, int y) { return x >= 0 && x < MAP_COLUMNS && y >= 0 && y < MAP_ROWS; }

bool Open_Topped(const CQARVDoc& doc, int afv)
{
    if (afv < 0 || afv >= AFV_RECORDS) return false;
    int32_t top = doc.afvs[afv].topKind;
    return top == 300 || top == 301 || top == 302;
}

bool Unit_Meets(const CQARVDoc& doc, int unit, UnitTest test)
{
    if (unit < 0 || unit >= UNIT_RECORDS) return false;
    const UnitRecord& u = doc.units[unit];
    bool mansGun = u.ordnance != NONE;
    switch (test) {
    case UnitTest::GunCrew: return mansGun && u.supportWeapon == NONE;
    case UnitTest::FlameThrower: return !mansGun && Is_SW_Flame_Thrower(doc, u.supportWeapon);
    case UnitTest::Latw: return !mansGun && Is_SW_LATW(doc, u.supportWeapon);
    case UnitTest::MgOrLightMortar:
        return !mansGun && (Is_SW_MG_Not_Light(doc, u.supportWeapon) || Is_Light_Mortar(doc, u.supportWeapon));
    case UnitTest::AnyUnit:
    case UnitTest::WholeHex: return true;
    }
    return false;
}

int Threshold_Of(const CQARVDoc& doc, const SearchRow& row, const SearchFirer& f)
{
    bool hold = Get_Computer_Posture(doc) == POSTURE_HOLD;
    switch (row.threshold) {
    case Threshold::Two: return 2;
    case Threshold::Posture: return hold ? 2 : 5;
    case Threshold::VehicleClass: {
        int a = f.afv;
        bool lighter = Is_AFV_Open_Topped(doc, a) || Is_AFV_Casemate(doc, a) || Is_AFV_SP_Artillery(doc, a) ||
                       Is_AFV_Gun_Halftrack(doc, a) || Is_AFV_Mortar_Carrier(doc, a) || Is_AFV_Halftrack(doc, a) ||
                       Is_AFV_MG_Halftrack(doc, a) || Is_AFV_Turreted_Armoured_Car(doc, a) ||
                       Is_AFV_Turretless_Armoured_Car(doc, a);
        return hold || lighter ? 2 : 3;
    }
    }
    return 2;
}

int16_t Support_Weapon_Order(const CQARVDoc& doc, int sw)
{
    if (Is_SW_LATW(doc, sw)) return ORDER_SW_HEX;
    if (Is_Light_Mortar(doc, sw)) return ORDER_LIGHT_MORTAR;
    if (Is_SW_Flame_Thrower(doc, sw)) return ORDER_FT_HEX;
    return NONE;
}

void Write_Order(CQARVDoc& doc, const SearchRow& row, const SearchFirer& f, const SearchCandidate& c)
{
    auto unit_order = [&](int unit, int16_t order, bool writeOrder) {
        if (unit < 0 || unit >= UNIT_RECORDS) return;
        UnitRecord& u = doc.units[unit];
        if (writeOrder) u.aiOrder = uint16_t(order);
        u.aiTargetX = int16_t(c.x);
        u.aiTargetY = int16_t(c.y);
    };
    switch (row.output) {
    case OrderField::CrewAttack: unit_order(c.firer, c.attackCode, true); return;
    case OrderField::UnitOrder: unit_order(c.firer, row.order, true); return;
    case OrderField::SupportWeaponOrder: {
        int16_t order = Support_Weapon_Order(doc, f.sw);
        unit_order(c.firer, order, order != NONE);
        return;
    }
    case OrderField::VehicleMain: {
        if (c.firer < 0 || c.firer >= AFV_RECORDS) return;
        AfvRecord& a = doc.afvs[c.firer];
        a.aiOrder = c.attackCode;
        a.aiTargetX = int16_t(c.x);
        a.aiTargetY = int16_t(c.y);
        return;
    }
    case OrderField::VehicleMG: {
        if (c.firer < 0 || c.firer >= AFV_RECORDS) return;
        AfvRecord& a = doc.afvs[c.firer];
        int16_t* block = f.mg == AFV_WEAPON_BOW ? a.bowMgOrder
                         : f.mg == AFV_WEAPON_COAX ? a.coaxMgOrder
                         : f.mg == AFV_WEAPON_AAMG ? a.aaMgOrder
                                                   : nullptr;
        if (!block) return;
        block[0] = c.attackCode;
        block[1] = int16_t(c.x);
        block[2] = int16_t(c.y);
        return;
    }
    }
}

// The search's kind of arc marks left clear (none for a search without an arc).
void Clear_Arc_Marks(Game& g, ArcKind kind)
{
    if (kind != ArcKind::NoArc) Step_Clear_Arc_Marks(g, kind == ArcKind::Hull);
}

// One search: the firer, its hex, the arc marked, the choice being made.
class Search {
public:
    Search(Game& g, const SearchRow& row, const SearchFirer& f)
        : g(g), doc(g.doc), row(row), f(f), human(Get_Human_Side(g.doc)), choice(row.ties), los(g),
          step(Search_Step_Facts(g))
    {
        if (row.eligibleByRange) byRange.fill(-1);
    }

    HexPair run();

private:
    bool firer_hex();
    void mark_arc();
    bool in_arc(int x, int y) const { return row.arc == ArcKind::NoArc || arcHexes->test(size_t(x * MAP_ROWS + y)); }
    void personnel(int x, int y, bool forced);
    // The human hexes with personnel of the search's category, from the step's lists.
    void listed_personnel();
    // Whether the firer may fire at the hex (the estimator column, 0 no).
    int eligible(int x, int y, int range);
    void vehicle(int x, int y, bool forced);
    // Whether the side's vehicle is of the kind the search fires at.
    bool vehicle_fits(uint16_t afv) const;
    // Whether only open-topped vehicles are (what the firer is decides it, asked once).
    bool only_open_topped() const;
    // The hexes holding a vehicle of the side, from the step's list.
    void listed_vehicles();
    // Whether the hex could take smoke (the side's vehicle or unit there, not yet in smoke).
    bool smoke_target(int x, int y) const;
    // The hexes that could take smoke, from the step's list.
    void listed_smoke();
    // The line of sight to a hex the search looks at, asked `traces` times as the plain search
    // asks it, and then the hex rated, listed count times. Whether the firer may fire at the hex
    // at all is asked first (it changes nothing): when it may not, the answer of the line
    // matters only for the traces it counts and leaves.
    void look_at(int x, int y, int traces, int count);
    // The estimate of a hex in line of sight the firer may fire at, listed count times.
    void rate(int x, int y, int count, int range, int column);
    int estimate(SearchEstimator e, int x, int y, int range);
    int firer_number() const { return row.firer == FirerPlace::FromVehicle ? f.afv : f.unit; }

    Game& g;
    CQARVDoc& doc;
    const SearchRow& row;
    const SearchFirer& f;
    Nationality human;
    CandidateChoice choice;
    SearchLos los;
    int fx = NONE, fy = NONE;
    int copy = COPY_FIRE;
    // The searched arc, kept apart from the work table: the estimators ask the rules' own
    // covered-arc questions, which need the table's marks cleared and clear them again.
    const ArcHexes* arcHexes = nullptr;
    SearchStepFacts& step;
    // The eligibility by range, worked out once a range (-1: not yet).
    std::array<int8_t, 256> byRange;
    bool openToppedOnly = false;
};

bool Search::firer_hex()
{
    switch (row.firer) {
    case FirerPlace::FromGun:
        if (f.gun < 0 || f.gun >= ORDNANCE_RECORDS) return false;
        fx = doc.ordnance[f.gun].x;
        fy = doc.ordnance[f.gun].y;
        break;
    case FirerPlace::FromVehicle:
        fx = doc.afvs[f.afv].x;
        fy = doc.afvs[f.afv].y;
        break;
    case FirerPlace::FromUnit:
        fx = doc.units[f.unit].hexX;
        fy = doc.units[f.unit].hexY;
        break;
    }
    return On_Grid(fx, fy);
}

void Search::mark_arc()
{
    // The gun's, the turret's or the hull's arc from the firer's hex, as the walkers mark it on
    // a clear table (walked once per hex and facing); the table is left clear.
    if (row.arc != ArcKind::NoArc) arcHexes = &Step_Covered_Arc(g, row.arc == ArcKind::Hull, fx, fy, f.arc);
}

int Search::estimate(SearchEstimator e, int x, int y, int range)
{
    if (row.attackCode) doc.chosenAttackCode = NONE;
    if (!e) return 0;
    los.before_estimate();
    int n = e(g, f, fx, fy, x, y, range);
    los.after_estimate();
    return n;
}

int Search::eligible(int x, int y, int range)
{
    if (!row.eligibleByRange || range < 0 || range >= int(byRange.size())) return row.eligible(g, f, fx, fy, x, y, range);
    int8_t& known = byRange[size_t(range)];
    if (known < 0) known = int8_t(row.eligible(g, f, fx, fy, x, y, range));
    return known;
}

void Search::look_at(int x, int y, int traces, int count)
{
    const int range = Hex_Distance(fx, fy, x, y);
    const int column = eligible(x, y, range);
    if (column <= 0 || column > 3) {
        los.count(fx, fy, x, y, traces);
        return;
    }
    if (los.clear(fx, fy, x, y, traces)) rate(x, y, count, range, column);
}

void Search::rate(int x, int y, int count, int range, int column)
{
    SearchCandidate c;
    c.x = x;
    c.y = y;
    c.range = range;
    c.estimate = estimate(row.estimate[column - 1][copy], x, y, range);
    c.firer = firer_number();
    if (row.attackCode) {
        c.attackCode = doc.chosenAttackCode;
        doc.chosenAttackCode = NONE;
    }
    if (row.value == TargetValue::VehicleValue) {
        uint16_t afv = doc.hex(x, y).afv;
        c.value = afv < AFV_RECORDS ? doc.afvs[afv].aiValue : 0;
    } else if (row.value == TargetValue::HexAFVValue) {
        c.value = Hex_AFV_Target_Value(doc, x, y);
    }
    choice.add(c, count);
}

void Search::personnel(int x, int y, bool forced)
{
    const HexRecord& hex = doc.hex(x, y);
    if (hex.control != human) return;
    if (forced ? !Hex_Has_Moved_Unbroken_Unit_Of_Side(doc, x, y, human) : !Hex_Has_Unit_Of_Side(doc, x, y, human))
        return;
    if (!Hex_Second_Stack_Empty(doc, x, y)) return;
    UnitTest test = row.category[f.category];
    int units = 1;
    if (test != UnitTest::WholeHex) {
        units = 0;
        for (uint16_t u : hex.units)
            if (u != NONE && Unit_Meets(doc, u, test)) ++units;
    }
    if (units == 0 || !in_arc(x, y)) return;
    // The plain search traces once per unit of the category, or once for the hex.
    look_at(x, y, row.losOncePerHex ? 1 : units, units);
}

void Search::listed_personnel()
{
    // What the hexes' units are is the same for every search of the step: it is asked once,
    // and the hexes without a unit of the category are not looked at.
    if (!step.personnelListed) {
        for (std::vector<uint16_t>& list : step.meeting) list.clear();
        for (size_t i = 0; i < step.humanHexes.size(); ++i) {
            const int x = step.humanX[i], y = step.humanY[i];
            SearchStepFacts::PersonnelFacts& facts = step.personnel[i];
            facts.known = true;
            facts.open = doc.hex(x, y).control == human && Hex_Has_Unit_Of_Side(doc, x, y, human) &&
                         Hex_Second_Stack_Empty(doc, x, y);
            for (int t = 0; facts.open && t < 6; ++t) {
                int units = 0;
                for (uint16_t u : doc.hex(x, y).units)
                    if (u != NONE && Unit_Meets(doc, u, UnitTest(t))) ++units;
                facts.meeting[t] = uint8_t(units);
                if (units > 0) step.meeting[t].push_back(uint16_t(i));
            }
        }
        step.personnelListed = true;
    }
    const UnitTest test = row.category[f.category];
    for (uint16_t i : step.meeting[int(test)]) {
        const int x = step.humanX[i], y = step.humanY[i];
        const int units = test == UnitTest::WholeHex ? 1 : step.personnel[i].meeting[int(test)];
        if (!in_arc(x, y)) continue;
        // The plain search traces once per unit of the category, or once for the hex.
        look_at(x, y, row.losOncePerHex ? 1 : units, units);
    }
}

void Search::vehicle(int x, int y, bool forced)
{
    const HexRecord& hex = doc.hex(x, y);
    if (hex.control != human) return;
    uint16_t afv = hex.afv;
    if (forced) {
        bool moved = row.movedExposed ? Hex_Has_Moved_Exposed_Side_AFV(doc, x, y, human)
                                      : Hex_Has_Moved_Side_AFV(doc, x, y, human);
        if (!moved) return;
    }
    if (afv >= AFV_RECORDS || doc.afvs[afv].side != human || !vehicle_fits(afv)) return;
    if (!Hex_Second_Stack_Empty(doc, x, y) || !in_arc(x, y)) return;
    look_at(x, y, 1, 1);
}

bool Search::only_open_topped() const
{
    switch (row.vehicle) {
    case VehicleTest::AnyVehicle:
    case VehicleTest::CrewExposed: return false;
    case VehicleTest::OpenTopped: return true;
    case VehicleTest::OpenToppedForMortarGun: return f.flag && Is_Mortar_Ordnance(doc, f.gun);
    case VehicleTest::OpenToppedForMortarCarrier: return f.flag && Is_AFV_Mortar_Carrier(doc, f.afv);
    }
    return false;
}

bool Search::vehicle_fits(uint16_t afv) const
{
    if (row.vehicle == VehicleTest::CrewExposed) return doc.afvs[afv].crewExposed;
    return !openToppedOnly || Open_Topped(doc, afv);
}

void Search::listed_vehicles()
{
    // Which hexes hold a vehicle of the side with the second stack empty is the same for every
    // search of the step: it is asked once.
    if (!step.vehiclesListed) {
        step.vehicleHexes.clear();
        for (size_t i = 0; i < step.humanHexes.size(); ++i) {
            const int x = step.humanX[i], y = step.humanY[i];
            const uint16_t afv = doc.hex(x, y).afv;
            if (afv < AFV_RECORDS && doc.afvs[afv].side == human && Hex_Second_Stack_Empty(doc, x, y))
                step.vehicleHexes.push_back(uint16_t(i));
        }
        step.vehiclesListed = true;
    }
    for (uint16_t i : step.vehicleHexes) {
        const int x = step.humanX[i], y = step.humanY[i];
        if (in_arc(x, y) && vehicle_fits(doc.hex(x, y).afv)) look_at(x, y, 1, 1);
    }
}

bool Search::smoke_target(int x, int y) const
{
    const HexRecord& hex = doc.hex(x, y);
    if (hex.control != human) return false;
    bool humanVehicle = hex.afv < AFV_RECORDS && doc.afvs[hex.afv].side == human;
    if (!humanVehicle && !Hex_Has_Unit_Of_Side(doc, x, y, human)) return false;
    return Hex_Second_Stack_Empty(doc, x, y) && hex.smoke == NONE;
}

void Search::listed_smoke()
{
    // Which hexes could take smoke is the same for every search of the step: it is asked once.
    if (!step.smokeListed) {
        step.smokeHexes.clear();
        for (size_t i = 0; i < step.humanHexes.size(); ++i)
            if (smoke_target(step.humanX[i], step.humanY[i]))
                step.smokeHexes.push_back(uint16_t(i));
        step.smokeListed = true;
    }
    for (uint16_t i : step.smokeHexes) {
        const int x = step.humanX[i], y = step.humanY[i];
        if (in_arc(x, y)) look_at(x, y, 1, 1);
    }
}

HexPair Search::run()
{
    // A vehicle that is none is no firer: nothing is looked at, no mark touched.
    if (row.firer == FirerPlace::FromVehicle && (f.afv < 0 || f.afv >= AFV_RECORDS)) return NO_HEX;
    if (row.firer == FirerPlace::FromUnit && (f.unit < 0 || f.unit >= UNIT_RECORDS)) return NO_HEX;
    Clear_Arc_Marks(g, row.arc);
    if (row.targets == TargetKind::Personnel && (f.category < 0 || f.category >= row.categories)) return NO_HEX;
    // A firer off the map marks no arc and has nothing in line of sight.
    bool placed = firer_hex();
    if (placed) mark_arc();

    bool forced = doc.targetHexX != doc.noHexX || doc.targetHexY != doc.noHexY;
    if (forced) {
        copy = COPY_FORCED_HEX;
    } else {
        Segment s = doc.segment;
        copy = s == SEG_FIRE_1 || s == SEG_FIRE_2                       ? COPY_FIRE
               : s == SEG_DEFENSIVE_FIRE_1 || s == SEG_DEFENSIVE_FIRE_2   ? COPY_DEFENSIVE_FIRE
               : s == SEG_ADVANCING_FIRE_1 || s == SEG_ADVANCING_FIRE_2 ? COPY_ADVANCING_FIRE
                                                                          : COPY_OTHER_SEGMENT;
    }

    if (placed) {
        if (row.targets == TargetKind::Vehicles) openToppedOnly = only_open_topped();
        auto visit = [&](int x, int y) {
            switch (row.targets) {
            case TargetKind::Personnel: personnel(x, y, forced); break;
            case TargetKind::Vehicles: vehicle(x, y, forced); break;
            case TargetKind::SmokeHexes: break;  // (never on a forced hex; else from the list)
            }
        };
        if (forced) {
            // Smoke is never laid on a stack that is moving.
            int tx = doc.targetHexX, ty = doc.targetHexY;
            if (row.targets != TargetKind::SmokeHexes && On_Grid(tx, ty)) visit(tx, ty);
        } else {
            // The human side's hexes in scan order: no other hex can be a candidate. Each kind
            // of target walks the step's list of those that could be one.
            Step_Side_Hexes(g, human);
            switch (row.targets) {
            case TargetKind::Personnel: listed_personnel(); break;
            case TargetKind::Vehicles: listed_vehicles(); break;
            case TargetKind::SmokeHexes: listed_smoke(); break;
            }
        }
    }

    SearchCandidate best = choice.chosen();
    HexPair result = NO_HEX;
    if (choice.listed() > 0 && best.estimate != NONE && best.estimate > Threshold_Of(doc, row, f))
        result = HexPair{best.x, best.y};
    Clear_Arc_Marks(g, row.arc);
    los.finish();
    if (!result.is_none()) Write_Order(doc, row, f, best);
    return result;
}

} // namespace

HexPair Run_Target_Search(Game& g, const SearchRow& row, const SearchFirer& firer)
{
    TargetSearchStep step(g);
    return Search(g, row, firer).run();
}

} // namespace gh
