// The computer's Movement segment played in the main window against a person: whenever it waits
// for the resume button after a step, the pieces that step moved, started, stopped or turned are
// in view where the player can see them (their counters whole inside the map window), so the
// player finds what he is waiting on. The map follows them when they leave the window.

#include <filesystem>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "app/main_frame.h"
#include "app/qarv_app.h"
#include "app/runtime_folder.h"
#include "app/splash_window.h"
#include "dialogs/modal_script.h"
#include "dialogs/player_configuration_dialog.h"
#include "dialogs/scenario_manager.h"
#include "dialogs/skin_button.h"
#include "game/computer_chain.h"
#include "state/side_lookups.h"
#include "support/build_paths.h"

namespace gh {
namespace {

namespace fs = std::filesystem;

// Where a computer piece stands and how: a step that changes any of it acted on the piece.
struct PieceState {
    int x, y;
    int a, b, c;  // a vehicle's start, stop and hull; a unit's on-map, broken, pinned
    bool operator==(const PieceState&) const = default;
};

struct Pieces {
    std::vector<PieceState> units, vehicles;
};

Pieces Computer_Pieces(const CQARVDoc& doc)
{
    const Nationality computer = Get_Computer_Side(doc);
    Pieces p;
    for (const UnitRecord& u : doc.units)
        p.units.push_back(u.side == computer && !u.eliminated
                              ? PieceState{u.hexX, u.hexY, u.onMap, u.broken, u.pinned}
                              : PieceState{NONE, NONE, 0, 0, 0});
    for (const AfvRecord& v : doc.afvs)
        p.vehicles.push_back(v.side == computer && !v.eliminated
                                 ? PieceState{v.x, v.y, v.startedForward, v.stopped, v.hullFacing}
                                 : PieceState{NONE, NONE, 0, 0, 0});
    return p;
}

// A game against the computer on side B: the scenario, fog of war, and the game turns (from one)
// whose computer Movement segments are watched.
struct MoversCase {
    const char* scenario;
    bool fogOfWar;
    int turns;
};

class ComputerMoversInView : public testing::TestWithParam<MoversCase> {
protected:
    test::RuntimeFolder folder{test::Windowed(1280, 960)};
    test::ModalScript dialogs{[this](QDialog& dialog) { return Answer(dialog); }};
    std::unique_ptr<CQARVApp> app;
    CQARVView* view = nullptr;
    int waitsChecked = 0;
    std::vector<std::string> notInView;

    int Answer(QDialog& dialog)
    {
        if (auto* manager = qobject_cast<XScenarioManager*>(&dialog)) {
            const QList<QListWidgetItem*> found = manager->scenarioList->findItems(GetParam().scenario, Qt::MatchExactly);
            if (found.isEmpty()) return XScenarioManager::IDCANCEL;
            manager->scenarioList->setCurrentItem(found.front());
            return XScenarioManager::IDC_START_SCENARIO;
        }
        if (auto* configuration = qobject_cast<XAI_Config*>(&dialog)) {
            QComboBox* b = configuration->Combo(XAI_Config::IDC_PLAYER_B);
            b->setCurrentIndex(b->findData(int(CTRL_COMPUTER.v)));
            QComboBox* fog = configuration->Combo(XAI_Config::IDC_FOG_OF_WAR);
            fog->setCurrentIndex(fog->findData(int(GetParam().fogOfWar ? FOW_ON.v : FOW_OFF.v)));
            configuration->OnOK();
            return configuration->result();
        }
        return 0;  // the turn message, the computer's bands, any message box
    }

    void SetUp() override
    {
        fs::copy(fs::path(GRIMHOLLOW_RUNTIME_DIR) / "Scenarios", fs::path(folder.Path_String()) / "Scenarios",
                 fs::copy_options::recursive);
        app = std::make_unique<CQARVApp>(AppOptions{.programDir = folder.Path(), .screenSize = QSize(1920, 1200)});
        ASSERT_TRUE(app->InitInstance());
        view = app->View();
        view->game().dice.set_state(11);
        CSplashWnd::Hide_Splash();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCursor::setPos(app->Frame()->mapToGlobal(QPoint(500, 400)));  // away from the edges
    }

