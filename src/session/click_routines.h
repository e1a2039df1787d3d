#pragma once
// The rule routines a right click on the map may call, as values: the dispatch's choice
// (session/right_click.h) names one of them, and Run_Click_Routine calls it by its own name.

namespace gh {

class Game;

enum class ClickRoutine {
    None,
    Infantry_Fire,
    Infantry_First_Fire,
    Infantry_Defensive_Fire,
    Infantry_Advancing_Fire,
    Request_OBA_Fire,
    Request_OBA_Defensive_Fire,
    LATW_Fire,
    LATW_First_Fire,
    LATW_Defensive_Fire,
    LATW_Advancing_Fire,
    MOL_P_Fire,
    MOL_P_First_Fire,
    MOL_P_Defensive_Fire,
    MOL_P_Advancing_Fire,
    Light_Mortar_Fire,
    Light_Mortar_First_Fire,
    Light_Mortar_Defensive_Fire,
    Light_Mortar_Advancing_Fire,
    Mortar_Ordnance_Area_Fire,
    Mortar_Ordnance_Area_First_Fire,
    Mortar_Ordnance_Area_Defensive_Fire,
    Mortar_Ordnance_Area_Advancing_Fire,
    Ordnance_Area_Fire,
    Ordnance_Area_First_Fire,
    Ordnance_Area_Defensive_Fire,
    Ordnance_Area_Advancing_Fire,
    Ordnance_vs_Infantry_Fire,
    Ordnance_vs_Infantry_First_Fire,
    Ordnance_vs_Infantry_Defensive_Fire,
    Ordnance_vs_Infantry_Advancing_Fire,
    AFV_MA_vs_Infantry_Fire,
    AFV_MA_vs_Infantry_First_Fire,
    AFV_MA_vs_Infantry_Defensive_Fire,
    AFV_MA_vs_Infantry_Advancing_Fire,
    AFV_MA_Area_Fire,
    AFV_MA_Area_First_Fire,
    AFV_MA_Area_Defensive_Fire,
    AFV_MA_Area_Advancing_Fire,
    Interdict_AFV_MA,
    Interdict_Infantry,
    Light_Mortar_Smoke_WP_Fire,
    Light_Mortar_Smoke_WP_Defensive_Fire,
    Mortar_Ordnance_Smoke_WP_Fire,
    Mortar_Ordnance_Smoke_WP_Defensive_Fire,
    Ordnance_vs_AFV_Fire,
    Ordnance_vs_AFV_First_Fire,
    Ordnance_vs_AFV_Defensive_Fire,
    Ordnance_vs_AFV_Advancing_Fire,
    AA_Ordnance_Smoke_WP_Fire,
    AA_Ordnance_Smoke_WP_Defensive_Fire,
    AT_Ordnance_Smoke_WP_Fire,
    AT_Ordnance_Smoke_WP_Defensive_Fire,
    ART_Ordnance_Smoke_WP_Fire,
    ART_Ordnance_Smoke_WP_Defensive_Fire,
    AFV_MA_vs_AFV_Fire,
    AFV_MA_vs_AFV_First_Fire,
    AFV_MA_vs_AFV_Defensive_Fire,
    AFV_MA_vs_AFV_Advancing_Fire,
    AFV_MA_Smoke_WP_Fire,
    AFV_MA_Smoke_WP_Defensive_Fire,
    AFV_MG_Fire,
    AFV_MG_First_Fire,
    AFV_MG_Defensive_Fire,
    AFV_MG_Advancing_Fire,
    Interdict_AFV_MG,
    Move_Stack,
    Move_Stack_Wounded_Leader,
    Move_Stack_With_Leader,
    Assault_Move_Stack,
    Run_Stack,
    Run_Stack_With_Leader,
    Place_Demolition_Charge,
    Move_Selected_AFV,
    Advance_Stack,
    Low_Crawl_Stack,
    Rout_Move_Stack,
};

// The routine's own name ("Infantry_Fire"); "" for None.
const char* Click_Routine_Name(ClickRoutine routine);

// Calls the routine: a fire routine with the firer (sx, sy) and target (tx, ty) hexes, those with
// a leading button given `button` first; a movement, rout or advance routine with the game only.
void Run_Click_Routine(Game& g, ClickRoutine routine, int button, int sx, int sy, int tx, int ty);

} // namespace gh
