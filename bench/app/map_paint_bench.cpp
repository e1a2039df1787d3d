// Drawing the map window, which every change on screen does: "The Brennmark Crossroads" with
// the first turn's forces deployed, on the largest window of 2560 x 1440.
//   BM_MapPaint_Full: everything drawn afresh (a scroll, a change of the board's marks);
//   BM_MapPaint_CountersOnly: a drawing in which only the counters layer changes, as in the
//   frames of a shot's hit animation (the board layer is kept from the drawing before).

#include <benchmark/benchmark.h>

#include "bench_windows.h"

#include <memory>

#include "data/sprite_sheet.h"
#include "platform/window_settings.h"
#include "state/document.h"
#include "view/qarv_view.h"
#include "view/scenario_preview.h"
#include "support/build_paths.h"

namespace {

struct PaintedWindow {
    gh::CQARVDoc doc;
    gh::Dice dice;
    std::unique_ptr<gh::CQARVView> view;

    PaintedWindow()
    {
        doc.OnNewDocument();
        const gh::WindowSettings window{.windowed = true, .width = 2560, .height = 1440};
        view = std::make_unique<gh::CQARVView>(doc, dice,
                                               gh::ViewEnvironment{.programDir = GRIMHOLLOW_RUNTIME_DIR,
                                                                   .primaryScreen = QSize(2560, 1440),
                                                                   .windowSettings = window});
        view->OnInitialUpdate();
        view->Finish_Terrain_Sheet();
        view->resize(view->screenSize);
        gh::PreviewOptions options;
        options.deploy = true;
        ok = gh::Preview_Scenario(*view, QString(GRIMHOLLOW_RUNTIME_DIR) + "/Scenarios/The Brennmark Crossroads.scn",
                                  options);
    }
    bool ok = false;
};

PaintedWindow& Window()
{
    static std::unique_ptr<PaintedWindow> window;
    if (!window) {
        window = std::make_unique<PaintedWindow>();
        gh::bench::Window_Releases().push_back([] { window.reset(); });
    }
    return *window;
}

void BM_MapPaint_Full_2560x1440(benchmark::State& state)
{
    PaintedWindow& w = Window();
    if (!w.ok) return state.SkipWithError("the scenario did not load");
    for (auto _ : state) {
        w.view->mapLayers = gh::MapLayers{};
        w.view->Render_Map();
        benchmark::DoNotOptimize(w.view->mapPicture.constBits());
    }
}
BENCHMARK(BM_MapPaint_Full_2560x1440)->Unit(benchmark::kMillisecond);

void BM_MapPaint_CountersOnly_2560x1440(benchmark::State& state)
{
    PaintedWindow& w = Window();
    if (!w.ok) return state.SkipWithError("the scenario did not load");
    w.view->Render_Map();
    const int boardDrawings = w.view->mapLayers.boardDrawings;
    int frame = 0;
    for (auto _ : state) {
        // A hit animation's frame on a hex of the window.
        w.view->fireAnimationOn = 1;
        w.view->fireAnimationKind = gh::FIRE_ANIM_SMALL_GUN;
        w.view->fireAnimationFrame = int16_t(frame++ % 18);
        w.view->Render_Map();
        benchmark::DoNotOptimize(w.view->mapPicture.constBits());
    }
    w.view->fireAnimationOn = 0;
    if (w.view->mapLayers.boardDrawings != boardDrawings) state.SkipWithError("the board layer was drawn again");
}
BENCHMARK(BM_MapPaint_CountersOnly_2560x1440)->Unit(benchmark::kMillisecond);

} // namespace
