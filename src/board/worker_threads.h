#pragma once
// Work shared out over the cores, for the few jobs of the engine that are worth it (the
// line-of-sight picture of a new game, the first look out of fog of war). The workers are
// started once, at the first job, and wait between jobs: starting threads costs far more than
// waking them. The items of a job are handed out a chunk at a time to whichever worker is free,
// the calling thread working as one of them.

#include <algorithm>
#include <atomic>
#include <functional>

namespace gh {

// How many workers share a job: the cores, at most eight.
int Worker_Count();

// Runs work(worker, first, last) over the items [0, count) in chunks of chunk items, and returns
// when all are done. Worker numbers run from 0 to Worker_Count() - 1, so that each can keep
// memory of its own. One job runs at a time; a job must not start another.
void Run_On_Workers(int count, int chunk, const std::function<void(int worker, int first, int last)>& work);

} // namespace gh
