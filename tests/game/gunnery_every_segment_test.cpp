// Every gun and every vehicle of the shipped scenarios fires in every fire segment it may, the way
// two players at one machine fire them: the firer's hex is selected, its tree line chosen, the
// enemy hex right-clicked and the vehicle-weapon, target-type and ammunition dialogs answered.
//
// Each scenario is played from its start with both sides human. In each fire segment of the first
// game turn every manned gun and every vehicle of the side that fires there is set down in turn
// on one firing hex of open ground, facing a target hex four hexes east that holds a squad and a
// vehicle of the other side (in a Movement segment they have just moved in from the next hex, so
// that Defensive First Fire may take them). Each firer fires once there and is taken off again.
// A shot at a vehicle answers AP when the dialog offers it (else the first round it offers).
// The outcome of every shot is the fire report's source line, or the message that refused it;
// the game invariants are checked after every shot (an eliminated target vehicle leaves no slot).

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "board/afv_classes.h"
#include "board/covered_arcs.h"
#include "state/game_invariants.h"
#include "board/hex_geometry.h"
#include "board/hex_terrain_queries.h"
#include "board/los_queries.h"
#include "board/los_trace.h"
#include "board/weapon_classes.h"
#include "data/afv_names.h"
#include "data/gun_names.h"
#include "data/vehicle_counters.h"
#include "game/game.h"
#include "game/text_format.h"
#include "rules/fire/fire_choice.h"
#include "rules/selection/selection.h"
#include "state/segment_table.h"
#include "support/game_driver.h"

