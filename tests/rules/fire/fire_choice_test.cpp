/*
 * Checks the button lists that the fire dialogs are built from: vehicle weapon, target type,
 * mortar target type, ammunition and artillery modules. Each list is a set of ChoiceButton entries
 * with an id, caption and enabled flag. Enabled folds a list into one string so a whole dialog
 * state can be compared at once. ChoiceBoard supplies a chosen German vehicle with bow and coax
 * guns and no AA gun. Tests change the segment, the vehicle or gun flags, or the selection, and
 * compare the strings. The last test drives Ask_Vehicle_Weapon through the view's queued answers.
 */
#include <gtest/gtest.h>

#include "rules/fire/fire_choice.h"
#include "support/board_builder.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

// The enabled buttons of a dialog as one string of captions, a disabled one as "-".
std::string Enabled(const std::vector<ChoiceButton>& buttons)
{
    std::string out;
    // The separator goes only between entries, so four buttons with the last one disabled read "MA
    // BOW COAX -".
    for (const ChoiceButton& b : buttons) out += (out.empty() ? "" : " ") + (b.enabled ? b.caption : "-");
    return out;
}

struct ChoiceBoard : test::GameFixture {
    test::BoardBuilder b{doc};
    // This reference is set up from b, so b must be declared before it.
    AfvRecord& tank = b.vehicle(4, 4, NAT_GERMAN);
    ChoiceBoard()
    {
        tank.bowMg.firepower = 2;
        tank.coaxMg.firepower = 2;
        tank.aaMg.firepower = NONE;  // no AA machine gun
        // Selecting the tank and marking it chosen makes it the source of the vehicle and
        // ammunition dialogs.
        doc.selAfv = uint16_t(tank.id);
        doc.selAfvChosen = 1;
        doc.phasingSide = NAT_GERMAN;
    }
};

TEST(FireChoice, CaptionsAndIdsOfTheDialogs)
{
    ChoiceBoard f;
    const auto weapon = Vehicle_Weapon_Buttons(f.game);
    // The list holds four buttons even though the tank has no AA gun; that button is still listed.
    ASSERT_EQ(weapon.size(), 4u);
    EXPECT_EQ(weapon[0].id, 1043);
    EXPECT_EQ(weapon[3].caption, "AAMG");
    EXPECT_EQ(weapon[3].id, 1049);
    // The two bools are allow flags. Outside Fire and Defensive Fire they alone decide the
    // buttons, as TargetTypeForGunsAndVehicles shows.
    const auto target = Fire_Target_Type_Buttons(f.game, true, true);
    ASSERT_EQ(target.size(), 5u);
    EXPECT_EQ((std::vector<int>{target[0].id, target[1].id, target[2].id, target[3].id, target[4].id}),
              (std::vector<int>{1007, 1010, 1014, 1017, 1027}));
    EXPECT_EQ(target[2].caption, "AREA");
    const auto mortar = Mortar_Target_Type_Buttons(f.game);
    // The mortar dialog reuses the ids of the last three target-type buttons.
    EXPECT_EQ((std::vector<int>{mortar[0].id, mortar[1].id, mortar[2].id}), (std::vector<int>{1014, 1017, 1027}));
    const auto ammo = Ammunition_Buttons(f.game);
    EXPECT_EQ((std::vector<int>{ammo[0].id, ammo[1].id, ammo[2].id, ammo[3].id}),
              (std::vector<int>{1051, 1055, 1057, 1059}));
}

// A chosen light mortar offers the round its type carries: the British 51 mm Smoke, the American
// 60 mm WP, the 50 mm mortars neither; outside Fire and Defensive Fire only AREA.
TEST(FireChoice, LightMortarSpecialRounds)
{
    struct Case {
        SupportWeaponType type;
        Segment segment;
        const char* expected;
    };
    const Case cases[] = {
        {SW_GB_MTR_51, SEG_FIRE_1, "AREA SMOKE -"},          {SW_GB_MTR_51_AIRBORNE, SEG_DEFENSIVE_FIRE_2, "AREA SMOKE -"},
        {SW_US_MTR_60_M2, SEG_FIRE_2, "AREA - WP"},          {SW_US_MTR_60_M19, SEG_DEFENSIVE_FIRE_1, "AREA - WP"},
        {SW_GE_LIGHT_MTR, SEG_FIRE_1, "AREA - -"},           {SW_GB_MTR_51, SEG_ADVANCING_FIRE_1, "AREA - -"},
    };
    for (const Case& c : cases) {
        test::GameFixture f;
        test::BoardBuilder b{f.doc};
        // The carrier is always a British half squad, so only the weapon type varies between rows.
        UnitRecord& carrier = b.unit(4, 4, NAT_BRITISH, UNIT_HALF_SQUAD);
        SupportWeaponRecord& w = b.carried_weapon(carrier, c.type);
        // Slot 0 of the support-weapon selection holds the mortar under test.
        f.doc.selSupportWeapons[0] = uint16_t(w.id);
        f.doc.selSupportWeaponChosen[0] = 1;
        f.doc.segment = c.segment;
        EXPECT_EQ(Enabled(Mortar_Target_Type_Buttons(f.game)), c.expected) << c.type.v;
    }
}

