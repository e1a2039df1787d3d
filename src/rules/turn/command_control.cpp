// Command and control of the human side at the start of a Fire segment against the computer.

#include "rules/turn/command_control.h"

#include <array>
#include <string>
#include <vector>

#include "board/hex_stack_queries.h"
#include "board/los_trace.h"
#include "board/unit_queries.h"
#include "data/afv_names.h"
#include "data/piece_names.h"
#include "data/unit_names.h"
#include "game/game.h"
#include "rules/fire/vehicles/vehicle_crew.h"
#include "rules/turn/admin_log.h"
#include "state/document.h"
#include "state/side_lookups.h"

namespace gh {

namespace {

// A step in columns and rows between hexes. The tables below are chosen by the parity of the
// centre hex's row, since odd rows sit shifted against even ones.
struct Offset {
    int dx, dy;
};

// The six neighbours and the twelve hexes two away, for an even row and for an odd row.
constexpr std::array<Offset, 6> NEIGHBOURS_EVEN{{{1, 0}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}}};
constexpr std::array<Offset, 6> NEIGHBOURS_ODD{{{1, 0}, {1, -1}, {0, -1}, {-1, 0}, {0, 1}, {1, 1}}};
// The ring tables list the twelve hexes at distance two. Mark_Ring picks between them with the
// same parity rule as the neighbour tables.
constexpr std::array<Offset, 12> RING2_EVEN{
    {{2, 0}, {1, -1}, {1, -2}, {0, -2}, {-1, -2}, {-2, -1}, {-2, 0}, {-2, 1}, {-1, 2}, {0, 2}, {1, 2}, {1, 1}}};
constexpr std::array<Offset, 12> RING2_ODD{
    {{2, 0}, {2, -1}, {1, -2}, {0, -2}, {-1, -2}, {-1, -1}, {-2, 0}, {-1, 1}, {-1, 2}, {0, 2}, {1, 2}, {2, 1}}};

// Leader types of each side, highest rank first: the order in which they roll.
struct LeaderRanks {
    Nationality side;
    // Room for ten types. Only the first count entries are read, so the eight-type rows never
    // reach their last two slots.
    std::array<int, 10> types;
    int count;
};
// Human_Command_Control_Check reads only the row whose side is the human side. A human side with
// no row makes no leader rolls, but its pieces still roll in phases 3 and 4.
constexpr std::array<LeaderRanks, 4> LEADER_RANKS{{
    {NAT_GERMAN, {21, 20, 19, 18, 17, 16, 15, 14}, 8},
    {NAT_RUSSIAN, {41, 40, 39, 38, 37, 36, 35, 34, 33, 32}, 10},
    {NAT_AMERICAN, {59, 58, 57, 56, 55, 54, 53, 52}, 8},
    {NAT_BRITISH, {77, 76, 75, 74, 73, 72, 71, 70}, 8},
}};

constexpr LogColour IN_COMMAND{128, 255, 0};
constexpr LogColour OUT_OF_COMMAND{255, 0, 0};

// A unit that can take part in the check: on the map, not eliminated, not broken, and not held in
// melee or close combat. Side is not tested here, so callers test it where it matters.
bool Able_Unit(const UnitRecord& u)
{
    return !u.eliminated && u.onMap && !u.broken && !u.melee && !u.closeCombat;
}

// The vehicle counterpart also leaves out vehicles that exited the map, are held in close combat
// or melee, are stunned in either degree, are shocked or carry an Unconfirmed Kill.
bool Able_Vehicle(const AfvRecord& v)
{
    return !v.eliminated && v.onMap && !v.exitedMap && !v.ccFlag && !v.meleeHeld && !v.stunned && !v.stunnedSevere &&
           !v.shocked && !v.unconfirmedKill;
}

// One check: the human side and whether its lines have begun (the three header lines come
// before the first line of the check).
class CommandCheck {
public:
    // The human side is read once here, and every marking and roll of this check compares against
    // it.
    explicit CommandCheck(Game& g) : g(g), doc(g.doc), human(Get_Human_Side(g.doc)) {}