namespace gh {
namespace {

using test::GameDriver;

struct Lane {
    HexPair far, f, t, t0;  // firing hexes 7 and 4 hexes from the target hex, the hex the targets move in from
};

bool Open_Hex(Game& g, int x, int y)
{
    const CQARVDoc& doc = g.doc;
    if (!Is_Hex_In_Grid(x, y) || !doc.hex(x, y).onMap) return false;
    const HexRecord& h = doc.hex(x, y);
    if (h.terrain != TER_CLEAR || h.feature != int16_t(NONE) || h.road != int16_t(NONE) || h.wreck != int16_t(NONE) ||
        !Is_Open_Ground_Hex(doc, x, y))
        return false;
    for (int side = 0; side < 6; ++side)
        if (h.edgeTerrain[side] != NONE || h.edgeCover[side] != NONE) return false;
    for (uint16_t u : h.units)
        if (u != NONE) return false;
    return h.afv == NONE;
}

bool Open_Pair(Game& g, HexPair from, HexPair to, int distance)
{
    return Open_Hex(g, from.x, from.y) && Hex_Distance(from.x, from.y, to.x, to.y) == distance &&
           Get_Hex_Level(g.doc, from.x, from.y) == Get_Hex_Level(g.doc, to.x, to.y) &&
           Check_LOS(g, 0, from.x, from.y, to.x, to.y);
}

// A target hex of open ground with open ground east of it (the targets move in from there),
// a firing hex of open ground at one level four hexes from it that sees it, and one seven hexes
// from it.
std::optional<Lane> Find_Lane(Game& g)
{
    for (int y = 2; y < MAP_ROWS - 2; ++y)
        for (int x = 1; x + 1 < MAP_COLUMNS; ++x) {
            const HexPair t{x, y};
            const HexPair t0 = Hex_Neighbour(x, y, DIR_EAST);
            if (!Open_Hex(g, x, y) || !Open_Hex(g, t0.x, t0.y)) continue;
            std::optional<HexPair> f, far;
            for (int fx = std::max(0, x - 7); fx <= std::min(MAP_COLUMNS - 1, x + 7); ++fx)
                for (int fy = std::max(0, y - 7); fy <= std::min(MAP_ROWS - 1, y + 7); ++fy) {
                    const HexPair h{fx, fy};
                    if (h.x == t0.x && h.y == t0.y) continue;
                    if (!f && Open_Pair(g, h, t, 4)) f = h;
                    if (!far && Open_Pair(g, h, t, 7)) far = h;
                }
            if (f && far) return Lane{*far, *f, t, t0};
        }
    return std::nullopt;
}

int Free_Slot(const uint16_t (&slots)[HEX_UNIT_SLOTS])
{
    for (int i = 0; i < HEX_UNIT_SLOTS; ++i)
        if (slots[i] == NONE) return i;
    return -1;
}

// Sets a unit (and the gun it mans) down in a hex as the set-up does.
void Put_Unit(CQARVDoc& doc, int u, HexPair at)
{
    UnitRecord& unit = doc.units[u];
    HexRecord& hex = doc.hex(at.x, at.y);
    hex.units[Free_Slot(hex.units)] = uint16_t(u);
    hex.control = unit.side;
    unit.onMap = 1;
    unit.hexX = uint16_t(at.x);
    unit.hexY = uint16_t(at.y);
    unit.placedSegment = doc.segment;
    unit.placedTurn = uint16_t(doc.turn);
    if (unit.ordnance != NONE && doc.ordnance[unit.ordnance].crew == u) {
        OrdnanceRecord& gun = doc.ordnance[unit.ordnance];
        gun.possessed = 1;
        gun.x = int16_t(at.x);
        gun.y = int16_t(at.y);
        gun.setupSegment = doc.segment;
        gun.setupTurn = doc.turn;
        gun.emplaced = 1;
    }
}

void Take_Unit_Off(CQARVDoc& doc, int u)
{
    UnitRecord& unit = doc.units[u];
    if (!unit.onMap) return;
    HexRecord& hex = doc.hex(unit.hexX, unit.hexY);
    for (uint16_t& slot : hex.units)
        if (slot == u) slot = NONE;
    unit.onMap = 0;
}

void Put_Vehicle(CQARVDoc& doc, int v, HexPair at, int facing)
{
    AfvRecord& afv = doc.afvs[v];
    HexRecord& hex = doc.hex(at.x, at.y);
    hex.afv = uint16_t(v);
    hex.control = afv.side;
    afv.onMap = 1;
    afv.x = int16_t(at.x);
    afv.y = int16_t(at.y);
    afv.placedSegment = doc.segment;
    afv.placedTurn = doc.turn;
    afv.hullFacing = int16_t(HULL_FACING_BASE + facing);
    if (afv.turretFacing != int16_t(NONE)) afv.turretFacing = int16_t(facing);
}

void Take_Vehicle_Off(CQARVDoc& doc, int v)
{
    AfvRecord& afv = doc.afvs[v];
    if (!afv.onMap) return;
    HexRecord& hex = doc.hex(afv.x, afv.y);
    if (hex.afv == v) hex.afv = NONE;
    afv.onMap = 0;
}

int Vehicle_Code(const AfvRecord& a)
{
    if (a.side == NAT_GERMAN) return TREE_CODE_AFV_GE + a.id;
    if (a.side == NAT_RUSSIAN) return TREE_CODE_AFV_RU + a.id;
    if (a.side == NAT_AMERICAN) return TREE_CODE_AFV_US + a.id;
    return TREE_CODE_AFV_GB + a.id;
}

bool Has_Main_Armament(int type)
{
    for (const VehicleCounterRow& row : VEHICLE_COUNTERS)
        if (row.type == type) return row.maRange > 0;
    return false;
}

enum class Shot { MainAtVehicle, MainAtInfantry, Bow, Coax, Aa, GunAtVehicle, GunAtInfantry };

const char* Shot_Name(Shot s)
{
    switch (s) {
    case Shot::MainAtVehicle: return "MA at vehicle";
    case Shot::MainAtInfantry: return "MA at infantry";
    case Shot::Bow: return "bow MG";
    case Shot::Coax: return "coax MG";
    case Shot::Aa: return "AA MG";
    case Shot::GunAtVehicle: return "at vehicle";
    case Shot::GunAtInfantry: return "at infantry";
    }
    return "";
}

bool Movement(const CQARVDoc& doc) { return doc.segment == SEG_MOVEMENT_1 || doc.segment == SEG_MOVEMENT_2; }

// One scenario played through the fire segments of one kind, every firer of the firing side in turn.
class Range {
public:
    Range(const std::string& scenario)
    {
        ok_ = Run("dice 1") && Run("config sideA=human sideB=human fog=off") && Run("scenario \"" + scenario + "\"");
        if (!ok_) return;
        lane_ = Find_Lane(driver_.game());
        const CQARVDoc& doc = driver_.game().doc;
        units_.assign(std::begin(doc.units), std::end(doc.units));
        afvs_.assign(std::begin(doc.afvs), std::end(doc.afvs));
        driver_.view().answerChoice = [this](const std::vector<ChoiceButton>& buttons) { return Answer(buttons); };
        // A machine gun fires at the personnel, not at a vehicle's exposed crew.
        driver_.view().answerYesNo = [] { return false; };
    }

