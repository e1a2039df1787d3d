#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "board/worker_threads.h"

namespace gh {
namespace {

// Every item of a job is worked once, in chunks no larger than asked, by workers numbered below
// Worker_Count(); job after job on the same workers.
TEST(WorkerThreads, EveryItemOnceByAWorkerOfItsNumber)
{
    struct Case { int count, chunk; };
    const Case cases[] = {{0, 1}, {1, 1}, {5, 64}, {64, 64}, {1000, 1}, {1000, 7}, {5311, 64}};
    for (int round = 0; round < 3; ++round)
        for (const Case& c : cases) {
            std::vector<std::atomic<int>> worked(size_t(c.count));
            std::atomic<bool> workerInRange{true}, chunkInRange{true};
            Run_On_Workers(c.count, c.chunk, [&](int worker, int first, int last) {
                if (worker < 0 || worker >= Worker_Count()) workerInRange = false;
                if (first >= last || last - first > c.chunk) chunkInRange = false;
                for (int i = first; i < last; ++i) ++worked[size_t(i)];
            });
            for (int i = 0; i < c.count; ++i) ASSERT_EQ(worked[size_t(i)], 1) << c.count << "/" << c.chunk << " item " << i;
            EXPECT_TRUE(workerInRange);
            EXPECT_TRUE(chunkInRange);
        }
}

} // namespace
} // namespace gh
