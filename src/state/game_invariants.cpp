/*
 * Checks a game record, or the image of a saved game, for broken links between pieces and for
 * impossible values. It returns one message per breach, and an empty list when all rules hold. The
 * checks are templates over the record type, and each adds to one shared Breaches list: turn and
 * sides first, then stacks, weapons and guns, leader links and movement factors.
 * Check_New_Game_Invariants checks only the sides and turn 0 in place of the full turn check.
 * Check_Game_Invariants also saves the record, loads the bytes into an image, runs the reader's
 * check on it, and writes the image out again to compare the two byte by byte.
 */
#include "state/game_invariants.h"

#include <array>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <memory>
#include <utility>

#include "game/text_format.h"
#include "state/document.h"
#include "state/saved_game.h"
#include "state/saved_game_image.h"
#include "state/vehicle_points.h"

namespace gh {
namespace {

// Collects one formatted message per breach. The format attribute counts `this` as argument 1, so
// format is 2 and the variadic arguments begin at 3; this lets the compiler check them.
class Breaches {
public:
    std::vector<std::string> list;

    void add(const char* format, ...) __attribute__((format(printf, 2, 3)))
    {
        va_list args;
        va_start(args, format);
        list.push_back(Format_Text_V(format, args));
        va_end(args);
    }
};

// True only for a hex inside the map's columns and rows.
bool On_Map(int x, int y) { return x >= 0 && x < MAP_COLUMNS && y >= 0 && y < MAP_ROWS; }

// Accepts exactly these four nationalities.
bool Is_Nationality(Nationality n)
{
    return n == NAT_GERMAN || n == NAT_RUSSIAN || n == NAT_AMERICAN || n == NAT_BRITISH;
}

// Where each unit and vehicle is listed in the hexes' stacks.
struct Listing {
    // How many times a piece is listed, and the hex of its first listing.
    int count = 0;
    int x = -1, y = -1;
};

// A piece is in play when its record is in use, it is on the map and it is not eliminated.
bool Unit_In_Play(const UnitRecord& u) { return u.id != NONE && u.onMap != 0 && u.eliminated == 0; }
bool Afv_In_Play(const AfvRecord& a) { return a.id != NONE && a.onMap != 0 && a.eliminated == 0; }

template <class Record>
void Check_Stacks(const Record& doc, Breaches& b)
{
    std::array<Listing, UNIT_RECORDS> units{};
    std::array<Listing, AFV_RECORDS> afvs{};
    auto list = [&](Listing* listing, int n, int x, int y, const char* what) {
        Listing& l = listing[n];
        // The first duplicate listing names both hexes. Each later one names only the new hex.
        // Example: unit 7 listed in (3, 4) and (5, 6) gives "listed in hex (3, 4) and in hex (5,
        // 6)"; a third listing in (8, 9) adds "listed again in hex (8, 9)".
        if (l.count == 1) b.add("%s %d is listed in hex (%d, %d) and in hex (%d, %d)", what, n, l.x, l.y, x, y);
        else if (l.count > 1) b.add("%s %d is listed again in hex (%d, %d)", what, n, x, y);
        // The comma operator stores both coordinates, but only for the first listing.
        if (l.count == 0) l.x = x, l.y = y;
        ++l.count;
    };
    for (int x = 0; x < MAP_COLUMNS; ++x)
        for (int y = 0; y < MAP_ROWS; ++y) {
            const HexRecord& hex = doc.hexes[x][y];
            // Both unit slot arrays of each hex are scanned.
            for (const uint16_t* slots : {hex.units, hex.units2})
                for (int s = 0; s < HEX_UNIT_SLOTS; ++s) {
                    const uint16_t n = slots[s];
                    if (n == NONE) continue;
                    // An out-of-range number is reported and skipped before it can index the
                    // tables.
                    if (n >= UNIT_RECORDS) {
                        b.add("hex (%d, %d) lists unit %d, beyond the unit records", x, y, n);
                        continue;
                    }
                    list(units.data(), n, x, y, "unit");
                    const UnitRecord& u = doc.units[n];
                    // The tests are checked in order: record in use, then in play, then standing
                    // in this hex. Only the first one that fails is reported.
                    if (u.id != n) b.add("hex (%d, %d) lists unit %d, whose record is not in use", x, y, n);
                    else if (!Unit_In_Play(u))
                        b.add("hex (%d, %d) lists unit %d, which is not on the map", x, y, n);
                    else if (u.hexX != x || u.hexY != y)
                        b.add("hex (%d, %d) lists unit %d, which stands in hex (%d, %d)", x, y, n, u.hexX, u.hexY);
                }
            for (uint16_t n : {hex.afv, hex.afv2}) {
                if (n == NONE) continue;
                if (n >= AFV_RECORDS) {
                    b.add("hex (%d, %d) lists vehicle %d, beyond the vehicle records", x, y, n);
                    continue;
                }
                list(afvs.data(), n, x, y, "vehicle");
                const AfvRecord& a = doc.afvs[n];
                if (a.id != n) b.add("hex (%d, %d) lists vehicle %d, whose record is not in use", x, y, n);
                else if (!Afv_In_Play(a))
                    b.add("hex (%d, %d) lists vehicle %d, which is not on the map", x, y, n);
                else if (a.x != x || a.y != y)
                    b.add("hex (%d, %d) lists vehicle %d, which stands in hex (%d, %d)", x, y, n, a.x, a.y);
            }
        }
    // The reverse check finds in-play units that no hex lists. It tells off-map coordinates apart
    // from a listing that is simply missing.
    for (int n = 0; n < UNIT_RECORDS; ++n) {
        const UnitRecord& u = doc.units[n];
        if (!Unit_In_Play(u) || units[n].count) continue;
        if (!On_Map(u.hexX, u.hexY)) b.add("unit %d is on the map at (%d, %d), off the map", n, u.hexX, u.hexY);
        else b.add("unit %d is on the map in hex (%d, %d) but not listed there", n, u.hexX, u.hexY);
    }
    for (int n = 0; n < AFV_RECORDS; ++n) {
        const AfvRecord& a = doc.afvs[n];
        if (!Afv_In_Play(a) || afvs[n].count) continue;
        if (!On_Map(a.x, a.y)) b.add("vehicle %d is on the map at (%d, %d), off the map", n, a.x, a.y);
        else b.add("vehicle %d is on the map in hex (%d, %d) but not listed there", n, a.x, a.y);
    }
}

template <class Record>
void Check_Weapons_And_Guns(const Record& doc, Breaches& b)
{
    for (int n = 0; n < SUPPORT_WEAPON_RECORDS; ++n) {
        const SupportWeaponRecord& w = doc.supportWeapons[n];
        // Only weapons that are possessed, not eliminated and still on the map are checked.
        if (w.id == NONE || !w.possessed || w.eliminated || w.exitedMap) continue;
        // A weapon without an owner only has to lie on the map.
        if (w.owner == NONE) {
            if (!On_Map(w.x, w.y)) b.add("support weapon %d lies at (%d, %d), off the map", n, w.x, w.y);
            continue;
        }
        // The owner number is range-checked before it indexes the unit table.
        if (w.owner < 0 || w.owner >= UNIT_RECORDS || doc.units[w.owner].id != w.owner) {
            b.add("support weapon %d is owned by unit %d, whose record is not in use", n, w.owner);
            continue;
        }
        const UnitRecord& owner = doc.units[w.owner];
        if (w.placedCharge) {
            // A placed demolition charge waits in the hex it was placed in, its placer elsewhere
            // or already eliminated (the charge is then called off when the charges go off).
            if (!On_Map(w.x, w.y)) b.add("support weapon %d, a placed charge, lies at (%d, %d), off the map", n, w.x, w.y);
        } else if (!Unit_In_Play(owner))
            b.add("support weapon %d in play is owned by unit %d, which is not on the map", n, w.owner);
        else if (owner.hexX != w.x || owner.hexY != w.y)
            b.add("support weapon %d in hex (%d, %d) is owned by unit %d in hex (%d, %d)", n, w.x, w.y, w.owner,
                  owner.hexX, owner.hexY);
    }
    for (int n = 0; n < ORDNANCE_RECORDS; ++n) {
        const OrdnanceRecord& o = doc.ordnance[n];
        if (o.id == NONE) continue;
        // A gun's hex is checked even when it has no crew.
        if (o.possessed && !o.eliminated && !o.exitedMap && !On_Map(o.x, o.y))
            b.add("gun %d stands at (%d, %d), off the map", n, o.x, o.y);
        if (o.crew == NONE) continue;
        if (o.crew < 0 || o.crew >= UNIT_RECORDS || doc.units[o.crew].id != o.crew) {
            b.add("gun %d is manned by unit %d, whose record is not in use", n, o.crew);
            continue;
        }
        const UnitRecord& crew = doc.units[o.crew];
        // The crew link must agree in both directions; the unit loop below checks it from the
        // unit's side.
        if (crew.ordnance != n) b.add("gun %d is manned by unit %d, whose gun is %d", n, o.crew, crew.ordnance);
        // Hexes are compared only when both the gun and its crew are in play.
        if (o.possessed && !o.eliminated && Unit_In_Play(crew) && (crew.hexX != o.x || crew.hexY != o.y))
            b.add("gun %d in hex (%d, %d) is manned by unit %d in hex (%d, %d)", n, o.x, o.y, o.crew, crew.hexX,
                  crew.hexY);
    }
    for (int n = 0; n < UNIT_RECORDS; ++n) {
        const UnitRecord& u = doc.units[n];
        if (u.id == NONE || u.ordnance == NONE) continue;
        if (u.ordnance >= ORDNANCE_RECORDS || doc.ordnance[u.ordnance].id != int16_t(u.ordnance))
            b.add("unit %d mans gun %d, whose record is not in use", n, u.ordnance);
        else if (doc.ordnance[u.ordnance].crew != n)
            b.add("unit %d mans gun %d, whose crew is %d", n, u.ordnance, doc.ordnance[u.ordnance].crew);
    }
}

template <class Record>
void Check_Leader_Links(const Record& doc, Breaches& b)
{
    for (int n = 0; n < UNIT_RECORDS; ++n) {
        const UnitRecord& u = doc.units[n];
        // Units with no leader link are skipped.
        if (u.id == NONE || u.leaderLink == NONE) continue;
        if (u.leaderLink >= UNIT_RECORDS || doc.units[u.leaderLink].id != u.leaderLink) {
            b.add("unit %d acts with leader %d, whose record is not in use", n, u.leaderLink);
            continue;
        }
        const UnitRecord& leader = doc.units[u.leaderLink];
        // The linked unit must be a leader of the same side.
        if (leader.unitClass != UNIT_LEADER) b.add("unit %d acts with unit %d, which is no leader", n, u.leaderLink);
        else if (leader.side != u.side)
            b.add("unit %d acts with leader %d of the other side", n, u.leaderLink);
    }
}

void Check_Factor(Breaches& b, const char* what, int n, const char* field, float value)
{
    // isfinite catches NaN and infinities. Any negative value is also reported, while the 9000.0
    // no-value marker passes.
    if (!std::isfinite(value)) b.add("%s %d has a movement factor %s that is not a number (%g)", what, n, field, double(value));
    else if (value < 0) b.add("%s %d has a negative movement factor %s (%g)", what, n, field, double(value));
}

// A vehicle's points left may stand below zero by what a start, a stop or a hull turn spends past
// its last half point, never by a whole point.
void Check_Points_Left(Breaches& b, int n, float mpLeft)
{
    // A value that is not finite is passed to Check_Factor, so it gets the same message as other
    // factors. A finite value is judged only by Afv_Points_Within_Overdraft.
    if (!std::isfinite(mpLeft)) Check_Factor(b, "vehicle", n, "mpLeft", mpLeft);
    else if (!Afv_Points_Within_Overdraft(mpLeft))
        b.add("vehicle %d has its points left mpLeft overdrawn by a whole point or more (%g)", n, double(mpLeft));
}

template <class Record>
void Check_Movement_Factors(const Record& doc, Breaches& b)
{
    for (int n = 0; n < UNIT_RECORDS; ++n) {
        const UnitRecord& u = doc.units[n];
        if (u.id == NONE) continue;
        // The name–value pairs let each message name the field it reports.
        const struct {
            const char* name;
            float value;
        } factors[] = {
            {"moveFactorsMax", u.moveFactorsMax},       {"moveFactorsLeft", u.moveFactorsLeft},
            {"moveWithLeaderMax", u.moveWithLeaderMax}, {"moveWithLeaderLeft", u.moveWithLeaderLeft},
            {"runMax", u.runMax},                       {"runLeft", u.runLeft},
            {"runWithLeaderMax", u.runWithLeaderMax},   {"runWithLeaderLeft", u.runWithLeaderLeft},
            {"woundedMoveMax", u.woundedMoveMax},       {"woundedMoveLeft", u.woundedMoveLeft},
            {"routMax", u.routMax},                     {"routLeft", u.routLeft},
        };
        for (const auto& f : factors) Check_Factor(b, "unit", n, f.name, f.value);
    }
    for (int n = 0; n < AFV_RECORDS; ++n) {
        const AfvRecord& a = doc.afvs[n];
        // A vehicle's only factor checks are its allowance and its points left.
        if (a.id == NONE) continue;
        Check_Factor(b, "vehicle", n, "movementAllowance", a.movementAllowance);
        Check_Points_Left(b, n, a.mpLeft);
    }
}

void Check_Sides(const ScenarioRecord& s, Breaches& b)
{
    // The sides must be two different nationalities from the accepted four.
    if (!Is_Nationality(s.sideA) || !Is_Nationality(s.sideB) || s.sideA == s.sideB)
        b.add("the sides %d and %d are not two nationalities", s.sideA.v, s.sideB.v);
}

void Check_Turn_Number(const ScenarioRecord& s, int turn, Breaches& b)
{
    // Turns from 0 to s.turns, both ends included, are valid.
    if (turn < 0 || turn > int(s.turns)) b.add("turn %d is outside the scenario's %d turns", turn, int(s.turns));
}

template <class Record>
void Check_Turn(const Record& doc, Breaches& b)
{
    const ScenarioRecord& s = doc.scenario;
    Check_Sides(s, b);
    // The segment is compared by its value against the first and last segments, both ends
    // included.
    if (doc.segment.v < SEG_SETUP_A.v || doc.segment.v > SEG_CLOSE_COMBAT_2.v)
        b.add("segment %d is no segment", doc.segment.v);
    // The acting side and the other side must be the scenario's two sides, in either order.
    if (!(doc.phasingSide == s.sideA && doc.otherSide == s.sideB) &&
        !(doc.phasingSide == s.sideB && doc.otherSide == s.sideA))
        b.add("the acting side %d and the other side %d are not the scenario's two sides", doc.phasingSide.v,
              doc.otherSide.v);
    Check_Turn_Number(s, doc.turn, b);
    // The flag hides the next-segment button until the computer's step ends: with no computer
    // player nothing would ever clear it.
    if (doc.computerToAct && doc.controllerA == CTRL_HUMAN && doc.controllerB == CTRL_HUMAN)
        b.add("the computer is to act in a game of two human players");
}

// The checks read only saved blocks, which the game record and a saved game's image hold under
// the same names: one set of checks serves both.
template <class Record>
void Check_Pieces(const Record& doc, Breaches& b)
{
    Check_Stacks(doc, b);
    Check_Weapons_And_Guns(doc, b);
    Check_Leader_Links(doc, b);
    Check_Movement_Factors(doc, b);
}

template <class Record>
std::vector<std::string> Check_Saved_Blocks(const Record& doc)
{
    Breaches b;
    Check_Turn(doc, b);
    Check_Pieces(doc, b);
    // Moves the list out rather than copying it.
    return std::move(b.list);
}

} // namespace

// The game record and the saved image share one set of checks.
std::vector<std::string> Check_Game_Invariants_Quick(const CQARVDoc& doc) { return Check_Saved_Blocks(doc); }

std::vector<std::string> Check_Game_Invariants_Quick(const SavedGameImage& image) { return Check_Saved_Blocks(image); }

std::vector<std::string> Check_New_Game_Invariants(const CQARVDoc& doc)
{
    // The clock of a new game is always good (turn 0, side A acting in its set-up): only the
    // scenario's sides and its number of turns can spoil it.
    Breaches b;
    // A new game skips the segment, acting-side and computer checks and tests only the sides and
    // turn 0.
    Check_Sides(doc.scenario, b);
    Check_Turn_Number(doc.scenario, 0, b);
    Check_Pieces(doc, b);
    return std::move(b.list);
}

std::vector<std::string> Check_Game_Invariants(const CQARVDoc& doc)
{
    std::vector<std::string> breaches = Check_Game_Invariants_Quick(doc);

    // The saved game reads back: the reader's checks accept what the saver wrote, and the blocks
    // it reads are the bytes the saver wrote.
    const std::vector<uint8_t> bytes = Saved_Game_Bytes(doc);
    // The image is large, so it is created on the heap.
    auto image = std::make_unique<SavedGameImage>();
    // The saved bytes begin with a two-byte value ahead of the blocks, so copying starts after it.
    size_t at = sizeof(int16_t);
    for (const SavedBlock<uint8_t>& block : Saved_Blocks(*image)) {
        // Copying stops at the first block that would run past the bytes; the size test below then
        // reports the shortfall.
        if (at + block.size > bytes.size()) break;
        std::copy(bytes.begin() + long(at), bytes.begin() + long(at + block.size), block.data);
        at += block.size;
    }
    // A size mismatch returns at once, because the image is only partly filled.
    if (at != bytes.size()) {
        breaches.push_back("the saved game is " + std::to_string(bytes.size()) + " bytes, not " +
                           std::to_string(SAVED_GAME_SIZE));
        return breaches;
    }
    Terminate_Saved_Texts(*image);
    if (std::string fault = Check_Saved_Game_Image(*image); !fault.empty())
        breaches.push_back("the saved game is refused on reading: " + fault);
    // Rebuilds the byte stream from the leading value and the image's blocks, for a byte-by-byte
    // comparison with what was saved.
    std::vector<uint8_t> again{bytes.begin(), bytes.begin() + sizeof(int16_t)};
    for (const SavedBlock<const uint8_t>& block : Saved_Blocks(std::as_const(*image)))
        again.insert(again.end(), block.data, block.data + block.size);
    if (again != bytes) {
        // Both streams have the same length here, so the scan stops at the first byte that
        // differs.
        size_t first = 0;
        while (first < bytes.size() && again[first] == bytes[first]) ++first;
        breaches.push_back("the saved game reads back differently from byte " + std::to_string(first));
    }
    return breaches;
}

} // namespace gh