    bool ok() const { return ok_ && lane_.has_value(); }
    const std::string& error() const { return driver_.error(); }
    Game& game() { return driver_.game(); }

    bool Run(const std::string& line)
    {
        if (!driver_.Run_Line(line, ++lineNumber_)) {
            failures_.push_back(line + ": " + driver_.error());
            return false;
        }
        return true;
    }

    // To the next segment of the kind (turn 1 only); false past it.
    bool Next_Segment_Of(SegmentKind kind)
    {
        for (int guard = 0; guard < 40; ++guard) {
            if (!Run("next")) return false;
            if (game().doc.turn > 0) return false;
            if (Segment_Kind(game().doc.segment) == kind) return true;
        }
        return false;
    }

    // Every manned gun and every vehicle of the side that fires now fires; one result line each shot.
    void Fire_All(bool vehiclesAtVehicles)
    {
        CQARVDoc& doc = game().doc;
        // The targets of the segment before leave the lane, as they were at the start (the
        // pieces that fire next are fresh).
        for (HexPair h : {lane_->t, lane_->t0}) {
            HexRecord& hex = doc.hex(h.x, h.y);
            for (uint16_t u : hex.units)
                if (u != NONE) Recycle_Unit(u);
            if (hex.afv != NONE) Recycle_Vehicle(hex.afv);
        }
        for (int n = 0; n < AFV_RECORDS; ++n)
            if (doc.afvs[n].id != NONE && doc.afvs[n].eliminated) Recycle_Vehicle(n);
        for (int n = 0; n < UNIT_RECORDS; ++n)
            if (doc.units[n].id != NONE && doc.units[n].eliminated && doc.units[n].unitClass == UNIT_SQUAD) Recycle_Unit(n);
        const Nationality side = Movement(doc) ? doc.otherSide : doc.phasingSide;
        for (int n = 0; n < ORDNANCE_RECORDS; ++n) {
            const OrdnanceRecord& o = doc.ordnance[n];
            if (o.id == NONE || o.nationality != side || o.crew == NONE || o.eliminated) continue;
            Fire_Gun(n, vehiclesAtVehicles);
        }
        for (int v = 0; v < AFV_RECORDS; ++v) {
            const AfvRecord& a = doc.afvs[v];
            if (a.id == NONE || a.side != side || a.eliminated || a.onMap) continue;
            Fire_Vehicle(v, vehiclesAtVehicles);
        }
    }

    const std::vector<std::string>& results() const { return results_; }
    const std::vector<std::string>& failures() const { return failures_; }

private:
    // The dialogs: the weapon and target kind wanted, AP or the first round offered, area fire for a
    // mortar. A wanted button that is not enabled is written down.
    int Answer(const std::vector<ChoiceButton>& buttons)
    {
        auto has = [&](int id) {
            for (const ChoiceButton& b : buttons)
                if (b.id == id) return true;
            return false;
        };
        auto enabled = [&](int id) {
            for (const ChoiceButton& b : buttons)
                if (b.id == id) return b.enabled;
            return false;
        };
        std::string offer;
        for (const ChoiceButton& b : buttons)
            offer += (offer.empty() ? "" : " ") + (b.enabled ? std::to_string(b.id) : "(" + std::to_string(b.id) + ")");
        int want = NONE;
        if (has(CHOICE_MA)) {
            want = weapon_;
            dialogs_ += "Weapon ";
        } else if (has(CHOICE_AP)) {
            dialogs_ += "Ammunition ";
            for (int id : {CHOICE_AP, CHOICE_APCR, CHOICE_APDS, CHOICE_HEAT})
                if (enabled(id)) {
                    want = id;
                    break;
                }
            if (want == NONE) dialogNotes_ += " no round offered [" + offer + "]";
            return want;
        } else if (has(CHOICE_INFANTRY)) {
            want = target_;
            dialogs_ += "Target ";
        } else if (has(CHOICE_AREA)) {
            want = CHOICE_AREA;
            dialogs_ += "Mortar ";
        }
        if (want != NONE && !enabled(want)) {
            dialogNotes_ += " " + std::to_string(want) + " not offered [" + offer + "]";
            return NONE;
        }
        return want;
    }

