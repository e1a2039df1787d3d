#include <gtest/gtest.h>

#include <algorithm>

#include "../ai/estimate/estimate_world.h"
#include "ai/estimate/estimate_frame.h"
#include "session/middle_click_odds.h"
#include "session/target_info_lines.h"

namespace gh {
namespace {

// A German squad with a light machine gun at (10, 10) looks at the American hex (10, 13).
struct ClickWorld : test::EstimateWorld {
    UnitRecord* squad6 = nullptr;
    ClickWorld()
    {
        doc.controllerA = CTRL_HUMAN;
        squad6 = &squad(10, 10, firerSide, 6, 6);
        g_select(10, 10);
    }
    void g_select(int x, int y)
    {
        game.ui.selectedHex = {x, y};
        std::fill(std::begin(doc.selUnits), std::end(doc.selUnits), uint16_t(NONE));
        std::fill(std::begin(doc.selUnitChosen), std::end(doc.selUnitChosen), 0);
        std::fill(std::begin(doc.selSupportWeapons), std::end(doc.selSupportWeapons), uint16_t(NONE));
        std::fill(std::begin(doc.selSupportWeaponChosen), std::end(doc.selSupportWeaponChosen), 0);
        std::fill(std::begin(doc.selOrdnance), std::end(doc.selOrdnance), uint16_t(NONE));
        std::fill(std::begin(doc.selOrdnanceChosen), std::end(doc.selOrdnanceChosen), 0);
        doc.selAfv = NONE;
        doc.selAfvChosen = 0;
    }
    void choose_unit(int slot, const UnitRecord& u)
    {
        doc.selUnits[slot] = u.id;
        doc.selUnitChosen[slot] = 1;
    }
    bool click(int x, int y)
    {
        game.ui.targetHex = {x, y};
        return Middle_Click_Odds(game, false, false);
    }
    std::vector<std::string> texts()
    {
        std::vector<std::string> out;
        for (const TargetInfoText& t : Target_Info_Picture(game).texts) out.push_back(t.text);
        return out;
    }
    bool shows(const std::string& line)
    {
        auto all = texts();
        return std::find(all.begin(), all.end(), line) != all.end();
    }
};

// A fire group's odds at the enemy: no die rolled, the window's lines as the fire group's block
// prints them.
TEST(MiddleClick, FireGroupOddsWithoutADie)
{
    ClickWorld w;
    w.choose_unit(0, *w.squad6);
    w.squad(10, 13, w.enemy);
    const uint16_t dice = w.dice.state();
    ASSERT_TRUE(w.click(10, 13));
    EXPECT_EQ(w.dice.state(), dice);
    EXPECT_EQ(w.doc.weaponKindFireGroup, 1);
    EXPECT_EQ(w.doc.weaponKindAtr, 0);
    // Firepower 6 at 3 hexes: column 5, number 7.
    EXPECT_EQ(w.game.ui.odds.oddsPersonnel[0], Odds_Percent(7));
    EXPECT_TRUE(w.shows("[GE] Personnel"));
    EXPECT_TRUE(w.shows("Personnel TO KILL vs Personnel: 58.3%"));
    EXPECT_TRUE(w.shows("Source HEX: [ 10, 10 ]"));
    EXPECT_TRUE(w.shows("Distance: 3"));
    EXPECT_TRUE(w.shows("Target HEX: [ 10, 13 ]"));
    EXPECT_TRUE(w.view.messages.empty());
}

// The admission test of the Fire segment: the firer's own hex and a hex of its own side show no
// window; a segment without fire shows the window with no odds at all.
TEST(MiddleClick, AdmissionBySegment)
{
    ClickWorld w;
    w.choose_unit(0, *w.squad6);
    w.squad(10, 13, w.enemy);
    w.squad(10, 12, w.firerSide);
    EXPECT_FALSE(w.click(10, 10));
    EXPECT_FALSE(w.click(10, 12));
    w.doc.segment = SEG_ROUT_1A;
    ASSERT_TRUE(w.click(10, 13));
    EXPECT_EQ(w.game.ui.odds.oddsPersonnel[0], 0.0f);
    for (const std::string& line : w.texts()) EXPECT_EQ(line.find('%'), std::string::npos) << line;
    // Nothing chosen: no firer, no window.
    w.g_select(10, 10);
    w.doc.segment = SEG_FIRE_1;
    EXPECT_FALSE(w.click(10, 13));
}

// A chosen vehicle and a chosen gun with a live crew: the gun fires.
TEST(MiddleClick, GunBeforeVehicle)
{
    ClickWorld w;
    AfvRecord& tank = w.vehicle(10, 10, w.firerSide, 5000);
    UnitRecord& crew = w.squad(10, 10, w.firerSide, 0, 0, UNIT_HALF_SQUAD);
    OrdnanceRecord& gun = w.b.manned_gun(crew, 1013);
    gun.possessed = 1;
    gun.acquiredX = gun.acquiredY = NONE;
    w.doc.selAfv = tank.id;
    w.doc.selAfvChosen = 1;
    w.doc.selOrdnance[0] = gun.id;
    w.doc.selOrdnanceChosen[0] = 1;
    EXPECT_EQ(Classify_Middle_Click_Firer(w.game), FirerKind::Ordnance);
    crew.eliminated = 1;
    EXPECT_EQ(Classify_Middle_Click_Firer(w.game), FirerKind::AFV);
}

// A hex with both personnel and a vehicle of the target side: the personnel step and then the
// vehicle step; a gun's HE against the personnel and its AP at the vehicle.
TEST(MiddleClick, PersonnelAndVehicleSteps)
{
    ClickWorld w;
    UnitRecord& crew = w.squad(10, 10, w.firerSide, 0, 0, UNIT_HALF_SQUAD);
    OrdnanceRecord& gun = w.b.manned_gun(crew, 1008);
    gun.possessed = 1;
    gun.acquiredX = gun.acquiredY = NONE;
    w.doc.selOrdnance[0] = gun.id;
    w.doc.selOrdnanceChosen[0] = 1;
    w.squad(10, 14, w.enemy);
    AfvRecord& target = w.vehicle(10, 14, w.enemy, 7004);
    target.hullFrontAf = 3;
    target.hullSideAf = 2;
    target.hullFacing = 13;
    w.doc.hex(10, 14).control = w.enemy;
    ASSERT_TRUE(w.click(10, 14));
    EXPECT_GT(w.game.ui.odds.oddsHe[0], 0.0f);
    EXPECT_GT(w.game.ui.odds.oddsAmmo[0], 0.0f);
    EXPECT_NE(w.game.ui.targetFacing, NONE);
    auto texts = w.texts();
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& t) { return t.rfind("AP TO HIT: ", 0) == 0; }));
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& t) { return t.rfind("Facing: ", 0) == 0; }));
    Clear_Middle_Click_Odds(w.game);
    EXPECT_EQ(w.game.ui.odds.oddsHe[0], 0.0f);
    EXPECT_EQ(w.game.ui.targetFacing, NONE);
}

// The window caps what it prints at 100 and leaves the capped value in the odds; a fire group's
// crew line needs a crew value above 0.
TEST(TargetInfoWindow, CapsAtOneHundredAndSkipsEmptyCrewLines)
{
    ClickWorld w;
    w.choose_unit(0, *w.squad6);
    w.vehicle(10, 13, w.enemy, 7004);
    w.game.ui.selectedHex = {10, 10};
    w.game.ui.targetHex = {10, 13};
    w.doc.weaponKindFireGroup = 1;
    w.game.ui.odds.oddsPersonnel[0] = 130.0f;
    EXPECT_TRUE(w.shows("Personnel TO KILL vs Personnel: 100.0%"));
    EXPECT_EQ(w.game.ui.odds.oddsPersonnel[0], 100.0f);
    for (const std::string& line : w.texts()) {
        EXPECT_EQ(line.find("AFV Crew"), std::string::npos);
        EXPECT_EQ(line.find("ID#"), std::string::npos) << "no vehicle name without a crew value";
    }
    w.game.ui.odds.oddsPersonnel[1] = Odds_Percent(9);
    EXPECT_TRUE(w.shows("Personnel TO AFFECT AFV Crew: 75.0%"));
}

} // namespace
} // namespace gh
