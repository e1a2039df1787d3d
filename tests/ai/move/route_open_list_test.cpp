// The route search's open list against the list as the game walks it: a new node goes before
// the first node whose f is not smaller, a node whose f falls keeps its place, the head comes
// off first.

#include <gtest/gtest.h>

#include <list>
#include <random>
#include <utility>
#include <vector>

#include "ai/move/route_open_list.h"

namespace gh {
namespace {

struct LiteralOpenList {
    std::list<std::pair<int, double>> nodes;  // node, f

    void Insert(int n, double f)
    {
        auto at = nodes.begin();
        while (at != nodes.end() && at->second < f) ++at;
        nodes.insert(at, {n, f});
    }
    void Lower_F(int n, double f)
    {
        for (auto& node : nodes)
            if (node.first == n) node.second = f;
    }
    int Pop()
    {
        const int n = nodes.front().first;
        nodes.pop_front();
        return n;
    }
};

TEST(RouteOpenList, TakesNodesInTheOrderOfTheListWalkedFromItsHead)
{
    std::mt19937 random(77);
    RouteOpenList open;
    int lowered = 0, popped = 0;
    for (int list = 0; list < 40; ++list) {
        open.Reset();
        LiteralOpenList literal;
        std::vector<std::pair<int, double>> inList;  // the open nodes and their f
        int next = 0;
        while (next < MAP_HEXES) {
            const int op = int(random() % 10);
            if (op < 5 || inList.empty()) {
                // Few distinct f values, so that ties and equal bounds are common.
                const double f = double(random() % 60);
                open.Insert(next, f);
                literal.Insert(next, f);
                inList.push_back({next, f});
                ++next;
            } else if (op < 8) {
                auto& [n, f] = inList[random() % inList.size()];
                f -= double(1 + random() % 20);
                open.Lower_F(n, f);
                literal.Lower_F(n, f);
                ++lowered;
            } else {
                const int n = literal.Pop();
                ASSERT_FALSE(open.empty());
                ASSERT_EQ(open.Pop(), n) << "list " << list << " node " << next;
                std::erase_if(inList, [n](const auto& e) { return e.first == n; });
                ++popped;
            }
        }
        while (!literal.nodes.empty()) {
            ASSERT_FALSE(open.empty());
            ASSERT_EQ(open.Pop(), literal.Pop()) << "list " << list;
        }
        EXPECT_TRUE(open.empty());
    }
    EXPECT_GT(lowered, 10000);
    EXPECT_GT(popped, 10000);
}

} // namespace
} // namespace gh
