/*
 * Lays out the target information window as positioned text lines plus the control flags of the
 * source and target hexes, from the chosen firers, the target hex and the odds in g.ui.odds.
 * Painter appends each text; Odds and Cap clamp values above 100 in place, so a call rewrites the
 * stored odds as well as reading them. Weapon modes are checked one after another, and each adds
 * its own section. Several sections write to the same coordinates (for example 5,30 and 300,90),
 * so more than one may draw at one spot.
 */
#include "session/target_info_lines.h"

#include <array>

#include "board/hex_geometry.h"
#include "data/afv_names.h"
#include "data/gun_names.h"
#include "data/support_weapon_names.h"
#include "data/unit_names.h"
#include "game/game.h"
#include "game/text_format.h"
#include "state/document.h"

namespace gh {
namespace {

bool Is_Mortar_Gun_Type(int type)
{
    return (type >= 1000 && type <= 1002) || (type >= 2000 && type <= 2002) || type == 3000 || type == 3001 ||
           type == 4000 || type == 4001;
}

bool Is_Mortar_Carrier_Type(int type) { return type == 5045 || type == 5051 || type == 7023 || type == 7024 || type == 8028; }

// The "[GE]"-style tag of a side, or nullptr outside the four.
const char* Side_Tag(Nationality side)
{
    if (side == NAT_GERMAN) return "[GE]";
    if (side == NAT_RUSSIAN) return "[RU]";
    if (side == NAT_AMERICAN) return "[US]";
    if (side == NAT_BRITISH) return "[GB]";
    return nullptr;
}

struct Painter {
    Game& g;
    TargetInfoPicture& picture;

    // Texts are drawn by the view in the order they are appended here.
    void Text(int x, int y, std::string text) { picture.texts.push_back({x, y, std::move(text)}); }

