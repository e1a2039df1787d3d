// The benchmarks of the game's window: one QApplication for the run, on Qt's offscreen platform
// and SDL's dummy audio driver unless the environment names others.
//
//   build-release/bench/grimhollow_app_bench      (scripts/bench builds and runs it)

#include <QApplication>
#include <benchmark/benchmark.h>

#include "bench_windows.h"

namespace gh::bench {

std::vector<std::function<void()>>& Window_Releases()
{
    static std::vector<std::function<void()>> releases;
    return releases;
}

} // namespace gh::bench

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const auto& release : gh::bench::Window_Releases()) release();
    return 0;
}
