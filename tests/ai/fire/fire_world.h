/*
 * Sets up a test battlefield for the computer's fire routines on top of LosFixture. The
 * constructor assigns a line-of-sight image painted once and shared, seats the two sides, and
 * starts in the computer's Fire segment. squad places a piece, gives its side the hex and blanks
 * every AI field, so a test sets only what it checks; firer and weapon build on squad. logged and
 * fire_reports read the view's log after a routine has run.
 */
#pragma once
// A small battle for the computer's fire: an open level map (its line-of-sight image painted
// once), the computer playing the Germans (side A) against a human's Russians (side B), and the
// builder to place pieces. Every hex starts uncontrolled; placing a piece gives its hex to its side.

#include "ai/estimate/attack_codes.h"
#include "ai/shared/order_codes.h"
#include "board/los_image.h"
#include "state/document.h"
#include "support/board_builder.h"
#include "support/los_fixture.h"

namespace gh::test {

inline const LosImage& Open_Fire_Map_Image()
{
    // The static lambda paints the map only on the first call; every later FireWorld reuses that
    // image instead of painting again.
    static const LosImage image = [] {
        LosFixture painted;
        painted.paint();
        return painted.game.los;
    }();
    return image;
}

struct FireWorld : LosFixture {
    BoardBuilder b{doc};
    Nationality computer = NAT_GERMAN;
    Nationality human = NAT_RUSSIAN;

    FireWorld()
    {
        game.los = Open_Fire_Map_Image();
        doc.scenario.sideA = computer;
        doc.scenario.sideB = human;
        doc.controllerA = CTRL_COMPUTER;
        doc.controllerB = CTRL_HUMAN;
        doc.postureA = POSTURE_HOLD;
        doc.scenario.fogOfWar = FOW_OFF;
        doc.scenario.contentsHidden = 0;
        doc.scenario.currentVisibility = NONE;
        doc.scenario.year = 1944;
        doc.scenario.month = 7;
        doc.actingLeader = NONE;
        doc.chosenAttackCode = NONE;
        game.ui.optFireInterruption = true;
        for (int x = 0; x < MAP_COLUMNS; ++x)
            for (int y = 0; y < MAP_ROWS; ++y) {
                doc.hex(x, y).control = NONE;
                doc.hex(x, y).onScreen = 1;
            }
        // Any later call to Segment_Of replaces both segment and phasing side.
        Segment_Of(SEG_FIRE_1, computer);
    }

    void Segment_Of(Segment segment, Nationality phasing)
    {
        doc.segment = segment;
        doc.phasingSide = phasing;
        // otherSide is derived rather than passed, so a phasing nationality other than the two
        // seated ones still gets the computer as its opponent.
        doc.otherSide = phasing == computer ? human : computer;
    }

    UnitRecord& squad(int x, int y, Nationality side, int firepower = 4, int range = 6, UnitClass c = UNIT_SQUAD)
    {
        UnitRecord& u = b.unit(x, y, side, c);
        doc.hex(x, y).control = side;
        u.firepower = uint16_t(firepower);
        u.normalRange = uint16_t(range);
        u.morale = u.rallyMorale = 7;
        u.supportWeapon = NONE;
        u.ordnance = NONE;
        u.experience = EXP_AVERAGE;
        // Only a leader gets a 0 modifier; every other class gets NONE.
        u.leadershipDrm = c == UNIT_LEADER ? 0 : int32_t(NONE);
        u.aiOrder = NONE;
        // Order, target and arc fields start at NONE, so a planning routine that leaves them alone
        // can be told apart from one that wrote them.
        u.aiTargetX = u.aiTargetY = u.aiTargetIndex = u.gunArcChange = NONE;
        u.aiMission = NONE;
        return u;
    }

    // A computer unit ordered to fire at (tx, ty).
    UnitRecord& firer(int x, int y, uint16_t order, int tx, int ty, int firepower = 4, int range = 6)
    {
        UnitRecord& u = squad(x, y, computer, firepower, range);
        u.aiOrder = order;
        u.aiTargetX = int16_t(tx);
        u.aiTargetY = int16_t(ty);
        return u;
    }

    SupportWeaponRecord& weapon(UnitRecord& carrier, SupportWeaponType type, int firepower = 2, int range = 6)
    {
        SupportWeaponRecord& w = b.carried_weapon(carrier, type);
        w.firepower = int16_t(firepower);
        w.range = int16_t(range);
        w.possessed = 1;
        w.acquiredX = w.acquiredY = NONE;
        // No acquired hex and zero acquisition, so the weapon starts without earlier aim.
        w.acquisition = 0;
        return w;
    }

    bool logged(const std::string& line) const
    {
        for (const auto& l : view.log)
            if (l.text == line) return true;
        return false;
    }
    int fire_reports() const
    {
        int n = 0;
        for (const auto& l : view.log)
            if (l.text.rfind("Source HEX:", 0) == 0) ++n;
        return n;
    }
};

} // namespace gh::test
