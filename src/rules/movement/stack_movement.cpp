/*
 * Moves the chosen infantry of the selected hex one hex into the clicked target hex, for five
 * movement kinds and the assault move. Each public entry point picks a row of MOVE_KIND_ROWS and
 * passes it to Step_Stack. Step_Stack checks the hexes and the room, strips road bonuses, tries to
 * manhandle any gun, then moves each eligible unit in slot order: it spends the unit's factors,
 * applies portage penalties and carries its support weapon and ordnance along. Afterwards it
 * refreshes fog, LOS, the movement area and the fire range, lets the enemy fire, and offers a map
 * exit. The portage routines share each leader's help word through Portage_Help_Target.
 */
#include "rules/movement/stack_movement.h"

#include "board/exit_hexes.h"
#include "board/fog_of_war.h"
#include "board/hex_adjacency.h"
#include "board/hex_geometry.h"
#include "board/los_queries.h"
#include "board/overlay_displays.h"
#include "board/terrain_effect.h"
#include "data/gun_names.h"
#include "game/awaited_rules.h"
#include "game/game.h"
#include "rules/fire/infantry/fire_records.h"
#include "rules/fire/infantry/residual_fire.h"
#include "rules/movement/exit_map.h"
#include "rules/movement/move_areas.h"
#include "rules/movement/movement_common.h"
#include "state/document.h"
#include "state/side_lookups.h"

