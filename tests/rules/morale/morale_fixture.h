/*
 * Builds each test's board on top of GameFixture: the constructor makes a German side A and a
 * Russian side B, both human, and creates the target hex. rated() then adds one unit at a time and
 * copies in its type's ratings, taken from the leader rating table, the unit type profile, or a
 * crew default. dice_for() sets the dice to a searched state so that the next draws are the ones a
 * case asks for. The log helpers read back the lines the game wrote to the view.
 */
#pragma once
// A small battlefield for the fire-result tests: one target hex, units written with their
// type's real ratings, and dice steered to the outcomes a case needs.

#include <string>

#include "rules/morale/target_groups.h"
#include <vector>

#include "data/unit_profiles.h"
#include "game/game.h"
#include "state/document.h"
#include "support/board_builder.h"
#include "support/dice_search.h"
#include "support/game_fixture.h"

namespace gh::test {

constexpr int HX = 10, HY = 20;  // the target hex

struct MoraleFixture : GameFixture {
    BoardBuilder b{doc};
    // Tests copy this selector and change single fields, such as singleUnit, named1 or movedOnly,
    // instead of building their own.
    TargetSelectors hex = TargetSelectors::Hex(HX, HY);

    MoraleFixture()
    {
        doc.scenario.sideA = NAT_GERMAN;
        doc.scenario.sideB = NAT_RUSSIAN;
        doc.controllerA = CTRL_HUMAN;
        doc.controllerB = CTRL_HUMAN;
        b.hex(HX, HY);
    }

    // A unit of the given type with its type's ratings, in the first (or second) stack.
    UnitRecord& rated(int type, bool secondStack = false, int x = HX, int y = HY)
    {
        // Nationality comes from the type number: up to 21 is German, up to 41 Russian, up to 59
        // American, and the rest British. Each crew type is matched by equality, so type 24 gives
        // NAT_RUSSIAN.
        Nationality side = type <= 21 || type == CREW_TYPE_GE   ? NAT_GERMAN
                           : type <= 41 || type == CREW_TYPE_RU ? NAT_RUSSIAN
                           : type <= 59 || type == CREW_TYPE_US ? NAT_AMERICAN
                                                                : NAT_BRITISH;
        // A non-null leader rating is what makes the unit a LEADER. Every other type starts as a
        // squad, and its class is fixed below.
        const LeaderRating* rating = Leader_Type_Rating(type);
        UnitClass cls = rating ? UNIT_LEADER : UNIT_SQUAD;
        // Creates the hex again, so that units placed away from the target hex still have a hex to
        // stand in.
        b.hex(x, y);
        UnitRecord& u = secondStack ? b.unit_in_second_stack(x, y, side, cls) : b.unit(x, y, side, cls);
        u.unitType = uint16_t(type);
        u.experience = EXP_AVERAGE;
        if (rating) {
            u.morale = u.rallyMorale = uint16_t(rating->morale);
            u.leadershipDrm = rating->leadership;
            u.moveFactorsMax = u.moveFactorsLeft = 6.0f;
        } else if (const UnitTypeProfile* p = Unit_Type_Profile(type)) {
            // Half-squad type ranges, one per nationality: for example, type 11 is a German
            // half-squad and type 29 a Russian one.
            bool half = (type >= 7 && type <= 13) || (type >= 27 && type <= 31) || (type >= 47 && type <= 51) ||
                        (type >= 65 && type <= 69);
            u.unitClass = half ? UNIT_HALF_SQUAD : UNIT_SQUAD;
            u.quality = p->quality;
            u.firepower = uint16_t(p->firepower);
            u.normalRange = uint16_t(p->range);
            u.morale = uint16_t(p->morale);
            u.rallyMorale = uint16_t(p->rally);
            u.leadershipDrm = NONE;
            u.moveFactorsMax = u.moveFactorsLeft = p->moveFactors;
        } else {
            // A type with neither a leader rating nor a profile is set up as a crew: a half-squad
            // with morale and rally of 7, whose move factors are left untouched.
            u.unitClass = UNIT_HALF_SQUAD;  // a crew
            u.morale = u.rallyMorale = 7;
            u.leadershipDrm = NONE;
        }
        return u;
    }

    // Steers the dice: the next draws satisfy `wanted`.
    void dice_for(const std::function<bool(Dice&)>& wanted) { dice.set_state(Find_Dice_State(wanted)); }

    std::vector<std::string> log_texts() const
    {
        std::vector<std::string> out;
        for (const LoggedLine& l : view.log) out.push_back(l.text);
        return out;
    }
    // True only when one logged line matches both the exact text and the colour.
    bool logged(const std::string& text, LogColour colour) const
    {
        for (const LoggedLine& l : view.log)
            if (l.text == text && l.colour == colour) return true;
        return false;
    }
};

} // namespace gh::test
