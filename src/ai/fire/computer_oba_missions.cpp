#include "ai/fire/computer_oba_missions.h"

#include "ai/shared/map_scan.h"
#include "ai/shared/neighbour_order.h"
#include "board/hex_pair_ops.h"
#include "board/hex_stack_queries.h"
#include "board/hex_terrain_queries.h"
#include "board/hex_values.h"
#include "board/view_hex_predicates.h"
#include "game/game.h"
#include "rules/artillery/oba_modules.h"
#include "rules/artillery/oba_request.h"
#include "state/document.h"
#include "state/side_lookups.h"

namespace gh {
namespace {

// A hex seen by the human, held by him and holding one of his pieces.
bool Is_Target_Candidate(const CQARVDoc& doc, Nationality human, int x, int y)
{
    const HexRecord& hex = doc.hex(x, y);
    if (hex.control != human || hex.fowState != HEX_SEEN) return false;
    return Hex_Has_Unit_Of_Side(doc, x, y, human) ||
           (hex.afv < AFV_RECORDS && doc.afvs[hex.afv].side == human);
}

// The hex's own value and, when it has one, its neighbours' (whoever holds them, seen or not).
int Barrage_Value(const CQARVDoc& doc, int x, int y)
{
    int value = Hex_Human_Target_Value(doc, x, y);
    if (value <= 0) return value;
    for (HexPair n : Computer_Neighbours(x, y))
        if (Hex_Valid_For_OBA(doc, n.x, n.y)) value += Hex_Human_Target_Value(doc, n.x, n.y);
    return value;
}

// A barrage is worth calling only on a value of 4 or more.
constexpr int LEAST_BARRAGE_VALUE = 4;

HexPair Best_Barrage_Hex(Game& g, HexPair leftOut)
{
    const CQARVDoc& doc = g.doc;
    const Nationality human = Get_Human_Side(doc);
    HexPair best = No_Hex(doc);
    int bestValue = 0;
    Scan_Map([&](int x, int y) {
        if (x == leftOut.x && y == leftOut.y) return;
        if (!Is_Target_Candidate(doc, human, x, y)) return;
        const int value = Barrage_Value(doc, x, y);
        if (value > bestValue) best = {x, y}, bestValue = value;
    });
    return bestValue < LEAST_BARRAGE_VALUE ? No_Hex(doc) : best;
}

// The radio contact number of the computer's side at the scenario's date; NONE when a Russian
// battery is called outside the war's years, which needs no roll.
int Computer_Contact_Number(const CQARVDoc& doc, Nationality side)
{
    const int year = doc.scenario.year;
    if (side == NAT_RUSSIAN && (year < 1939 || year > 1945)) return NONE;
    return Radio_Contact_Number(side, year, doc.scenario.month);
}

bool Usable(const ObaRecord& entry)
{
    return entry.moduleType != NONE && entry.available != 0 && entry.accessFailures != 2;
}

// The module of the phasing computer side a request uses: its first usable one.
ObaRecord* Computer_Module(CQARVDoc& doc)
{
    int first;
    if (doc.phasingSide == doc.scenario.sideA && doc.controllerA == CTRL_COMPUTER) first = 0;
    else if (doc.phasingSide == doc.scenario.sideB && doc.controllerB == CTRL_COMPUTER) first = 2;
    else return nullptr;
    for (int i = first; i < first + 2; ++i)
        if (Usable(doc.scenario.oba[i])) return &doc.scenario.oba[i];
    return nullptr;
}

using TargetTest = bool (*)(const CQARVDoc&, int, int);

bool Fire_Target(const CQARVDoc& doc, int x, int y)
{
    return Hex_Has_Enemy_Piece(doc, x, y, doc.phasingSide) || !Hex_Second_Stack_Empty(doc, x, y);
}

bool Defensive_Fire_Target(const CQARVDoc& doc, int x, int y)
{
    return !Hex_Empty_Or_Has_Side_Piece(doc, x, y, doc.phasingSide);
}

// A fire mission called without a radio: contact, battery access and accuracy, all silent.
void Request_Mission(Game& g, TargetTest isTarget, int x, int y)
{
    CQARVDoc& doc = g.doc;
    if (x == doc.noHexX && y == doc.noHexY) return;
    if (!Is_Hex_Visible(doc, x, y) || !isTarget(doc, x, y)) return;
    ObaRecord* entry = Computer_Module(doc);
    if (!entry) return;
    const int contactNumber = Computer_Contact_Number(doc, doc.phasingSide);
    if (contactNumber != NONE) {
        const int contact = Roll_Die(g, 6) + Roll_Die(g, 6);
        if (contact > contactNumber) return;
    }
    const int access = Roll_Die(g, 6) + Roll_Die(g, 6);
    if (access > Battery_Access_Number(OBA_Module_Nationality(entry->moduleType))) {
        Fail_OBA_Battery_Access(*entry);
    } else {
        Place_OBA_Mission(g, *entry, x, y);
    }
    g.view.Draw_Map();
}

} // namespace

HexPair Computer_OBA_Best_Hex(Game& g) { return Best_Barrage_Hex(g, NO_HEX); }

HexPair Computer_OBA_Second_Hex(Game& g, HexPair first) { return Best_Barrage_Hex(g, first); }

void Computer_OBA_Fire_Mission(Game& g, int x, int y) { Request_Mission(g, Fire_Target, x, y); }

void Computer_OBA_Fire_Mission_Defensive_Fire(Game& g, int x, int y)
{
    Request_Mission(g, Defensive_Fire_Target, x, y);
}

} // namespace gh
