#pragma once
// The headless game driver: plays a script of player inputs against a scenario or a saved game
// with no window, and writes down everything the rules said to the player. The golden runs of
// tests/regression, the grimhollow-replay program and the random-play soak all play through it.
//
// A script is one command a line; '#' starts a comment, a text with spaces goes in double
// quotes. Before the game starts:
//   dice N                      the dice generator's state (0..65535); may also come later
//   config KEY=VALUE ...        the player configuration the new game confirms:
//                               sideA=human|computer sideB=human|computer fog=on|off
//                               difficulty=0..3 path=low|medium|high los=fine|quick
//                               radioless=0|1 randomVisibility=0|1 endWhenEliminated=0|1
//   scenario "NAME"             a new game of Scenarios/NAME.scn (a name with a '/' or ending in
//                               .scn is a file path, relative to the script)
//   load "FILE"                 a saved game, relative to the script
// Then the inputs, each at the level the rules see it:
//   click X Y                   a left click on hex (X, Y): placement, then selection
//   lines CODE ...              choose tree lines by their item codes (unit 0..499, 2000+weapon,
//                               3000+gun, 5000..8099 vehicle; set-up tree in placement segments)
//   rclick X Y                  a right click on hex (X, Y)
//   button NAME                 a command button of the unit panel (see session/command_buttons)
//   key K                       the key of a command button (a letter, or "space")
//   next [N]                    the next-segment button, N times (default 1)
//   computer                    the computer-step button
//   pump [N]                    lets the computer play until the human must act, pressing the
//                               computer-step button whenever it waits for it (at most N steps,
//                               default computerStepCap; more is an error)
//   side A|B human|computer     gives a side to the human or to the computer from now on
//   option fireInterruption on|off  the display option: the computer's shots wait for the
//                               computer-step button (on) or follow half a second apart (off)
//   answer yes|no|cancel|N      the answer to the next question asked (given before the input
//                               that asks it; Yes/No questions take yes or no, choices a number)
//   save ["FILE"]               saves the game into memory (as Ctrl+S: the selection is cleared),
//                               and into FILE (relative to the script) when one is named
//   reload                      starts the saved game in a fresh game (the dice go on as they are)
//   end                         ends the game (Game > End Scenario); config, scenario or load
//                               may then start the next one
//   digest                      writes the digest of the saved-game bytes now
//   check                       writes every breach of the game invariants now
//   placed                      writes every hex holding pieces placed in the current segment
//                               and turn, with those pieces (a gun's facing, a vehicle's facings)
//   area                        writes the hexes the move area overlay marks, each with its cost
//   mclick X Y                  a middle click on hex (X, Y): writes the target information
//                               window's lines (or that it is not shown), then lets go
//   hex X Y                     writes the units and vehicles of hex (X, Y) with their movement
//                               factors left and their state (broken, pinned, tired, bogged...)
//   tree                        writes the lines of the tree the player works with now (the
//                               set-up tree in placement segments, else the unit tree's codes)
//   critical                    writes the critical hit that the last shot left standing
//   records                     writes the fire records of the Movement segment (who fired at
//                               whom in the hex just entered), or that there are none
//   targets                     runs the target searches of every weapon of the computer's side
//                               as the game stands, and writes each one's hex, order and arc
//                               change (support/computer_target_lines)
// At the end the driver writes the digest of the saved-game bytes.
//
// After every input the driver runs what the computer goes on with by itself (the next segments
// of a chain of computer segments, the next shot after a pause), as the window's timer does;
// an input made while the computer plays is written "Ignored: the computer is playing".
//
// Output: each input echoed as "> input", then, in order, every call the rules made of the
// screen that a player notices (log lines with their colour, message boxes, questions with the
// answer given, sounds, pauses, animations, windows), a line at each change of turn (as the players count
// it: the set-up comes before turn 1), segment or acting side, and the digest. Redraws are left out. A line the driver cannot carry out (a hex off
// the map, a tree line that is not there, a routine still to come, a question without an answer)
// stops the run with an error naming the script's line.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/player_configuration.h"
#include "state/document.h"
#include "support/recording_view.h"

