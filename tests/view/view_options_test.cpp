// The display options as the view's first update reads them from Configuration.ini: "Yes" and
// "No" exactly, any other text leaves the preset, a missing key gives its default.

#include <QTextBlock>
#include <QTextEdit>
#include <gtest/gtest.h>

#include "view/view_fixture.h"

namespace gh {
namespace {

using test::ViewFixture;

struct OptionCase {
    const char* key;
    // The key is left out of the options, so the view must fall back to its default.
    const char* value;  // nullptr: the key is missing
    int expected;
};
// Lets GoogleTest print a failing case as its key and value.
std::ostream& operator<<(std::ostream& out, const OptionCase& c)
{
    return out << c.key << "=" << (c.value ? c.value : "(missing)");
}

// Maps each Configuration.ini key to the field it sets, some on the view and others in the
// interface state; an unlisted key fails the test and gives -1, which no case expects.
int Option_Of(CQARVView& v, const std::string& key)
{
    const InterfaceState& ui = v.game().ui;
    if (key == "Objectives") return ui.optObjectives;
    if (key == "SoundBackground") return v.optSoundBackground;
    if (key == "ScenarioDifficulty") return v.game().ui.difficulty;
    if (key == "CoveredArc") return ui.optCoveredArc;
    if (key == "ExitHex") return ui.optExitHexes;
    if (key == "FireRange") return ui.optFireRange;
    if (key == "LOSTool") return ui.optLosTool;
    if (key == "FireInterruption") return ui.optFireInterruption;
    if (key == "DisplayRoutTool") return ui.optRoutTool;
    if (key == "DisplayMarkers") return ui.optMarkers;
    if (key == "SoundFX") return ui.optSoundFx;
    if (key == "HexDot") return ui.optHexDot;
    if (key == "TextLabels") return ui.optTextLabels;
    if (key == "ColorUnitControlPanel") return v.optColorUnitPanel;
    if (key == "ColorLogWindow") return v.optColorLog;
    if (key == "Windowed") return v.optWindowed;
    ADD_FAILURE() << key;
    return -1;
}

class DisplayOption : public testing::TestWithParam<OptionCase> {};

// The key is added to the windowed options or left out; the fixture's constructor runs the first
// update that reads them.
TEST_P(DisplayOption, IsReadAsTheGameExpects)
{
    const OptionCase& c = GetParam();
    std::map<std::string, std::string> options = test::Windowed(1280, 1024);
    if (c.value) options[c.key] = c.value;
    ViewFixture f(options);
    EXPECT_EQ(Option_Of(*f.view, c.key), c.expected);
}

// Cases such as "yes" for CoveredArc and "YES" for DisplayMarkers give 0, while "Maybe" for
// ExitHex gives 1, because other text keeps the preset; "7" for ScenarioDifficulty keeps 1.
INSTANTIATE_TEST_SUITE_P(
    MainView, DisplayOption,
    testing::Values(
        // Missing keys: the defaults.
        OptionCase{"Objectives", nullptr, 1}, OptionCase{"SoundBackground", nullptr, 0},
        OptionCase{"ScenarioDifficulty", nullptr, 1}, OptionCase{"CoveredArc", nullptr, 1},
        OptionCase{"SoundFX", nullptr, 0}, OptionCase{"HexDot", nullptr, 0},
        OptionCase{"ColorLogWindow", nullptr, 1},
        // Exactly "Yes" and "No".
        OptionCase{"HexDot", "Yes", 1}, OptionCase{"TextLabels", "No", 0},
        OptionCase{"ScenarioDifficulty", "3", 3},
        // Other text leaves the preset: off for covered arcs, on for exit hexes.
        OptionCase{"CoveredArc", "yes", 0}, OptionCase{"ExitHex", "Maybe", 1},
        OptionCase{"DisplayMarkers", "YES", 0}, OptionCase{"ScenarioDifficulty", "7", 1},
        // Only three characters are read.
        OptionCase{"FireRange", "Yesterday", 1}, OptionCase{"Windowed", "Yes, please", 1}),
    [](const testing::TestParamInfo<OptionCase>& info) {
        // HexDot, ScenarioDifficulty and other keys appear more than once, so the case index keeps
        // test names unique; a missing key's name ends in "Missing".
        return std::string(info.param.key) + "_" +
               (info.param.value ? std::to_string(info.index) : "Missing");
    });

// Hexes (2, 9) and (5, 9) share the last marked row 9, and column 2 wins over 5; (7, 3) lies in an
// earlier row and is passed over.
TEST(MainView, SelectMovingStackHexTakesTheLastMarkedRowsFirstColumn)
{
    ViewFixture f(test::Windowed(1280, 1024));
    f.doc->hex(7, 3).moveMark = 1;
    f.doc->hex(2, 9).moveMark = 1;
    f.doc->hex(5, 9).moveMark = 1;
    f.view->Select_Moving_Stack_Hex();
    EXPECT_EQ(f.view->game().ui.selectedHex, (HexPair{2, 9}));
    // Choosing the hex also turns on the area display.
    EXPECT_EQ(f.doc->areaDisplay, 1);
}

TEST(MainView, SelectMovingStackHexWithoutMarksChangesNothing)
{
    ViewFixture f(test::Windowed(1280, 1024));
    f.view->game().ui.selectedHex = {4, 4};
    f.view->Select_Moving_Stack_Hex();
    EXPECT_EQ(f.view->game().ui.selectedHex, (HexPair{4, 4}));
    // With no marked hex neither the selection nor the area display is touched.
    EXPECT_EQ(f.doc->areaDisplay, 0);
}

TEST(MainView, LogLinesTakeTheirColourOnlyWhileTheOptionIsOn)
{
    ViewFixture f(test::Windowed(1280, 1024));
    CQARVView& v = *f.view;
    auto colour_of_last_line = [&] {
        // The last block is the empty one after the final newline, so previous() is the last
        // written line; the cursor at its end reads the format of its last character.
        QTextCursor cursor(v.logEdit->document()->lastBlock().previous());
        cursor.movePosition(QTextCursor::EndOfBlock);
        return cursor.charFormat().foreground().color();
    };
    v.Log_Write_Color("eliminated", LogColour{255, 0, 0});
    EXPECT_EQ(colour_of_last_line(), QColor(255, 0, 0));
    // With the option off the same call writes in white, but the text itself is logged the same
    // way.
    v.optColorLog = 0;
    v.Log_Write_Color("eliminated", LogColour{255, 0, 0});
    EXPECT_EQ(colour_of_last_line(), QColor(255, 255, 255));
    EXPECT_EQ(v.logEdit->toPlainText().toStdString(), "eliminated\neliminated\n");
    // Clearing empties the log, so only "one" remains.
    v.Log_Clear();
    v.Log_Write("one");
    EXPECT_EQ(v.logEdit->toPlainText().toStdString(), "one\n");
}

TEST(MainView, YesNoQuestionsAndMessagesGoThroughTheMessageBoxes)
{
    ViewFixture f(test::Windowed(1280, 1024));
    // The recorder answers the yes/no boxes in queue order: the first question gets yes, the
    // second no.
    f.boxes.yesNoAnswers = {true, false};
    EXPECT_TRUE(f.view->Ask_Yes_No("Target the AFV ?"));
    EXPECT_FALSE(f.view->Ask_Yes_No("Target the AFV ?"));
    f.view->Message_Box("Target Outside of Maximum Range");
    // The two questions and the plain message each record one box.
    ASSERT_EQ(f.boxes.boxes.size(), 3u);
    EXPECT_EQ(f.boxes.boxes[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(f.boxes.boxes[2].text, "Target Outside of Maximum Range");
    EXPECT_EQ(f.boxes.boxes[2].buttons, MessageButtons::Ok);
}

} // namespace
} // namespace gh
