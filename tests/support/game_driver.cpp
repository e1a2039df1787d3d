/*
 * Replays a text script against a windowless game and builds a transcript of it. Run_Script feeds
 * each line to Run_Line, which splits and echoes it and hands it to Execute. Pre-game commands set
 * dice, configuration and queued answers; the rest drive the running game through the session's
 * input functions. TranscriptView records each view call, rewriting dialogs, coloured log lines
 * and segment headers as text, and Flush_Calls copies new calls into the transcript, dropping
 * redraws and repeated centring. Input_Done then lets the computer play on and checks answers,
 * questions and the afterInput hook. A script that finishes cleanly ends with a saved-game digest.
 */
#include "support/game_driver.h"

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "ai/drivers/computer_pump.h"
#include "state/game_invariants.h"
#include "board/los_image.h"
#include "board/los_tool_marks.h"
#include "rules/fire/fire_choice.h"
#include "rules/movement/movement_common.h"
#include "session/game_start.h"
#include "session/middle_click_odds.h"
#include "session/player_inputs.h"
#include "session/save_game.h"
#include "session/setup_tree_lines.h"
#include "session/target_info_lines.h"
#include "state/saved_game.h"
#include "state/saved_game_image.h"
#include "support/computer_target_lines.h"
#include "support/los_fixture.h"
#include "support/build_paths.h"

