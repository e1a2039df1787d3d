// The set-up tree's lines, the pick of a line and the removal of a placed piece, on hand-built
// forces.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/game.h"
#include "session/setup_tree_lines.h"
#include "state/document.h"
#include "support/board_builder.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

using test::BoardBuilder;
using test::GameFixture;

// The zone numbers run in blocks of thirty per nationality: 4700 is the free zone, 4701 to 4730
// read as German zones 1 to 30, then 4731, 4761 and 4791 each start the Russian, American and
// British blocks. 4821, past the British block's end at 4820, reads "No Zone", as does NONE.
TEST(SetupZoneText, NamesEachNationalitysZones)
{
    const std::pair<int, const char*> cases[] = {
        {4700, "Free Zone"}, {4701, "GE Zone 1"}, {4730, "GE Zone 30"}, {4731, "RU Zone 1"},
        {4761, "US Zone 1"}, {4791, "GB Zone 1"}, {4820, "GB Zone 30"}, {4821, "No Zone"}, {NONE, "No Zone"},
    };
    for (const auto& [zone, text] : cases) EXPECT_EQ(Setup_Zone_Text(zone), text) << zone;
}

// The free zone 4700 is open to every real side, but otherwise a side may use only its own block
// of thirty. For example, 4730 is German zone 30, so the Russian side is refused it, and 4790 is
// still inside the American block. A side of NONE is refused even the free zone.
TEST(SetupZoneAllowed, FreeZoneForAllAndOwnZonesOnly)
{
    struct Case { Nationality side; int zone; bool allowed; };
    const Case cases[] = {
        {NAT_GERMAN, 4700, true},   {NAT_GERMAN, 4730, true},   {NAT_GERMAN, 4731, false},
        {NAT_RUSSIAN, 4700, true},  {NAT_RUSSIAN, 4733, true},  {NAT_RUSSIAN, 4730, false},
        {NAT_AMERICAN, 4790, true}, {NAT_AMERICAN, 4791, false}, {NAT_BRITISH, 4820, true},
        {NAT_BRITISH, 4821, false}, {Nationality(NONE), 4700, false},
    };
    for (const Case& c : cases) EXPECT_EQ(Setup_Zone_Allowed(c.side, c.zone), c.allowed) << c.side.v << " " << c.zone;
}

// Side A German set-up, both sides played by people; pieces built in hex (3, 3) and taken off.
struct SetupForces : GameFixture {
    // The builder writes straight into the fixture's doc, so every piece it makes is seen by the
    // functions under test.
    BoardBuilder b{doc};
    // Turn 0 of side A's set-up segment, with both sides human, so that pieces of entryTurn 0 are
    // due and the tree is not suppressed for a computer player.
    SetupForces()
    {
        doc.scenario.sideA = NAT_GERMAN;
        doc.scenario.sideB = NAT_RUSSIAN;
        doc.controllerA = doc.controllerB = CTRL_HUMAN;
        doc.phasingSide = NAT_GERMAN;
        doc.segment = SEG_SETUP_A;
        doc.turn = 0;
        b.hex(3, 3);
    }
    // Builds a unit in hex (3, 3) and then empties that hex's first unit slot and clears onMap, so
    // the unit waits off the map. Every call reuses slot 0, so any number of waiting units can be
    // made one after another. The defaults show in the tree as "Veteran" and "GE Zone 3", since
    // ZONE_GE + 2 is the third German zone.
    UnitRecord& waiting(Nationality side, UnitClass cls = UNIT_SQUAD)
    {
        UnitRecord& u = b.unit(3, 3, side, cls);
        doc.hex(3, 3).units[0] = NONE;
        u.onMap = 0;
        u.experience = EXP_VETERAN;
        u.setupZone = ZONE_GE + 2;
        u.entryTurn = 0;
        return u;
    }
    // Builds a vehicle the same way: its hex slot is emptied and it waits off the map in the free
    // zone. nameIndex 0 is what the tree shows as "PzKpfw IIA".
    AfvRecord& waiting_vehicle(Nationality side)
    {
        AfvRecord& a = b.vehicle(3, 3, side);
        doc.hex(3, 3).afv = NONE;
        a.onMap = 0;
        a.nameIndex = 0;
        a.setupCode = ZONE_FREE;
        a.entryTurn = 0;
        return a;
    }
    // Flattens each tree line to "parent code [b] text" so that a test can compare the whole tree
    // as one vector; the "b" marks a bold line.
    std::vector<std::string> texts() const
    {
        std::vector<std::string> out;
        for (const SetupTreeLine& l : Setup_Tree_Lines(doc))
            out.push_back(std::to_string(l.parent) + " " + std::to_string(l.code) + (l.bold ? " b " : " ") + l.text);
        return out;
    }
};

