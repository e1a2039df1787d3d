/*
 * Maps each ClickRoutine value to a printable name and to the routine that a map click runs.
 * Click_Routine_Name returns the enumerator's own spelling, and Run_Click_Routine forwards the
 * click to the function of the same name. Fire routines receive the coordinate pairs sx, sy and
 * tx, ty; the group from Light_Mortar_Smoke_WP_Fire through Interdict_AFV_MG also receives button,
 * and the movement and placement routines receive only the game. Both switches list the same
 * values in the same order, so a new routine needs a case in each as well as a declaration in a
 * rule header or awaited_rules.h.
 */
#include "session/click_routines.h"

// Each routine is declared in its own rule's header; those still to be built wait in
// awaited_rules.h under the same names.
#include "game/awaited_rules.h"
#include "rules/fire/support/support_weapon_fire.h"
#include "game/game.h"
#include "rules/artillery/oba_request.h"
#include "rules/combat/demolition_charges.h"
#include "rules/movement/advance.h"
#include "rules/movement/interdiction.h"
#include "rules/movement/low_crawl.h"
#include "rules/movement/rout.h"
#include "rules/movement/stack_movement.h"
#include "rules/movement/vehicle_movement.h"
#include "rules/fire/ordnance/gun_fire.h"
#include "rules/fire/infantry/infantry_fire.h"
#include "rules/fire/infantry/infantry_first_fire.h"
#include "rules/fire/vehicles/main_armament.h"
#include "rules/fire/vehicles/vehicle_machine_guns.h"

