// Every counter of the sprite sheet prints the factors the rules play it with: the numbers on
// each face are read back and compared with the rule tables the scenario compiler fills the
// counter records from.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "counter_data.h"
#include "counter_print.h"
#include "data/gun_tables.h"
#include "data/sprite_sheet.h"
#include "data/unit_profiles.h"
#include "game/codes.h"
#include "state/document_sprite_tables.h"

namespace gh::art {
namespace {

// The numbers of a printed line, split at its dashes ("4-6-7" gives 4, 6, 7).
std::vector<int> Numbers(const std::string& text)
{
    std::vector<int> numbers;
    size_t at = 0;
    // Using <= rather than < lets a trailing dash yield a last empty part, so "4-" gives 4, -1.
    while (at <= text.size()) {
        // For "4-6-7" the dashes sit at 1 and 3, giving parts "4", "6" and "7"; with no dash the
        // whole text is one part, so "7" gives just 7.
        const size_t dash = text.find('-', at);
        const std::string part = text.substr(at, dash == std::string::npos ? std::string::npos : dash - at);
        // An empty part, from an empty line or a doubled dash, becomes -1 so it still shows in the
        // result; text that does not start with a number makes std::stoi throw.
        numbers.push_back(part.empty() ? -1 : std::stoi(part));
        if (dash == std::string::npos) break;
        at = dash + 1;
    }
    return numbers;
}

TEST(CounterPrint, SquadsHalfSquadsAndCrewsPrintFirepowerRangeAndMorale)
{
    int checked = 0;
    for (int type = 0; type < COUNTER_TYPES; ++type) {
        const UnitTypeProfile* profile = Unit_Type_Profile(type);
        const scn::ExtraUnitData* extra = scn::Extra_Unit_Data(type);
        // Types with neither record are left to the other tests; when both exist, the rule
        // profile's values are the ones expected.
        if (!profile && !extra) continue;
        const int firepower = profile ? profile->firepower : extra->firepower;
        const int range = profile ? profile->range : extra->range;
        const int morale = profile ? profile->morale : extra->morale;
        const int rally = profile ? profile->rally : extra->rally;
        const bool assault = (profile ? profile->assaultFire : extra->assaultFire) != 0;
        const CounterPrint face = Unit_Print(type, false);
        EXPECT_EQ(Numbers(face.factors), (std::vector<int>{firepower, range, morale})) << "type " << type;
        EXPECT_EQ(face.assaultFire, assault) << "type " << type;
        // The broken side is compared as text, so it must be the bare rally number with no dash.
        EXPECT_EQ(Unit_Print(type, true).factors, std::to_string(rally)) << "broken type " << type;
        ++checked;
    }
    // 39 profiles of the rules and 9 types only the compiler holds (elite squads, crews).
    EXPECT_EQ(checked, 39 + 9);
}

TEST(CounterPrint, LeadersPrintMoraleAndModifier)
{
    int checked = 0;
    for (int type = 0; type < COUNTER_TYPES; ++type) {
        const LeaderRating* rating = Leader_Type_Rating(type);
        if (!rating) continue;
        const CounterPrint face = Unit_Print(type, false);
        // The modifiers of unwounded leaders are 0 or helpful (negative): "8-1" is morale 8, -1.
        ASSERT_LE(rating->leadership, 0);
        // Leadership -1 is expected as the pair morale, 1 ("8-1"); leadership 0 as morale, 0
        // ("8-0").
        EXPECT_EQ(Numbers(face.factors), (std::vector<int>{rating->morale, -rating->leadership})) << "type " << type;
        EXPECT_EQ(Unit_Print(type, true).factors, std::to_string(rating->morale)) << "broken type " << type;
        ++checked;
    }
    EXPECT_EQ(checked, 8 + 10 + 8 + 8);
}

TEST(CounterPrint, EveryUnitCounterPrintsFactors)
{
    // This covers every type, including those both tests above skip, on both sides.
    for (int type = 0; type < COUNTER_TYPES; ++type) {
        EXPECT_FALSE(Unit_Print(type, false).factors.empty()) << "type " << type;
        EXPECT_FALSE(Unit_Print(type, true).factors.empty()) << "type " << type;
    }
}

TEST(CounterPrint, SupportWeaponsPrintFirepowerRangeAndBreakdown)
{
    for (int type = 0; type < 40; ++type) {
        const scn::SupportWeaponData* data = scn::Support_Weapon_Data(type);
        ASSERT_NE(data, nullptr) << "type " << type;
        const CounterPrint face = Weapon_Print(type);
        // Three layouts: no firepower prints no factors, range 0 or 1 prints the firepower alone,
        // and any longer range prints firepower-range.
        if (data->firepower == 0) {
            EXPECT_EQ(face.factors, "") << "type " << type;  // radios
        } else if (data->range <= 1) {
            EXPECT_EQ(Numbers(face.factors), (std::vector<int>{data->firepower})) << "type " << type;
        } else {
            EXPECT_EQ(Numbers(face.factors), (std::vector<int>{data->firepower, data->range})) << "type " << type;
        }
        // Breakdown takes precedence over removal; the note is empty only when both are NONE.
        const std::string note = data->breakdown != NONE ? "B" + std::to_string(data->breakdown)
                                 : data->removal != NONE ? "X" + std::to_string(data->removal)
                                                         : "";
        EXPECT_EQ(face.note, note) << "type " << type;
        EXPECT_EQ(face.rof, data->rof) << "type " << type;
    }
}

TEST(CounterPrint, GunsPrintHeFirepowerRangeRateOfFireAndBreakdown)
{
    int checked = 0;
    for (int base : {1000, 2000, 3000, 4000}) {
        // Each nationality's types are walked from its base until the first type without a sprite,
        // so a gap in the sprites would end the run early and show up in the count below.
        for (int type = base; Gun_Counter_Sprite(type, false).exists(); ++type) {
            const scn::GunData* data = scn::Gun_Data(type);
            const GunTypeRow* row = Gun_Type_Row(type);
            ASSERT_NE(data, nullptr) << "type " << type;
            ASSERT_NE(row, nullptr) << "type " << type;
            const CounterPrint face = Gun_Print(type);
            // The HE firepower is printed only when it is positive and not NONE; otherwise the
            // line is the maximum range alone, giving one number.
            const std::vector<int> expected = row->heFirepower > 0 && row->heFirepower != NONE
                                                  ? std::vector<int>{row->heFirepower, data->maxRange}
                                                  : std::vector<int>{data->maxRange};
            EXPECT_EQ(Numbers(face.factors), expected) << "type " << type;
            EXPECT_EQ(face.rof, data->rof) << "type " << type;
            EXPECT_EQ(face.note, "B" + std::to_string(data->breakdown)) << "type " << type;
            ++checked;
        }
    }
    // 95 guns in all, matching the runs 1000..1026, 2000..2024, 3000..3019 and 4000..4022.
    EXPECT_EQ(checked, 27 + 25 + 20 + 23);
}

TEST(CounterPrint, VehiclesPrintMovementArmourAndRateOfFire)
{
    int checked = 0;
    for (int base : {5000, 6000, 7000, 8000}) {
        for (int type = base; Vehicle_Counter_Sprite(type).exists(); ++type) {
            const scn::VehicleData* data = scn::Vehicle_Data(type);
            ASSERT_NE(data, nullptr) << "type " << type;
            const CounterPrint face = Vehicle_Print(type);
            // The factors are read with std::stof and compared with the movement points as a
            // number.
            EXPECT_EQ(std::stof(face.factors), data->movement) << "type " << type;
            EXPECT_EQ(face.note, std::to_string(data->hullFront) + "/" + std::to_string(data->hullSide))
                << "type " << type;
            // A vehicle whose main armament has no positive range is expected to print no rate of
            // fire.
            EXPECT_EQ(face.rof, data->maRange > 0 ? data->maRof : 0) << "type " << type;
            ++checked;
        }
    }
    // 162 vehicles across the four nationalities.
    EXPECT_EQ(checked, 69 + 35 + 29 + 29);
}

TEST(CounterPrint, SomeFacesAsAPlayerReadsThem)
{
    struct Case {
        const char* what;
        CounterPrint face;
        const char* factors;
        const char* note;
    };
    // A leader with modifier 0 prints "8-0", a radio has no factors but still a breakdown note,
    // and the Panzerfaust shows a removal number instead.
    const Case cases[] = {
        {"German 1st Line squad", Unit_Print(4, false), "4-6-7", ""},
        {"German 1st Line squad, broken", Unit_Print(4, true), "7", ""},
        {"Russian 1st SMG squad", Unit_Print(25, false), "5-2-7", ""},
        {"German Sgt C", Unit_Print(16, false), "8-0", ""},
        {"American Maj A***", Unit_Print(59, false), "10-3", ""},
        {"German light MG", Weapon_Print(0), "3-8", "B12"},
        {"Panzerfaust", Weapon_Print(35), "16-3", "X12"},
        {"German radio", Weapon_Print(36), "", "B12"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.face.factors, c.factors) << c.what;
        EXPECT_EQ(c.face.note, c.note) << c.what;
    }
    // Type 25 is the only face here whose firepower is underlined for assault fire.
    EXPECT_TRUE(Unit_Print(25, false).assaultFire);
    EXPECT_FALSE(Unit_Print(4, false).assaultFire);
}

} // namespace
} // namespace gh::art
