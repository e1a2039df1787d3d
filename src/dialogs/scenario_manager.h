#pragma once
// XScenarioManager: the first window of every game. It lists the scenarios of the Scenarios
// folder beside the executable (the names of the ".scn" files, sorted by their bytes), shows the
// description of the selected one (its ".txt" file), and ends with New Game (1063, or 1 from
// the Enter key), Saved Game (1001) or Exit Game (2, also Escape and an empty folder).

#include <string>
#include <vector>

#include <QCursor>
#include <QPixmap>
#include <QString>

#include "dialogs/modal_dialog.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;

namespace gh {

class CxSkinButton;

class XScenarioManager : public ModalDialog {
    Q_OBJECT
public:
    // Control ids of the template, which are also the dialog's results.
    static constexpr int IDOK = 1;
    static constexpr int IDCANCEL = 2;
    static constexpr int IDC_LOAD_GAME = 1001;
    static constexpr int IDC_SCENARIO_LIST = 1006;
    static constexpr int IDC_SCENARIO_TEXT = 1023;
    static constexpr int IDC_START_SCENARIO = 1063;
    static constexpr int IDC_TITLE_PICTURE = 1177;
    static constexpr int MAX_SCENARIOS = 9999;
    // A description shows at most this many bytes of its file.
    static constexpr int DESCRIPTION_BYTES = 7999;

    // programDir: the executable's folder; backgroundTile: the 256 x 256 tile of the sprite
    // sheet the dialog is papered with; cursor: the map cursor.
    XScenarioManager(const QString& programDir, const QPixmap& backgroundTile,
                     const QCursor& cursor);
    ~XScenarioManager() override;

    // The scenario names in list order (at most MAX_SCENARIOS).
    std::vector<std::string> scenarioNames;
    QString programDir;
    // The ".scn" file of the selected line; the game start reads it after the dialog.
    QString selectedPath;
    QListWidget* scenarioList = nullptr;
    QPlainTextEdit* scenarioText = nullptr;
    QLabel* titlePicture = nullptr;
    CxSkinButton* buttonNewGame = nullptr;
    CxSkinButton* buttonSavedGame = nullptr;
    CxSkinButton* buttonExitGame = nullptr;

    void OnSelchangeScenarioList();
    void OnStartScenario() { EndDialog(IDC_START_SCENARIO); }
    void OnLoadGame() { EndDialog(IDC_LOAD_GAME); }

    // The names in ascending byte order, by passes of neighbour swaps until none is made.
    static void Bubble_Sort(std::vector<std::string>& names);

protected:
    void OnInitDialog() override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    QString Scenario_File(const std::string& name, const char* extension) const;

    QPixmap backgroundTile_;
};

} // namespace gh
