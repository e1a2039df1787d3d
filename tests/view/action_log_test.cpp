// The action log: lines with their colours, the option that whitens them, the computer's
// silent Administrative segments, line breaks inside a line, and clearing.

#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <gtest/gtest.h>

#include "view/view_fixture.h"

namespace gh {
namespace {

struct LogLine {
    QString text;
    QColor colour;
    bool operator==(const LogLine&) const = default;
};
std::ostream& operator<<(std::ostream& out, const LogLine& l) { return out << l.text.toStdString() << " " << l.colour.name().toStdString(); }

// Reads the log back block by block, each block as a line with its text and the foreground colour
// of its first fragment, so a test can compare both at once.
std::vector<LogLine> Lines(QTextEdit* edit)
{
    std::vector<LogLine> lines;
    for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next()) {
        // Each written line ends in a line break, which leaves one empty block at the end;
        // skipping it makes one written line come back as one line, not two.
        if (!block.next().isValid() && block.text().isEmpty()) break;  // after the last line break
        // An empty line has no fragment to read, so its colour comes from the block's own
        // character format, as for the {"", WHITE} line below.
        const QColor colour = block.begin().atEnd() ? block.charFormat().foreground().color()
                                                    : block.begin().fragment().charFormat().foreground().color();
        lines.push_back({block.text(), colour});
    }
    return lines;
}

const QColor WHITE(255, 255, 255), RED(255, 0, 0);

TEST(ActionLog, WritesLinesInTheirColoursAndClears)
{
    test::ViewFixture f({});
    CQARVView& v = *f.view;
    // With the colour option on, a red line keeps its red.
    v.optColorLog = 1;
    v.Log_Write("Fire at HEX [ 3, 4 ]");
    v.Log_Write("");
    v.Log_Write_Color("SQUAD eliminated", LogColour{255, 0, 0});
    EXPECT_EQ(Lines(v.logEdit), (std::vector<LogLine>{{"Fire at HEX [ 3, 4 ]", WHITE}, {"", WHITE},
                                                      {"SQUAD eliminated", RED}}));
    // Every line, the empty one too, ends in "\n", so the empty line shows up as "\n\n".
    EXPECT_EQ(v.Log_Get_Text(), "Fire at HEX [ 3, 4 ]\n\nSQUAD eliminated\n");

    v.Log_Clear();
    EXPECT_EQ(v.Log_Get_Text(), "");
    v.Log_Write("one");
    EXPECT_EQ(Lines(v.logEdit), (std::vector<LogLine>{{"one", WHITE}}));
    // After a clear, a new line is shown from the top.
    EXPECT_EQ(v.logEdit->verticalScrollBar()->value(), 0);
}

TEST(ActionLog, WithoutTheColourOptionEveryLineIsWhite)
{
    test::ViewFixture f({});
    f.view->optColorLog = 0;
    f.view->Log_Write_Color("SQUAD eliminated", LogColour{255, 0, 0});
    EXPECT_EQ(Lines(f.view->logEdit), (std::vector<LogLine>{{"SQUAD eliminated", WHITE}}));
}

TEST(ActionLog, ALineWithLineBreaksBecomesSeveralLines)
{
    test::ViewFixture f({});
    f.view->Log_Write("first\r\nsecond");
    // The "\r\n" splits the text into two blocks, and the closing line break adds the third, empty
    // one.
    EXPECT_EQ(f.view->logEdit->document()->blockCount(), 3) << "two lines and the empty one after";
    EXPECT_EQ(f.view->Log_Get_Text(), "first\nsecond\n");
}

TEST(ActionLog, TheComputersAdministrativeSegmentsAreNotReported)
{
    struct Case { const char* what; Segment segment; bool computerActs; bool written; };
    const Case cases[] = {
        {"the computer rallies", SEG_ADMIN_1B, true, false},
        {"the computer rallies in turn's second half", SEG_ADMIN_2A, true, false},
        {"a person rallies", SEG_ADMIN_1A, false, true},
        {"the computer fires", SEG_FIRE_1, true, true},
    };
    for (const Case& c : cases) {
        test::ViewFixture f({});
        CQARVDoc& d = *f.doc;
        d.segment = c.segment;
        d.scenario.sideA = NAT_GERMAN;
        d.scenario.sideB = NAT_BRITISH;
        d.phasingSide = NAT_BRITISH;
        d.controllerA = CTRL_HUMAN;
        // The British, side B, are phasing, so side B's controller decides whether the computer is
        // the one acting.
        d.controllerB = c.computerActs ? CTRL_COMPUTER : CTRL_HUMAN;
        f.view->Log_Write("Rally");
        f.view->Log_Write_Color("Rally", LogColour{255, 0, 0});
        // Both the plain and the coloured write are dropped together, or both kept.
        EXPECT_EQ(f.view->Log_Get_Text(), c.written ? "Rally\nRally\n" : "") << c.what;
    }
}

} // namespace
} // namespace gh
