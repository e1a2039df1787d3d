/*
 * Builds, from the document alone, the flat list of unit tree lines for one hex, where each line
 * names its parent by index in that list. A LineBuilder visits the second unit stack and its
 * vehicle, then the first stack and its vehicle, then loose support weapons and loose guns. Units,
 * vehicles and loose pieces hang from the root at index 0, and a unit's weapon and gun hang from
 * that unit's line. The segment, read once into SegmentTags, decides which fire, movement and
 * admin tags appear. The computer's side decides which acquired-target tags are hidden.
 */
#include "view/unit_tree_lines.h"

#include <cstdio>

#include "board/weapon_classes.h"
#include "data/afv_names.h"
#include "data/gun_names.h"
#include "data/piece_names.h"
#include "data/support_weapon_names.h"
#include "data/unit_names.h"
#include "game/awaited_rules.h"
#include "game/text_format.h"
#include "rules/artillery/oba_modules.h"
#include "rules/selection/selection.h"
#include "state/side_lookups.h"

namespace gh {
namespace {

// A linear scan that stops at the first match; an empty list gives false.
bool Is_One_Of(Segment s, std::initializer_list<Segment> segments)
{
    for (Segment one : segments)
        if (s == one) return true;
    return false;
}

// What the segment decides about the tags.
struct SegmentTags {
    bool fire;         // a Fire segment: no First Fire or Final Fire tag
    bool movement;     // movement and moved tags show
    bool admin;        // weapon transfers and rally attempts show
};

// For example, SEG_ADVANCING_FIRE_1 gives fire false, movement true and admin false, so
// First/Final Fire tags and movement tags both show.
SegmentTags Tags_Of(Segment s)
{
    return {Is_One_Of(s, {SEG_FIRE_1, SEG_FIRE_2}),
            Is_One_Of(s, {SEG_MOVEMENT_1, SEG_ADVANCING_FIRE_1, SEG_MOVEMENT_2, SEG_ADVANCING_FIRE_2}),
            Is_One_Of(s, {SEG_ADMIN_1A, SEG_ADMIN_1B, SEG_ADMIN_2A, SEG_ADMIN_2B})};
}

std::string Movement_Tag(MoveMode mode)
{
    // Modes not listed here give no tag.
    if (mode == MOVE_ALONE || mode == MOVE_WITH_LEADER || mode == MOVE_WOUNDED_LEADER) return "  << MOVE >>";
    if (mode == RUN_ALONE || mode == RUN_WITH_LEADER) return "  << RUN >>";
    if (mode == MOVE_ASSAULT) return "  << ASSAULT >>";
    return "";
}

// The acquired-target tag of a piece whose acquisition may show.
std::string Acquired_Tag(int acquiredX, int acquiredY, int acquisition)
{
    // If either coordinate is NONE, there is no target and no tag.
    if (acquiredX == NONE || acquiredY == NONE) return "";
    // Only the values -1 and -2 give a tag, each with its own text; any other acquisition value
    // gives nothing.
    if (acquisition == -1) return Format_Text("  < Acquired Target HEX [ %d, %d ] >", acquiredX, acquiredY);
    if (acquisition == -2) return Format_Text("  < Acquired Target+ HEX [ %d, %d ] >", acquiredX, acquiredY);
    return "";
}

const char* Gun_Name_Untagged(int nameIndex)
{
    const char* name = Gun_Name(nameIndex);
    return name ? detail::Without_Nationality_Tag(name) : "";
}

// Built for one call to Build, which moves its lines out; the segment tags and the computer side
// are fixed at construction.
class LineBuilder {
public:
    LineBuilder(const CQARVDoc& doc, int x, int y, bool coloured)
        : doc_(doc), x_(x), y_(y), coloured_(coloured), seg_(Tags_Of(doc.segment)),
          computerSide_(Get_Computer_Side(doc))
    {
    }

