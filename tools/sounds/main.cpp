// Synthesises the game's 57 sounds into the Sound folder beside the executable:
//   sounds <game folder>            make every file, then check each one as --verify does
//   sounds --verify <game folder>   decode every slot's file and check it is there, mono,
//                                   of a sensible length and not silent
// Each sound has its own fixed seed (from its file name), so every run writes the same files.

#include "ogg_io.h"
#include "recipes.h"
#include "platform/sound_slots.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

namespace {

using namespace gh::sounds;

constexpr Recipe RECIPES[] = {
    {"click.ogg", Click, 0.02, 0.3},
    {"Background.ogg", Background, 20, 40},
    {"RIFLE.ogg", Rifle, 0.8, 3},
    {"RIFLE1.ogg", Rifle1, 0.8, 3},
    {"RIFLE2.ogg", Rifle2, 0.8, 3},
    {"RIFLE3.ogg", Rifle3, 0.8, 4},
    {"RIFLE4.ogg", Rifle4, 0.8, 3},
    {"RIFLE5.ogg", Rifle5, 1.2, 4.5},
    {"GE_MG.ogg", German_Mg, 1.5, 4},
    {"RUS_MG.ogg", Russian_Mg, 1.2, 4},
    {"US_MG.ogg", American_Mg, 1.2, 4},
    {"GB_MG.ogg", British_Mg, 1.2, 4},
    {"VEH_MG1.ogg", Vehicle_Mg1, 0.8, 3.5},
    {"VEH_MG2.ogg", Vehicle_Mg2, 1.2, 4},
    {"VEH_MG3.ogg", Vehicle_Mg3, 1.2, 4},
    {"ATR.ogg", Anti_Tank_Rifle, 1.0, 3.5},
    {"FLAME.ogg", Flame_Thrower, 1.5, 3.5},
    {"BAZ_PSK.ogg", Bazooka, 1.2, 4},
    {"PIAT.ogg", Piat, 1.2, 4},
    {"50MM_GUN.ogg", Gun_50mm, 1.0, 4},
    {"76MM_GUN.ogg", Gun_76mm, 1.2, 4.5},
    {"85MM_GUN.ogg", Gun_85mm, 1.4, 5},
    {"88MM_GUN.ogg", Gun_88mm, 1.6, 5},
    {"LT_MTR_FIRE.ogg", Mortar_Fire, 1.3, 1.45},   // the firing routine waits 1450 ms
    {"LT_MTR_FIRE2.ogg", Mortar_Fire2, 1.3, 1.45}, // ... 1450 ms
    {"LT_MTR_FIRE3.ogg", Mortar_Fire3, 1.5, 1.7},  // ... 1700 ms
    {"LT_MTR_TARGET.ogg", Mortar_Target, 1.2, 4},
    {"INCOMING.ogg", Incoming, 3.0, 3.8},          // the barrage follows after 3800 ms
    {"OBA.ogg", Oba, 2, 6},
    {"OBA1.ogg", Oba1, 2, 6},
    {"OBA2.ogg", Oba2, 2, 6},
    {"OBA3.ogg", Oba3, 2, 6},
    {"OBA4.ogg", Oba4, 2.5, 7},
    {"OBA5.ogg", Oba5, 2.5, 6.5},
    {"ART.ogg", Artillery_Radio, 3, 7},
    {"DC.ogg", Demolition_Charge, 2, 6},
    {"RUBBLE.ogg", Rubble, 2, 5},
    {"AVF_MISS.ogg", Shell_Miss, 1.2, 4},
    {"AFV_START.ogg", Afv_Start, 2.5, 4},
    {"AFV_STOP.ogg", Afv_Stop, 1.8, 3.5},
    {"AFV_MOVE1.ogg", Afv_Move1, 2.5, 4},
    {"AFV_MOVE2.ogg", Afv_Move2, 2.5, 4},
    {"AFV_MOVE3.ogg", Afv_Move3, 2.5, 4},
    {"AFV_MOVE4.ogg", Afv_Move4, 2.5, 4},
    {"AFV_MOVE5.ogg", Afv_Move5, 2.5, 4},
    {"AFV_MOVE6.ogg", Afv_Move6, 2.5, 4},
    {"CAR and HT1.ogg", Car_Halftrack1, 2.5, 4},
    {"CAR and HT2.ogg", Car_Halftrack2, 2.5, 4},
    {"CAR and HT3.ogg", Car_Halftrack3, 2.5, 4},
    {"CE.ogg", Crew_Exposed, 0.6, 2.5},
    {"BU.ogg", Buttoned_Up, 0.6, 2.5},
    {"INFANTRY.ogg", Infantry, 1.5, 4},
    {"INFANTRY1.ogg", Infantry1, 1.5, 4},
    {"INFANTRY2.ogg", Infantry2, 1.5, 4},
    {"CR.ogg", Close_Combat_Cr, 1.5, 4},
    {"NE.ogg", Close_Combat_Ne, 1.2, 4},
    {"CC.ogg", Close_Combat_Cc, 1.5, 5},
};

constexpr float QUALITY = 0.0f;
constexpr double MIN_PEAK = 0.1;   // decoded peak: something is clearly heard
constexpr double MIN_RMS = 0.004;  // and it is more than a single click
constexpr double MAX_DECODED_PEAK = 0.98;  // a decoded peak above 1 would clip on playback

uint64_t Seed_Of(const char* name) {  // FNV-1a
    uint64_t h = 1469598103934665603ull;
    for (const char* c = name; *c; ++c) h = (h ^ uint8_t(*c)) * 1099511628211ull;
    return h;
}

const Recipe* Find(const std::string& file) {
    for (const Recipe& r : RECIPES) {
        if (file == r.file) return &r;
    }
    return nullptr;
}

// Every slot's file has a recipe and every recipe makes a slot's file.
bool Table_Matches_Slots() {
    std::set<std::string> slotFiles(std::begin(SOUND_SLOT_FILES), std::end(SOUND_SLOT_FILES));
    bool ok = slotFiles.size() == size_t(SOUND_FILE_COUNT) &&
              std::size(RECIPES) == size_t(SOUND_FILE_COUNT);
    for (const std::string& f : slotFiles) {
        if (!Find(f)) {
            std::fprintf(stderr, "sounds: no recipe for %s\n", f.c_str());
            ok = false;
        }
    }
    for (const Recipe& r : RECIPES) {
        if (!slotFiles.count(r.file)) {
            std::fprintf(stderr, "sounds: %s is no slot's file\n", r.file);
            ok = false;
        }
    }
    return ok;
}

bool Verify(const std::filesystem::path& soundDir, bool quiet) {
    bool ok = true;
    for (const Recipe& r : RECIPES) {
        const std::string path = (soundDir / r.file).string();
        Decoded d;
        if (!Read_Ogg(path, d)) {
            std::fprintf(stderr, "sounds: %s is missing or not Ogg Vorbis\n", path.c_str());
            ok = false;
            continue;
        }
        const bool good = d.channels == 1 && d.rate == RATE && d.seconds >= r.minSeconds &&
                          d.seconds <= r.maxSeconds && d.peak >= MIN_PEAK && d.peak <= MAX_DECODED_PEAK && d.rms >= MIN_RMS;
        if (!good || !quiet) {
            std::fprintf(good ? stdout : stderr, "%s%-20s %5.2f s  peak %.2f  rms %.3f  %6lld bytes\n",
                         good ? "" : "BAD ", r.file, d.seconds, d.peak, d.rms,
                         (long long)std::filesystem::file_size(path));
        }
        ok &= good;
    }
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    const bool verifyOnly = argc == 3 && std::strcmp(argv[1], "--verify") == 0;
    if (!(argc == 2 || verifyOnly)) {
        std::fprintf(stderr, "usage: sounds [--verify] <game folder>\n");
        return 2;
    }
    if (!Table_Matches_Slots()) return 1;
    const std::filesystem::path soundDir = std::filesystem::path(argv[argc - 1]) / "Sound";
    if (verifyOnly) return Verify(soundDir, false) ? 0 : 1;

    std::error_code ec;
    std::filesystem::create_directories(soundDir, ec);
    for (const Recipe& r : RECIPES) {
        Rng rng(Seed_Of(r.file));
        Buffer samples = r.make(rng);
        const std::string path = (soundDir / r.file).string();
        // Sharp attacks come back from the encoder a little higher than they went in; lower
        // such a sound until its decoded peak stays clear of clipping.
        for (int pass = 0;; ++pass) {
            Decoded d;
            if (!Write_Ogg(path, samples, QUALITY) || !Read_Ogg(path, d)) {
                std::fprintf(stderr, "sounds: cannot write %s\n", path.c_str());
                return 1;
            }
            if (d.peak <= MAX_DECODED_PEAK || pass == 3) break;
            Scale(samples, 0.97 * MAX_DECODED_PEAK / d.peak);
        }
    }
    return Verify(soundDir, true) ? 0 : 1;
}