    // The header lines are written only with the first real line, so a check that marks nothing
    // leaves the log untouched. clearFirst clears the log only when it comes with that first line;
    // after the header it has no effect.
    void Line(const std::string& text, LogColour colour, bool clearFirst = false)
    {
        if (!started) {
            if (clearFirst) g.view.Log_Clear();
            g.view.Log_Write("");
            g.view.Log_Write("===> Processing Human Command & Control");
            g.view.Log_Write("");
            started = true;
        }
        g.view.Log_Write_Color(text, colour);
    }
    void In_Command(const UnitRecord& u, bool clearFirst = false)
    {
        Line(Admin_Text("%s ID#: %d  In Cmd", Unit_Display_Name(u), u.id), IN_COMMAND, clearFirst);
    }
    void In_Command(const AfvRecord& v) { Line(Admin_Text("%s ID#: %d  In Cmd", Afv_Display_Name(v), v.id), IN_COMMAND); }

    // The hex's vehicle, when it is human, able, unsettled and its crew is exposed.
    void Mark_Vehicle(int x, int y)
    {
        // A hex without a vehicle holds an index of AFV_RECORDS or more, which ends the call here.
        const uint16_t n = doc.hex(x, y).afv;
        if (n >= AFV_RECORDS) return;
        AfvRecord& v = doc.afvs[n];
        // A commandState other than NONE means already settled, in or out; the result itself is in
        // outOfCommand. So a vehicle settled earlier is never marked a second time.
        if (v.side != human || !Able_Vehicle(v) || v.commandState != NONE || !v.crewExposed) return;
        v.commandState = CMD_IN_COMMAND;
        In_Command(v);
    }

    void Mark_Hex(int x, int y, int leaderType, int leader)
    {
        for (uint16_t n : doc.hex(x, y).units) {
            if (n >= UNIT_RECORDS) continue;
            UnitRecord& u = doc.units[n];
            // Leaders of the marking leader's own type are skipped because they roll for
            // themselves at this rank. The marking leader is skipped by record index, and units
            // already settled keep their result.
            if (!Able_Unit(u) || u.unitType == leaderType || u.commandState != NONE || int(n) == leader) continue;
            u.commandState = CMD_IN_COMMAND;
            In_Command(u);
        }
        Mark_Vehicle(x, y);
    }

    template <size_t N>
    void Mark_Ring(const std::array<Offset, N>& even, const std::array<Offset, N>& odd, bool needsSight, int leaderType,
                   int leader, int x, int y)
    {
        // Example: a leader at (4,3) is on an odd row, so the odd table gives his first neighbours
        // as (5,3), (5,2) and (4,2).
        for (const Offset& o : (y % 2 == 0 ? even : odd)) {
            const int hx = x + o.dx, hy = y + o.dy;
            // Enemy-held hexes receive no command; free hexes and the human's own do.
            if (!Hex_Free_Or_Held_By_Side(doc, human, hx, hy)) continue;
            // Only the outer ring asks for two-way sight; the six adjacent hexes need none.
            if (needsSight && !Check_LOS_FOW_Both(g, x, y, hx, hy)) continue;
            Mark_Hex(hx, hy, leaderType, leader);
        }
    }
    void Mark_Around(int leaderType, int leader, int x, int y)
    {
        Mark_Ring(NEIGHBOURS_EVEN, NEIGHBOURS_ODD, false, leaderType, leader, x, y);
    }
    void Mark_Around_B(int leaderType, int leader, int x, int y)
    {
        Mark_Ring(RING2_EVEN, RING2_ODD, true, leaderType, leader, x, y);
    }

    // Sum of two six-sided dice, from 2 to 12.
    int Two_Dice() { return Roll_Die(g, 6) + Roll_Die(g, 6); }

