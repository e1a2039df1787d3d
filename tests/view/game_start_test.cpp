// The game start through the main view: the scenario manager, the player configuration and the
// turn message run in turn (driven by a script), a saved game chosen in the file dialog, and
// the ways back to the manager or out of the program.

#include <filesystem>
#include <fstream>

#include <QComboBox>
#include <QFileDialog>
#include <gtest/gtest.h>

#include "dialogs/modal_script.h"
#include "dialogs/player_configuration_dialog.h"
#include "dialogs/scenario_manager.h"
#include "dialogs/skin_button.h"
#include "platform/profile_file.h"
#include "session/game_start.h"
#include "session/save_game.h"
#include "state/saved_game.h"
#include "support/game_fixture.h"
#include "support/los_fixture.h"
#include "view/command_ids.h"
#include "view/view_fixture.h"
#include "support/build_paths.h"

namespace gh {
namespace {

namespace fs = std::filesystem;
using test::ModalScript;
using test::ViewFixture;
using test::Windowed;

// The shipped scenarios come from the build's runtime folder. The fixture copies them, and the
// saved-game test reads one of them directly, so these tests need that folder to exist.
const fs::path SHIPPED_SCENARIOS = fs::path(GRIMHOLLOW_RUNTIME_DIR) / "Scenarios";

// A view whose program folder holds the shipped scenarios (or the given files instead).
struct GameStartFixture : ViewFixture {
    GameStartFixture() : ViewFixture(Windowed(1280, 1024))
    {
        // Each test copies the shipped scenarios into its own program folder. That lets a test
        // delete or replace them, as the unreadable-scenario test does, without touching the
        // shipped files.
        fs::copy(SHIPPED_SCENARIOS, Scenarios(), fs::copy_options::recursive);
    }
    fs::path Scenarios() const { return fs::path(folder.Path_String()) / "Scenarios"; }
    // Reads the difficulty back from the program folder's Configuration.ini. The default "absent"
    // comes back when the key was never written, which lets a test tell an untouched option from a
    // written one.
    std::string Difficulty_Option() const
    {
        return ProfileFile(folder.Path_String() + "/Configuration.ini")
            .Get_String("Options", "ScenarioDifficulty", "absent", 10);
    }
};

// Answers of the script: the manager's button, the configuration's changes, the file chosen.
struct Answers {
    // Each manager run takes the front entry and removes it. The vector must therefore hold one
    // entry for every manager run the test expects, in that order.
    std::vector<int> manager;                 // results of the manager's runs, in turn
    // By default the configuration dialog is accepted as it is shown.
    std::function<void(XAI_Config&)> configure = [](XAI_Config&) {};
    // Setting this after the session has started makes the next file dialog choose the file.
    QString savedGame{};                      // empty: the file dialog is cancelled
};

// Gives the script its result for each modal dialog. The manager gets its next queued button. The
// player configuration gets the test's changes and then its own OK handling. The file dialog is
// accepted only when a file is set. Any other dialog gets 0.
int Answer(QDialog& dialog, Answers& answers)
{
    if (qobject_cast<XScenarioManager*>(&dialog) != nullptr) {
        const int result = answers.manager.front();
        answers.manager.erase(answers.manager.begin());
        return result;
    }
    if (auto* configuration = qobject_cast<XAI_Config*>(&dialog)) {
        answers.configure(*configuration);
        // The configuration's own OK handler runs, so the result it returns comes from the
        // dialog's logic rather than being fixed here.
        configuration->OnOK();
        return configuration->result();
    }
    if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
        if (answers.savedGame.isEmpty()) return QDialog::Rejected;
        files->selectFile(answers.savedGame);
        return QDialog::Accepted;
    }
    return 0;  // the turn message
}

TEST(GameStartView, NewGameFromTheFirstListedScenario)
{
    GameStartFixture f;
    Answers answers{.manager = {XScenarioManager::IDC_START_SCENARIO}};
    // Index 3 of the difficulty combo. The checks below expect it to come back as DIFF_VERY_HARD
    // in the document, as 3 in the UI state, and as "3" in the options file.
    answers.configure = [](XAI_Config& c) { c.Combo(XAI_Config::IDC_DIFFICULTY)->setCurrentIndex(3); };
    ModalScript script([&](QDialog& d) { return Answer(d, answers); });

    f.view->Start_Session();

    EXPECT_EQ(script.runs, (std::vector<std::string>{"XScenarioManager", "XAI_Config", "MessageDlg"}));
    EXPECT_TRUE(f.boxes.boxes.empty());
    const CQARVDoc& doc = *f.doc;
    // Starting from the manager with no selection made takes the first listed scenario.
    EXPECT_EQ(doc.scenarioPath, (f.Scenarios() / "First Light at Hollin Cross.scn").string());
    EXPECT_EQ(doc.turn, 0);
    EXPECT_EQ(doc.segment, SEG_SETUP_A);
    EXPECT_EQ(doc.phasingSide, doc.scenario.sideA);
    EXPECT_EQ(doc.difficulty, DIFF_VERY_HARD);
    EXPECT_TRUE(f.view->game().ui.gameRunning);
    EXPECT_TRUE(f.view->game().los.built());
    EXPECT_TRUE(f.view->buttonNextSegment->isVisibleTo(f.view.get()));
    EXPECT_EQ(f.view->Document_Title(), "First Light at Hollin Cross");
    EXPECT_EQ(f.view->game().ui.difficulty, 3);
    // The changed difficulty was saved to Configuration.ini.
    EXPECT_EQ(f.Difficulty_Option(), "3");
}

TEST(GameStartView, AnUnchangedDifficultyIsNotWritten)
{
    GameStartFixture f;
    // IDOK with no change to the configuration. The difficulty option must stay unwritten, so the
    // fixture's "absent" default comes back.
    Answers answers{.manager = {XScenarioManager::IDOK}};
    ModalScript script([&](QDialog& d) { return Answer(d, answers); });
    f.view->Start_Session();
    EXPECT_TRUE(f.view->game().ui.gameRunning);
    EXPECT_EQ(f.Difficulty_Option(), "absent");
}

TEST(GameStartView, AnUnreadableScenarioBringsTheManagerBack)
{
    GameStartFixture f;
    // Replaces the scenarios with one file of 16 zero bytes. The reader reports it as version 0,
    // as the expected message shows.
    fs::remove_all(f.Scenarios());
    fs::create_directory(f.Scenarios());
    std::ofstream(f.Scenarios() / "Broken.scn", std::ios::binary) << std::string(16, '\0');
    // The first run starts the broken scenario. The manager then comes back, and its cancel acts
    // as Exit Game.
    Answers answers{.manager = {XScenarioManager::IDC_START_SCENARIO, XScenarioManager::IDCANCEL}};
    ModalScript script([&](QDialog& d) { return Answer(d, answers); });

    f.view->Start_Session();

    EXPECT_EQ(script.runs, (std::vector<std::string>{"XScenarioManager", "XScenarioManager"}));
    EXPECT_EQ(f.boxes.Texts(), std::vector<std::string>{
        "Sorry, this is an old version of Grimhollow scenario; it is not compatible with the current Grimhollow engine version."
        " The scenario \"" + (f.Scenarios() / "Broken.scn").string() + "\" is of version 0; this version of Grimhollow reads versions 0.69, 101 and 102."});
    EXPECT_FALSE(f.view->game().ui.gameRunning);
    EXPECT_TRUE(f.view->Close_Requested()) << "Exit Game on the second run";
    // The return to the manager counts as a second session start.
    EXPECT_EQ(f.view->Session_Starts(), 2);
}

TEST(GameStartView, ExitGameClosesTheProgram)
{
    GameStartFixture f;
    Answers answers{.manager = {XScenarioManager::IDCANCEL}};
    ModalScript script([&](QDialog& d) { return Answer(d, answers); });
    f.view->Start_Session();
    EXPECT_TRUE(f.view->Close_Requested());
    EXPECT_EQ(script.runs, std::vector<std::string>{"XScenarioManager"});
}

TEST(GameStartView, LoadsASavedGameOrComesBackWhenCancelled)
{
    GameStartFixture f;
    const std::string saved = f.folder.Path_String() + "/Save/rout.sav";
    {
        // The source game lives in its own fixture, which is gone at the end of this block. Only
        // the file carries its state into the view under test.
        test::GameFixture source;
        Start_New_Game(source.game, (SHIPPED_SCENARIOS / "Ice on the Vessna.scn").string(), test::Game_Sprite_Sheet());
        // A segment and turn a fresh start would not have, so the checks can tell that a load took
        // place.
        source.doc.segment = SEG_ROUT_1A;
        source.doc.turn = 3;
        ASSERT_TRUE(Save_Game_File(source.game, saved));
    }
    Answers answers{.manager = {XScenarioManager::IDC_LOAD_GAME, XScenarioManager::IDC_LOAD_GAME}};
    ModalScript script([&](QDialog& d) {
        // The first file dialog is cancelled; the second chooses the game.
        if (qobject_cast<QFileDialog*>(&d) && std::count(script.runs.begin(), script.runs.end(), "QFileDialog") == 2)
            answers.savedGame = QString::fromStdString(saved);
        return Answer(d, answers);
    });

    f.view->Start_Session();

    EXPECT_EQ(script.runs, (std::vector<std::string>{"XScenarioManager", "QFileDialog", "XScenarioManager",
                                                     "QFileDialog"}));
    EXPECT_TRUE(f.boxes.boxes.empty());
    EXPECT_EQ(f.doc->savePath, saved);
    EXPECT_EQ(f.doc->turn, 3);
    EXPECT_EQ(f.doc->segment, SEG_ROUT_1A);
    EXPECT_TRUE(f.view->game().ui.gameRunning);
    EXPECT_EQ(f.view->Document_Title(), "Ice on the Vessna");
}

TEST(GameStartView, ASavedGameThatCannotBeReadBringsTheManagerBack)
{
    GameStartFixture f;
    const std::string broken = f.folder.Path_String() + "/Save/broken.sav";
    // A file of 40 repeated bytes that the save reader rejects with one message of its own, after
    // which the manager returns.
    std::ofstream(broken, std::ios::binary) << std::string(40, '\x01');
    Answers answers{.manager = {XScenarioManager::IDC_LOAD_GAME, XScenarioManager::IDCANCEL}};
    answers.savedGame = QString::fromStdString(broken);
    ModalScript script([&](QDialog& d) { return Answer(d, answers); });

    f.view->Start_Session();

    EXPECT_EQ(script.runs, (std::vector<std::string>{"XScenarioManager", "QFileDialog", "XScenarioManager"}));
    EXPECT_EQ(f.boxes.boxes.size(), 1u) << "the reader's own message";
    EXPECT_FALSE(f.view->game().ui.gameRunning);
}

TEST(GameStartView, QuickSaveAsksOnlyForTheFirstFile)
{
    GameStartFixture f;
    const std::string saved = f.folder.Path_String() + "/Save/quick.sav";
    Answers answers{.manager = {XScenarioManager::IDC_START_SCENARIO}};
    ModalScript script([&](QDialog& d) { return Answer(d, answers); });
    f.view->Start_Session();
    // Set only after the start, so the first Save's file dialog accepts this path.
    answers.savedGame = QString::fromStdString(saved);

    f.view->OnCommand(cmd::FILE_SAVE);
    EXPECT_EQ(script.runs.back(), "QFileDialog");
    EXPECT_EQ(f.doc->savePath, saved);
    // Every saved game has the same fixed size.
    EXPECT_EQ(fs::file_size(saved), SAVED_GAME_SIZE);

    // The file is removed so that the next Save can only recreate it by writing to the remembered
    // savePath.
    fs::remove(saved);
    const size_t runs = script.runs.size();
    f.view->OnCommand(cmd::FILE_SAVE);
    EXPECT_EQ(script.runs.size(), runs) << "no dialog once the game has a file";
    EXPECT_TRUE(fs::exists(saved));

    f.view->OnCommand(cmd::FILE_SAVE_AS);
    // Save As opens one more file dialog even though the game already has a file.
    EXPECT_EQ(script.runs.size(), runs + 1) << "the menu item always asks";
}

TEST(GameStartView, EndScenarioAsksThenStartsAgain)
{
    GameStartFixture f;
    Answers answers{.manager = {XScenarioManager::IDC_START_SCENARIO, XScenarioManager::IDCANCEL}};
    ModalScript script([&](QDialog& d) { return Answer(d, answers); });
    f.view->Start_Session();

    // The first yes/no box is answered No. The scenario keeps running and no new session starts.
    f.boxes.yesNoAnswers = {false};
    f.view->OnCommand(cmd::END_SCENARIO);
    EXPECT_EQ(f.boxes.Texts(), std::vector<std::string>{"Are you sure you want to end this scenario ?"});
    EXPECT_EQ(f.boxes.boxes[0].icon, MessageIcon::Question);
    EXPECT_EQ(f.view->Session_Starts(), 1);
    EXPECT_TRUE(f.view->buttonNextSegment->isVisibleTo(f.view.get()));

    f.boxes.yesNoAnswers = {true};
    f.view->OnCommand(cmd::END_SCENARIO);
    EXPECT_EQ(f.view->Session_Starts(), 2);
    EXPECT_FALSE(f.view->buttonNextSegment->isVisibleTo(f.view.get()));
    // Ending the scenario resets the document's scenario record before the manager runs again.
    EXPECT_EQ(std::string(f.doc->scenario.title), "Untitled") << "the record was reset";
    EXPECT_FALSE(f.view->game().ui.gameRunning) << "no turn header behind the manager";
    // The second queued manager answer, IDCANCEL, closes the program.
    EXPECT_TRUE(f.view->Close_Requested()) << "Exit Game in the manager that came back";
}

} // namespace
} // namespace gh
