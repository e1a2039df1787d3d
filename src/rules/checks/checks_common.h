#pragma once
// Small helpers shared by the selection checks: the chosen pieces of the selection lists, and
// the refusal that every check ends with.

#include <cstdarg>
#include <cstdio>
#include <string>

#include "game/game.h"
#include "state/document.h"

namespace gh::checks {

inline bool Valid_Unit(int u) { return u >= 0 && u < UNIT_RECORDS; }

// The unit in chosen slot i, or nullptr when the slot is not chosen or empty.
inline UnitRecord* Chosen_Unit(CQARVDoc& doc, int slot)
{
    if (!doc.selUnitChosen[slot]) return nullptr;
    const int u = doc.selUnits[slot];
    return Valid_Unit(u) ? &doc.units[u] : nullptr;
}

inline int Chosen_SW(const CQARVDoc& doc, int slot)
{
    if (!doc.selSupportWeaponChosen[slot]) return NONE;
    const int sw = doc.selSupportWeapons[slot];
    return sw >= 0 && sw < SUPPORT_WEAPON_RECORDS ? sw : int(NONE);
}

inline int Chosen_Gun(const CQARVDoc& doc, int slot)
{
    if (!doc.selOrdnanceChosen[slot]) return NONE;
    const int gun = doc.selOrdnance[slot];
    return gun >= 0 && gun < ORDNANCE_RECORDS ? gun : int(NONE);
}

// The unit a number names, or nullptr for NONE or a number outside the table.
inline UnitRecord* Unit_Or_Null(CQARVDoc& doc, int u) { return Valid_Unit(u) ? &doc.units[u] : nullptr; }

inline bool Is_Leader(const UnitRecord& u) { return u.unitClass == UNIT_LEADER; }
inline bool Is_Half_Squad(const UnitRecord& u) { return u.unitClass == UNIT_HALF_SQUAD; }
inline bool Is_Crew_Type(const UnitRecord& u) { return u.unitType >= CREW_TYPE_GE && u.unitType <= CREW_TYPE_GB; }
inline bool Good_Order(const UnitRecord& u) { return !u.pinned && !u.broken; }

inline bool In_Hand(const SupportWeaponRecord& w) { return w.possessed && !w.exitedMap && !w.eliminated; }
inline bool In_Hand(const OrdnanceRecord& w) { return w.possessed && !w.exitedMap && !w.eliminated; }

// A refusal: the rule's text in a message box, and the selection's overlay off.
inline void Refuse(Game& g, const std::string& text)
{
    g.view.Message_Box(text);
    g.doc.areaDisplay = 0;
}

// A text with its placeholders filled (the messages are at most 400 characters).
__attribute__((format(printf, 1, 2))) inline std::string Format(const char* format, ...)
{
    char buffer[400];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return buffer;
}

} // namespace gh::checks

#include "data/gun_names.h"
#include "data/support_weapon_names.h"
#include "data/unit_names.h"

namespace gh::checks {

// Display names for the messages; "" for an index outside its table.
inline const char* Unit_Name(int unitType)
{
    const char* name = Unit_Type_Name(unitType);
    return name ? name : "";
}
inline const char* SW_Name(SupportWeaponType type)
{
    const char* name = Support_Weapon_Name(type);
    return name ? name : "";
}
inline const char* Gun_Name_Of(const OrdnanceRecord& gun)
{
    const char* name = Gun_Name(gun.nameIndex);
    return name ? name : "";
}

} // namespace gh::checks
