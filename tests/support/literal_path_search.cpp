/*
 * Finds a route with A*: AStar_Search keeps moving the head of the open list, which has the lowest
 * f, to the closed list, stops when that node is the goal, and otherwise relaxes each allowed
 * neighbour. A cheaper cost found for a closed node is pushed on through its recorded children by
 * Propagate_Path_Cost. Find_Path marks the route in pathMark by following parent links back from
 * the goal, then frees every node and stack cell. lastWork counts the steps of one search for
 * Literal_Last_Search_Work.
 */
#include "support/literal_path_search.h"

#include "ai/move/path_search.h"
#include "ai/shared/neighbour_order.h"
#include "board/hex_geometry.h"
#include "game/game.h"
#include "state/document.h"

namespace gh::test {
namespace {

// f is h plus g, h is the squared hex distance to the goal, key identifies the hex for list
// look-ups, and children holds the nodes relaxed from this one.
struct Node {
    double f = 0.0;
    double g = 0.0;
    int h = 0;
    int x = 0;
    int y = 0;
    int childCount = 0;
    int key = 0;
    Node* parent = nullptr;
    Node* next = nullptr;
    Node* children[6] = {};
};

// A cell of the relax stack; freeing a cell leaves its node alone.
struct Cell {
    Node* node;
    Cell* next;
};

// Reset by each Find_Path and raised by each relaxation and propagation step.
long lastWork = 0;

struct Literal {
    Game& g;
    int afv;  // NONE: personnel
    int startX, startY;
    int goalX = 0, goalY = 0;
    Node* open = nullptr;
    Node* closed = nullptr;
    Node* goalNode = nullptr;
    Cell* relaxStack = nullptr;

    bool Allowed(int x, int y, int nx, int ny)
    {
        if (afv == NONE) return Path_Step_Allowed_Personnel(g, startX, startY, x, y, nx, ny) != 0;
        return Path_Step_Allowed_AFV(g, afv, startX, startY, x, y, nx, ny) != 0;
    }

    double Step_G(const Node& from, int nx, int ny)
    {
        // A step costs its move cost plus the parent's g plus a per-step constant; vehicles of
        // other movement kinds get 0.0.
        const double step = Path_Step_Constant(g.doc);
        if (afv == NONE) return double(Path_Step_Cost_Personnel(g, from.x, from.y, nx, ny)) + from.g + step;
        const MovementKind kind = g.doc.afvs[afv].movementKind;
        if (kind != MOVE_FULLY_TRACKED && kind != MOVE_HALFTRACK && kind != MOVE_ARMOURED_CAR) return 0.0;
        return double(Path_Step_Cost_AFV(g, afv, from.x, from.y, nx, ny)) + from.g + step;
    }

    void Free_Path_Lists()
    {
        while (open) { Node* n = open->next; delete open; open = n; }
        while (closed) { Node* n = closed->next; delete closed; closed = n; }
    }

    void Insert_Open_Node(Node* node)
    {
        // The open list stays sorted by ascending f; a new node goes before any node of equal f.
        if (!open) { open = node; node->next = nullptr; return; }
        Node* prev = nullptr;
        Node* at = open;
        while (at && at->f < node->f) { prev = at; at = at->next; }
        node->next = at;
        if (prev) prev->next = node;
        else open = node;
    }

    void Push(Node* n) { relaxStack = new Cell{n, relaxStack}; }

    // Children whose cost improves through p take p as parent and are pushed, so
    // Propagate_Path_Cost carries the improvement depth-first until no child improves.
    void Pass_On(Node* p)
    {
        for (int i = 0; i < p->childCount; ++i) {
            Node* c = p->children[i];
            ++lastWork;
            const double g2 = Step_G(*p, c->x, c->y);
            if (g2 < c->g) {
                c->parent = p;
                c->g = g2;
                c->f = c->h + c->g;
                Push(c);
            }
        }
    }

    void Propagate_Path_Cost(Node* p)
    {
        Pass_On(p);
        while (relaxStack) {
            Cell* cell = relaxStack;
            relaxStack = cell->next;
            Node* r = cell->node;
            delete cell;
            Pass_On(r);
        }
    }

