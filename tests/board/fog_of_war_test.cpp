#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "board/hex_seen_by_human.h"
#include "board/fog_of_war.h"
#include "board/hex_stack_queries.h"
#include "board/los_trace.h"
#include "board/view_hex_predicates.h"
#include "board/weapon_spotting.h"
#include "support/board_builder.h"
#include "support/game_fixture.h"
#include "support/literal_fog_of_war.h"
#include "support/los_fixture.h"
#include "support/rough_terrain.h"
#include "support/walled_map.h"

namespace gh {
namespace {

using test::WALL_COLUMN;
using test::WALL_ROW;

// The Germans are side A, the Russians side B.

// A game between the Germans (side A) and the Russians (side B) with fog of war on, on a map
// of the base fixture: the painted walled map (quarters that see only into themselves) or a
// plain unpainted one for the cases that trace no line of sight.
template <class Base>
struct FogBoard : Base {
    test::BoardBuilder b{this->doc};

    FogBoard(Controller a, Controller bSide, Nationality phasing = NAT_GERMAN)
    {
        CQARVDoc& doc = this->doc;
        doc.scenario.sideA = NAT_GERMAN;
        doc.scenario.sideB = NAT_RUSSIAN;
        doc.controllerA = a;
        doc.controllerB = bSide;
        doc.phasingSide = phasing;
        doc.otherSide = phasing == NAT_GERMAN ? NAT_RUSSIAN : NAT_GERMAN;
        doc.scenario.fogOfWar = FOW_ON;
        doc.scenario.contentsHidden = 0;  // the player configuration is confirmed
    }

    // A squad of side in (x, y), which side then controls.
    UnitRecord& squad(int x, int y, Nationality side)
    {
        this->doc.hex(x, y).control = side;
        return b.unit(x, y, side);
    }
    // A melee in (x, y): side holds the hex, the other side's squad shares it.
    void melee(int x, int y, Nationality side, Nationality other)
    {
        squad(x, y, side).melee = 1;
        b.unit_in_second_stack(x, y, other).melee = 1;
    }
    // The first stack of `from` moves into `to`, which its side then controls.
    void move_stack(HexPair from, HexPair to)
    {
        CQARVDoc& doc = this->doc;
        HexRecord& source = doc.hex(from.x, from.y);
        HexRecord& target = doc.hex(to.x, to.y);
        for (int i = 0; i < HEX_UNIT_SLOTS; ++i) {
            if (source.units[i] == NONE) continue;
            UnitRecord& u = doc.units[source.units[i]];
            u.hexX = uint16_t(to.x);
            u.hexY = uint16_t(to.y);
            target.control = u.side;
            target.units[i] = source.units[i];
            source.units[i] = NONE;
        }
        if (source.afv != NONE) {
            target.control = doc.afvs[source.afv].side;
            target.afv = source.afv;
            source.afv = NONE;
        }
    }

    HexVisibility state(int x, int y) { return this->doc.hex(x, y).fowState; }
    HexVisibility state(HexPair h) { return state(h.x, h.y); }
    bool visible(HexPair h) { return Is_Hex_Visible(this->doc, h.x, h.y); }
};

using PaintedBoard = FogBoard<test::WalledMapGame>;
using PlainBoard = FogBoard<test::GameFixture>;

// Everything fog of war writes: the hex states and the two tables of weapon marks.
struct FogState {
    std::vector<int> hexes;
    std::vector<int> swSeen, ordnanceSeen;

