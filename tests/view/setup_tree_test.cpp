// The set-up tree on a shipped scenario: the lines of the side setting up, the pick of a line
// for the placement click (and the pointer that shows it), and the tree after a placement.

#include <algorithm>
#include <filesystem>
#include <functional>

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "dialogs/modal_script.h"
#include "dialogs/player_configuration_dialog.h"
#include "dialogs/scenario_manager.h"
#include "dialogs/skin_button.h"
#include "platform/ui_picture_files.h"
#include "platform/ui_pictures.h"
#include "rules/selection/selection.h"
#include "session/map_left_click.h"
#include "session/save_game.h"
#include "state/scenario_file.h"
#include "state/segment_table.h"
#include "view/command_ids.h"
#include "view/multi_tree_ctrl.h"
#include "view/new_game_answers.h"
#include "view/view_fixture.h"
#include "support/build_paths.h"

namespace gh {
namespace {

namespace fs = std::filesystem;
using test::ViewFixture;

const std::string FIRST_LIGHT =
    (fs::path(GRIMHOLLOW_RUNTIME_DIR) / "Scenarios" / "First Light at Hollin Cross.scn").string();

// The tree's lines, children indented under their parent, bold ones marked.
std::vector<std::string> Tree_Lines(QTreeWidget& tree)
{
    std::vector<std::string> out;
    std::function<void(QTreeWidgetItem*, std::string)> walk = [&](QTreeWidgetItem* item, std::string indent) {
        out.push_back(indent + item->text(0).toStdString() + (item->font(0).bold() ? " [b]" : ""));
        for (int i = 0; i < item->childCount(); ++i) walk(item->child(i), indent + "  ");
    };
    for (int i = 0; i < tree.topLevelItemCount(); ++i) walk(tree.topLevelItem(i), "");
    return out;
}

struct SetupTreeFixture : ViewFixture {
    SetupTreeFixture() : ViewFixture({{"Windowed", "Yes"}, {"Sizex", "1280"}, {"Sizey", "1024"}})
    {
        EXPECT_TRUE(Load_Scenario_File(view->game(), FIRST_LIGHT));
        doc->controllerA = CTRL_HUMAN;
        doc->controllerB = CTRL_HUMAN;
        doc->turn = 0;
        doc->segment = SEG_SETUP_A;
        doc->phasingSide = doc->scenario.sideA;
    }
    QTreeWidget& tree() { return *view->setupTree; }
    std::vector<std::string> Lines() { return Tree_Lines(tree()); }
};

const std::vector<std::string> GERMANS_TO_PLACE = {
    "  [GE] SQUAD: 1st Line   ID#: 0  < EXP: Average >  < GE Zone 1 >",
    "    [GE] SW: LIGHT MG",
    "  [GE] SQUAD: 1st Line   ID#: 1  < EXP: Average >  < GE Zone 1 >",
    "    [GE] SW: LIGHT MG",
    "  [GE] SQUAD: 1st Line   ID#: 2  < EXP: Average >  < GE Zone 1 >",
    "  [GE] SQUAD: 1st Line   ID#: 3  < EXP: Average >  < GE Zone 1 >",
    "  [GE] HALF-SQUAD: 2nd Line   ID#: 4  < EXP: Average >  < GE Zone 1 >",
    "    [GE] SW: MEDIUM MG",
    "  [GE] HALF-SQUAD: 2nd Line   ID#: 5  < EXP: Average >  < GE Zone 1 >",
    "  [GE] LEADER: Sergeant C   ID#: 6  < EXP: Average >  < GE Zone 1 >",
    "  [GE] LEADER: Corporal D*   ID#: 7  < EXP: Average >  < GE Zone 1 >",
};

std::vector<std::string> With_Root(std::vector<std::string> pieces)
{
    pieces.insert(pieces.begin(), "Turn 1 [b]");
    return pieces;
}

// The first hex of the given zone that asks for no deployment roll.
HexPair Zone_Hex(const CQARVDoc& doc, int zone)
{
    for (int y = 0; y < MAP_ROWS; ++y)
        for (int x = 0; x < MAP_COLUMNS; ++x)
            if (doc.hex(x, y).setupZone == zone && doc.hex(x, y).onMap && doc.hex(x, y).entryRoll != HEX_DEPLOY_ROLL)
                return {x, y};
    return {NONE, NONE};
}

TEST(SetupTree, ListsThePiecesOfTheSideSettingUp)
{
    SetupTreeFixture f;
    f.view->Fill_Setup_Tree();

    EXPECT_EQ(f.Lines(), With_Root(GERMANS_TO_PLACE));
    QTreeWidgetItem* root = f.tree().topLevelItem(0);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->data(0, CMultiTreeCtrl::CODE_ROLE).toInt(), 30000);
    EXPECT_TRUE(root->isExpanded());
    EXPECT_EQ(root->child(1)->data(0, CMultiTreeCtrl::CODE_ROLE).toInt(), 1);
    EXPECT_EQ(root->child(0)->child(0)->data(0, CMultiTreeCtrl::CODE_ROLE).toInt(), 2000 + f.doc->units[0].supportWeapon);
}

TEST(SetupTree, StaysEmptyForTheComputerOrOutsideThePlacingSegments)
{
    SetupTreeFixture f;
    f.doc->controllerA = CTRL_COMPUTER;
    f.view->Fill_Setup_Tree();
    EXPECT_EQ(f.tree().topLevelItemCount(), 0);

    f.doc->controllerA = CTRL_HUMAN;
    f.doc->segment = SEG_SETUP_A;
    f.view->Refresh_Setup_Tree();
    EXPECT_EQ(f.Lines(), With_Root(GERMANS_TO_PLACE));
    EXPECT_FALSE(f.tree().isHidden());
    EXPECT_FALSE(f.view->buttonRemoveUnit->isHidden());
    f.doc->segment = SEG_FIRE_1;
    f.view->Refresh_Setup_Tree();
    EXPECT_EQ(f.tree().topLevelItemCount(), 0);
    EXPECT_TRUE(f.tree().isHidden());
    EXPECT_TRUE(f.view->buttonRemoveUnit->isHidden());
}

TEST(SetupTree, PickedUnitIsPlacedByTheNextClickAndCanBeTakenOffAgain)
{
    SetupTreeFixture f;
    f.view->Fill_Setup_Tree();
    QTreeWidgetItem* root = f.tree().topLevelItem(0);
    ASSERT_NE(root, nullptr);

    f.tree().setCurrentItem(root);  // the root picks nothing
    EXPECT_EQ(f.doc->placingUnit, 0);
    f.tree().setCurrentItem(root->child(0));
    EXPECT_EQ(f.doc->placingUnit, 1);
    EXPECT_EQ(f.doc->pickedNumber, 0);
    EXPECT_EQ(f.doc->pickedZone, ZONE_GE);
    EXPECT_TRUE(root->child(0)->font(0).bold());

    const HexPair hex = Zone_Hex(*f.doc, ZONE_GE);
    ASSERT_NE(hex.x, NONE);
    f.view->game().ui.targetHex = hex;
    Map_Left_Click(f.view->game(), false);

    EXPECT_TRUE(f.boxes.Texts().empty());
    EXPECT_EQ(f.doc->placingUnit, 0);
    std::vector<std::string> afterPlacement(GERMANS_TO_PLACE.begin() + 2, GERMANS_TO_PLACE.end());
    afterPlacement.push_back("  [GE] SQUAD: 1st Line   ID#: 0  < EXP: Average >  < GE Zone 1 >  < HEX: " +
                             std::to_string(hex.x) + ", " + std::to_string(hex.y) + " > [b]");
    afterPlacement.push_back("    [GE] SW: LIGHT MG [b]");
    EXPECT_EQ(f.Lines(), With_Root(afterPlacement));

    QTreeWidgetItem* placed = f.tree().topLevelItem(0)->child(7);
    f.tree().setCurrentItem(placed);
    f.view->OnRemoveUnit();
    EXPECT_EQ(f.Lines(), With_Root(GERMANS_TO_PLACE));
    EXPECT_EQ(f.doc->hex(hex.x, hex.y).units[0], NONE);

    f.tree().setCurrentItem(f.tree().topLevelItem(0)->child(1));
    f.view->OnRemoveUnit();
    EXPECT_EQ(f.boxes.Texts(), std::vector<std::string>{"This UNIT is not on the map!"});
}

// A new game between two people (First Light unless named), started from the scenario manager
// in a shown window of the given size, worked with the mouse and the keys only.
struct SetupTreeByHand : ViewFixture {
    test::ModalScript script;
    explicit SetupTreeByHand(const QString& scenario = "First Light at Hollin Cross", int width = 1280,
                             int height = 1024)
        : ViewFixture({{"Windowed", "Yes"}, {"Sizex", std::to_string(width)}, {"Sizey", std::to_string(height)}}),
          script(test::New_Game_Answers(scenario))
    {
        fs::copy(fs::path(GRIMHOLLOW_RUNTIME_DIR) / "Scenarios", fs::path(folder.Path_String()) / "Scenarios",
                 fs::copy_options::recursive);
        view->resize(view->screenSize);
        view->show();
        view->Start_Session();
        QApplication::processEvents();
        EXPECT_EQ(doc->segment, SEG_SETUP_A);
        EXPECT_EQ(doc->controllerA, CTRL_HUMAN);
    }
    QTreeWidget& tree() { return *view->setupTree; }
    // Clicks the line of the piece with the item code.
    void Click_Line(int32_t code)
    {
        QTreeWidgetItem* line = Line_Of(code);
        ASSERT_NE(line, nullptr) << code;
        tree().scrollToItem(line);
        QTest::mouseClick(tree().viewport(), Qt::LeftButton, {}, tree().visualItemRect(line).center());
        QApplication::processEvents();
    }
    QTreeWidgetItem* Line_Of(int32_t code)
    {
        QTreeWidgetItem* root = tree().topLevelItem(0);
        for (int i = 0; root && i < root->childCount(); ++i)
            if (root->child(i)->data(0, CMultiTreeCtrl::CODE_ROLE).toInt() == code) return root->child(i);
        return nullptr;
    }
    // Clicks the middle of the hex's cell in the map window.
    void Click_Hex(HexPair hex)
    {
        const HexRecord& record = doc->hex(hex.x, hex.y);
        ASSERT_TRUE(record.onScreen) << hex.x << ", " << hex.y;
        const QPoint at(record.screenX + 31, record.screenY + 35);
        QTest::mouseMove(view.get(), at);
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, at);
        QApplication::processEvents();
    }
    void Press(Qt::Key key)
    {
        QTest::keyClick(view.get(), key);
        QApplication::processEvents();
    }
    // The player scrolls the map with the arrow keys, a step a tick of the scrolling timer, until
    // the zone's first hex (rows top to bottom) stands near the top left of the map window or the
    // map goes no further.
    void Scroll_To_Zone(int zone)
    {
        HexPair first{NONE, NONE};
        for (int y = 0; y < MAP_ROWS && first.x == NONE; ++y)
            for (int x = 0; x < MAP_COLUMNS && first.x == NONE; ++x)
                if (doc->hex(x, y).setupZone == zone && doc->hex(x, y).onMap) first = {x, y};
        ASSERT_NE(first.x, NONE) << "zone " << zone;
        for (int step = 0; step < MAP_COLUMNS + MAP_ROWS; ++step) {
            const QPoint before(doc->scrollX, doc->scrollY);
            if (doc->scrollY < first.y - 2) Arrow(Qt::Key_Down);
            if (doc->scrollX < first.x - 2) Arrow(Qt::Key_Right);
            if (QPoint(doc->scrollX, doc->scrollY) == before) break;
        }
    }
    void Arrow(Qt::Key key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(view.get(), &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(view.get(), &release);
        view->OnTimer(1);
        QApplication::processEvents();
    }
    // The line's row shows wholly inside the tree, above its scroll bar (a long line runs on
    // sideways, where the tree scrolls).
    bool Shown(QTreeWidgetItem* line)
    {
        const QRect row = line ? tree().visualItemRect(line) : QRect();
        return row.isValid() && row.top() >= 0 && row.bottom() <= tree().viewport()->rect().bottom();
    }
    // The line is the tree's current line and shows wholly.
    bool Current_And_Shown(QTreeWidgetItem* line) { return line && tree().currentItem() == line && Shown(line); }
};

// First Light's German zone hexes in the map window that ask for no deployment roll.
std::vector<HexPair> Zone_Hexes_In_View(const CQARVDoc& doc)
{
    std::vector<HexPair> hexes;
    for (int y = 0; y < MAP_ROWS; ++y)
        for (int x = 0; x < MAP_COLUMNS; ++x) {
            const HexRecord& hex = doc.hex(x, y);
            if (hex.setupZone == ZONE_GE && hex.onMap && hex.onScreen && hex.entryRoll != HEX_DEPLOY_ROLL)
                hexes.push_back({x, y});
        }
    return hexes;
}

// A piece placed with a click keeps its line in the set-up tree, now with its hex: the line
// stays the current one and in view (the tree lists the pieces still to place first), so the
// player sees where it went and R takes it back; the piece then waits among those to place and
// is placed again with a click on its line and one on the map.
TEST(SetupTree, APiecePlacedByAClickStaysInViewAndIsTakenBackAndPlacedAgainByClicks)
{
    SetupTreeByHand f;
    const std::vector<HexPair> hexes = Zone_Hexes_In_View(*f.doc);
    ASSERT_GE(hexes.size(), 2u);
    const std::string at = "  < HEX: " + std::to_string(hexes[0].x) + ", " + std::to_string(hexes[0].y) + " >";

    f.Click_Line(3);
    f.Click_Hex(hexes[0]);
    EXPECT_EQ(f.doc->hex(hexes[0].x, hexes[0].y).units[0], 3);
    QTreeWidgetItem* placed = f.Line_Of(3);
    ASSERT_NE(placed, nullptr) << "the placed piece left the tree";
    EXPECT_TRUE(placed->text(0).endsWith(QString::fromStdString(at))) << placed->text(0).toStdString();
    EXPECT_TRUE(f.Current_And_Shown(placed)) << "the placed piece's line is not the current line in view";

    f.Press(Qt::Key_R);
    EXPECT_EQ(f.doc->units[3].onMap, 0);
    EXPECT_EQ(f.doc->hex(hexes[0].x, hexes[0].y).units[0], NONE);
    ASSERT_NE(f.Line_Of(3), nullptr);
    EXPECT_FALSE(f.Line_Of(3)->text(0).contains("HEX")) << "the piece is not back among those to place";
    const QRect back = f.tree().visualItemRect(f.Line_Of(3));
    EXPECT_TRUE(back.top() >= 0 && back.bottom() <= f.tree().viewport()->rect().bottom()) << "its line is out of view";
    EXPECT_TRUE(f.boxes.Texts().empty());

    f.Click_Line(3);
    f.Click_Hex(hexes[1]);
    EXPECT_EQ(f.doc->hex(hexes[1].x, hexes[1].y).units[0], 3);
    EXPECT_TRUE(f.Current_And_Shown(f.Line_Of(3)));
    // Another piece placed after it: the current line follows the new one.
    f.Click_Line(0);
    f.Click_Hex(hexes[0]);
    EXPECT_EQ(f.doc->units[0].onMap, 1);
    EXPECT_TRUE(f.Current_And_Shown(f.Line_Of(0)));
    f.Press(Qt::Key_R);
    EXPECT_EQ(f.doc->units[0].onMap, 0);
    EXPECT_EQ(f.doc->units[3].onMap, 1) << "R took the other piece";
    // No line is current once the piece has gone back: R again takes nothing.
    f.Press(Qt::Key_R);
    EXPECT_EQ(f.doc->units[3].onMap, 1);
    EXPECT_TRUE(f.boxes.Texts().empty());
}

// The first hex of the zone in the map window that holds no piece and asks for no deployment roll.
HexPair Free_Zone_Hex_In_View(const CQARVDoc& doc, int zone)
{
    for (int y = 0; y < MAP_ROWS; ++y)
        for (int x = 0; x < MAP_COLUMNS; ++x) {
            const HexRecord& hex = doc.hex(x, y);
            if (hex.setupZone == zone && hex.onMap && hex.onScreen && hex.entryRoll != HEX_DEPLOY_ROLL &&
                hex.units[0] == NONE)
                return {x, y};
        }
    return {NONE, NONE};
}

// On a panel as wide as the lines to place, the first piece placed brings up the sideways scroll
// bar: its line, now bold and ending with its hex, is the longest. The bar comes up once the tree
// has laid the new lines out, after the placement brought the line into view at the foot of the
// list; the line (and its weapon's line under it) still shows wholly above the bar.
TEST(SetupTree, AFirstPlacedLineStaysWhollyAboveTheScrollBarItsLengthBringsUp)
{
    struct Case {
        QString scenario;
        int32_t piece;
        bool weapon;  // the piece carries a weapon, whose line follows its own
    };
    const Case cases[] = {{"First Light at Hollin Cross", 2, false},
                          {"First Light at Hollin Cross", 0, true},
                          {"The Brennmark Crossroads", 14, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenario.toStdString() + ", piece " + std::to_string(c.piece));
        SetupTreeByHand f(c.scenario, 1280, 960);
        ASSERT_FALSE(f.tree().horizontalScrollBar()->isVisible()) << "the lines to place are wider than the panel";
        f.Click_Line(c.piece);
        f.Scroll_To_Zone(f.doc->pickedZone);
        const HexPair hex = Free_Zone_Hex_In_View(*f.doc, f.doc->pickedZone);
        ASSERT_NE(hex.x, NONE);
        f.Click_Hex(hex);
        ASSERT_EQ(f.doc->hex(hex.x, hex.y).units[0], c.piece);

        QTreeWidgetItem* placed = f.Line_Of(c.piece);
        ASSERT_NE(placed, nullptr);
        QTreeWidgetItem* root = f.tree().topLevelItem(0);
        EXPECT_EQ(root->indexOfChild(placed), root->childCount() - 1) << "the placed line is not at the foot";
        ASSERT_EQ(placed->childCount(), c.weapon ? 1 : 0);
        EXPECT_TRUE(f.tree().horizontalScrollBar()->isVisible());
        EXPECT_TRUE(f.Current_And_Shown(placed))
            << "row " << f.tree().visualItemRect(placed).top() << ".." << f.tree().visualItemRect(placed).bottom()
            << ", tree shows 0.." << f.tree().viewport()->rect().bottom();
        if (c.weapon) {
            EXPECT_TRUE(f.Shown(placed->child(0))) << "its weapon's line is cut";
        }
    }
}

// A piece picked in the set-up tree of a game that End Scenario throws away is not waiting in
// the next game: the first click on the map in its set-up places nothing and refuses nothing.
TEST(SetupTree, APieceOfTheEndedGameIsNotPlacedByTheNextGamesClick)
{
    SetupTreeByHand f;
    f.Click_Line(3);
    ASSERT_EQ(f.doc->placingUnit, 1);
    f.boxes.yesNoAnswers = {true};
    f.view->OnCommand(cmd::END_SCENARIO);  // and the scenario manager starts First Light again
    QApplication::processEvents();
    ASSERT_EQ(f.doc->segment, SEG_SETUP_A);
    const std::vector<HexPair> hexes = Zone_Hexes_In_View(*f.doc);
    ASSERT_FALSE(hexes.empty());

    f.Click_Hex(hexes[0]);

    EXPECT_EQ(f.boxes.Texts(), std::vector<std::string>{"Are you sure you want to end this scenario ?"});
    EXPECT_EQ(f.doc->units[3].onMap, 0);
    EXPECT_EQ(f.doc->hex(hexes[0].x, hexes[0].y).units[0], NONE);
    EXPECT_EQ(f.doc->placingUnit, 0);
    EXPECT_EQ(f.doc->placingWeapon, 0);
}

// A game saved in the Germans' set-up after Quick Setup placed every piece opens again in that
// set-up: the tree lists the pieces placed in it, as before the save, and R takes one back.
TEST(SetupTree, ASaveAfterQuickSetupOpensInTheSameSetUpWithThePiecesToTakeBack)
{
    SetupTreeByHand f;
    f.Press(Qt::Key_K);
    for (int u = 0; u < 8; ++u) ASSERT_EQ(f.doc->units[u].onMap, 1) << u;
    const std::vector<std::string> placed = Tree_Lines(f.tree());
    ASSERT_EQ(placed.size(), 12u);
    const std::string path = f.folder.Path_String() + "/Save/quick.sav";
    ASSERT_TRUE(Save_Game_File(f.view->game(), path));

    f.view->End_Scenario();
    ASSERT_TRUE(f.view->Start_Saved_Game_File(QString::fromStdString(path)));
    QApplication::processEvents();

    EXPECT_EQ(f.doc->turn, 0);
    EXPECT_EQ(f.doc->segment, SEG_SETUP_A);
    EXPECT_EQ(f.doc->phasingSide, f.doc->scenario.sideA);
    EXPECT_TRUE(f.tree().isVisible());
    EXPECT_EQ(Tree_Lines(f.tree()), placed);
    const int hexX = f.doc->units[3].hexX;
    const int hexY = f.doc->units[3].hexY;
    f.Click_Line(3);
    f.Press(Qt::Key_R);
    EXPECT_EQ(f.doc->units[3].onMap, 0);
    EXPECT_EQ(f.doc->units[3].placedSegment, NONE);
    const auto& inHex = f.doc->hex(hexX, hexY).units;
    EXPECT_EQ(std::count(std::begin(inHex), std::end(inHex), 3), 0);
    EXPECT_TRUE(f.boxes.Texts().empty());
}

// Which of the game's two cursors the widget shows under the pointer ("map" or "place"), told
// by its hot spot and its picture.
std::string Shown_Cursor(const QWidget& widget, const QString& programDir)
{
    const QCursor shown = widget.cursor();
    const std::pair<const char*, ui::UiCursor> cursors[] = {{"map", ui::CURSOR_MAP}, {"place", ui::CURSOR_PLACE}};
    for (const auto& [name, cursor] : cursors) {
        const QCursor loaded = Load_Ui_Cursor(programDir, cursor);
        if (loaded.shape() != Qt::BitmapCursor) return std::string(cursor.file) + " does not load";
        if (shown.shape() == Qt::BitmapCursor && shown.hotSpot() == loaded.hotSpot() &&
            shown.pixmap().toImage() == loaded.pixmap().toImage())
            return name;
    }
    return "another cursor";
}

// The first line of a vehicle to place (item codes 5000 and up), or -1.
int32_t First_Vehicle_Line(QTreeWidget& tree)
{
    QTreeWidgetItem* root = tree.topLevelItem(0);
    for (int i = 0; root && i < root->childCount(); ++i)
        if (const int32_t code = root->child(i)->data(0, CMultiTreeCtrl::CODE_ROLE).toInt(); code >= 5000 && code < 9000)
            return code;
    return -1;
}

// A unit or vehicle picked in the set-up tree shows the place cursor, over the tree and the map,
// while it waits; its placement, the next segment or the end of the game bring the map cursor
// back. The tree's root picks nothing and leaves the map cursor.
TEST(SetupTree, APickShowsThePlaceCursorUntilItsWaitEnds)
{
    struct Case {
        const char* ending;
        QString scenario;
        bool vehicle;  // the first vehicle to place, or unit 3
        std::function<void(SetupTreeByHand&)> end;
    };
    const auto placement = [](SetupTreeByHand& f) {
        f.Scroll_To_Zone(f.doc->pickedZone);
        const HexPair hex = Free_Zone_Hex_In_View(*f.doc, f.doc->pickedZone);
        ASSERT_NE(hex.x, NONE);
        const int32_t unit = f.doc->placingUnit, picked = f.doc->pickedNumber;
        f.Click_Hex(hex);
        EXPECT_EQ(unit ? f.doc->hex(hex.x, hex.y).units[0] : f.doc->hex(hex.x, hex.y).afv, picked);
    };
    const auto nextSegment = [](SetupTreeByHand& f) {
        f.Press(Qt::Key_Space);
        EXPECT_EQ(f.doc->segment, SEG_SETUP_B);
    };
    const auto endScenario = [](SetupTreeByHand& f) {
        f.boxes.yesNoAnswers = {true};
        f.view->OnCommand(cmd::END_SCENARIO);  // and the scenario manager starts the game again
        QApplication::processEvents();
        EXPECT_EQ(f.doc->segment, SEG_SETUP_A);
    };
    const Case cases[] = {{"placement", "First Light at Hollin Cross", false, placement},
                          {"next segment", "First Light at Hollin Cross", false, nextSegment},
                          {"end of the game", "First Light at Hollin Cross", false, endScenario},
                          {"placement", "The Brennmark Crossroads", true, placement},
                          {"next segment", "The Brennmark Crossroads", true, nextSegment}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenario.toStdString() + (c.vehicle ? ", vehicle, " : ", unit, ") + c.ending);
        SetupTreeByHand f(c.scenario);
        const QString dir = f.folder.Path();
        QWidget& map = *f.view;
        QWidget& tree = *f.tree().viewport();
        EXPECT_EQ(Shown_Cursor(map, dir), "map");
        QTreeWidgetItem* root = f.tree().topLevelItem(0);
        ASSERT_NE(root, nullptr);
        QTest::mouseClick(&tree, Qt::LeftButton, {}, f.tree().visualItemRect(root).center());
        ASSERT_EQ(f.tree().currentItem(), root);
        EXPECT_EQ(Shown_Cursor(tree, dir), "map");

        const int32_t piece = c.vehicle ? First_Vehicle_Line(f.tree()) : 3;
        ASSERT_GE(piece, 0) << "no vehicle to place";
        f.Click_Line(piece);
        ASSERT_EQ(c.vehicle ? f.doc->placingWeapon : f.doc->placingUnit, 1);
        EXPECT_EQ(Shown_Cursor(tree, dir), "place");
        EXPECT_EQ(Shown_Cursor(map, dir), "place");

        c.end(f);
        EXPECT_EQ(f.doc->placingUnit + f.doc->placingWeapon, 0);
        EXPECT_EQ(Shown_Cursor(map, dir), "map");
        EXPECT_EQ(Shown_Cursor(tree, dir), "map");
    }
}

