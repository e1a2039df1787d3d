#include <gtest/gtest.h>

#include "rules/artillery/oba_fire_for_effect.h"
#include "rules/artillery/oba_request.h"
#include "support/board_builder.h"
#include "support/dice_script.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

// A playing area of clear hexes around (20, 40) and (20, 41).
struct OpenGround : test::GameFixture {
    test::BoardBuilder board{doc};
    OpenGround()
    {
        for (int x = 14; x <= 26; ++x)
            for (int y = 34; y <= 47; ++y) board.hex(x, y).noShade = 1;
    }
};

TEST(ObaDrift, DirectionAndDistanceFollowTheStartingRowsParity)
{
    struct Case { int y, direction, distance, dx, dy; };
    const Case cases[] = {
        {40, 1, 1, 1, 0},  {40, 2, 3, 0, -3}, {41, 2, 3, 3, -3}, {40, 3, 2, -2, -2}, {41, 3, 2, 0, -2},
        {40, 4, 3, -3, 0}, {40, 5, 1, -1, 1}, {41, 5, 1, 0, 1},  {40, 6, 2, 0, 2},   {41, 6, 2, 2, 2},
    };
    for (const Case& c : cases) {
        OpenGround f;
        f.dice.set_state(test::State_For_Rolls({{6, c.direction}, {3, c.distance}}));
        EXPECT_EQ(Roll_OBA_Drift(f.game, 20, c.y), (HexPair{20 + c.dx, c.y + c.dy}))
            << "row " << c.y << " direction " << c.direction;
    }
}

TEST(ObaDrift, OffThePlayingAreaIsTheNoHex)
{
    OpenGround f;
    f.dice.set_state(test::State_For_Rolls({{6, 1}, {3, 3}}));
    EXPECT_EQ(Roll_OBA_Drift(f.game, 26, 40), (HexPair{f.doc.noHexX, f.doc.noHexY}));
}

TEST(ObaRequest, RadioContactNumbersByNationalityAndDate)
{
    EXPECT_EQ(Radio_Contact_Number(NAT_RUSSIAN, 1942, 5), 6);
    EXPECT_EQ(Radio_Contact_Number(NAT_RUSSIAN, 1941, 12), 6);
    EXPECT_EQ(Radio_Contact_Number(NAT_RUSSIAN, 1942, 8), 7);
    EXPECT_EQ(Radio_Contact_Number(NAT_RUSSIAN, 1943, 6), 7);
    EXPECT_EQ(Radio_Contact_Number(NAT_RUSSIAN, 1943, 7), 8);
    EXPECT_EQ(Radio_Contact_Number(NAT_RUSSIAN, 1945, 1), 8);
    EXPECT_EQ(Radio_Contact_Number(NAT_GERMAN, 1939, 9), 8);
    EXPECT_EQ(Battery_Access_Number(NAT_GERMAN), 7);
    EXPECT_EQ(Battery_Access_Number(NAT_RUSSIAN), 6);
    EXPECT_EQ(Battery_Access_Number(NAT_AMERICAN), 8);
    EXPECT_EQ(Battery_Access_Number(NAT_BRITISH), 8);
}

// A German leader carrying a radio, chosen alone in the selection.
struct RadioSelected : OpenGround {
    UnitRecord* leader;
    SupportWeaponRecord* radio;
    RadioSelected()
    {
        leader = &board.unit(20, 40, NAT_GERMAN, UNIT_LEADER);
        radio = &board.carried_weapon(*leader, SupportWeaponType{36});
        doc.selSupportWeapons[0] = uint16_t(radio->id);
        doc.selSupportWeaponChosen[0] = 1;
    }
    std::vector<std::string> press()
    {
        view.messages.clear();
        OnCallOBA(game);
        return view.messages;
    }
};

