/*
 * Answers questions about the two sides from the document's controller fields: which nationality
 * or posture the computer or human plays, whether the computer controls the phasing side, and
 * whether a unit carries a flame thrower in play. The nationality and posture lookups share one
 * template that checks side A and then side B.
 */
#include "state/side_lookups.h"

#include "state/document.h"

namespace gh {
namespace {

// The side of the given controller; side B is looked at last and so wins a tie.
template <class T>
T Side_Value_Of_Controller(const CQARVDoc& doc, Controller controller, T valueA, T valueB)
{
    // With neither controller matching, the answer is NONE; two human players give
    // Get_Computer_Side NONE.
    T result = NONE;
    if (doc.controllerA == controller) result = valueA;
    if (doc.controllerB == controller) result = valueB;
    return result;
}

} // namespace

Nationality Get_Computer_Side(const CQARVDoc& doc)
{
    return Side_Value_Of_Controller(doc, CTRL_COMPUTER, doc.scenario.sideA, doc.scenario.sideB);
}

Nationality Get_Human_Side(const CQARVDoc& doc)
{
    return Side_Value_Of_Controller(doc, CTRL_HUMAN, doc.scenario.sideA, doc.scenario.sideB);
}

Posture Get_Computer_Posture(const CQARVDoc& doc)
{
    return Side_Value_Of_Controller(doc, CTRL_COMPUTER, doc.postureA, doc.postureB);
}

int Is_Side_A_Computer_Phasing(const CQARVDoc& doc)
{
    // The phasing nationality is matched against side A's, so this holds only while side A moves.
    return doc.phasingSide == doc.scenario.sideA && doc.controllerA == CTRL_COMPUTER;
}

int Is_Side_B_Computer_Phasing(const CQARVDoc& doc)
{
    return doc.phasingSide == doc.scenario.sideB && doc.controllerB == CTRL_COMPUTER;
}

int Unit_Has_Flame_Thrower(const CQARVDoc& doc, uint16_t unit)
{
    if (unit >= UNIT_RECORDS) return 0;  // NONE, or a number outside the table
    uint16_t w = doc.units[unit].supportWeapon;
    if (w >= SUPPORT_WEAPON_RECORDS) return 0;
    const SupportWeaponRecord& weapon = doc.supportWeapons[w];
    // A weapon that is out of play, has left the map or is eliminated counts as none; its
    // malfunction is not checked.
    if (weapon.possessed == 0 || weapon.exitedMap || weapon.eliminated) return 0;
    return weapon.type == SW_GE_FLAME_THROWER || weapon.type == SW_RU_FLAME_THROWER ||
           weapon.type == SW_US_FLAME_THROWER || weapon.type == SW_GB_FLAME_THROWER;
}

bool Computer_Acts(const CQARVDoc& doc)
{
    return Is_Side_A_Computer_Phasing(doc) != 0 || Is_Side_B_Computer_Phasing(doc) != 0;
}

bool Computer_In_Play(const CQARVDoc& doc)
{
    return doc.controllerA == CTRL_COMPUTER || doc.controllerB == CTRL_COMPUTER;
}

} // namespace gh
