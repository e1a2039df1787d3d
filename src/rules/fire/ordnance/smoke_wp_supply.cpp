/*
 * Tests whether a gun or a light mortar may fire Smoke or WP special ammunition. Each of the four
 * entry points passes its piece and shell to Special_Ammo_Check. That function asks Find_Check for
 * the matching kChecks row, along with the piece's name, id, availability number and exhausted
 * flag. A roll at or under the number logs the use and returns available. A higher roll sets the
 * exhausted flag on the piece's own record and logs the run-out, after which every call for that
 * piece and shell returns unavailable without writing to the log.
 */
#include "rules/fire/ordnance/smoke_wp_supply.h"

#include "data/gun_names.h"
#include "data/piece_names.h"
#include "data/support_weapon_names.h"
#include "game/game.h"
#include "rules/fire/ordnance/fire_text.h"
#include "state/document.h"
#include "state/gun_smoke_wp_numbers.h"

namespace gh {

namespace {

enum class Piece { Gun, LightMortar };
enum class Shell { Smoke, WP };

// One row per check and piece type. Guns carry a shell when their type's row has a number for
// it; light mortars when their type is listed.
struct SpecialAmmoRow {
    Piece piece;
    Shell shell;
    int16_t lightMortarTypes[2];  // NONE: unused slot
    const char* usingText;
    const char* runOutText;
};

constexpr int16_t X = NONE;

// Rows are tried in order. A light mortar whose type is not in a row's list moves on to the next
// row of the same piece and shell, so the two light-mortar WP rows serve different types.
constexpr SpecialAmmoRow kChecks[] = {
    {Piece::Gun, Shell::Smoke, {X, X}, "%s ID#: %d  is using Smoke Special ammunition",
     "%s ID#: %d  run out of Smoke Special Ammunition"},
    {Piece::Gun, Shell::WP, {X, X}, "%s ID#: %d  is using WP Special ammunition",
     "%s ID#: %d  run out of WP Special Ammunition"},
    {Piece::LightMortar, Shell::Smoke, {32, 33}, "%s ID#: %d  is using Smoke Special ammunition",
     "%s ID#: %d  run out of Smoke Special Ammunition"},
    {Piece::LightMortar, Shell::WP, {23, X}, "%s ID#: %d  is using WP Special Ammunition",
     "%s ID#: %d  run out of WP Special Ammunition"},
    {Piece::LightMortar, Shell::WP, {24, X}, "%s ID#: %d  is using WP Special ammunition",
     "%s ID#: %d  run out of WP Special Ammunition"},
};

// exhausted points into the gun or support weapon record, so setting it through this struct marks
// the piece itself.
struct PieceAmmo {
    const char* name = nullptr;
    int id = 0;
    int32_t number = NONE;
    int32_t* exhausted = nullptr;
};

// The row that serves this piece and shell, with the piece's name, number, availability
// number and exhausted flag; nullptr when the piece does not carry the shell.
const SpecialAmmoRow* Find_Check(Game& g, Piece piece, Shell shell, int index, PieceAmmo& ammo)
{
    // For guns, the first row of the piece and shell decides: an index out of range, or a type
    // with no number for that shell, gives nullptr.
    for (const SpecialAmmoRow& row : kChecks) {
        if (row.piece != piece || row.shell != shell) continue;
        if (piece == Piece::Gun) {
            if (index < 0 || index >= ORDNANCE_RECORDS) return nullptr;
            OrdnanceRecord& gun = g.doc.ordnance[index];
            int32_t carried = shell == Shell::Smoke ? Gun_Type_Smoke_Number(gun.type) : Gun_Type_WP_Number(gun.type);
            if (carried == NONE) return nullptr;
            ammo = {Gun_Display_Name(gun), gun.id, shell == Shell::Smoke ? gun.smokeNumber : gun.wpNumber,
                    shell == Shell::Smoke ? &gun.smokeExhausted : &gun.wpExhausted};
            return &row;
        }
        // A light mortar index out of range gives nullptr at once; a type not in the row's list
        // goes on to later rows.
        if (index < 0 || index >= SUPPORT_WEAPON_RECORDS) return nullptr;
        SupportWeaponRecord& sw = g.doc.supportWeapons[index];
        if (sw.type.v != row.lightMortarTypes[0] && sw.type.v != row.lightMortarTypes[1]) continue;
        ammo = {Support_Weapon_Name(sw.type), sw.id, shell == Shell::Smoke ? sw.smokeNumber : sw.wpNumber,
                shell == Shell::Smoke ? &sw.smokeExhausted : &sw.wpExhausted};
        return &row;
    }
    return nullptr;
}

// Example: with availability number 3, a roll of 3 uses the ammunition and a roll of 4 exhausts
// it. A piece with no row, or one already exhausted, returns before the blank log line, so nothing
// is logged.
int16_t Special_Ammo_Check(Game& g, Piece piece, Shell shell, int index, int roll)
{
    PieceAmmo ammo;
    const SpecialAmmoRow* row = Find_Check(g, piece, shell, index, ammo);
    if (!row || *ammo.exhausted) return SPECIAL_AMMO_UNAVAILABLE;
    g.view.Log_Write("");
    if (roll <= ammo.number) {
        g.view.Log_Write(Fire_Text(row->usingText, ammo.name, ammo.id));
        return SPECIAL_AMMO_AVAILABLE;
    }
    *ammo.exhausted = 1;
    g.view.Log_Write(Fire_Text(row->runOutText, ammo.name, ammo.id));
    return SPECIAL_AMMO_RAN_OUT;
}

} // namespace

// Guns are indexed in the ordnance table; light mortars are indexed in the support weapon table.
int16_t Gun_Smoke_Check(Game& g, uint16_t gun, int roll) { return Special_Ammo_Check(g, Piece::Gun, Shell::Smoke, gun, roll); }
int16_t Gun_WP_Check(Game& g, uint16_t gun, int roll) { return Special_Ammo_Check(g, Piece::Gun, Shell::WP, gun, roll); }
int16_t Light_Mortar_Smoke_Check(Game& g, uint16_t sw, int roll)
{
    return Special_Ammo_Check(g, Piece::LightMortar, Shell::Smoke, sw, roll);
}
int16_t Light_Mortar_WP_Check(Game& g, uint16_t sw, int roll)
{
    return Special_Ammo_Check(g, Piece::LightMortar, Shell::WP, sw, roll);
}

} // namespace gh