    // A target taken off the lane goes back to the pool as it was at the start.
    void Recycle_Unit(int u)
    {
        CQARVDoc& doc = game().doc;
        Take_Unit_Off(doc, u);
        doc.units[u] = units_[size_t(u)];
    }
    void Recycle_Vehicle(int v)
    {
        CQARVDoc& doc = game().doc;
        Take_Vehicle_Off(doc, v);
        doc.afvs[v] = afvs_[size_t(v)];
    }

    // The target of the next shot in the target hex: a squad of the other side, or one of its
    // vehicles. In a Movement segment the target must be the stack that moved last (each step
    // clears the marks of the step before), so it moves in from the next hex now.
    bool Ready_Targets(Nationality enemy, bool vehicle)
    {
        CQARVDoc& doc = game().doc;
        const Lane& l = *lane_;
        const bool movement = Movement(doc);
        for (int attempt = 0; attempt < 8; ++attempt) {
            HexRecord& t = doc.hex(l.t.x, l.t.y);
            if (vehicle) {
                const uint16_t v = t.afv;
                if (v != NONE && doc.afvs[v].side == enemy && (!movement || doc.afvs[v].movedThisSegment)) return true;
                if (v != NONE) Recycle_Vehicle(v);
                int pick = NONE;
                for (int n = 0; n < AFV_RECORDS && pick == NONE; ++n) {
                    const AfvRecord& a = doc.afvs[n];
                    if (a.id != NONE && a.side == enemy && !a.onMap && !a.eliminated) pick = n;
                }
                if (pick == NONE) return false;
                if (!movement) {
                    Put_Vehicle(doc, pick, l.t, DIR_WEST);
                    continue;
                }
                Put_Vehicle(doc, pick, l.t0, DIR_WEST);
                if (!Select(l.t0) || !Run(Format_Text("lines %d", Vehicle_Code(doc.afvs[pick]))) || !Run("button StartForward") ||
                    !Run(Format_Text("rclick %d %d", l.t.x, l.t.y)))
                    return false;
                if (doc.afvs[pick].x != l.t.x || doc.afvs[pick].y != l.t.y) Recycle_Vehicle(pick);
                continue;
            }
            // In a Movement segment a vehicle fires once at each unit that moves: every shot
            // takes a squad that has just moved in.
            for (uint16_t u : t.units)
                if (u != NONE && doc.units[u].side == enemy && !doc.units[u].eliminated &&
                    (!movement || (doc.units[u].moved && attempt > 0)))
                    return true;
            for (uint16_t u : t.units)
                if (u != NONE) Recycle_Unit(u);
            int pick = NONE;
            for (int n = 0; n < UNIT_RECORDS && pick == NONE; ++n) {
                const UnitRecord& r = doc.units[n];
                if (r.id != NONE && r.side == enemy && r.unitClass == UNIT_SQUAD && !r.onMap && !r.eliminated &&
                    r.supportWeapon == NONE)
                    pick = n;
            }
            if (pick == NONE) return false;
            if (!movement) {
                Put_Unit(doc, pick, l.t);
                continue;
            }
            Put_Unit(doc, pick, l.t0);
            if (!Select(l.t0) || !Run(Format_Text("lines %d", pick)) ||
                !Run(Format_Text("rclick %d %d", l.t.x, l.t.y)))
                return false;
            if (doc.units[pick].onMap && (doc.units[pick].hexX != l.t.x || doc.units[pick].hexY != l.t.y))
                Recycle_Unit(pick);
        }
        return false;
    }

    // A left click on a hex that selects it afresh: the hex selected last is let go first (a
    // click on the selected hex keeps the old selection).
    bool Select(HexPair h)
    {
        Clear_Selected_Hex_Mark(game(), h.x, h.y);
        return Run(Format_Text("click %d %d", h.x, h.y));
    }