namespace gh::test {
namespace {

namespace fs = std::filesystem;

// Calls that only redraw or rebuild what the screen shows: a transcript leaves them out.
constexpr const char* QUIET_CALLS[] = {
    "Draw_Map",          "Draw_View_Background",     "Display_Hex_Units",      "Hide_Unit_Panel",
    "Show_Unit_Tree",    "Clear_Unit_Tree",          "Update_Command_Buttons", "Hide_Command_Controls",
    "Build_OOB_Tree",    "Refresh_Setup_Tree",       "Fill_Setup_Tree",        "Load_Options",
    "Set_Document_Title", "Show_Next_Segment_Button", "Draw_Turn_Segment_Header",
    "Hide_Next_Segment_Button", "Hide_Computer_Step_Button",
};

// Compares only the call's name, the text before its first colon: "Draw_Map: 3 4" is quiet because
// "Draw_Map" is listed. A call with no colon is compared whole.
bool Quiet(const std::string& call)
{
    const std::string name = call.substr(0, call.find(':'));
    for (const char* quiet : QUIET_CALLS)
        if (name == quiet) return true;
    return false;
}

// Short names of the segments and sides for the transcript.
constexpr const char* SEGMENT_NAMES[] = {
    "Setup A",          "Setup B",           "Reinforcements 1",   "Administrative 1A", "Administrative 1B",
    "Fire 1",           "Movement 1",        "Defensive Fire 1",   "Advancing Fire 1",  "Rout 1A",
    "Rout 1B",          "Advance 1",         "Close Combat 1",     "Reinforcements 2",  "Administrative 2A",
    "Administrative 2B", "Fire 2",           "Movement 2",         "Defensive Fire 2",  "Advancing Fire 2",
    "Rout 2A",          "Rout 2B",           "Advance 2",          "Close Combat 2",
};

// Counts from SEG_SETUP_A, so a segment five past it reads "Fire 1". A value outside the table's
// 24 entries falls back to its number.
std::string Segment_Text(Segment s)
{
    const int i = s.v - SEG_SETUP_A.v;
    if (i >= 0 && i < int(std::size(SEGMENT_NAMES))) return SEGMENT_NAMES[i];
    return "segment " + std::to_string(s.v);
}

// The four sides the transcript names; any other nationality is written as its number.
std::string Side_Text(Nationality side)
{
    if (side == NAT_GERMAN) return "German";
    if (side == NAT_RUSSIAN) return "Russian";
    if (side == NAT_AMERICAN) return "American";
    if (side == NAT_BRITISH) return "British";
    return "side " + std::to_string(side.v);
}

std::string Dialog_Text(ChoiceDialog dialog) { return Choice_Dialog_Name(dialog); }

// Takes a word only when strtol consumes all of it and the value lies in [low, high]. "12x" and ""
// fail, and a number too large for long is clamped by strtol, then rejected by the range check. On
// failure, value is left untouched.
bool Parse_Int(const std::string& word, long low, long high, int& value)
{
    if (word.empty()) return false;
    char* end = nullptr;
    const long v = std::strtol(word.c_str(), &end, 10);
    if (*end != '\0' || v < low || v > high) return false;
    value = int(v);
    return true;
}

// The pieces of a hex with their movement state, one line each: what a golden run of movement
// shows after a step (the counters as the hex contents window lists them, and the factors left).
std::string Factor_Pair(float left, float max)
{
    // %g drops trailing zeros, so 4.5 left of 6 reads "4.5/6" and 3 of 3 reads "3/3".
    char text[40];
    std::snprintf(text, sizeof text, "%g/%g", double(left), double(max));
    return text;
}

// Lists the hex's two unit slot arrays one after the other, then its two vehicle slots. An id that
// is NONE or past the record tables is an empty slot and gives no line. Each unit line shows
// left/max for its four allowances, then the flags that are set.
std::vector<std::string> Hex_Contents_Lines(const CQARVDoc& doc, int x, int y)
{
    std::vector<std::string> lines{"hex (" + std::to_string(x) + ", " + std::to_string(y) + "):"};
    const HexRecord& h = doc.hex(x, y);
    std::vector<uint16_t> stack(std::begin(h.units), std::end(h.units));
    stack.insert(stack.end(), std::begin(h.units2), std::end(h.units2));
    for (uint16_t id : stack) {
        if (id == NONE || id >= UNIT_RECORDS) continue;
        const UnitRecord& u = doc.units[id];
        std::string line = "  unit " + std::to_string(id) + " " + Unit_Display_Name(u) + ": move " +
                           Factor_Pair(u.moveFactorsLeft, u.moveFactorsMax) + " with leader " +
                           Factor_Pair(u.moveWithLeaderLeft, u.moveWithLeaderMax) + " run " +
                           Factor_Pair(u.runLeft, u.runMax) + " rout " + Factor_Pair(u.routLeft, u.routMax);
        if (u.broken) line += " broken";
        if (u.pinned) line += " pinned";
        if (u.tired) line += " tired";
        if (u.assaultMoved) line += " assault-moved";
        if (u.eliminated) line += " eliminated";
        lines.push_back(line);
    }
    for (uint16_t id : {h.afv, h.afv2}) {
        if (id == NONE || id >= AFV_RECORDS) continue;
        const AfvRecord& v = doc.afvs[id];
        std::string line = "  vehicle " + std::to_string(id) + " " + Afv_Display_Name(v) + ": mp " +
                           Factor_Pair(v.mpLeft, v.movementAllowance) + " hull " + std::to_string(v.hullFacing) +
                           " turret " + std::to_string(v.turretFacing);
        if (v.startedForward) line += " started-forward";
        if (v.startedReverse) line += " started-reverse";
        if (v.stopped) line += " stopped";
        if (v.inMotion) line += " in-motion";
        if (v.bogged) line += " bogged";
        if (v.immobilized) line += " immobilized";
        if (v.eliminated) line += " eliminated";
        lines.push_back(line);
    }
    return lines;
}

// Every hex holding pieces placed in the current segment and turn, in map order, one line each:
// its units in slot order (a crew with its gun's facing and whether it is emplaced) and its
// vehicle with hull and turret facing.
std::vector<std::string> Placed_Pieces_Lines(const CQARVDoc& doc)
{
    // Scans rows, then columns, looking only at the first unit slot array and the first vehicle
    // slot of each hex. The turn is narrowed to 16 bits to match the unit's placedTurn.
    std::vector<std::string> lines{"placed:"};
    for (int y = 0; y < MAP_ROWS; ++y)
        for (int x = 0; x < MAP_COLUMNS; ++x) {
            const HexRecord& h = doc.hex(x, y);
            std::string line;
            for (uint16_t id : h.units) {
                if (id == NONE || id >= UNIT_RECORDS) continue;
                const UnitRecord& u = doc.units[id];
                if (u.placedSegment != doc.segment || u.placedTurn != uint16_t(doc.turn)) continue;
                line += " " + std::to_string(id) + " " + Unit_Display_Name(u);
                // The gun is shown only when the ordnance record names this unit as its crew, so a
                // unit that merely refers to a gun is not shown manning it.
                if (u.ordnance < ORDNANCE_RECORDS && doc.ordnance[u.ordnance].crew == id) {
                    const OrdnanceRecord& gun = doc.ordnance[u.ordnance];
                    line += " (gun " + std::to_string(u.ordnance) + " facing " + std::to_string(gun.facing) +
                            (gun.emplaced ? " emplaced)" : ")");
                }
                line += ";";
            }
            if (h.afv < AFV_RECORDS) {
                const AfvRecord& v = doc.afvs[h.afv];
                if (v.placedSegment == doc.segment && v.placedTurn == doc.turn)
                    line += " vehicle " + std::to_string(h.afv) + " " + Afv_Display_Name(v) + " hull " +
                            std::to_string(v.hullFacing) + " turret " + std::to_string(v.turretFacing) + ";";
            }
            // A hex with nothing placed this segment gives no line.
            if (!line.empty()) lines.push_back("  (" + std::to_string(x) + ", " + std::to_string(y) + "):" + line);
        }
    return lines;
}

} // namespace

// --- the transcript view

void TranscriptView::Log_Write_Color(const std::string& line, LogColour colour)
{
    // Records the call through RecordingView, then overwrites the last recorded call with the
    // colour and the text, e.g. "Log_Write_Color(255,0,0): Hit".
    RecordingView::Log_Write_Color(line, colour);
    char rgb[32];
    std::snprintf(rgb, sizeof rgb, "Log_Write_Color(%d,%d,%d): ", colour.r, colour.g, colour.b);
    calls.back() = rgb + line;
}

bool TranscriptView::Ask_Yes_No(const std::string& question)
{
    // With no scripted answer queued, the answerYesNo callback, when set, supplies one, and
    // givenAnswers notes it. Only the first question left with no answer at all is kept in
    // unanswered, which makes Input_Done fail the line.
    if (yesNoAnswers.empty() && answerYesNo) {
        yesNoAnswers.push_back(answerYesNo());
        givenAnswers.push_back(yesNoAnswers.back() ? "yes" : "no");
    }
    if (yesNoAnswers.empty() && unanswered.empty()) unanswered = question;
    // RecordingView gives the answer, and the recorded call gets " -> Yes" or " -> No" appended.
    const bool answer = RecordingView::Ask_Yes_No(question);
    calls.back() += answer ? " -> Yes" : " -> No";
    return answer;
}

int TranscriptView::Ask_Choice(ChoiceDialog dialog, const std::vector<ChoiceButton>& buttons)
{
    // Works as for yes/no questions: the answerChoice callback fills an empty queue, with NONE
    // noted as "cancel", and a choice with neither answer is remembered by its dialog's name.
    if (choiceAnswers.empty() && answerChoice) {
        const int given = answerChoice(buttons);
        choiceAnswers.push_back(given);
        givenAnswers.push_back(given == NONE ? "cancel" : std::to_string(given));
    }
    if (choiceAnswers.empty() && unanswered.empty()) unanswered = "choice " + Dialog_Text(dialog);
    const int answer = RecordingView::Ask_Choice(dialog, buttons);
    // The offered buttons by id; a disabled one in brackets.
    std::string line = "Ask_Choice: " + Dialog_Text(dialog) + " [";
    // For example, buttons 1, 2 (disabled) and 3, answered with 1, read "Ask_Choice: <dialog> [1
    // (2) 3] -> 1".
    for (size_t i = 0; i < buttons.size(); ++i) {
        const std::string id = std::to_string(buttons[i].id);
        line += (i ? " " : "") + (buttons[i].enabled ? id : "(" + id + ")");
    }
    line += "] -> " + (answer == NONE ? std::string("cancel") : std::to_string(answer));
    calls.back() = line;
    return answer;
}

// A change of turn, segment or acting side is a line of its own; the same header drawn again
// is a redraw.
void TranscriptView::Draw_Turn_Segment_Header(Nationality side, Segment segment)
{
    // onSegmentHeader runs on every draw, repeated or not. The turn shown is doc->turn + 1, or 0
    // with no document.
    RecordingView::Draw_Turn_Segment_Header(side, segment);
    if (onSegmentHeader) onSegmentHeader(segment);
    const std::string line = "== Turn " + std::to_string(doc ? doc->turn + 1 : 0) + ", " + Segment_Text(segment) +
                             ", " + Side_Text(side) + " acting";
    // A repeat leaves the recorded call as RecordingView wrote it, for Flush_Calls to judge by
    // QUIET_CALLS, which lists Draw_Turn_Segment_Header. A new header is rewritten to the "==
    // Turn" line, which is never quiet.
    if (line == segmentShown) return;
    segmentShown = line;
    calls.back() = line;
}

// Hashes the saved game's bytes into 16 hex digits, after the stored scenario path has been
// replaced by its file name.
std::string Saved_Game_Digest(const CQARVDoc& doc)
{
    std::vector<uint8_t> bytes = Saved_Game_Bytes(doc);
    // The scenario's file is saved with its full path, which names the build folder: the digest
    // takes its file name alone, so that every checkout gives the same digest.
    size_t at = sizeof(int16_t);
    // Finds the scenario record's offset in the bytes: one int16_t, plus the size of each block
    // Saved_Blocks lists before the scenario record.
    for (const SavedBlock<const uint8_t>& block : Saved_Blocks(doc)) {
        if (block.data == reinterpret_cast<const uint8_t*>(&doc.scenario)) break;
        at += block.size;
    }
    // The absolute position of scenarioFile within the bytes, and the field's full fixed size.
    const size_t field = at + offsetof(ScenarioRecord, scenarioFile);
    const size_t size = sizeof doc.scenario.scenarioFile;
    // strnlen stops at the field's end when the path fills it with no terminator.
    const std::string path(doc.scenario.scenarioFile, strnlen(doc.scenario.scenarioFile, size));
    // Keeps what follows the last slash or backslash, so "/build/x/Scenarios/a.scn" becomes
    // "a.scn"; a bare name is kept whole.
    const std::string name = path.substr(path.find_last_of("/\\") == std::string::npos ? 0 : path.find_last_of("/\\") + 1);
    // The whole field is zeroed before the name goes in, so nothing of the longer path survives
    // after the name. The name always fits, since it was cut from the field.
    std::fill(bytes.begin() + long(field), bytes.begin() + long(field + size), uint8_t(0));
    std::copy(name.begin(), name.end(), bytes.begin() + long(field));

    // Each byte is xored into a 64-bit value, which is then multiplied by a fixed odd constant, so
    // a change in any byte, or in their order, almost always changes the digest.
    uint64_t hash = 0xcbf29ce484222325ull;
    for (uint8_t byte : bytes) {
        hash ^= byte;
        hash *= 0x100000001b3ull;
    }
    char text[24];
    // Printed as exactly 16 lowercase hex digits, with leading zeros.
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

// Splits a script line on spaces, tabs and carriage returns. An unquoted '#' ends the line, so
// "click 3 4 # x" gives click, 3 and 4. A double-quoted run is one word with its spaces and '#'
// kept. Empty quotes give an empty word, and a quote left open runs to the end of the line.
std::vector<std::string> Script_Words(const std::string& line)
{
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == '#') break;
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        std::string word;
        if (c == '"') {
            const size_t close = line.find('"', i + 1);
            const size_t end = close == std::string::npos ? line.size() : close;
            word = line.substr(i + 1, end - i - 1);
            // Resumes just after the closing quote, so text right after it, as in "a"b, starts a
            // new word.
            i = end + 1;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '#')
                word += line[i++];
        }
        words.push_back(word);
    }
    return words;
}

