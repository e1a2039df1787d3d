#pragma once
// The open list of the computer's route search, in the game's order.

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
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
        passedF_ = NO_PASSED_F;
    }
    bool empty() const { return front_ == runs_.size(); }

    int Pop()
    {
        Run& run = runs_[front_];
        const int n = blocks_[size_t(run.block)].nodes[run.begin++];
        if (run.begin == run.end) ++front_;
        return n;
    }

    [[gnu::always_inline]] void Insert(int n, double f)
    {
        // The walk for an f not below the last insertion's passes the runs that one passed.
        const size_t first = f >= passedF_ ? std::max(front_, passedRuns_) : front_;
        passedF_ = f;
        for (size_t r = first; r < runs_.size(); ++r) {
            Run& run = runs_[r];
            if (run.maxF < f) continue;
            Block& block = blocks_[size_t(run.block)];
            int at;
            if (block.inOrder) {
                // In a run in f order the nodes from the first whose f is not smaller on are
                // those at the end whose f is not smaller: they move one place up, from the last.
                if (block.f[size_t(run.end - 1)] < f) continue;  // the bound was stale: go on
                at = run.end;
                for (; at > run.begin && !(block.f[size_t(at - 1)] < f); --at) {
                    block.nodes[size_t(at)] = block.nodes[size_t(at - 1)];
                    block.f[size_t(at)] = block.f[size_t(at - 1)];
                }
            } else {
                at = run.begin;
                while (at < run.end && block.f[size_t(at)] < f) ++at;
                if (at == run.end) continue;  // the bound was stale: go on
                // The nodes from `at` on move one place up; they stay in the run's block.
                for (int i = run.end; i > at; --i) {
                    block.nodes[size_t(i)] = block.nodes[size_t(i - 1)];
                    block.f[size_t(i)] = block.f[size_t(i - 1)];
                }
            }
            Place(block, run.block, at, n, f);
            passedRuns_ = r;
            if (++run.end == RUN_CAPACITY) Split(r);
            return;
        }
        // After every node, so not below any f in the list: at the end of the last run, which
        // stays in order if it was.
        if (empty() || runs_.back().end - runs_.back().begin >= RUN_LENGTH) runs_.push_back(Run{0, 0, f, New_Block()});
        Run& last = runs_.back();
        passedRuns_ = runs_.size() - 1;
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
        // Its run stays in order when the place before holds no larger f (or lies before the
        // run: then the node is the run's first, below the rest as its f was).
        if (at > 0 && f < block.f[size_t(at - 1)]) block.inOrder = false;
    }

private:
    static constexpr int RUN_LENGTH = 8;
    static constexpr int RUN_CAPACITY = 2 * RUN_LENGTH;
    struct Block {
        std::array<double, RUN_CAPACITY> f;
        std::array<int32_t, RUN_CAPACITY> nodes;
        // Its run's f never fall from one node to the next (true of a run that no Lower_F put
        // out of order): the run's nodes not below an f are then the last ones.
        bool inOrder;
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

    static bool In_Order(const Block& block, int begin, int end)
    {
        for (int i = begin + 1; i < end; ++i)
            if (block.f[size_t(i)] < block.f[size_t(i - 1)]) return false;
        return true;
    }

    int New_Block()
    {
        if (blocksUsed_ == blocks_.size()) blocks_.emplace_back();
        blocks_[blocksUsed_].inOrder = true;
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
        // Each half's bound is the largest f it holds, so the walk does not search a half in vain;
        // a half is in order when its f do not fall (found again, so that a run a Lower_F put out
        // of order is taken in order again once it is).
        // The halves of a run in order are in order, each with its last f the largest.
        const bool inOrder = from.inOrder;
        const Run tail{0, run.end - half, inOrder ? to.f[size_t(run.end - half - 1)] : Largest_F(to, 0, run.end - half), number};
        to.inOrder = inOrder || In_Order(to, 0, run.end - half);
        run.end = half;
        run.maxF = inOrder ? from.f[size_t(half - 1)] : Largest_F(from, run.begin, half);
        blocks_[size_t(run.block)].inOrder = inOrder || In_Order(from, run.begin, half);
        runs_.insert(runs_.begin() + std::ptrdiff_t(r) + 1, tail);
    }

    std::vector<Run> runs_;
    size_t front_ = 0;
    // The last insertion's f, and the runs before the one it went into: every node in them (from
    // the front on) is below that f. Nodes leave those runs or their f fall, and only an
    // insertion adds a node or cuts a run in two, so this holds until the next insertion.
    static constexpr double NO_PASSED_F = std::numeric_limits<double>::infinity();
    double passedF_ = NO_PASSED_F;
    size_t passedRuns_ = 0;
    std::vector<Block> blocks_;   // kept from one search to the next
    size_t blocksUsed_ = 0;
    // The block that holds each open node (Lower_F finds the node among its places). A block's
    // places are written from the first on in a search, and a node moves only into a new block
    // (a cut), so the first place of its block that holds the node is its place: the places
    // before it hold nodes taken off the list, moved to another block or other open nodes.
    std::vector<int32_t> blockOf_ = std::vector<int32_t>(MAP_HEXES);
};

} // namespace gh