TEST(FireChoice, VehicleWeaponByFlagsAndSegment)
{
    struct Case {
        const char* name;
        Segment segment;
        // Each row mutates the fresh tank through a non-capturing lambda, which converts to this
        // plain function pointer.
        void (*flags)(AfvRecord&);
        const char* expected;
    };
    // maFired disables MA in Fire but not in Defensive Fire. In Movement, the first-fire flag that
    // counts is maDefensiveFirstFired. A rout segment enables every button, even with MA
    // malfunctioned and the AA gun missing.
    const Case cases[] = {
        {"fresh, Fire", SEG_FIRE_1, [](AfvRecord&) {}, "MA BOW COAX -"},
        {"MA malfunctioned", SEG_ADVANCING_FIRE_2, [](AfvRecord& v) { v.maMalfunctioned = 1; }, "- BOW COAX -"},
        {"MA fired, Fire", SEG_FIRE_2, [](AfvRecord& v) { v.maFired = 1; }, "- BOW COAX -"},
        {"MA fired counts not in Defensive Fire", SEG_DEFENSIVE_FIRE_1, [](AfvRecord& v) { v.maFired = 1; },
         "MA BOW COAX -"},
        {"first fire uses the Defensive Fire flag", SEG_MOVEMENT_1,
         [](AfvRecord& v) { v.maDefensiveFirstFired = 1; v.bowMg.firstFired = 1; }, "MA - COAX -"},
        {"MA defensive fired, Movement", SEG_MOVEMENT_2, [](AfvRecord& v) { v.maDefensiveFired = 1; }, "- BOW COAX -"},
        {"Defensive Fire: first fired or final fired MG", SEG_DEFENSIVE_FIRE_2,
         [](AfvRecord& v) { v.bowMg.firstFired = 1; v.coaxMg.finalFired = 1; }, "MA - - -"},
        {"broken COAX", SEG_FIRE_1, [](AfvRecord& v) { v.coaxMg.malfunctioned = 1; }, "MA BOW - -"},
        {"rout segment: everything, even the missing MG", SEG_ROUT_1A,
         [](AfvRecord& v) { v.maMalfunctioned = 1; v.bowMg.fired = 1; }, "MA BOW COAX AAMG"},
    };
    for (const Case& c : cases) {
        ChoiceBoard f;
        f.doc.segment = c.segment;
        c.flags(f.tank);
        EXPECT_EQ(Enabled(Vehicle_Weapon_Buttons(f.game)), c.expected) << c.name;
    }
    ChoiceBoard f;
    // With no vehicle selected, every button stays enabled.
    f.doc.selAfv = NONE;
    f.doc.segment = SEG_FIRE_1;
    EXPECT_EQ(Enabled(Vehicle_Weapon_Buttons(f.game)), "MA BOW COAX AAMG") << "no vehicle: template state";
}

