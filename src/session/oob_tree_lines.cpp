/*
 * Builds the order-of-battle tree as a flat list of lines, each naming its parent line by index.
 * The list holds the root, one line per scenario turn, and each unit under its entry turn with its
 * first carried support weapon and first crewed gun beneath it. Vehicles, free or placed support
 * weapons and uncrewed guns follow. Each line is a name followed by status tags, and several tags
 * depend on the current segment. The side OOB_Hidden_Side names is left out.
 */
#include "session/oob_tree_lines.h"

#include <cstdio>

#include "board/weapon_classes.h"
#include "data/afv_names.h"
#include "data/gun_names.h"
#include "data/piece_names.h"
#include "data/support_weapon_names.h"
#include "data/unit_names.h"
#include "game/text_format.h"
#include "session/setup_tree_lines.h"
#include "rules/artillery/oba_modules.h"
#include "state/document.h"
#include "state/side_lookups.h"

namespace gh {
namespace {

constexpr int ICON_ROOT = 3;
constexpr int ICON_TURN = 16;

// Any side other than these four gets the turn icon.
int Icon_Of(Nationality side)
{
    if (side == NAT_GERMAN) return 6;
    if (side == NAT_RUSSIAN) return 7;
    if (side == NAT_AMERICAN) return 13;
    if (side == NAT_BRITISH) return 17;
    return ICON_TURN;
}

bool Fire_Segment(const CQARVDoc& doc) { return doc.segment == SEG_FIRE_1 || doc.segment == SEG_FIRE_2; }
bool Move_Segment(const CQARVDoc& doc)
{
    const Segment s = doc.segment;
    // Advancing Fire counts as a movement segment for the Moved and move-mode tags.
    return s == SEG_MOVEMENT_1 || s == SEG_MOVEMENT_2 || s == SEG_ADVANCING_FIRE_1 || s == SEG_ADVANCING_FIRE_2;
}
bool Admin_Segment(const CQARVDoc& doc)
{
    const Segment s = doc.segment;
    return s == SEG_ADMIN_1A || s == SEG_ADMIN_1B || s == SEG_ADMIN_2A || s == SEG_ADMIN_2B;
}

// Any other mode, NONE included, gives no label.
const char* Move_Mode_Label(MoveMode mode)
{
    if (mode == MOVE_ALONE || mode == MOVE_WITH_LEADER || mode == MOVE_WOUNDED_LEADER) return "  << MOVE >>";
    if (mode == RUN_ALONE || mode == RUN_WITH_LEADER) return "  << RUN >>";
    if (mode == MOVE_ASSAULT) return "  << ASSAULT >>";
    return "";
}

// Outside the Fire segments: Final Fire when marked or fired so, else First Fire.
std::string Fire_Tags(const CQARVDoc& doc, int32_t first, int32_t mark, int32_t final)
{
    if (Fire_Segment(doc)) return "";
    // With first and final both set, only Final Fire is shown.
    if (mark || final) return "  < Final Fire >";
    if (first) return "  < First Fire >";
    return "";
}

std::string Acquired_Target(const CQARVDoc& doc, int x, int y, int acquisition, Nationality side)
{
    // Nothing is shown for the computer's side, for a NONE coordinate, or for any acquisition
    // value other than -1 and -2.
    if (x == NONE || y == NONE || side == Get_Computer_Side(doc)) return "";
    if (acquisition == -1) return Format_Text("  < Acquired Target HEX [ %d, %d ] >", x, y);
    if (acquisition == -2) return Format_Text("  < Acquired Target+ HEX [ %d, %d ] >", x, y);
    return "";
}

const char* Experience_Tag(Experience e)
{
    if (e == EXP_INEXPERT) return "< EXP: Inexpert >";
    if (e == EXP_AVERAGE) return "< EXP: Average >";
    if (e == EXP_SEASONED) return "< EXP: Seasoned >";
    if (e == EXP_VETERAN) return "< EXP: Veteran >";
    return "";
}

const char* Unit_Name(const CQARVDoc& doc, int unit)
{
    // An out-of-range index and a type without a name both give an empty string, so the callers'
    // Format_Text calls never get a null pointer.
    if (unit < 0 || unit >= UNIT_RECORDS) return "";
    const char* name = Unit_Type_Name(doc.units[unit].unitType);
    return name ? name : "";
}

std::string Unit_Text(const CQARVDoc& doc, const UnitRecord& u)
{
    // The name is looked up through units[u.id], so the record at index id names the unit.
    std::string text = Unit_Name(doc, u.id);
    const std::string zone = Setup_Zone_Text(u.setupZone);
    // Only units on the map show their hex and leader link; off the map, the line holds only the
    // id, the experience and the set-up zone.
    if (u.onMap) {
        text += Format_Text("   ID#: %d ", int(u.id));
        if (u.leaderLink != NONE) text += Format_Text(" < ACTION with %s  ID#: %d >  ", Unit_Name(doc, u.leaderLink), int(u.leaderLink));
        text += Experience_Tag(u.experience);
        text += Format_Text("  < %s >  < HEX: %d, %d >", zone.c_str(), int(u.hexX), int(u.hexY));
    } else {
        text += Format_Text("   ID#: %d   %s  < %s >", int(u.id), Experience_Tag(u.experience), zone.c_str());
    }
    // The move mode, Moved and Moved into F.B.L. show only in movement segments, and only while a
    // move mode is set.
    const bool moving = u.moveMode != NONE && Move_Segment(doc);
    if (u.fanatic) text += "  < Fanatic >";
    if (u.stealthy) text += "  < Stealthy >";
    if (u.tired) text += "  < TIRED >";
    if (moving) text += Move_Mode_Label(u.moveMode);
    if (u.weaponTransferred && Admin_Segment(doc)) text += "  < Weapon Transfered >";
    if (u.fired) text += "  < Fire >";
    text += Fire_Tags(doc, u.firstFire, u.finalFireMark, u.finalFire);
    // In an Administrative segment, a broken unit that tried to rally shows that tag instead of
    // Broken or Broken+. Pinned appears only for unbroken units.
    if (u.broken && Admin_Segment(doc) && u.triedToRally) text += "  < Broken, tried to rally >";
    else if (u.broken) text += u.brokenPlus ? "  < Broken+ >" : "  < Broken >";
    if (!u.broken && u.pinned) text += "  < Pinned >";
    if (u.outOfCommand) text += "  < Out of Cmd >";
    if (u.eliminated) text += "  < Killed >";
    if (u.wounded) text += "  < Wounded >";
    if (u.closeCombat) text += u.vsAfv ? "  < CLOSE COMBAT vs AFV >" : "  < CLOSE COMBAT >";
    if (u.melee) text += u.vsAfv ? "  < MELEE vs AFV >" : "  < MELEE >";
    if (moving && u.moved) text += "  < Moved >";
    if (moving && u.movedIntoFbl) text += "  < Moved into F.B.L. >";
    if (!u.mayDeploy) text += "   < Deploy Failed >";
    if (u.directingFire) text += "   < Directing Fire >";
    if (u.demoChargePlaced) text += "  < Placed Demo Charge >";
    if (u.exitedMap) text += "  < Exited Map >";
    return text;
}

// The tags a support weapon shows whether carried or lying free (after its name and number).
std::string Weapon_Tags(const CQARVDoc& doc, int index, bool showStatus, const std::string& acquired)
{
    const SupportWeaponRecord& w = doc.supportWeapons[index];
    std::string text;
    // Radios show their OBA status first when showStatus is set; both callers pass true.
    if (showStatus && Is_Radio(doc, index)) text += Format_OBA_Status(doc, index);
    if (w.firedFire) text += "  < Fire >";
    // firedFinalFire and firedDefensive both come out as Final Fire through Fire_Tags.
    text += Fire_Tags(doc, w.firedFirstFire, w.firedFinalFire, w.firedDefensive);
    if (w.malfunctioned) text += "  < Malfunctioned >";
    if (w.eliminated) text += "  < Destroyed >";
    if (w.moveMode != NONE) {
        // The move-mode label shows in every segment; only the Moved tag waits for a movement
        // segment.
        if (Move_Segment(doc) && w.moved) text += "  < Moved >";
        text += Move_Mode_Label(w.moveMode);
    }
    text += acquired;
    if (w.directingLeader != NONE)
        text += Format_Text("  < ACTION with %s  ID#: %d >", Unit_Name(doc, w.directingLeader), int(w.directingLeader));
    if (w.exitedMap) text += "  < Exited Map >";
    return text;
}

std::string Gun_Tags(const CQARVDoc& doc, const OrdnanceRecord& o, const std::string& acquired)
{
    std::string text;
    if (o.firedFire) text += "  < Fire >";
    // Unlike Fire_Tags, this lets a gun show First Fire and Final Fire together outside the Fire
    // segments.
    if (!Fire_Segment(doc)) {
        if (o.firedFirstFire) text += "  < First Fire >";
        if (o.firedDefensive) text += "  < Final Fire >";
    }
    if (o.malfunctioned) text += "  < Malfunctioned >";
    if (o.eliminated) text += "  < Destroyed >";
    if (o.moveMode != NONE) {
        if (Move_Segment(doc) && o.moved) text += "  < Moved >";
        text += Move_Mode_Label(o.moveMode);
    }
    if (o.emplaced) text += "  < Emplaced >";
    text += acquired;
    if (o.exitedMap) text += "  < Exited Map >";
    return text;
}

std::string Vehicle_Text(const CQARVDoc& doc, const AfvRecord& a)
{
    std::string text = Or_Empty(Afv_Name(a.nameIndex));
    text += Format_Text("  MA: %s ", Or_Empty(Afv_Main_Armament(a.nameIndex)));
    const std::string zone = Setup_Zone_Text(a.setupCode);
    if (a.onMap)
        text += Format_Text("    ID#: %d   < %s >  < HEX: %d, %d >", int(a.id), zone.c_str(), int(a.x), int(a.y));
    else
        text += Format_Text("    ID#: %d < %s >", int(a.id), zone.c_str());
    // Every vehicle shows exactly one of CE or BU.
    text += a.crewExposed ? "  < CE >" : "  < BU >";
    const bool fireSegment = Fire_Segment(doc);
    if (a.maFired) text += "  < MA Fire >";
    if (!fireSegment) {
        if (a.maDefensiveFirstFired) text += "  < MA First Fire >";
        if (a.maDefensiveFired) text += "  < MA Final Fire >";
    }
    if (a.maMalfunctioned) text += "  < MA Malfunctioned >";
    if (a.bowMg.malfunctioned) text += "  < BOW Malfunctioned >";
    if (a.coaxMg.malfunctioned) text += "  < Coax Malfunctioned >";
    if (a.aaMg.malfunctioned) text += "  < AAMG Malfunctioned >";
    if (a.maDisabled) text += "  < MA Disabled >";
    if (a.bowMg.disabled) text += "  < BOW Disabled >";
    if (a.coaxMg.disabled) text += "  < Coax Disabled >";
    if (a.aaMg.disabled) text += "  < AAMG Disabled >";
    // Each entry binds a reference to one of a's machine-gun records, so the loop prints the bow,
    // coax and AA tags in that order from the live record.
    struct MgTags {
        const AfvMgRecord& mg;
        const char *fire, *first, *final;
    };
    const MgTags guns[3] = {
        {a.bowMg, "  < BOW Fire >", "  < BOW First Fire >", "  < BOW Final Fire >"},
        {a.coaxMg, "  < COAX Fire >", "  < COAX First Fire >", "  < COAX Final Fire >"},
        {a.aaMg, "  < AAMG Fire >", "  < AAMG First Fire >", "  < AAMG Final Fire >"},
    };
    for (const MgTags& gun : guns) {
        if (gun.mg.fired) text += gun.fire;
        if (!fireSegment) {
            if (gun.mg.firstFired) text += gun.first;
            if (gun.mg.finalFired) text += gun.final;
        }
    }
    if (a.outOfCommand) text += "  < Out of Cmd >";
    if (a.eliminated) text += "  < Destroyed >";
    if (a.ccFlag) text += "  < CLOSE COMBAT >";
    if (a.meleeHeld) text += "  < MELEE >";
    if (a.inMotion) text += "  < In Motion >";
    // In the Movement segments a move reads Moved; in any other segment it reads Moved in M.S.
    if (a.movedThisSegment)
        text += (doc.segment == SEG_MOVEMENT_1 || doc.segment == SEG_MOVEMENT_2) ? "  < Moved >" : "  < Moved in M.S. >";
    if (!a.mayDeploy) text += "   < Deploy Failed >";
    // An acquired target is hidden while the vehicle is stunned, severely stunned or shocked, or
    // while its MA is malfunctioned.
    if (!a.stunned && !a.stunnedSevere && !a.shocked && !a.maMalfunctioned)
        text += Acquired_Target(doc, a.acquiredX, a.acquiredY, a.acquisitionDrm, a.side);
    if (a.exitedMap) text += "  < Exited Map >";
    if (a.shocked) text += "  < Shocked >";
    if (a.unconfirmedKill) text += "  < Unconfirmed Kill >";
    if (a.stunned) text += "  < Stunned >";
    if (a.stunnedSevere) text += "  < STUNNED >";
    // Immobilized outranks Mired, which outranks Bogged; only one of the three is shown.
    if (a.immobilized) text += "  < IMMOBILIZED >";
    else if (a.mired) text += "  < Mired >";
    else if (a.bogged) text += "  < Bogged >";
    if (a.radioFailed) text += "  < Radioless: Failed Task Check >";
    return text;
}

} // namespace

int32_t Vehicle_Code(const AfvRecord& a)
{
    // A side of NAT_GERMAN with id 4 gives 5000 + 0 + 4 = 5004, and each step of side past
    // NAT_GERMAN adds 1000. A side outside NAT_GERMAN to NAT_BRITISH counts as nation 0.
    const int nation = (a.side >= NAT_GERMAN && a.side <= NAT_BRITISH) ? a.side - NAT_GERMAN : 0;
    return 5000 + 1000 * nation + a.id;
}

Nationality OOB_Hidden_Side(const CQARVDoc& doc)
{
    // With fog of war off, nothing is hidden. When both sides are computer-controlled, side B is
    // the one hidden.
    if (doc.scenario.fogOfWar == FOW_OFF) return NONE;
    if (doc.controllerB == CTRL_COMPUTER) return doc.scenario.sideB;
    if (doc.controllerA == CTRL_COMPUTER) return doc.scenario.sideA;
    return NONE;
}

std::vector<OobTreeLine> OOB_Tree_Lines(const CQARVDoc& doc)
{
    std::vector<OobTreeLine> lines;
    lines.push_back({-1, "Order of the Battle", OOB_ROOT_CODE, ICON_ROOT, true, true});
    const int turns = doc.scenario.turns;
    for (int n = 1; n <= turns; ++n)
        lines.push_back({0, Format_Text("Turn %d", n), OOB_TURN_CODE + n - 1, ICON_TURN, true, true});
    const Nationality hidden = OOB_Hidden_Side(doc);
    // The turn line of an entry turn; past the last turn line, the last one.
    auto turn_line = [&](int entryTurn) {
        if (turns <= 0) return 0;
        const int n = entryTurn < 0 ? 0 : entryTurn >= turns ? turns - 1 : entryTurn;
        return 1 + n;
    };

    for (const UnitRecord& u : doc.units) {
        if (u.id == NONE || u.side == NONE || u.side == hidden || u.oobHidden) continue;
        // Taken before the push, so it is this unit's own index, which its weapon and gun lines
        // then use as their parent.
        const int unitLine = int(lines.size());
        lines.push_back({turn_line(u.entryTurn), Unit_Text(doc, u), int32_t(u.id), Icon_Of(u.side), u.onMap != 0, true});
        // A broken or out-of-command unit hides the acquired targets of the weapon and gun listed
        // under it.
        const bool canAcquire = !u.broken && !u.outOfCommand;
        for (int w = 0; w < SUPPORT_WEAPON_RECORDS; ++w) {
            const SupportWeaponRecord& sw = doc.supportWeapons[w];
            // Placed charges are skipped here and are listed later at the top level, with the unit
            // that placed them.
            if (sw.owner != int16_t(u.id) || sw.placedCharge) continue;
            const std::string acquired = canAcquire && !sw.malfunctioned
                                             ? Acquired_Target(doc, sw.acquiredX, sw.acquiredY, sw.acquisition, sw.nationality)
                                             : "";
            std::string text = Or_Empty(Support_Weapon_Name(sw.type)) + Format_Text("  ID#: %d", w);
            text += Weapon_Tags(doc, w, true, acquired);
            lines.push_back({unitLine, text, 2000 + w, Icon_Of(u.side), sw.possessed != 0, false});
            // Only the first support weapon a unit owns gets a line under it.
            break;
        }
        for (int o = 0; o < ORDNANCE_RECORDS; ++o) {
            const OrdnanceRecord& gun = doc.ordnance[o];
            if (gun.crew != int16_t(u.id)) continue;
            const std::string acquired = canAcquire && !gun.malfunctioned
                                             ? Acquired_Target(doc, gun.acquiredX, gun.acquiredY, gun.acquisition, gun.nationality)
                                             : "";
            std::string text = Or_Empty(Gun_Name(gun.nameIndex)) + Format_Text("  ID#: %d", o) + Gun_Tags(doc, gun, acquired);
            lines.push_back({unitLine, text, 3000 + o, Icon_Of(u.side), gun.possessed != 0, false});
            // Likewise, only the first gun the unit crews is listed.
            break;
        }
    }

    for (const AfvRecord& slot : doc.afvs) {
        if (slot.id == NONE || slot.side == NONE || slot.side == hidden || slot.oobHidden) continue;
        // The filters read the slot, but the text and the code come from afvs[slot.id]; ids
        // outside the table are skipped.
        if (slot.id < 0 || slot.id >= AFV_RECORDS) continue;
        const AfvRecord& a = doc.afvs[slot.id];
        lines.push_back({turn_line(a.entryTurn), Vehicle_Text(doc, a), Vehicle_Code(a), Icon_Of(a.side), a.onMap != 0, true});
    }

    for (int w = 0; w < SUPPORT_WEAPON_RECORDS; ++w) {
        const SupportWeaponRecord& sw = doc.supportWeapons[w];
        if (sw.id == NONE) continue;
        // Only ownerless weapons of a shown nationality get a line here, with no ID# in the text.
        // A placed charge is listed by the second branch whatever its nationality, provided it is
        // not eliminated, is possessed and has not exited the map.
        if (sw.owner == NONE && sw.nationality != hidden) {
            const std::string text = Or_Empty(Support_Weapon_Name(sw.type)) + Weapon_Tags(doc, w, true, "");
            lines.push_back({turn_line(sw.entryTurn), text, 2000 + w, Icon_Of(sw.nationality), sw.possessed != 0, false});
        } else if (sw.owner != NONE && !sw.eliminated && sw.possessed && !sw.exitedMap && sw.placedCharge) {
            const std::string text = Format_Text("%s ID#: %d   was Placed by   %s ID#: %d ", Or_Empty(Support_Weapon_Name(sw.type)), w,
                                            Unit_Name(doc, sw.owner), int(sw.owner));
            lines.push_back({turn_line(sw.entryTurn), text, 2000 + w, Icon_Of(sw.nationality), true, false});
        }
    }

    for (int o = 0; o < ORDNANCE_RECORDS; ++o) {
        const OrdnanceRecord& gun = doc.ordnance[o];
        // Only guns without a crew are listed here; crewed guns already sit under their crew's
        // unit line.
        if (gun.id == NONE || gun.crew != NONE || gun.nationality == hidden) continue;
        const std::string text = Or_Empty(Gun_Name(gun.nameIndex)) + Gun_Tags(doc, gun, "");
        lines.push_back({turn_line(gun.entryTurn), text, 3000 + o, Icon_Of(gun.nationality), gun.possessed != 0, false});
    }
    return lines;
}

} // namespace gh
