#include "board/afv_classes.h"

#include <span>

#include "state/document.h"

namespace gh {
namespace {

struct TypeRange {
    int first, last;
};

constexpr TypeRange TURRETED_TANK[] = {{5000, 5025}, {6000, 6024}, {7000, 7019}, {7027, 7027}, {8000, 8022}};
constexpr TypeRange TURRETED_ARMOURED_CAR[] = {{5055, 5059}, {5061, 5062}, {6034, 6034}, {7026, 7026}, {8023, 8023}};
constexpr TypeRange CASEMATE[] = {{5026, 5042}, {6025, 6032}};
constexpr TypeRange HALFTRACK[] = {{5043, 5054}, {6033, 6033}, {7020, 7025}, {8027, 8028}};
constexpr TypeRange TURRETLESS_ARMOURED_CAR[] = {{5060, 5060}, {5063, 5064}};
constexpr TypeRange SP_ARTILLERY[] = {{5065, 5068}, {7028, 7028}, {8024, 8026}};

bool In_Class(const CQARVDoc& doc, int afv, std::span<const TypeRange> ranges)
{
    if (afv == NONE || afv < 0 || afv >= AFV_RECORDS) return false;
    const int type = doc.afvs[afv].typeCode;
    for (const TypeRange& r : ranges)
        if (type >= r.first && type <= r.last) return true;
    return false;
}

} // namespace

bool Is_AFV_Turreted_Tank(const CQARVDoc& doc, int afv) { return In_Class(doc, afv, TURRETED_TANK); }
bool Is_AFV_Turreted_Armoured_Car(const CQARVDoc& doc, int afv) { return In_Class(doc, afv, TURRETED_ARMOURED_CAR); }
bool Is_AFV_Casemate(const CQARVDoc& doc, int afv) { return In_Class(doc, afv, CASEMATE); }
bool Is_AFV_Halftrack(const CQARVDoc& doc, int afv) { return In_Class(doc, afv, HALFTRACK); }
bool Is_AFV_Turretless_Armoured_Car(const CQARVDoc& doc, int afv) { return In_Class(doc, afv, TURRETLESS_ARMOURED_CAR); }
bool Is_AFV_SP_Artillery(const CQARVDoc& doc, int afv) { return In_Class(doc, afv, SP_ARTILLERY); }

} // namespace gh