    std::vector<UnitTreeLine> Build()
    {
        // The root is pushed directly, not through Add, so it keeps TREE_WHITE even when colouring
        // is off, and it sits at index 0, which the parent 0 used by Unit, Vehicle and the loose
        // pieces refers to.
        lines_.push_back({-1, Format_Text("HEX: [ %d, %d ]", x_, y_), TREE_CODE_ROOT, TREE_ICON_ROOT, true,
                          true, TREE_WHITE});
        const HexRecord& hex = doc_.hex(x_, y_);
        // Stack order sets line order: units2 and afv2 first, with first false. That hides the
        // weapon-transferred, low crawl, moved and interdicted tags and leaves those unit lines
        // collapsed.
        Stack(hex.units2, false);
        if (hex.afv2 != NONE) Vehicle(hex.afv2);
        Stack(hex.units, true);
        if (hex.afv != NONE) Vehicle(hex.afv);
        Free_Weapons();
        Free_Guns();
        return std::move(lines_);
    }

private:
    // Returns the new line's index, which Stack passes on as the parent of the unit's weapon and
    // gun; the colour is dropped when coloured_ is false.
    int Add(int parent, std::string text, int32_t code, int icon, bool bold, bool expanded,
            TreeColour colour)
    {
        std::optional<TreeColour> shown;
        if (coloured_) shown = colour;
        lines_.push_back({parent, std::move(text), code, icon, bold, expanded, shown});
        return int(lines_.size()) - 1;
    }

    void Stack(const uint16_t (&stackSlots)[HEX_UNIT_SLOTS], bool first)
    {
        // Slots are walked from the highest index down, so the last slot's unit is listed first.
        for (int slot = HEX_UNIT_SLOTS - 1; slot >= 0; --slot) {
            const uint16_t n = stackSlots[slot];
            // Empty slots, indexes past UNIT_RECORDS and eliminated units get no line.
            if (n == NONE || n >= UNIT_RECORDS || doc_.units[n].eliminated) continue;
            const UnitRecord& u = doc_.units[n];
            const int line = Unit(n, first);
            // A weapon with placedCharge set is left out here; Free_Weapons lists it as placed by
            // its owner when it lies in this hex.
            if (u.supportWeapon != NONE && u.supportWeapon < SUPPORT_WEAPON_RECORDS &&
                !doc_.supportWeapons[u.supportWeapon].placedCharge)
                Weapon(u.supportWeapon, line, &u, first);
            if (u.ordnance != NONE && u.ordnance < ORDNANCE_RECORDS) Gun(u.ordnance, line, &u, first);
        }
    }

    int Unit(int n, bool first)
    {
        const UnitRecord& u = doc_.units[n];
        std::string t = std::string(Or_Empty(Unit_Type_Name_Untagged(u.unitType))) + Format_Text("   ID#: %d ", n);
        // The leader link shows only for the phasing side and only when it does not point at the
        // unit itself.
        if (u.leaderLink != NONE && u.side == doc_.phasingSide && u.leaderLink != n)
            t += Format_Text(" < ACTION with LEADER ID#: %d >  ", int(u.leaderLink));
        if (u.experience == EXP_INEXPERT) t += "< EXP: Inexpert >";
        else if (u.experience == EXP_AVERAGE) t += "< EXP: Average >";
        else if (u.experience == EXP_SEASONED) t += "< EXP: Seasoned >";
        else if (u.experience == EXP_VETERAN) t += "< EXP: Veteran >";
        if (u.fanatic) t += "  < Fanatic >";
        if (u.stealthy) t += "  < Stealthy >";
        if (u.tired) t += "  < TIRED >";
        if (seg_.movement && u.moveMode != NONE) t += Movement_Tag(u.moveMode);
        if (first && u.weaponTransferred && seg_.admin) t += "  < Weapon Transfered >";
        if (u.fired) t += "  < Fire >";
        // Final Fire takes precedence: a unit with both firstFire and finalFire shows only the
        // Final Fire tag, and neither tag shows in a Fire segment.
        if (!seg_.fire && u.firstFire && !u.finalFire && !u.finalFireMark) t += "  < First Fire >";
        if (!seg_.fire && (u.finalFire || u.finalFireMark)) t += "  < Final Fire >";
        // A broken unit never gets the Pinned tag. In admin segments, a rally attempt replaces the
        // Broken or Broken+ text.
        if (u.broken) {
            if (seg_.admin && u.triedToRally) t += "  < Broken, tried to rally >";
            else t += u.brokenPlus ? "  < Broken+ >" : "  < Broken >";
        } else if (u.pinned) {
            t += "  < Pinned >";
        }
        if (u.outOfCommand) t += "  < Out of Cmd >";
        if (u.wounded) t += "  < Wounded >";
        if (u.closeCombat) t += u.vsAfv ? "  < CLOSE COMBAT vs AFV >" : "  < CLOSE COMBAT >";
        if (u.melee) t += u.vsAfv ? "  < MELEE vs AFV >" : "  < MELEE >";
        if (first && u.lowCrawl) t += "  < Low Crawl >";
        // Moved needs all four: the first stack, a movement segment, a set move mode and the moved
        // flag.
        const bool movedHere = first && u.moveMode != NONE && seg_.movement && u.moved;
        if (movedHere) t += "  < Moved >";
        if (movedHere && u.movedIntoFbl) t += "  < Moved into F.B.L. >";
        if (first && u.interdicted) t += "  < Interdicted >";
        if (u.directingFire) t += "  < Directing Fire >";
        if (u.demoChargePlaced) t += "  < Placed Demo Charge >";

        // Red takes precedence over orange: a unit that is pinned and out of command is red.
        const TreeColour colour = u.broken || u.outOfCommand ? TREE_RED
                                  : u.pinned || u.tired      ? TREE_ORANGE
                                                             : TREE_WHITE;
        // The item code is the unit's record index n, and the line is expanded only in the first
        // stack.
        return Add(0, std::move(t), n, Tree_Icon_Of(u.side), true, first, colour);
    }