    explicit FogState(const CQARVDoc& doc)
        : swSeen(doc.swSeen.begin(), doc.swSeen.end()), ordnanceSeen(doc.ordnanceSeen.begin(), doc.ordnanceSeen.end())
    {
        for (int y = 0; y < MAP_ROWS; ++y)
            for (int x = 0; x < MAP_COLUMNS; ++x) hexes.push_back(doc.hex(x, y).fowState.v);
    }
    void restore(CQARVDoc& doc) const
    {
        for (int y = 0; y < MAP_ROWS; ++y)
            for (int x = 0; x < MAP_COLUMNS; ++x) doc.hex(x, y).fowState = HexVisibility(hexes[y * MAP_COLUMNS + x]);
        std::copy(swSeen.begin(), swSeen.end(), doc.swSeen.begin());
        std::copy(ordnanceSeen.begin(), ordnanceSeen.end(), doc.ordnanceSeen.begin());
    }
};

// The first difference between two fog states, or "" when they agree.
std::string Difference(const FogState& a, const FogState& b)
{
    std::ostringstream out;
    for (size_t i = 0; i < a.hexes.size(); ++i)
        if (a.hexes[i] != b.hexes[i])
            out << "hex (" << i % MAP_COLUMNS << ", " << i / MAP_COLUMNS << "): " << a.hexes[i] << " vs " << b.hexes[i];
    for (size_t i = 0; i < a.swSeen.size(); ++i)
        if (a.swSeen[i] != b.swSeen[i]) out << " swSeen[" << i << "]: " << a.swSeen[i] << " vs " << b.swSeen[i];
    for (size_t i = 0; i < a.ordnanceSeen.size(); ++i)
        if (a.ordnanceSeen[i] != b.ordnanceSeen[i])
            out << " ordnanceSeen[" << i << "]: " << a.ordnanceSeen[i] << " vs " << b.ordnanceSeen[i];
    return out.str();
}

TEST(FogOfWar, OffChangesNothingAndShowsEveryHex)
{
    for (Controller b : {CTRL_COMPUTER, CTRL_HUMAN}) {
        PlainBoard f(CTRL_HUMAN, b);
        f.doc.scenario.fogOfWar = FOW_OFF;
        f.squad(3, 3, NAT_GERMAN);
        f.squad(30, 30, NAT_RUSSIAN);
        f.b.free_weapon(31, 31, NAT_RUSSIAN, SW_RU_LIGHT_MG);
        f.doc.hex(30, 30).fowState = HEX_HIDDEN;
        f.doc.hex(5, 5).fowState = HEX_SEEN;
        f.doc.swSeen[0] = 0;
        f.doc.swSeen[1] = 1;
        f.game.ui.losCheckCount = 17;
        FogState before(f.doc);

        Update_FOW(f.game);
        Update_FOW_Hex(f.game, 30, 30);
        Update_FOW_Hex(f.game, 3, 3);
        EXPECT_EQ(Difference(FogState(f.doc), before), "");
        EXPECT_EQ(f.game.ui.losCheckCount, 17);

        int hidden = 0;
        for (int y = 0; y < MAP_ROWS; ++y)
            for (int x = 0; x < MAP_COLUMNS; ++x) hidden += !Is_Hex_Visible(f.doc, x, y);
        EXPECT_EQ(hidden, 0);
        EXPECT_EQ(Is_Hex_Visible(f.doc, 40, 0), 0);
        EXPECT_EQ(Is_Hex_Visible(f.doc, 0, 97), 0);
    }
}

TEST(FogOfWar, TheComputerAgainstItselfSeesNothing)
{
    PlainBoard f(CTRL_COMPUTER, CTRL_COMPUTER);
    f.squad(3, 3, NAT_GERMAN);
    f.squad(4, 3, NAT_RUSSIAN);
    f.melee(10, 10, NAT_GERMAN, NAT_RUSSIAN);
    f.b.free_weapon(5, 3, NAT_RUSSIAN, SW_RU_LIGHT_MG);
    f.b.carried_weapon(f.squad(6, 6, NAT_RUSSIAN), SW_RU_LIGHT_MG);
    f.doc.swSeen = {1, 1};
    f.doc.hex(3, 3).fowState = HEX_SEEN;
    f.doc.hex(4, 3).fowState = HEX_SEEN;
    f.game.ui.losCheckCount = 17;

    Update_FOW(f.game);
    Update_FOW_Hex(f.game, 4, 3);
    Update_FOW_Hex(f.game, 3, 3);
    int seen = 0, visible = 0;
    for (int y = 0; y < MAP_ROWS; ++y)
        for (int x = 0; x < MAP_COLUMNS; ++x) {
            seen += f.state(x, y) == HEX_SEEN;
            visible += Is_Hex_Visible(f.doc, x, y);
        }
    EXPECT_EQ(seen, 0);
    EXPECT_EQ(visible, 0);
    EXPECT_EQ(f.doc.swSeen[0], 0) << "the free weapon's mark is cleared";
    EXPECT_EQ(f.doc.swSeen[1], 1) << "the carried weapon's mark stays";
    EXPECT_EQ(f.game.ui.losCheckCount, 0);
}

TEST(FogOfWar, HumanAgainstComputerFullRecompute)
{
    for (bool humanIsA : {true, false}) {
        PaintedBoard f(humanIsA ? CTRL_HUMAN : CTRL_COMPUTER, humanIsA ? CTRL_COMPUTER : CTRL_HUMAN);
        const Nationality H = humanIsA ? NAT_GERMAN : NAT_RUSSIAN, C = humanIsA ? NAT_RUSSIAN : NAT_GERMAN;
        // Quarters: north-west and south-east hold the human's squads.
        const HexPair own1{5, 10}, own2{30, 70}, ownUnseen{3, 3};
        const HexPair inView{10, 20}, outOfView{30, 10}, meleeHex{5, 70}, vehicleInView{35, 80}, empty{15, 30};
        f.squad(own1.x, own1.y, H);
        f.squad(own2.x, own2.y, H);
        f.doc.hex(ownUnseen.x, ownUnseen.y).control = H;  // controlled but empty
        f.squad(inView.x, inView.y, C);
        UnitRecord& hidden = f.squad(outOfView.x, outOfView.y, C);
        f.melee(meleeHex.x, meleeHex.y, C, H);
        f.doc.hex(vehicleInView.x, vehicleInView.y).control = C;
        f.b.vehicle(vehicleInView.x, vehicleInView.y, C);
        // Free weapons: 0 in view, 1 out of view, 2 in a hex the computer holds, 3 the human's
        // own, 4 carried, 5 in the human's first hex in row order (seen before any viewer
        // could spot into it); gun 0 in view.
        f.b.free_weapon(12, 12, C, SW_GE_LIGHT_MG);
        f.b.free_weapon(25, 20, C, SW_GE_LIGHT_MG);
        f.b.free_weapon(inView.x, inView.y, C, SW_GE_LIGHT_MG);
        f.b.free_weapon(35, 30, H, SW_GE_LIGHT_MG);
        f.b.carried_weapon(hidden, SW_GE_LIGHT_MG);
        f.b.free_weapon(own1.x, own1.y, C, SW_GE_LIGHT_MG);
        f.b.free_gun(25, 70, C, 2004);
        f.doc.swSeen = {1, 1, 1, 1, 1, 1};
        f.game.ui.losCheckCount = 100000;

        Update_FOW(f.game);
        struct Expect { const char* what; HexPair hex; HexVisibility state; bool visible; };
        const Expect expected[] = {
            {"the human's hex", own1, HEX_SEEN, true},
            {"the human's other hex", own2, HEX_SEEN, true},
            {"the human's empty hex", ownUnseen, HEX_HIDDEN, false},
            {"the computer's hex in view", inView, HEX_SEEN, true},
            {"the computer's hex out of view", outOfView, HEX_HIDDEN, false},
            {"the computer's hex in melee", meleeHex, HEX_SEEN, true},
            {"the computer's vehicle in view", vehicleInView, HEX_SEEN, true},
            {"an empty hex", empty, HEX_HIDDEN, false},
        };
        for (const Expect& e : expected) {
            EXPECT_EQ(f.state(e.hex), e.state) << e.what << (humanIsA ? " (human A)" : " (human B)");
            EXPECT_EQ(f.visible(e.hex), e.visible) << e.what << (humanIsA ? " (human A)" : " (human B)");
        }
        EXPECT_EQ(std::vector<int>(f.doc.swSeen.begin(), f.doc.swSeen.begin() + 6),
                  (std::vector<int>{1, 0, 0, 0, 1, 0}));
        EXPECT_EQ(f.doc.ordnanceSeen[0], 1);
        EXPECT_GT(f.game.ui.losCheckCount, 0);
        EXPECT_LT(f.game.ui.losCheckCount, 100) << "restarted and counting only this recompute";
    }
}

TEST(FogOfWar, AStackEnteringAHexIsJudgedAtOnce)
{
    PaintedBoard f(CTRL_HUMAN, CTRL_COMPUTER);
    const HexPair lookout{5, 10}, russians{30, 10}, russians2{35, 5}, farRussians{30, 90};
    f.squad(lookout.x, lookout.y, NAT_GERMAN);
    f.squad(russians.x, russians.y, NAT_RUSSIAN);
    f.squad(russians2.x, russians2.y, NAT_RUSSIAN);
    f.squad(farRussians.x, farRussians.y, NAT_RUSSIAN);
    f.b.free_weapon(28, 12, NAT_RUSSIAN, SW_RU_LIGHT_MG);
    Update_FOW(f.game);
    ASSERT_EQ(f.state(russians), HEX_HIDDEN);
    ASSERT_EQ(f.state(russians2), HEX_HIDDEN);
    ASSERT_EQ(f.doc.swSeen[0], 0);

    // German squads placed since, not yet judged: one in each southern quarter.
    const HexPair newWest{8, 60}, newEast{25, 85};
    f.squad(newWest.x, newWest.y, NAT_GERMAN);
    f.squad(newEast.x, newEast.y, NAT_GERMAN);

    // The Russians move into view of the German lookout: seen at once, and the lookout too.
    const HexPair intoView{10, 12};
    f.move_stack(russians, intoView);
    Update_FOW_Hex(f.game, intoView.x, intoView.y);
    EXPECT_EQ(f.state(intoView), HEX_SEEN);
    EXPECT_EQ(f.state(lookout), HEX_SEEN);
    EXPECT_EQ(f.state(newWest), HEX_HIDDEN) << "does not see the mover";
    EXPECT_EQ(f.state(russians), HEX_HIDDEN) << "left empty, not judged again";

    // Russians moving within the south-east quarter come into the new German squad's view.
    const HexPair southEast{30, 88};
    f.move_stack(farRussians, southEast);
    Update_FOW_Hex(f.game, southEast.x, southEast.y);
    EXPECT_EQ(f.state(southEast), HEX_SEEN);
    EXPECT_EQ(f.state(newEast), HEX_SEEN);
    EXPECT_EQ(f.state(newWest), HEX_HIDDEN);

    // A German stack moving into the north-east quarter sees the Russians there and the
    // Russian machine gun lying there at once.
    const HexPair germansIn{25, 15};
    f.move_stack(newWest, germansIn);
    Update_FOW_Hex(f.game, germansIn.x, germansIn.y);
    EXPECT_EQ(f.state(germansIn), HEX_SEEN);
    EXPECT_EQ(f.state(russians2), HEX_SEEN);
    EXPECT_EQ(f.doc.swSeen[0], 1);

    // Where the update judged, a fresh recompute agrees.
    FogState incremental(f.doc);
    Update_FOW(f.game);
    for (HexPair h : {intoView, lookout, southEast, newEast, germansIn, russians2})
        EXPECT_EQ(f.state(h), HexVisibility(incremental.hexes[h.y * MAP_COLUMNS + h.x])) << h.x << "," << h.y;
    EXPECT_EQ(f.doc.swSeen[0], 1);
}

TEST(FogOfWar, HotSeatShowsEachPlayerOnlyWhatHisSideSees)
{
    // Germans in the north-west and south-west quarters, Russians in the north-west and
    // north-east; free weapons of each side lying beside its own squads out of the enemy's
    // sight (0: Russian, 2: German), and in the enemy's sight (1: Russian, 3: German).
    PaintedBoard f(CTRL_HUMAN, CTRL_HUMAN);
    const HexPair geNorth{5, 10}, geSouth{5, 60}, ruWest{8, 12}, ruEast{30, 10}, ruMelee{30, 80};
    f.squad(geNorth.x, geNorth.y, NAT_GERMAN);
    f.squad(geSouth.x, geSouth.y, NAT_GERMAN);
    f.squad(ruWest.x, ruWest.y, NAT_RUSSIAN);
    f.squad(ruEast.x, ruEast.y, NAT_RUSSIAN);
    f.melee(ruMelee.x, ruMelee.y, NAT_RUSSIAN, NAT_GERMAN);
    f.b.free_weapon(31, 11, NAT_RUSSIAN, SW_RU_LIGHT_MG);
    f.b.free_weapon(7, 7, NAT_RUSSIAN, SW_RU_LIGHT_MG);
    f.b.free_weapon(6, 62, NAT_GERMAN, SW_GE_LIGHT_MG);
    f.b.free_weapon(28, 8, NAT_GERMAN, SW_GE_LIGHT_MG);
    auto marks = [&] { return std::vector<int>(f.doc.swSeen.begin(), f.doc.swSeen.begin() + 4); };

    // The German player's turn.
    Update_FOW(f.game);
    EXPECT_EQ(f.state(ruWest), HEX_SEEN);
    EXPECT_EQ(f.state(ruEast), HEX_HIDDEN);
    EXPECT_EQ(f.state(ruMelee), HEX_SEEN) << "an enemy hex in melee is seen";
    EXPECT_EQ(f.state(geNorth), HEX_HIDDEN) << "the phasing side's own hexes keep their state";
    EXPECT_EQ(marks(), (std::vector<int>{0, 1, 0, 0}));
    EXPECT_TRUE(f.visible(geNorth) && f.visible(geSouth) && f.visible(ruWest) && !f.visible(ruEast));
    // The Russians' own squads see where their machine gun lies: judging by the human side of
    // the side lookups (side B in a hot seat) would have shown it to the German player.
    EXPECT_TRUE(Hex_Seen_By_Human(f.game, 31, 11));

    // The Russian player's turn.
    f.doc.phasingSide = NAT_RUSSIAN;
    f.doc.otherSide = NAT_GERMAN;
    Update_FOW(f.game);
    EXPECT_EQ(f.state(geNorth), HEX_SEEN);
    EXPECT_EQ(f.state(geSouth), HEX_HIDDEN);
    EXPECT_EQ(marks(), (std::vector<int>{0, 0, 0, 1}));
    EXPECT_TRUE(f.visible(ruEast) && f.visible(geNorth) && !f.visible(geSouth));

    // Back to the Germans: a German squad walking into the north-east sees the Russians there
    // and their machine gun.
    f.doc.phasingSide = NAT_GERMAN;
    f.doc.otherSide = NAT_RUSSIAN;
    Update_FOW(f.game);
    f.move_stack(geSouth, {25, 12});
    Update_FOW_Hex(f.game, 25, 12);
    EXPECT_EQ(f.state(ruEast), HEX_SEEN);
    EXPECT_EQ(marks(), (std::vector<int>{1, 1, 0, 0}));
}

// A busy random game on the walled map: squads, vehicles, melees and close combats of both
// sides, hexes controlled by nobody or by the other side, free and carried weapons and guns.
struct RandomGame {
    PaintedBoard& f;
    std::mt19937 random;
    // Stacks of each side; one in meleeOdds is locked in melee, one in closeCombatOdds in close
    // combat.
    int stacks = 12, meleeOdds = 7, closeCombatOdds = 9;