    // An odds line, only for a value above 0; a value above 100 is capped in the game's odds.
    void Odds(int x, int y, const char* format, float& value)
    {
        if (value > 100.0f) value = 100.0f;
        if (value > 0.0f) Text(x, y, Format_Text(format, double(value)));
    }
    void Cap(float& value)
    {
        // Clamps without drawing, for values tested before being shown, so the test sees the
        // capped value.
        if (value > 100.0f) value = 100.0f;
    }
    void Unit_Line(int x, int y, int unit)
    {
        const CQARVDoc& doc = g.doc;
        // Out-of-range numbers, NONE included, draw nothing, so callers pass unchecked numbers.
        if (unit < 0 || unit >= UNIT_RECORDS) return;
        Text(x, y, Format_Text("%s ID#: %d", Unit_Type_Name(doc.units[unit].unitType), unit));
    }
    void Weapon_Line(int x, int y, int sw)
    {
        if (sw < 0 || sw >= SUPPORT_WEAPON_RECORDS) return;
        Text(x, y, Format_Text("%s ID#: %d", Support_Weapon_Name(g.doc.supportWeapons[sw].type), sw));
    }
    void Gun_Line(int x, int y, int gun)
    {
        if (gun < 0 || gun >= ORDNANCE_RECORDS) return;
        Text(x, y, Format_Text("%s ID#: %d", Gun_Name(g.doc.ordnance[gun].nameIndex), gun));
    }
    void Vehicle_Line(int x, int y, int afv)
    {
        if (afv < 0 || afv >= AFV_RECORDS) return;
        Text(x, y, Format_Text("%s ID#: %d", Afv_Name(g.doc.afvs[afv].nameIndex), afv));
    }
    void Facing_Line()
    {
        // A facing other than the three known ones draws no line.
        int16_t facing = g.ui.targetFacing;
        if (facing == FACING_FRONT.v) Text(300, 50, "Facing: FRONT");
        else if (facing == FACING_SIDE.v) Text(300, 50, "Facing: SIDE");
        else if (facing == FACING_REAR.v) Text(300, 50, "Facing: REAR");
    }
};

} // namespace

TargetInfoPicture Target_Info_Picture(Game& g)
{
    CQARVDoc& doc = g.doc;
    OddsRecord& odds = g.ui.odds;
    TargetInfoPicture picture;
    Painter p{g, picture};
    const HexPair source = g.ui.selectedHex, target = g.ui.targetHex;
    auto onBoard = [](HexPair h) { return h.x >= 0 && h.x < MAP_COLUMNS && h.y >= 0 && h.y < MAP_ROWS; };
    // An off-board hex leaves its flag at the picture's default.
    if (onBoard(source)) picture.sourceFlag = doc.hex(source.x, source.y).control;
    if (onBoard(target)) picture.targetFlag = doc.hex(target.x, target.y).control;

    // Who fires.
    Nationality unitSide = NONE;
    // The firing side is that of the first chosen unit.
    for (int slot = 0; slot < SELECTED_UNITS; ++slot)
        if (doc.selUnitChosen[slot] && doc.selUnits[slot] < UNIT_RECORDS) {
            unitSide = doc.units[doc.selUnits[slot]].side;
            break;
        }
    int weapon = NONE;
    Nationality weaponSide = NONE;
    // The loop keeps the last chosen weapon seen, but stops early at one whose owner is a living
    // unit. For example, with weapons 3 (owner eliminated) and 5 (owner alive) chosen, 5 is used;
    // with both owners dead, the last one is used.
    for (int slot = 0; slot < SUPPORT_WEAPON_RECORDS; ++slot) {
        uint16_t sw = doc.selSupportWeapons[slot];
        if (!doc.selSupportWeaponChosen[slot] || sw >= SUPPORT_WEAPON_RECORDS) continue;
        weapon = sw;
        weaponSide = doc.supportWeapons[sw].nationality;
        int owner = doc.supportWeapons[sw].owner;
        if (owner >= 0 && owner < UNIT_RECORDS && !doc.units[owner].eliminated) break;
    }
    int gun = NONE;
    // The first chosen gun is taken unchecked; hasGun validates it.
    for (int slot = 0; slot < ORDNANCE_RECORDS; ++slot)
        if (doc.selOrdnanceChosen[slot]) {
            gun = doc.selOrdnance[slot];
            break;
        }
    const int firerVehicle = doc.selAfvChosen ? int(doc.selAfv) : int(NONE);
    const int targetVehicle = onBoard(target) ? int(doc.hex(target.x, target.y).afv) : int(NONE);
    const bool hasTargetVehicle = targetVehicle >= 0 && targetVehicle < AFV_RECORDS;
    const bool hasGun = gun >= 0 && gun < ORDNANCE_RECORDS;
    const bool hasFirerVehicle = firerVehicle >= 0 && firerVehicle < AFV_RECORDS;

    // The header.
    p.Text(70, 5, Format_Text("Source HEX: [ %d, %d ]", source.x, source.y));
    p.Text(250, 5, Format_Text("Distance: %d", Hex_Distance(source.x, source.y, target.x, target.y)));
    p.Text(400, 5, Format_Text("Target HEX: [ %d, %d ]", target.x, target.y));

    // Mortar or HE, always one of the two.
    bool mortar = (hasFirerVehicle && Is_Mortar_Carrier_Type(doc.afvs[firerVehicle].typeCode)) ||
                  (hasGun && Is_Mortar_Gun_Type(doc.ordnance[gun].type));
    if (mortar) {
        p.Odds(300, 90, "MTR TO KILL vs Personnel: %3.1f%%", odds.oddsMortar[0]);
        p.Odds(300, 110, "MTR TO KILL vs Ordnance Crew: %3.1f%%", odds.oddsMortar[1]);
        p.Odds(300, 130, "MTR TO KILL vs AFV: %3.1f%%", odds.oddsMortar[2]);
    } else {
        p.Odds(300, 90, "HE TO KILL vs Personnel: %3.1f%%", odds.oddsHe[0]);
        p.Odds(300, 110, "HE TO KILL vs Ordnance Crew: %3.1f%%", odds.oddsHe[1]);
    }

    if (doc.weaponKindFireGroup) {
        const char* unitTag = Side_Tag(unitSide);
        const char* weaponTag = Side_Tag(weaponSide);
        // Header text: personnel only, support weapons only, or both; the combined line uses the
        // unit's tag.
        if (weaponSide == NONE) {
            if (unitTag) p.Text(5, 30, Format_Text("%s Personnel", unitTag));
        } else if (unitSide == NONE) {
            if (weaponTag) p.Text(5, 30, Format_Text("%s Support Weapon(s)", weaponTag));
        } else if (unitTag) {
            p.Text(5, 30, Format_Text("%s Personnel & Support Weapon(s)", unitTag));
        }
        p.Unit_Line(5, 50, doc.actingLeader);
        p.Odds(300, 90, "Personnel TO KILL vs Personnel: %3.1f%%", odds.oddsPersonnel[0]);
        p.Cap(odds.oddsPersonnel[1]);
        // The AFV crew odds appear only when a vehicle stands in the target hex.
        if (odds.oddsPersonnel[1] > 0.0f && hasTargetVehicle) {
            p.Vehicle_Line(300, 30, targetVehicle);
            p.Odds(300, 110, "Personnel TO AFFECT AFV Crew: %3.1f%%", odds.oddsPersonnel[1]);
        }
    }
    if (doc.weaponKindAtr) {
        p.Weapon_Line(5, 30, weapon);
        p.Unit_Line(5, 50, doc.actingLeader);
        p.Odds(300, 90, "ATR TO KILL vs Personnel: %3.1f%%", odds.oddsAtr[0]);
        p.Cap(odds.oddsAtr[1]);
        p.Cap(odds.oddsAtr[2]);
        if (odds.oddsAtr[2] > 0.0f && hasTargetVehicle) {
            p.Vehicle_Line(300, 30, targetVehicle);
            p.Facing_Line();
            p.Odds(300, 110, "ATR TO HIT vs AFV: %3.1f%%", odds.oddsAtr[1]);
            p.Odds(300, 130, "ATR TO KILL vs AFV: %3.1f%%", odds.oddsAtr[2]);
        }
    }
    // A chosen flame thrower of any of the four nations adds its section.
    const bool flameThrower = weapon >= 0 && weapon < SUPPORT_WEAPON_RECORDS &&
                              (doc.supportWeapons[weapon].type == SW_GE_FLAME_THROWER ||
                               doc.supportWeapons[weapon].type == SW_RU_FLAME_THROWER ||
                               doc.supportWeapons[weapon].type == SW_US_FLAME_THROWER ||
                               doc.supportWeapons[weapon].type == SW_GB_FLAME_THROWER);
    if (flameThrower) {
        p.Weapon_Line(5, 30, weapon);
        p.Odds(300, 90, "FT TO KILL vs Personnel: %3.1f%%", odds.oddsFlame[0]);
        p.Cap(odds.oddsFlame[1]);
        if (odds.oddsFlame[1] > 0.0f) {
            if (hasTargetVehicle) p.Vehicle_Line(300, 30, targetVehicle);
            p.Odds(300, 130, "FT TO KILL vs AFV: %3.1f%%", odds.oddsFlame[1]);
        }
    }
    // The two-stage weapons of the infantry: the Molotov projector and the light anti-tank weapons.
    struct TwoStage {
        bool shown;
        std::array<float, 3>* values;
        bool leader;
        const char *personnel, *toHit, *toKill;
    };
    // Each entry is the mode flag, its odds, whether the leader line is drawn, and the three
    // formats. The Molotov projector has no leader line, while the bazooka and PIAT modes share
    // the LATW odds.
    const TwoStage twoStage[] = {
        {doc.modeMolp != 0, &odds.oddsMolotov, false, "MOL-P TO KILL vs Personnel: %3.1f%%", "MOL-P TO HIT vs AFV: %3.1f%%",
         "MOL-P TO KILL vs AFV: %3.1f%%"},
        {doc.modeBazooka || doc.modePiat, &odds.oddsLatw, true, "LATW TO KILL vs Personnel: %3.1f%%",
         "LATW TO HIT vs AFV: %3.1f%%", "LATW TO KILL vs AFV: %3.1f%%"},
    };
    for (const TwoStage& t : twoStage) {
        if (!t.shown) continue;
        std::array<float, 3>& v = *t.values;
        p.Weapon_Line(5, 30, weapon);
        if (t.leader) p.Unit_Line(5, 50, doc.actingLeader);
        p.Odds(300, 90, t.personnel, v[0]);
        p.Cap(v[1]);
        p.Cap(v[2]);
        // To-hit and to-kill lines appear only when the capped to-hit odds are above 0; the
        // vehicle and facing lines appear only when a vehicle is in the target hex.
        if (v[1] > 0.0f) {
            if (hasTargetVehicle) {
                p.Vehicle_Line(300, 30, targetVehicle);
                p.Facing_Line();
            }
            p.Odds(300, 110, t.toHit, v[1]);
            p.Odds(300, 130, t.toKill, v[2]);
        }
    }
    if (doc.modeLightMortar) {
        p.Weapon_Line(5, 30, weapon);
        p.Unit_Line(5, 50, doc.actingLeader);
        p.Odds(300, 90, "Light MTR TO KILL vs Personnel: %3.1f%%", odds.oddsLightMortar[0]);
        p.Odds(300, 110, "Light MTR TO KILL vs Ordnance Crew: %3.1f%%", odds.oddsLightMortar[1]);
        p.Cap(odds.oddsLightMortar[2]);
        if (odds.oddsLightMortar[2] > 0.0f) {
            if (hasTargetVehicle) p.Vehicle_Line(300, 30, targetVehicle);
            p.Odds(300, 130, "Light MTR TO KILL vs AFV: %3.1f%%", odds.oddsLightMortar[2]);
        }
    }
    if (hasGun || hasFirerVehicle) {
        // A chosen gun takes precedence over the firing vehicle for the name line.
        if (hasGun) p.Gun_Line(5, 30, gun);
        else p.Vehicle_Line(5, 30, firerVehicle);
        if (hasTargetVehicle) {
            p.Vehicle_Line(300, 30, targetVehicle);
            p.Facing_Line();
            p.Odds(300, 130, "MTR TO KILL vs AFV: %3.1f%%", odds.oddsMortar[2]);
            static constexpr const char* PAIRS[4][2] = {{"AP TO HIT: %3.1f%%", "AP TO KILL: %3.1f%%"},
                                                         {"APCR TO HIT: %3.1f%%", "APCR TO KILL: %3.1f%%"},
                                                         {"APDS TO HIT: %3.1f%%", "APDS TO KILL: %3.1f%%"},
                                                         {"HEAT TO HIT: %3.1f%%", "HEAT TO KILL: %3.1f%%"}};
            // Ammunition rows step 50 pixels apart, with to-hit at 140 + 50i and to-kill 20 below
            // it; for example APCR (i = 1) draws at 190 and 210. A pair whose capped to-hit is 0
            // or less is skipped entirely.
            for (int i = 0; i < 4; ++i) {
                p.Cap(odds.oddsAmmo[2 * i]);
                p.Cap(odds.oddsAmmo[2 * i + 1]);
                if (odds.oddsAmmo[2 * i] <= 0.0f) continue;
                p.Odds(300, 140 + 50 * i, PAIRS[i][0], odds.oddsAmmo[2 * i]);
                p.Odds(300, 160 + 50 * i, PAIRS[i][1], odds.oddsAmmo[2 * i + 1]);
            }
            p.Odds(300, 330, "COAX MG TO KILL vs AFV: %3.1f%%", odds.oddsMgVsAfv[0]);
            p.Odds(300, 350, "BOW MG TO KILL vs AFV: %3.1f%%", odds.oddsMgVsAfv[1]);
            p.Odds(300, 370, "AA MG TO KILL vs AFV: %3.1f%%", odds.oddsMgVsAfv[2]);
        } else {
            // With no vehicle in the target hex, the three machine guns show their odds against
            // personnel instead.
            p.Odds(300, 330, "COAX MG TO KILL vs Personnel: %3.1f%%", odds.oddsMgVsPersonnel[0]);
            p.Odds(300, 350, "BOW MG TO KILL vs Personnel: %3.1f%%", odds.oddsMgVsPersonnel[1]);
            p.Odds(300, 370, "AA MG TO KILL vs Personnel: %3.1f%%", odds.oddsMgVsPersonnel[2]);
        }
    }
    return picture;
}

} // namespace gh