    // An Out of Command unit is marked as having used its fire of the segment: in its own Fire
    // segment as having fired, in the enemy's as having used its first and final fire.
    void Out_Of_Command(UnitRecord& u)
    {
        u.outOfCommand = 1;
        // The phasing side is in its own Fire segment and loses that fire. A piece of the other
        // side loses its first and final defensive fire instead.
        const bool acting = u.side == doc.phasingSide;
        if (u.unitClass == UNIT_LEADER) u.leaderBusy = 1;
        if (acting) {
            u.fired = 1;
        } else {
            u.firstFire = 1;
            u.finalFire = 1;
            u.finalFireMark = 1;
        }
        if (u.supportWeapon < SUPPORT_WEAPON_RECORDS) {
            SupportWeaponRecord& w = doc.supportWeapons[u.supportWeapon];
            if (acting) {
                w.firedFire = 1;
            } else {
                w.firedFirstFire = 1;
                // A unit holding a flame thrower keeps its weapon's defensive and final fire; only
                // its first fire is marked as used.
                if (!Unit_Has_Flame_Thrower(doc, u.id)) {
                    w.firedDefensive = 1;
                    w.firedFinalFire = 1;
                }
            }
            // Rate of fire and any acquired target hex are lost whichever side the unit is on.
            w.keepsRof = 0;
            w.acquisition = 0;
            w.acquiredX = NONE;
            w.acquiredY = NONE;
        }
        if (u.ordnance < ORDNANCE_RECORDS) {
            OrdnanceRecord& gun = doc.ordnance[u.ordnance];
            if (acting) {
                gun.firedFire = 1;
            } else {
                gun.firedFirstFire = 1;
                gun.firedDefensive = 1;
            }
            gun.keepsRof = 0;
            gun.acquisition = 0;
            gun.acquiredX = NONE;
            gun.acquiredY = NONE;
        }
        Line(Admin_Text("%s ID#: %d  Out of Cmd", Unit_Display_Name(u), u.id), OUT_OF_COMMAND);
    }

    void Out_Of_Command(AfvRecord& v)
    {
        v.outOfCommand = 1;
        v.maRofKept = 0;
        v.acquiredX = NONE;
        v.acquiredY = NONE;
        v.acquisitionDrm = 0;
        const bool acting = v.side == doc.phasingSide;
        if (acting) {
            v.maFired = 1;
        } else {
            v.maDefensiveFirstFired = 1;
            v.maDefensiveFired = 1;
        }
        for (AfvMgRecord* mg : {&v.bowMg, &v.coaxMg, &v.aaMg}) {
            // A machine-gun slot whose firepower is NONE holds no gun and is skipped.
            if (mg->firepower == NONE) continue;
            if (acting) {
                mg->fired = 1;
            } else {
                mg->firstFired = 1;
                mg->finalFired = 1;
            }
        }
        Line(Admin_Text("%s ID#: %d  Out of Cmd", Afv_Display_Name(v), v.id), OUT_OF_COMMAND);
    }

    // EASY and NORMAL: every able human piece of a human-held hex is In Command, no die.
    void Everyone_In_Command()
    {
        // Only hexes the human controls are visited, so a human piece standing in a free or
        // enemy-controlled hex is not settled here.
        for (int y = 0; y < MAP_ROWS; ++y)
            for (int x = 0; x < MAP_COLUMNS; ++x) {
                const HexRecord& hex = doc.hex(x, y);
                if (hex.control != human) continue;
                for (uint16_t n : hex.units) {
                    if (n >= UNIT_RECORDS) continue;
                    UnitRecord& u = doc.units[n];
                    if (u.side != human || !Able_Unit(u)) continue;
                    u.commandState = CMD_IN_COMMAND;
                    Line(Admin_Text("%s ID#: %d  is  In Cmd", Unit_Display_Name(u), u.id), IN_COMMAND);
                }
                // The continue below only moves on to the next hex, because the vehicle is the
                // last thing a hex is checked for.
                if (hex.afv < AFV_RECORDS) {
                    AfvRecord& v = doc.afvs[hex.afv];
                    if (v.side != human || !Able_Vehicle(v)) continue;
                    v.commandState = CMD_IN_COMMAND;
                    Line(Admin_Text("%s ID#: %d  is  In Cmd", Afv_Display_Name(v), v.id), IN_COMMAND);
                }
            }
    }

