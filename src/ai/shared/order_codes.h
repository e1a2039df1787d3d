#pragma once
// The computer opponent's orders: one code per piece in UnitRecord.aiOrder / AfvRecord.aiOrder,
// with the hex that goes with it (aiTargetX, aiTargetY) and, for a pick-up, the weapon
// (UnitRecord.aiTargetIndex). The attack codes 3513-3534 that the target searches write into
// the same field are in ai/estimate/attack_codes.h. Codes 3419 to 3422 are not used.

#include <cstdint>

namespace gh {

// No fire and no move this segment; nothing tests for it, it only replaces another order.
inline constexpr int16_t ORDER_NO_TARGET = 3310;

// Move in the coming Movement segment; the destination is still to be chosen.
inline constexpr int16_t ORDER_MOVE = 3400;
// Go and man the unmanned gun aiTargetIndex (2-4 hexes, adjacent, 5-6 hexes away).
inline constexpr int16_t ORDER_GET_GUN_NEAR = 3401;
inline constexpr int16_t ORDER_GET_GUN_ADJACENT = 3402;
inline constexpr int16_t ORDER_GET_GUN_FAR = 3403;
// Pick up the support weapon aiTargetIndex (2-3 hexes, adjacent, 4-5 hexes away).
inline constexpr int16_t ORDER_GET_MORTAR_NEAR = 3404;
inline constexpr int16_t ORDER_GET_MORTAR_ADJACENT = 3405;
inline constexpr int16_t ORDER_GET_MORTAR_FAR = 3406;
inline constexpr int16_t ORDER_GET_FT_NEAR = 3407;
inline constexpr int16_t ORDER_GET_FT_ADJACENT = 3408;
inline constexpr int16_t ORDER_GET_FT_FAR = 3409;
inline constexpr int16_t ORDER_GET_LATW_NEAR = 3410;
inline constexpr int16_t ORDER_GET_LATW_ADJACENT = 3411;
inline constexpr int16_t ORDER_GET_LATW_FAR = 3412;
inline constexpr int16_t ORDER_GET_MG_NEAR = 3413;
inline constexpr int16_t ORDER_GET_MG_ADJACENT = 3414;
inline constexpr int16_t ORDER_GET_MG_FAR = 3415;
// Move toward the target hex (near), into it (adjacent), toward a far one.
inline constexpr int16_t ORDER_MOVE_HEX_NEAR = 3416;
inline constexpr int16_t ORDER_MOVE_HEX_ADJACENT = 3417;
inline constexpr int16_t ORDER_MOVE_HEX_FAR = 3418;
// Rout (kept in UnitRecord.aiRoutOrder).
inline constexpr int16_t ORDER_MUST_ROUT = 3423;
// Advance as a group without / with a leader (never given; collected like ORDER_ADVANCE_TO_HEX).
inline constexpr int16_t ORDER_ADVANCE_GROUP_NO_LEADER = 3424;
inline constexpr int16_t ORDER_ADVANCE_GROUP_LED = 3425;
inline constexpr int16_t ORDER_ADVANCE_TO_HEX = 3426;
inline constexpr int16_t ORDER_ADVANCE_INTO_HEX = 3427;
// A vehicle drives toward aiTargetX/aiTargetY (its mission hex or a chosen goal).
inline constexpr int16_t ORDER_AFV_TO_MISSION_HEX = 3428;

// Stay in place; may still fire.
inline constexpr int16_t ORDER_STAY = 3500;
// Unit fire orders, written by the target searches.
inline constexpr int16_t ORDER_FIRE_GROUP_HEX = 3501;
inline constexpr int16_t ORDER_FIRE_GROUP_AFV = 3502;
inline constexpr int16_t ORDER_ATR_AFV = 3503;
inline constexpr int16_t ORDER_MG_GROUP_HEX = 3504;
inline constexpr int16_t ORDER_MG_GROUP_AFV = 3505;
inline constexpr int16_t ORDER_FT_HEX = 3506;
inline constexpr int16_t ORDER_FT_AFV = 3507;
inline constexpr int16_t ORDER_DC_UNITS = 3508;
inline constexpr int16_t ORDER_DC_AFV = 3509;
inline constexpr int16_t ORDER_SW_HEX = 3510;
inline constexpr int16_t ORDER_LATW_AFV = 3511;
inline constexpr int16_t ORDER_LIGHT_MORTAR = 3512;

} // namespace gh
