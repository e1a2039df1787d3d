// The windows on the game that change nothing: the victory dialog's numbers and words, the
// scenario attributes and description, the About box, the terrain effect chart and the
// line-of-sight check's lists and timing.

#include <filesystem>
#include <fstream>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "app/runtime_folder.h"
#include "dialogs/reference_dialogs.h"
#include "dialogs/scenario_attributes_dialog.h"
#include "dialogs/victory_dialog.h"
#include "platform/profile_file.h"
#include "platform/window_settings.h"
#include "state/document.h"
#include "support/build_paths.h"
#include "support/named_pipes.h"

namespace gh {
namespace {

namespace fs = std::filesystem;

// Gives each test a fresh document. OnNewDocument runs first, so the nations and human controllers
// set after it are the last values written. The dialogs are built from *doc, which stays on the
// heap for the whole test.
struct WindowRecord {
    std::unique_ptr<CQARVDoc> doc = std::make_unique<CQARVDoc>();
    WindowRecord()
    {
        doc->OnNewDocument();
        doc->scenario.sideA = NAT_GERMAN;
        doc->scenario.sideB = NAT_RUSSIAN;
        doc->controllerA = CTRL_HUMAN;
        doc->controllerB = CTRL_HUMAN;
    }
};

TEST(VictoryDialog, ShowsTheCountersTheObjectivesAndTheOutcome)
{
    WindowRecord r;
    CQARVDoc& doc = *r.doc;
    // Both sides get the same outcome ladder {0, 5, 8, 12, 20}. Side B's total of 25, from its
    // single Russian-held objective, is at or above the last step, 20, and the expected outcome
    // text names a RUSSIAN Major Victory.
    const int32_t levels[5] = {0, 5, 8, 12, 20};
    for (int i = 0; i < 5; ++i) doc.outcomeA[i] = doc.outcomeB[i] = levels[i];
    // Exactly two hexes carry victory points, so the objectives list has two rows. The German hex
    // at 5,0 is the first row, and its 9 points are also side A's location total.
    doc.hex(5, 0).victoryPoints = 9;
    doc.hex(5, 0).control = NAT_GERMAN;
    doc.hex(0, 1).victoryPoints = 25;
    doc.hex(0, 1).control = NAT_RUSSIAN;
    // Side B's squad casualties are worth zero kill points here, yet the count of 2 is still
    // expected in its box.
    doc.casualtiesB[VK_SQUAD] = 2;
    doc.killPointsB[VK_SQUAD] = 0;
    doc.exitPoints[VK_AFV] = 3;

    XVictory dialog(doc, GRIMHOLLOW_RUNTIME_DIR);
    // Init_Dialog fills the controls, so every read below comes after it.
    dialog.Init_Dialog();
    EXPECT_EQ(dialog.windowTitle(), "Scenario Outcome...");
    QTableWidget* list = dialog.Objectives();
    ASSERT_EQ(list->rowCount(), 2);
    EXPECT_EQ(list->horizontalHeaderItem(2)->text(), "Ownership");
    // Cell texts carry a leading space, which the comparisons include.
    EXPECT_EQ(list->item(0, 0)->text(), " 5, 0");
    EXPECT_EQ(list->item(0, 1)->text(), " 9");
    EXPECT_EQ(list->item(0, 2)->text(), " German");
    EXPECT_EQ(list->item(0, 3)->text(), " Side A");
    EXPECT_EQ(dialog.Edit(XVictory::IDC_LOCATIONS_A)->text(), "9");
    EXPECT_EQ(dialog.Edit(1171)->text(), "2") << "side B's squads lost, under side A";
    EXPECT_EQ(dialog.Edit(1191)->text(), "3") << "exit points of an AFV, side A";
    EXPECT_EQ(dialog.Edit(1198)->text(), "3") << "and side B";
    EXPECT_EQ(dialog.Edit(1146)->text(), "20");
    EXPECT_EQ(dialog.Edit(XVictory::IDC_TOTAL_B)->text(), "25");
    EXPECT_EQ(dialog.Edit(XVictory::IDC_OUTCOME)->text(), "GERMAN Draw  and  RUSSIAN Major Victory");
    EXPECT_FALSE(dialog.Flag(1022)->isHidden());
    EXPECT_TRUE(dialog.Flag(1024)->isHidden());
    EXPECT_FALSE(dialog.Flag(1028)->isHidden());
    if (const char* dir = std::getenv("GRIMHOLLOW_SHOT_DIR")) {
        dialog.show();
        dialog.grab().save(QString(dir) + "/victory_dialog.png");
        dialog.hide();
    }
}

TEST(ScenarioAttributes, ReadsTheGameAsTheMenuShowsIt)
{
    WindowRecord r;
    CQARVDoc& doc = *r.doc;
    // snprintf is bounded by SCENARIO_TITLE_SIZE, so a longer title would be cut and still end in
    // a null byte.
    std::snprintf(doc.scenario.title, SCENARIO_TITLE_SIZE, "Test Hill");
    // The expected texts are the stored value plus one: length index 4 reads "5 Turns" (item 0 is
    // "1 Turn"), and variable end turn 5 reads "Enabled from Turn  6".
    doc.scenario.lengthIndex = 4;
    doc.scenario.variableEndTurn = 5;
    doc.scenario.variableEndDr = 2;
    doc.scenario.month = 9;
    doc.scenario.day = 3;
    doc.scenario.year = 1944;
    // Day visibility 13 matches no line, so that combo has no current item (index -1). Night
    // visibility 2 reads "2 Hexes".
    doc.scenario.dayVisibility = 13;
    doc.scenario.nightVisibility = 2;
    doc.scenario.oba[0].moduleType = ObaModule{5004};
    // A module of NONE reads "NOT USED", the same text shown for attitude and difficulty when both
    // sides are human.
    doc.scenario.oba[1].moduleType = NONE;
    // With the computer on side A, attitude and difficulty show real values. Attitude shows side
    // B's HOLD rather than side A's ADVANCE.
    doc.controllerA = CTRL_COMPUTER;
    doc.postureA = POSTURE_ADVANCE;
    doc.postureB = POSTURE_HOLD;
    doc.difficulty = DIFF_HARD;

    XScenarioAttributes dialog(doc, GRIMHOLLOW_RUNTIME_DIR);
    dialog.Init_Dialog();
    using D = XScenarioAttributes;
    EXPECT_EQ(dialog.Name()->text(), "Test Hill");
    EXPECT_EQ(dialog.Combo(D::IDC_LENGTH)->currentText(), "5 Turns");
    EXPECT_EQ(dialog.Combo(D::IDC_LENGTH)->itemText(0), "1 Turn");
    EXPECT_EQ(dialog.Combo(D::IDC_VARIABLE_END)->currentText(), "Enabled from Turn  6");
    EXPECT_EQ(dialog.Combo(D::IDC_VARIABLE_END)->itemText(0), "Variable End Not Enabled");
    EXPECT_EQ(dialog.Combo(D::IDC_VARIABLE_END_DR)->currentText(), "2");
    EXPECT_TRUE(dialog.Check(D::IDC_GRAIN)->isChecked());
    EXPECT_TRUE(dialog.Check(D::IDC_ORCHARD)->isChecked());
    EXPECT_EQ(dialog.Combo(D::IDC_MONTH)->currentText(), "September");
    EXPECT_EQ(dialog.Combo(D::IDC_DAY)->currentText(), " 3");
    EXPECT_EQ(dialog.Combo(D::IDC_YEAR)->currentText(), "1944");
    EXPECT_EQ(dialog.Combo(D::IDC_DAY_VISIBILITY)->currentIndex(), -1) << "13 hexes has no line";
    EXPECT_EQ(dialog.Combo(D::IDC_NIGHT_VISIBILITY)->currentText(), "2 Hexes");
    EXPECT_EQ(dialog.Combo(D::IDC_SIDE_A)->currentText(), "COMPUTER");
    EXPECT_EQ(dialog.Combo(D::IDC_SIDE_B)->currentText(), "HUMAN");
    EXPECT_EQ(dialog.Combo(D::IDC_ATTITUDE)->currentText(), "HOLD") << "side B's posture wins";
    EXPECT_EQ(dialog.Combo(D::IDC_DIFFICULTY)->currentText(), "HARD");
    EXPECT_EQ(dialog.Combo(D::IDC_OBA_A1)->currentText(), "150mm");
    EXPECT_EQ(dialog.Combo(D::IDC_OBA_A2)->currentText(), "NOT USED");
    EXPECT_EQ(dialog.Combo(D::IDC_OBA_B1)->count(), 9) << "eight Russian modules and NOT USED";
    // The length combo is disabled: the dialog reports the game, it does not edit it.
    EXPECT_FALSE(dialog.Combo(D::IDC_LENGTH)->isEnabled());
    EXPECT_FALSE(dialog.Picture(1022)->isHidden());

    // A second dialog is built over the changed document. With two humans and month 11, attitude
    // and difficulty read "NOT USED", and the grain and orchard boxes clear that were checked in
    // September.
    doc.controllerA = CTRL_HUMAN;
    doc.scenario.month = 11;
    XScenarioAttributes humans(doc, GRIMHOLLOW_RUNTIME_DIR);
    humans.Init_Dialog();
    EXPECT_EQ(humans.Combo(D::IDC_ATTITUDE)->currentText(), "NOT USED");
    EXPECT_EQ(humans.Combo(D::IDC_DIFFICULTY)->currentText(), "NOT USED");
    EXPECT_FALSE(humans.Check(D::IDC_GRAIN)->isChecked());
    EXPECT_FALSE(humans.Check(D::IDC_ORCHARD)->isChecked());
}

TEST(ScenarioDescription, ReadsTheTextBesideTheScenarioOrSaysItIsMissing)
{
    test::RuntimeFolder folder;
    // The description path swaps only the last extension: "Hill.v2.scn" is described by
    // "Hill.v2.txt". Before that file exists, the fixed "not available" text comes back.
    const std::string scn = folder.Path_String() + "/Hill.v2.scn";
    EXPECT_EQ(Read_Scenario_Description(scn), "Description not available...");
    std::ofstream(folder.Path_String() + "/Hill.v2.txt") << "Hold the hill.";
    EXPECT_EQ(Read_Scenario_Description(scn), "Hold the hill.");
    // A 9000-byte file yields 8000 characters. The scenario manager test below expects 7999 from
    // the same length.
    std::ofstream(folder.Path_String() + "/Hill.v2.txt") << std::string(9000, 'x');
    EXPECT_EQ(Read_Scenario_Description(scn).size(), 8000u);
    // Neither waited on nor read: a pipe, a folder.
    {
        // Opening a FIFO for reading with no writer would wait. The TimeLimit guard covers the
        // read, which must come back with the "not available" text.
        ASSERT_TRUE(test::Replace_By_Named_Pipe(folder.Path_String() + "/Hill.v2.txt"));
        const test::TimeLimit limit(10, "the description of a named pipe");
        EXPECT_EQ(Read_Scenario_Description(scn), "Description not available...");
    }
    // The pipe is removed, and a folder with the same name is likewise not read.
    std::filesystem::remove(folder.Path_String() + "/Hill.v2.txt");
    std::filesystem::create_directory(folder.Path_String() + "/Hill.v2.txt");
    EXPECT_EQ(Read_Scenario_Description(scn), "Description not available...");
    // XDescription takes its title and text directly, not a file path.
    XDescription dialog("Hill", "Hold the hill.");
    EXPECT_EQ(dialog.windowTitle(), "Scenario Description...");
    EXPECT_EQ(dialog.Text()->toPlainText(), "Hold the hill.");
}

TEST(AboutBox, TellsTheVersionAndTheWindowMode)
{
    // The runtime folder holds a Configuration.ini with these options. With Windowed set to Yes,
    // the About box shows the configured 1280 x 800.
    test::RuntimeFolder folder({{"Windowed", "Yes"}, {"Sizex", "1280"}, {"Sizey", "800"}});
    const QString ini = QString::fromStdString(folder.Path_String() + "/Configuration.ini");
    XAboutDialog windowed(GRIMHOLLOW_RUNTIME_DIR, Read_Window_Settings(ProfileFile(ini.toStdString())),
                          QSize(1920, 1080));
    windowed.Init_Dialog();
    EXPECT_EQ(windowed.Version()->text(), "Version 1.1.21                        Windowed: 1280 x 800");
    // After Windowed is rewritten to No, a new dialog over freshly read settings shows the screen
    // size passed in, 1920 x 1080, not the ini's size.
    ProfileFile(ini.toStdString()).Write_String("Options", "Windowed", "No");
    XAboutDialog full(GRIMHOLLOW_RUNTIME_DIR, Read_Window_Settings(ProfileFile(ini.toStdString())),
                      QSize(1920, 1080));
    full.Init_Dialog();
    EXPECT_EQ(full.Version()->text(), "Version 1.1.21                        FullScreen: 1920 x 1080");
}

TEST(TerrainEffectChart, SevenColumnsAndEighteenRows)
{
    xTerrainEffectChart dialog;
    dialog.Init_Dialog();
    QTableWidget* chart = dialog.Chart();
    EXPECT_EQ(dialog.windowTitle(), "APPENDIX C: Terrain Effect Chart");
    ASSERT_EQ(chart->columnCount(), 7);
    ASSERT_EQ(chart->rowCount(), 18);
    EXPECT_EQ(chart->horizontalHeaderItem(5)->text(), "FULLY TRACKED (TANK)");
    // Column 5 is checked for its fixed width of 130. Cell texts are padded with leading spaces
    // and are compared with them.
    EXPECT_EQ(chart->columnWidth(5), 130);
    EXPECT_EQ(chart->item(4, 0)->text(), "Woods+");
    EXPECT_EQ(chart->item(4, 4)->text(), "       Y**");
    EXPECT_EQ(chart->item(11, 5)->text(), "       N");
    EXPECT_EQ(chart->item(17, 0)->text(), "Wreck");
}

TEST(LosCheckDialog, OpensOnHexZeroZeroAndTimesTheRecompute)
{
    int recomputes = 0;
    // The callback counts its calls and returns 1234. The timing label reports that return value
    // as the number of executions, and Init_Dialog calls it exactly once.
    XLOSCheck dialog([&] { ++recomputes; return 1234; });
    dialog.Init_Dialog();
    EXPECT_EQ(recomputes, 1);
    EXPECT_EQ(dialog.List(XLOSCheck::IDC_SOURCE_X)->count(), 40);
    EXPECT_EQ(dialog.List(XLOSCheck::IDC_DEST_Y)->count(), 97);
    EXPECT_EQ(dialog.List(XLOSCheck::IDC_DEST_Y)->itemText(96), "96");
    EXPECT_TRUE(dialog.Timing()->text().endsWith(" seconds, Check_LOS_FOW() executed: 1234 times"))
        << dialog.Timing()->text().toStdString();
    // Only the destination lists are moved: indices 7 and 3 become destX and destY. The untouched
    // source stays at 0, the hex the dialog opens on.
    dialog.List(XLOSCheck::IDC_DEST_X)->setCurrentIndex(7);
    dialog.List(XLOSCheck::IDC_DEST_Y)->setCurrentIndex(3);
    dialog.OnOK();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.sourceX, 0);
    EXPECT_EQ(dialog.destX, 7);
    EXPECT_EQ(dialog.destY, 3);
}

} // namespace
} // namespace gh