    // One shot through the right click: the result is the fire report's source line and the
    // firer's line, or the message of the refusal, or what else the click did.
    std::string Shoot(HexPair firing, int code, const std::string& firerLine)
    {
        Lane l = *lane_;
        l.f = firing;
        dialogNotes_.clear();
        dialogs_.clear();
        if (!Select(l.f) ||
            !Run(Format_Text("lines %d", code)) ||
            !Run(Format_Text("dice %d", ++shots_ * 7919 % 65536)))
            return "script failed";
        const size_t from = driver_.transcript().size();
        if (!Run(Format_Text("rclick %d %d", l.t.x, l.t.y))) return "script failed";
        const std::vector<std::string>& tr = driver_.transcript();
        const std::string source = Format_Text("Log_Write: Source HEX: [ %d, %d ]   >>> FIRE VS >>>   Target HEX: [ %d, %d ]",
                                               l.f.x, l.f.y, l.t.x, l.t.y);
        std::string out;
        for (size_t i = from; i < tr.size(); ++i) {
            if (tr[i] == source) {
                out = "fires";
                bool named = false;
                for (size_t j = i + 1; j < tr.size() && !named; ++j) named = tr[j] == "Log_Write: " + firerLine;
                if (!named) out += " (without the line \"" + firerLine + "\")";
                break;
            }
            if (tr[i].rfind("Message_Box: ", 0) == 0) {
                out = "refused: " + tr[i].substr(13);
                break;
            }
        }
        if (out.empty()) out = "nothing";
        const std::vector<std::string> breaches = Check_Game_Invariants_Quick(game().doc);
        for (const std::string& b : breaches) out += " BREACH " + b;
        return out + dialogNotes_;
    }

    std::string Segment_Name()
    {
        switch (Segment_Kind(driver_.game().doc.segment).value_or(SegmentKind::Setup)) {
        case SegmentKind::Fire: return "Fire";
        case SegmentKind::Movement: return "Defensive First Fire";
        case SegmentKind::DefensiveFire: return "Defensive Fire";
        case SegmentKind::AdvancingFire: return "Advancing Fire";
        default: return "?";
        }
    }

    int Facing_Toward(const std::function<bool(int)>& contains)
    {
        for (int f = 0; f < 6; ++f)
            if (contains(f)) return f;
        return 0;
    }

    void Fire_Gun(int n, bool atVehicles)
    {
        CQARVDoc& doc = game().doc;
        const Lane& l = *lane_;
        OrdnanceRecord& o = doc.ordnance[n];
        const Nationality enemy = o.nationality == doc.phasingSide ? doc.otherSide : doc.phasingSide;
        const std::string name = Format_Text("%s ID#: %d", Gun_Name(o.nameIndex), n);
        const bool vehicleShot = atVehicles && Has_Vehicle(enemy);
        const Shot shot = vehicleShot ? Shot::GunAtVehicle : Shot::GunAtInfantry;
        std::string result;
        if (!Ready_Targets(enemy, vehicleShot)) result = "no target";
        else {
            const UnitRecord savedCrew = doc.units[o.crew];
            const OrdnanceRecord savedGun = o;
            // A gun whose shortest range is beyond the near firing hex fires from the far one.
            const HexPair at = o.minRange > Hex_Distance(l.f.x, l.f.y, l.t.x, l.t.y) ? l.far : l.f;
            Put_Unit(doc, o.crew, at);
            o.facing = int16_t(Facing_Toward([&](int f) {
                o.facing = int16_t(f);
                return Gun_Arc_Contains(doc, n, l.t.x, l.t.y);
            }));
            target_ = vehicleShot ? CHOICE_AFV : CHOICE_INFANTRY;
            result = Shoot(at, TREE_CODE_GUN + n, name);
            // A mortar fires area fire (asked only where it may fire Smoke), any other gun is
            // asked for its target and, at a vehicle, its round.
            const bool asked = Is_Mortar_Ordnance(doc, n) ? dialogs_ == "Mortar " || dialogs_.empty()
                                                          : dialogs_ == (vehicleShot ? "Target Ammunition " : "Target ");
            if (!asked)
                result += " after the dialogs " + dialogs_;
            Take_Unit_Off(doc, o.crew);
            const int crew = o.crew;
            doc.units[crew] = savedCrew;
            doc.ordnance[n] = savedGun;
        }
        results_.push_back(Segment_Name() + " | " + name + " | " + Shot_Name(shot) + " | " + result);
    }