namespace gh {

// Each case returns the enumerator's name spelled exactly, so ClickRoutine::Move_Stack gives
// "Move_Stack". The strings are literals, so the returned pointer stays valid for the whole run
// and must not be freed.
const char* Click_Routine_Name(ClickRoutine routine)
{
    switch (routine) {
    // None maps to the empty string, the same result as the fallback after the switch, so a caller
    // cannot tell None from an unknown value by name alone.
    case ClickRoutine::None: return "";
    // The Infantry routines come in four forms, Fire, First_Fire, Defensive_Fire and
    // Advancing_Fire, and most weapon groups below repeat that set.
    case ClickRoutine::Infantry_Fire: return "Infantry_Fire";
    case ClickRoutine::Infantry_First_Fire: return "Infantry_First_Fire";
    case ClickRoutine::Infantry_Defensive_Fire: return "Infantry_Defensive_Fire";
    case ClickRoutine::Infantry_Advancing_Fire: return "Infantry_Advancing_Fire";
    // Request_OBA has only two forms, Fire and Defensive_Fire, with no first or advancing entry.
    case ClickRoutine::Request_OBA_Fire: return "Request_OBA_Fire";
    case ClickRoutine::Request_OBA_Defensive_Fire: return "Request_OBA_Defensive_Fire";
    // LATW, MOL_P and Light_Mortar each follow the full four-form set.
    case ClickRoutine::LATW_Fire: return "LATW_Fire";
    case ClickRoutine::LATW_First_Fire: return "LATW_First_Fire";
    case ClickRoutine::LATW_Defensive_Fire: return "LATW_Defensive_Fire";
    case ClickRoutine::LATW_Advancing_Fire: return "LATW_Advancing_Fire";
    case ClickRoutine::MOL_P_Fire: return "MOL_P_Fire";
    case ClickRoutine::MOL_P_First_Fire: return "MOL_P_First_Fire";
    case ClickRoutine::MOL_P_Defensive_Fire: return "MOL_P_Defensive_Fire";
    case ClickRoutine::MOL_P_Advancing_Fire: return "MOL_P_Advancing_Fire";
    case ClickRoutine::Light_Mortar_Fire: return "Light_Mortar_Fire";
    case ClickRoutine::Light_Mortar_First_Fire: return "Light_Mortar_First_Fire";
    case ClickRoutine::Light_Mortar_Defensive_Fire: return "Light_Mortar_Defensive_Fire";
    case ClickRoutine::Light_Mortar_Advancing_Fire: return "Light_Mortar_Advancing_Fire";
    // Area fire is listed twice, for Mortar_Ordnance and for plain Ordnance, each in the four
    // forms.
    case ClickRoutine::Mortar_Ordnance_Area_Fire: return "Mortar_Ordnance_Area_Fire";
    case ClickRoutine::Mortar_Ordnance_Area_First_Fire: return "Mortar_Ordnance_Area_First_Fire";
    case ClickRoutine::Mortar_Ordnance_Area_Defensive_Fire: return "Mortar_Ordnance_Area_Defensive_Fire";
    case ClickRoutine::Mortar_Ordnance_Area_Advancing_Fire: return "Mortar_Ordnance_Area_Advancing_Fire";
    case ClickRoutine::Ordnance_Area_Fire: return "Ordnance_Area_Fire";
    case ClickRoutine::Ordnance_Area_First_Fire: return "Ordnance_Area_First_Fire";
    case ClickRoutine::Ordnance_Area_Defensive_Fire: return "Ordnance_Area_Defensive_Fire";
    case ClickRoutine::Ordnance_Area_Advancing_Fire: return "Ordnance_Area_Advancing_Fire";
    // Ordnance_vs_Infantry and the two AFV_MA groups that follow keep the four-form pattern.
    case ClickRoutine::Ordnance_vs_Infantry_Fire: return "Ordnance_vs_Infantry_Fire";
    case ClickRoutine::Ordnance_vs_Infantry_First_Fire: return "Ordnance_vs_Infantry_First_Fire";
    case ClickRoutine::Ordnance_vs_Infantry_Defensive_Fire: return "Ordnance_vs_Infantry_Defensive_Fire";
    case ClickRoutine::Ordnance_vs_Infantry_Advancing_Fire: return "Ordnance_vs_Infantry_Advancing_Fire";
    case ClickRoutine::AFV_MA_vs_Infantry_Fire: return "AFV_MA_vs_Infantry_Fire";
    case ClickRoutine::AFV_MA_vs_Infantry_First_Fire: return "AFV_MA_vs_Infantry_First_Fire";
    case ClickRoutine::AFV_MA_vs_Infantry_Defensive_Fire: return "AFV_MA_vs_Infantry_Defensive_Fire";
    case ClickRoutine::AFV_MA_vs_Infantry_Advancing_Fire: return "AFV_MA_vs_Infantry_Advancing_Fire";
    case ClickRoutine::AFV_MA_Area_Fire: return "AFV_MA_Area_Fire";
    case ClickRoutine::AFV_MA_Area_First_Fire: return "AFV_MA_Area_First_Fire";
    case ClickRoutine::AFV_MA_Area_Defensive_Fire: return "AFV_MA_Area_Defensive_Fire";
    case ClickRoutine::AFV_MA_Area_Advancing_Fire: return "AFV_MA_Area_Advancing_Fire";
    // Interdict_AFV_MA and Interdict_Infantry each have a single form, with no First, Defensive or
    // Advancing variant.
    case ClickRoutine::Interdict_AFV_MA: return "Interdict_AFV_MA";
    case ClickRoutine::Interdict_Infantry: return "Interdict_Infantry";
    // Every Smoke_WP routine from here down the list exists only as Fire and Defensive_Fire.
    case ClickRoutine::Light_Mortar_Smoke_WP_Fire: return "Light_Mortar_Smoke_WP_Fire";
    case ClickRoutine::Light_Mortar_Smoke_WP_Defensive_Fire: return "Light_Mortar_Smoke_WP_Defensive_Fire";
    case ClickRoutine::Mortar_Ordnance_Smoke_WP_Fire: return "Mortar_Ordnance_Smoke_WP_Fire";
    case ClickRoutine::Mortar_Ordnance_Smoke_WP_Defensive_Fire: return "Mortar_Ordnance_Smoke_WP_Defensive_Fire";
    case ClickRoutine::Ordnance_vs_AFV_Fire: return "Ordnance_vs_AFV_Fire";
    case ClickRoutine::Ordnance_vs_AFV_First_Fire: return "Ordnance_vs_AFV_First_Fire";
    case ClickRoutine::Ordnance_vs_AFV_Defensive_Fire: return "Ordnance_vs_AFV_Defensive_Fire";
    case ClickRoutine::Ordnance_vs_AFV_Advancing_Fire: return "Ordnance_vs_AFV_Advancing_Fire";
    // AA, AT and ART ordnance appear in this list only through their Smoke_WP pairs.
    case ClickRoutine::AA_Ordnance_Smoke_WP_Fire: return "AA_Ordnance_Smoke_WP_Fire";
    case ClickRoutine::AA_Ordnance_Smoke_WP_Defensive_Fire: return "AA_Ordnance_Smoke_WP_Defensive_Fire";
    case ClickRoutine::AT_Ordnance_Smoke_WP_Fire: return "AT_Ordnance_Smoke_WP_Fire";
    case ClickRoutine::AT_Ordnance_Smoke_WP_Defensive_Fire: return "AT_Ordnance_Smoke_WP_Defensive_Fire";
    case ClickRoutine::ART_Ordnance_Smoke_WP_Fire: return "ART_Ordnance_Smoke_WP_Fire";
    case ClickRoutine::ART_Ordnance_Smoke_WP_Defensive_Fire: return "ART_Ordnance_Smoke_WP_Defensive_Fire";
    case ClickRoutine::AFV_MA_vs_AFV_Fire: return "AFV_MA_vs_AFV_Fire";
    case ClickRoutine::AFV_MA_vs_AFV_First_Fire: return "AFV_MA_vs_AFV_First_Fire";
    case ClickRoutine::AFV_MA_vs_AFV_Defensive_Fire: return "AFV_MA_vs_AFV_Defensive_Fire";
    case ClickRoutine::AFV_MA_vs_AFV_Advancing_Fire: return "AFV_MA_vs_AFV_Advancing_Fire";
    case ClickRoutine::AFV_MA_Smoke_WP_Fire: return "AFV_MA_Smoke_WP_Fire";
    case ClickRoutine::AFV_MA_Smoke_WP_Defensive_Fire: return "AFV_MA_Smoke_WP_Defensive_Fire";
    // AFV_MG has the four forms, followed by its own single interdiction entry.
    case ClickRoutine::AFV_MG_Fire: return "AFV_MG_Fire";
    case ClickRoutine::AFV_MG_First_Fire: return "AFV_MG_First_Fire";
    case ClickRoutine::AFV_MG_Defensive_Fire: return "AFV_MG_Defensive_Fire";
    case ClickRoutine::AFV_MG_Advancing_Fire: return "AFV_MG_Advancing_Fire";
    case ClickRoutine::Interdict_AFV_MG: return "Interdict_AFV_MG";
    // From here to the end the names take no fire form; they are the movement and placement
    // entries.
    case ClickRoutine::Move_Stack: return "Move_Stack";
    case ClickRoutine::Move_Stack_Wounded_Leader: return "Move_Stack_Wounded_Leader";
    case ClickRoutine::Move_Stack_With_Leader: return "Move_Stack_With_Leader";
    case ClickRoutine::Assault_Move_Stack: return "Assault_Move_Stack";
    case ClickRoutine::Run_Stack: return "Run_Stack";
    case ClickRoutine::Run_Stack_With_Leader: return "Run_Stack_With_Leader";
    case ClickRoutine::Place_Demolition_Charge: return "Place_Demolition_Charge";
    case ClickRoutine::Move_Selected_AFV: return "Move_Selected_AFV";
    case ClickRoutine::Advance_Stack: return "Advance_Stack";
    case ClickRoutine::Low_Crawl_Stack: return "Low_Crawl_Stack";
    case ClickRoutine::Rout_Move_Stack: return "Rout_Move_Stack";
    }
    // Reached only for a value outside the named enumerators, such as one cast from an integer.
    return "";
}

// Forwards one click to the routine chosen for it. Nothing is returned and nothing is checked
// here; each routine receives the arguments as given.
void Run_Click_Routine(Game& g, ClickRoutine routine, int button, int sx, int sy, int tx, int ty)
{
    switch (routine) {
    // None means no routine is armed, and the click is dropped without any call.
    case ClickRoutine::None: return;
    // Fire routines take the game and then sx, sy, tx, ty in that order; button is not passed to
    // this group.
    case ClickRoutine::Infantry_Fire: Infantry_Fire(g, sx, sy, tx, ty); return;
    case ClickRoutine::Infantry_First_Fire: Infantry_First_Fire(g, sx, sy, tx, ty); return;
    case ClickRoutine::Infantry_Defensive_Fire: Infantry_Defensive_Fire(g, sx, sy, tx, ty); return;
    case ClickRoutine::Infantry_Advancing_Fire: Infantry_Advancing_Fire(g, sx, sy, tx, ty); return;
    // The OBA requests get the same four coordinates as direct fire.
    case ClickRoutine::Request_OBA_Fire: Request_OBA_Fire(g, sx, sy, tx, ty); return;
    case ClickRoutine::Request_OBA_Defensive_Fire: Request_OBA_Defensive_Fire(g, sx, sy, tx, ty); return;
    case ClickRoutine::LATW_Fire: LATW_Fire(g, sx, sy, tx, ty); return;
    case ClickRoutine::LATW_First_Fire: LATW_First_Fire(g, sx, sy, tx, ty); return;
    case ClickRoutine::LATW_Defensive_Fire: LATW_Defensive_Fire(g, sx, sy, tx, ty); return;
    case ClickRoutine::LATW_Advancing_Fire: LATW_Advancing_Fire(g, sx, sy, tx, ty); return;
    case ClickRoutine::MOL_P_Fire: MOL_P_Fire(g, sx, sy, tx, ty); return;
    case ClickRoutine::MOL_P_First_Fire: MOL_P_First_Fire(g, sx, sy, tx, ty); return;
    case ClickRoutine::MOL_P_Defensive_Fire: MOL_P_Defensive_Fire(g, sx, sy, tx, ty); return;
    case ClickRoutine::MOL_P_Advancing_Fire: MOL_P_Advancing_Fire(g, sx, sy, tx, ty); return;
    case ClickRoutine::Light_Mortar_Fire: Light_Mortar_Fire(g, sx, sy, tx, ty); return;
    case ClickRoutine::Light_Mortar_First_Fire: Light_Mortar_First_Fire(g, sx, sy, tx, ty); return;
    case ClickRoutine::Light_Mortar_Defensive_Fire: Light_Mortar_Defensive_Fire(g, sx, sy, tx, ty); return;
    case ClickRoutine::Light_Mortar_Advancing_Fire: Light_Mortar_Advancing_Fire(g, sx, sy, tx, ty); return;
    case ClickRoutine::Mortar_Ordnance_Area_Fire: Mortar_Ordnance_Area_Fire(g, sx, sy, tx, ty); return;
    case ClickRoutine::Mortar_Ordnance_Area_First_Fire: Mortar_Ordnance_Area_First_Fire(g, sx, sy, tx, ty); return;
    case ClickRoutine::Mortar_Ordnance_Area_Defensive_Fire: Mortar_Ordnance_Area_Defensive_Fire(g, sx, sy, tx, ty); return;
    case ClickRoutine::Mortar_Ordnance_Area_Advancing_Fire: Mortar_Ordnance_Area_Advancing_Fire(g, sx, sy, tx, ty); return;
    case ClickRoutine::Ordnance_Area_Fire: Ordnance_Area_Fire(g, sx, sy, tx, ty); return;
    case ClickRoutine::Ordnance_Area_First_Fire: Ordnance_Area_First_Fire(g, sx, sy, tx, ty); return;
    case ClickRoutine::Ordnance_Area_Defensive_Fire: Ordnance_Area_Defensive_Fire(g, sx, sy, tx, ty); return;
    case ClickRoutine::Ordnance_Area_Advancing_Fire: Ordnance_Area_Advancing_Fire(g, sx, sy, tx, ty); return;
    case ClickRoutine::Ordnance_vs_Infantry_Fire: Ordnance_vs_Infantry_Fire(g, sx, sy, tx, ty); return;
    case ClickRoutine::Ordnance_vs_Infantry_First_Fire: Ordnance_vs_Infantry_First_Fire(g, sx, sy, tx, ty); return;
    case ClickRoutine::Ordnance_vs_Infantry_Defensive_Fire: Ordnance_vs_Infantry_Defensive_Fire(g, sx, sy, tx, ty); return;
    case ClickRoutine::Ordnance_vs_Infantry_Advancing_Fire: Ordnance_vs_Infantry_Advancing_Fire(g, sx, sy, tx, ty); return;
    case ClickRoutine::AFV_MA_vs_Infantry_Fire: AFV_MA_vs_Infantry_Fire(g, sx, sy, tx, ty); return;
    case ClickRoutine::AFV_MA_vs_Infantry_First_Fire: AFV_MA_vs_Infantry_First_Fire(g, sx, sy, tx, ty); return;
    case ClickRoutine::AFV_MA_vs_Infantry_Defensive_Fire: AFV_MA_vs_Infantry_Defensive_Fire(g, sx, sy, tx, ty); return;
    case ClickRoutine::AFV_MA_vs_Infantry_Advancing_Fire: AFV_MA_vs_Infantry_Advancing_Fire(g, sx, sy, tx, ty); return;
    case ClickRoutine::AFV_MA_Area_Fire: AFV_MA_Area_Fire(g, sx, sy, tx, ty); return;
    case ClickRoutine::AFV_MA_Area_First_Fire: AFV_MA_Area_First_Fire(g, sx, sy, tx, ty); return;
    case ClickRoutine::AFV_MA_Area_Defensive_Fire: AFV_MA_Area_Defensive_Fire(g, sx, sy, tx, ty); return;
    case ClickRoutine::AFV_MA_Area_Advancing_Fire: AFV_MA_Area_Advancing_Fire(g, sx, sy, tx, ty); return;
    // Interdict_AFV_MA takes no button, while Interdict_AFV_MG further down does; a change to
    // either signature must follow its own group.
    case ClickRoutine::Interdict_AFV_MA: Interdict_AFV_MA(g, sx, sy, tx, ty); return;
    case ClickRoutine::Interdict_Infantry: Interdict_Infantry(g, sx, sy, tx, ty); return;
    // From here through Interdict_AFV_MG every routine also receives button, placed between g and
    // the coordinates.
    case ClickRoutine::Light_Mortar_Smoke_WP_Fire: Light_Mortar_Smoke_WP_Fire(g, button, sx, sy, tx, ty); return;
    case ClickRoutine::Light_Mortar_Smoke_WP_Defensive_Fire: Light_Mortar_Smoke_WP_Defensive_Fire(g, button, sx, sy, tx, ty); return;
    case ClickRoutine::Mortar_Ordnance_Smoke_WP_Fire: Mortar_Ordnance_Smoke_WP_Fire(g, button, sx, sy, tx, ty); return;
    case ClickRoutine::Mortar_Ordnance_Smoke_WP_Defensive_Fire: Mortar_Ordnance_Smoke_WP_Defensive_Fire(g, button, sx, sy, tx, ty); return;
    case ClickRoutine::Ordnance_vs_AFV_Fire: Ordnance_vs_AFV_Fire(g, button, sx, sy, tx, ty); return;
    case ClickRoutine::Ordnance_vs_AFV_First_Fire: Ordnance_vs_AFV_First_Fire(g, button, sx, sy, tx, ty); return;
    case ClickRoutine::Ordnance_vs_AFV_Defensive_Fire: Ordnance_vs_AFV_Defensive_Fire(g, button, sx, sy, tx, ty); return;
    case ClickRoutine::Ordnance_vs_AFV_Advancing_Fire: Ordnance_vs_AFV_Advancing_Fire(g, button, sx, sy, tx, ty); return;
    case ClickRoutine::AA_Ordnance_Smoke_WP_Fire: AA_Ordnance_Smoke_WP_Fire(g, button, sx, sy, tx, ty); return;
    case ClickRoutine::AA_Ordnance_Smoke_WP_Defensive_Fire: AA_Ordnance_Smoke_WP_Defensive_Fire(g, button, sx, sy, tx, ty); return;
    case ClickRoutine::AT_Ordnance_Smoke_WP_Fire: AT_Ordnance_Smoke_WP_Fire(g, button, sx, sy, tx, ty); return;
    case ClickRoutine::AT_Ordnance_Smoke_WP_Defensive_Fire: AT_Ordnance_Smoke_WP_Defensive_Fire(g, button, sx, sy, tx, ty); return;
    case ClickRoutine::ART_Ordnance_Smoke_WP_Fire: ART_Ordnance_Smoke_WP_Fire(g, button, sx, sy, tx, ty); return;
    case ClickRoutine::ART_Ordnance_Smoke_WP_Defensive_Fire: ART_Ordnance_Smoke_WP_Defensive_Fire(g, button, sx, sy, tx, ty); return;
    case ClickRoutine::AFV_MA_vs_AFV_Fire: AFV_MA_vs_AFV_Fire(g, button, sx, sy, tx, ty); return;
    case ClickRoutine::AFV_MA_vs_AFV_First_Fire: AFV_MA_vs_AFV_First_Fire(g, button, sx, sy, tx, ty); return;
    case ClickRoutine::AFV_MA_vs_AFV_Defensive_Fire: AFV_MA_vs_AFV_Defensive_Fire(g, button, sx, sy, tx, ty); return;
    case ClickRoutine::AFV_MA_vs_AFV_Advancing_Fire: AFV_MA_vs_AFV_Advancing_Fire(g, button, sx, sy, tx, ty); return;
    case ClickRoutine::AFV_MA_Smoke_WP_Fire: AFV_MA_Smoke_WP_Fire(g, button, sx, sy, tx, ty); return;
    case ClickRoutine::AFV_MA_Smoke_WP_Defensive_Fire: AFV_MA_Smoke_WP_Defensive_Fire(g, button, sx, sy, tx, ty); return;
    case ClickRoutine::AFV_MG_Fire: AFV_MG_Fire(g, button, sx, sy, tx, ty); return;
    case ClickRoutine::AFV_MG_First_Fire: AFV_MG_First_Fire(g, button, sx, sy, tx, ty); return;
    case ClickRoutine::AFV_MG_Defensive_Fire: AFV_MG_Defensive_Fire(g, button, sx, sy, tx, ty); return;
    case ClickRoutine::AFV_MG_Advancing_Fire: AFV_MG_Advancing_Fire(g, button, sx, sy, tx, ty); return;
    case ClickRoutine::Interdict_AFV_MG: Interdict_AFV_MG(g, button, sx, sy, tx, ty); return;
    // Movement and placement routines take only g: button and both coordinate pairs are dropped,
    // so anything they need is read from g.
    case ClickRoutine::Move_Stack: Move_Stack(g); return;
    case ClickRoutine::Move_Stack_Wounded_Leader: Move_Stack_Wounded_Leader(g); return;
    case ClickRoutine::Move_Stack_With_Leader: Move_Stack_With_Leader(g); return;
    case ClickRoutine::Assault_Move_Stack: Assault_Move_Stack(g); return;
    case ClickRoutine::Run_Stack: Run_Stack(g); return;
    case ClickRoutine::Run_Stack_With_Leader: Run_Stack_With_Leader(g); return;
    // Place_Demolition_Charge is dispatched like the movement routines, with nothing but g.
    case ClickRoutine::Place_Demolition_Charge: Place_Demolition_Charge(g); return;
    case ClickRoutine::Move_Selected_AFV: Move_Selected_AFV(g); return;
    case ClickRoutine::Advance_Stack: Advance_Stack(g); return;
    case ClickRoutine::Low_Crawl_Stack: Low_Crawl_Stack(g); return;
    // The switch has no default branch, so a value outside the enumerators falls out of it and the
    // click does nothing.
    case ClickRoutine::Rout_Move_Stack: Rout_Move_Stack(g); return;
    }
}

} // namespace gh