// The tree has a bold root (code 30000, parent -1, doc.turn 0 shown as "Turn 1"). Waiting pieces
// come first, then bold pieces placed in this segment. Units use their id as the code, vehicles
// 5000 + id, and weapons 2000 + id under their carrier's code. The pieces that are not yet due,
// belong to the other side, or were placed in an earlier segment (ids 2, 3 and 4) are left out.
TEST(SetupTreeLines, ListsWaitingPiecesThenThosePlacedInThisSegment)
{
    SetupForces f;
    UnitRecord& squad = f.waiting(NAT_GERMAN);
    SupportWeaponRecord& mg = f.b.carried_weapon(squad, SW_GE_LIGHT_MG);
    // The weapon is still listed under its squad (parent 0) with possessed cleared.
    mg.possessed = 0;
    UnitRecord& failed = f.waiting(NAT_GERMAN, UNIT_HALF_SQUAD);
    failed.experience = EXP_INEXPERT;
    // A cleared mayDeploy adds "< Deploy Failed >" to the line, for units and vehicles alike.
    failed.mayDeploy = 0;
    // entryTurn 2 is later than doc.turn 0, so this piece is not listed.
    f.waiting(NAT_GERMAN).entryTurn = 2;            // not yet due
    f.waiting(NAT_RUSSIAN);                         // the other side
    UnitRecord& earlier = f.waiting(NAT_GERMAN);    // placed in an earlier segment
    earlier.onMap = 1;
    earlier.placedSegment = SEG_REINFORCEMENTS_1;
    earlier.placedTurn = 0;
    UnitRecord& placed = f.waiting(NAT_GERMAN);
    placed.onMap = 1;
    // A placed piece's line ends with its hex, here "< HEX: 7, 9 >".
    placed.hexX = 7;
    placed.hexY = 9;
    placed.placedSegment = SEG_SETUP_A;
    placed.placedTurn = 0;
    // The second weapon built gets id 1, so its code is 2001, listed under the placed squad's code
    // 5.
    f.b.carried_weapon(placed, SW_GE_LIGHT_MG).possessed = 1;
    AfvRecord& tank = f.waiting_vehicle(NAT_GERMAN);
    tank.mayDeploy = 0;
    AfvRecord& onMap = f.waiting_vehicle(NAT_GERMAN);
    onMap.onMap = 1;
    onMap.x = 4;
    onMap.y = 6;
    // A vehicle placed on the map shows its setupCode as the zone, and ZONE_GE reads "GE Zone 1".
    onMap.setupCode = ZONE_GE;
    onMap.placedSegment = SEG_SETUP_A;
    onMap.placedTurn = 0;

    EXPECT_EQ(f.texts(), (std::vector<std::string>{
        "-1 30000 b Turn 1",
        "0 0 [GE] SQUAD: 1st Line   ID#: 0  < EXP: Veteran >  < GE Zone 3 >",
        "1 2000 [GE] SW: LIGHT MG",
        "0 1 [GE] HALF-SQUAD: 1st Line   ID#: 1  < EXP: Inexpert >  < GE Zone 3 >   < Deploy Failed >",
        "0 5000 [GE] PzKpfw IIA  MA: 20mm     ID#: 0 < Free Zone >   < Deploy Failed >",
        "0 5 b [GE] SQUAD: 1st Line   ID#: 5  < EXP: Veteran >  < GE Zone 3 >  < HEX: 7, 9 >",
        "5 2001 b [GE] SW: LIGHT MG",
        "0 5001 b [GE] PzKpfw IIA  MA: 20mm     ID#: 1   < GE Zone 1 >  < HEX: 4, 6 >",
    }));
}