    RandomGame(PaintedBoard& f, unsigned seed) : f(f), random(seed) {}

    int below(int n) { return int(random() % unsigned(n)); }
    Nationality any_side() { return below(2) ? NAT_GERMAN : NAT_RUSSIAN; }
    Nationality other(Nationality side) { return side == NAT_GERMAN ? NAT_RUSSIAN : NAT_GERMAN; }

    HexPair empty_hex()
    {
        for (;;) {
            HexPair h{below(MAP_COLUMNS), below(MAP_ROWS)};
            if (h.x != WALL_COLUMN && h.y != WALL_ROW && f.doc.hex(h.x, h.y).units[0] == NONE &&
                f.doc.hex(h.x, h.y).afv == NONE)
                return h;
        }
    }

    // Stacks of both sides; half the free weapons lie in occupied hexes, where the viewers'
    // order and the spotting by the viewing side's other pieces decide what is seen.
    void populate()
    {
        std::vector<HexPair> occupied;
        for (Nationality side : {NAT_GERMAN, NAT_RUSSIAN})
            for (int i = 0; i < stacks; ++i) {
                HexPair h = empty_hex();
                occupied.push_back(h);
                for (int n = below(3); n >= 0; --n) f.squad(h.x, h.y, side);
                if (below(4) == 0) f.b.vehicle(h.x, h.y, side);
                if (below(meleeOdds) == 0) f.b.unit_in_second_stack(h.x, h.y, other(side)).melee = 1;
                if (below(closeCombatOdds) == 0) f.doc.units[f.doc.hex(h.x, h.y).units[0]].closeCombat = 1;
                if (below(8) == 0) f.doc.hex(h.x, h.y).control = NONE;
                if (below(8) == 0) f.doc.hex(h.x, h.y).control = other(side);
                if (below(5) == 0) f.b.carried_weapon(f.doc.units[f.doc.hex(h.x, h.y).units[0]], SW_GE_LIGHT_MG);
            }
        for (int i = 0; i < 24; ++i) {
            HexPair h = below(2) ? occupied[below(int(occupied.size()))] : HexPair{below(MAP_COLUMNS), below(MAP_ROWS)};
            if (below(3) == 0) f.b.free_gun(h.x, h.y, any_side(), 2004);
            else f.b.free_weapon(h.x, h.y, any_side(), SW_GE_LIGHT_MG);
        }
        for (int32_t& mark : f.doc.swSeen) mark = below(2);
        for (int32_t& mark : f.doc.ordnanceSeen) mark = below(2);
    }

