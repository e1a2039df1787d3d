/*
 * Tests the firing sounds and hit animations. One test checks that the dice draws are the same
 * whether sound effects are on or off. Another checks that the machine-gun sound follows the
 * firer's nationality and is only played while that firer is not eliminated. The same test checks
 * how Gun_Sound_Class, Vehicle_Sound_Class and Choose_Hit_Effect pick classes and animation
 * lengths. Each test drives Play_Fire_Effects on a GameFixture and reads back the sounds, pauses,
 * hit frames and calls its view recorded.
 */
#include <gtest/gtest.h>

#include "data/sprite_sheet.h"
#include "rules/fire/fire_effects.h"
#include "support/board_builder.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

TEST(FireEffects, SoundDiceAreDrawnWhetherOrNotSoundIsOn)
{
    // Both fixtures start from the same dice seed, so equal dice states at the end mean both made
    // the same draws in the same order.
    test::GameFixture on(1234), off(1234);
    off.game.ui.optSoundFx = false;
    for (test::GameFixture* f : {&on, &off}) {
        f->game.ui.fireTarget = {5, 6};
        Play_Fire_Effects(f->game, 1, 0, 0, 0, 0, 0, NONE, NONE, 0, 0);   // rifle: a die of six
        Play_Fire_Effects(f->game, 0, 0, 0, 0, 0, 1, NONE, NONE, 0, 0);   // light mortar: a die of three
        Play_Fire_Effects(f->game, 0, 0, 0, 0, 0, 0, NONE, NONE, 1, 0);   // vehicle MG: a die of three
    }
    EXPECT_EQ(on.dice.state(), off.dice.state()) << "the same draws with sound off";
    EXPECT_TRUE(off.view.sounds.empty());
    EXPECT_TRUE(off.view.pauses.empty()) << "no mortar pause without sound";
    // With sound on, the three calls give four sounds, and the third is the light mortar's target
    // sound.
    ASSERT_EQ(on.view.sounds.size(), 4u);
    EXPECT_EQ(on.view.sounds[2], "LT_MTR_TARGET");
    ASSERT_EQ(on.view.pauses.size(), 1u);
    // The pause length depends on the drawn die, so either accepted value passes.
    EXPECT_TRUE(on.view.pauses[0] == 1450 || on.view.pauses[0] == 1700);
    // Both play the same three hit effects: small arms, the light mortar's 19 anti-tank steps, small arms.
    EXPECT_EQ(off.view.hitFrames, (std::vector<int>{15, 19, 15}));
    EXPECT_EQ(off.view.calls.back(), "Play_Hit_Animation: 5 6 " + std::to_string(FIRE_ANIM_SMALL_ARMS));
}

TEST(FireEffects, MachineGunSoundByTheFirersNationalityAndGunClasses)
{
    test::GameFixture f;
    test::BoardBuilder b{f.doc};
    UnitRecord& squad = b.unit(3, 3, NAT_RUSSIAN);
    // The chosen squad in selection slot 0 is the firer whose nationality picks the machine-gun
    // sound.
    f.doc.selUnits[0] = uint16_t(squad.id);
    f.doc.selUnitChosen[0] = 1;
    Play_Fire_Effects(f.game, 1, 1, 0, 0, 0, 0, NONE, NONE, 0, 0);
    EXPECT_EQ(f.view.sounds, (std::vector<std::string>{"RUS_MG"})) << "no rifle sound with the machine gun";
    squad.eliminated = 1;
    f.view.sounds.clear();
    Play_Fire_Effects(f.game, 0, 1, 0, 0, 0, 0, NONE, NONE, 0, 0);
    EXPECT_TRUE(f.view.sounds.empty()) << "no firer left: no machine-gun sound";
    EXPECT_EQ(f.view.hitFrames.back(), 15);

    EXPECT_EQ(Gun_Sound_Class(1000), 0) << "mortar ordnance has no class";
    EXPECT_EQ(Gun_Sound_Class(1010), 3);
    EXPECT_EQ(Gun_Sound_Class(4022), 4);
    EXPECT_EQ(Vehicle_Sound_Class(5043), 0);
    EXPECT_EQ(Vehicle_Sound_Class(8027), 2);
    // Mortar ordnance: the mortar's sounds, no gun sound, the medium effect.
    OrdnanceRecord& mortar = b.free_gun(4, 4, NAT_GERMAN, 1000);
    f.view.sounds.clear();
    Play_Fire_Effects(f.game, 0, 0, 0, 0, 0, 1, mortar.id, NONE, 0, 0);
    EXPECT_EQ(f.view.sounds.size(), 2u);
    EXPECT_EQ(f.view.hitFrames.back(), 19);
    EXPECT_EQ(Choose_Hit_Effect(0, 0, 0, 0, 0, 0, NONE, 3, 0, 0, 0).kind, 0) << "a vehicle of no class: nothing";
    EXPECT_EQ(Choose_Hit_Effect(0, 0, 0, 0, 0, 0, NONE, 3, 0, 0, 3).frames, 18);
}

} // namespace
} // namespace gh
