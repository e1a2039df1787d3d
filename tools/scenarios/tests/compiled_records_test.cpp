// What the compiler writes into the scenario file for a small source: the derived hexside
// edges, the building pictures, zones, exits, labels and objectives, and the counter records
// with their links, placements, entry turns and the sides' artillery and postures.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "scenario_compiler.h"

namespace gh::scn {
namespace {

constexpr const char* kSource = R"(title = "Records"
turns = 5
date = 1943-08-02
variable_end = { from_turn = 4, dr = 3 }
[side_a]
nationality = "british"
posture = "hold"
artillery = ["70mm MTR", "150mm"]
[[side_a.units]]
type = "SQUAD: 1st Line"
count = 3
zone = 2
weapons = ["LIGHT MG", "PIAT"]
[[side_a.units]]
type = "LEADER: Captain A**"
hex = [1, 1]
weapons = ["RADIO"]
[[side_a.guns]]
type = "6-Pounder AT"
hex = [1, 1]
facing = 2
[side_b]
nationality = "american"
posture = "advance"
artillery = ["100mm R"]
[[side_b.vehicles]]
type = "M4A3(76)W"
count = 2
zone = 1
turn = 3
facing = 5
[victory]
exit_points = [1, 1, 1, 1, 3]
side_a_levels = [0, 1, 2, 3, 4]
side_b_levels = [0, 2, 4, 6, 8]
[map]
terrain = [
  ".W.S....",
  "..bw.~..",
  "........",
  "...W.S..",
]
levels = [
  "00000000",
  "01000000",
  "00000000",
  "00000000",
]
[[map.zones]]
side = "a"
number = 2
rect = [0, 2, 7, 3]
squad_limit = 2
facing = 3
deploy_roll = true
[[map.zones]]
side = "b"
number = 1
hexes = [[6, 0], [7, 0]]
[[map.exits]]
side = "b"
rect = [0, 0, 0, 3]
[[map.labels]]
hex = [4, 0]
text = "Mill"
size = 3
colour = "blue"
[[map.objectives]]
hex = [3, 0]
points = 7
held_by = "a"
)";

class CompiledRecords : public ::testing::Test {
protected:
    void SetUp() override
    {
        compiled_ = Compile_Scenario(kSource);
        ASSERT_TRUE(compiled_.ok()) << compiled_.problems.report("source");
    }
    const ScnData& file() const { return compiled_.file; }
    CompiledScenario compiled_;
};

TEST_F(CompiledRecords, HexsideEdgesComeFromTheGround)
{
    // (1, 1) is a level-1 hill among level-0 ground (the brush east of it included): the lower
    // ground reaches over each of its sides. The brush at (2, 1) and the woods at (3, 1) reach
    // over the sides of the open hexes beside them; water and woods get no cover.
    const ScnHexRecord& hill = file().hex(1, 1);
    for (int d = 0; d < 6; ++d) EXPECT_EQ(hill.edgeTerrain[d], TER_CLEAR) << d;
    EXPECT_EQ(hill.edgeCover[0], NONE);  // brush below the hill does not reach up over it
    EXPECT_EQ(file().hex(2, 1).edgeTerrain[3], NONE);  // the lower hex gets no edge
    EXPECT_EQ(file().hex(4, 1).edgeCover[3], TER_WOODS);
    EXPECT_EQ(file().hex(2, 0).edgeCover[5], TER_BRUSH);  // (2, 1) lies south-east of (2, 0)
    EXPECT_EQ(file().hex(5, 1).edgeCover[3], NONE);       // water takes no woods edge
    EXPECT_EQ(file().hex(3, 1).edgeCover[0], NONE);       // woods take none either
}

TEST_F(CompiledRecords, BuildingsZonesExitsLabelsAndObjectives)
{
    std::set<int> pictures;
    for (auto [x, y] : {std::pair{1, 0}, std::pair{3, 3}}) {
        int code = file().hex(x, y).feature;
        bool lumberyard = code >= FEAT_LUMBERYARD && code <= FEAT_LUMBERYARD_LAST;
        EXPECT_TRUE(code >= FEAT_WOOD_BUILDING && code <= FEAT_WOOD_BUILDING_LAST && !lumberyard) << code;
        pictures.insert(code);
    }
    EXPECT_EQ(pictures.size(), 2u);  // two houses of the village, two pictures
    EXPECT_GE(file().hex(5, 3).feature, FEAT_STONE_BUILDING);

    const ScnHexRecord& zoneHex = file().hex(4, 3);
    EXPECT_EQ(zoneHex.setupZone, ZONE_GB + 1);
    EXPECT_EQ(zoneHex.squadLimit, HEX_SQUAD_LIMIT_TWO);
    EXPECT_EQ(zoneHex.setupFacing, 103);
    EXPECT_EQ(zoneHex.entryRoll, HEX_DEPLOY_ROLL);
    EXPECT_EQ(file().hex(6, 0).setupZone, ZONE_US);
    EXPECT_EQ(file().hex(5, 0).setupZone, NONE);
    EXPECT_EQ(file().hex(0, 2).exitCode, EXIT_HEX_US);
    EXPECT_EQ(file().hex(1, 2).exitCode, NONE);

    EXPECT_STREQ(file().hex(4, 0).text, "Mill");
    EXPECT_EQ(file().hex(4, 0).textStyle, 8002);
    EXPECT_EQ(file().hex(4, 0).textColour, 8102);
    EXPECT_EQ(file().hex(3, 0).victoryPoints, 7);
    EXPECT_EQ(file().hex(3, 0).control, NAT_BRITISH);

    EXPECT_EQ(file().hex(7, 3).onMap, 1);
    EXPECT_EQ(file().hex(7, 3).noShade, 1);
    EXPECT_EQ(file().hex(8, 0).onMap, 0);
    EXPECT_EQ(file().hex(0, 4).onMap, 0);
    EXPECT_EQ(file().header.boardRows, 1);
    EXPECT_EQ(file().header.boardColumns, 1);
}

TEST_F(CompiledRecords, CountersCarryTheirWeaponsGunsAndStart)
{
    const ScnData& f = file();
    // Units 0-2: the squads, the first two with the LMG and the PIAT.
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(f.units[n].unitType, 62) << n;
        EXPECT_EQ(f.units[n].setupZone, ZONE_GB + 1) << n;
        EXPECT_EQ(f.units[n].onMap, 0) << n;
    }
    EXPECT_EQ(f.supportWeapons[f.units[0].supportWeapon].type, SW_GB_LIGHT_MG);
    EXPECT_EQ(f.supportWeapons[f.units[1].supportWeapon].type, SW_GB_PIAT);
    EXPECT_EQ(f.supportWeapons[f.units[1].supportWeapon].owner, 1);
    EXPECT_EQ(f.supportWeapons[f.units[1].supportWeapon].possessed, 0);
    EXPECT_EQ(f.supportWeapons[f.units[1].supportWeapon].entryTurn, 0);  // with its squad, from turn 1
    EXPECT_EQ(f.units[2].supportWeapon, NONE);

