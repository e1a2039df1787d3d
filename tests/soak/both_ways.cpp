/*
 * Plays the computer opponent against the soak's random player for every scenario, side, Fire
 * Interruption setting and seed, one game at a time, and reports what the computer did.
 * Run_Both_Ways loops over the combinations and passes each one to Play_Game. Play_Game drives a
 * SoakPlayer step by step, feeds each game state and each new transcript line to a
 * ComputerActivity counter, and fills a GameResult. Add folds each result into a Tally per
 * scenario and side, and Print_Report prints the tallies at the end. One Watchdog thread serves
 * every game: each watched step ticks it with a position from Where, and if no tick arrives within
 * its limit it prints the last position and ends the process.
 */
#include "soak/both_ways.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

#include "game/game.h"
#include "session/victory_outcome.h"
#include "soak/computer_activity.h"
#include "soak/soak_player.h"
#include "state/document.h"
#include "state/side_lookups.h"

namespace gh::test {
namespace {

using Clock = std::chrono::steady_clock;

// One game's result.
struct GameResult {
    // Capped at the scenario's turn limit, so a game that ran past its last turn counts that limit
    // and not one more.
    int turns = 0;                       // game turns begun
    // Activity per game turn as ComputerActivity counted it; index 0 is turn 1.
    std::vector<ActivityCounts> perTurn;
    int computerPoints = 0, humanPoints = 0;
    int outcome = 0;                     // -1 the computer won, 0 a draw, 1 the human won
    int inputs = 0;
    double seconds = 0;
};

// Where the game stands, for the watchdog's report of a step that never returns.
class Watchdog {
public:
    // The thread starts in the constructor body, after every member is initialised, so Watch never
    // reads an unset flag or string.
    explicit Watchdog(int seconds) : limit_(seconds)
    {
        thread_ = std::thread([this] { Watch(); });
    }
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // Setting done_ under the lock and then notifying makes the thread leave its wait at
            // once instead of up to a second later. The join keeps the thread from outliving the
            // members it reads.
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    // Progress: a step returned; `where` says where the game now stands.
    void Tick(std::string where)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        where_ = std::move(where);
        last_ = Clock::now();
    }

private:
    // Wakes about once a second and compares the last tick with the limit. With the default 300 s,
    // a stall is reported between 300 and about 301 s after the last step returned. The lock is
    // released only while waiting, so Tick blocks only briefly.
    void Watch()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        // Restarts the clock when the thread begins, so the limit counts from construction and not
        // from a default time point.
        last_ = Clock::now();
        while (!done_) {
            wake_.wait_for(lock, std::chrono::seconds(1));
            if (done_) break;
            if (Clock::now() - last_ > std::chrono::seconds(limit_)) {
                std::cout << "STALL: no computer step or input returned within " << limit_ << " s; the last one to\n"
                          << "return left: " << where_ << std::endl;
                // _Exit ends the process with status 3 at once, without running destructors or
                // joining, because the stalled step is still running on the main thread.
                std::_Exit(3);
            }
        }
    }

    int limit_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::thread thread_;
    std::string where_ = "the start";
    Clock::time_point last_;
    bool done_ = false;
};

// Builds the one-line position used in stall and breach reports. The turn is shown as doc.turn +
// 1, so a document turn of 0 reads as turn 1. With no player, the input part is left out.
std::string Where(const Game& g, const std::string& scenario, char side, char fi, uint32_t seed,
                  const SoakPlayer* player)
{
    std::ostringstream text;
    text << "\"" << scenario << "\" computer " << side << " fire interruption " << (fi == '1' ? "on" : "off")
         << " seed " << seed << ": turn " << g.doc.turn + 1 << ", segment " << g.doc.segment.v
         << ", computer to act " << g.doc.computerToAct;
    if (player) text << ", input " << player->inputs() << " (" << player->last_kind() << ": " << player->last_input() << ")";
    return text.str();
}

// When side A is the computer, the human holds side B. A level below OUT_DRAW gives -1, a computer
// win; a level above it gives 1, a human win; OUT_DRAW itself gives 0.
int Outcome_For_Human(const CQARVDoc& doc, const VictorySummary& s)
{
    const OutcomeLevel human = doc.controllerA == CTRL_COMPUTER ? s.levelB : s.levelA;
    return human < OUT_DRAW ? -1 : human > OUT_DRAW ? 1 : 0;
}

// The failed game's script, for grimhollow-replay.
void Write_Script(const BothWaysOptions& o, const SoakPlayer& player)
{
    // Without a file name, no script is written.
    if (o.scriptFile.empty()) return;
    std::ofstream(o.scriptFile) << player.script();
    std::cout << "script of the game: " << o.scriptFile << "\n";
}