    void TearDown() override
    {
        app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    const CQARVDoc& Doc() const { return *view->GetDocument(); }

    // Lets the computer play until the person must act (or the computer waits for its button).
    bool Settle()
    {
        QElapsedTimer clock;
        clock.start();
        do {
            QTest::qWait(5);
            if (clock.elapsed() > 60000) return false;
        } while (view->game().ui.pendingContinuation != ComputerContinuation::None);
        return true;
    }

    void Press(CxSkinButton* button)
    {
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
    }

    // The counters of hex (x, y) stand whole inside the map window as it is drawn now.
    bool In_View(int x, int y) const
    {
        const CQARVDoc& doc = Doc();
        const int lastColumn = doc.scrollX + view->hexMetrics.visibleColumns;
        const int lastRow = doc.scrollY + view->hexMetrics.visibleRows;
        if (x < doc.scrollX || x > lastColumn || y < doc.scrollY || y > lastRow) return false;
        const HexRecord& hex = doc.hex(x, y);
        const QRect counters(hex.screenX + 7, hex.screenY + 11, 48, 48);
        return QRect(QPoint(0, 0), view->Map_Picture_Size()).contains(counters);
    }

    void Check_Movers(const Pieces& before, const Pieces& after)
    {
        ++waitsChecked;
        const auto check = [&](const std::vector<PieceState>& was, const std::vector<PieceState>& is,
                               const char* kind) {
            for (size_t i = 0; i < is.size(); ++i) {
                if (is[i] == was[i] || is[i].x == NONE) continue;
                if (Doc().hex(is[i].x, is[i].y).fowState != HEX_SEEN) continue;
                if (!In_View(is[i].x, is[i].y))
                    notInView.push_back(std::string(kind) + " " + std::to_string(i) + " in (" +
                                        std::to_string(is[i].x) + ", " + std::to_string(is[i].y) + "), map at (" +
                                        std::to_string(Doc().scrollX) + ", " + std::to_string(Doc().scrollY) + ")");
            }
        };
        check(before.units, after.units, "unit");
        check(before.vehicles, after.vehicles, "vehicle");
    }
};

// The computer on side B, whose player turn comes first: the Russians' tanks start and drive
// from the north edge of "The Brennmark Crossroads" in view of every hex; the Germans of "First
// Light at Hollin Cross" move under fog of war, in its first two turns.
TEST_P(ComputerMoversInView, EveryWaitOfItsMovementShowsWhatTheStepMoved)
{
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(view->game().ui.gameRunning);
    ASSERT_EQ(Doc().segment, SEG_SETUP_A);
    QTest::keyClick(view, Qt::Key_K);  // Quick Setup for the person's side
    Pieces last = Computer_Pieces(Doc());
    const int lastTurn = GetParam().turns - 1;
    for (int press = 0; press < 2000; ++press) {
        ASSERT_TRUE(Settle());
        if (Doc().turn > lastTurn || (Doc().turn == lastTurn && Doc().segment.v > SEG_MOVEMENT_1.v)) break;
        const bool computerWaits = Doc().computerToAct != 0 && view->buttonComputerStep->isVisible();
        const Pieces now = Computer_Pieces(Doc());
        if (computerWaits && Doc().segment == SEG_MOVEMENT_1) Check_Movers(last, now);
        last = now;
        Press(computerWaits ? view->buttonComputerStep : view->buttonNextSegment);
    }
    EXPECT_TRUE(Doc().turn > lastTurn || Doc().segment.v > SEG_MOVEMENT_1.v) << "the game did not get there";
    EXPECT_GE(waitsChecked, 5) << "the computer moved too little to tell";
    EXPECT_EQ(notInView, std::vector<std::string>{}) << waitsChecked << " waits";
}

INSTANTIATE_TEST_SUITE_P(Scenarios, ComputerMoversInView,
                         testing::Values(MoversCase{"The Brennmark Crossroads", false, 1},
                                         MoversCase{"First Light at Hollin Cross", true, 2}),
                         [](const testing::TestParamInfo<MoversCase>& info) {
                             std::string name = info.param.scenario;
                             std::erase(name, ' ');
                             return name;
                         });

} // namespace
} // namespace gh