    // A support weapon under its carrier, or lying free (carrier nullptr).
    void Weapon(int n, int parent, const UnitRecord* carrier, bool firstOrFree)
    {
        const SupportWeaponRecord& w = doc_.supportWeapons[n];
        std::string t = std::string(Or_Empty(Support_Weapon_Name_Untagged(w.type))) + Format_Text("  ID#: %d", n);
        if (Is_Radio(doc_, n)) t += Format_OBA_Status(doc_, n);
        if (w.firedFire) t += "  < Fire >";
        if (!seg_.fire && w.firedFirstFire && !w.firedFinalFire && !w.firedDefensive) t += "  < First Fire >";
        if (!seg_.fire && (w.firedFinalFire || w.firedDefensive)) t += "  < Final Fire >";
        if (seg_.movement && w.moveMode != NONE) t += Movement_Tag(w.moveMode);
        if (w.malfunctioned) t += "  < Malfunctioned >";
        if (firstOrFree && w.moveMode != NONE && seg_.movement && w.moved) t += "  < Moved >";
        // The tag prints the leader record's id field, not its index; invalid or NONE leaders get
        // no tag.
        if (w.directingLeader != int16_t(NONE) && w.directingLeader >= 0 && w.directingLeader < UNIT_RECORDS)
            t += Format_Text("  < ACTION with LEADER ID#: %d >", int(doc_.units[w.directingLeader].id));
        // Loose weapons (carrier nullptr) never show an acquired target. Carried ones show it only
        // with an unbroken, in-command carrier, a working weapon and a nationality other than the
        // computer's.
        if (carrier && !carrier->broken && !carrier->outOfCommand && !w.malfunctioned &&
            w.nationality != computerSide_)
            t += Acquired_Tag(w.acquiredX, w.acquiredY, w.acquisition);

        // Loose weapons are light blue even when malfunctioned; only carried ones turn yellow.
        const TreeColour colour = !carrier ? TREE_LIGHT_BLUE : w.malfunctioned ? TREE_YELLOW : TREE_WHITE;
        const int icon = Tree_Icon_Of(carrier ? carrier->side : w.nationality);
        // Codes are offset by TREE_CODE_SUPPORT_WEAPON, so a weapon n never shares a code with
        // unit n; bold follows possessed.
        Add(parent, std::move(t), TREE_CODE_SUPPORT_WEAPON + n, icon, w.possessed != 0, false, colour);
    }