TEST(ZonesToPlace, TheZonesOfThePiecesWaitingToBePlacedNow)
{
    // A Reinforcements segment of turn 3: the set-up force stands on the map, the reinforcements
    // of zone 2 wait, those of zone 4 come a turn later.
    SetupForces f;
    // doc.turn 2 is the turn the comment above calls turn 3, since the tree shows turn numbers one
    // higher than doc.turn.
    f.doc.segment = SEG_REINFORCEMENTS_1;
    f.doc.turn = 2;
    UnitRecord& setUp = f.waiting(NAT_GERMAN);
    setUp.setupZone = ZONE_GE;
    setUp.onMap = 1;
    setUp.placedSegment = SEG_SETUP_A;
    setUp.placedTurn = 0;
    f.waiting(NAT_GERMAN).setupZone = ZONE_GE + 1;
    // Two waiting pieces in the same zone give that zone only once in the result.
    f.waiting(NAT_GERMAN).setupZone = ZONE_GE + 1;
    UnitRecord& later = f.waiting(NAT_GERMAN);
    later.setupZone = ZONE_GE + 3;
    // entryTurn 3 is later than doc.turn 2, so zone ZONE_GE + 3 is not asked for.
    later.entryTurn = 3;
    f.waiting(NAT_RUSSIAN).setupZone = ZONE_RU + 4;   // the other side's
    AfvRecord& tank = f.waiting_vehicle(NAT_GERMAN);
    tank.setupCode = ZONE_GE + 5;
    tank.entryTurn = 2;
    // The setUp piece is already on the map from the set-up segment and the Russian piece is not
    // the phasing side's, so only the two due German zones remain.
    EXPECT_EQ(Zones_To_Place(f.doc), (std::vector<int>{ZONE_GE + 1, ZONE_GE + 5}));

    // A piece placed in this segment no longer asks for its zone.
    tank.onMap = 1;
    // Placed in this very segment and turn, the tank counts as done and its zone drops out.
    tank.placedSegment = SEG_REINFORCEMENTS_1;
    tank.placedTurn = 2;
    EXPECT_EQ(Zones_To_Place(f.doc), (std::vector<int>{ZONE_GE + 1}));
    // Nothing while the computer places, nor outside the placement segments.
    f.doc.controllerA = CTRL_COMPUTER;
    EXPECT_EQ(Zones_To_Place(f.doc), std::vector<int>{});
    f.doc.controllerA = CTRL_HUMAN;
    f.doc.segment = SEG_ADMIN_1A;
    EXPECT_EQ(Zones_To_Place(f.doc), std::vector<int>{});
}

// With the computer placing, the tree stays empty although a piece waits, yet Setup_Piece_Due
// still reports it, so the due check does not look at who controls the side.
TEST(SetupTreeLines, EmptyForTheComputerOrWithNothingToList)
{
    SetupForces f;
    f.waiting(NAT_GERMAN);
    f.doc.controllerA = CTRL_COMPUTER;
    EXPECT_TRUE(Setup_Tree_Lines(f.doc).empty());
    EXPECT_TRUE(Setup_Piece_Due(f.doc));

    SetupForces g;
    // A piece with oobHidden set is not listed, and with nothing else waiting the tree is empty.
    g.waiting(NAT_GERMAN).oobHidden = 1;
    EXPECT_TRUE(Setup_Tree_Lines(g.doc).empty());
}

// Once the last piece is placed, nothing is due, but the tree still holds two lines, the root and
// the placed piece, so the piece can be taken back.
TEST(SetupTreeLines, RootStaysWhenTheLastPieceIsPlaced)
{
    SetupForces f;
    UnitRecord& u = f.waiting(NAT_GERMAN);
    u.onMap = 1;
    u.hexX = u.hexY = 2;
    u.placedSegment = SEG_SETUP_A;
    u.placedTurn = 0;
    EXPECT_FALSE(Setup_Piece_Due(f.doc));
    EXPECT_EQ(f.texts().size(), 2u);
}