    // Unit 3: the captain, placed with his radio; unit 4: the gun's crew in the same hex.
    const ScnUnitRecord& captain = f.units[3];
    EXPECT_EQ(captain.onMap, 1);
    const ScnSupportWeaponRecord& radio = f.supportWeapons[captain.supportWeapon];
    EXPECT_EQ(radio.type, SW_GB_RADIO);
    EXPECT_EQ(radio.possessed, 1);
    EXPECT_EQ(radio.x, 1);
    EXPECT_EQ(radio.y, 1);
    const ScnUnitRecord& crew = f.units[4];
    EXPECT_EQ(crew.unitType, CREW_TYPE_GB);
    const ScnOrdnanceRecord& gun = f.ordnance[crew.ordnance];
    EXPECT_EQ(gun.type, 4004);
    EXPECT_EQ(gun.crew, 4);
    EXPECT_EQ(gun.possessed, 1);
    EXPECT_EQ(gun.facing, 2);
    EXPECT_EQ(gun.nameIndex, 76);
    EXPECT_EQ(gun.entryTurn, 0);
    const ScnHexRecord& stack = f.hex(1, 1);
    EXPECT_EQ(stack.units[0], 3);
    EXPECT_EQ(stack.units[1], 4);
    EXPECT_EQ(stack.units[2], NONE);
    EXPECT_EQ(stack.control, NAT_BRITISH);

