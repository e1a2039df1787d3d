// The multi-select tree: plain clicks select one line, Ctrl+clicks add or take out a line and
// move the caret, every release runs the selection check, and the colour entries of lines.

#include <functional>

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include "view/multi_tree_ctrl.h"

namespace gh {
namespace {

// A root with three lines under it, shown and expanded; as on the panel, the tree's one column is
// as wide as its longest line, which leaves most of each row blank.
struct TreeFixture {
    // The fixture owns the tree, and the tree owns every item built with it as the parent. Each
    // case builds a fresh fixture, so selections and counts never carry over.
    CMultiTreeCtrl tree;
    // The code 30000 set below keeps the root apart from the lines' codes 0, 1 and 2 in the
    // recorded checks.
    QTreeWidgetItem* root = new QTreeWidgetItem(&tree, QStringList{"HEX: [ 1, 1 ]"});
    QTreeWidgetItem* lines[3];
    // Counts the calls of onSelectionCheck. checkedCodes holds Selected_Codes at each call in
    // order, so checkedCodes[1] is the state after the second release.
    int checks = 0;
    std::vector<std::vector<int32_t>> checkedCodes;

    TreeFixture()
    {
        root->setData(0, CMultiTreeCtrl::CODE_ROLE, 30000);
        for (int i = 0; i < 3; ++i) {
            lines[i] = new QTreeWidgetItem(root, QStringList{QString("line %1").arg(i)});
            lines[i]->setData(0, CMultiTreeCtrl::CODE_ROLE, i);
        }
        root->setExpanded(true);
        tree.setHeaderHidden(true);
        // With the last section not stretched and sized to contents, column 0 ends at the longest
        // text. A point further right in a row then hits no item, which is what Click_Right_Of
        // relies on.
        tree.header()->setStretchLastSection(false);
        tree.header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
        tree.resize(300, 200);
        tree.show();
        // Hooked after show(), so only the clicks the tests send are recorded.
        tree.onSelectionCheck = [this](CMultiTreeCtrl& t) {
            ++checks;
            checkedCodes.push_back(t.Selected_Codes());
        };
    }