    // A gun under its crew, or standing free (crew nullptr).
    void Gun(int n, int parent, const UnitRecord* crew, bool firstOrFree)
    {
        const OrdnanceRecord& o = doc_.ordnance[n];
        std::string t = std::string(Gun_Name_Untagged(o.nameIndex)) + Format_Text("  ID#: %d", n);
        if (o.firedFire) t += "  < Fire >";
        // Unlike Weapon, a gun's Final Fire tag depends on firedDefensive alone, and First Fire is
        // not suppressed by it.
        if (!seg_.fire && o.firedFirstFire) t += "  < First Fire >";
        if (!seg_.fire && o.firedDefensive) t += "  < Final Fire >";
        if (seg_.movement && o.moveMode != NONE) t += Movement_Tag(o.moveMode);
        if (o.malfunctioned) t += "  < Malfunctioned >";
        if (firstOrFree && o.moveMode != NONE && seg_.movement && o.moved) t += "  < Moved >";
        if (o.emplaced) t += "  < Emplaced >";
        if (crew && !crew->broken && !crew->outOfCommand && !o.malfunctioned && o.nationality != computerSide_)
            t += Acquired_Tag(o.acquiredX, o.acquiredY, o.acquisition);

        const TreeColour colour = !crew ? TREE_LIGHT_BLUE : o.malfunctioned ? TREE_YELLOW : TREE_WHITE;
        const int icon = Tree_Icon_Of(crew ? crew->side : o.nationality);
        Add(parent, std::move(t), TREE_CODE_GUN + n, icon, o.possessed != 0, false, colour);
    }

    void Vehicle(int n)
    {
        // Out-of-range vehicle indexes are ignored without adding a line.
        if (n < 0 || n >= AFV_RECORDS) return;
        const AfvRecord& v = doc_.afvs[n];
        std::string t = std::string(Or_Empty(Afv_Name_Untagged(v.nameIndex))) +
                        Format_Text("  MA: %s ", Or_Empty(Afv_Main_Armament(v.nameIndex))) +
                        Format_Text("    ID#: %d ", n);
        // Exactly one of CE or BU always appears.
        t += v.crewExposed ? "  < CE >" : "  < BU >";
        if (v.maFired) t += "  < MA Fire >";
        if (!seg_.fire && v.maDefensiveFirstFired) t += "  < MA First Fire >";
        if (!seg_.fire && v.maDefensiveFired) t += "  < MA Final Fire >";
        if (v.maMalfunctioned) t += "  < MA Malfunctioned >";
        if (v.bowMg.malfunctioned) t += "  < BOW Malfunctioned >";
        if (v.coaxMg.malfunctioned) t += "  < Coax Malfunctioned >";
        if (v.aaMg.malfunctioned) t += "  < AAMG Malfunctioned >";
        if (v.maDisabled) t += "  < MA Disabled >";
        if (v.bowMg.disabled) t += "  < BOW Disabled >";
        if (v.coaxMg.disabled) t += "  < Coax Disabled >";
        if (v.aaMg.disabled) t += "  < AAMG Disabled >";
        Mg_Fire_Tags(t, v.bowMg, "BOW");
        Mg_Fire_Tags(t, v.coaxMg, "COAX");
        Mg_Fire_Tags(t, v.aaMg, "AAMG");
        if (v.outOfCommand) t += "  < Out of Cmd >";
        if (v.ccFlag) t += "  < CLOSE COMBAT >";
        if (v.meleeHeld) t += "  < MELEE >";
        if (v.inMotion) t += "  < In Motion >";
        // The same flag reads "Moved" in the two Movement segments and "Moved in M.S." in any
        // other segment.
        if (v.movedThisSegment)
            t += Is_One_Of(doc_.segment, {SEG_MOVEMENT_1, SEG_MOVEMENT_2}) ? "  < Moved >" : "  < Moved in M.S. >";
        if (!v.mayDeploy) t += "   < Deploy Failed >";
        // Any stun, shock or MA malfunction hides the acquired target, as does belonging to the
        // computer's side.
        if (!v.stunned && !v.stunnedSevere && !v.shocked && !v.maMalfunctioned && v.side != computerSide_)
            t += Acquired_Tag(v.acquiredX, v.acquiredY, v.acquisitionDrm);
        if (v.exitedMap) t += "  < Exited Map >";
        if (v.shocked) t += "  < Shocked >";
        if (v.stunned) t += "  < Stunned >";
        if (v.stunnedSevere) t += "  < STUNNED >";
        if (v.unconfirmedKill) t += "  < Unconfirmed Kill >";
        // Only one mobility tag shows: immobilized, then mired, then bogged.
        if (v.immobilized) t += "  < IMMOBILIZED >";
        else if (v.mired) t += "  < Mired >";
        else if (v.bogged) t += "  < Bogged >";
        if (v.radioFailed) t += "  < Radioless: Failed Task Check >";

        // Precedence is red, orange, yellow, white: a bogged vehicle with a malfunctioned MA is
        // orange.
        const bool red = v.unconfirmedKill || v.immobilized || v.outOfCommand || v.shocked || v.stunnedSevere;
        const bool orange = v.mired || v.bogged || v.radioFailed || v.stunned;
        const bool yellow = v.maMalfunctioned || v.bowMg.malfunctioned || v.coaxMg.malfunctioned ||
                            v.aaMg.malfunctioned;
        const TreeColour colour = red ? TREE_RED : orange ? TREE_ORANGE : yellow ? TREE_YELLOW : TREE_WHITE;
        // The code base depends on side, the line is bold only when onMap is non-zero, and vehicle
        // lines are always expanded.
        Add(0, std::move(t), Afv_Code_Base(v.side) + n, Tree_Icon_Of(v.side), v.onMap != 0, true, colour);
    }

