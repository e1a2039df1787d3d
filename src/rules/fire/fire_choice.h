#pragma once
// The questions a shot may need before it is fired: which weapon of a vehicle, what kind of
// target, which ammunition against a vehicle, which artillery module a radio serves. The engine
// builds each dialog's buttons with their enabled states from the selection and the counter
// records (so a weapon that has fired, broken or run out cannot be picked) and asks the view
// through ViewServices::Ask_Choice. The rules still make their own full checks: the dialogs only
// narrow the offer. A computer-played firer is never asked: its orders give the answer.

#include <vector>

#include "game/view_services.h"

namespace gh {

class Game;
class CQARVDoc;

// Button ids: a dialog's answer, passed unchanged to the rule routine as its first argument.
inline constexpr int CHOICE_MA = 1043;
inline constexpr int CHOICE_BOW = 1045;
inline constexpr int CHOICE_COAX = 1047;
inline constexpr int CHOICE_AAMG = 1049;
inline constexpr int CHOICE_INFANTRY = 1007;
inline constexpr int CHOICE_AFV = 1010;
inline constexpr int CHOICE_AREA = 1014;
inline constexpr int CHOICE_SMOKE = 1017;
inline constexpr int CHOICE_WP = 1027;
inline constexpr int CHOICE_AP = 1051;
inline constexpr int CHOICE_APCR = 1055;
inline constexpr int CHOICE_APDS = 1057;
inline constexpr int CHOICE_HEAT = 1059;
inline constexpr int IDC_OBA_1 = 1090;
inline constexpr int IDC_OBA_2 = 1093;

// A short name of each dialog, for logs of tests and replays ("VehicleWeapon", ...).
const char* Choice_Dialog_Name(ChoiceDialog dialog);

// The chosen gun of the selection: the first chosen slot of the gun list decides (NONE when that
// slot is empty or no slot is chosen). The chosen vehicle: the selected vehicle when it is chosen.
int Chosen_Gun(const CQARVDoc& doc);
int Chosen_Vehicle(const CQARVDoc& doc);

// The buttons of each dialog as they open now (captions, ids, enabled states). They read the
// game and change nothing.
std::vector<ChoiceButton> Vehicle_Weapon_Buttons(Game& g);
// allowInfantry / allowAfv: whether the target hex holds something INFANTRY, or a vehicle that
// AFV, may be fired at (the caller's Set_Allowed).
std::vector<ChoiceButton> Fire_Target_Type_Buttons(Game& g, bool allowInfantry, bool allowAfv);
std::vector<ChoiceButton> Mortar_Target_Type_Buttons(Game& g);
std::vector<ChoiceButton> Ammunition_Buttons(Game& g);
std::vector<ChoiceButton> OBA_Module_Buttons(const CQARVDoc& doc);

// Each question put to the player; the answer is the pressed button's id, or NONE (Escape).
int Ask_Vehicle_Weapon(Game& g);
int Ask_Fire_Target_Type(Game& g, bool allowInfantry, bool allowAfv);
int Ask_Mortar_Target_Type(Game& g);
int Ask_Ammunition(Game& g);
// IDC_OBA_1 binds the radio to the acting side's first module, IDC_OBA_2 to its second.
int Ask_OBA_Module(Game& g);

} // namespace gh
