// The work a benchmark measures, marked for callgrind: run under
//   valgrind --tool=callgrind --instr-atstart=no build-release/bench/grimhollow_bench --benchmark_filter=...
// callgrind counts the instructions inside the marked stretches only (the set-up of each
// iteration, and the process start, are not instrumented at all, so they also run at full
// speed), and the total it prints over the iterations is the figure. Instruction counts do not
// move with the load of the machine, where times do. Outside callgrind the marks cost nothing.
#pragma once

#if defined(__has_include)
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define GRIMHOLLOW_HAS_CALLGRIND 1
#endif
#endif

namespace gh::bench {

// Instruments the enclosing scope for callgrind: the instructions of every thread while it lives.
class CountedRegion {
public:
    CountedRegion()
    {
#ifdef GRIMHOLLOW_HAS_CALLGRIND
        CALLGRIND_START_INSTRUMENTATION;
#endif
    }
    ~CountedRegion()
    {
#ifdef GRIMHOLLOW_HAS_CALLGRIND
        CALLGRIND_STOP_INSTRUMENTATION;
#endif
    }
    CountedRegion(const CountedRegion&) = delete;
    CountedRegion& operator=(const CountedRegion&) = delete;
};

} // namespace gh::bench