    // Phase 1: the leaders roll by rank; one In Command puts the pieces around him In Command.
    void Leaders_Roll(int leaderType)
    {
        // Every leader of the type, however many there are.
        std::vector<int> leaders;
        // The list is fixed before any roll and covers only human-controlled hexes. Leaders
        // already settled by a higher-ranking leader's marking are passed over in the loop.
        for (int y = 0; y < MAP_ROWS; ++y)
            for (int x = 0; x < MAP_COLUMNS; ++x) {
                const HexRecord& hex = doc.hex(x, y);
                if (hex.control != human) continue;
                for (uint16_t n : hex.units)
                    if (n < UNIT_RECORDS && Able_Unit(doc.units[n]) && doc.units[n].unitType == leaderType)
                        leaders.push_back(n);
            }
        for (int n : leaders) {
            UnitRecord& l = doc.units[n];
            // A higher-ranking leader who rolled In Command has already marked the lower-ranking
            // leaders around him, so they do not roll.
            if (l.commandState != NONE) continue;
            const int die1 = Roll_Die(g, 6);
            const int die2 = Roll_Die(g, 6);
            const int american = l.side == NAT_AMERICAN ? 1 : 0;
            // This is set before the outcome: commandState only means settled, and an Out of
            // Command result is carried by outOfCommand.
            l.commandState = CMD_IN_COMMAND;
            // The leader is Out of Command when the two dice exceed morale + 1, with one more for
            // an American. Example: a German of morale 8 fails on 10, 11 or 12, while an American
            // of morale 8 fails only on 11 or 12.
            if (die1 + die2 > int(l.morale) + 1 + american) {
                Out_Of_Command(l);
                continue;
            }
            In_Command(l);
            Mark_Hex(l.hexX, l.hexY, leaderType, n);
            Mark_Around(leaderType, n, l.hexX, l.hexY);
            // A pinned leader commands only his own hex and the six adjacent hexes; the outer ring
            // needs him unpinned.
            if (!l.pinned) Mark_Around_B(leaderType, n, l.hexX, l.hexY);
        }
    }

    // Phase 2: every leader In Command passes command to his hex and around him.
    void Leaders_Pass_Command_On()
    {
        // This pass repeats the marking from every leader settled In Command, including those
        // marked by another leader rather than rolling. Their command therefore reaches beyond the
        // rolling leader's own reach. The records are walked once.
        for (int n = 0; n < UNIT_RECORDS; ++n) {
            const UnitRecord& l = doc.units[n];
            if (l.id == NONE || l.side != human || l.unitClass != UNIT_LEADER || !Able_Unit(l) || l.outOfCommand ||
                l.commandState != CMD_IN_COMMAND)
                continue;
            for (uint16_t m : doc.hex(l.hexX, l.hexY).units) {
                if (m >= UNIT_RECORDS || int(m) == n) continue;
                UnitRecord& u = doc.units[m];
                // Unlike Mark_Hex, this skips every leader in the hex, not only those of one type.
                if (!Able_Unit(u) || u.unitClass == UNIT_LEADER || u.commandState != NONE) continue;
                u.commandState = CMD_IN_COMMAND;
                // If this is the first line of the check, the log is cleared before the header is
                // written.
                In_Command(u, true);
            }
            Mark_Vehicle(l.hexX, l.hexY);
            Mark_Around(l.unitType, n, l.hexX, l.hexY);
            if (!l.pinned) Mark_Around_B(l.unitType, n, l.hexX, l.hexY);
        }
    }