namespace gh {

// Returns a reference rather than a value, so Assign_Portage_Leader can release a helper or bind
// it to a unit by writing through it.
uint16_t& Portage_Help_Target(UnitRecord& u)
{
    return Portage_Helper_Word(u);
}

namespace {

// Names which remaining and maximum factor fields a movement kind reads; Pair_Left and
// Pair_Untouched map each value onto UnitRecord fields.
enum class Pair { Own, WoundedAll, WithLeader, Run, RunWithLeader };
// Picks the portage routine a non-assault step applies to each mover: none, the plain penalty, or
// the penalty where a leader may help.
enum class Portage { None, Alone, WithLeader };

// One row per movement kind: how the stack's step differs.
struct MoveKindRow {
    MoveMode mode;
    bool clearsLinks;        // every chosen unit drops its leader link first
    Pair pair;               // the pair whose left value lets a unit step
    bool woundedStayBehind;  // wounded units take no part (Run)
    Portage portage;
    bool moveKindUsed;       // marks the unit as moved with a Move kind
    bool tires;              // the runners become TIRED
    // When set, the unit that is doc.actingLeader is not marked tired; only the RUN_ALONE row sets
    // it.
    bool actingLeaderStaysFresh;
    // Chooses which movement area is rebuilt from the new hex after a non-assault step.
    MoveAreaKind area;
    bool areaDrawnFirst;     // the new area is drawn before the fire range is shown
};

// Row_Of finds a row by its mode. The assault move reuses the MOVE_ALONE row, but Step_Stack then
// reads only its Own pair and ignores the link, portage, kind-used and tiring fields.
constexpr MoveKindRow MOVE_KIND_ROWS[] = {
    {MOVE_ALONE, true, Pair::Own, false, Portage::Alone, true, false, false, MoveAreaKind::Own, false},
    {MOVE_WOUNDED_LEADER, false, Pair::WoundedAll, false, Portage::None, true, false, false, MoveAreaKind::Own, true},
    {MOVE_WITH_LEADER, false, Pair::WithLeader, false, Portage::WithLeader, true, false, false,
     MoveAreaKind::WithLeader, false},
    {RUN_ALONE, true, Pair::Run, true, Portage::Alone, false, true, true, MoveAreaKind::Run, false},
    {RUN_WITH_LEADER, false, Pair::RunWithLeader, true, Portage::WithLeader, false, true, false,
     MoveAreaKind::RunWithLeader, false},
};

// Under Pair::Own a wounded unit is limited by woundedMoveLeft, not moveFactorsLeft. The trailing
// return is reached only for a value outside the enum.
float Pair_Left(const UnitRecord& u, Pair p)
{
    switch (p) {
    case Pair::Own: return u.wounded ? u.woundedMoveLeft : u.moveFactorsLeft;
    case Pair::WoundedAll: return u.woundedMoveLeft;
    case Pair::WithLeader: return u.moveWithLeaderLeft;
    case Pair::Run: return u.runLeft;
    case Pair::RunWithLeader: return u.runWithLeaderLeft;
    }
    return 0.0f;
}

// Judges the kind's pair with Untouched on its maximum and remaining values; the off-road rule in
// Step_Stack uses it to withdraw the road bonus.
bool Pair_Untouched(const UnitRecord& u, Pair p)
{
    switch (p) {
    case Pair::Own: return Untouched(u.moveFactorsMax, u.moveFactorsLeft);
    case Pair::WoundedAll: return Untouched(u.woundedMoveMax, u.woundedMoveLeft);
    case Pair::WithLeader: return Untouched(u.moveWithLeaderMax, u.moveWithLeaderLeft);
    case Pair::Run: return Untouched(u.runMax, u.runLeft);
    case Pair::RunWithLeader: return Untouched(u.runWithLeaderMax, u.runWithLeaderLeft);
    }
    return false;
}

// Writes `portage` only when the unit holds a possessed weapon with an in-range index, and returns
// true only for portage 4 or 5. Callers start the out value at 0.
bool Carries_Heavy_Weapon(const CQARVDoc& doc, const UnitRecord& u, int16_t& portage)
{
    const uint16_t sw = u.supportWeapon;
    if (sw == NONE || sw >= SUPPORT_WEAPON_RECORDS || !doc.supportWeapons[sw].possessed) return false;
    portage = doc.supportWeapons[sw].portage;
    return portage == 4 || portage == 5;
}

// Floors the pool at zero, so a step never leaves a negative remainder: 1.5 left with cost 2 gives
// 0.
void Spend(float& left, float cost)
{
    left -= cost;
    if (left < 0.0f) left = 0.0f;
}

bool Gun_Being_Moved(const CQARVDoc& doc)
{
    return doc.modeMortarOrdnance || doc.modeAaOrdnance || doc.modeAtOrdnance || doc.modeArtilleryOrdnance;
}

// Resets the moved marks of units, vehicles, and every live, possessed, unexited weapon and gun,
// and blanks the firer and target of each fire record. Afterwards only the units of the coming
// step carry fresh marks.
void Clear_Latest_Mover_Marks(CQARVDoc& doc)
{
    Clear_Unit_Mover_Marks(doc);
    Clear_Vehicle_Mover_Marks(doc);
    for (SupportWeaponRecord& sw : doc.supportWeapons)
        if (sw.id != int16_t(NONE) && sw.possessed && !sw.exitedMap && !sw.eliminated) sw.moved = 0;
    for (OrdnanceRecord& o : doc.ordnance)
        if (o.id != int16_t(NONE) && o.possessed && !o.exitedMap && !o.eliminated) o.moved = 0;
    for (FireRecord& r : doc.fireRecords) {
        r.target = NONE;
        r.targetIsAfv = 0;
        r.firer = NONE;
        r.firerIsAfv = 0;
    }
}

// Who would step: the slots in order, skipping empty, unchosen and fired units (and wounded
// runners); the first unit with no factors and no road bonus left ends the stack's step for
// itself and every later slot. `roadBonusGone` tells the road bonus lost before the step.
template <class RoadBonus>
int Count_Steppers(CQARVDoc& doc, const MoveKindRow& row, bool assault, RoadBonus roadBonus)
{
    int n = 0;
    for (int i = 0; i < SELECTED_UNITS; ++i) {
        const UnitRecord* u = Chosen_Unit(doc, i);
        if (!u || u->fired) continue;
        if (assault) {
            // Assault skips units that already assault moved or have spent their own factors, just
            // as the move loop refuses them with a message.
            if (u->assaultMoved || !Untouched(u->moveFactorsMax, u->moveFactorsLeft)) continue;
        } else if (row.woundedStayBehind && u->wounded) {
            continue;
        }
        // This breaks rather than continues, so slot order matters. With slots 0, 1 and 2 chosen
        // and slot 1 out of factors without a bonus, the count is 1.
        if (Pair_Left(*u, row.pair) == 0.0f && !roadBonus(*u)) break;
        ++n;
    }
    return n;
}

// The exit hex check refreshes the buttons for a human. When the computer side is phasing, the
// exit runs at once.
void Offer_Exit(Game& g)
{
    CQARVDoc& doc = g.doc;
    if (Exit_Hex_Entered(g)) Refresh_Command_Buttons(g);
    const Nationality computer = Get_Computer_Side(doc);
    if (computer != NONE && doc.phasingSide == computer) Unit_Exit_Map(g);
}

// The step of the stack for every kind; `assault` is the assault move.
void Step_Stack(Game& g, const MoveKindRow& row, bool assault)
{
    CQARVDoc& doc = g.doc;
    // After a successful step, selectedHex becomes `to`, so the next click steps on from the new
    // hex.
    const HexPair from = g.ui.selectedHex;
    const HexPair to = g.ui.targetHex;

    // Links are dropped before any check, so even a refused plain move or run leaves the chosen
    // units unlinked.
    if (row.clearsLinks && !assault)
        for (int i = 0; i < SELECTED_UNITS; ++i)
            if (UnitRecord* u = Chosen_Unit(doc, i)) u->leaderLink = NONE;

    // The step is refused silently when either hex is off the grid, the target is not marked legal
    // in the current area, or the chosen units do not stand in `from`.
    if (!Is_Hex_In_Grid(to.x, to.y) || !Is_Hex_In_Grid(from.x, from.y)) return;
    if (doc.work(to.x, to.y).legalMove == 0) return;
    if (!Chosen_Units_Stand_In(doc, from)) return;

    // Decide before acting: a hex without room for every unit that would step refuses the step.
    const bool offRoad = doc.hex(from.x, from.y).road == NONE;
    const bool gunMove = !assault && Gun_Being_Moved(doc);
    // Predicts each unit's movePhaseFlag after the off-road stripping below without changing it,
    // so room is checked before anything moves. A gun move clears every flag, so it predicts
    // false.
    auto keepsRoadBonus = [&](const UnitRecord& u) {
        if (!u.movePhaseFlag || gunMove) return false;
        if (!assault && offRoad && !u.fired) {
            if ((row.pair == Pair::Own || row.pair == Pair::WoundedAll) && u.wounded &&
                Untouched(u.woundedMoveMax, u.woundedMoveLeft))
                return false;
            if (Untouched(u.moveFactorsMax, u.moveFactorsLeft) || Pair_Untouched(u, row.pair)) return false;
        }
        return true;
    };
    // A shortage of room returns here, before any unit, mark or gun changes.
    if (!Room_For_Movers(g, doc.hex(to.x, to.y).units, Count_Steppers(doc, row, assault, keepsRoadBonus))) return;

    if (assault) {
        // The assault swaps marks at once. Other kinds swap them only after the gun roll passes.
        Swap_Move_Marks(doc, from.x, from.y, to.x, to.y);
    } else if (offRoad) {
        // A unit beginning its move off a road gets no road bonus.
        for (int i = 0; i < SELECTED_UNITS; ++i) {
            UnitRecord* u = Chosen_Unit(doc, i);
            if (!u || u->fired) continue;
            // A wounded unit with an untouched wounded pool, under the Own or WoundedAll pairs,
            // loses the road bonus, just like a unit with untouched own or kind factors.
            if ((row.pair == Pair::Own || row.pair == Pair::WoundedAll) && u->wounded &&
                Untouched(u->woundedMoveMax, u->woundedMoveLeft))
                u->movePhaseFlag = 0;
            if (Untouched(u->moveFactorsMax, u->moveFactorsLeft) || Pair_Untouched(*u, row.pair))
                u->movePhaseFlag = 0;
        }
    }

    Clear_Latest_Mover_Marks(doc);

    bool gunFailed = false;
    if (gunMove) {
        // Every gun crewed by a chosen unit loses its emplacement and acquisition. Only the last
        // such gun in slot order is rolled against.
        int manhandlingGun = NONE;
        for (int i = 0; i < SELECTED_UNITS; ++i) {
            UnitRecord* u = Chosen_Unit(doc, i);
            if (!u) continue;
            // Every chosen unit loses the road bonus here, fired ones included.
            u->movePhaseFlag = 0;
            if (u->ordnance == NONE || u->ordnance >= ORDNANCE_RECORDS) continue;
            OrdnanceRecord& gun = doc.ordnance[u->ordnance];
            gun.emplaced = 0;
            gun.acquiredX = NONE;
            gun.acquiredY = NONE;
            gun.acquisition = 0;
            manhandlingGun = u->ordnance;
        }
        if (manhandlingGun != NONE) {
            // The roll is two d6 plus the target hex TEM, minus 2 across a road hexside. For
            // example, 4 + 5 + TEM 1 - 2 = 8, which fails only if 8 exceeds the gun's manhandling
            // value.
            const int red = Roll_Die(g, 6);
            const int white = Roll_Die(g, 6);
            g.view.Log_Clear();
            int roll = red + white + Get_Hex_TEM(doc, to.x, to.y, NONE);
            const int crossing = Check_Hexside_Crossing(g, from.x, from.y, to.x, to.y);
            if (crossing == CROSSING_ROAD || crossing == CROSSING_ROAD_FROM) roll -= 2;
            const OrdnanceRecord& gun = doc.ordnance[manhandlingGun];
            // On failure every chosen unit's pools become zero, the move loop is skipped and no
            // marks are swapped, so nothing moves.
            if (roll > int16_t(gun.manhandling & 0xFFFF)) {
                gunFailed = true;
                for (int i = 0; i < SELECTED_UNITS; ++i) {
                    UnitRecord* u = Chosen_Unit(doc, i);
                    if (!u) continue;
                    u->moveFactorsLeft = 0.0f;
                    u->moveWithLeaderLeft = 0.0f;
                    u->runLeft = 0.0f;
                    u->runWithLeaderLeft = 0.0f;
                    u->woundedMoveLeft = 0.0f;
                }
                g.view.Log_Write(Format_Text("%s ID#: %d  FAILED Moving ORDNANCE in HEX [ %d, %d ]",
                                             Gun_Display_Name(gun), manhandlingGun, to.x, to.y));
            } else {
                for (int i = 0; i < SELECTED_UNITS; ++i)
                    if (UnitRecord* u = Chosen_Unit(doc, i)) u->movedIntoHex = 1;
            }
        }
    }
    if (!gunFailed && !assault) Swap_Move_Marks(doc, from.x, from.y, to.x, to.y);

    HexRecord& source = doc.hex(from.x, from.y);
    HexRecord& target = doc.hex(to.x, to.y);
    // Every unit pays the same cost, taken from the work cell filled when the movement area was
    // built.
    const float cost = doc.work(to.x, to.y).moveCost;
    bool anyMoved = false;
    float lastCost = cost;
    for (int i = 0; i < SELECTED_UNITS && !gunFailed; ++i) {
        UnitRecord* u = Chosen_Unit(doc, i);
        if (!u || u->fired) continue;
        if (assault) {
            const bool spentOwn = !Untouched(u->moveFactorsMax, u->moveFactorsLeft);
            if (spentOwn) g.view.Message_Box("This UNIT already moved therefore it's not eligible for ASSAULT MOVEMENT");
            if (u->assaultMoved) g.view.Message_Box("This UNIT already ASSAULT MOVED");
            if (spentOwn || u->assaultMoved) continue;
        } else if (row.woundedStayBehind && u->wounded) {
            continue;
        }
        // The same stop rule as Count_Steppers: a unit with an empty pair and no road bonus halts
        // itself and every later slot.
        if (Pair_Left(*u, row.pair) == 0.0f && u->movePhaseFlag == 0) break;

        Take_From_Stack(source.units, u->id);
        Put_Into_Stack(target.units, u->id);
        // The road bonus survives only on entering a road hex across a road hexside whose overlay
        // is neither shell holes nor debris.
        if (!(target.road != NONE && Check_Hexside_Crossing(g, from.x, from.y, to.x, to.y) == CROSSING_ROAD &&
              target.overlay != OVL_SHELL_HOLES && target.overlay != OVL_DEBRIS))
            u->movePhaseFlag = 0;
        target.control = doc.phasingSide;
        if (!assault) {
            // Portage is applied before spending, so the Untouched checks inside it still see full
            // pools on the first step.
            if (row.portage == Portage::Alone) Apply_Portage_Penalty(g, u->id);
            if (row.portage == Portage::WithLeader) Apply_Portage_Penalty_With_Leader(g, u->id);
        }
        // Every pool drops by the same cost whatever the kind, floored at zero. For example,
        // moveFactorsLeft 4 and runLeft 6 with cost 2 become 2 and 4.
        Spend(u->moveWithLeaderLeft, cost);
        Spend(u->runLeft, cost);
        Spend(u->moveFactorsLeft, cost);
        Spend(u->runWithLeaderLeft, cost);
        if (u->wounded) Spend(u->woundedMoveLeft, cost);
        u->hexX = uint16_t(to.x);
        u->hexY = uint16_t(to.y);
        u->moved = 1;
        if (!assault && row.moveKindUsed) u->moveKindUsed = 1;
        u->moveMode = assault ? MOVE_ASSAULT : row.mode;
        // A step that cost nothing still gives a move-fire factor of 1.
        u->moveFireFactor = cost == 0.0f ? 1.0f : cost;
        if (assault) u->assaultMoved = 1;
        if (!assault && row.tires && !(row.actingLeaderStaysFresh && doc.actingLeader == int16_t(u->id)))
            u->tired = 1;
        lastCost = cost;
        anyMoved = true;
        Mark_Broken_Units_Adjacent_To_Enemy(doc);
        // Called after moveMode is set, because the weapon and gun copy the unit's mode.
        Move_SW_With_Unit(g, u->id);
        if (!assault) Move_Ordnance_With_Unit(g, u->id);
        // A non-assault mover entering a fortified location loses all its pools, so this is its
        // last step. An assault mover keeps them.
        if (target.overlay == OVL_FORTIFIED) {
            if (!assault) {
                u->moveFactorsLeft = 0.0f;
                u->woundedMoveLeft = 0.0f;
                u->runLeft = 0.0f;
                u->moveWithLeaderLeft = 0.0f;
                u->runWithLeaderLeft = 0.0f;
            }
            u->movedIntoFbl = 1;
            g.view.Log_Write(Format_Text("%s ID#: %d  moved into Fortified Building Location  in HEX [ %d, %d ].",
                                         Unit_Display_Name(*u), int(u->id), to.x, to.y));
        }
        Mark_Trail_If_Seen(doc, from.x, from.y);
        Mark_Trail_If_Seen(doc, to.x, to.y);
        // A free step also ends the road bonus.
        if (!assault && cost == 0.0f) u->movePhaseFlag = 0;
    }

    // Runs even when the gun failed or no unit moved.
    Update_FOW_Hex(g, to.x, to.y);
    Show_LOS_Tool(g);

    // After an assault, every work cell is cleared instead of rebuilding an area, so no further
    // click finds a legal hex. Fire follows only if a unit moved.
    if (assault) {
        if (anyMoved) {
            g.ui.selectedHex = to;
            Play_Infantry_Step_Sound(g);
            doc.areaDisplay = 1;
            if (doc.areaDisplay) {
                for (HexWorkRecord& work : doc.hexWork) {
                    work.legalMove = 0;
                    work.moveCost = 0.0f;
                }
                g.view.Draw_Map();
            }
            Residual_FP_Attack(g, to.x, to.y, to.x, to.y);
            Computer_Defensive_First_Fire(g, to.x, to.y, lastCost);
        }
        Offer_Exit(g);
        return;
    }

    // After a failed gun roll, the selection and areaDisplay stay unchanged and no fire is
    // triggered.
    if (!gunFailed) {
        g.ui.selectedHex = to;
        Play_Infantry_Step_Sound(g);
        doc.areaDisplay = 1;
    }
    // Only the MOVE_WOUNDED_LEADER row draws the area before the fire range.
    if (row.areaDrawnFirst) {
        if (doc.areaDisplay) {
            Build_Move_Area(g, row.area, doc.phasingSide);
            g.view.Draw_Map();
        }
        Show_Fire_Range(g);
    } else {
        Show_Fire_Range(g);
        if (doc.areaDisplay) {
            Build_Move_Area(g, row.area, doc.phasingSide);
            g.view.Draw_Map();
        }
    }
    if (!gunFailed) {
        Residual_FP_Attack(g, to.x, to.y, to.x, to.y);
        Computer_Defensive_First_Fire(g, to.x, to.y, lastCost);
    }
    Offer_Exit(g);
}

const MoveKindRow& Row_Of(MoveMode mode)
{
    for (const MoveKindRow& row : MOVE_KIND_ROWS)
        if (row.mode == mode) return row;
    // An unlisted mode falls back to the MOVE_ALONE row.
    return MOVE_KIND_ROWS[0];
}

} // namespace

void Move_Stack(Game& g) { Step_Stack(g, Row_Of(MOVE_ALONE), false); }
void Move_Stack_Wounded_Leader(Game& g) { Step_Stack(g, Row_Of(MOVE_WOUNDED_LEADER), false); }
void Move_Stack_With_Leader(Game& g) { Step_Stack(g, Row_Of(MOVE_WITH_LEADER), false); }
void Run_Stack(Game& g) { Step_Stack(g, Row_Of(RUN_ALONE), false); }
void Run_Stack_With_Leader(Game& g) { Step_Stack(g, Row_Of(RUN_WITH_LEADER), false); }
void Assault_Move_Stack(Game& g) { Step_Stack(g, Row_Of(MOVE_ALONE), true); }

// Charges only on the unit's first step, when its wounded, own and run pools are all untouched.
// Portage 4 costs 1 and portage 5 costs 2 from moveFactorsLeft and runLeft, with no floor: 4 left
// with portage 5 gives 2.
void Apply_Portage_Penalty(Game& g, int unit)
{
    UnitRecord& u = g.doc.units[unit];
    int16_t portage = 0;
    if (!Carries_Heavy_Weapon(g.doc, u, portage)) return;
    if (!Untouched(u.woundedMoveMax, u.woundedMoveLeft) || !Untouched(u.moveFactorsMax, u.moveFactorsLeft) ||
        !Untouched(u.runMax, u.runLeft))
        return;
    const float penalty = portage == 4 ? 1.0f : 2.0f;
    u.moveFactorsLeft -= penalty;
    u.runLeft -= penalty;
}

void Apply_Portage_Penalty_With_Leader(Game& g, int unit)
{
    UnitRecord& u = g.doc.units[unit];
    int16_t portage = 0;
    if (!Carries_Heavy_Weapon(g.doc, u, portage)) return;
    if (!Untouched(u.woundedMoveMax, u.woundedMoveLeft) || !Untouched(u.moveFactorsMax, u.moveFactorsLeft) ||
        !Untouched(u.runMax, u.runLeft) || !Untouched(u.moveWithLeaderMax, u.moveWithLeaderLeft) ||
        !Untouched(u.runWithLeaderMax, u.runWithLeaderLeft))
        return;
    // A helping leader lowers the charge by one: portage 4 goes from 1 to 0 and portage 5 from 2
    // to 1. The charge is taken from four pools, but not the wounded pool.
    const bool helped = Assign_Portage_Leader(g, unit) == 1;
    const float penalty = portage == 4 ? (helped ? 0.0f : 1.0f) : (helped ? 1.0f : 2.0f);
    u.moveFactorsLeft -= penalty;
    u.runLeft -= penalty;
    u.moveWithLeaderLeft -= penalty;
    u.runWithLeaderLeft -= penalty;
}

// Returns 1 when any chosen slot holds this unit id, otherwise 0.
int Is_Chosen_Unit(Game& g, int unit)
{
    for (int i = 0; i < SELECTED_UNITS; ++i)
        if (g.doc.selUnitChosen[i] && g.doc.selUnits[i] == unit) return 1;
    return 0;
}

// Leaders get no help. The routine gathers up to four chosen leaders that are unbroken, unpinned,
// linked and carry no weapon or gun. It frees those bound to a non-leader unit that is no longer
// chosen, then reuses an existing binding or binds the first free helper. It returns 0 when all
// are busy.
int Assign_Portage_Leader(Game& g, int unit)
{
    CQARVDoc& doc = g.doc;
    if (doc.units[unit].unitClass == UNIT_LEADER) return 0;
    constexpr int HELPERS = 4;
    UnitRecord* helpers[HELPERS] = {};
    int n = 0;
    for (int i = 0; i < SELECTED_UNITS && n < HELPERS; ++i) {
        UnitRecord* l = Chosen_Unit(doc, i);
        if (!l || l->unitClass != UNIT_LEADER || l->broken || l->pinned || l->leaderLink == NONE) continue;
        if (l->supportWeapon != NONE || l->ordnance != NONE) continue;
        helpers[n++] = l;
    }
    for (int i = 0; i < n; ++i) {
        uint16_t& helped = Portage_Help_Target(*helpers[i]);
        // Index range check before reading the helped unit's record. For example, a helper bound
        // to unit 7, now unchosen, becomes free for this unit.
        if (helped != NONE && helped < UNIT_RECORDS && doc.units[helped].unitClass != UNIT_LEADER &&
            !Is_Chosen_Unit(g, helped))
            helped = NONE;
    }
    for (int i = 0; i < n; ++i)
        if (Portage_Help_Target(*helpers[i]) == unit) return 1;
    for (int i = 0; i < n; ++i)
        if (Portage_Help_Target(*helpers[i]) == NONE) {
            Portage_Help_Target(*helpers[i]) = uint16_t(unit);
            return 1;
        }
    return 0;
}

// Takes its position from g.ui.targetHex, so it must run while that hex holds the step's target.
// An eliminated, unpossessed or placed-charge weapon stays where it is.
void Move_SW_With_Unit(Game& g, int unit)
{
    CQARVDoc& doc = g.doc;
    const UnitRecord& u = doc.units[unit];
    if (u.supportWeapon == NONE || u.supportWeapon >= SUPPORT_WEAPON_RECORDS) return;
    SupportWeaponRecord& sw = doc.supportWeapons[u.supportWeapon];
    if (sw.eliminated || !sw.possessed || sw.placedCharge) return;
    sw.x = int16_t(g.ui.targetHex.x);
    sw.y = int16_t(g.ui.targetHex.y);
    sw.moved = 1;
    sw.moveMode = u.moveMode;
}

// Step_Stack calls this only on non-assault steps, so an assault move leaves the gun behind.
void Move_Ordnance_With_Unit(Game& g, int unit)
{
    CQARVDoc& doc = g.doc;
    const UnitRecord& u = doc.units[unit];
    if (u.ordnance == NONE || u.ordnance >= ORDNANCE_RECORDS) return;
    OrdnanceRecord& gun = doc.ordnance[u.ordnance];
    if (gun.eliminated || !gun.possessed) return;
    gun.x = int16_t(g.ui.targetHex.x);
    gun.y = int16_t(g.ui.targetHex.y);
    gun.moved = 1;
    gun.moveMode = u.moveMode;
}

} // namespace gh
