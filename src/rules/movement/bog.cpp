/*
 * Decides whether a vehicle bogs down on entering hard ground, and resolves an attempt to free a
 * bogged or mired one. AFV_Bog_Check rolls only in hexes that Stone_Building,
 * Wood_Building_Or_Rubble, Is_Woods_Hex or Is_Debris_Hex accept. It adds Bog_Modifier to two dice
 * and bogs the vehicle on BOGS_AT or more, clearing its motion flags. OnBogRemoval refuses
 * vehicles that are not bogged or mired, belong to the other side or are in a barring state;
 * otherwise one die picks the outcome and a second sets the movement-point cost. Both functions
 * set boggedThisSegment, which blocks a removal attempt later in the same segment.
 */
#include "rules/movement/bog.h"

#include "board/hex_terrain_queries.h"
#include "game/awaited_rules.h"
#include "game/game.h"
#include "rules/fire/infantry/fire_records.h"
#include "rules/fire/infantry/residual_fire.h"
#include "rules/movement/movement_common.h"
#include "state/document.h"
#include "state/side_lookups.h"

namespace gh {
namespace {

// Two dice plus Bog_Modifier must reach this to bog. For example, woods (+3) and a vehicle not
// fully tracked (+1) bog on a roll of 8, since 8+4=12.
constexpr int BOGS_AT = 12;

bool Wood_Building_Or_Rubble(int16_t feature)
{
    // Inclusive range test on the hex feature code, plus the two rubble feature codes.
    return (feature >= 1200 && feature <= 1347) || feature == FEAT_WOOD_RUBBLE || feature == FEAT_STONE_RUBBLE;
}
bool Stone_Building(int16_t feature) { return feature >= 4300 && feature <= 4596; }

// The bog roll's modifiers: the ground, a wheeled or half-tracked vehicle, the vehicle's class.
int Bog_Modifier(const CQARVDoc& doc, const AfvRecord& v, int x, int y)
{
    const HexRecord& hex = doc.hex(x, y);
    int m = 0;
    // Woods and the wood-building/rubble features share a single +3, so a wooded hex that also has
    // such a feature still adds only 3. Stone buildings (+4) and debris (+1) are added separately.
    if (Is_Woods_Hex(doc, x, y) || Wood_Building_Or_Rubble(hex.feature)) m += 3;
    if (Stone_Building(hex.feature)) m += 4;
    if (Is_Debris_Hex(doc, x, y)) m += 1;
    if (v.movementKind != MOVE_FULLY_TRACKED) m += 1;
    // Any bogClass other than 501 or 502 adds nothing.
    if (v.bogClass == 501) m += 1;
    if (v.bogClass == 502) m += 2;
    return m;
}

} // namespace

void AFV_Bog_Check(Game& g, int afv, int x, int y)
{
    CQARVDoc& doc = g.doc;
    const HexRecord& hex = doc.hex(x, y);
    const bool difficult = Stone_Building(hex.feature) || Wood_Building_Or_Rubble(hex.feature) ||
                           Is_Woods_Hex(doc, x, y) || Is_Debris_Hex(doc, x, y);
    // Ground outside these features never rolls, so no dice are spent and nothing is logged.
    if (!difficult) return;
    AfvRecord& v = doc.afvs[afv];
    const int red = Roll_Die(g, 6);
    const int white = Roll_Die(g, 6);
    // The log is cleared before the outcome is known, whenever the computer side is not phasing,
    // so even a roll that does not bog leaves the log cleared.
    if (!Computer_Side_Phasing(doc)) g.view.Log_Clear();
    if (red + white + Bog_Modifier(doc, v, x, y) < BOGS_AT) return;
    // Bogging stops the vehicle outright, and every motion flag is cleared. boggedThisSegment is
    // the flag OnBogRemoval tests to refuse removal in this same segment.
    v.bogged = 1;
    v.stopped = 1;
    v.startedForward = 0;
    v.startedReverse = 0;
    v.inMotion = 0;
    v.motionStarted = 0;
    v.boggedThisSegment = 1;
    if (g.ui.optSoundFx) g.view.Play_Sound("AFV_STOP");
    g.view.Log_Write("");
    g.view.Log_Write_Color(Format_Text("%s ID#: %d  Bogged down in HEX [ %d, %d ]", Afv_Display_Name(v), afv, x, y),
                           LOG_ORANGE);
    g.view.Log_Write("");
    g.view.Log_Write(Format_Text("%s ID#: %d  has Stopped  in HEX [ %d, %d ]", Afv_Display_Name(v), afv, x, y));
    g.view.Build_OOB_Tree(1);
    g.view.Display_Hex_Units();
    Refresh_Command_Buttons(g);
    g.view.Draw_Map();
}

void OnBogRemoval(Game& g)
{
    CQARVDoc& doc = g.doc;
    AfvRecord* v = Chosen_Vehicle(doc);
    const char* refusal = nullptr;
    // The checks run in order and only the first matching message is shown. When any check
    // matches, nothing is rolled or changed.
    if (!v || (!v->bogged && !v->mired)) refusal = "Please select a Bogged / Mired AFV";
    else if (v->side != doc.phasingSide) refusal = "Wrong Side AFV selected";
    else if (v->firedThisTurn) refusal = "An AFV that fired in Fire Segment cannot perform Bog Removal";
    else if (v->immobilized) refusal = "An AFV that is IMMOBILIZED cannot perform Bog Removal";
    else if (v->boggedThisSegment)
        refusal = "An AFV can only attempt to do Bog Removal once per Movement Segment; also not in the same Segment it got Bogged";
    else if (v->stunned) refusal = "An AFV that is Stunned cannot perform Bog Removal";
    else if (v->stunnedSevere) refusal = "An AFV that is STUNNED cannot perform Bog Removal";
    else if (v->unconfirmedKill) refusal = "An AFV that is UK cannot perform Bog Removal";
    else if (v->shocked) refusal = "An AFV that is Shocked cannot perform Bog Removal";
    if (refusal) {
        g.view.Message_Box(refusal);
        return;
    }
    // Earlier mover marks and fire records are cleared before any die is rolled.
    Clear_Vehicle_Mover_Marks(doc);
    Clear_Fire_Records(g);
    const int first = Roll_Die(g, 6);
    const int second = Roll_Die(g, 6);
    if (!Is_Side_A_Computer_Phasing(doc) && !Is_Side_B_Computer_Phasing(doc)) g.view.Log_Clear();
    // Only the first die decides the outcome, and a mired vehicle adds 1 to it. A 4 frees a bogged
    // vehicle, but a mired one scores 4+1=5 and stays mired. A 6, or a 5 when mired, immobilizes.
    const int r = first + (v->mired ? 1 : 0);
    const char* line;
    bool coloured = true;
    LogColour colour = LOG_ORANGE;
    if (r <= 4) {
        v->startedForward = 1;
        v->motionStarted = 1;
        v->stopped = 0;
        if (g.ui.optSoundFx) g.view.Play_Sound("AFV_START");
        v->bogged = 0;
        v->mired = 0;
        line = "%s ID#: %d  Bog Removed  in HEX [ %d, %d ]";
        coloured = false;
    } else if (r == 5) {
        v->bogged = 0;
        v->mired = 1;
        line = "%s ID#: %d  is now Mired  in HEX [ %d, %d ]";
    } else {
        v->bogged = 0;
        v->mired = 0;
        v->immobilized = 1;
        line = "%s ID#: %d  is now IMMOBILIZED  in HEX [ %d, %d ]";
        colour = LOG_RED;
    }
    // Set whatever the outcome, so the vehicle cannot try again this segment.
    v->boggedThisSegment = 1;
    g.view.Log_Write("");
    // Formatted now but written only after Computer_Defensive_First_Fire has run, so the outcome
    // line comes last in the log.
    const std::string result = Format_Text(line, Afv_Display_Name(*v), int(v->id), int(v->x), int(v->y));
    Refresh_Command_Buttons(g);
    g.view.Build_OOB_Tree(1);
    g.view.Display_Hex_Units();
    g.view.Draw_Map();

    // Cost is the modified first die times the second. For example, 3 and 4 cost 12 points, or 24
    // for a vehicle that is not fully tracked.
    float cost = float(r * second);
    if (v->movementKind != MOVE_FULLY_TRACKED) cost *= 2.0f;
    v->movedThisSegment = 1;
    // When the cost exceeds the points left, they drop to 0 and mpLastCost becomes the whole
    // movement allowance. That is the figure handed to first fire.
    if (cost > v->mpLeft) {
        v->mpLeft = 0.0f;
        v->mpLastCost = v->movementAllowance;
    } else {
        v->mpLeft -= cost;
        v->mpLastCost = cost;
    }
    Refresh_Command_Buttons(g);
    // Fire is resolved against g.ui.selectedHex, not against the vehicle's own coordinates.
    Computer_Defensive_First_Fire(g, g.ui.selectedHex.x, g.ui.selectedHex.y, v->mpLastCost);
    g.view.Log_Write("");
    if (coloured)
        g.view.Log_Write_Color(result, colour);
    else
        g.view.Log_Write(result);
}

} // namespace gh