// Rebuilds the command that replays only this game, with one seed and the same cap. For example,
// seed 7 with Fire Interruption on and the default cap ends in "--fire-interruption on --seed 7
// --seeds 1 --game-cap 30000".
std::string Again(const std::string& scenario, char side, char fi, uint32_t seed, int gameCap)
{
    return std::string("grimhollow-soak --both-ways --scenario \"") + scenario + "\" --computer " + side +
           " --fire-interruption " + (fi == '1' ? "on" : "off") + " --seed " + std::to_string(seed) +
           " --seeds 1 --game-cap " + std::to_string(gameCap);
}

// Plays one game to its end; false with the failure printed.
bool Play_Game(const BothWaysOptions& o, const std::string& scenario, char side, char fi, uint32_t seed,
               Watchdog& watchdog, GameResult& result)
{
    ComputerActivity activity;
    bool started = false;
    // Null until the player below is built, so Where omits the input for any watch call made
    // before then.
    SoakPlayer* playing = nullptr;
    SoakOptions options;
    options.scenario = scenario;
    options.seed = seed;
    options.computerSide = side;
    options.fireInterruption = fi == '1' ? 1 : 0;
    options.oneGame = true;
    options.interdictComputerRouts = true;
    // Called after each computer step and each input. Activity is counted only once Start has
    // taken its baseline, but the watchdog is ticked on every call.
    options.watch = [&](Game& g) {
        if (started) activity.Look_At_Game(g);
        watchdog.Tick(Where(g, scenario, side, fi, seed, playing));
    };
    SoakPlayer player(options);
    playing = &player;
    const Clock::time_point start = Clock::now();
    // A failed start leaves ok false, skips the loop and is reported as a breach.
    bool ok = player.Start();
    if (ok) {
        // The baseline is taken after set-up, so set-up placements are not counted as moves.
        activity.Start(player.driver().game());
        started = true;
    }
    while (ok && !player.over()) {
        // Checked before each step: with a cap of 30000, the game is a stall once 30000 inputs are
        // made and it is still not over.
        if (player.inputs() >= o.gameCap) {
            std::cout << "STALL: the game did not end within " << o.gameCap << " inputs: "
                      << Where(player.driver().game(), scenario, side, fi, seed, &player) << "\n"
                      << "again: " << Again(scenario, side, fi, seed, o.gameCap) << "\n";
            Write_Script(o, player);
            return false;
        }
        ok = player.Step();
        // Reads only the transcript lines added since the previous call.
        activity.Read_Transcript(player.driver().game(), player.driver().transcript());
    }
    if (!ok) {
        const Game& g = player.driver().game();
        std::cout << "BREACH in " << Where(g, scenario, side, fi, seed, &player) << "\n"
                  << player.error() << "\n"
                  << "again: " << Again(scenario, side, fi, seed, o.gameCap) << " --script run.replay"
                  << " && grimhollow-replay run.replay\n";
        Write_Script(o, player);
        return false;
    }
    const CQARVDoc& doc = player.driver().game().doc;
    const VictorySummary summary = Victory_Summary(doc);
    const bool computerIsA = doc.controllerA == CTRL_COMPUTER;
    // With a turn limit of 6 and doc.turn at 6 when the game ends, 7 is clamped to 6.
    result.turns = std::min<int>(doc.turn + 1, doc.turnLimit);
    result.perTurn = activity.turns();
    // Points are taken from whichever side the computer controlled.
    result.computerPoints = computerIsA ? summary.totalA : summary.totalB;
    result.humanPoints = computerIsA ? summary.totalB : summary.totalA;
    result.outcome = Outcome_For_Human(doc, summary);
    result.inputs = player.inputs();
    result.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return true;
}

// Sums over every game of one scenario and side, with both Fire Interruption settings together.
struct Tally {
    int games = 0, turns = 0;
    ActivityCounts total{};
    std::vector<ActivityCounts> perTurn;
    std::vector<int> gamesInTurn;        // games that reached each turn
    long computerPoints = 0, humanPoints = 0;
    int computerWins = 0, draws = 0, humanWins = 0;
    double seconds = 0;
    long inputs = 0;
};

void Add(Tally& t, const GameResult& r)
{
    ++t.games;
    t.turns += r.turns;
    for (size_t i = 0; i < r.perTurn.size(); ++i) {
        // The per-turn vectors grow to the longest game seen. After games of 5 and 7 turns,
        // gamesInTurn is [2,2,2,2,2,1,1], so each turn's row can be averaged over the games that
        // reached that turn.
        if (t.perTurn.size() <= i) t.perTurn.resize(i + 1, ActivityCounts{});
        for (int k = 0; k < ACTIVITY_KINDS; ++k) {
            t.perTurn[i][size_t(k)] += r.perTurn[i][size_t(k)];
            t.total[size_t(k)] += r.perTurn[i][size_t(k)];
        }
    }
    if (int(t.gamesInTurn.size()) < r.turns) t.gamesInTurn.resize(size_t(r.turns), 0);
    for (int i = 0; i < r.turns; ++i) ++t.gamesInTurn[size_t(i)];
    t.computerPoints += r.computerPoints;
    t.humanPoints += r.humanPoints;
    (r.outcome < 0 ? t.computerWins : r.outcome > 0 ? t.humanWins : t.draws) += 1;
    t.seconds += r.seconds;
    t.inputs += r.inputs;
}

