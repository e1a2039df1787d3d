// The soak's check of the computer's shots: a shot the fire routine resolved is reported when
// the firer cannot see the target, when the computer may not fire in the segment, when a unit,
// weapon or vehicle gun had already used the segment's fire; a shot the routine refused (no die
// rolled) and a fair shot are not.

#include <gtest/gtest.h>

#include <string>

#include "ai/fire/fire_execution.h"
#include "game/game.h"
#include "game/step_result.h"
#include "rules/selection/selection.h"
#include "soak/computer_fire_check.h"
#include "fire_world.h"

namespace gh {
namespace {

using test::ComputerFireCheck;
using test::FireWorld;

// One shot as the executor shows it to the watcher: the firer's squad (and its weapon) selected,
// the two hexes set, a die rolled by the fire routine when `resolved`.
std::string Shot(FireWorld& w, ComputerFireCheck& check, UnitRecord& firer, int tx, int ty, bool resolved = true,
                 int weapon = NONE)
{
    Clear_Selection_Lists(w.game);
    w.doc.selUnits[0] = firer.id;
    w.doc.selUnitChosen[0] = 1;
    if (weapon != NONE) {
        w.doc.selSupportWeapons[0] = uint16_t(weapon);
        w.doc.selSupportWeaponChosen[0] = 1;
    }
    w.game.ui.selectedHex = {firer.hexX, firer.hexY};
    w.game.ui.targetHex = {tx, ty};
    ComputerFireCheck::On_Shot(w.game, false, NONE, &check);
    if (resolved) Roll_Die(w.game, 6);
    ComputerFireCheck::On_Shot(w.game, true, NONE, &check);
    return check.Take();
}

TEST(ComputerFireCheck, NamesEachBreachOfAResolvedShot)
{
    struct Case {
        const char* what;
        void (*set)(FireWorld&, UnitRecord& firer, SupportWeaponRecord& mg);
        bool withWeapon;
        bool resolved;
        const char* breach;  // "" when the shot keeps to the rules
    };
    const Case cases[] = {
        {"a fair shot", [](FireWorld&, UnitRecord&, SupportWeaponRecord&) {}, true, true, ""},
        {"out of sight behind a wood",
         [](FireWorld& w, UnitRecord&, SupportWeaponRecord&) {
             for (int x : {9, 10, 11}) w.b.hex(x, 21, TER_WOODS);
             w.paint();
         },
         false, true, "shot from [ 10, 20 ] at [ 10, 23 ]: the target hex is out of the firer's sight"},
        {"out of sight but refused",
         [](FireWorld& w, UnitRecord&, SupportWeaponRecord&) {
             for (int x : {9, 10, 11}) w.b.hex(x, 21, TER_WOODS);
             w.paint();
         },
         false, false, ""},
        {"the human's Fire segment",
         [](FireWorld& w, UnitRecord&, SupportWeaponRecord&) { w.Segment_Of(SEG_FIRE_1, w.human); }, false, true,
         "shot from [ 10, 20 ] at [ 10, 23 ]: the computer may not fire now"},
        {"the Rout segment", [](FireWorld& w, UnitRecord&, SupportWeaponRecord&) { w.Segment_Of(SEG_ROUT_1A, w.computer); },
         false, true, "shot from [ 10, 20 ] at [ 10, 23 ]: fire outside the fire segments"},
        {"a unit that has fired", [](FireWorld&, UnitRecord& u, SupportWeaponRecord&) { u.fired = 1; }, false, true,
         "shot from [ 10, 20 ] at [ 10, 23 ]: unit ID#: 0 fires a second time"},
        {"a weapon that has fired", [](FireWorld&, UnitRecord&, SupportWeaponRecord& mg) { mg.firedFire = 1; }, true,
         true, "shot from [ 10, 20 ] at [ 10, 23 ]: support weapon ID#: 0 fires a second time"},
        {"a malfunctioned weapon", [](FireWorld&, UnitRecord&, SupportWeaponRecord& mg) { mg.malfunctioned = 1; }, true,
         true, "shot from [ 10, 20 ] at [ 10, 23 ]: support weapon ID#: 0 is not in order"},
        {"a machine gun that moved, in Advancing Fire",
         [](FireWorld& w, UnitRecord&, SupportWeaponRecord& mg) {
             w.Segment_Of(SEG_ADVANCING_FIRE_1, w.computer);
             mg.moveMode = MOVE_ALONE;
         },
         true, true, "shot from [ 10, 20 ] at [ 10, 23 ]: support weapon ID#: 0 fires after moving"},
        {"a weapon that used Defensive Fire, in Defensive Fire",
         [](FireWorld& w, UnitRecord&, SupportWeaponRecord& mg) {
             w.Segment_Of(SEG_DEFENSIVE_FIRE_1, w.computer);
             mg.firedDefensive = 1;
         },
         true, true, "shot from [ 10, 20 ] at [ 10, 23 ]: support weapon ID#: 0 fires a second time"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FireWorld w;
        ComputerFireCheck check;
        UnitRecord& firer = w.firer(10, 20, ORDER_MG_GROUP_HEX, 10, 23);
        SupportWeaponRecord& mg = w.weapon(firer, SW_GE_MEDIUM_MG, 4, 12);
        w.squad(10, 23, w.human);
        c.set(w, firer, mg);
        EXPECT_EQ(Shot(w, check, firer, 10, 23, c.resolved, c.withWeapon ? int(mg.id) : int(NONE)), c.breach);
    }
}

// Watching a game: the executor shows every shot to the check, before and after the fire routine.
TEST(ComputerFireCheck, WatchesTheExecutorsShots)
{
    FireWorld w;
    ComputerFireCheck check;
    check.Watch(w.game);
    w.firer(10, 20, ORDER_FIRE_GROUP_HEX, 10, 23);
    w.squad(10, 23, w.human);
    struct Count {
        int before = 0, after = 0;
        ComputerFireCheck* check;
    } count{.check = &check};
    w.game.computer.shotWatchContext = &count;
    w.game.computer.shotWatch = [](Game& g, bool after, int weapon, void* context) {
        auto& c = *static_cast<Count*>(context);
        ++(after ? c.after : c.before);
        ComputerFireCheck::On_Shot(g, after, weapon, c.check);
    };
    EXPECT_EQ(Computer_Execute_Fire(w.game), STEP_PAUSED);
    EXPECT_EQ(w.fire_reports(), 1);
    EXPECT_EQ(count.before, 1);
    EXPECT_EQ(count.after, 1);
    EXPECT_EQ(check.Take(), "");
}

} // namespace
} // namespace gh