TEST(FireChoice, TargetTypeForGunsAndVehicles)
{
    ChoiceBoard f;
    f.doc.selAfvChosen = 0;
    UnitRecord& crew = f.b.crew(6, 6, NAT_GERMAN);
    OrdnanceRecord& gun = f.b.manned_gun(crew, 3003);
    f.doc.selOrdnance[0] = uint16_t(gun.id);
    f.doc.selOrdnanceChosen[0] = 1;
    // Smoke number 3 enables SMOKE, and a wp number of NONE leaves WP disabled.
    gun.smokeNumber = 3;
    gun.wpNumber = NONE;
    f.doc.segment = SEG_FIRE_1;
    EXPECT_EQ(Enabled(Fire_Target_Type_Buttons(f.game, true, false)), "INFANTRY - AREA SMOKE -");
    // With HE exhausted, INFANTRY and AREA both go off, and with the second flag true, AFV comes
    // on.
    gun.heExhausted = 1;
    EXPECT_EQ(Enabled(Fire_Target_Type_Buttons(f.game, true, true)), "- AFV - SMOKE -") << "HE of a 3003 ran out: no area fire either";
    f.doc.segment = SEG_ADVANCING_FIRE_1;
    EXPECT_EQ(Enabled(Fire_Target_Type_Buttons(f.game, true, false)), "INFANTRY - - - -")
        << "outside Fire and Defensive Fire only the allow flags count";
    f.doc.segment = SEG_DEFENSIVE_FIRE_2;
    gun.heExhausted = 0;
    // In Defensive Fire, firedOrdinary disables only SMOKE.
    gun.firedOrdinary = 1;
    EXPECT_EQ(Enabled(Fire_Target_Type_Buttons(f.game, true, false)), "INFANTRY - AREA - -") << "fired HE this segment";

    // A gun and a vehicle both chosen: dialog 172 follows the gun, dialog 176 the vehicle.
    gun.firedOrdinary = 0;
    // With both a gun and a vehicle chosen, the target dialog follows the gun and the mortar
    // dialog follows the vehicle.
    f.doc.selAfvChosen = 1;
    EXPECT_EQ(Enabled(Fire_Target_Type_Buttons(f.game, true, false)), "INFANTRY - AREA SMOKE -");
    EXPECT_EQ(Enabled(Mortar_Target_Type_Buttons(f.game)), "AREA - -") << "the vehicle has no smoke";
    f.doc.selOrdnanceChosen[0] = 0;
    f.tank.typeCode = 5033;
    f.tank.outOfHe = 1;
    EXPECT_EQ(Enabled(Fire_Target_Type_Buttons(f.game, true, true)), "- AFV - SMOKE -")
        << "a counted-HE vehicle out of HE (a Marder I still has Smoke)";
}

TEST(FireChoice, AmmunitionAndArtilleryModules)
{
    ChoiceBoard f;
    f.doc.segment = SEG_FIRE_1;
    f.tank.typeCode = 5019;   // PzKpfw IVH: AP only
    EXPECT_EQ(Enabled(Ammunition_Buttons(f.game)), "AP - - -");
    // Once AP is gone, the AP-only vehicle offers no ammunition.
    f.tank.outOfAp = 1;
    EXPECT_EQ(Enabled(Ammunition_Buttons(f.game)), "- - - -");
    // With neither a gun nor a vehicle chosen, all four rounds are offered.
    f.doc.selAfvChosen = 0;
    EXPECT_EQ(Enabled(Ammunition_Buttons(f.game)), "AP APCR APDS HEAT") << "neither gun nor vehicle";

    f.doc.scenario.sideA = NAT_GERMAN;
    f.doc.scenario.sideB = NAT_RUSSIAN;
    f.doc.scenario.oba[0].moduleType = OBA_GE_150;
    f.doc.scenario.oba[1].moduleType = OBA_GE_200_R;
    f.doc.scenario.oba[2].moduleType = OBA_GE_70;   // a German code on the Russian side
    f.doc.scenario.oba[3].moduleType = NONE;
    auto oba = OBA_Module_Buttons(f.doc);
    EXPECT_EQ(oba[0].caption, "150mm");
    EXPECT_EQ(oba[1].caption, "200mm R");
    EXPECT_EQ(oba[0].id, IDC_OBA_1);
    // With the Russian side phasing, slots 0 and 1 show generic text although they hold module
    // codes, so the caption depends on the phasing side as well as on the code.
    f.doc.phasingSide = NAT_RUSSIAN;
    oba = OBA_Module_Buttons(f.doc);
    EXPECT_EQ(oba[0].caption, "Text for OBA 1");
    EXPECT_EQ(oba[1].caption, "Text for OBA 2");
}

TEST(FireChoice, TheRecordingViewAnswersOnlyEnabledButtons)
{
    ChoiceBoard f;
    f.doc.segment = SEG_FIRE_1;
    // Each call takes the next queued answer. The disabled AAMG yields NONE, and the following BOW
    // is accepted.
    f.view.choiceAnswers = {CHOICE_AAMG, CHOICE_BOW};
    EXPECT_EQ(Ask_Vehicle_Weapon(f.game), int(NONE)) << "the missing AA machine gun cannot be pressed";
    EXPECT_EQ(Ask_Vehicle_Weapon(f.game), CHOICE_BOW);
}

} // namespace
} // namespace gh