    bool Has_Vehicle(Nationality side)
    {
        const CQARVDoc& doc = driver_.game().doc;
        for (const AfvRecord& a : doc.afvs)
            if (a.id != NONE && a.side == side && !a.eliminated &&
                (!a.onMap || (a.x == lane_->t.x && a.y == lane_->t.y)))
                return true;
        return false;
    }

    void Fire_Vehicle(int v, bool atVehicles)
    {
        CQARVDoc& doc = game().doc;
        const Lane& l = *lane_;
        AfvRecord& a = doc.afvs[v];
        const Nationality enemy = a.side == doc.phasingSide ? doc.otherSide : doc.phasingSide;
        const std::string name = Format_Text("%s ID#: %d", Afv_Name(a.nameIndex), v);
        std::vector<Shot> shots;
        if (Has_Main_Armament(a.typeCode)) shots.push_back(atVehicles && Has_Vehicle(enemy) ? Shot::MainAtVehicle : Shot::MainAtInfantry);
        // The machine guns fire at the squad while the main armament takes the vehicle (in
        // Defensive First Fire a vehicle fires at a moving unit once, whatever the weapon).
        if (atVehicles) {
            if (a.bowMg.firepower != int16_t(NONE)) shots.push_back(Shot::Bow);
            if (a.coaxMg.firepower != int16_t(NONE)) shots.push_back(Shot::Coax);
            if (a.aaMg.firepower != int16_t(NONE)) shots.push_back(Shot::Aa);
        }
        const AfvRecord saved = a;
        bool placed = false;
        for (Shot shot : shots) {
            std::string result;
            if (!Ready_Targets(enemy, shot == Shot::MainAtVehicle)) result = "no target";
            else {
                if (!placed) {
                    Put_Vehicle(doc, v, l.f, 0);
                    const int f = Facing_Toward([&](int f) {
                        a.hullFacing = int16_t(HULL_FACING_BASE + f);
                        if (a.turretFacing != int16_t(NONE)) a.turretFacing = int16_t(f);
                        return (!Is_AFV_Turreted(doc, v) || Turret_Arc_Contains(doc, v, l.t.x, l.t.y)) &&
                               Hull_Arc_Contains(doc, v, l.t.x, l.t.y);
                    });
                    a.hullFacing = int16_t(HULL_FACING_BASE + f);
                    if (a.turretFacing != int16_t(NONE)) a.turretFacing = int16_t(f);
                    // An open-topped vehicle fights with its crew exposed.
                    a.crewExposed = Is_AFV_Open_Topped(doc, v) ? 1 : 0;
                    placed = true;
                }
                std::string line;
                switch (shot) {
                case Shot::Bow: weapon_ = CHOICE_BOW; line = name + "   firing with   BOW MACHINE GUN"; break;
                case Shot::Coax: weapon_ = CHOICE_COAX; line = name + "   firing with   COAX MACHINE GUN"; break;
                case Shot::Aa:
                    // The anti-aircraft machine gun is fired by the exposed crew.
                    a.crewExposed = 1;
                    weapon_ = CHOICE_AAMG;
                    line = name + "   firing with   AA MACHINE GUN";
                    break;
                default: weapon_ = CHOICE_MA; line = name + "   firing with   " + Afv_Main_Armament(a.nameIndex);
                }
                target_ = shot == Shot::MainAtVehicle ? CHOICE_AFV : CHOICE_INFANTRY;
                result = Shoot(l.f, Vehicle_Code(a), line);
                const char* asked = shot == Shot::MainAtVehicle    ? "Weapon Target Ammunition "
                                    : shot == Shot::MainAtInfantry ? "Weapon Target "
                                                                   : "Weapon ";
                if (dialogs_ != asked) result += " after the dialogs " + dialogs_;
            }
            results_.push_back(Segment_Name() + " | " + name + " | " + Shot_Name(shot) + " | " + result);
        }
        if (placed) {
            Take_Vehicle_Off(doc, v);
            doc.afvs[v] = saved;
        }
    }