// --- the driver

GameDriver::GameDriver(std::string scriptDir)
    : scenariosDir(std::string(GRIMHOLLOW_RUNTIME_DIR) + "/Scenarios"), scriptDir_(std::move(scriptDir))
{
    // Every driver starts from dice state 0, so a script with no dice command still rolls the same
    // numbers on each run.
    dice_.set_state(0);
    Fresh_Game();
}

GameDriver::~GameDriver() = default;

void GameDriver::Fresh_Game()
{
    // The old game is destroyed first, before the document and image it was built over are
    // replaced. view_ and dice_ are kept, so the dice go on across games.
    game_.reset();
    doc_ = std::make_unique<CQARVDoc>();
    doc_->OnNewDocument();
    los_ = std::make_unique<LosImage>();
    game_ = std::make_unique<Game>(*doc_, view_, dice_, *los_);
    // The view is pointed at the new document, whose turn the segment header lines read.
    view_.doc = doc_.get();
    lastCentring_.clear();
}

std::string GameDriver::Path_Of(const std::string& name) const
{
    // Absolute names stand as they are; relative ones are taken from the script's folder, not the
    // working directory.
    if (fs::path(name).is_absolute()) return name;
    return (fs::path(scriptDir_) / name).string();
}

std::string GameDriver::transcript_text() const
{
    std::string text;
    for (const std::string& line : transcript_) text += line + "\n";
    return text;
}

