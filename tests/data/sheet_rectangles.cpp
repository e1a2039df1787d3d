/*
 * Builds the named list of every rectangle cut from the sprite sheet by sweeping each lookup over
 * its range of codes and adding the single-sprite constants. Lookups that give no rectangle for a
 * code drop out, so the ranges may hold gaps. The layout, bank and contract tests take these lists
 * as the full set of pictures, and the contract test picks some entries out by the start of their
 * name.
 */
#include "data/sheet_rectangles.h"

#include "data/los_sprites.h"
#include "data/sheet_sprites.h"
#include "state/hex_codes.h"

namespace gh::test {

namespace {

// Codes whose lookup has no rectangle are left out here, so each sweep below may run over unused
// codes.
void Add(std::vector<NamedRect>& out, std::string name, SpriteRect r) {
    if (r.exists()) {
        out.push_back({std::move(name), r});
    }
}

} // namespace

// A rectangle may appear more than once under different names, since separate lookups can return
// the same picture.
std::vector<NamedRect> Visible_Sheet_Rects() {
    std::vector<NamedRect> out;
    // Every code from TER_CLEAR to TER_WATER is tried, each with its picture, its overlay and one
    // strip per hexside 0 to 5.
    for (int t = TER_CLEAR; t <= TER_WATER; ++t) {
        Add(out, "terrain " + std::to_string(t), Terrain_Sprite(t));
        Add(out, "terrain overlay " + std::to_string(t), Terrain_Overlay_Sprite(t));
        for (int side = 0; side < 6; ++side) {
            Add(out, "hexside " + std::to_string(t) + "/" + std::to_string(side), Hexside_Sprite(t, side));
        }
    }
    // One sweep covers dirt roads, paved roads and bridges.
    for (int road = ROAD_DIRT; road <= BRIDGE_LAST; ++road) {
        Add(out, "road " + std::to_string(road), Road_Sprite(road));
    }
    for (int f = FEAT_WOOD_RUBBLE; f <= FEAT_STONE_BUILDING_LAST; ++f) {
        Add(out, "feature " + std::to_string(f), Building_Sprite(f));
    }
    for (int t = 0; t < COUNTER_TYPES; ++t) {
        Add(out, "unit " + std::to_string(t), Unit_Counter_Sprite(t, false));
        Add(out, "broken unit " + std::to_string(t), Unit_Counter_Sprite(t, true));
    }
    // Support weapon codes 0 to 39 are all tried; those without a picture drop out in Add.
    for (int t = 0; t < 40; ++t) {
        Add(out, "support weapon " + std::to_string(t), Support_Weapon_Counter_Sprite(t));
    }
    // Each gun code is looked up twice, once plain and once with the second-stack flag set.
    for (int t = 1000; t <= 4022; ++t) {
        Add(out, "gun " + std::to_string(t), Gun_Counter_Sprite(t, false));
        Add(out, "second-stack gun " + std::to_string(t), Gun_Counter_Sprite(t, true));
    }
    for (int t = 5000; t <= 8028; ++t) {
        Add(out, "vehicle " + std::to_string(t), Vehicle_Counter_Sprite(t));
    }
    // The number of frames comes from Effect_Frame_Count for each kind, so a kind with no frames
    // adds nothing.
    for (int kind = FIRE_ANIM_SMALL_ARMS; kind <= FIRE_ANIM_LARGE_GUN; ++kind) {
        for (int f = 0; f < Effect_Frame_Count(kind); ++f) {
            Add(out, "frame " + std::to_string(kind) + "/" + std::to_string(f), Effect_Frame_Sprite(kind, f));
        }
    }
    // These names are matched exactly or by prefix in the contract test ("background tile",
    // "fortified", "hex dot", any name holding "neutral"). Renaming one changes which rectangles
    // that test requires to be opaque.
    const std::vector<NamedRect> singles = {
        {"background tile", BACKGROUND_TILE},
        {"hex outline", HEX_OUTLINE_SPRITE},
        {"orchard", ORCHARD_SPRITE},
        {"overlay 1103", OVERLAY_1103_SPRITE},
        {"trench", TRENCH_SPRITE},
        {"shell holes", SHELL_HOLES_SPRITE},
        {"debris", DEBRIS_SPRITE},
        {"crag", CRAG_SPRITE},
        {"fortified", FORTIFIED_SPRITE},
        {"wreck", WRECK_SPRITE},
        {"off-map shading", OFF_MAP_SHADING_SPRITE},
        {"shade", SHADE_SPRITE},
        {"hex dot", HEX_DOT_SPRITE},
        {"legal move", LEGAL_MOVE_SPRITE},
        {"legal move exact", LEGAL_MOVE_EXACT_SPRITE},
        {"move flag", MOVE_FLAG_SPRITE},
        {"adjacent", ADJACENT_SPRITE},
        {"moved into", MOVED_INTO_SPRITE},
        {"line-of-sight tool", LOS_TOOL_SPRITE},
        {"rout tool", ROUT_TOOL_SPRITE},
        {"smoke", SMOKE_SPRITE},
        {"smoke dispersed", SMOKE_DISPERSED_SPRITE},
        {"white phosphorus", WP_SPRITE},
        {"white phosphorus dispersed", WP_DISPERSED_SPRITE},
        {"neutral objective flag", NEUTRAL_OBJECTIVE_FLAG_SPRITE},
        {"panel neutral flag", PANEL_NEUTRAL_FLAG_SPRITE},
        {"fired", FIRED_MARKER},
        {"final fire", FINAL_FIRE_MARKER},
        {"first fire", FIRST_FIRE_MARKER},
        {"wounded", WOUNDED_MARKER},
        {"out of command", OUT_OF_COMMAND_MARKER},
        {"done moving", DONE_MOVING_MARKER},
        {"broken+", BROKEN_PLUS_MARKER},
        {"pinned", PINNED_MARKER},
        {"close combat", CLOSE_COMBAT_MARKER},
        {"melee", MELEE_MARKER},
        {"residual fire", RESIDUAL_FIRE_MARKER},
        {"artillery FFE 1", ARTILLERY_FFE1_MARKER},
        {"artillery FFE 2", ARTILLERY_FFE2_MARKER},
        {"panel artillery FFE 2", PANEL_ARTILLERY_FFE2_MARKER},
        {"vehicle cannot move", VEHICLE_CANNOT_MOVE_MARKER},
        {"vehicle out of command", VEHICLE_OUT_OF_COMMAND_MARKER},
        {"movement spent pip", MOVEMENT_SPENT_PIP},
        {"assault moved pip", ASSAULT_MOVED_PIP},
        {"advanced pip", ADVANCED_PIP},
        {"low crawl pip", LOW_CRAWL_PIP},
        {"moved pip", MOVED_PIP},
        {"second-stack moved pip", SECOND_STACK_MOVED_PIP},
    };
    // Unlike the sweeps, these entries skip Add, so each constant enters the list whether or not
    // it exists().
    out.insert(out.end(), singles.begin(), singles.end());
    // The four-entry tables; the names "objective flag" and "nationality flag" are read by prefix
    // in the opacity test.
    for (int i = 0; i < 4; ++i) {
        Add(out, "zone tint " + std::to_string(i), ZONE_TINT_SPRITES[i]);
        Add(out, "exit hex " + std::to_string(i), EXIT_HEX_SPRITES[i]);
        Add(out, "objective flag " + std::to_string(i), OBJECTIVE_FLAG_SPRITES[i]);
        Add(out, "nationality flag " + std::to_string(i), NATIONALITY_FLAG_SPRITES[i]);
    }
    // One entry per hexside direction for each of the facing tables.
    for (int f = 0; f < 6; ++f) {
        Add(out, "set-up facing " + std::to_string(f), Setup_Facing_Sprite(f));
        Add(out, "facing pip " + std::to_string(f), FACING_PIPS[f]);
        Add(out, "hull arrow exposed " + std::to_string(f), HULL_ARROWS_EXPOSED[f]);
        Add(out, "hull arrow buttoned " + std::to_string(f), HULL_ARROWS_BUTTONED[f]);
    }
    return out;
}

std::vector<NamedRect> Los_Sheet_Rects() {
    std::vector<NamedRect> out;
    // Each line-of-sight draw gives two entries, its OR shape and its AND picture, told apart by
    // the " shape" and " picture" suffixes.
    auto addDraw = [&out](const std::string& name, LosDraw d) {
        Add(out, name + " shape", d.orShape);
        Add(out, name + " picture", d.andPicture);
    };
    for (int t = TER_CLEAR; t <= TER_WATER; ++t) {
        addDraw("terrain " + std::to_string(t), Los_Terrain_Sprites(t));
        for (int side = 0; side < 6; ++side) {
            addDraw("hexside " + std::to_string(t) + "/" + std::to_string(side), Los_Hexside_Sprites(t, side));
        }
    }
    for (int road = ROAD_DIRT; road <= BRIDGE_LAST; ++road) {
        addDraw("road " + std::to_string(road), Los_Road_Sprites(road));
    }
    // Buildings have only a shape in the line-of-sight image, so each adds at most one entry.
    for (int f = FEAT_WOOD_RUBBLE; f <= FEAT_STONE_BUILDING_LAST; ++f) {
        Add(out, "feature shape " + std::to_string(f), Los_Building_Sprite(f));
    }
    Add(out, "line-of-sight background tile", LOS_BACKGROUND_TILE);
    return out;
}

} // namespace gh::test
