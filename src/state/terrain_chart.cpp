#include "state/terrain_chart.h"

namespace gh {
namespace {

// A dash in the printed chart (a vehicle cell no rule reads) and the three rows without
// terrain are stored as 0. Columns: PERSONNEL, ARMOURED CAR, FULLY TRACKED, HALF-TRACK, DEF, -.
constexpr TerrainChart kChart = {{
    /*  0 open ground     */ {1, 3, 1, 1, 0, 0},
    /*  1 grain           */ {TC_COST_ONE_AND_HALF, 4, 1, 1, 0, 0},
    /*  2 hill, level 1   */ {TC_COST_TWO, 0, 0, 0, 0, 0},
    /*  3 hill, level 2   */ {TC_COST_TWO, 0, 0, 0, 0, 0},
    /*  4 hill, level 3   */ {TC_COST_TWO, 0, 0, 0, 0, 0},
    /*  5 hill, level 4   */ {TC_COST_TWO, 0, 0, 0, 0, 0},
    /*  6 brush           */ {2, 4, 2, 2, 0, 0},
    /*  7 orchard         */ {1, 3, 1, 1, 0, 0},
    /*  8 woods           */ {2, 0, 0, 0, 1, 0},
    /*  9 wood building   */ {2, 0, 0, 0, 2, 0},
    /* 10 stone building  */ {2, 0, 0, 0, 3, 0},
    /* 11 dirt road       */ {1, 0, 0, 0, 0, 0},
    /* 12 paved road      */ {1, 0, 0, 0, 0, 0},
    /* 13 wood rubble     */ {3, 0, 0, 0, 2, 0},
    /* 14 stone rubble    */ {3, 0, 0, 0, 3, 0},
    /* 15                 */ {0, 0, 0, 0, 0, 0},
    /* 16                 */ {0, 0, 0, 0, 0, 0},
    /* 17                 */ {0, 0, 0, 0, 0, 0},
    /* 18 lumberyard      */ {2, 0, 0, 0, 2, 0},
}};

} // namespace

const TerrainChart& Standard_Terrain_Chart() { return kChart; }

} // namespace gh