void Print_Report(const std::map<std::pair<std::string, char>, Tally>& tallies, const BothWaysOptions& o)
{
    // The seed range shows the first and last seed played: seed 5 with seeds 3 prints 5..7.
    std::printf("\nThe computer against the random player, per game turn (games: computer on the side, Fire "
                "Interruption on and off, seeds %u..%u):\n",
                o.seed, o.seed + uint32_t(o.seeds) - 1);
    std::printf("%-30s %-4s %5s %5s", "scenario", "side", "games", "turns");
    for (const char* name : ACTIVITY_NAMES) std::printf(" %8s", name);
    std::printf(" %7s %7s %9s %7s\n", "VP comp", "VP hum", "won c/d/h", "s/game");
    std::vector<std::string> faults;
    for (const auto& [key, t] : tallies) {
        // At least 1 to avoid dividing by zero. t.games is at least 1, because a tally exists only
        // once a result has been added to it.
        const double turns = std::max(t.turns, 1);
        std::printf("%-30s %-4c %5d %5d", key.first.c_str(), key.second, t.games, t.turns);
        for (int k = 0; k < ACTIVITY_KINDS; ++k) std::printf(" %8.2f", double(t.total[size_t(k)]) / turns);
        std::printf(" %7.1f %7.1f %3d/%d/%-3d %7.1f\n", double(t.computerPoints) / t.games,
                    double(t.humanPoints) / t.games, t.computerWins, t.draws, t.humanWins, t.seconds / t.games);
        if (o.perTurn)
            for (size_t i = 0; i < t.perTurn.size(); ++i) {
                // A turn beyond gamesInTurn is divided by 1.
                const int games = i < t.gamesInTurn.size() ? std::max(t.gamesInTurn[i], 1) : 1;
                std::printf("%30s turn %-3zu %5d     ", "", i + 1, games);
                for (int k = 0; k < ACTIVITY_KINDS; ++k) std::printf(" %8.2f", double(t.perTurn[i][size_t(k)]) / games);
                std::printf("\n");
            }
        const std::string who = "\"" + key.first + "\" side " + key.second;
        // These are notes, not failures: they are printed after the table and do not change the
        // return value.
        if (t.total[SHOTS] == 0) faults.push_back("the computer never fired as " + who);
        if (t.total[MOVES] == 0) faults.push_back("the computer never moved as " + who);
        if (t.computerWins == 0) faults.push_back("the computer never won as " + who);
    }
    for (const std::string& f : faults) std::printf("NOTE: %s\n", f.c_str());
}

} // namespace

// Games run in the order scenario, side, Fire Interruption setting, seed. Game n of each
// combination uses o.seed + n.
int Run_Both_Ways(const BothWaysOptions& o)
{
    Watchdog watchdog(o.stallSeconds);
    int failures = 0;
    std::map<std::pair<std::string, char>, Tally> tallies;
    for (const std::string& scenario : o.scenarios)
        for (char side : o.sides)
            for (char fi : o.fireInterruption)
                for (int n = 0; n < o.seeds; ++n) {
                    const uint32_t seed = o.seed + uint32_t(n);
                    GameResult result;
                    if (!Play_Game(o, scenario, side, fi, seed, watchdog, result)) {
                        // Without keepGoing, the first failure returns 1 at once and no report is
                        // printed.
                        if (!o.keepGoing) return 1;
                        ++failures;
                        continue;
                    }
                    // The key leaves out the Fire Interruption setting, so both settings share one
                    // row.
                    Add(tallies[{scenario, side}], result);
                    std::printf("\"%s\" computer %c fire interruption %s seed %u: %d turns, %d inputs, %.1f s, "
                                "points computer %d human %d, %s\n",
                                scenario.c_str(), side, fi == '1' ? "on" : "off", seed, result.turns, result.inputs,
                                result.seconds, result.computerPoints, result.humanPoints,
                                result.outcome < 0   ? "the computer won"
                                : result.outcome > 0 ? "the human won"
                                                     : "a draw");
                    // Flushed line by line so the results so far are on screen even if the
                    // watchdog later ends the process with _Exit.
                    std::fflush(stdout);
                }
    if (o.report) Print_Report(tallies, o);
    if (failures > 0) std::printf("%d games failed\n", failures);
    return failures > 0 ? 1 : 0;
}

} // namespace gh::test