bool GameDriver::Fail(int lineNumber, const std::string& text)
{
    // Keeps only the latest error, prefixed with its line number. Returning false lets callers
    // write return Fail(...).
    error_ = "line " + std::to_string(lineNumber) + ": " + text;
    return false;
}

// The calls made since the last flush, into the transcript.
void GameDriver::Flush_Calls()
{
    // flushed_ persists between flushes, so each recorded call reaches the transcript at most
    // once, in the order made.
    for (; flushed_ < view_.calls.size(); ++flushed_) {
        const std::string& call = view_.calls[flushed_];
        if (Quiet(call)) continue;
        // Only centring moves the map of a game without a window: centring again on the hex the
        // map was last centred on moves nothing the player would notice.
        if (call.starts_with("Center_Map_On_Hex:")) {
            // Only text equal to the last centring is dropped: centring on A, then B, then A again
            // shows all three.
            if (call == lastCentring_) continue;
            lastCentring_ = call;
        }
        transcript_.push_back(call);
    }
}

// The order of steps matters. A NotBuilt input under skipNotBuilt removes the echo line Run_Line
// pushed. An Ignored input flushes and notes its reason without pumping or checking answers, so
// queued answers stay for a later input. A Done input lets the computer play before the flush, so
// the computer's calls follow the input's.
bool GameDriver::Input_Done(int lineNumber, const std::string& why, int outcome)
{
    if (outcome == int(InputOutcome::NotBuilt) && skipNotBuilt) {
        // Nothing of the game was touched: the input is left out as if never made.
        transcript_.pop_back();
        skippedNotBuilt = true;
        return true;
    }
    if (outcome == int(InputOutcome::Ignored)) {
        Flush_Calls();
        transcript_.push_back("Ignored: " + why);
        return true;
    }
    // What the computer goes on with after the input, as the window's timer would run it.
    if (outcome == int(InputOutcome::Done) && !Pump(lineNumber, computerStepCap, false)) return false;
    Flush_Calls();
    // These failures come after the flush, so the transcript shows the calls that led to them.
    if (outcome == int(InputOutcome::NotBuilt)) return Fail(lineNumber, "not built yet: " + why);
    if (outcome == int(InputOutcome::Refused)) return Fail(lineNumber, why);
    // A question met with no answer, or an answer left unused, fails the line. Leftover answers
    // are blamed on the first 'answer' line still pending.
    if (!view_.unanswered.empty())
        return Fail(lineNumber, "question asked with no answer given: " + view_.unanswered);
    if (!view_.yesNoAnswers.empty() || !view_.choiceAnswers.empty())
        return Fail(pendingAnswerLines_.empty() ? lineNumber : pendingAnswerLines_.front(),
                    "answer given but no question was asked");
    // Pending answer lines are forgotten only once an input has used its answers cleanly.
    pendingAnswerLines_.clear();
    if (afterInput) {
        const std::string breach = afterInput(*game_);
        if (!breach.empty()) return Fail(lineNumber, breach);
    }
    return true;
}