    void Mg_Fire_Tags(std::string& t, const AfvMgRecord& mg, const char* gun)
    {
        if (mg.fired) t += Format_Text("  < %s Fire >", gun);
        if (!seg_.fire && mg.firstFired) t += Format_Text("  < %s First Fire >", gun);
        if (!seg_.fire && mg.finalFired) t += Format_Text("  < %s Final Fire >", gun);
    }

    static int32_t Afv_Code_Base(Nationality side)
    {
        // Any side but these three, German included, falls to the GE base.
        if (side == NAT_RUSSIAN) return TREE_CODE_AFV_RU;
        if (side == NAT_AMERICAN) return TREE_CODE_AFV_US;
        if (side == NAT_BRITISH) return TREE_CODE_AFV_GB;
        return TREE_CODE_AFV_GE;
    }

    void Free_Weapons()
    {
        for (int n = 0; n < SUPPORT_WEAPON_RECORDS; ++n) {
            const SupportWeaponRecord& w = doc_.supportWeapons[n];
            // Only possessed, live, on-map weapon records lying in this hex qualify.
            if (w.id == int16_t(NONE) || w.x != x_ || w.y != y_ || !w.possessed || w.eliminated || w.exitedMap)
                continue;
            // An ownerless weapon without a charge is loose; an owned one with a charge is shown
            // as placed by its owner. An owned weapon without a charge, which is listed under its
            // unit, and a charge without an owner get no line here.
            if (w.owner == int16_t(NONE) && !w.placedCharge) {
                Weapon(n, 0, nullptr, true);
            } else if (w.owner != int16_t(NONE) && w.placedCharge && w.owner >= 0 && w.owner < UNIT_RECORDS) {
                const UnitRecord& owner = doc_.units[w.owner];
                Add(0,
                    Format_Text("%s ID#: %d   was Placed by   %s ID#: %d ",
                           Or_Empty(Support_Weapon_Name_Untagged(w.type)), n,
                           Or_Empty(Unit_Type_Name_Untagged(owner.unitType)), int(w.owner)),
                    TREE_CODE_SUPPORT_WEAPON + n, Tree_Icon_Of(w.nationality), true, false, TREE_LIGHT_GREEN);
            }
        }
    }

    void Free_Guns()
    {
        for (int n = 0; n < ORDNANCE_RECORDS; ++n) {
            const OrdnanceRecord& o = doc_.ordnance[n];
            // Guns with a crew are skipped here; only ownerless, possessed, live guns at this hex
            // are listed loose.
            if (o.id == int16_t(NONE) || o.x != x_ || o.y != y_ || o.crew != int16_t(NONE) || o.eliminated ||
                !o.possessed)
                continue;
            Gun(n, 0, nullptr, true);
        }
    }

    const CQARVDoc& doc_;
    int x_, y_;
    bool coloured_;
    SegmentTags seg_;
    Nationality computerSide_;
    std::vector<UnitTreeLine> lines_;
};

} // namespace

int Tree_Icon_Of(Nationality side)
{
    // These icon numbers index the view's tree images; any other nationality gets the root icon.
    if (side == NAT_GERMAN) return 6;
    if (side == NAT_RUSSIAN) return 7;
    if (side == NAT_AMERICAN) return 13;
    if (side == NAT_BRITISH) return 17;
    return TREE_ICON_ROOT;
}

std::vector<UnitTreeLine> Unit_Tree_Lines(const CQARVDoc& doc, int x, int y, bool coloured)
{
    // A fresh builder per call, so nothing carries over between hexes.
    return LineBuilder(doc, x, y, coloured).Build();
}

} // namespace gh
