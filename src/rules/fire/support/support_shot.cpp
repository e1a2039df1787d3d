/*
 * Gathers the steps that every lone support weapon shot shares, around one SupportShot made per
 * shot. The constructor fixes the firing and target sides from the segment. Take_Chosen_Weapon
 * then fills sw, w and carrier from the selection, and each helper that reads s.w or s.carrier
 * counts on it having succeeded first. The checks refuse through message boxes, and the modifier
 * helpers return values for the caller to add. Mark_Shot writes the segment's flags from a table
 * indexed by segment, while Show_Shot and Finish_Shot draw the fire and restore the selection.
 */
#include "rules/fire/support/support_shot.h"

#include "board/hex_geometry.h"
#include "board/hex_piece_state.h"
#include "board/hex_stack_queries.h"
#include "board/los_queries.h"
#include "board/piece_lookup.h"
#include "board/terrain_effect.h"
#include "board/view_hex_predicates.h"
#include "data/support_weapon_names.h"
#include "rules/fire/fire_effects.h"
#include "rules/selection/selection.h"
#include "state/side_lookups.h"

namespace gh {

namespace {

// The marks of one segment: the weapon's fired flag, the carrier's by class.
struct SegmentMarks {
    FireSegment segment;
    int32_t SupportWeaponRecord::*fired;
    int32_t UnitRecord::*halfSquad;
    int32_t UnitRecord::*leader;  // besides leaderBusy; nullptr for none
    // Set for First Fire and Defensive, where marking the shot also clears keepsRof.
    bool clearsRateOfFire;
    bool marksFireSegment;
};

// Mark_Shot indexes this table by int(s.segment), so the rows must follow the segments' values.
constexpr SegmentMarks kSegmentMarks[] = {
    {FireSegment::Fire, &SupportWeaponRecord::firedFire, &UnitRecord::fired, &UnitRecord::fired, false, true},
    {FireSegment::FirstFire, &SupportWeaponRecord::firedFirstFire, &UnitRecord::finalFire, nullptr, true, false},
    {FireSegment::Defensive, &SupportWeaponRecord::firedDefensive, &UnitRecord::finalFire, &UnitRecord::finalFire, true, false},
    {FireSegment::Advancing, &SupportWeaponRecord::firedFire, &UnitRecord::fired, &UnitRecord::fired, false, false},
};

} // namespace

SupportShot::SupportShot(Game& g, FireSegment segment, int fx, int fy, int tx, int ty)
    : g(g), segment(segment), fx(fx), fy(fy), tx(tx), ty(ty)
{
    // In First Fire the non-phasing side fires at the phasing side; in every other segment the
    // phasing side fires.
    bool movement = segment == FireSegment::FirstFire;
    firing = movement ? Nationality(g.doc.otherSide) : Nationality(g.doc.phasingSide);
    target = movement ? Nationality(g.doc.phasingSide) : Nationality(g.doc.otherSide);
}

const char* SupportShot::weapon_name() const
{
    // Yields an empty string when no weapon is taken or the type has no name.
    const char* name = w ? Support_Weapon_Name(w->type) : nullptr;
    return name ? name : "";
}

int SupportShot::range() const { return Hex_Distance(fx, fy, tx, ty); }

bool Take_Chosen_Weapon(SupportShot& s)
{
    CQARVDoc& doc = s.doc();
    // Only the first chosen slot decides: an empty or out-of-range index there ends with false
    // instead of trying later slots.
    for (int slot = 0; slot < SUPPORT_WEAPON_RECORDS; ++slot) {
        if (!doc.selSupportWeaponChosen[slot]) continue;
        int sw = doc.selSupportWeapons[slot];
        if (sw == NONE || sw >= SUPPORT_WEAPON_RECORDS) return false;
        SupportWeaponRecord& w = doc.supportWeapons[sw];
        UnitRecord* carrier = Unit_At(doc, w.owner);
        if (!carrier) return false;
        s.sw = sw;
        s.w = &w;
        s.carrier = carrier;
        return true;
    }
    return false;
}

bool First_Fire_Target_Valid(SupportShot& s)
{
    if (s.tx == s.fx && s.ty == s.fy) return false;
    return Valid_Hex_Has_Piece_Of_Side(s.doc(), s.tx, s.ty, s.target);
}

bool Target_Hex_Occupied(SupportShot& s)
{
    // A non-empty second stack counts, whatever side it holds.
    return Hex_Has_Enemy_Piece(s.doc(), s.tx, s.ty, s.firing) || !Hex_Second_Stack_Empty(s.doc(), s.tx, s.ty);
}

bool Not_Fired_In_Segment(SupportShot& s, const FiredTexts& texts)
{
    CQARVDoc& doc = s.doc();
    const SupportWeaponRecord& w = *s.w;
    if (s.segment == FireSegment::FirstFire) {
        if (Hex_Has_No_Moved_Unit(doc, s.tx, s.ty) && !Hex_AFV_Has_Moved(doc, s.tx, s.ty))
            return s.refuse(texts.noMovedTarget), false;
        if (w.firedFirstFire) return s.refuse(texts.firstFired), false;
    } else if (s.segment == FireSegment::Defensive) {
        if (w.firedFirstFire) {
            // A weapon that fired in both segments shows both refusals, one after the other.
            s.refuse(texts.defensiveFirst);
            if (w.firedDefensive) s.refuse(texts.defensiveFired);
            return false;
        }
        if (w.firedDefensive) return s.refuse(texts.defensiveFired), false;
    }
    return true;
}

int Carrier_Modifier(const SupportShot& s, bool tired, bool pinned)
{
    int drm = 0;
    // For example, a carrier that is both tired and pinned, with both asked, gives 3.
    if (tired && s.carrier->tired) drm += 1;
    if (pinned && s.carrier->pinned) drm += 2;
    return drm;
}

int Leader_Modifier(const SupportShot& s)
{
    const UnitRecord* leader = Unit_At(s.g.doc, s.g.doc.actingLeader);
    return leader ? leader->leadershipDrm : 0;
}

int Elevation_Bonus(const SupportShot& s, int tem)
{
    const CQARVDoc& doc = s.g.doc;
    // For example, TEM 0 at level 1 fired on from level 0 gives 1; any nonzero TEM gives 0.
    return tem == 0 && Get_Hex_Level(doc, s.fx, s.fy) < Get_Hex_Level(doc, s.tx, s.ty) ? 1 : 0;
}

int Breakdown_Reduction(const SupportShot& s)
{
    const CQARVDoc& doc = s.g.doc;
    // Conscripts always lose 1; Green carriers lose 1 unless the selection holds a chosen,
    // unbroken LEADER.
    if (s.carrier->quality == QUALITY_CONSCRIPT) return 1;
    if (s.carrier->quality != QUALITY_GREEN) return 0;
    for (int slot = 0; slot < SELECTED_UNITS; ++slot) {
        if (!doc.selUnitChosen[slot]) continue;
        const UnitRecord* unit = Unit_At(doc, doc.selUnits[slot]);
        if (unit && unit->unitClass == UNIT_LEADER && !unit->broken) return 0;
    }
    return 1;
}

void Mark_Shot(SupportShot& s, bool withLeader)
{
    CQARVDoc& doc = s.doc();
    const SegmentMarks& marks = kSegmentMarks[int(s.segment)];
    UnitRecord& carrier = *s.carrier;
    if (carrier.unitClass == UNIT_HALF_SQUAD) {
        carrier.*marks.halfSquad = 1;
    } else if (carrier.unitClass == UNIT_LEADER) {
        // The First Fire row has no leader flag, so a LEADER carrier then gets only leaderBusy.
        if (marks.leader) carrier.*marks.leader = 1;
        carrier.leaderBusy = 1;
    }
    if (UnitRecord* leader = Unit_At(doc, doc.actingLeader);
        withLeader && leader && (!s.first_fire() || leader->side == s.w->nationality)) {
        if (s.w->directingLeader == NONE) s.w->directingLeader = doc.actingLeader;
        leader->directingFire = 1;
        if (marks.marksFireSegment) leader->firedInFireSegment = 1;
    }
    s.w->*marks.fired = 1;
    if (marks.clearsRateOfFire) s.w->keepsRof = 0;
    if (marks.marksFireSegment) carrier.firedInFireSegment = 1;
}

void Show_Shot(SupportShot& s, ShotSound sound)
{
    // The fire line's ends are stored before the effects play.
    s.g.ui.fireSource = {s.fx, s.fy};
    s.g.ui.fireTarget = {s.tx, s.ty};
    Play_Fire_Effects(s.g, 0, 0, sound == ShotSound::FlameThrower, sound == ShotSound::Bazooka, sound == ShotSound::Piat,
                      sound == ShotSound::LightMortar, NONE, NONE, 0, sound == ShotSound::AntiTankRifle);
}

void Finish_Shot(SupportShot& s)
{
    CQARVDoc& doc = s.doc();
    doc.areaDisplay = 0;
    // In First Fire the firer hex is reselected only when the human plays the firing, non-phasing
    // side.
    if (!s.first_fire() || Get_Human_Side(doc) == doc.otherSide) {
        Select_Hex(s.g, s.fx, s.fy);
        s.g.view.Display_Hex_Units();
    }
    s.g.view.Draw_Map();
}

} // namespace gh
