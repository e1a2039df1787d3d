#pragma once
// The sixty sound slots of the main view, by slot number, with the file each one opens from the
// Sound folder beside the executable. Slot 1 is the background loop; slots 28 to 30 and 34 to 36
// open the same three files, so the folder holds 57 distinct files.
//
// Plain data: the sound generator makes one file per distinct name, and the asset test checks
// that every slot's file is there after a build.

namespace gh::sounds {

inline constexpr int SOUND_SLOT_COUNT = 60;
inline constexpr int SOUND_FILE_COUNT = 57;
inline constexpr int SOUND_SLOT_BACKGROUND = 1;

inline constexpr const char* SOUND_SLOT_FILES[SOUND_SLOT_COUNT] = {
    "click.ogg",         "Background.ogg",    "88MM_GUN.ogg",      "CR.ogg",
    "INFANTRY.ogg",      "NE.ogg",            "CC.ogg",            "RIFLE.ogg",
    "GE_MG.ogg",         "RUS_MG.ogg",        "US_MG.ogg",         "FLAME.ogg",
    "DC.ogg",            "GB_MG.ogg",         "BAZ_PSK.ogg",       "PIAT.ogg",
    "LT_MTR_FIRE.ogg",   "LT_MTR_TARGET.ogg", "LT_MTR_FIRE2.ogg",  "LT_MTR_FIRE3.ogg",
    "50MM_GUN.ogg",      "76MM_GUN.ogg",      "85MM_GUN.ogg",      "ART.ogg",
    "AFV_START.ogg",     "AFV_STOP.ogg",      "AFV_MOVE1.ogg",     "AFV_MOVE2.ogg",
    "VEH_MG1.ogg",       "VEH_MG2.ogg",       "VEH_MG3.ogg",       "AVF_MISS.ogg",
    "CE.ogg",            "BU.ogg",            "VEH_MG1.ogg",       "VEH_MG2.ogg",
    "VEH_MG3.ogg",       "RIFLE1.ogg",        "RIFLE2.ogg",        "INCOMING.ogg",
    "OBA.ogg",           "OBA1.ogg",          "RUBBLE.ogg",        "ATR.ogg",
    "INFANTRY1.ogg",     "INFANTRY2.ogg",     "CAR and HT1.ogg",   "CAR and HT2.ogg",
    "CAR and HT3.ogg",   "RIFLE3.ogg",        "RIFLE4.ogg",        "RIFLE5.ogg",
    "OBA2.ogg",          "OBA3.ogg",          "OBA4.ogg",          "OBA5.ogg",
    "AFV_MOVE3.ogg",     "AFV_MOVE4.ogg",     "AFV_MOVE5.ogg",     "AFV_MOVE6.ogg",
};

} // namespace gh::sounds
