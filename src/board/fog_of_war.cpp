#include "board/fog_of_war.h"

#include <array>
#include <bit>
#include <cstddef>
#include <vector>

#include "board/hex_geometry.h"
#include "board/hex_occupancy.h"
#include "board/hex_stack_queries.h"
#include "board/los_trace.h"
#include "board/weapon_spotting.h"
#include "board/worker_threads.h"
#include "game/game.h"
#include "state/document.h"
#include "state/side_lookups.h"

namespace gh {
namespace {

enum class FogMode {
    NOTHING_SEEN,       // the computer plays both sides
    BOTH_HUMAN,         // hot seat: the phasing player looks
    HUMAN_VS_COMPUTER,  // the human player looks
};

struct FogSides {
    FogMode mode;
    Nationality viewer;  // the side that looks
    Nationality enemy;   // the side whose hexes and free weapons are looked at
};

FogSides Fog_Sides(const CQARVDoc& doc)
{
    Controller a = doc.controllerA, b = doc.controllerB;
    if (a == CTRL_HUMAN && b == CTRL_HUMAN) return {FogMode::BOTH_HUMAN, doc.phasingSide, doc.otherSide};
    if ((a == CTRL_HUMAN && b == CTRL_COMPUTER) || (a == CTRL_COMPUTER && b == CTRL_HUMAN))
        return {FogMode::HUMAN_VS_COMPUTER, Get_Human_Side(doc), Get_Computer_Side(doc)};
    return {FogMode::NOTHING_SEEN, NONE, NONE};
}

bool Fighting(const CQARVDoc& doc, int x, int y) { return Hex_In_Melee(doc, x, y) || Hex_In_Close_Combat(doc, x, y); }

// A hex from which the viewing side looks out in a full recompute: one it holds, or an enemy
// hex where its pieces are locked in melee (or close combat) with the enemy's.
bool Is_Viewer(const CQARVDoc& doc, const FogSides& s, int x, int y)
{
    const HexRecord& hex = doc.hex(x, y);
    if (hex.control == s.viewer && Hex_Held_By_Side(doc, x, y, s.viewer)) return true;
    if (s.mode == FogMode::BOTH_HUMAN) return hex.control == s.enemy && Fighting(doc, x, y);
    return (hex.control == s.enemy && Hex_In_Melee(doc, x, y)) || Hex_In_Close_Combat(doc, x, y);
}

// How many lines new to the cache a full recompute meets before the judging still to come is
// worked out ahead on all cores (a few new lines cost less than waking the workers).
constexpr int FRESH_LINES_TO_LOOK_AHEAD = 8;

// Which hexes a pass lists: the viewers only for a full recompute (an update after a move
// looks out from the one hex entered).
enum class Listing { WithViewers, WithoutViewers };

// One update: the occupied hexes gathered in one pass over the map, and the enemy's free
// weapons indexed by hex, so that the work follows the number of occupied hexes.
class FogPass {
public:
    // An enemy-held hex, and whether its pieces fight there: asked once, as a pass changes no
    // piece and the hex is judged again by each viewer until one sees it (the look-ahead's
    // workers each judge hexes of their own).
    struct EnemyHex {
        HexPair at;
        int8_t fighting = -1;  // not asked yet
    };

    FogPass(Game& g, const FogSides& s, Listing listing) : g_(g), doc_(g.doc), s_(s), spotter_(g, s.enemy, s.viewer)
    {
        if (listing == Listing::WithoutViewers) {
            list_held_hexes();
            return;
        }
        for (int y = 0; y < MAP_ROWS; ++y)
            for (int x = 0; x < MAP_COLUMNS; ++x) {
                if (Hex_Holds_No_Piece(doc_.hex(x, y))) continue;
                if (Is_Viewer(doc_, s_, x, y)) viewers_.push_back({x, y});
                list_if_held(x, y);
            }
    }

    const std::vector<HexPair>& viewers() const { return viewers_; }

    // Each new line is a long walk over the picture. Those walks are made ahead on all cores:
    // every enemy-held hex not yet seen is judged against the viewers from k on, in the order the
    // recompute takes them and up to the first that sees it, without changing the game; the
    // summaries met join the cache, where the recompute then finds them.
    void look_ahead_from_viewer(size_t k)
    {
        std::vector<EnemyHex*> targets;
        for (EnemyHex& t : enemyHeld_)
            if (!seen(t.at)) targets.push_back(&t);
        std::vector<LineSummaries> own(static_cast<size_t>(Worker_Count()));
        Run_On_Workers(int(targets.size()), 1, [&](int worker, int first, int last) {
            for (int i = first; i < last; ++i) judge_ahead(*targets[size_t(i)], k, own[size_t(worker)]);
        });
        g_.los.keep_lines(own);
    }

