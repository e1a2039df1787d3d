#pragma once
// The fire executor's working parts, shared by its two source files: the frame with the vehicle
// and gun passes (fire_execution.cpp) and the infantry passes (fire_execution_infantry.cpp).

#include <cstdint>
#include <optional>

#include "ai/fire/segment_profile.h"
#include "ai/shared/search_step.h"
#include "game/codes.h"
#include "game/hex_pair.h"

namespace gh {

class CQARVDoc;
struct AfvRecord;
struct SupportWeaponRecord;
struct UnitRecord;

// The computer's own marks for a machine gun that used Defensive First Fire and may not fire in
// this Defensive Fire segment after all (it failed its morale roll): no pass takes the order.
inline constexpr uint16_t ORDER_MG_HELD_AFTER_FIRST_FIRE = 3599;

class FireExecution {
public:
    FireExecution(Game& g, FireSegmentKind kind);

    // One step of a stepwise segment: STEP_PAUSED after a handled hex, STEP_DONE at the end.
    int Step();
    // Defensive First Fire: every firer at once; 2 when a shot was made or counted, else 1.
    int Fire_All(int shotLimit, int moverX, int moverY);

private:
    // --- the frame
    bool Run_Pass(int pass, int x, int y);
    void End_Search_Step();
    bool Hex_Takes_Part(int pass, int x, int y) const;

    // --- passes 1 to 4 (fire_execution.cpp)
    bool Vehicle_Pass(int x, int y, bool hull);
    int Main_Armament(int afv, int x, int y, bool hull);  // the shots made (attempts counted)
    void Machine_Guns(int afv, int x, int y, bool hull);
    bool Halftrack_Pass(int x, int y);
    bool Gun_Pass(int x, int y);
    bool Gun_Slot(int unit, int x, int y);

    // --- passes 5 to 12 (fire_execution_infantry.cpp)
    bool Light_Mortar_Pass(int x, int y);
    bool Single_Weapon_Pass(int pass, int x, int y);
    bool Group_Pass(int x, int y, bool machineGuns);
    bool Mg_Group_Slot(int unit, HexPair& target, HexPair& firerHex);
    bool Mg_Group_Slot_Defensive(int unit, HexPair& target, HexPair& firerHex);
    bool Fire_Group_Slot(int unit, HexPair& target, HexPair& firerHex);
    bool Fire_Group_Slot_Defensive(int unit, HexPair& target, HexPair& firerHex);
    void Order_Reset(int unit, int sw);

    // --- targets
    bool Found(const HexPair& hex) const;
    HexPair Gone() const;
    HexPair Check_Target(int code, HexPair target, int afv, int gun) const;
    bool In_Grid(const HexPair& hex) const;

    // --- readiness
    bool Unit_Able(int unit) const;
    bool Unit_Fresh(const UnitRecord& u) const;
    bool Weapon_Present(int sw) const;
    bool Weapon_Fired(const SupportWeaponRecord& w) const;
    bool Weapon_Usable(int sw, bool movedHolds = false) const;
    bool Vehicle_Ready(int afv) const;
    bool Mg_Ready(const AfvRecord& v, int mg) const;
    bool Ma_Used(const AfvRecord& v) const;

    // --- the shot
    void Select_Vehicle(int afv);
    void Select_Weapon(int sw, bool directed, int x, int y);
    void Turn(int code, void (*plus)(Game&), void (*minus)(Game&));
    void Shoot(HexPair firer, HexPair target, int weapon = NONE);
    void After_Shot();
    void Count_Attempt();
    bool Limit_Reached(int shots) const;
    void Add_Unit(int unit);
    void Add_Weapon(int sw);
    void Add_Directing_Leader(HexPair firerHex);

    Game& g;
    CQARVDoc& doc;
    const SegmentProfile& profile;
    const ExecutionRules& rules;
    const FireRoutines& fire;
    const bool defensive;
    const bool firstFire;
    const Nationality computer;
    const Nationality human;
    int shotLimit = 0;
    HexPair mover{NONE, NONE};
    int result = 1;
    bool anyAdded = false;
    int shotWeapon = NONE;  // the vehicle weapon of the shot in hand, for the shot watch
    // Open from the first search after a shot (or the start) to the next shot, turn or pause.
    std::optional<TargetSearchStep> searchStep;
};

// Whether the dice rolled since the mark: a shot that the fire routine refused rolls none.
class ShotWatch {
public:
    explicit ShotWatch(const Game& g);
    bool Resolved() const;

private:
    const Game& g;
    uint16_t state;
    bool seedPending;
};

} // namespace gh