bool GameDriver::Pump(int lineNumber, int cap, bool pressResume)
{
    // The captureless afterStep lambda reaches the driver through Context, passed as void*. It
    // runs afterInput after each computer step and returns false once a breach is found.
    struct Context {
        GameDriver* driver;
        std::string breach;
    } context{this, {}};
    auto afterStep = [](Game& game, void* c) {
        auto* ctx = static_cast<Context*>(c);
        if (ctx->driver->afterInput) ctx->breach = ctx->driver->afterInput(game);
        return ctx->breach.empty();
    };
    const PumpResult pumped = Pump_Computer(*game_, cap, pressResume, afterStep, &context);
    // A breach is reported ahead of the step limit. Both flush first, so the transcript holds the
    // steps that were taken.
    if (!context.breach.empty()) {
        Flush_Calls();
        return Fail(lineNumber, context.breach);
    }
    if (!pumped.finished) {
        Flush_Calls();
        return Fail(lineNumber, "the computer was still playing after " + std::to_string(pumped.steps) + " steps");
    }
    return true;
}

bool GameDriver::Run_Line(const std::string& line, int lineNumber)
{
    const std::vector<std::string> words = Script_Words(line);
    // Blank and comment-only lines leave no trace in the transcript and never fail.
    if (words.empty()) return true;
    std::string echo = ">";
    // The echo re-quotes words that hold spaces, so scenario "Ice on X" echoes as > scenario "Ice
    // on X", and runs of spaces between words collapse to one.
    for (const std::string& w : words) echo += w.find(' ') == std::string::npos ? " " + w : " \"" + w + "\"";
    transcript_.push_back(echo);
    return Execute(words, lineNumber);
}