    const std::vector<HexPair>& viewer_held() const { return viewerHeld_; }

    bool seen(HexPair h) const { return doc_.hex(h.x, h.y).fowState == HEX_SEEN; }
    void mark_seen(HexPair h) { doc_.hex(h.x, h.y).fowState = HEX_SEEN; }

    // Judges every enemy-held hex not yet seen from v; with spotting, also spots from v into
    // every hex not yet seen that is not the enemy's (for the hot seat: not controlled by it).
    void look_out(HexPair v, bool spotting)
    {
        for (EnemyHex& t : enemyHeld_)
            if (!seen(t.at)) judge(v, t);
        if (spotting) spot_from(v);
    }

    // The same for viewer k of a full recompute, which counts the lines new to the cache that
    // its judging meets: once there are a few, the recompute is the first of a battle or
    // follows a move of the forces, and the judging still to come (from this hex on) is worked
    // out ahead. On a warm cache the count stays still and the look-ahead costs nothing.
    void look_out_counting_new_lines(size_t k)
    {
        const HexPair v = viewers_[k];
        for (EnemyHex& t : enemyHeld_) {
            if (seen(t.at)) continue;
            const int64_t known = g_.los.linesSummarised;
            judge(v, t);
            freshLines_ += g_.los.linesSummarised - known;
            if (!lookedAhead_ && freshLines_ >= FRESH_LINES_TO_LOOK_AHEAD) {
                // Once is enough: the look-ahead covers every judging still to come.
                look_ahead_from_viewer(k);
                lookedAhead_ = true;
            }
        }
        spot_from(v);
    }

    // Spots from v into every hex not yet seen that is not the enemy's.
    void spot_from(HexPair v)
    {
        for (int i = 0; i < spotter_.hex_count(); ++i) {
            HexPair t = spotter_.hex(i);
            bool enemyHex = s_.mode == FogMode::BOTH_HUMAN ? doc_.hex(t.x, t.y).control == s_.enemy
                                                           : Hex_Held_By_Side(doc_, t.x, t.y, s_.enemy);
            if (!seen(t) && !enemyHex) spotter_.spot(v.x, v.y, i);
        }
    }

    // Hex t is seen when its pieces are locked in melee or close combat, or v and t see each other.
    void judge(HexPair v, EnemyHex& t)
    {
        bool visible = fighting(t) || Kept_LOS_FOW_Both(g_, v.x, v.y, t.at.x, t.at.y);
        doc_.hex(t.at.x, t.at.y).fowState = visible ? HEX_SEEN : HEX_HIDDEN;
    }

    // The judging of hex t by the viewers from k on that a full recompute makes, with no change
    // to the game.
    void judge_ahead(EnemyHex& t, size_t k, LineSummaries& own)
    {
        if (fighting(t)) return;  // seen by the first viewer judging it, with no line traced
        for (size_t i = k; i < viewers_.size(); ++i) {
            const HexPair v = viewers_[i];
            // Against the computer a viewer's own hex is marked seen when its turn comes.
            if (s_.mode == FogMode::HUMAN_VS_COMPUTER && v == t.at) return;
            if (Look_Ahead_LOS_FOW_Both(g_, own, v.x, v.y, t.at.x, t.at.y)) return;
        }
    }

    // Spots from w into every hex where enemy weapons lie.
    void spot_everywhere_from(HexPair w)
    {
        for (int i = 0; i < spotter_.hex_count(); ++i) spotter_.spot(w.x, w.y, i);
    }

private:
    void list_if_held(int x, int y)
    {
        if (Hex_Held_By_Side(doc_, x, y, s_.enemy)) enemyHeld_.push_back({{x, y}});
        if (Hex_Held_By_Side(doc_, x, y, s_.viewer)) viewerHeld_.push_back({x, y});
    }

