// What a player waits for after an input, in the game's own window: from the click or key to
// the last frame the window shows for it (view/action_timing), in "First Light at Hollin Cross"
// with fog of war, in the whole window (frame, menu, toolbar, view) of the largest screen,
// 2560 x 1440, with Sound FX on. Each iteration starts the saved game of the American Fire
// segment of turn 1 again and makes the input through Qt's events, as the player's mouse and
// keyboard would:
//   BM_Action_Fire: the squads and lieutenant at (5, 26) fire at the Germans at (5, 20) (the
//     fire report, the rifle sound and the hit animation);
//   BM_Action_NextSegment: the space bar, from the Fire segment to the Movement segment;
//   BM_Action_MovementStep: a run of one hex from (4, 26) to (4, 25);
//   BM_Action_MapClick: a click on the Americans at (5, 26), which selects their hex;
//   BM_Action_UnitTreeClick: with that hex selected, a click on the first squad's line of the
//     unit tree. The goal: a click on a line costs no more than a click on the map (the lines'
//     checks and the map drawn again with the choice, no rebuild of the tree).
// The time is the actions' mean; median_ms is their median, first_ms the first action of the
// run (a sound is decoded at its first play), and the other counters are the medians of the
// parts each action splits into: the engine, the map painter (render), the view's paint, the
// rest of the window's paint and its copy to the screen (flush), the panels, the sounds, the
// pauses and animation waits the rules make, and the rest (other). The dialogs and message
// boxes are answered at once: the windows the rules time are not waited for.
//   QT_QPA_PLATFORM=xcb xvfb-run -s "-screen 0 2560x1440x24" grimhollow_app_bench --benchmark_filter=Action
// measures the same on an X server.

#include <benchmark/benchmark.h>

#include "bench_windows.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QWindow>

#include "app/main_frame.h"
#include "app/message_recorder.h"
#include "app/qarv_app.h"
#include "app/runtime_folder.h"
#include "app/splash_window.h"
#include "dialogs/modal_script.h"
#include "state/document.h"
#include "support/game_driver.h"
#include "view/action_timing.h"
#include "view/multi_tree_ctrl.h"
#include "view/qarv_view.h"
#include "support/build_paths.h"

namespace {

namespace fs = std::filesystem;

// The position: both set-ups made, the Americans' Fire segment of turn 1.
constexpr const char* POSITION_SCRIPT = R"(dice 777
config sideA=human sideB=human fog=on
scenario "First Light at Hollin Cross"
lines 0
click 5 20
lines 1
click 5 20
lines 6
click 5 20
lines 4
click 4 20
next
lines 8
click 5 26
lines 9
click 5 26
lines 15
click 5 26
lines 10
click 4 26
next
next 2
save "position.sav"
)";

constexpr int SCREEN_WIDTH = 2560;
constexpr int SCREEN_HEIGHT = 1440;
// Long enough for everything an input sets going to be on screen.
constexpr int SETTLE_MS = 400;

struct ActionWindow {
    QTemporaryDir work;
    std::string error;
    std::unique_ptr<gh::test::RuntimeFolder> folder;
    std::unique_ptr<gh::test::MessageRecorder> boxes;
    std::unique_ptr<gh::test::ModalScript> dialogs;
    std::unique_ptr<gh::CQARVApp> app;
    gh::CQARVView* view = nullptr;
    gh::CQARVDoc* doc = nullptr;
    QString savedGame;
    std::vector<gh::ActionTimes> finished;