bool GameDriver::Execute(const std::vector<std::string>& words, int lineNumber)
{
    // Commands up to 'answer' work without a game. From 'click' on, each needs a running game, and
    // most report through Input_Done.
    const std::string& command = words[0];
    const size_t args = words.size() - 1;
    // need demands exactly n arguments and records the error itself. hex parses two integers
    // within ±100000 and leaves the map bounds to the game's own input handling.
    auto need = [&](size_t n) {
        if (args == n) return true;
        Fail(lineNumber, "'" + command + "' takes " + std::to_string(n) + " argument" + (n == 1 ? "" : "s"));
        return false;
    };
    auto hex = [&](int& x, int& y) {
        if (!need(2)) return false;
        if (!Parse_Int(words[1], -100000, 100000, x) || !Parse_Int(words[2], -100000, 100000, y))
            return Fail(lineNumber, "hex coordinates must be numbers");
        return true;
    };
    auto running = [&] {
        if (started()) return true;
        return Fail(lineNumber, "no game is running (start one with 'scenario' or 'load')");
    };
    auto result = [&](const InputResult& r) { return Input_Done(lineNumber, r.why, int(r.outcome)); };

    // The dice state may be set at any point, before or during a game, and adds no transcript
    // line.
    if (command == "dice") {
        int state = 0;
        if (!need(1)) return false;
        if (!Parse_Int(words[1], 0, 65535, state)) return Fail(lineNumber, "the dice state is 0..65535");
        dice_.set_state(uint16_t(state));
        return true;
    }
    if (command == "config") {
        if (started()) return Fail(lineNumber, "'config' comes before the game starts");
        // Each word is key=value. fog, path and los store a value even when it is not one of their
        // words, but then fail the line. difficulty, radioless, randomVisibility and
        // endWhenEliminated must parse as numbers in range; otherwise they fall through to the
        // unknown-configuration error.
        for (size_t i = 1; i < words.size(); ++i) {
            const size_t eq = words[i].find('=');
            const std::string key = words[i].substr(0, eq);
            const std::string value = eq == std::string::npos ? "" : words[i].substr(eq + 1);
            int n = 0;
            auto controller = [&](Controller& c) {
                if (value == "human") c = CTRL_HUMAN;
                else if (value == "computer") c = CTRL_COMPUTER;
                else return false;
                return true;
            };
            bool ok = true;
            if (key == "sideA") ok = controller(config_.controllerA);
            else if (key == "sideB") ok = controller(config_.controllerB);
            else if (key == "fog") {
                ok = value == "on" || value == "off";
                config_.fogOfWar = value == "off" ? FOW_OFF : FOW_ON;
            } else if (key == "difficulty" && Parse_Int(value, 0, 3, n)) config_.difficulty = Difficulty_Of_Level(n);
            else if (key == "path") {
                ok = value == "low" || value == "medium" || value == "high";
                config_.pathQuality = value == "low" ? PATH_LOW : value == "medium" ? PATH_MEDIUM : PATH_HIGH;
            } else if (key == "los") {
                ok = value == "fine" || value == "quick";
                config_.losQuality = value == "quick" ? LOS_QUICK : LOS_FINE;
            } else if (key == "radioless" && Parse_Int(value, 0, 1, n)) config_.radiolessRule = n;
            else if (key == "randomVisibility" && Parse_Int(value, 0, 1, n)) config_.randomVisibility = n;
            else if (key == "endWhenEliminated" && Parse_Int(value, 0, 1, n)) config_.endWhenSideEliminated = n;
            else ok = false;
            if (!ok) return Fail(lineNumber, "unknown configuration '" + words[i] + "'");
        }
        // A configuration given here is queued at 'scenario' as the view's configuration answer.
        // Without 'config', nothing is queued.
        configGiven_ = true;
        return true;
    }
    if (command == "scenario") {
        if (!need(1)) return false;
        if (started()) return Fail(lineNumber, "a game is already running");
        const std::string& name = words[1];
        // A name with a slash, or one ending in .scn, is a path from the script's folder. Any
        // other name is a shipped scenario, so Ice means scenariosDir/Ice.scn.
        const bool isPath = name.find('/') != std::string::npos ||
                            (name.size() > 4 && name.compare(name.size() - 4, 4, ".scn") == 0);
        const std::string path = isPath ? Path_Of(name) : scenariosDir + "/" + name + ".scn";
        if (!fs::exists(path)) return Fail(lineNumber, "no scenario file " + path);
        if (configGiven_) view_.configurationAnswers.push_back(config_);
        lastCentring_.clear();  // the game starts where its record puts the map
        const SessionStart start = Start_New_Game(*game_, path, Game_Sprite_Sheet());
        Flush_Calls();
        if (start != SessionStart::Started) return Fail(lineNumber, "the scenario did not start");
        // A started game goes through Input_Done as a finished input, so a computer side can play
        // on and the afterInput check runs.
        return Input_Done(lineNumber, "", int(InputOutcome::Done));
    }
    if (command == "load") {
        if (!need(1)) return false;
        if (started()) return Fail(lineNumber, "a game is already running");
        lastCentring_.clear();  // the game starts where its record puts the map
        const SessionStart start = Start_Saved_Game(*game_, Path_Of(words[1]), Game_Sprite_Sheet());
        Flush_Calls();
        if (start != SessionStart::Started) return Fail(lineNumber, "the saved game did not start");
        return Input_Done(lineNumber, "", int(InputOutcome::Done));
    }
    if (command == "answer") {
        if (!need(1)) return false;
        const std::string& a = words[1];
        int n = 0;
        // Answers are queued before the input whose question they answer. The line is kept to be
        // blamed if no question is asked.
        if (a == "yes" || a == "no") view_.yesNoAnswers.push_back(a == "yes");
        else if (a == "cancel") view_.choiceAnswers.push_back(NONE);
        else if (Parse_Int(a, 0, 65535, n)) view_.choiceAnswers.push_back(n);
        else return Fail(lineNumber, "an answer is yes, no, cancel or a button number");
        pendingAnswerLines_.push_back(lineNumber);
        return true;
    }

    // --- the inputs of a running game
    if (!running()) return false;
    // Each game input starts with no unanswered question, no noted callback answers and no skip
    // flag, so Input_Done judges only this input.
    view_.unanswered.clear();
    view_.givenAnswers.clear();
    skippedNotBuilt = false;
    int x = 0, y = 0;
    if (command == "click" || command == "select") {
        if (!hex(x, y)) return false;
        return result(Input_Left_Click(*game_, x, y));
    }
    if (command == "rclick") {
        if (!hex(x, y)) return false;
        return result(Input_Right_Click(*game_, x, y));
    }
    if (command == "lines") {
        if (args == 0) return Fail(lineNumber, "'lines' takes one item code or more");
        std::vector<int32_t> codes;
        // Every code is checked as a number from 0 to 65535 before any is chosen, so one bad code
        // fails the line without touching the game.
        for (size_t i = 1; i < words.size(); ++i) {
            int code = 0;
            if (!Parse_Int(words[i], 0, 65535, code)) return Fail(lineNumber, "an item code is a number");
            codes.push_back(code);
        }
        return result(Input_Choose_Tree_Lines(*game_, codes));
    }
    if (command == "button") {
        if (!need(1)) return false;
        const CommandButtonRow* row = Find_Command_Button(words[1]);
        if (!row) return Fail(lineNumber, "no command button '" + words[1] + "'");
        return result(Input_Command_Button(*game_, row->button));
    }
    if (command == "key") {
        if (!need(1)) return false;
        // "space" gives ' ' and a single character gives itself; anything else, an empty word
        // included, maps to 0 and fails.
        const char key = words[1] == "space" ? ' ' : words[1].size() == 1 ? words[1][0] : 0;
        if (!key) return Fail(lineNumber, "a key is one letter or 'space'");
        return result(Input_Key(*game_, key));
    }
    if (command == "next") {
        int times = 1;
        if (args > 1 || (args == 1 && !Parse_Int(words[1], 1, 100000, times)))
            return Fail(lineNumber, "'next' takes an optional count");
        // "next 3" presses Next Segment three times, each through Input_Done, stopping at the
        // first failure.
        for (int i = 0; i < times; ++i)
            if (!result(Input_Command_Button(*game_, CommandButton::NextSegment))) return false;
        return true;
    }
    if (command == "computer") {
        if (!need(0)) return false;
        return result(Input_Command_Button(*game_, CommandButton::ComputerStep));
    }
    if (command == "pump") {
        int cap = computerStepCap;
        // Unlike the pump after an input, 'pump' presses resume and may raise the step limit as
        // high as ten million.
        if (args > 1 || (args == 1 && !Parse_Int(words[1], 1, 10000000, cap)))
            return Fail(lineNumber, "'pump' takes an optional step limit");
        if (!Pump(lineNumber, cap, true)) return false;
        return Input_Done(lineNumber, "", int(InputOutcome::Done));
    }
    if (command == "option") {
        if (!need(2)) return false;
        if (words[1] != "fireInterruption" || (words[2] != "on" && words[2] != "off"))
            return Fail(lineNumber, "'option' takes fireInterruption on|off");
        // The option changes only the interface state; it adds no transcript line and runs no
        // computer steps.
        game_->ui.optFireInterruption = words[2] == "on";
        return true;
    }
    if (command == "side") {
        if (!need(2)) return false;
        const std::string& side = words[1];
        const std::string& who = words[2];
        if ((side != "A" && side != "B") || (who != "human" && who != "computer"))
            return Fail(lineNumber, "'side' takes A or B and human or computer");
        (side == "A" ? doc_->controllerA : doc_->controllerB) = who == "human" ? CTRL_HUMAN : CTRL_COMPUTER;
        // The change of controller goes through Input_Done, so a side handed to the computer plays
        // on at once.
        return Input_Done(lineNumber, "", int(InputOutcome::Done));
    }
    if (command == "save") {
        if (words.size() > 2) return Fail(lineNumber, "'save' takes at most a file name");
        // The bytes are kept in memory for 'reload'. A file name, when given, also has them
        // written beside the script.
        saved_ = Store_Saved_Game(*game_);
        if (words.size() == 2) {
            // A copy on disk, to open the game at this point in the window.
            std::ofstream out(Path_Of(words[1]), std::ios::binary);
            out.write(reinterpret_cast<const char*>(saved_.data()), std::streamsize(saved_.size()));
            if (!out) return Fail(lineNumber, "cannot write " + words[1]);
        }
        return Input_Done(lineNumber, "", int(InputOutcome::Done));
    }
    if (command == "reload") {
        if (!need(0)) return false;
        if (saved_.empty()) return Fail(lineNumber, "nothing saved to reload");
        // Start_Saved_Game takes a path, so the kept bytes go to a temporary file named with the
        // process id. It is removed right after the start, whether or not the game started.
        const fs::path file = fs::temp_directory_path() /
                              ("grimhollow_replay_" + std::to_string(getpid()) + ".sav");
        {
            std::ofstream out(file, std::ios::binary);
            out.write(reinterpret_cast<const char*>(saved_.data()), std::streamsize(saved_.size()));
        }
        // The interface options outlive the fresh game, but its running flag and any pending
        // computer continuation do not.
        const InterfaceState options = game_->ui;
        Fresh_Game();
        // The display options are the player's, not the saved game's: they carry over.
        game_->ui = options;
        game_->ui.gameRunning = false;
        game_->ui.pendingContinuation = ComputerContinuation::None;
        lastCentring_.clear();  // the game starts where its record puts the map
        const SessionStart start = Start_Saved_Game(*game_, file.string(), Game_Sprite_Sheet());
        fs::remove(file);
        Flush_Calls();
        if (start != SessionStart::Started) return Fail(lineNumber, "the saved game did not start again");
        return Input_Done(lineNumber, "", int(InputOutcome::Done));
    }
    if (command == "end") {
        // Game > End Scenario: the game goes, the display options stay, and the next game is
        // configured and started afresh (the dice go on as they are).
        if (!need(0)) return false;
        // Unlike 'reload', this resets the configuration and the queued configuration answers and
        // puts the selection display back to hidden. segmentShown is cleared so that the next
        // game's first header is written out.
        const InterfaceState options = game_->ui;
        Fresh_Game();
        game_->ui = options;
        game_->ui.gameRunning = false;
        game_->ui.selectionShown = false;
        game_->ui.selectionPanelUp = false;
        game_->ui.selectionControlsDown = true;
        config_ = PlayerConfiguration();
        configGiven_ = false;
        view_.configurationAnswers.clear();
        view_.segmentShown.clear();
        return true;
    }
    if (command == "tree") {
        if (!need(0)) return false;
        // Setup tree lines are indented by their parent: none at the top level (parent below 0),
        // two spaces under parent 0, and four deeper. Otherwise the unit tree's choosable codes go
        // on one line.
        if (Setup_Tree_In_Use(*game_)) {
            for (const SetupTreeLine& line : Setup_Tree_Lines(*doc_))
                transcript_.push_back(std::string(line.parent < 0 ? "" : line.parent == 0 ? "  " : "    ") +
                                      std::to_string(line.code) + " " + line.text);
        } else {
            std::string codes = "unit tree:";
            for (int32_t code : Choosable_Tree_Codes(*game_)) codes += " " + std::to_string(code);
            transcript_.push_back(codes);
        }
        return true;
    }
    if (command == "area") {
        if (!need(0)) return false;
        std::string line = "area:";
        // Lists every hex whose work record allows a move, row by row, with its cost, e.g. "area:
        // (3, 4) 1 (4, 4) 2.5".
        for (int y = 0; y < MAP_ROWS; ++y)
            for (int x = 0; x < MAP_COLUMNS; ++x)
                if (doc_->work(x, y).legalMove) {
                    char cell[48];
                    std::snprintf(cell, sizeof cell, " (%d, %d) %g", x, y, double(doc_->work(x, y).moveCost));
                    line += cell;
                }
        transcript_.push_back(line);
        return true;
    }
    if (command == "mclick") {
        // The middle click: the odds of the selection against the hex, as the target information
        // window shows them; the release of the right button then clears them.
        if (!hex(x, y)) return false;
        // The hex goes into ui.targetHex before the odds are asked for. The window's texts are
        // read before Clear_Middle_Click_Odds, which stands for the right button's release.
        game_->ui.targetHex = {x, y};
        const bool shown = Middle_Click_Odds(*game_, false, false);
        Flush_Calls();
        if (!shown) {
            transcript_.push_back("Target information window: not shown");
            return true;
        }
        transcript_.push_back("Target information window:");
        for (const TargetInfoText& t : Target_Info_Picture(*game_).texts)
            transcript_.push_back("  (" + std::to_string(t.x) + ", " + std::to_string(t.y) + ") " + t.text);
        Clear_Middle_Click_Odds(*game_);
        return true;
    }
    if (command == "hex") {
        if (!hex(x, y)) return false;
        // Unlike the click inputs, 'hex' checks the bounds itself before Hex_Contents_Lines reads
        // the hex record.
        if (x < 0 || x >= MAP_COLUMNS || y < 0 || y >= MAP_ROWS)
            return Fail(lineNumber, "hex (" + words[1] + ", " + words[2] + ") is off the map");
        for (const std::string& line : Hex_Contents_Lines(*doc_, x, y)) transcript_.push_back(line);
        return true;
    }
    if (command == "targets") {
        if (!need(0)) return false;
        for (const std::string& line : Computer_Target_Search_Lines(*game_)) transcript_.push_back(line);
        return true;
    }
    if (command == "placed") {
        if (!need(0)) return false;
        for (const std::string& line : Placed_Pieces_Lines(*doc_)) transcript_.push_back(line);
        return true;
    }
    if (command == "critical") {
        if (!need(0)) return false;
        transcript_.push_back("Critical hit: " + std::to_string(doc_->criticalHit));
        return true;
    }
    if (command == "records") {
        if (!need(0)) return false;
        auto piece = [](int32_t isVehicle, int16_t number) {
            return std::string(isVehicle ? "vehicle " : "unit ") + std::to_string(number);
        };
        // Records whose firer is NONE are unused. When none is used, a single "none" line appears.
        size_t before = transcript_.size();
        for (const FireRecord& r : doc_->fireRecords)
            if (r.firer != NONE)
                transcript_.push_back("Fire record: " + piece(r.firerIsAfv, r.firer) + " at " + piece(r.targetIsAfv, r.target));
        if (transcript_.size() == before) transcript_.push_back("Fire records: none");
        return true;
    }
    if (command == "check") {
        if (!need(0)) return false;
        // Breaches are counted even when there are none, so a clean game writes "Invariants: 0
        // breaches".
        const std::vector<std::string> breaches = Check_Game_Invariants(*doc_);
        transcript_.push_back("Invariants: " + std::to_string(breaches.size()) + " breaches");
        for (const std::string& breach : breaches) transcript_.push_back("  " + breach);
        return true;
    }
    if (command == "digest") {
        if (!need(0)) return false;
        // The tool marks are settled before hashing, as Finish does.
        Settle_LOS_Tool_Marks(*game_);
        transcript_.push_back("Saved game digest: " + Saved_Game_Digest(*doc_));
        return true;
    }
    // Any other word fails the line without running anything.
    return Fail(lineNumber, "unknown command '" + command + "'");
}

bool GameDriver::Run_Script(const std::string& text)
{
    // Lines are numbered from 1, and the script stops at the first line that fails. Answers still
    // queued at the end fail at the first pending answer line, or else at the last line. Only a
    // clean run reaches Finish.
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line))
        if (!Run_Line(line, ++number)) return false;
    if (!view_.yesNoAnswers.empty() || !view_.choiceAnswers.empty())
        return Fail(pendingAnswerLines_.empty() ? number : pendingAnswerLines_.front(),
                    "answer given but no question was asked");
    Finish();
    return true;
}

void GameDriver::Finish()
{
    // With no game running there is nothing to digest, and the transcript ends with the last
    // command.
    if (!started()) return;
    Settle_LOS_Tool_Marks(*game_);
    transcript_.push_back("Saved game digest: " + Saved_Game_Digest(*doc_));
}

} // namespace gh::test
