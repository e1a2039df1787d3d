#pragma once
// The windows the benchmarks build once and keep for the whole run let go of before the
// application goes: a widget or picture that outlives the QApplication ends the program.

#include <functional>
#include <vector>

namespace gh::bench {

// Each benchmark file that keeps a window adds how to let it go; main runs them in turn.
std::vector<std::function<void()>>& Window_Releases();

} // namespace gh::bench