    // Without the viewers, only the hexes either side holds are listed. Most hexes are held by
    // nobody: the record's hexes are read in their own order (column by column) by their
    // control alone, and those of either side are then taken in the order of the scan, row by
    // row, and looked at for their stacks.
    void list_held_hexes()
    {
        constexpr int WORDS = (MAP_HEXES + 63) / 64;
        std::array<uint64_t, WORDS> controlled{};  // bit y * MAP_COLUMNS + x
        for (int x = 0; x < MAP_COLUMNS; ++x) {
            const auto& column = doc_.hexes[x];
            for (int y = 0; y < MAP_ROWS; ++y)
                if (column[y].control == s_.viewer || column[y].control == s_.enemy) {
                    const int bit = y * MAP_COLUMNS + x;
                    controlled[size_t(bit / 64)] |= uint64_t(1) << (bit % 64);
                }
        }
        for (int w = 0; w < WORDS; ++w)
            for (uint64_t bits = controlled[size_t(w)]; bits != 0; bits &= bits - 1) {
                const int bit = w * 64 + std::countr_zero(bits);
                const int x = bit % MAP_COLUMNS, y = bit / MAP_COLUMNS;
                if (!Hex_Holds_No_Piece(doc_.hex(x, y))) list_if_held(x, y);
            }
    }

    bool fighting(EnemyHex& t)
    {
        if (t.fighting < 0) t.fighting = Fighting(doc_, t.at.x, t.at.y) ? 1 : 0;
        return t.fighting != 0;
    }

    Game& g_;
    CQARVDoc& doc_;
    FogSides s_;
    FreeWeaponSpotter spotter_;
    std::vector<HexPair> viewers_, viewerHeld_;
    std::vector<EnemyHex> enemyHeld_;
    int64_t freshLines_ = 0;
    bool lookedAhead_ = false;
};

void Clear_Free_Weapon_Marks(CQARVDoc& doc)
{
    Clear_Free_SW_Seen(doc);
    Clear_Free_Ordnance_Seen(doc);
}

} // namespace

Nationality Fog_Viewing_Side(const CQARVDoc& doc) { return Fog_Sides(doc).viewer; }

void Update_FOW(Game& g)
{
    CQARVDoc& doc = g.doc;
    if (doc.scenario.fogOfWar != FOW_ON) return;
    g.ui.losCheckCount = 0;
    for (auto& column : doc.hexes)
        for (HexRecord& hex : column) hex.fowState = HEX_HIDDEN;
    Clear_Free_Weapon_Marks(doc);

    FogSides s = Fog_Sides(doc);
    if (s.mode == FogMode::NOTHING_SEEN) return;
    FogPass pass(g, s, Listing::WithViewers);
    for (size_t k = 0; k < pass.viewers().size(); ++k) {
        // Against the computer the human's own hexes count as seen, so no later viewer judges them.
        if (s.mode == FogMode::HUMAN_VS_COMPUTER) pass.mark_seen(pass.viewers()[k]);
        pass.look_out_counting_new_lines(k);
    }
}

void Update_FOW_Hex(Game& g, int x, int y)
{
    CQARVDoc& doc = g.doc;
    if (doc.scenario.fogOfWar != FOW_ON) return;
    Clear_Free_Weapon_Marks(doc);

    FogSides s = Fog_Sides(doc);
    if (s.mode == FogMode::NOTHING_SEEN) return;
    FogPass pass(g, s, Listing::WithoutViewers);
    HexPair v{x, y};
    // A hex off the grid holds no stack: nothing looks out from it.
    if (Is_Hex_In_Grid(x, y)) {
        Nationality control = doc.hex(x, y).control;
        if (s.mode == FogMode::BOTH_HUMAN) {
            if (Is_Viewer(doc, s, x, y)) pass.look_out(v, true);
        } else if ((control == s.viewer && Hex_Held_By_Side(doc, x, y, s.viewer)) ||
                   (control == s.enemy && Fighting(doc, x, y))) {
            pass.mark_seen(v);
            pass.look_out(v, false);
        } else if (control == s.enemy) {
            // The computer's stack came into view: it is seen, and so is each human hex seeing it.
            // Once both are seen, a test changes nothing: it is passed over.
            FogLosRun sight(g);
            for (HexPair t : pass.viewer_held()) {
                if (pass.seen(t) && pass.seen(v)) {
                    sight.pass(x, y, t.x, t.y);
                } else if (sight.test(x, y, t.x, t.y)) {
                    pass.mark_seen(t);
                    pass.mark_seen(v);
                }
            }
        }
    }
    for (HexPair w : pass.viewer_held()) pass.spot_everywhere_from(w);
}

} // namespace gh
