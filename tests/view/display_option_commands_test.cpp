// The option commands of the menu and toolbar: each flips its flag, shows it as the check mark
// and writes "Yes" or "No" to Configuration.ini at once; the order-of-battle panel holds all but
// the two sound options.

#include <gtest/gtest.h>

#include "board/view_hex_predicates.h"
#include "platform/profile_file.h"
#include "view/command_ids.h"
#include "view/info_windows.h"
#include "view/view_fixture.h"

namespace gh {
namespace {

using test::ViewFixture;

struct CommandCase {
    int id;
    const char* key;  // nullptr: not stored
};

constexpr CommandCase COMMANDS[] = {
    {cmd::UNITS_ON, nullptr},
    {cmd::EXIT_HEXES, "ExitHex"},
    {cmd::OBJECTIVES, "Objectives"},
    {cmd::COVERED_ARC, "CoveredArc"},
    {cmd::FIRE_RANGE, "FireRange"},
    {cmd::LOS_TOOL, "LOSTool"},
    {cmd::FIRE_INTERRUPTION, "FireInterruption"},
    {cmd::ROUT_TOOL, "DisplayRoutTool"},
    {cmd::MARKERS, "DisplayMarkers"},
    {cmd::HEX_DOT, "HexDot"},
    {cmd::HEX_TEXT, "TextLabels"},
    {cmd::COLOR_UNIT_PANEL, "ColorUnitControlPanel"},
    {cmd::COLOR_LOG_WINDOW, "ColorLogWindow"},
    {cmd::BACKGROUND_SOUND, "SoundBackground"},
    {cmd::SOUND_FX, "SoundFX"},
};

std::string Stored(const ViewFixture& f, const char* key)
{
    return ProfileFile(f.view->Configuration_Path().toStdString()).Get_String("Options", key, "(missing)", 20);
}

TEST(OptionCommands, EachSwitchesItsFlagItsCheckMarkAndItsKey)
{
    ViewFixture f(test::Windowed(1280, 1024));
    CQARVView& v = *f.view;
    for (const CommandCase& c : COMMANDS) {
        SCOPED_TRACE(c.id);
        const bool before = v.Option_Flag(c.id);
        EXPECT_EQ(v.Command_Check_State(c.id), before ? 1 : 0);
        v.OnCommand(c.id);
        EXPECT_EQ(v.Option_Flag(c.id), !before);
        EXPECT_EQ(v.Command_Check_State(c.id), before ? 0 : 1);
        if (c.key) {
            EXPECT_EQ(Stored(f, c.key), before ? "No" : "Yes");
        }
        v.OnCommand(c.id);
        EXPECT_EQ(v.Option_Flag(c.id), before);
        if (c.key) {
            EXPECT_EQ(Stored(f, c.key), before ? "Yes" : "No");
        }
    }
    EXPECT_EQ(Stored(f, "UNITsOn"), "(missing)");
    // Every key written is read back by the next start as it was left.
    f.view->Load_Options();
    for (const CommandCase& c : COMMANDS) {
        if (c.id != cmd::UNITS_ON) {
            EXPECT_EQ(v.Option_Flag(c.id), Stored(f, c.key) == "Yes") << c.key;
        }
    }
}

TEST(OptionCommands, UnderTheOrderOfBattlePanelOnlyTheSoundsSwitch)
{
    ViewFixture f(test::Windowed(1280, 1024));
    CQARVView& v = *f.view;
    v.oobPanelShown = 1;
    for (const CommandCase& c : COMMANDS) {
        SCOPED_TRACE(c.id);
        const bool before = v.Option_Flag(c.id);
        v.OnCommand(c.id);
        const bool sound = c.id == cmd::BACKGROUND_SOUND || c.id == cmd::SOUND_FX;
        EXPECT_EQ(v.Option_Flag(c.id), sound ? !before : before);
        // A display option's check mark is left as it was (-1: not refreshed).
        EXPECT_EQ(v.Command_Check_State(c.id), sound ? (before ? 0 : 1) : -1);
        if (c.key) {
            EXPECT_EQ(Stored(f, c.key), sound ? (before ? "No" : "Yes") : "(missing)");
        }
    }
}

TEST(OptionCommands, CoveredArcAndFireRangeRecomputeWhenSwitchedOn)
{
    ViewFixture f(test::Windowed(1280, 1024));
    CQARVView& v = *f.view;
    // Marks left from an earlier selection: switching on recomputes (here: clears) them; the
    // line-of-sight tool only shows what it last computed.
    f.doc->arcDisplay[5][0] = 1;
    f.doc->fireRangeDisplay[5][1] = 1;
    f.doc->losToolMarks[5] = 1;
    v.game().ui.optCoveredArc = false;
    v.game().ui.optFireRange = false;
    v.game().ui.optLosTool = false;
    v.game().ui.selectedHex = {0, 0};
    f.doc->hex(0, 0).control = NAT_GERMAN;
    f.doc->phasingSide = NAT_GERMAN;
    f.doc->scenario.contentsHidden = 0;
    f.doc->controllerA = CTRL_HUMAN;
    f.doc->controllerB = CTRL_HUMAN;
    v.OnCommand(cmd::LOS_TOOL);
    EXPECT_EQ(f.doc->losToolMarks[5], 1);
    ASSERT_TRUE(Is_Hex_Visible(*f.doc, 0, 0));
    v.OnCommand(cmd::COVERED_ARC);
    v.OnCommand(cmd::FIRE_RANGE);
    EXPECT_EQ(f.doc->arcDisplay[5][0], 0);
    EXPECT_EQ(f.doc->fireRangeDisplay[5][1], 0);
}

TEST(OptionCommands, RightButtonUpClosesTheInformationWindows)
{
    ViewFixture f(test::Windowed(1280, 1024));
    CQARVView& v = *f.view;
    v.hexDisplayWindow->show();
    v.hexDisplayShown = 1;
    v.targetInfoWindow->show();
    v.targetInfoShown = 1;
    v.game().ui.odds.oddsMortar.fill(12.5f);
    v.game().ui.odds.oddsPersonnel.fill(12.5f);
    v.game().ui.targetFacing = 3;
    v.OnRButtonUp();
    EXPECT_TRUE(v.hexDisplayWindow->isHidden());
    EXPECT_TRUE(v.targetInfoWindow->isHidden());
    EXPECT_EQ(v.hexDisplayShown, 0);
    EXPECT_EQ(v.targetInfoShown, 0);
    EXPECT_EQ(v.game().ui.odds.oddsMortar[0], 0.0f);
    EXPECT_EQ(v.game().ui.odds.oddsPersonnel[1], 0.0f);
    EXPECT_EQ(v.game().ui.targetFacing, NONE);
}

} // namespace
} // namespace gh