// The place cursor belongs to the four segments that place pieces: a pick standing in any other
// segment shows the map cursor at the next move of the pointer, and so does no pick in a
// placement segment.
TEST(SetupTree, OnlyThePlacementSegmentsShowThePlaceCursorForAPick)
{
    SetupTreeByHand f;
    const QString dir = f.folder.Path();
    const Segment placing[] = {SEG_SETUP_A, SEG_SETUP_B, SEG_REINFORCEMENTS_1, SEG_REINFORCEMENTS_2};
    std::vector<Segment> segments{SEG_SETUP_A};
    for (const SegmentRow& row : SEGMENT_ROWS) segments.push_back(row.code);
    ASSERT_EQ(segments.size(), 24u);
    f.Click_Line(3);
    ASSERT_EQ(f.doc->placingUnit, 1);
    int move = 0;
    const auto moved = [&](Segment segment, int32_t placingUnit, int32_t placingWeapon) {
        f.doc->segment = segment;
        f.doc->placingUnit = placingUnit;
        f.doc->placingWeapon = placingWeapon;
        QTest::mouseMove(f.view.get(), QPoint(300 + 10 * (++move % 2), 300));
        QApplication::processEvents();
        return Shown_Cursor(*f.view, dir);
    };
    for (const Segment segment : segments) {
        SCOPED_TRACE(segment.v);
        const bool places = std::find(std::begin(placing), std::end(placing), segment) != std::end(placing);
        EXPECT_EQ(moved(segment, 1, 0), places ? "place" : "map") << "a unit waits";
        EXPECT_EQ(moved(segment, 0, 1), places ? "place" : "map") << "a vehicle waits";
        EXPECT_EQ(moved(segment, 0, 0), "map") << "nothing waits";
    }
}

