/*
 * Ends game turns and applies what comes with the new turn. End_Game_Turn first rolls for the
 * variable end, then raises the turn and runs the campaign events. Apply_Last_Turn_Rule does the
 * same without a roll when the early last turn ends the scenario. In a campaign game, every
 * twelfth turn refits ammunition and off-board artillery and sets automatic rally, and the turn's
 * place within its twelve picks day or night visibility. Turn_On_Screen uses gameTurnPassed to
 * show the number from before or after the rise.
 */
#include "rules/turn/turn_end.h"

#include <cstdio>
#include <string>

#include "game/game.h"
#include "game/text_format.h"
#include "state/document.h"

namespace gh {
namespace {

constexpr int TURNS_PER_CAMPAIGN_DAY = 12;
constexpr int LAST_CAMPAIGN_DAY_TURN = 504;  // turns from here on have neither refit nor night
constexpr int FIRST_NIGHT_TURN_OF_DAY = 8;   // turns 8 to 11 of every twelve are night turns

// Turns 12, 24 and 492 are refit turns; turn 0 and turn 504 are not.
bool Is_Refit_Turn(int turn)
{
    return turn >= TURNS_PER_CAMPAIGN_DAY && turn < LAST_CAMPAIGN_DAY_TURN &&
           turn % TURNS_PER_CAMPAIGN_DAY == 0;
}

// Turn 20 gives 20 % 12 = 8 and is a night turn; turn 19 gives 7 and is day; negative turns and
// turns from 504 on are day.
bool Is_Night_Turn(int turn)
{
    return turn >= 0 && turn < LAST_CAMPAIGN_DAY_TURN &&
           turn % TURNS_PER_CAMPAIGN_DAY >= FIRST_NIGHT_TURN_OF_DAY;
}

} // namespace

int Check_Variable_End(Game& g)
{
    ScenarioRecord& scenario = g.doc.scenario;
    if (scenario.variableEndTurn == 0) return 0;
    // Before the variable end turn no die is rolled, and only an end already recorded is reported.
    if (uint16_t(g.doc.turn) < uint16_t(scenario.variableEndTurn)) return scenario.ended ? 1 : 0;
    if (scenario.ended) return 1;

    const int dr = Roll_Die(g, 6);
    g.view.Log_Write("");
    // The scenario ends when the d6 roll is at most variableEndDr: with variableEndDr 2, a roll of
    // 2 ends it and a 3 does not.
    if (dr <= scenario.variableEndDr) {
        g.view.Log_Write(Format_Text("Scenario ended because Die Roll dr %d <= Scenario Variable End dr %d",
                                dr, scenario.variableEndDr));
        scenario.ended = 1;
        return 1;
    }
    g.view.Log_Write(Format_Text("Failed to end Scenario because Die Roll dr %d > Scenario Variable End dr %d",
                            dr, scenario.variableEndDr));
    return 0;
}

void Campaign_Refit(Game& g)
{
    CQARVDoc& doc = g.doc;
    for (SupportWeaponRecord& w : doc.supportWeapons) {
        w.smokeExhausted = 0;
        w.wpExhausted = 0;
    }
    for (OrdnanceRecord& o : doc.ordnance) {
        o.smokeExhausted = 0;
        o.wpExhausted = 0;
        o.heExhausted = 0;
        o.apExhausted = 0;
        o.apcrExhausted = 0;
        o.apdsExhausted = 0;
        o.heatExhausted = 0;
    }
    for (AfvRecord& a : doc.afvs) {
        a.outOfSmoke = 0;
        a.outOfWp = 0;
        a.outOfHe = 0;
        a.outOfAp = 0;
        a.outOfApcr = 0;
        a.outOfApds = 0;
        a.outOfHeat = 0;
    }
}

void Campaign_Turn_Events(Game& g)
{
    ScenarioRecord& scenario = g.doc.scenario;
    if (scenario.campaignGame == 0) return;
    const int turn = g.doc.turn;

    if (Is_Refit_Turn(turn)) {
        scenario.automaticRally = 1;
        Campaign_Refit(g);
        for (ObaRecord& oba : scenario.oba) {
            if (oba.moduleType == NONE) continue;
            oba.available = 1;
            oba.accessFailures = 0;
        }
    } else {
        scenario.automaticRally = 0;
    }

    if (Is_Night_Turn(turn)) {
        scenario.isDay = 0;
        scenario.currentVisibility = scenario.nightVisibility;
    } else {
        scenario.isDay = 1;
        scenario.currentVisibility = scenario.dayVisibility;
    }
}

void Apply_Last_Turn_Rule(Game& g)
{
    CQARVDoc& doc = g.doc;
    // Only a game with the early last turn, on its next-to-last turn, is ended here: with
    // turnLimit 6 that is turn 5; otherwise nothing changes.
    if (!doc.lastTurnEndsEarly || doc.turn != doc.turnLimit - 1) return;
    doc.scenario.ended = 1;
    ++doc.turn;
    g.ui.gameTurnPassed = true;
    Campaign_Turn_Events(g);
}

void End_Game_Turn(Game& g)
{
    Check_Variable_End(g);
    ++g.doc.turn;
    g.ui.gameTurnPassed = true;
    Campaign_Turn_Events(g);
}

int Turn_On_Screen(const Game& g)
{
    const CQARVDoc& doc = g.doc;
    // Before the turn passes, the screen shows doc.turn + 1, so turn 3 shows 4. After
    // End_Game_Turn raises it to 4, it still shows 4 until Enter_Next_Segment clears
    // gameTurnPassed.
    const bool passed = g.ui.gameTurnPassed || doc.scenario.ended || int(doc.turn) > int(doc.scenario.turns) - 1;
    return passed ? doc.turn : doc.turn + 1;
}

bool Game_Turn_Passed_In_Saved_Segment(const CQARVDoc& doc)
{
    return doc.segment == SEG_CLOSE_COMBAT_2 && doc.computerToAct == 0;
}

} // namespace gh