    void Relax_Path_Neighbour(Node* node, int nx, int ny)
    {
        ++lastWork;
        const double g2 = Step_G(*node, nx, ny);
        const int key = nx * 97 + ny;
        // An open node reached again becomes a child, and takes this route only when that is
        // cheaper.
        for (Node* n = open; n; n = n->next) {
            if (n->key != key) continue;
            node->children[node->childCount++] = n;
            if (g2 < n->g) { n->parent = node; n->g = g2; n->f = n->h + g2; }
            return;
        }
        // A closed node has already been expanded, so an improvement must also reach the nodes
        // relaxed from it.
        for (Node* n = closed; n; n = n->next) {
            if (n->key != key) continue;
            node->children[node->childCount++] = n;
            if (g2 < n->g) {
                n->parent = node; n->g = g2; n->f = n->h + g2;
                Propagate_Path_Cost(n);
            }
            return;
        }
        Node* n = new Node;
        n->x = nx; n->y = ny;
        n->parent = node;
        n->g = g2;
        n->key = key;
        const int d = Hex_Distance(nx, ny, goalX, goalY);
        // With the goal 3 hexes away, h is 9 and f is 9 plus g.
        n->h = d * d;
        n->f = n->h + g2;
        Insert_Open_Node(n);
        node->children[node->childCount++] = n;
    }

    void Expand_Path_Node(Node* node)
    {
        for (const HexPair& nb : Computer_Neighbours(node->x, node->y))
            if (Allowed(node->x, node->y, nb.x, nb.y)) Relax_Path_Neighbour(node, nb.x, nb.y);
    }

    int AStar_Search(int fromX, int fromY, int toX, int toY)
    {
        Free_Path_Lists();
        goalX = toX; goalY = toY;
        const int goalKey = toX * 97 + toY;
        Node* start = new Node;
        start->x = fromX; start->y = fromY;
        const int d = Hex_Distance(fromX, fromY, toX, toY);
        start->h = d * d;
        start->f = start->h;
        start->key = fromX * 97 + fromY;
        open = start;
        while (open) {
            Node* n = open;
            open = n->next;
            n->next = closed;
            closed = n;
            // The goal is accepted when it leaves the open list, not when it is first reached.
            if (n->key == goalKey) { goalNode = n; return 1; }
            Expand_Path_Node(n);
        }
        return 0;
    }

    int Find_Path(int fromX, int fromY, int toX, int toY)
    {
        lastWork = 0;
        for (HexWorkRecord& w : g.doc.hexWork) w.pathMark = 0;
        int result = 0;
        if (Is_Hex_In_Grid(fromX, fromY) && Is_Hex_In_Grid(toX, toY) && AStar_Search(fromX, fromY, toX, toY)) {
            int steps = 0;
            // Follows parent links from the goal, marking every hex but the start, for at most
            // PATH_MAX_ROUTE_HEXES steps.
            for (Node* n = goalNode; n && steps < PATH_MAX_ROUTE_HEXES; n = n->parent, ++steps)
                if (n->x != fromX || n->y != fromY) g.doc.work(n->x, n->y).pathMark = 1;
            result = 1;
        }
        Free_Path_Lists();
        while (relaxStack) { Cell* c = relaxStack->next; delete relaxStack; relaxStack = c; }
        return result;
    }
};

} // namespace

int Literal_Find_Path_Personnel(Game& g, int fromX, int fromY, int toX, int toY)
{
    Literal search{g, NONE, fromX, fromY};
    return search.Find_Path(fromX, fromY, toX, toY);
}

int Literal_Find_Path_AFV(Game& g, int afv, int fromX, int fromY, int toX, int toY)
{
    // An invalid vehicle index clears the marks and fails without searching.
    if (afv == NONE || afv < 0 || afv >= AFV_RECORDS) {
        for (HexWorkRecord& w : g.doc.hexWork) w.pathMark = 0;
        return 0;
    }
    Literal search{g, afv, fromX, fromY};
    return search.Find_Path(fromX, fromY, toX, toY);
}

long Literal_Last_Search_Work() { return lastWork; }

} // namespace gh::test