// A placed piece's line ends with its hex. On a panel narrower than the line the column keeps
// the whole text and the tree scrolls sideways to it, instead of cutting the hex off with "...".
TEST(SetupTree, PlacedLineKeepsItsHexOnANarrowPanel)
{
    SetupTreeFixture f;
    f.view->Fill_Setup_Tree();
    f.tree().setCurrentItem(f.tree().topLevelItem(0)->child(0));
    const HexPair hex = Zone_Hex(*f.doc, ZONE_GE);
    ASSERT_NE(hex.x, NONE);
    f.view->game().ui.targetHex = hex;
    Map_Left_Click(f.view->game(), false);
    QTreeWidgetItem* placed = f.tree().topLevelItem(0)->child(7);
    ASSERT_NE(placed, nullptr);
    ASSERT_TRUE(placed->text(0).endsWith(" >  < HEX: " + QString::number(hex.x) + ", " + QString::number(hex.y) + " >"))
        << placed->text(0).toStdString();

    f.tree().resize(260, 200);
    f.tree().show();
    // The scroll bars follow the column on the tree's next layout.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    const QRect line = f.tree().visualItemRect(placed);
    const int textWidth = QFontMetrics(placed->font(0)).horizontalAdvance(placed->text(0));
    EXPECT_GT(f.tree().columnWidth(0), f.tree().viewport()->width());
    EXPECT_GE(f.tree().columnWidth(0), line.left() + textWidth) << "the line's text is cut";
    EXPECT_GT(f.tree().horizontalScrollBar()->maximum(), 0) << "the tree does not scroll sideways";
}

} // namespace
} // namespace gh
