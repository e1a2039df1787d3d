/*
 * Builds the infantry fire table at compile time and looks up results with clamped indices. Each
 * row is written as runs of equal results. Expand unrolls the runs into the full 16 x 36 grid. A
 * static_assert on RowsComplete stops the build if a row's runs go backwards or end before column
 * 35. at() clamps both indices, so any roll or column reads a cell.
 */
#include "state/fire_table.h"

#include <algorithm>

namespace gh {
namespace {

// One run of equal results along a row: every column up to and including lastColumn (from the
// end of the previous run) gives result.
struct Run {
    int lastColumn;
    IftResult result;
};

// Short names keep each table row on one line.
constexpr IftResult NO = IFT_NO_EFFECT, PTC = IFT_PTC, NMC = IFT_NMC;
constexpr IftResult MC1 = IFT_1MC, MC2 = IFT_2MC, MC3 = IFT_3MC, MC4 = IFT_4MC;
constexpr IftResult K1 = IFT_K1, K2 = IFT_K2, K3 = IFT_K3, K4 = IFT_K4;
constexpr IftResult KIA1 = IFT_1KIA, KIA2 = IFT_2KIA, KIA3 = IFT_3KIA, KIA4 = IFT_4KIA;
constexpr IftResult KIA5 = IFT_5KIA, KIA6 = IFT_6KIA, KIA7 = IFT_7KIA;

// Rows 4, 5 and 6 use all nine runs. Unused slots in shorter rows are value-initialised, so both
// their column and their result are 0.
constexpr int kMaxRuns = 9;
using RowRuns = std::array<Run, kMaxRuns>;

// Row by row, as the printed table reads: the last column of each run and its result.
constexpr std::array<RowRuns, FIRE_TABLE_ROWS> kRuns = {{
    /* 0 */ {{{0, KIA1}, {4, KIA2}, {13, KIA3}, {21, KIA4}, {28, KIA5}, {34, KIA6}, {35, KIA7}}},
    /* 1 */ {{{0, K1}, {4, KIA1}, {13, KIA2}, {21, KIA3}, {28, KIA4}, {34, KIA5}, {35, KIA6}}},
    /* 2 */ {{{0, MC1}, {1, K1}, {4, K2}, {13, KIA1}, {21, KIA2}, {27, KIA3}, {34, KIA4}, {35, KIA5}}},
    /* 3 */ {{{1, MC1}, {4, MC2}, {7, K2}, {13, K3}, {21, KIA1}, {27, KIA2}, {34, KIA3}, {35, KIA4}}},
    /* 4 */ {{{0, NMC}, {3, MC1}, {7, MC2}, {13, MC3}, {16, K3}, {20, K4}, {27, KIA1}, {33, KIA2}, {35, KIA3}}},
    /* 5 */ {{{0, PTC}, {2, NMC}, {5, MC1}, {11, MC2}, {16, MC3}, {20, MC4}, {27, K4}, {33, KIA1}, {35, KIA2}}},
    /* 6 */ {{{0, NO}, {2, PTC}, {4, NMC}, {10, MC1}, {16, MC2}, {20, MC3}, {26, MC4}, {33, K4}, {35, KIA1}}},
    /* 7 */ {{{1, NO}, {4, PTC}, {6, NMC}, {12, MC1}, {19, MC2}, {25, MC3}, {32, MC4}, {35, K4}}},
    /* 8 */ {{{3, NO}, {6, PTC}, {9, NMC}, {15, MC1}, {24, MC2}, {31, MC3}, {35, MC4}}},
    /* 9 */ {{{5, NO}, {9, PTC}, {14, NMC}, {19, MC1}, {30, MC2}, {35, MC3}}},
    /* 10 */ {{{8, NO}, {14, PTC}, {18, NMC}, {23, MC1}, {35, MC2}}},
    /* 11 */ {{{13, NO}, {17, PTC}, {22, NMC}, {30, MC1}, {35, MC2}}},
    /* 12 */ {{{17, NO}, {22, PTC}, {28, NMC}, {35, MC1}}},
    /* 13 */ {{{22, NO}, {26, PTC}, {32, NMC}, {35, MC1}}},
    /* 14 */ {{{25, NO}, {31, PTC}, {35, NMC}}},
    /* 15 */ {{{29, NO}, {35, PTC}}},
}};

// column carries over from run to run, so each run fills from where the previous one stopped up to
// its lastColumn. For example, row 15 fills columns 0 to 29 with NO and 30 to 35 with PTC, then
// stops at its first empty slot.
constexpr FireTable Expand(const std::array<RowRuns, FIRE_TABLE_ROWS>& runs)
{
    FireTable table{};
    for (int row = 0; row < FIRE_TABLE_ROWS; ++row) {
        int column = 0;
        for (const Run& run : runs[row]) {
            if (run.lastColumn == 0 && run.result.v == 0) break;  // unused run slot
            for (; column <= run.lastColumn; ++column) table.cells[row][column] = run.result;
        }
    }
    return table;
}

// Built at compile time; Standard_Fire_Table hands out a reference to this one copy.
constexpr FireTable kStandardTable = Expand(kRuns);

// Every row must close at the last column: a short row is a transcription slip.
constexpr bool RowsComplete()
{
    // Only runs with a nonzero result are checked. Their last columns must rise strictly, and the
    // final one must be 35.
    for (const RowRuns& row : kRuns) {
        int last = -1;
        for (const Run& run : row)
            if (run.result.v != 0) {
                if (run.lastColumn <= last) return false;
                last = run.lastColumn;
            }
        if (last != FIRE_TABLE_COLUMNS - 1) return false;
    }
    return true;
}
static_assert(RowsComplete(), "every fire-table row must cover columns 0..35 in order");

} // namespace

IftResult FireTable::at(int roll, int column) const
{
    // Example: roll 17 reads row 15, roll -2 reads row 0, and column 40 reads column 35.
    roll = std::clamp(roll, 0, FIRE_TABLE_ROWS - 1);
    column = std::clamp(column, 0, FIRE_TABLE_COLUMNS - 1);
    return cells[roll][column];
}

const FireTable& Standard_Fire_Table() { return kStandardTable; }

} // namespace gh