    GameDriver driver_;
    std::vector<UnitRecord> units_;
    std::vector<AfvRecord> afvs_;
    bool ok_ = false;
    int lineNumber_ = 0;
    int shots_ = 0;
    std::optional<Lane> lane_;
    int weapon_ = NONE;
    int target_ = NONE;
    std::string dialogNotes_;
    std::string dialogs_;  // the dialogs of the last shot in the order asked
    std::vector<std::string> results_;
    std::vector<std::string> failures_;
};

struct RangeCase {
    const char* scenario;
    SegmentKind segment;
    bool atVehicles;
};

std::string Case_Name(const testing::TestParamInfo<RangeCase>& info)
{
    std::string name;
    for (const char* c = info.param.scenario; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    const char* seg[] = {"", "", "", "", "Fire", "DefensiveFirstFire", "DefensiveFire", "AdvancingFire"};
    return name + "_" + seg[int(info.param.segment)] + (info.param.atVehicles ? "_AtVehicles" : "_AtInfantry");
}

class GunneryEverySegment : public testing::TestWithParam<RangeCase> {};

TEST_P(GunneryEverySegment, EveryGunAndVehicleFires)
{
    const RangeCase& c = GetParam();
    Range range(c.scenario);
    ASSERT_TRUE(range.ok()) << range.error();
    int segments = 0;
    while (range.Next_Segment_Of(c.segment)) {
        ++segments;
        range.Fire_All(c.atVehicles);
    }
    EXPECT_EQ(segments, 2);  // each side's segment of the kind in the first game turn
    EXPECT_GT(range.results().size(), 4u);
    for (const std::string& r : range.results()) EXPECT_TRUE(r.ends_with("| fires")) << r;
    for (const std::string& f : range.failures()) ADD_FAILURE() << f;
}

const RangeCase CASES[] = {
    {"Ice on the Vessna", SegmentKind::Fire, true},
    {"Ice on the Vessna", SegmentKind::Movement, true},
    {"Ice on the Vessna", SegmentKind::DefensiveFire, true},
    {"Ice on the Vessna", SegmentKind::AdvancingFire, true},
    {"Ice on the Vessna", SegmentKind::Fire, false},
    {"Ice on the Vessna", SegmentKind::Movement, false},
    {"Ice on the Vessna", SegmentKind::DefensiveFire, false},
    {"Ice on the Vessna", SegmentKind::AdvancingFire, false},
    {"The Brennmark Crossroads", SegmentKind::Fire, true},
    {"The Brennmark Crossroads", SegmentKind::Movement, true},
    {"The Brennmark Crossroads", SegmentKind::DefensiveFire, true},
    {"The Brennmark Crossroads", SegmentKind::AdvancingFire, true},
    {"The Brennmark Crossroads", SegmentKind::Fire, false},
    {"The Brennmark Crossroads", SegmentKind::Movement, false},
    {"The Brennmark Crossroads", SegmentKind::DefensiveFire, false},
    {"The Brennmark Crossroads", SegmentKind::AdvancingFire, false},
    {"The Hohenkamm Crags", SegmentKind::Fire, true},
    {"The Hohenkamm Crags", SegmentKind::Movement, true},
    {"The Hohenkamm Crags", SegmentKind::DefensiveFire, true},
    {"The Hohenkamm Crags", SegmentKind::AdvancingFire, true},
    {"The Hohenkamm Crags", SegmentKind::Fire, false},
    {"The Hohenkamm Crags", SegmentKind::Movement, false},
    {"The Hohenkamm Crags", SegmentKind::DefensiveFire, false},
    {"The Hohenkamm Crags", SegmentKind::AdvancingFire, false},
    {"The Lanes of Beauclerc", SegmentKind::Fire, true},
    {"The Lanes of Beauclerc", SegmentKind::Movement, true},
    {"The Lanes of Beauclerc", SegmentKind::DefensiveFire, true},
    {"The Lanes of Beauclerc", SegmentKind::AdvancingFire, true},
    {"The Lanes of Beauclerc", SegmentKind::Fire, false},
    {"The Lanes of Beauclerc", SegmentKind::Movement, false},
    {"The Lanes of Beauclerc", SegmentKind::DefensiveFire, false},
    {"The Lanes of Beauclerc", SegmentKind::AdvancingFire, false},
};

INSTANTIATE_TEST_SUITE_P(ShippedScenarios, GunneryEverySegment, testing::ValuesIn(CASES), Case_Name);

} // namespace
} // namespace gh
