/*
 * Checks each shot of the computer opponent against the fire rules and keeps the breaches only of
 * shots that were actually resolved. Watch installs On_Shot as the game's shot hook, called once
 * before and once after each shot. Before checks sight, segment, side and whether each chosen
 * unit, support weapon, gun and vehicle weapon may fire, and collects messages in pending_. After
 * moves them into breaches_ only if the dice changed since Before saved their state, so the two
 * must be called in that order for the same shot. Take hands over the collected breaches and
 * clears them.
 */
#include "soak/computer_fire_check.h"

#include "board/los_trace.h"
#include "board/weapon_classes.h"
#include "ai/estimate/group_support.h"
#include "game/game.h"
#include "game/text_format.h"
#include "rules/fire/vehicles/main_armament.h"
#include "state/document.h"
#include "state/side_lookups.h"

namespace gh::test {
namespace {

enum class Kind { None, Fire, FirstFire, Defensive, Advancing };

// The Movement segments map to FirstFire; Before checks that kind against the non-phasing side.
Kind Kind_Of(Segment s)
{
    if (s == SEG_FIRE_1 || s == SEG_FIRE_2) return Kind::Fire;
    if (s == SEG_MOVEMENT_1 || s == SEG_MOVEMENT_2) return Kind::FirstFire;
    if (s == SEG_DEFENSIVE_FIRE_1 || s == SEG_DEFENSIVE_FIRE_2) return Kind::Defensive;
    if (s == SEG_ADVANCING_FIRE_1 || s == SEG_ADVANCING_FIRE_2) return Kind::Advancing;
    return Kind::None;
}

// Any other weapon code gives null, which Before treats as the main armament.
const AfvMgRecord* Mg_Of(const AfvRecord& v, int weapon)
{
    if (weapon == AFV_WEAPON_BOW) return &v.bowMg;
    if (weapon == AFV_WEAPON_COAX) return &v.coaxMg;
    if (weapon == AFV_WEAPON_AAMG) return &v.aaMg;
    return nullptr;
}

} // namespace

void ComputerFireCheck::Watch(Game& g)
{
    g.computer.shotWatch = On_Shot;
    g.computer.shotWatchContext = this;
}

std::string ComputerFireCheck::Take()
{
    std::string text;
    // Breaches are joined by a newline and two spaces, so two breaches a and b give "a\n  b". An
    // empty list gives an empty string.
    for (const std::string& b : breaches_) text += (text.empty() ? "" : "\n  ") + b;
    breaches_.clear();
    return text;
}

void ComputerFireCheck::On_Shot(Game& g, bool after, int weapon, void* self)
{
    // self is the context that Watch stored, which is this check.
    auto& check = *static_cast<ComputerFireCheck*>(self);
    if (after) check.After(g);
    else check.Before(g, weapon);
}

void ComputerFireCheck::Before(Game& g, int weapon)
{
    const CQARVDoc& doc = g.doc;
    pending_.clear();
    // Saved so that After can tell whether the shot rolled dice.
    dice_ = g.dice.state();
    seed_ = g.dice.seed_pending();
    const HexPair f = g.ui.selectedHex, t = g.ui.targetHex;
    const std::string where = Format_Text("[ %d, %d ] at [ %d, %d ]", f.x, f.y, t.x, t.y);
    const auto breach = [&](const std::string& what) { pending_.push_back("shot from " + where + ": " + what); };

    // The line of sight, without a message and leaving the count of tests as it was.
    const int32_t count = g.ui.losCheckCount;
    seen_ = Check_LOS(g, 0, f.x, f.y, t.x, t.y) != 0;
    g.ui.losCheckCount = count;
    if (!seen_) breach("the target hex is out of the firer's sight");

    const Kind kind = Kind_Of(doc.segment);
    const Nationality computer = Get_Computer_Side(doc);
    if (kind == Kind::None) breach("fire outside the fire segments");
    // In FirstFire the computer must be the non-phasing side. In every other kind, including None,
    // it must be the phasing side.
    if ((kind == Kind::FirstFire ? doc.otherSide : doc.phasingSide) != computer) breach("the computer may not fire now");
    const bool defensive = kind == Kind::FirstFire || kind == Kind::Defensive;

    for (int i = 0; i < SELECTED_UNITS; ++i) {
        const uint16_t n = doc.selUnits[i];
        // Empty slots, entries not chosen and out-of-range numbers are skipped.
        if (n == NONE || !doc.selUnitChosen[i] || n >= UNIT_RECORDS) continue;
        const UnitRecord& u = doc.units[n];
        if (u.unitClass == UNIT_LEADER) continue;  // a leader directs, he adds no fire of his own
        // In Defensive First Fire a unit that used Final Fire may still fire at an adjacent hex.
        const bool used = kind == Kind::Fire || kind == Kind::Advancing ? u.fired != 0
                          : kind == Kind::Defensive                     ? u.finalFire != 0
                                                                        : false;
        if (used) breach(Format_Text("unit ID#: %d fires a second time", int(n)));
    }
    for (int i = 0; i < SUPPORT_WEAPON_RECORDS; ++i) {
        const uint16_t n = doc.selSupportWeapons[i];
        if (n == NONE || !doc.selSupportWeaponChosen[i] || n >= SUPPORT_WEAPON_RECORDS) continue;
        const SupportWeaponRecord& w = doc.supportWeapons[n];
        if (!w.possessed || w.eliminated || w.malfunctioned || w.exitedMap)
            breach(Format_Text("support weapon ID#: %d is not in order", int(n)));
        if (kind == Kind::Advancing && w.moveMode != NONE && (Is_Light_Mortar(doc, n) || Is_SW_MG_Not_Light(doc, n)))
            breach(Format_Text("support weapon ID#: %d fires after moving", int(n)));
        // In Defensive Fire the firedDefensive flag counts. In First Fire no flag counts. In Fire
        // and Advancing Fire the firedFire flag counts.
        const bool used = kind == Kind::Defensive ? w.firedDefensive != 0 : !defensive && w.firedFire != 0;
        if (used) breach(Format_Text("support weapon ID#: %d fires a second time", int(n)));
    }
    for (int i = 0; i < ORDNANCE_RECORDS; ++i) {
        const uint16_t n = doc.selOrdnance[i];
        if (n == NONE || !doc.selOrdnanceChosen[i] || n >= ORDNANCE_RECORDS) continue;
        const OrdnanceRecord& o = doc.ordnance[n];
        if (!o.possessed || o.eliminated || o.malfunctioned || o.exitedMap) breach(Format_Text("gun ID#: %d is not in order", int(n)));
        if (kind == Kind::Advancing && o.moveMode != NONE) breach(Format_Text("gun ID#: %d fires after moving", int(n)));
        // Each kind of fire has its own flag on a gun, including First Fire.
        const bool used = kind == Kind::Defensive   ? o.firedDefensive != 0
                          : kind == Kind::FirstFire ? o.firedFirstFire != 0
                                                    : o.firedFire != 0;
        if (used) breach(Format_Text("gun ID#: %d fires a second time", int(n)));
    }
    // The vehicle is checked only when it is chosen and a weapon code is given.
    if (doc.selAfv != NONE && doc.selAfvChosen && doc.selAfv < AFV_RECORDS && weapon != NONE) {
        const AfvRecord& v = doc.afvs[doc.selAfv];
        bool used;
        if (const AfvMgRecord* mg = Mg_Of(v, weapon)) {
            if (mg->disabled || mg->malfunctioned) breach(Format_Text("a machine gun of vehicle ID#: %d is not in order", int(v.id)));
            used = kind == Kind::Defensive ? mg->finalFired != 0 : kind == Kind::FirstFire ? mg->firstFired != 0 : mg->fired != 0;
        } else {
            if (v.maDisabled || v.maMalfunctioned) breach(Format_Text("the main armament of vehicle ID#: %d is not in order", int(v.id)));
            used = kind == Kind::Defensive   ? v.maDefensiveFired != 0
                   : kind == Kind::FirstFire ? v.maDefensiveFirstFired != 0
                                             : v.maFired != 0;
        }
        if (used) breach(Format_Text("vehicle ID#: %d fires a weapon a second time", int(v.id)));
    }
}

void ComputerFireCheck::After(Game& g)
{
    // A shot the fire routine refused (no dice rolled) fired nothing.
    const bool resolved = g.dice.state() != dice_ || g.dice.seed_pending() != seed_;
    // Messages of a refused shot are dropped, and pending_ is cleared in both cases so nothing
    // carries over to the next shot.
    if (resolved) breaches_.insert(breaches_.end(), pending_.begin(), pending_.end());
    pending_.clear();
}

} // namespace gh::test
