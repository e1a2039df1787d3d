// Leader creation: the roll for a new leader after a rally roll of 2 or in close combat, and the
// new leader's record.

#include "rules/turn/leader_creation.h"

#include "game/game.h"
#include "state/counter_reset.h"
#include "state/document.h"

namespace gh {

namespace {

// Leader types of the four ratings, by nationality: Corporal D, Corporal D*, Sergeant C,
// Sergeant C*; with each rating's morale and leadership modifier.
struct LeaderRating {
    int types[4];   // German, Russian, American, British
    uint16_t morale;
    int32_t leadershipDrm;
};

constexpr LeaderRating kCorporalD{{14, 32, 52, 70}, 7, 0};
constexpr LeaderRating kCorporalDStar{{15, 33, 53, 71}, 7, -1};
constexpr LeaderRating kSergeantC{{16, 34, 54, 72}, 8, 0};
constexpr LeaderRating kSergeantCStar{{17, 35, 55, 73}, 8, -1};
constexpr const LeaderRating* kRatings[] = {&kCorporalD, &kCorporalDStar, &kSergeantC, &kSergeantCStar};

int Nationality_Column(Nationality side)
{
    if (side == NAT_GERMAN) return 0;
    if (side == NAT_RUSSIAN) return 1;
    if (side == NAT_AMERICAN) return 2;
    if (side == NAT_BRITISH) return 3;
    return -1;
}

const LeaderRating* Rating_Of_Type(int type, Nationality* side)
{
    constexpr Nationality kSides[] = {NAT_GERMAN, NAT_RUSSIAN, NAT_AMERICAN, NAT_BRITISH};
    for (const LeaderRating* r : kRatings)
        for (int c = 0; c < 4; ++c)
            if (r->types[c] == type) {
                *side = kSides[c];
                return r;
            }
    return nullptr;
}

enum class Placement { FirstList, OwnSideStack };

int Free_Unit_Record(const CQARVDoc& doc)
{
    for (int i = 0; i < UNIT_RECORDS; ++i)
        if (doc.units[i].id == NONE) return i;
    return NONE;
}

// The list slot the new leader goes into, or nullptr when the list is full.
uint16_t* Slot_For(CQARVDoc& doc, Placement placement, Nationality side, int x, int y)
{
    HexRecord& hex = doc.hex(x, y);
    auto holdsSide = [&](const uint16_t (&list)[HEX_UNIT_SLOTS]) {
        for (uint16_t u : list)
            if (u < UNIT_RECORDS && doc.units[u].side == side) return true;
        return false;
    };
    auto freeSlot = [](uint16_t (&list)[HEX_UNIT_SLOTS]) -> uint16_t* {
        for (uint16_t& s : list)
            if (s == NONE) return &s;
        return nullptr;
    };
    if (placement == Placement::FirstList) return freeSlot(hex.units);
    if (holdsSide(hex.units2)) return freeSlot(hex.units2);
    if (holdsSide(hex.units)) return freeSlot(hex.units);
    return nullptr;
}

int Create(CQARVDoc& doc, Placement placement, int melee, int closeCombat, int type, int16_t turn,
           Experience experience, int x, int y)
{
    Nationality side{};
    const LeaderRating* rating = Rating_Of_Type(type, &side);
    // The die has been rolled: with every unit record in use no leader is made.
    const int n = Free_Unit_Record(doc);
    if (!rating || n == NONE || x < 0 || x >= MAP_COLUMNS || y < 0 || y >= MAP_ROWS) return NONE;
    // A leader must stand in a list of his hex: with the list full none is created (and no
    // record is taken).
    uint16_t* slot = Slot_For(doc, placement, side, x, y);
    if (!slot) return NONE;

    // A fresh record, then what a leader of this rating has: no firepower of his own, the
    // movement factors of a leader, free to stand in any set-up zone.
    UnitRecord& u = doc.units[n];
    Reset_Unit_Record(u);
    u.id = uint16_t(n);
    u.side = side;
    u.unitType = uint16_t(type);
    u.morale = rating->morale;
    u.rallyMorale = rating->morale;
    u.leadershipDrm = rating->leadershipDrm;
    u.unitClass = UNIT_LEADER;
    u.firepower = 0;
    u.normalRange = 0;
    u.unitValue = 0;
    u.experience = experience;
    u.entryTurn = uint16_t(turn);
    u.hexX = uint16_t(x);
    u.hexY = uint16_t(y);
    u.onMap = 1;
    u.setupZone = ZONE_FREE;
    u.moveFactorsMax = u.moveFactorsLeft = 6.0f;
    u.moveWithLeaderMax = u.moveWithLeaderLeft = 6.0f;
    u.routMax = u.routLeft = 6.0f;
    u.runMax = u.runLeft = 8.0f;
    u.runWithLeaderMax = u.runWithLeaderLeft = 8.0f;
    u.woundedMoveMax = u.woundedMoveLeft = 3.0f;
    u.melee = melee;
    u.closeCombat = closeCombat;
    *slot = uint16_t(n);

    const bool computerA = doc.controllerA == CTRL_COMPUTER;
    const bool computerB = doc.controllerB == CTRL_COMPUTER;
    if (computerA || computerB) {
        const Nationality humanSide = doc.controllerA == CTRL_HUMAN ? doc.scenario.sideA : doc.scenario.sideB;
        u.aiOrder = NONE;
        u.outOfCommand = 0;
        u.commandState = side == humanSide ? CMD_IN_COMMAND : CommandState(NONE);
    }
    return n;
}

// One die, the nationality's and the morale's modifiers: the rating of the leader, if any.
int Roll_For_Leader(Game& g, const UnitRecord& unit)
{
    int nationality = 0;
    if (unit.side == NAT_GERMAN || unit.side == NAT_AMERICAN || unit.side == NAT_BRITISH) nationality = -1;
    else if (unit.side == NAT_RUSSIAN) nationality = 1;
    const int morale = unit.morale <= 6 ? 1 : unit.morale == 7 ? 0 : -1;
    const int total = Roll_Die(g, 6) + nationality + morale;
    return Leader_Type_For_Total(total, unit.side);
}

} // namespace

int Leader_Type_For_Total(int total, Nationality side)
{
    const int column = Nationality_Column(side);
    if (column < 0 || total >= 7) return NONE;
    if (total <= 1) return kSergeantCStar.types[column];
    if (total <= 3) return kSergeantC.types[column];
    if (total <= 5) return kCorporalDStar.types[column];
    return kCorporalD.types[column];
}

int Create_Leader(CQARVDoc& doc, int type, int16_t turn, Experience experience, int x, int y)
{
    return Create(doc, Placement::FirstList, 0, 0, type, turn, experience, x, y);
}
int Create_Leader_In_Melee(CQARVDoc& doc, int type, int16_t turn, Experience experience, int x, int y)
{
    return Create(doc, Placement::OwnSideStack, 1, 0, type, turn, experience, x, y);
}
int Create_Leader_In_Close_Combat(CQARVDoc& doc, int type, int16_t turn, Experience experience, int x, int y)
{
    return Create(doc, Placement::OwnSideStack, 0, 1, type, turn, experience, x, y);
}

void Leader_Creation_Roll_Rally(Game& g, int unit, int x, int y)
{
    if (unit < 0 || unit >= UNIT_RECORDS) return;
    const UnitRecord& u = g.doc.units[unit];
    const int type = Roll_For_Leader(g, u);
    if (type == NONE) return;
    Create_Leader(g.doc, type, g.doc.turn, u.experience, x, y);
}

void Leader_Creation_Roll_Close_Combat(Game& g, int unit, int melee, int x, int y)
{
    if (unit < 0 || unit >= UNIT_RECORDS) return;
    const UnitRecord& u = g.doc.units[unit];
    const int type = Roll_For_Leader(g, u);
    if (type == NONE) return;
    if (melee) Create_Leader_In_Melee(g.doc, type, g.doc.turn, u.experience, x, y);
    else Create_Leader_In_Close_Combat(g.doc, type, g.doc.turn, u.experience, x, y);
}

} // namespace gh