namespace gh::test {

// The recording view with the details a transcript needs: the colour of a log line, the
// answer given to a question, and whether a question went unanswered.
class TranscriptView : public RecordingView {
public:
    void Log_Write_Color(const std::string& line, LogColour colour) override;
    bool Ask_Yes_No(const std::string& question) override;
    int Ask_Choice(ChoiceDialog dialog, const std::vector<ChoiceButton>& buttons) override;

    void Draw_Turn_Segment_Header(Nationality side, Segment segment) override;

    std::string unanswered;    // the first question asked with no answer scripted
    // When set, a question with no answer scripted is answered by these (the random player),
    // and each answer so given is kept, as its script word, in givenAnswers.
    std::function<bool()> answerYesNo;
    std::function<int(const std::vector<ChoiceButton>& buttons)> answerChoice;
    std::vector<std::string> givenAnswers;
    const CQARVDoc* doc = nullptr;  // the game whose turn the segment lines show
    // Told of every segment the game enters, as its header is drawn (the benchmarks time the
    // segments by it).
    std::function<void(Segment)> onSegmentHeader;
    std::string segmentShown;  // the last turn, segment and side written
};

// FNV-1a over the saved-game bytes of the record, as 16 hex digits.
std::string Saved_Game_Digest(const CQARVDoc& doc);

class GameDriver {
public:
    // scriptDir: where relative file names of the script are found.
    explicit GameDriver(std::string scriptDir = ".");
    ~GameDriver();

    // Runs one line of a script (numbered for errors); false on an error (see error()).
    bool Run_Line(const std::string& line, int lineNumber);
    // Runs a whole script; stops at the first error. Writes the final digest when all went well.
    bool Run_Script(const std::string& text);
    // The digest line that ends a transcript.
    void Finish();

    const std::vector<std::string>& transcript() const { return transcript_; }
    std::string transcript_text() const;
    const std::string& error() const { return error_; }

    bool started() const { return game_ && game_->ui.gameRunning; }
    Game& game() { return *game_; }
    TranscriptView& view() { return view_; }
    Dice& dice() { return dice_; }

    // Called after every input (the soak checks the invariants here); a non-empty answer is an
    // error at that input's line.
    std::function<std::string(Game&)> afterInput;
    // When set, an input whose routine is still to come is left out of the transcript and is no
    // error (the random player tries inputs whatever is built); skippedNotBuilt tells it so.
    bool skipNotBuilt = false;
    bool skippedNotBuilt = false;
    // The most computer steps one input may set going before the run fails: a computer that
    // never finishes is a fault.
    int computerStepCap = 20000;
    // The directory of the shipped scenarios.
    std::string scenariosDir;

private:
    bool Fail(int lineNumber, const std::string& text);
    bool Execute(const std::vector<std::string>& words, int lineNumber);
    bool Input_Done(int lineNumber, const std::string& why, int outcome);
    // Runs what the computer has left to do (pressing the resume too with pressResume); an
    // error when it is still playing after cap steps or an invariant breaks on the way.
    bool Pump(int lineNumber, int cap, bool pressResume);
    void Flush_Calls();
    void Fresh_Game();
    std::string Path_Of(const std::string& name) const;

    std::string scriptDir_;
    TranscriptView view_;
    Dice dice_{[] { return 0u; }};
    std::unique_ptr<CQARVDoc> doc_;
    std::unique_ptr<LosImage> los_;
    std::unique_ptr<Game> game_;
    PlayerConfiguration config_;
    bool configGiven_ = false;
    std::vector<uint8_t> saved_;
    std::vector<int> pendingAnswerLines_;
    size_t flushed_ = 0;
    std::string lastCentring_;  // the last centring of the map written, in this game
    std::vector<std::string> transcript_;
    std::string error_;
};

// Splits a script line into words: blanks separate, double quotes group, '#' ends the line.
std::vector<std::string> Script_Words(const std::string& line);

} // namespace gh::test