    void Send(QEvent::Type type, QPoint at, Qt::KeyboardModifiers modifiers)
    {
        // A press carries LeftButton as both button and held. A move carries no button but
        // LeftButton held, as in a drag. A release carries LeftButton with nothing held.
        const bool move = type == QEvent::MouseMove;
        QMouseEvent event(type, QPointF(at), tree.viewport()->mapToGlobal(QPointF(at)),
                          move ? Qt::NoButton : Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, modifiers);
        // The event goes to the viewport, which gets the mouse input of an item view, with
        // coordinates in the viewport's pixels.
        QApplication::sendEvent(tree.viewport(), &event);
    }
    // A press on the line, dragged over the given lines with the button held, let go on the last.
    void Drag(QTreeWidgetItem* from, std::vector<QTreeWidgetItem*> over, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // over must not be empty: the release is sent at over.back().
        Send(QEvent::MouseButtonPress, tree.visualItemRect(from).center(), modifiers);
        for (QTreeWidgetItem* item : over) Send(QEvent::MouseMove, tree.visualItemRect(item).center(), modifiers);
        Send(QEvent::MouseButtonRelease, tree.visualItemRect(over.back()).center(), modifiers);
    }
    // A click on the blank part of the line's row, right of its text.
    void Click_Right_Of(QTreeWidgetItem* item)
    {
        const QRect text = tree.visualItemRect(item);
        // A 40 pixel margin puts the click point, 20 pixels from the viewport's right edge, at
        // least 20 pixels right of the line's text.
        ASSERT_LT(text.right() + 40, tree.viewport()->width());
        const QPoint at(tree.viewport()->width() - 20, text.center().y());
        ASSERT_EQ(tree.itemAt(at), nullptr) << "the point lies beside the text";
        Send(QEvent::MouseButtonPress, at, Qt::NoModifier);
        Send(QEvent::MouseButtonRelease, at, Qt::NoModifier);
    }
    void Click(QTreeWidgetItem* item, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const QPoint at = tree.visualItemRect(item).center();
        Send(QEvent::MouseButtonPress, at, modifiers);
        Send(QEvent::MouseButtonRelease, at, modifiers);
    }
    void Click_Beside_Every_Line()
    {
        // Five pixels from the left and three from the bottom of a 200 pixel tall tree lies below
        // the four rows, on no line.
        const QPoint at(5, tree.viewport()->height() - 3);
        Send(QEvent::MouseButtonPress, at, Qt::NoModifier);
        Send(QEvent::MouseButtonRelease, at, Qt::NoModifier);
    }
    std::vector<bool> Marks() const
    {
        return {root->isSelected(), lines[0]->isSelected(), lines[1]->isSelected(), lines[2]->isSelected()};
    }
};

TEST(MultiTreeCtrl, PlainAndCtrlClicks)
{
    TreeFixture f;

    f.Click(f.lines[0]);
    EXPECT_EQ(f.Marks(), (std::vector<bool>{false, true, false, false}));

    f.Click(f.lines[2], Qt::ControlModifier);
    EXPECT_EQ(f.Marks(), (std::vector<bool>{false, true, false, true})) << "a Ctrl+click adds the line";
    EXPECT_EQ(f.tree.currentItem(), f.lines[2]) << "and moves the caret there";
    EXPECT_EQ(f.tree.ctrlClick, 0);

    f.Click(f.lines[0], Qt::ControlModifier);
    EXPECT_EQ(f.Marks(), (std::vector<bool>{false, false, false, true})) << "a Ctrl+click takes a line out";
    f.Click(f.lines[1], Qt::ControlModifier);
    f.Click(f.lines[1], Qt::ControlModifier);
    EXPECT_EQ(f.Marks(), (std::vector<bool>{false, false, false, true})) << "two Ctrl+clicks leave it as it was";

    f.Click(f.root, Qt::ControlModifier);
    f.Click(f.lines[1]);
    EXPECT_EQ(f.Marks(), (std::vector<bool>{false, false, true, false})) << "a plain click selects one line";

    f.Click_Beside_Every_Line();
    EXPECT_EQ(f.Marks(), (std::vector<bool>{false, false, true, false})) << "a click beside the lines clears nothing";

    EXPECT_EQ(f.checks, 8) << "every release runs the selection check";
    EXPECT_EQ(f.checkedCodes[1], (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(f.checkedCodes[5], (std::vector<int32_t>{30000, 2}));
}

// Only a Ctrl+click adds lines: a plain press leaves exactly the pressed line selected, dragged
// over other lines or pressed beside its text.
TEST(MultiTreeCtrl, APlainPressSelectsExactlyThePressedLine)
{
    struct Case {
        const char* what;
        std::function<void(TreeFixture&)> press;
        std::vector<bool> marks;
        std::vector<int32_t> checked;
    };
    const Case cases[] = {
        {"dragged down over the other lines", [](TreeFixture& f) { f.Drag(f.lines[0], {f.lines[1], f.lines[2]}); },
         {false, true, false, false}, {0}},
        {"dragged up onto the root", [](TreeFixture& f) { f.Drag(f.lines[2], {f.lines[1], f.root}); },
         {false, false, false, true}, {2}},
        {"beside the text", [](TreeFixture& f) { f.Click_Right_Of(f.lines[1]); }, {false, false, true, false}, {1}},
        {"beside the root's text", [](TreeFixture& f) { f.Click_Right_Of(f.root); }, {true, false, false, false},
         {30000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TreeFixture f;
        f.Click(f.lines[0], Qt::ControlModifier);
        f.Click(f.lines[2], Qt::ControlModifier);
        ASSERT_EQ(f.Marks(), (std::vector<bool>{false, true, false, true}));

        c.press(f);
        EXPECT_EQ(f.Marks(), c.marks);
        // back() is the check run by the press's own release.
        EXPECT_EQ(f.checkedCodes.back(), c.checked) << "the release's check acts on that line alone";
    }

    // A Ctrl+press dragged over lines adds only the line it is let go on.
    TreeFixture f;
    f.Click(f.lines[0]);
    f.Drag(f.lines[0], {f.lines[1], f.lines[2]}, Qt::ControlModifier);
    EXPECT_EQ(f.Marks(), (std::vector<bool>{false, true, false, true}));
}

TEST(MultiTreeCtrl, SetBranchSelectedCoversDescendantsAndFollowingSiblings)
{
    TreeFixture f;
    // A second top-level item after the root shows how far Set_Branch_Selected reaches along
    // siblings.
    auto* later = new QTreeWidgetItem(&f.tree, QStringList{"second root"});
    for (QTreeWidgetItem* item : {f.root, f.lines[0], f.lines[1], f.lines[2], later}) item->setSelected(true);

    f.tree.Set_Branch_Selected(f.lines[1], false);
    EXPECT_EQ(f.Marks(), (std::vector<bool>{true, true, false, false}));
    EXPECT_TRUE(later->isSelected()) << "a sibling of the parent is not a following sibling";

    // Starting at the root clears its three lines and the following top-level item.
    f.tree.Set_Branch_Selected(f.root, false);
    EXPECT_EQ(f.Marks(), (std::vector<bool>{false, false, false, false}));
    EXPECT_FALSE(later->isSelected());
}

TEST(MultiTreeCtrl, ColourEntriesAndHowALineIsDrawn)
{
    TreeFixture f;
    // The bold font is set on the item itself, and the look built from a colour entry below keeps
    // it.
    QFont bold = f.lines[0]->font(0);
    bold.setBold(true);
    f.lines[0]->setFont(0, bold);

    EXPECT_EQ(f.tree.Line_Look(f.lines[0]), std::nullopt) << "no entry: the standard look";

    // COLORREF keeps blue, green and red in that order from the high byte down, so 0x0000FF is red
    // and 0x00FF00 is green.
    f.tree.Set_Item_Color(f.lines[0], 0x0000FFu);  // red as a COLORREF
    auto look = f.tree.Line_Look(f.lines[0]);
    ASSERT_TRUE(look);
    EXPECT_EQ(look->text, QColor(255, 0, 0));
    EXPECT_EQ(look->font.weight(), QFont::Bold);
    EXPECT_EQ(look->font.family(), f.tree.font().family()) << "no face name: the tree's font";

    f.tree.Set_Item_Font(f.lines[1], "Serif");
    f.tree.Set_Item_Color(f.lines[1], 0x00FF00u);
    look = f.tree.Line_Look(f.lines[1]);
    ASSERT_TRUE(look);
    EXPECT_EQ(look->text, QColor(0, 255, 0));
    EXPECT_EQ(look->font.family(), "Serif") << "a new colour keeps the line's font";
    EXPECT_NE(look->font.weight(), QFont::Bold);

    // The special value yields the application palette's WindowText colour rather than a fixed
    // colour.
    f.tree.Set_Item_Color(f.lines[2], CMultiTreeCtrl::SYSTEM_TEXT_COLOUR);
    EXPECT_EQ(f.tree.Line_Look(f.lines[2])->text, QApplication::palette().color(QPalette::WindowText));

    // A selected line keeps the standard highlight, with the focus and without it.
    f.lines[0]->setSelected(true);
    // The no-focus case is checked first. The focus case runs only when the window system really
    // grants focus, so it cannot fail where activation is refused.
    ASSERT_FALSE(f.tree.hasFocus());
    EXPECT_EQ(f.tree.Line_Look(f.lines[0]), std::nullopt) << "no focus";
    f.tree.activateWindow();
    f.tree.setFocus();
    if (f.tree.hasFocus()) {
        EXPECT_EQ(f.tree.Line_Look(f.lines[0]), std::nullopt);
    }
    f.lines[0]->setSelected(false);
    EXPECT_TRUE(f.tree.Line_Look(f.lines[0])) << "unselected: its entry's colour";

    // The entries go with their lines.
    f.tree.clear();
    auto* fresh = new QTreeWidgetItem(&f.tree, QStringList{"fresh"});
    EXPECT_EQ(f.tree.Item_Color(fresh), std::nullopt);
}

} // namespace
} // namespace gh