TEST(ObaRequest, CallButtonExplainsTheFirstFaultOnly)
{
    RadioSelected s;
    EXPECT_TRUE(s.press().empty());  // a good selection: nothing to say

    s.radio->malfunctioned = 1;  // no usable radio left: that is said first
    EXPECT_EQ(s.press(), (std::vector<std::string>{"Please select RADIO attached to Good Order LEADER to call OBA"}));
    s.radio->malfunctioned = 0;

    s.leader->pinned = 1;
    EXPECT_EQ(s.press(), (std::vector<std::string>{"Please select RADIO attached to Good Order LEADER to call OBA"}));
    s.leader->pinned = 0;

    s.leader->broken = 1;
    EXPECT_EQ(s.press(), (std::vector<std::string>{"RADIO attached to Broken UNIT cannot call OBA"}));
    s.leader->broken = 0;

    s.radio->firedFire = 1;
    EXPECT_EQ(s.press(), (std::vector<std::string>{"RADIO has already called OBA"}));
    s.radio->firedFire = 0;

    s.leader->unitClass = UNIT_SQUAD;
    EXPECT_EQ(s.press(), (std::vector<std::string>{"RADIO can only be used if it is attached to a Good Order LEADER"}));
    s.leader->unitClass = UNIT_LEADER;

    s.doc.selUnitChosen[0] = 1;
    EXPECT_EQ(s.press(),
              (std::vector<std::string>{"RADIO is used alone, no Squad or another SUPPORT WEAPON can be selected"}));
}

TEST(ObaFireForEffect, ShellHolesOnlyWhereTheGroundTakesThem)
{
    OpenGround f;
    Create_Shell_Holes(f.game, 20, 40);
    EXPECT_EQ(f.doc.hex(20, 40).overlay, OVL_SHELL_HOLES);

    f.doc.hex(21, 40).overlay = OVL_TRENCH;
    Create_Shell_Holes(f.game, 21, 40);
    EXPECT_EQ(f.doc.hex(21, 40).overlay, OVL_TRENCH);

    f.doc.hex(22, 40).feature = FEAT_STONE_BUILDING;
    Create_Shell_Holes(f.game, 22, 40);
    EXPECT_EQ(f.doc.hex(22, 40).overlay, NONE);

    f.doc.hex(23, 40).terrain = TER_WOODS;
    Create_Shell_Holes(f.game, 23, 40);
    EXPECT_EQ(f.doc.hex(23, 40).overlay, NONE);
}

TEST(ObaFireForEffect, AMissionFiresTwiceThenTheModuleIsIdle)
{
    OpenGround f;
    f.doc.phasingSide = NAT_GERMAN;
    ObaRecord& entry = f.doc.scenario.oba[0];
    entry.moduleType = OBA_GE_120;
    entry.radio = 0;
    f.doc.supportWeapons[0].id = 0;
    entry.available = 0;
    entry.ffeCounter = 2;
    entry.targetX = 20;
    entry.targetY = 40;
    f.dice.set_state(11);
    Resolve_OBA_Missions_Fire(f.game);
    EXPECT_EQ(entry.ffeCounter, 1);
    EXPECT_EQ(f.doc.supportWeapons[0].firedFire, 1);
    // The target hex and its six neighbours were attacked, one banner each.
    int banners = 0;
    for (const std::string& line : f.view.log_lines())
        if (line.rfind("===> Processing Off Board Artillery Attack in HEX: [ ", 0) == 0) ++banners;
    EXPECT_EQ(banners, 7);
    EXPECT_EQ(f.view.log_lines()[1], "===> Processing Off Board Artillery Attack in HEX: [ 20, 40 ]");

    Resolve_OBA_Missions_Fire(f.game);
    EXPECT_EQ(entry.ffeCounter, 0);
    EXPECT_EQ(entry.available, 1);
    EXPECT_EQ(entry.targetX, NONE);

    // Another side's segment, or an idle module, fires nothing.
    f.view.log.clear();
    Resolve_OBA_Missions_Fire(f.game);
    EXPECT_TRUE(f.view.log.empty());
}

} // namespace
} // namespace gh
