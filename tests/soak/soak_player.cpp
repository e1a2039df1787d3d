#include "soak/soak_player.h"

#include <fstream>

#include "state/game_invariants.h"
#include "game/game.h"
#include "rules/turn/computer_step_protocol.h"
#include "rules/turn/segment_sequence.h"
#include "state/document.h"

namespace gh::test {
namespace {

// The rows a player uses to fire at the other side's movers and routers: choose the stack and
// the pieces, fire.
bool Interdiction_Row(const SoakInput& row)
{
    const std::string name = row.name;
    return name == "select a stack within reach of routers in the open" || name == "choose tree lines" ||
           name == "interdict routers in the open" || name == "select a defender with a target" ||
           name == "choose the defenders" || name == "first fire or interdict";
}

std::string Joined(const std::vector<std::string>& breaches)
{
    std::string text = "game invariants broken:";
    for (const std::string& breach : breaches) text += "\n  " + breach;
    return text;
}

} // namespace

SoakPlayer::SoakPlayer(SoakOptions options) : options_(std::move(options)), random_(options_.seed)
{
    driver_.skipNotBuilt = true;
    driver_.view().answerYesNo = [this] { return Soak_Pick(random_, 2) == 1; };
    // A player presses one of the enabled buttons, or closes the dialog.
    driver_.view().answerChoice = [this](const std::vector<ChoiceButton>& buttons) {
        std::vector<int> enabled;
        for (const ChoiceButton& b : buttons)
            if (b.enabled) enabled.push_back(b.id);
        const int pick = Soak_Pick(random_, int(enabled.size()) + 1);
        return pick == int(enabled.size()) ? int(NONE) : enabled[size_t(pick)];
    };
    if (options_.checkInvariants)
        driver_.afterInput = [this](Game& g) {
            const std::vector<std::string> breaches = Check_Game_Invariants_Quick(g.doc);
            if (!breaches.empty()) return Joined(breaches);
            // The computer's routs and advances keep to the human's rules, step by step.
            const std::string moves = computerMoves_.Check(g.doc);
            if (!moves.empty()) return "the computer broke the rules of its moves:\n  " + moves;
            // Every computer shot since: in sight, a weapon the segment allows, not twice.
            const std::string shots = computerFire_.Take();
            computerFire_.Watch(g);
            if (!shots.empty()) return "the computer broke the rules of its fire:\n  " + shots;
            if (options_.watch) options_.watch(g);
            return std::string();
        };
}

std::string SoakPlayer::script() const
{
    std::string text = "# random play: seed " + std::to_string(options_.seed) + ", " +
                       std::to_string(inputs_) + " inputs\n";
    for (const std::string& line : script_) text += line + "\n";
    return text;
}

// One script line through the driver; the answers the player gave to its questions go into the
// script before it, so that a replay gives them again.
bool SoakPlayer::Run(const std::string& line, bool recorded)
{
    const auto start = std::chrono::steady_clock::now();
    const bool ok = driver_.Run_Line(line, 0);
    lastTime_ = std::chrono::steady_clock::now() - start;
    if (recorded && !driver_.skippedNotBuilt) {
        for (const std::string& answer : driver_.view().givenAnswers) script_.push_back("answer " + answer);
        script_.push_back(line);
    }
    if (!ok) {
        // The line of the input in script(), after its header line and the answers before it.
        const std::string& error = driver_.error();
        error_ = "line " + std::to_string(script_.size() + 1) + error.substr(error.find(':'));
    }
    return ok;
}

std::string SoakPlayer::Config_Line()
{
    static const char* const PATHS[] = {"low", "medium", "high"};
    // The computer, when it plays, keeps its side from game to game.
    std::string line = std::string("config sideA=") + (options_.computerSide == 'A' ? "computer" : "human") +
                       " sideB=" + (options_.computerSide == 'B' ? "computer" : "human");
    line += Soak_Pick(random_, 2) ? " fog=on" : " fog=off";
    line += " difficulty=" + std::to_string(Soak_Pick(random_, 4));
    line += std::string(" path=") + PATHS[Soak_Pick(random_, 3)];
    line += Soak_Pick(random_, 2) ? " los=fine" : " los=quick";
    line += " radioless=" + std::to_string(Soak_Pick(random_, 2));
    line += " randomVisibility=" + std::to_string(Soak_Pick(random_, 2));
    line += " endWhenEliminated=" + std::to_string(Soak_Pick(random_, 2));
    return line;
}

bool SoakPlayer::Start_Game()
{
    const bool first = games_++ == 0;
    gameStart_ = inputs_;
    if (!options_.fromScript.empty()) {
        // The position's own lines, its dice line included, then the player's dice: its seed in
        // the first game, a draw of its stream in the next ones.
        std::ifstream in(options_.fromScript);
        if (!in) {
            error_ = "cannot read " + options_.fromScript;
            return false;
        }
        for (std::string line; std::getline(in, line);) {
            const size_t at = line.find_first_not_of(" \t");
            if (at == std::string::npos || line[at] == '#') continue;
            line = line.substr(at);
            if (!first && line.rfind("config", 0) == 0) line = Config_Line();
            if (!Run(line, true)) return false;
        }
        const uint32_t dice = first ? options_.seed & 0xffff : uint32_t(Soak_Pick(random_, 65536));
        return Run("dice " + std::to_string(dice), true);
    }
    if (first && !Run("dice " + std::to_string(options_.seed & 0xffff), true)) return false;
    if (!Run(Config_Line(), true) || !Run("scenario \"" + options_.scenario + "\"", true)) return false;
    if (options_.fireInterruption < 0) return true;
    return Run(std::string("option fireInterruption ") + (options_.fireInterruption ? "on" : "off"), true);
}

bool SoakPlayer::Start() { return Start_Game(); }

bool SoakPlayer::Step()
{
    const Game& g = driver_.game();
    if (over_) return true;
    // While the computer's move or rout waits, the player may fire at its movers before the
    // resume.
    const bool interdiction = options_.interdictComputerRouts && Computer_Move_Waits_For_Reaction(g) &&
                              Soak_Pick(random_, 3) == 0;
    if (g.doc.computerToAct != 0 && !interdiction) {
        // The computer waits for the resume: the human lets it go on (the driver runs what the
        // computer then does, the invariants checked after every step of it).
        lastKind_ = "computer step";
        lastInput_ = "computer";
        ++inputs_;
        return Run(lastInput_, true);
    }
    int total = 0;
    std::vector<char> possible(size_t(SOAK_INPUT_COUNT), 0);
    for (int i = 0; i < SOAK_INPUT_COUNT; ++i)
        if ((possible[i] = SOAK_INPUTS[i].possible(g) && (!interdiction || Interdiction_Row(SOAK_INPUTS[i]))))
            total += SOAK_INPUTS[i].weight;
    if (total == 0) {
        // Nothing to interdict with: the resume.
        lastKind_ = "computer step";
        lastInput_ = "computer";
        ++inputs_;
        return Run(lastInput_, true);
    }
    int pick = Soak_Pick(random_, total);
    int row = 0;
    for (; row < SOAK_INPUT_COUNT; ++row) {
        if (!possible[row]) continue;
        if (pick < SOAK_INPUTS[row].weight) break;
        pick -= SOAK_INPUTS[row].weight;
    }
    lastKind_ = SOAK_INPUTS[row].name;
    lastInput_ = SOAK_INPUTS[row].make(g, random_);
    ++inputs_;
    if (!Run(lastInput_, true)) return false;

    if (options_.reloadEvery > 0 && inputs_ % options_.reloadEvery == 0) {
        if (options_.checkInvariants) {
            const std::vector<std::string> breaches = Check_Game_Invariants(driver_.game().doc);
            if (!breaches.empty()) {
                error_ = "before saving: " + Joined(breaches);
                return false;
            }
        }
        const std::chrono::nanoseconds inputTime = lastTime_;
        if (!Run("save", true) || !Run("reload", true)) return false;
        lastTime_ = inputTime;
    }
    // A game that is over takes no more inputs, nor one that has had its share: the next one
    // starts.
    const bool shareDone = options_.gameInputs > 0 && inputs_ - gameStart_ >= options_.gameInputs;
    if (options_.oneGame && Scenario_Is_Over(driver_.game())) {
        over_ = true;
        return true;
    }
    if (Scenario_Is_Over(driver_.game()) || shareDone) return Run("end", true) && Start_Game();
    return true;
}

} // namespace gh::test
