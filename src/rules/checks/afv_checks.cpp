// The vehicle's checks, the last of every segment check's chain: may the chosen vehicle fire in
// this segment, or move in the Movement segment. The vehicle always acts alone.

#include "rules/checks/checks_common.h"
#include "rules/checks/selection_checks.h"

namespace gh {

using namespace checks;

namespace {

constexpr const char* kAloneText = "AFV fires alone, no Squad or another SUPPORT WEAPON/ORDNANCE can be selected";

// Any chosen unit, support weapon or ordnance slot makes the vehicle's checks refuse.
bool Anything_Else_Chosen(const CQARVDoc& doc)
{
    for (int32_t f : doc.selUnitChosen)
        if (f) return true;
    for (int32_t f : doc.selSupportWeaponChosen)
        if (f) return true;
    for (int32_t f : doc.selOrdnanceChosen)
        if (f) return true;
    return false;
}

// Returns nullptr when the selected index is outside the table. The checks then skip the state
// tests but still require the vehicle to act alone.
const AfvRecord* Chosen_Afv(const CQARVDoc& doc)
{
    return doc.selAfv < AFV_RECORDS ? &doc.afvs[doc.selAfv] : nullptr;
}

struct AfvStateRefusal {
    int32_t AfvRecord::*field;
    const char* text;
};

// Tested in this order, and the first set flag refuses. Both fire checks share this table.
constexpr AfvStateRefusal kAfvFireRefusals[] = {
    {&AfvRecord::shocked, "Shocked AFV cannot fire"},
    {&AfvRecord::unconfirmedKill, "Unconfirmed Kill AFV cannot fire"},
    {&AfvRecord::stunned, "Stunned AFV cannot fire"},
    {&AfvRecord::stunnedSevere, "STUNNED AFV cannot fire"},
    {&AfvRecord::ccFlag, "AFV involved in CLOSE COMBAT cannot Fire"},
    {&AfvRecord::meleeHeld, "AFV involved in MELEE cannot Fire"},
};

// Returns 1 to let the chain go on and 0 after a refusal. It passes at once when no vehicle is
// chosen. The Out of Command refusal applies only with commandRule, the Fire check, and never in a
// Movement segment.
int Run_AFV_Fire_Check(Game& g, bool commandRule)
{
    const CQARVDoc& doc = g.doc;
    if (!doc.selAfvChosen) return 1;
    if (const AfvRecord* v = Chosen_Afv(doc)) {
        for (const AfvStateRefusal& rule : kAfvFireRefusals) {
            if (v->*rule.field) {
                g.view.Message_Box(rule.text);
                return 0;
            }
        }
        const bool movement = doc.segment == SEG_MOVEMENT_1 || doc.segment == SEG_MOVEMENT_2;
        if (commandRule && !movement && v->outOfCommand) {
            g.view.Message_Box("AFV that is Out of Command cannot Fire");
            return 0;
        }
    }
    if (Anything_Else_Chosen(doc)) {
        g.view.Message_Box(kAloneText);
        return 0;
    }
    return 1;
}

} // namespace

int Check_AFV_Fire(Game& g) { return Run_AFV_Fire_Check(g, true); }
int Check_AFV_Defensive_Fire(Game& g) { return Run_AFV_Fire_Check(g, false); }

// Only a vehicle of the phasing side gets the state tests, and a nonzero otherSide waives the Out
// of Command refusal. Example: a phasing vehicle that fired in the Fire segment, and is neither
// shocked, unconfirmed, stunned nor out of command, gets the fired-in-Fire-Segment text.
int Check_AFV_Movement(Game& g, int otherSide)
{
    const CQARVDoc& doc = g.doc;
    if (!doc.selAfvChosen) return 1;
    const AfvRecord* v = Chosen_Afv(doc);
    if (v && v->side == doc.phasingSide) {
        const char* text = nullptr;
        if (v->shocked) text = "Shocked AFV cannot move in Movement Segment";
        else if (v->unconfirmedKill) text = "Unconfirmed Kill AFV cannot move in Movement Segment";
        else if (v->stunned) text = "Stunned AFV cannot Move in Movement Segment";
        else if (v->stunnedSevere) text = "STUNNED AFV cannot Move";
        else if (v->outOfCommand && !otherSide) text = "AFV that is Out of Command cannot move in Movement Segment";
        else if (v->firedThisTurn) text = "This AFV has Fired in Fire Segment and cannot move in Movement Segment";
        else if (v->maFired) text = "This AFV has Fired and cannot move in Movement Segment";
        if (text) {
            g.view.Message_Box(text);
            return 0;
        }
    }
    if (Anything_Else_Chosen(doc)) {
        g.view.Message_Box(kAloneText);
        return 0;
    }
    return 1;
}

} // namespace gh
