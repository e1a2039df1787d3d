/*
 * Runs the damaged-scenario sweep. The shipped scenario files are read once; then each round
 * damages a copy of one, writes it to a scratch file and offers it to Start_New_Game. A game that
 * starts is stored, and its save is loaded into a second fixture; a refused load becomes a failure
 * line. Both fixtures are reused across rounds, and one generator seeded from seed makes every
 * change.
 */
#include "support/damaged_scenario_games.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "game/text_format.h"
#include "session/game_start.h"
#include "session/save_game.h"
#include "state/saved_game.h"
#include "support/build_paths.h"
#include "support/game_fixture.h"
#include "support/los_fixture.h"

namespace gh::test {
namespace {

constexpr int BYTES_OF_A_LARGE_CHANGE = 16;
constexpr int LARGE_CHANGE_EVERY = 4;

// A missing or unreadable file yields no bytes.
std::vector<uint8_t> Shipped_Scenario_Bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool Write_Damaged_Scenario(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out);
}

} // namespace

const std::vector<std::string>& Shipped_Scenario_Names()
{
    static const std::vector<std::string> names = {"First Light at Hollin Cross", "Ice on the Vessna",
                                                   "The Brennmark Crossroads", "The Hohenkamm Crags",
                                                   "The Lanes of Beauclerc"};
    return names;
}

DamagedScenarioSweep Sweep_Damaged_Scenarios(int count, uint32_t seed, const std::string& scratchFolder)
{
    std::vector<std::vector<uint8_t>> shipped;
    for (const std::string& name : Shipped_Scenario_Names())
        shipped.push_back(Shipped_Scenario_Bytes(std::string(GRIMHOLLOW_RUNTIME_DIR) + "/Scenarios/" + name + ".scn"));
    const std::string path = (std::filesystem::path(scratchFolder) / "damaged.scn").string();

    DamagedScenarioSweep sweep;
    std::mt19937 random(seed);
    GameFixture started;
    GameFixture reopened;
    for (int n = 0; n < count; ++n) {
        // Scenarios are taken in turn: with five of them, round 6 takes the second.
        const size_t which = size_t(n) % shipped.size();
        std::vector<uint8_t> bytes = shipped[which];
        // An empty scenario ends the sweep at once, as an unwritable scratch file does below.
        if (bytes.empty()) {
            sweep.failures.push_back("no scenario file for " + Shipped_Scenario_Names()[which]);
            return sweep;
        }
        std::string change = Format_Text("%d: ", n) + Shipped_Scenario_Names()[which] + " with";
        // Rounds 3, 7, 11 and so on change sixteen bytes, the rest one. The same place may be hit
        // twice in a round.
        const int changes = n % LARGE_CHANGE_EVERY == LARGE_CHANGE_EVERY - 1 ? BYTES_OF_A_LARGE_CHANGE : 1;
        for (int c = 0; c < changes; ++c) {
            const size_t at = std::uniform_int_distribution<size_t>(0, bytes.size() - 1)(random);
            // Xoring with a value from 1 to 255 always gives a byte different from the old one.
            const uint8_t to = uint8_t(bytes[at] ^ std::uniform_int_distribution<int>(1, 255)(random));
            // The old and new values are kept so a failure line names each change.
            change += Format_Text(" %zu 0x%02x->0x%02x", at, bytes[at], to);
            bytes[at] = to;
        }
        if (!Write_Damaged_Scenario(path, bytes)) {
            sweep.failures.push_back("cannot write " + path);
            return sweep;
        }
        ++sweep.damaged;
        // Messages are cleared so that a refusal reported is this round's.
        started.view.messages.clear();
        // A scenario the game start rejects counts as damaged but is no failure.
        if (Start_New_Game(started.game, path, Game_Sprite_Sheet()) != SessionStart::Started) continue;
        ++sweep.started;
        const std::vector<uint8_t> saved = Store_Saved_Game(started.game);
        reopened.view.messages.clear();
        if (!Load_Saved_Game(reopened.game, saved, "reopened.sav"))
            sweep.failures.push_back(change + ": " +
                                     (reopened.view.messages.empty() ? "refused" : reopened.view.messages.back()));
    }
    // The scratch file is removed once all rounds have run.
    std::remove(path.c_str());
    return sweep;
}

} // namespace gh::test
