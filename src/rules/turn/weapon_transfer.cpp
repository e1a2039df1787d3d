// Transfer and exchange of support weapons and guns between two units of a hex.

#include "rules/turn/weapon_transfer.h"

#include <vector>

#include "board/weapon_classes.h"
#include "data/piece_names.h"
#include "data/unit_names.h"
#include "game/game.h"
#include "rules/selection/area_refresh.h"
#include "rules/turn/admin_log.h"
#include "state/document.h"

namespace gh {

namespace {

// Eligibility only decides what counts toward the pair; it does not look at the side, which Walk
// refuses separately.
bool Eligible(const UnitRecord& u) { return !u.broken && !u.weaponTransferred && !u.closeCombat && !u.melee; }
// a and b are the first two eligible units in selection order. eligible counts every eligible
// chosen unit, so it can exceed two.
struct Pair {
    UnitRecord* a = nullptr;
    UnitRecord* b = nullptr;
    int eligible = 0;
};

// The first two eligible chosen units.
Pair Find_Pair(CQARVDoc& doc)
{
    // Uses the same selection walk as Walk, but with no refusals and no messages. This lets
    // Transfer_Exchange_Weapons see what the units hold before either step runs.
    Pair p;
    for (int i = 0; i < SELECTED_UNITS; ++i) {
        if (!doc.selUnitChosen[i] || doc.selUnits[i] >= UNIT_RECORDS) continue;
        UnitRecord& u = doc.units[doc.selUnits[i]];
        if (!Eligible(u)) continue;
        ++p.eligible;
        if (!p.a) p.a = &u;
        else if (!p.b) p.b = &u;
    }
    return p;
}

// Messages for one step, support weapon or gun. question, exchanged and transferred are format
// strings that take the two units' display names.
struct StepTexts {
    const char* noActionPoint;
    const char* needTwo;
    const char* question;
    const char* exchanged;
    const char* transferred;
};

constexpr StepTexts kSwTexts{
    "Sorry, this Unit doesn't have action point available to transfer/exchange SUPPORT WEAPON.",
    "Please select TWO Good Order Units in order to transfer/exchange SUPPORT WEAPON(s).",
    "%s   as well as   %s   have SUPPORT WEAPONS and will exchange them, are you sure you want to proceed?",
    "%s   and   %s   have exchanged their SUPPORT WEAPONS",
    "%s   has transfered its SUPPORT WEAPON to   %s",
};
constexpr StepTexts kGunTexts{
    "Sorry, this Unit doesn't have action point available to transfer/exchange ORDNANCE.",
    "Please select TWO Good Order Units in order to transfer/exchange ORDNANCE.",
    "%s   as well as   %s   have ORDNANCE and will exchange them, are you sure you want to proceed?",
    "%s   and   %s   have exchanged their ORDNANCE",
    "%s   has transfered its ORDNANCE to   %s",
};

// The walk of both steps: the pair, or nullptr pieces after a refusal (shown).
bool Walk(Game& g, const StepTexts& t, Pair& pair)
{
    // Returns true only with exactly two eligible chosen units, and then pair.a and pair.b are
    // both set. The first chosen unit of the wrong side, in close combat, in melee, or with its
    // action spent stops the walk with its message, checked in that order. A broken unit is
    // neither refused nor counted. Three eligible units chosen gives eligible 3 and the needTwo
    // message.
    CQARVDoc& doc = g.doc;
    pair = Pair{};
    for (int i = 0; i < SELECTED_UNITS; ++i) {
        if (!doc.selUnitChosen[i] || doc.selUnits[i] >= UNIT_RECORDS) continue;
        UnitRecord& u = doc.units[doc.selUnits[i]];
        if (Eligible(u)) {
            ++pair.eligible;
            if (!pair.a) pair.a = &u;
            else if (!pair.b) pair.b = &u;
        }
        const char* refusal = nullptr;
        if (u.side != doc.phasingSide) refusal = "Wrong Side Unit selected";
        else if (u.closeCombat) refusal = "Sorry, this Unit is involved in CLOSE COMBAT";
        else if (u.melee) refusal = "Sorry, this Unit is involved in MELEE";
        else if (u.weaponTransferred) refusal = t.noActionPoint;
        if (refusal) {
            g.view.Message_Box(refusal);
            return false;
        }
    }
    if (pair.eligible != 2) {
        g.view.Message_Box(t.needTwo);
        return false;
    }
    return true;
}

// An index outside the table matches no type; otherwise the raw type value is compared with each
// listed value.
bool Type_Is(const CQARVDoc& doc, int sw, std::initializer_list<int> types)
{
    if (sw >= SUPPORT_WEAPON_RECORDS) return false;
    for (int t : types)
        if (doc.supportWeapons[sw].type.v == t) return true;
    return false;
}
// These type values are the ones the leader rule below treats as medium or heavy machine guns.
bool Is_Medium_Heavy_Mg(const CQARVDoc& doc, int sw) { return Type_Is(doc, sw, {1, 2, 9, 10, 15, 16, 17, 26, 27}); }
// The held weapon's type (NONE: no weapon) is of the class.
bool Held_Type_In(const CQARVDoc& doc, int sw, bool (*inClass)(SupportWeaponType))
{
    return sw < SUPPORT_WEAPON_RECORDS && inClass(doc.supportWeapons[sw].type);
}
bool Is_Molotov(const CQARVDoc& doc, int sw) { return Type_Is(doc, sw, {34}); }

// Who may hold what: the first rule either unit breaks.
const char* Restriction(const CQARVDoc& doc, const UnitRecord& a, const UnitRecord& b)
{
    // Each rule is checked both ways, what A holds going to B and what B holds going to A, whether
    // the step ends as a swap or a one-way transfer. Radios need a leader as receiver, and the
    // Molotov type needs a receiver of CREW_TYPE_RU. A leader may not receive a medium or heavy
    // machine gun, a light mortar or a flame thrower. An index outside the table breaks no rule.
    const int wa = a.supportWeapon, wb = b.supportWeapon;
    const bool leaderA = a.unitClass == UNIT_LEADER, leaderB = b.unitClass == UNIT_LEADER;
    if ((!leaderB && Held_Type_In(doc, wa, Is_Radio_Type)) || (!leaderA && Held_Type_In(doc, wb, Is_Radio_Type)))
        return "Sorry, only a LEADER may possess RADIO Support Weapon.";
    if ((b.unitType != CREW_TYPE_RU && Is_Molotov(doc, wa)) || (a.unitType != CREW_TYPE_RU && Is_Molotov(doc, wb)))
        return "Sorry, only a Russian CREW may possess MOLOTOV PROJECTOR Support Weapon.";
    if ((leaderB && Is_Medium_Heavy_Mg(doc, wa)) || (leaderA && Is_Medium_Heavy_Mg(doc, wb)))
        return "Sorry, a LEADER may not possess MEDIUM or HEAVY MACHINE GUN Support Weapon.";
    if ((leaderB && Held_Type_In(doc, wa, Is_Light_Mortar_Type)) ||
        (leaderA && Held_Type_In(doc, wb, Is_Light_Mortar_Type)))
        return "Sorry, a LEADER may not possess LIGHT MORTAR Support Weapon.";
    if ((leaderB && Held_Type_In(doc, wa, Is_Flame_Thrower_Type)) ||
        (leaderA && Held_Type_In(doc, wb, Is_Flame_Thrower_Type)))
        return "Sorry, a LEADER may not possess FLAME THROWER Support Weapon.";
    return nullptr;
}

// Hands over or swaps what the two units hold (the unit's link and the piece's back link).
void Hand_Over_Weapon(Game& g, const StepTexts& t, UnitRecord& a, UnitRecord& b, uint16_t UnitRecord::*link,
               void (*setHolder)(CQARVDoc&, int piece, int unit))
{
    // link picks the unit's field, supportWeapon or ordnance, and setHolder writes the matching
    // back link on the piece. Callers return before this when neither unit holds one, so the
    // one-way branch always has a giver.
    CQARVDoc& doc = g.doc;
    const int wa = a.*link, wb = b.*link;
    // When both hold, declining the question changes nothing and skips the hex reload. Accepting
    // swaps both links and spends both units' actions.
    if (wa != NONE && wb != NONE) {
        if (!g.view.Ask_Yes_No(Admin_Text(t.question, Unit_Display_Name(a), Unit_Display_Name(b)))) return;
        a.*link = uint16_t(wb);
        setHolder(doc, wb, a.id);
        a.weaponTransferred = 1;
        b.*link = uint16_t(wa);
        setHolder(doc, wa, b.id);
        b.weaponTransferred = 1;
        g.view.Log_Clear();
        g.view.Log_Write(Admin_Text(t.exchanged, Unit_Display_Name(a), Unit_Display_Name(b)));
    } else {
        // When only one holds, only the giver's action is spent; the receiver's weaponTransferred
        // stays as it was, so the receiver can still act.
        UnitRecord& giver = wa != NONE ? a : b;
        UnitRecord& receiver = wa != NONE ? b : a;
        const int piece = giver.*link;
        giver.*link = NONE;
        giver.weaponTransferred = 1;
        receiver.*link = uint16_t(piece);
        setHolder(doc, piece, receiver.id);
        g.view.Log_Clear();
        g.view.Log_Write(Admin_Text(t.transferred, Unit_Display_Name(giver), Unit_Display_Name(receiver)));
    }
    Reload_Hex_Selection(g, g.ui.selectedHex.x, g.ui.selectedHex.y);
}

// Both setters check the index, so one outside its table writes nothing.
void Set_Owner(CQARVDoc& doc, int sw, int unit)
{
    if (sw < SUPPORT_WEAPON_RECORDS) doc.supportWeapons[sw].owner = int16_t(unit);
}
void Set_Crew(CQARVDoc& doc, int gun, int unit)
{
    if (gun < ORDNANCE_RECORDS) doc.ordnance[gun].crew = int16_t(unit);
}

} // namespace

void Transfer_SW(Game& g)
{
    // The order is the selection walk, then the holding rules, then a silent return when neither
    // unit holds a support weapon.
    Pair pair;
    if (!Walk(g, kSwTexts, pair)) return;
    if (const char* refusal = Restriction(g.doc, *pair.a, *pair.b)) {
        g.view.Message_Box(refusal);
        return;
    }
    if (pair.a->supportWeapon == NONE && pair.b->supportWeapon == NONE) return;
    Hand_Over_Weapon(g, kSwTexts, *pair.a, *pair.b, &UnitRecord::supportWeapon, Set_Owner);
}

void Exchange_Ordnance(Game& g)
{
    // Guns go through the same walk and hand-over but no holding rule; nothing happens when
    // neither unit serves a gun.
    Pair pair;
    if (!Walk(g, kGunTexts, pair)) return;
    if (pair.a->ordnance == NONE && pair.b->ordnance == NONE) return;
    Hand_Over_Weapon(g, kGunTexts, *pair.a, *pair.b, &UnitRecord::ordnance, Set_Crew);
}

void Transfer_Exchange_Weapons(Game& g)
{
    // Each step runs only when one of the first two eligible chosen units holds that kind of
    // weapon. holds also copes with a or b being null when fewer than two are eligible.
    CQARVDoc& doc = g.doc;
    const Pair pair = Find_Pair(doc);
    auto holds = [&](uint16_t UnitRecord::*link) {
        return (pair.a && pair.a->*link != NONE) || (pair.b && pair.b->*link != NONE);
    };
    // Both steps work on the units the player ticked. A hand-over in the support weapon step
    // reloads the hex into the lists, which unticks them: tick them again for the gun step, so
    // that a unit that has just handed over its weapon is refused for having no action left
    // rather than the player being asked to tick two units.
    std::vector<uint16_t> ticked;
    // Unit ids are kept rather than slots, and they are matched back against selUnits before the
    // gun step.
    for (int i = 0; i < SELECTED_UNITS; ++i)
        if (doc.selUnitChosen[i] && doc.selUnits[i] < UNIT_RECORDS) ticked.push_back(doc.selUnits[i]);
    if (holds(&UnitRecord::supportWeapon)) Transfer_SW(g);
    // This test uses the pair found before the support weapon step, with its links read now. So
    // the gun step is tried even when Transfer_SW refused or the exchange was declined.
    if (holds(&UnitRecord::ordnance)) {
        for (int i = 0; i < SELECTED_UNITS; ++i)
            for (uint16_t unit : ticked)
                if (doc.selUnits[i] == unit) doc.selUnitChosen[i] = 1;
        Exchange_Ordnance(g);
    }
}

} // namespace gh
