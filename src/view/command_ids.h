/*
 * Each command is a compile-time integer in gh::cmd, so menu, accelerator and toolbar handling can
 * compare against a name rather than a bare number; every value here is distinct, and that must
 * stay so, because an incoming command is told apart only by its id.
 */
#pragma once
// Command ids of menu, accelerator table and toolbar 128, handled by the main view.

namespace gh::cmd {

// The ids fall into two bands, 32771 to 32848 for the scenario, map and option commands and 57603
// to 57665 for the file, application and edit ones; a new id must avoid every value already taken.
inline constexpr int END_SCENARIO = 32771;
inline constexpr int FILE_SAVE = 57603;
inline constexpr int FILE_SAVE_AS = 57604;
inline constexpr int APP_EXIT = 57665;
inline constexpr int SCENARIO_ATTRIBUTES = 32804;
inline constexpr int SCENARIO_VICTORY = 32806;
inline constexpr int SCENARIO_DESCRIPTION = 32783;
inline constexpr int JUMP_MAP = 32773;
inline constexpr int UNITS_ON = 32774;
inline constexpr int ORDER_OF_BATTLE = 32778;
inline constexpr int OBJECTIVES = 32780;
inline constexpr int EXIT_HEXES = 32815;
inline constexpr int COVERED_ARC = 32786;
inline constexpr int FIRE_RANGE = 32788;
inline constexpr int LOS_TOOL = 32789;
inline constexpr int ROUT_TOOL = 32840;
inline constexpr int MARKERS = 32794;
inline constexpr int HEX_DOT = 32841;
inline constexpr int HEX_TEXT = 32846;
inline constexpr int COLOR_UNIT_PANEL = 32847;
inline constexpr int COLOR_LOG_WINDOW = 32848;
inline constexpr int BACKGROUND_SOUND = 32793;
inline constexpr int SOUND_FX = 32795;
inline constexpr int LOS_CHECK = 32813;
inline constexpr int FIRE_INTERRUPTION = 32791;
inline constexpr int APP_ABOUT = 57664;
inline constexpr int TERRAIN_EFFECT_CHART = 32845;
// Edit commands of the accelerator table; nothing handles them.
inline constexpr int EDIT_COPY = 57634;
inline constexpr int EDIT_CUT = 57635;
inline constexpr int EDIT_PASTE = 57637;
inline constexpr int EDIT_UNDO = 57643;

} // namespace gh::cmd
