#pragma once
// Two read-only windows on the scenario being played:
// - XScenarioAttributes ("Scenario Attributes..."): name, length, visibility, the computer's
//   settings, the sides and their off-board artillery, the variable end, the optional rules,
//   the season and the date, every control disabled but OK;
// - XDescription ("Scenario Description..."): the name and the text of the scenario's ".txt"
//   description beside its ".scn" file.

#include <map>
#include <string>

#include <QString>

#include "dialogs/modal_dialog.h"
#include "game/codes.h"
#include "state/scenario_record.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace gh {

class CQARVDoc;

class XScenarioAttributes : public ModalDialog {
    Q_OBJECT
public:
    static constexpr int IDC_NAME = 1002;
    static constexpr int IDC_LENGTH = 1040;
    static constexpr int IDC_START_TURN = 1025;
    static constexpr int IDC_DAY_VISIBILITY = 1113;
    static constexpr int IDC_NIGHT_VISIBILITY = 1123;
    static constexpr int IDC_DIFFICULTY = 1018;
    static constexpr int IDC_ATTITUDE = 1088;
    static constexpr int IDC_PATH_QUALITY = 1077;
    static constexpr int IDC_LOS_QUALITY = 1078;
    static constexpr int IDC_SIDE_A = 1058;
    static constexpr int IDC_SIDE_B = 1065;
    static constexpr int IDC_OBA_A1 = 1062;
    static constexpr int IDC_OBA_A2 = 1064;
    static constexpr int IDC_OBA_B1 = 1070;
    static constexpr int IDC_OBA_B2 = 1073;
    static constexpr int IDC_VARIABLE_END = 1095;
    static constexpr int IDC_VARIABLE_END_DR = 1103;
    static constexpr int IDC_MONTH = 1068;
    static constexpr int IDC_DAY = 1074;
    static constexpr int IDC_YEAR = 1089;
    static constexpr int IDC_CAMPAIGN = 1204;
    static constexpr int IDC_RANDOM_VISIBILITY = 1207;
    static constexpr int IDC_LAST_TURN = 1201;
    static constexpr int IDC_GRAIN = 1005;
    static constexpr int IDC_ORCHARD = 1004;
    static constexpr int IDC_FOG_OF_WAR = 1016;
    static constexpr int IDC_RADIOLESS = 1044;
    static constexpr int IDC_END_WHEN_ELIMINATED = 1109;
    static constexpr int IDC_SUN = 1134;
    static constexpr int IDC_MOON = 1138;

    // Copies the members from the game (what the Status menu's command does before the run).
    XScenarioAttributes(const CQARVDoc& doc, const QString& programDir, QWidget* parent = nullptr);

    QComboBox* Combo(int id) const;
    QCheckBox* Check(int id) const;
    QLabel* Picture(int id) const;
    QLineEdit* Name() const { return name_; }

    // The members, as copied from the game.
    Difficulty difficulty = DIFF_NORMAL;
    int lengthIndex = -1;
    QString title;
    int startTurnIndex = -1, sideAIndex = -1, sideBIndex = -1;
    int lastTurnEndsEarly = 0;
    int monthIndex = -1, dayIndex = -1, yearIndex = -1;
    int grainInSeason = 0, orchardInSeason = 0, fogOfWar = 0;
    int variableEndTurn = -1, variableEndDrIndex = -1;
    int sideAComputer = 0, sideBComputer = 0;
    int attitudeIndex = -1;
    int campaignGame = 0, randomVisibility = 0;
    PathQuality pathQuality = NONE;

protected:
    void OnInitDialog() override;

private:
    QComboBox* Add_Combo(int id, int x, int y, int width);
    static constexpr int CHECK_WIDTH = 220;               // dialog units
    static constexpr int RIGHT_COLUMN_CHECK_WIDTH = 78;   // from x 172 to the right margin
    QCheckBox* Add_Check(int id, int x, int y, const char* text, int width = CHECK_WIDTH);
    void Fill_Oba(int id, Nationality side, ObaModule module);

    const CQARVDoc& doc_;
    QLineEdit* name_ = nullptr;
    std::map<int, QComboBox*> combos_;
    std::map<int, QCheckBox*> checks_;
    std::map<int, QLabel*> pictures_;
};

// The text of the scenario's description: the ".txt" beside the scenario file the game came
// from (at most 8,000 bytes), or "Description not available..." when it does not open.
std::string Read_Scenario_Description(const std::string& scenarioFile);

class XDescription : public ModalDialog {
    Q_OBJECT
public:
    XDescription(const QString& title, const QString& text, QWidget* parent = nullptr);
    QLineEdit* Title() const { return title_; }
    QPlainTextEdit* Text() const { return text_; }

private:
    QLineEdit* title_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
};

} // namespace gh