    // Moves a random stack to an empty hex and returns where it went.
    HexPair move_a_stack()
    {
        for (;;) {
            HexPair from{below(MAP_COLUMNS), below(MAP_ROWS)};
            if (f.doc.hex(from.x, from.y).units[0] == NONE) continue;
            HexPair to = empty_hex();
            f.move_stack(from, to);
            return to;
        }
    }

    // Random hex states and marks of the free weapons (the marks of the others are kept as
    // they are by every update).
    void scramble()
    {
        for (auto& column : f.doc.hexes)
            for (HexRecord& hex : column) hex.fowState = below(2) ? HEX_SEEN : HEX_HIDDEN;
        for (int i = 0; i < SUPPORT_WEAPON_RECORDS; ++i)
            if (Is_Free_Support_Weapon(f.doc.supportWeapons[i])) f.doc.swSeen[i] = below(2);
        for (int i = 0; i < ORDNANCE_RECORDS; ++i)
            if (Is_Free_Gun(f.doc.ordnance[i])) f.doc.ordnanceSeen[i] = below(2);
    }
};

// A computer stack entering a hex against the human's hexes, all seen: the hex is judged from
// each of them in scan order until one sees it, and tested from the rest only for what the tests
// leave. The fog of war, and the marks and hindrances the last test leaves, are those of the
// plain tests from every human hex in turn; only the last of the tests after the first sighting
// is counted.
TEST(FogOfWar, AComputerStackEnteringViewLeavesWhatThePlainTestsLeave)
{
    FogBoard<test::LosFixture> f(CTRL_HUMAN, CTRL_COMPUTER, NAT_RUSSIAN);
    std::mt19937 random(37);
    test::Shape_Rough_Terrain(f, random);
    f.paint();
    std::vector<HexPair> human;
    for (int n = 0; n < 50; ++n) {
        const HexPair h{int(random() % 40), int(random() % 97)};
        if (f.doc.hex(h.x, h.y).control != NONE) continue;
        f.squad(h.x, h.y, NAT_GERMAN);
        f.doc.hex(h.x, h.y).fowState = HEX_SEEN;
        human.push_back(h);
    }
    int sightings = 0, unseen = 0;
    for (int move = 0; move < 60; ++move) {
        const HexPair to{int(random() % 40), int(random() % 97)};
        if (f.doc.hex(to.x, to.y).control != NONE) continue;
        f.squad(to.x, to.y, NAT_RUSSIAN);
        f.doc.hex(to.x, to.y).fowState = HEX_HIDDEN;
        const FogState before(f.doc);
        const int32_t start = f.game.ui.losCheckCount;

        // The plain tests, from every human hex in scan order.
        bool seen = false;
        int32_t counted = 0, lastCount = 0;
        bool lastAfterSighting = false;
        for (int y = 0; y < MAP_ROWS; ++y)
            for (int x = 0; x < MAP_COLUMNS; ++x) {
                if (!Hex_Held_By_Side(f.doc, x, y, NAT_GERMAN)) continue;
                const bool afterSighting = seen;
                const int32_t count0 = f.game.ui.losCheckCount;
                if (Check_LOS_FOW_Both(f.game, to.x, to.y, x, y)) seen = true;
                const int32_t count = f.game.ui.losCheckCount - count0;
                if (!afterSighting) counted += count;
                if (count > 0) {
                    lastCount = count;
                    lastAfterSighting = afterSighting;
                }
            }
        test::TraceLeavings plain(f.game);
        plain.losCheckCount = start + counted + (lastAfterSighting ? lastCount : 0);
        sightings += seen;
        unseen += !seen;

        before.restore(f.doc);
        Check_LOS_FOW(f.game, 0, 0, 1, 1);
        f.game.ui.losCheckCount = start;
        Update_FOW_Hex(f.game, to.x, to.y);
        ASSERT_EQ(f.state(to), seen ? HEX_SEEN : HEX_HIDDEN) << "into " << to.x << "," << to.y;
        for (const HexPair& h : human) ASSERT_EQ(f.state(h), HEX_SEEN);
        ASSERT_TRUE(test::TraceLeavings(f.game) == plain)
            << "into " << to.x << "," << to.y << ": count " << f.game.ui.losCheckCount << " for " << plain.losCheckCount;
    }
    EXPECT_GT(sightings, 10);
    EXPECT_GT(unseen, 5);
}

// Who plays each side, and whose turn it is.
struct Play { const char* what; Controller a, b; Nationality phasing; };
const Play kPlays[] = {
    {"German human against the computer", CTRL_HUMAN, CTRL_COMPUTER, NAT_GERMAN},
    {"Russian human against the computer", CTRL_COMPUTER, CTRL_HUMAN, NAT_GERMAN},
    {"hot seat, the Germans phasing", CTRL_HUMAN, CTRL_HUMAN, NAT_GERMAN},
    {"hot seat, the Russians phasing", CTRL_HUMAN, CTRL_HUMAN, NAT_RUSSIAN},
};

// The indexed updates give exactly what the literal row-by-row scans give, after any sequence
// of incremental updates; and a full recompute does not depend on what came before it.
TEST(FogOfWar, IndexedUpdatesAgreeWithTheLiteralScans)
{
    unsigned seed = 1;
    for (const Play& play : kPlays) {
        SCOPED_TRACE(play.what);
        PaintedBoard f(play.a, play.b, play.phasing);
        RandomGame game(f, seed++);
        game.populate();

        Update_FOW(f.game);
        FogState indexed(f.doc);
        int indexedChecks = f.game.ui.losCheckCount;
        literal::Update_FOW(f.game);
        ASSERT_EQ(Difference(indexed, FogState(f.doc)), "");
        EXPECT_LE(indexedChecks, f.game.ui.losCheckCount) << "the index makes no more line-of-sight tests";
        int seenHexes = 0;
        for (int s : indexed.hexes) seenHexes += s == HEX_SEEN.v;
        EXPECT_GT(seenHexes, 0);

        for (int move = 0; move < 5; ++move) {
            HexPair to = game.move_a_stack();
            FogState before(f.doc);
            literal::Update_FOW_Hex(f.game, to.x, to.y);
            FogState expected(f.doc);
            before.restore(f.doc);
            Update_FOW_Hex(f.game, to.x, to.y);
            ASSERT_EQ(Difference(FogState(f.doc), expected), "") << "move " << move << " into " << to.x << "," << to.y;
        }

        Update_FOW(f.game);
        FogState afterSequence(f.doc);
        game.scramble();
        literal::Update_FOW(f.game);
        EXPECT_EQ(Difference(afterSequence, FogState(f.doc)), "");
        game.scramble();
        Update_FOW(f.game);
        EXPECT_EQ(Difference(afterSequence, FogState(f.doc)), "");
    }
}

// Hexes locked in melee or close combat are seen whatever the lines say, and the others by their
// own lines: with many of them on the map, and few stacks (so that many a quarter of the map
// holds no viewer), in every way of playing, each full recompute and each update after a move
// agrees with the literal scans.
TEST(FogOfWar, FightingHexesAgreeWithTheLiteralScans)
{
    unsigned seed = 21;
    for (const Play& play : kPlays) {
        SCOPED_TRACE(play.what);
        for (int round = 0; round < 3; ++round) {
            PaintedBoard f(play.a, play.b, play.phasing);
            RandomGame game(f, seed++);
            game.stacks = 3 + round;
            game.meleeOdds = 3;
            game.closeCombatOdds = 4;
            game.populate();
            for (int move = 0; move < 6; ++move) {
                game.scramble();
                FogState before(f.doc);
                literal::Update_FOW(f.game);
                FogState expected(f.doc);
                before.restore(f.doc);
                Update_FOW(f.game);
                ASSERT_EQ(Difference(FogState(f.doc), expected), "") << "seed " << seed - 1 << " recompute " << move;

                HexPair to = game.move_a_stack();
                before = FogState(f.doc);
                literal::Update_FOW_Hex(f.game, to.x, to.y);
                expected = FogState(f.doc);
                before.restore(f.doc);
                Update_FOW_Hex(f.game, to.x, to.y);
                ASSERT_EQ(Difference(FogState(f.doc), expected), "") << "seed " << seed - 1 << " move " << move;
            }
        }
    }
}

// The first recompute of a position works its new lines out ahead on all cores. It leaves
// exactly what the same recompute leaves when every line is known and nothing is worked out
// ahead.
TEST(FogOfWar, WorkingTheNewLinesOutAheadChangesNothing)
{
    unsigned seed = 11;
    for (const Play& play : {kPlays[0], kPlays[3]}) {
        SCOPED_TRACE(play.what);
        PaintedBoard f(play.a, play.b, play.phasing);
        RandomGame game(f, seed++);
        game.populate();
        f.game.los.clear_line_cache();

        Update_FOW(f.game);
        const int64_t keptAhead = f.game.los.linesKeptFromWorkers;
        ASSERT_GT(keptAhead, 0) << "every line was new: the recompute worked them out ahead";
        FogState fog(f.doc);
        test::TraceLeavings leftovers(f.game);
        ASSERT_GT(leftovers.losCheckCount, 0);

        const int64_t summarised = f.game.los.linesSummarised;
        Update_FOW(f.game);
        EXPECT_EQ(f.game.los.linesSummarised, summarised) << "every line known: no line met anew";
        EXPECT_EQ(f.game.los.linesKeptFromWorkers, keptAhead) << "every line known: nothing worked out ahead";
        EXPECT_EQ(Difference(fog, FogState(f.doc)), "");
        EXPECT_TRUE(test::TraceLeavings(f.game) == leftovers);
    }
}

} // namespace
} // namespace gh
