// The scenario manager: the list of the Scenarios folder, the description of the selected
// scenario, and the results of its buttons and keys.

#include <filesystem>
#include <fstream>

#include <QKeyEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QApplication>
#include <gtest/gtest.h>

#include "app/message_recorder.h"
#include "dialogs/modal_script.h"
#include "dialogs/scenario_manager.h"
#include "dialogs/skin_button.h"
#include "support/build_paths.h"
#include "support/named_pipes.h"

namespace gh {
namespace {

namespace fs = std::filesystem;
using test::MessageRecorder;
using test::ModalScript;

// RUNTIME is kept as a QString so expected paths can be built by concatenation and compared with
// selectedPath.
const QString RUNTIME = GRIMHOLLOW_RUNTIME_DIR;

// sendEvent delivers the press synchronously, so its effect is in place when Send_Key returns.
void Send_Key(QWidget* widget, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

std::vector<std::string> Lines(const XScenarioManager& manager)
{
    std::vector<std::string> lines;
    for (int i = 0; i < manager.scenarioList->count(); ++i)
        lines.push_back(manager.scenarioList->item(i)->text().toStdString());
    return lines;
}

// A program folder whose Scenarios folder holds the given files (name, contents).
struct ScenarioFolder {
    // QTemporaryDir removes the folder when the fixture is destroyed. Files are written in binary
    // mode so their bytes match exactly.
    QTemporaryDir dir;
    explicit ScenarioFolder(const std::vector<std::pair<std::string, std::string>>& files)
    {
        fs::create_directory(fs::path(dir.path().toStdString()) / "Scenarios");
        for (const auto& [name, contents] : files)
            std::ofstream(dir.path().toStdString() + "/Scenarios/" + name, std::ios::binary) << contents;
    }
    QString Path() const { return dir.path(); }
};

TEST(ScenarioManager, ListsTheShippedScenariosAndDescribesTheFirst)
{
    // Names are listed without ".scn". The first row is selected at start, and selectedPath holds
    // its full path.
    XScenarioManager manager(RUNTIME, QPixmap(), QCursor());
    manager.Init_Dialog();

    EXPECT_EQ(Lines(manager), (std::vector<std::string>{
                                  "First Light at Hollin Cross", "Ice on the Vessna",
                                  "The Brennmark Crossroads", "The Hohenkamm Crags",
                                  "The Lanes of Beauclerc"}));
    EXPECT_EQ(manager.scenarioList->currentRow(), 0);
    EXPECT_EQ(manager.selectedPath, RUNTIME + "/Scenarios/First Light at Hollin Cross.scn");
    QFile description(RUNTIME + "/Scenarios/First Light at Hollin Cross.txt");
    ASSERT_TRUE(description.open(QIODevice::ReadOnly));
    // The expected text is read the way the test assumes the manager reads it: at most
    // DESCRIPTION_BYTES bytes, decoded as local 8-bit.
    const QString text = QString::fromLocal8Bit(description.read(XScenarioManager::DESCRIPTION_BYTES));
    EXPECT_FALSE(text.isEmpty());
    EXPECT_EQ(manager.scenarioText->toPlainText(), text);
    EXPECT_TRUE(manager.scenarioText->isReadOnly());

    // Changing the row updates selectedPath and the text straight away, with no event loop
    // running.
    manager.scenarioList->setCurrentRow(3);
    EXPECT_EQ(manager.selectedPath, RUNTIME + "/Scenarios/The Hohenkamm Crags.scn");
    EXPECT_TRUE(manager.scenarioText->toPlainText().startsWith(
        QString::fromLocal8Bit([&] {
            QFile f(RUNTIME + "/Scenarios/The Hohenkamm Crags.txt");
            f.open(QIODevice::ReadOnly);
            // Only the first 40 bytes of the file are compared, through startsWith.
            return f.read(40);
        }())));
}

TEST(ScenarioManager, PlacesItsThreeButtonsAtTheBottomWithTheirPictures)
{
    XScenarioManager manager(RUNTIME, QPixmap(), QCursor());
    manager.Init_Dialog();
    // The buttons sit 42 pixels above the bottom (673 − 42 = 631) and are 30 pixels high, leaving
    // a 12-pixel margin.
    const int y = manager.height() - 42;
    EXPECT_EQ(manager.size(), QSize(711, 673));
    EXPECT_EQ(manager.buttonNewGame->geometry(), QRect(11, y, 90, 30));
    EXPECT_EQ(manager.buttonSavedGame->geometry(), QRect(114, y, 90, 30));
    EXPECT_EQ(manager.buttonExitGame->geometry(), QRect(611, y, 90, 30));
    for (CxSkinButton* b : {manager.buttonNewGame, manager.buttonSavedGame, manager.buttonExitGame}) {
        EXPECT_FALSE(b->Normal_Bitmap().isNull());
        EXPECT_FALSE(b->Pressed_Bitmap().isNull());
    }
}

TEST(ScenarioManager, SortsTheNamesByTheirBytes)
{
    // Only .scn files are listed. "C" (0x43) sorts before lowercase names, and "x.y.scn" loses
    // only its last extension, so its description is "x.y.txt".
    ScenarioFolder folder({{"b.scn", ""}, {"a.scn", ""}, {"C.scn", ""}, {"x.y.scn", ""},
                           {"x.y.txt", "dotted"}, {"notes.txt", "not a scenario"}});
    XScenarioManager manager(folder.Path(), QPixmap(), QCursor());
    manager.Init_Dialog();
    EXPECT_EQ(Lines(manager), (std::vector<std::string>{"C", "a", "b", "x.y"}));

    manager.scenarioList->setCurrentRow(3);
    EXPECT_EQ(manager.selectedPath, folder.Path() + "/Scenarios/x.y.scn");
    EXPECT_EQ(manager.scenarioText->toPlainText(), "dotted");
}

TEST(ScenarioManager, DescriptionsMissingEmptyAndLong)
{
    // alpha has no .txt file and shows the "not available" text. beta's empty file shows an empty
    // text, not that message. gamma's 9000 bytes show 7999 characters.
    const std::string longText(9000, 'w');
    ScenarioFolder folder({{"alpha.scn", ""}, {"beta.scn", ""}, {"beta.txt", ""},
                           {"gamma.scn", ""}, {"gamma.txt", longText}});
    XScenarioManager manager(folder.Path(), QPixmap(), QCursor());
    manager.Init_Dialog();
    EXPECT_EQ(manager.scenarioText->toPlainText(), "Description not available...");
    manager.scenarioList->setCurrentRow(1);
    EXPECT_EQ(manager.scenarioText->toPlainText(), "");
    manager.scenarioList->setCurrentRow(2);
    EXPECT_EQ(manager.scenarioText->toPlainText(), QString(7999, 'w'));
}

// A pipe named like a description is not waited on: the manager opens at start-up.
TEST(ScenarioManager, ADescriptionThatIsAPipeIsNotAvailable)
{
    ScenarioFolder folder({{"alpha.scn", ""}, {"alpha.txt", "first"}, {"beta.scn", ""}});
    ASSERT_TRUE(test::Replace_By_Named_Pipe(folder.Path().toStdString() + "/Scenarios/alpha.txt"));
    const test::TimeLimit limit(10, "the scenario manager over a named pipe");
    XScenarioManager manager(folder.Path(), QPixmap(), QCursor());
    manager.Init_Dialog();
    EXPECT_EQ(manager.scenarioText->toPlainText(), "Description not available...");
}

TEST(ScenarioManager, WithoutScenariosItSaysSoAndEndsAsExit)
{
    // With no .scn file, DoModal ends as IDCANCEL and raises one error box naming the Scenarios
    // folder. The script would answer 0, yet runs stays empty because the dialog never runs.
    ScenarioFolder folder(std::vector<std::pair<std::string, std::string>>{{"readme.txt", "nothing here"}});
    MessageRecorder boxes;
    ModalScript script([](QDialog&) { return 0; });
    XScenarioManager manager(folder.Path(), QPixmap(), QCursor());

    EXPECT_EQ(manager.DoModal(), XScenarioManager::IDCANCEL);

    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text,
              "Sorry, no scenario files are present in " + folder.Path().toStdString() + "/Scenarios/");
    EXPECT_EQ(boxes.boxes[0].icon, MessageIcon::Error);
    EXPECT_TRUE(script.runs.empty()) << "the dialog never runs";
}

TEST(ScenarioManager, ButtonsAndKeysEndItWithTheirResults)
{
    struct Case {
        const char* name;
        std::function<void(XScenarioManager&)> act;
        int result;
    };
    // Exit Game and Escape end with the same result, 2. Enter in the list gives 1, not New Game's
    // 1063.
    const Case cases[] = {
        {"New Game", [](XScenarioManager& m) { m.buttonNewGame->click(); }, 1063},
        {"Saved Game", [](XScenarioManager& m) { m.buttonSavedGame->click(); }, 1001},
        {"Exit Game", [](XScenarioManager& m) { m.buttonExitGame->click(); }, 2},
        {"Enter in the list", [](XScenarioManager& m) { Send_Key(m.scenarioList, Qt::Key_Return); }, 1},
        {"Escape", [](XScenarioManager& m) { Send_Key(&m, Qt::Key_Escape); }, 2},
    };
    for (const Case& c : cases) {
        XScenarioManager manager(RUNTIME, QPixmap(), QCursor());
        // The lambda acts on manager, captured by reference, which is the same object as dialog.
        // Each case builds a fresh manager, so no earlier result carries over.
        ModalScript script([&](QDialog& dialog) {
            dialog.show();
            c.act(manager);
            return dialog.result();
        });
        EXPECT_EQ(manager.DoModal(), c.result) << c.name;
    }
}

TEST(ScenarioManager, BubbleSortTakesPassesUntilNoSwap)
{
    // Byte order: the empty string comes first, and every uppercase name sorts before every
    // lowercase one, so "Zulu" precedes "alpha". A single name comes back unchanged.
    std::vector<std::string> names = {"zulu", "Alpha", "alpha", "Zulu", "", "b"};
    XScenarioManager::Bubble_Sort(names);
    EXPECT_EQ(names, (std::vector<std::string>{"", "Alpha", "Zulu", "alpha", "b", "zulu"}));
    std::vector<std::string> one = {"x"};
    XScenarioManager::Bubble_Sort(one);
    EXPECT_EQ(one, std::vector<std::string>{"x"});
}

} // namespace
} // namespace gh