    // Phase 3: every unit still unsettled rolls for itself; a crew whose gun has a target hex
    // acquired holds better.
    void Units_Roll()
    {
        for (UnitRecord& u : doc.units) {
            if (u.id == NONE || u.side != human || !Able_Unit(u) || u.commandState != NONE) continue;
            const int dr = Two_Dice();
            const int american = u.side == NAT_AMERICAN ? 1 : 0;
            bool inCommand;
            if (Is_Crew(u)) {
                int acquired = 0;
                if (u.ordnance < ORDNANCE_RECORDS) {
                    const OrdnanceRecord& gun = doc.ordnance[u.ordnance];
                    acquired = gun.possessed && !gun.eliminated && !gun.exitedMap && gun.acquiredX != NONE &&
                               gun.acquiredY != NONE;
                }
                // Example, not American: a crew of morale 7 whose gun has an acquired hex is In
                // Command on 9 or less, or 8 or less without acquisition. An ordinary unit of
                // morale 7 needs 7 or less.
                inCommand = dr <= int(u.morale) + 1 + american + acquired;
            } else {
                inCommand = dr <= int(u.morale) + american;
            }
            u.commandState = CMD_IN_COMMAND;
            if (inCommand)
                In_Command(u);
            else
                Out_Of_Command(u);
        }
    }

    // Phase 4: every vehicle still unsettled rolls with its crew's morale.
    void Vehicles_Roll()
    {
        for (int n = 0; n < AFV_RECORDS; ++n) {
            AfvRecord& v = doc.afvs[n];
            if (v.id == NONE || v.side != human || !Able_Vehicle(v) || v.commandState != NONE) continue;
            const int dr = Two_Dice();
            const int exposed = v.crewExposed ? 1 : 0;
            const int moving = v.inMotion || v.hasMoved ? 1 : 0;
            // Only an acquisition modifier of -1 or -2 counts, and it adds one.
            const int acquired = v.acquisitionDrm == -1 || v.acquisitionDrm == -2 ? 1 : 0;
            v.commandState = CMD_IN_COMMAND;
            // Example: crew morale 7, exposed and moving, nothing acquired: In Command on 10 or
            // less.
            if (dr <= AFV_Crew_Morale(g, n) + 1 + exposed + moving + acquired)
                In_Command(v);
            else
                Out_Of_Command(v);
        }
    }

    Game& g;
    CQARVDoc& doc;
    Nationality human;
    // A fresh CommandCheck starts false, so each wrapper call below writes its own header before
    // the first piece it marks.
    bool started = false;
};

} // namespace

void Human_Command_Control_Check(Game& g)
{
    CommandCheck check(g);
    // Below HARD every able piece is In Command without a die, and none of the phases runs.
    if (g.doc.difficulty != DIFF_HARD && g.doc.difficulty != DIFF_VERY_HARD) {
        check.Everyone_In_Command();
        return;
    }
    for (const LeaderRanks& row : LEADER_RANKS) {
        if (row.side != check.human) continue;
        // Types are taken in table order, highest rank first, so higher-ranking leaders settle the
        // pieces around them before lower-ranking leaders roll.
        for (int i = 0; i < row.count; ++i) check.Leaders_Roll(row.types[size_t(i)]);
    }
    // Each later phase handles only the pieces that the earlier phases left unsettled.
    check.Leaders_Pass_Command_On();
    check.Units_Roll();
    check.Vehicles_Roll();
    g.view.Draw_Map();
}

void Mark_Hex_In_Command(Game& g, int x, int y, int leaderType, int leader, int, int)
{
    // An off-map hex is ignored; the two dice values are not read.
    if (x < 0 || x >= MAP_COLUMNS || y < 0 || y >= MAP_ROWS) return;
    CommandCheck(g).Mark_Hex(x, y, leaderType, leader);
}

void Mark_Command_Around_Leader(Game& g, int leaderType, int leader, int, int, int x, int y)
{
    // The centre is passed straight to the ring walk; each neighbour is filtered by
    // Hex_Free_Or_Held_By_Side.
    CommandCheck(g).Mark_Around(leaderType, leader, x, y);
}

void Mark_Command_Around_Leader_B(Game& g, int leaderType, int leader, int, int, int x, int y)
{
    CommandCheck(g).Mark_Around_B(leaderType, leader, x, y);
}

} // namespace gh
