#pragma once
// The open list of the computer's route search, in the game's order.

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "state/hex_codes.h"

namespace gh {

// The open list in the game's order: a new node goes before the first node whose f is not
// smaller than its own (so the newest of equal f comes first), and a node whose f falls keeps
// its place, so the list is not sorted. Walking it from the head for every insertion is what the
// game describes; here the list is cut into runs of consecutive nodes, each an array of node
// numbers beside an array of their f (kept equal to the node's: Lower_F when it falls) with a
// bound on the largest f in it, and the walk skips every run whose bound is below the new node's
// f. The bound is raised on insertion and worked out afresh for the two halves of a run that is
// cut in two, never otherwise lowered, so it stays a bound when an f falls; the node found, and
// so the order, is the walk's.
class RouteOpenList {
public:
    void Reset()
    {
        runs_.clear();
        front_ = 0;
        blocksUsed_ = 0;
    }
    bool empty() const { return front_ == runs_.size(); }

    int Pop()
    {
        Run& run = runs_[front_];
        const int n = blocks_[size_t(run.block)].nodes[run.begin++];
        if (run.begin == run.end) ++front_;
        return n;
    }

    void Insert(int n, double f)
    {
        for (size_t r = front_; r < runs_.size(); ++r) {
            Run& run = runs_[r];
            if (run.maxF < f) continue;
            Block& block = blocks_[size_t(run.block)];
            int at = run.begin;
            while (at < run.end && block.f[size_t(at)] < f) ++at;
            if (at == run.end) continue;  // the bound was stale: go on
            // The nodes from `at` on move one place up; they stay in the run's block.
            for (int i = run.end; i > at; --i) {
                block.nodes[size_t(i)] = block.nodes[size_t(i - 1)];
                block.f[size_t(i)] = block.f[size_t(i - 1)];
            }
            Place(block, run.block, at, n, f);
            if (++run.end == RUN_CAPACITY) Split(r);
            return;
        }
        // After every node: at the end of the last run.
        if (empty() || runs_.back().end - runs_.back().begin >= RUN_LENGTH) runs_.push_back(Run{0, 0, f, New_Block()});
        Run& last = runs_.back();
        if (last.maxF < f) last.maxF = f;
        Place(blocks_[size_t(last.block)], last.block, last.end++, n, f);
        if (last.end == RUN_CAPACITY) Split(runs_.size() - 1);
    }

    // The f of open node n (0 <= n < MAP_HEXES) fell to f; it keeps its place.
    void Lower_F(int n, double f)
    {
        Block& block = blocks_[size_t(blockOf_[size_t(n)])];
        int at = 0;
        while (block.nodes[size_t(at)] != n) ++at;
        block.f[size_t(at)] = f;
    }

private:
    static constexpr int RUN_LENGTH = 8;
    static constexpr int RUN_CAPACITY = 2 * RUN_LENGTH;
    struct Block {
        std::array<double, RUN_CAPACITY> f;
        std::array<int32_t, RUN_CAPACITY> nodes;
    };

    struct Run {
        int begin, end;   // the run's nodes are those of its block from begin to end
        double maxF;
        int block;
    };

    void Place(Block& block, int blockNumber, int at, int n, double f)
    {
        block.nodes[size_t(at)] = n;
        block.f[size_t(at)] = f;
        blockOf_[size_t(n)] = blockNumber;
    }

    static double Largest_F(const Block& block, int begin, int end)
    {
        double largest = block.f[size_t(begin)];
        for (int i = begin + 1; i < end; ++i) largest = std::max(largest, block.f[size_t(i)]);
        return largest;
    }

    int New_Block()
    {
        if (blocksUsed_ == blocks_.size()) blocks_.emplace_back();
        return int(blocksUsed_++);
    }

    // A run whose array is full is cut in two (the list's order stays as it is), so that there is
    // always room for one more node in a run.
    [[gnu::noinline]] void Split(size_t r)
    {
        const int number = New_Block();
        Run& run = runs_[r];
        const int half = run.begin + (run.end - run.begin) / 2;
        const Block& from = blocks_[size_t(run.block)];
        Block& to = blocks_[size_t(number)];
        for (int i = half; i < run.end; ++i) Place(to, number, i - half, from.nodes[size_t(i)], from.f[size_t(i)]);
        // Each half's bound is the largest f it holds, so the walk does not search a half in vain.
        const Run tail{0, run.end - half, Largest_F(to, 0, run.end - half), number};
        run.end = half;
        run.maxF = Largest_F(from, run.begin, half);
        runs_.insert(runs_.begin() + std::ptrdiff_t(r) + 1, tail);
    }

    std::vector<Run> runs_;
    size_t front_ = 0;
    std::vector<Block> blocks_;   // kept from one search to the next
    size_t blocksUsed_ = 0;
    // The block that holds each open node (Lower_F finds the node among its places). A block's
    // places are written from the first on in a search, and a node moves only into a new block
    // (a cut), so the first place of its block that holds the node is its place: the places
    // before it hold nodes taken off the list, moved to another block or other open nodes.
    std::vector<int32_t> blockOf_ = std::vector<int32_t>(MAP_HEXES);
};

} // namespace gh