    // The American tanks come on turn 3 in zone 1, facing 5.
    for (int n = 0; n < 2; ++n) {
        const ScnAfvRecord& tank = f.afvs[n];
        EXPECT_EQ(tank.typeCode, 7012);
        EXPECT_EQ(tank.side, NAT_AMERICAN);
        EXPECT_EQ(tank.entryTurn, 2);
        EXPECT_EQ(tank.setupCode, ZONE_US);
        EXPECT_EQ(tank.hullFacing, 15);
        EXPECT_EQ(tank.turretFacing, 5);
        EXPECT_EQ(tank.onMap, 0);
        // Listed for the human player and placeable; its weapons repair on a die of 1.
        EXPECT_EQ(tank.oobHidden, 0);
        EXPECT_EQ(tank.maRepairNumber, 1);
        EXPECT_EQ(tank.bowMg.repairNumber, 1);
        EXPECT_EQ(tank.coaxMg.repairNumber, 1);
        EXPECT_EQ(tank.aaMg.repairNumber, 1);
    }
    EXPECT_EQ(f.afvs[2].id, NONE);
    EXPECT_EQ(f.units[5].id, NONE);
}

TEST_F(CompiledRecords, HeaderVictoryArtilleryAndPostures)
{
    const ScnData& f = file();
    EXPECT_STREQ(f.header.title, "Records");
    EXPECT_EQ(f.header.turns, 5);
    EXPECT_EQ(f.header.lengthIndex, 4);
    EXPECT_EQ(f.header.year, 1943);
    EXPECT_EQ(f.header.month, 8);
    EXPECT_EQ(f.header.day, 2);
    EXPECT_EQ(f.header.variableEndTurn, 3);
    EXPECT_EQ(f.header.variableEndDr, 3);
    EXPECT_EQ(f.header.sideA, NAT_BRITISH);
    EXPECT_EQ(f.header.sideB, NAT_AMERICAN);
    EXPECT_EQ(f.header.obaModules[0], OBA_GB_70_MTR);
    EXPECT_EQ(f.header.obaModules[1], OBA_GB_150);
    EXPECT_EQ(f.header.obaModules[2], OBA_US_100_R);
    EXPECT_EQ(f.header.obaModules[3], NONE);
    EXPECT_EQ(f.postures.postureA, POSTURE_HOLD);
    EXPECT_EQ(f.postures.postureB, POSTURE_ADVANCE);
    EXPECT_EQ(f.victory.exitPoints[4], 3);
    EXPECT_EQ(f.victory.outcomeB[4], 8);
}

TEST(Description, TellsTheStoryTheSidesAndTheForces)
{
    CompiledScenario compiled = Compile_Scenario(kSource);
    ASSERT_TRUE(compiled.ok());
    const std::string& text = compiled.description;
    // The text as one line, to find phrases wherever the lines were broken.
    std::string flat;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || (text[i] == ' ' && !flat.empty() && flat.back() == ' ')) {
            if (flat.empty() || flat.back() != ' ') flat += ' ';
            continue;
        }
        flat += text[i];
    }
    EXPECT_EQ(text.rfind("Records\nAugust 2, 1943 - the British against the Americans\n", 0), 0u) << text;
    for (const char* part : {"SIDE A: BRITISH (sets up first)", "SIDE B: AMERICAN (moves first)",
                             "At the start: 3 x SQUAD: 1st Line, LEADER: Captain A**; support weapons: LIGHT MG, "
                             "PIAT, RADIO; guns with crews: 6-Pounder AT (2 of them placed on the map).",
                             "Turn 3 (reinforcements): vehicles: 2 x M4A3(76)W.",
                             "Off-board artillery: 70mm MTR, 150mm (called by radio).",
                             "From the end of turn 4 on, a die roll of 3 or less ends the scenario."}) {
        EXPECT_NE(flat.find(part), std::string::npos) << part << "\n" << text;
    }
    for (size_t start = 0, end; start < text.size(); start = end + 1) {
        end = text.find('\n', start);
        EXPECT_LE(end - start, 78u) << text.substr(start, end - start);
    }
}

} // namespace
} // namespace gh::scn