    ActionWindow()
    {
        gh::test::GameDriver driver(work.path().toStdString());
        driver.scenariosDir = std::string(GRIMHOLLOW_RUNTIME_DIR) + "/Scenarios";
        if (!driver.Run_Script(POSITION_SCRIPT)) {
            error = "the position did not play: " + driver.error();
            return;
        }
        savedGame = work.path() + "/position.sav";

        auto options = gh::test::Windowed(SCREEN_WIDTH, SCREEN_HEIGHT);
        options["SoundFX"] = "Yes";
        folder = std::make_unique<gh::test::RuntimeFolder>(options);
        // A scenario to offer, so the game start's manager opens (and is left alone).
        fs::create_directories(fs::path(folder->Path_String()) / "Scenarios");
        fs::copy_file(fs::path(GRIMHOLLOW_RUNTIME_DIR) / "Scenarios" / "First Light at Hollin Cross.scn",
                      fs::path(folder->Path_String()) / "Scenarios" / "First Light at Hollin Cross.scn");
        boxes = std::make_unique<gh::test::MessageRecorder>();
        dialogs = std::make_unique<gh::test::ModalScript>([](QDialog&) { return 0; });
        // The game's whole window: the frame with its menu and toolbar round the view. With no
        // scenario to offer, the game start leaves it without a game.
        app = std::make_unique<gh::CQARVApp>(
            gh::AppOptions{.programDir = folder->Path(), .screenSize = QSize(SCREEN_WIDTH, SCREEN_HEIGHT)});
        if (!app->InitInstance()) {
            error = "the game's window did not start";
            return;
        }
        gh::CSplashWnd::Hide_Splash();
        QTest::qWait(100);
        view = app->Frame()->View();
        doc = view->GetDocument();
        view->Finish_Terrain_Sheet();
        gh::ActionTiming::Set_Receiver([this](const gh::ActionTimes& times) { finished.push_back(times); });
    }

    ~ActionWindow() { gh::ActionTiming::Set_Receiver({}); }

    bool Load()
    {
        if (!view->Start_Saved_Game_File(savedGame)) return false;
        // The two forces in the middle of the window.
        for (int row = 0; row < 5; ++row) view->Scroll_Step(0, 1);
        QTest::qWait(50);
        view->game().dice.set_state(777);
        return doc->segment == gh::SEG_FIRE_1;
    }

    QPoint Hex_Point(int x, int y) const
    {
        const gh::HexRecord& hex = doc->hex(x, y);
        return hex.onScreen ? QPoint(hex.screenX + 31, hex.screenY + 35) : QPoint(-1, -1);
    }

    void Left_Click(int x, int y)
    {
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, Hex_Point(x, y));
        QTest::qWait(20);
    }

    // The unit tree's lines: the first clicked, the others Ctrl+clicked.
    void Choose(std::initializer_list<int> codes)
    {
        bool first = true;
        for (int code : codes) {
            for (QTreeWidgetItemIterator it(view->unitTree); *it; ++it) {
                if ((*it)->data(0, gh::CMultiTreeCtrl::CODE_ROLE).toInt() != code) continue;
                view->unitTree->scrollToItem(*it);
                const QPoint at = view->unitTree->visualItemRect(*it).center();
                QTest::mouseClick(view->unitTree->viewport(), Qt::LeftButton,
                                  first ? Qt::NoModifier : Qt::ControlModifier, at);
                break;
            }
            first = false;
        }
        QTest::qWait(20);
    }

    // The input's action, once everything it set going has shown.
    gh::ActionTimes Finish()
    {
        QTest::qWait(SETTLE_MS);
        finished.clear();
        gh::ActionTiming::Active()->End();
        return finished.empty() ? gh::ActionTimes{} : finished.back();
    }
};

ActionWindow& Action_Window()
{
    static std::unique_ptr<ActionWindow> window;
    if (!window) {
        window = std::make_unique<ActionWindow>();
        gh::bench::Window_Releases().push_back([] { window.reset(); });
    }
    return *window;
}

enum class Action { Fire, NextSegment, MovementStep, MapClick, UnitTreeClick };