// The tree is filled at a segment's start or a saved game's opening while a piece waits off the
// map or one placed in this very segment (of this turn) may be taken back.
TEST(SetupTreeDue, APiecePlacedInThisSegmentKeepsTheTree)
{
    // Each case is run once for a unit and once for a vehicle, each on a fresh fixture so that no
    // pieces carry over. The vehicle's placedTurn is int16_t, hence the cast.
    struct Case { const char* what; uint16_t onMap; Segment placedSegment; uint16_t placedTurn; Nationality side; bool due; };
    const Case cases[] = {
        {"waiting off the map", 0, Segment(NONE), NONE, NAT_GERMAN, true},
        {"placed in this segment", 1, SEG_SETUP_A, 0, NAT_GERMAN, true},
        {"placed in this segment of another turn", 1, SEG_SETUP_A, 1, NAT_GERMAN, false},
        {"placed in another segment", 1, SEG_SETUP_B, 0, NAT_GERMAN, false},
        {"on the map from the scenario", 1, Segment(NONE), NONE, NAT_GERMAN, false},
        {"the other side's, placed in this segment", 1, SEG_SETUP_A, 0, NAT_RUSSIAN, false},
    };
    for (const Case& c : cases) {
        SetupForces f;
        UnitRecord& u = f.waiting(c.side);
        u.onMap = c.onMap;
        u.placedSegment = c.placedSegment;
        u.placedTurn = c.placedTurn;
        EXPECT_EQ(Setup_Tree_Due(f.doc), c.due) << c.what;
        SetupForces v;
        AfvRecord& tank = v.waiting_vehicle(c.side);
        tank.onMap = c.onMap;
        tank.placedSegment = c.placedSegment;
        tank.placedTurn = int16_t(c.placedTurn);
        EXPECT_EQ(Setup_Tree_Due(v.doc), c.due) << "vehicle " << c.what;
    }
}

// A unit is picked by its id and a vehicle by 5000 + id. A unit sets placingUnit; a vehicle sets
// placingWeapon, clears placingUnit, and takes its class from kindCode and its zone from
// setupCode.
TEST(PickSetupPiece, PicksOnlyPiecesOffTheMapOfAnAllowedZone)
{
    SetupForces f;
    UnitRecord& squad = f.waiting(NAT_GERMAN);
    UnitRecord& wrongZone = f.waiting(NAT_GERMAN);
    wrongZone.setupZone = ZONE_RU + 2;
    AfvRecord& tank = f.waiting_vehicle(NAT_GERMAN);
    tank.kindCode = 201;

    EXPECT_TRUE(Pick_Setup_Piece(f.doc, squad.id));
    EXPECT_EQ(f.doc.placingUnit, 1);
    EXPECT_EQ(f.doc.pickedNumber, int16_t(squad.id));
    EXPECT_EQ(f.doc.pickedSide, NAT_GERMAN);
    EXPECT_EQ(f.doc.pickedClass, UNIT_SQUAD.v);
    EXPECT_EQ(f.doc.pickedZone, ZONE_GE + 2);

    EXPECT_TRUE(Pick_Setup_Piece(f.doc, 5000 + tank.id));
    EXPECT_EQ(f.doc.placingUnit, 0);
    EXPECT_EQ(f.doc.placingWeapon, 1);
    EXPECT_EQ(f.doc.pickedNumber, tank.id);
    EXPECT_EQ(f.doc.pickedClass, 201);
    EXPECT_EQ(f.doc.pickedZone, ZONE_FREE);

    // A unit of a Russian zone, the root's code 30000, and the codes 2000, 3000 and 8089 are all
    // refused, and each refusal clears both placing flags, even one set before the call.
    for (int32_t code : {int32_t(wrongZone.id), 30000, 2000, 3000, 8089}) {
        f.doc.placingWeapon = 1;
        EXPECT_FALSE(Pick_Setup_Piece(f.doc, code)) << code;
        EXPECT_EQ(f.doc.placingWeapon, 0) << code;
        EXPECT_EQ(f.doc.placingUnit, 0) << code;
    }
    // A piece already on the map can no longer be picked.
    squad.onMap = 1;
    EXPECT_FALSE(Pick_Setup_Piece(f.doc, squad.id));
}

