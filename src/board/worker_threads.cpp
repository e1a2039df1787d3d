/*
 * Runs the jobs of Run_On_Workers on one pool that is built on first use. The calling thread acts
 * as worker 0, and Worker_Count() - 1 threads wait on a condition variable between jobs. run
 * publishes a job and bumps a generation number under guard_, and every worker pulls chunks from
 * the shared atomic counter next_. run returns only after busy_ falls to zero, so the work it
 * points to outlives every use.
 */
#include "board/worker_threads.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace gh {
namespace {

using Work = std::function<void(int, int, int)>;

// The workers of the process: they sleep until a job comes, share out its chunks, and report
// when they have finished with it.
class WorkerPool {
public:
    explicit WorkerPool(int workers)
    {
        for (int worker = 1; worker < workers; ++worker) threads_.emplace_back([this, worker] { serve(worker); });
    }

    ~WorkerPool()
    {
        {
            std::lock_guard<std::mutex> lock(guard_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& t : threads_) t.join();
    }

    // Holding jobGuard_ for the whole call makes concurrent callers queue; a call made from inside
    // work would block on it forever.
    void run(int count, int chunk, const Work& work)
    {
        std::lock_guard<std::mutex> oneJob(jobGuard_);
        {
            std::lock_guard<std::mutex> lock(guard_);
            job_ = Job{&work, count, chunk};
            next_.store(0);
            busy_ = int(threads_.size());
            ++generation_;
        }
        wake_.notify_all();
        share(0, job_);
        std::unique_lock<std::mutex> lock(guard_);
        done_.wait(lock, [&] { return busy_ == 0; });
    }

private:
    struct Job {
        const Work* work = nullptr;
        int count = 0, chunk = 1;
    };

    void share(int worker, const Job& job)
    {
        // Chunks go to whoever asks first. With count 10 and chunk 4 this yields [0,4), [4,8) and
        // [8,10), and the next fetch_add returns 12, which ends every loop.
        for (int first = next_.fetch_add(job.chunk); first < job.count; first = next_.fetch_add(job.chunk))
            (*job.work)(worker, first, std::min(job.count, first + job.chunk));
    }

    void serve(int worker)
    {
        unsigned seen = 0;
        for (;;) {
            Job job;
            {
                std::unique_lock<std::mutex> lock(guard_);
                // Comparing with the last generation served keeps a spurious wakeup from running
                // one job twice.
                wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
                if (stopping_) return;
                seen = generation_;
                job = job_;
            }
            share(worker, job);
            {
                std::lock_guard<std::mutex> lock(guard_);
                --busy_;
            }
            done_.notify_one();
        }
    }

    std::mutex jobGuard_;
    std::mutex guard_;
    std::condition_variable wake_, done_;
    std::vector<std::thread> threads_;
    Job job_;
    std::atomic<int> next_{0};
    int busy_ = 0;
    unsigned generation_ = 0;
    bool stopping_ = false;
};

} // namespace

// hardware_concurrency may answer 0, hence the floor of 1; with 1, no threads start.
int Worker_Count() { return int(std::clamp(std::thread::hardware_concurrency(), 1u, 8u)); }

void Run_On_Workers(int count, int chunk, const Work& work)
{
    if (count <= 0) return;
    static WorkerPool pool(Worker_Count());
    pool.run(count, std::max(1, chunk), work);
}

} // namespace gh