void Run_Action(benchmark::State& state, Action action)
{
    ActionWindow& w = Action_Window();
    if (!w.error.empty()) return state.SkipWithError(w.error.c_str());
    std::vector<gh::ActionTimes> runs;
    for (auto _ : state) {
        if (!w.Load()) return state.SkipWithError("the saved game did not start in the Fire segment");
        switch (action) {
        case Action::Fire:
            w.Left_Click(5, 26);
            w.Choose({8, 9, 15});
            // The hex contents window a press opens goes with the release; the shot is the press.
            QTest::mousePress(w.view, Qt::RightButton, Qt::NoModifier, w.Hex_Point(5, 20));
            QTest::mouseRelease(w.view, Qt::RightButton, Qt::NoModifier, w.Hex_Point(5, 20));
            break;
        case Action::NextSegment:
            QTest::keyClick(w.view, Qt::Key_Space);
            break;
        case Action::MovementStep:
            QTest::keyClick(w.view, Qt::Key_Space);
            QTest::qWait(50);
            w.Left_Click(4, 26);
            w.Choose({10});
            QTest::keyClick(w.view, Qt::Key_T);
            QTest::qWait(20);
            QTest::mousePress(w.view, Qt::RightButton, Qt::NoModifier, w.Hex_Point(4, 25));
            QTest::mouseRelease(w.view, Qt::RightButton, Qt::NoModifier, w.Hex_Point(4, 25));
            break;
        case Action::MapClick:
            w.Left_Click(5, 26);
            break;
        case Action::UnitTreeClick:
            w.Left_Click(5, 26);
            w.Finish();
            w.Choose({8});
            break;
        }
        const gh::ActionTimes times = w.Finish();
        if (times.frames == 0) return state.SkipWithError(("no frame shown: " + times.Line()).c_str());
        state.SetIterationTime(times.totalMs / 1000.0);
        runs.push_back(times);
    }
    if (runs.empty()) return;
    // Checks that the input did what it is measured for.
    if (action == Action::Fire &&
        !w.view->Log_Get_Text().contains("Source HEX: [ 5, 26 ]   >>> FIRE VS >>>   Target HEX: [ 5, 20 ]"))
        state.SkipWithError("no fire report: the position is not the one measured");
    if (action == Action::NextSegment && w.doc->segment != gh::SEG_MOVEMENT_1)
        state.SkipWithError("the space bar did not lead to the Movement segment");
    if (action == Action::MovementStep && w.doc->units[10].hexY != 25)
        state.SkipWithError("the squad did not run up");
    if ((action == Action::MapClick || action == Action::UnitTreeClick) &&
        w.view->game().ui.selectedHex != gh::HexPair{5, 26})
        state.SkipWithError("the Americans' hex is not selected");
    if (action == Action::UnitTreeClick && runs.back().action != "unit tree line")
        state.SkipWithError(("not a unit tree click: " + runs.back().Line()).c_str());

    auto median = [&](auto value) {
        std::vector<double> values;
        for (const auto& run : runs) values.push_back(value(run));
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    state.counters["median_ms"] = median([](const gh::ActionTimes& t) { return t.totalMs; });
    state.counters["first_ms"] = runs.front().totalMs;
    state.counters["frames"] = runs.back().frames;
    for (int part = 0; part < gh::ACTION_PART_COUNT; ++part) {
        const double ms = median([part](const gh::ActionTimes& t) { return t.partMs[size_t(part)]; });
        if (ms > 0) state.counters[std::string(gh::Action_Part_Name(gh::ActionPart(part))) + "_ms"] = ms;
    }
    state.counters["other_ms"] = median([](const gh::ActionTimes& t) { return t.Other_Ms(); });
    state.SetLabel(runs.back().Line());
}

void BM_Action_Fire(benchmark::State& state) { Run_Action(state, Action::Fire); }
void BM_Action_NextSegment(benchmark::State& state) { Run_Action(state, Action::NextSegment); }
void BM_Action_MovementStep(benchmark::State& state) { Run_Action(state, Action::MovementStep); }

void BM_Action_MapClick(benchmark::State& state) { Run_Action(state, Action::MapClick); }
void BM_Action_UnitTreeClick(benchmark::State& state) { Run_Action(state, Action::UnitTreeClick); }

BENCHMARK(BM_Action_Fire)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Action_NextSegment)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Action_MovementStep)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Action_MapClick)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Action_UnitTreeClick)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