TEST(RemoveSetupPiece, TakesTheUnitOffAndClosesUpTheStack)
{
    // The test runs once with the hex in a set-up zone and once without: hex control is kept only
    // when the hex lies in a zone.
    for (const bool inZone : {false, true}) {
        SetupForces f;
        HexRecord& hex = f.b.hex(8, 8);
        hex.setupZone = inZone ? ZONE_GE : int16_t(NONE);
        hex.control = NAT_GERMAN;
        UnitRecord& u = f.b.unit(8, 8, NAT_GERMAN);
        u.placedSegment = SEG_SETUP_A;
        u.placedTurn = 0;
        SupportWeaponRecord& mg = f.b.carried_weapon(u, SW_GE_LIGHT_MG);

        Remove_Setup_Piece(f.game, u.id);

        EXPECT_EQ(hex.units[0], NONE);
        EXPECT_EQ(hex.control, inZone ? NAT_GERMAN : Nationality(NONE));
        EXPECT_EQ(u.onMap, 0);
        EXPECT_EQ(u.placedSegment, Segment(NONE));
        // The carried weapon leaves the map with the unit (possessed is cleared) but keeps its
        // owner, so it is still the unit's when the unit is placed again.
        EXPECT_EQ(mg.possessed, 0);
        EXPECT_EQ(mg.owner, int16_t(u.id));
        // A removal asks the view to refill the set-up tree.
        EXPECT_NE(std::find(f.view.calls.begin(), f.view.calls.end(), "Fill_Setup_Tree"), f.view.calls.end());
    }
}

// Taking out the middle unit moves c down into slot 1 and leaves the freed slot at the end as
// NONE.
TEST(RemoveSetupPiece, KeepsTheOrderOfTheOthers)
{
    SetupForces f;
    f.b.hex(8, 8);
    UnitRecord& a = f.b.unit(8, 8, NAT_GERMAN);
    UnitRecord& b = f.b.unit(8, 8, NAT_GERMAN);
    UnitRecord& c = f.b.unit(8, 8, NAT_GERMAN);
    Remove_Setup_Piece(f.game, b.id);
    const HexRecord& hex = f.doc.hex(8, 8);
    EXPECT_EQ(hex.units[0], a.id);
    EXPECT_EQ(hex.units[1], c.id);
    EXPECT_EQ(hex.units[2], NONE);
}

TEST(RemoveSetupPiece, VehicleLeavesItsSlot)
{
    SetupForces f;
    HexRecord& hex = f.b.hex(8, 8);
    hex.control = NAT_GERMAN;
    AfvRecord& a = f.b.vehicle(8, 8, NAT_GERMAN);
    a.placedSegment = SEG_SETUP_A;
    Remove_Setup_Piece(f.game, 5000 + a.id);
    EXPECT_EQ(hex.afv, NONE);
    // Here the hex lies in no set-up zone, so its control is cleared along with the vehicle slot,
    // and placedTurn returns to NONE.
    EXPECT_EQ(hex.control, Nationality(NONE));
    EXPECT_EQ(a.onMap, 0);
    EXPECT_EQ(a.placedTurn, int16_t(NONE));
}

// A piece that is off the map gets the same "UNIT" message whether it is a unit or a vehicle, and
// the tree is not refilled.
TEST(RemoveSetupPiece, ReportsAPieceNotOnTheMap)
{
    SetupForces f;
    UnitRecord& u = f.waiting(NAT_GERMAN);
    AfvRecord& a = f.waiting_vehicle(NAT_GERMAN);
    Remove_Setup_Piece(f.game, u.id);
    Remove_Setup_Piece(f.game, 5000 + a.id);
    EXPECT_EQ(f.view.messages, (std::vector<std::string>{"This UNIT is not on the map!", "This UNIT is not on the map!"}));
    EXPECT_TRUE(std::find(f.view.calls.begin(), f.view.calls.end(), "Fill_Setup_Tree") == f.view.calls.end());
}

} // namespace
} // namespace gh
