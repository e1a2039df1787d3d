/*
 * Shows a loaded scenario's settings read-only, and reads a scenario's description text.
 * XScenarioAttributes copies the document's values into its public members in the constructor and
 * builds its combo boxes and check boxes disabled. It keeps each of these, and each picture, in a
 * map by id for Combo, Check and Picture to look up. OnInitDialog then fills the lists and selects
 * lines from those members and from the document, so it needs the controls the constructor made.
 * Read_Scenario_Description finds the text file beside a scenario file, and XDescription shows a
 * title and a text in read-only fields.
 */
#include "dialogs/scenario_attributes_dialog.h"


#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "dialogs/combo_lines.h"
#include "dialogs/scenario_description.h"
#include "dialogs/side_flags.h"
#include "platform/dialog_units.h"
#include "platform/ui_picture_files.h"
#include "platform/ui_pictures.h"
#include "game/codes.h"
#include "state/document.h"

namespace gh {
namespace {

// The number of lines in each of the start turn, length and variable end lists; line i stands for
// turn i + 1.
constexpr int TURN_LINES = 504;

// Each line carries its hex count as item data. OnInitDialog selects by that data, not by
// position, because the counts skip odd numbers above 12.
constexpr ComboLine DAY_VISIBILITY[] = {
    {"Unlimited", 9000}, {"2 Hexes", 2},   {"3 Hexes", 3},   {"4 Hexes", 4},   {"5 Hexes", 5},
    {"6 Hexes", 6},      {"7 Hexes", 7},   {"8 Hexes", 8},   {"9 Hexes", 9},   {"10 Hexes", 10},
    {"11 Hexes", 11},    {"12 Hexes", 12}, {"14 Hexes", 14}, {"16 Hexes", 16}, {"18 Hexes", 18},
    {"20 Hexes", 20},    {"22 Hexes", 22}, {"24 Hexes", 24}, {"26 Hexes", 26},
};
constexpr ComboLine NIGHT_VISIBILITY[] = {{"1 Hex", 1}, {"2 Hexes", 2}, {"3 Hexes", 3}};
constexpr const char* MONTHS[12] = {"January", "February", "March",     "April",   "May",      "June",
                                    "July",    "August",   "September", "October", "November", "December"};
constexpr ComboLine ATTITUDES[] = {{"N/A", NONE}, {"ADVANCE", POSTURE_ADVANCE.v}, {"HOLD", POSTURE_HOLD.v}};
constexpr ComboLine DIFFICULTIES[] = {
    {"EASY", DIFF_EASY.v}, {"NORMAL", DIFF_NORMAL.v}, {"HARD", DIFF_HARD.v}, {"VERY HARD", DIFF_VERY_HARD.v}};
constexpr ComboLine PATH_QUALITIES[] = {{"LOW", PATH_LOW.v}, {"MEDIUM", PATH_MEDIUM.v}, {"HIGH", PATH_HIGH.v}};
constexpr ComboLine LOS_QUALITIES[] = {{"FINE", LOS_FINE.v}, {"QUICK", LOS_QUICK.v}};

// The off-board artillery lists of each nationality: the modules in code order, then NOT USED.
struct ObaList {
    // The code of the first named module; each following name's code is one more.
    int firstCode;
    const char* names[9];
};
// Each names array ends at its first nullptr, so a list holds at most eight names in its nine
// slots. In the second list "80mm R" has code 5010 + 2 = 5012.
constexpr ObaList OBA_LISTS[4] = {
    {5000, {"70mm", "80mm MTR", "100mm", "120mm", "150mm", "150mm R", "200mm R", nullptr}},
    {5010, {"70mm", "80mm MTR", "80mm R", "100mm", "120mm", "120mm R", "150mm", "200mm R", nullptr}},
    {5020, {"70mm", "80 MTR", "100mm", "100mm R", "150mm", "150mm R", "200mm", nullptr}},
    {5030, {"70mm MTR", "80mm", "100mm", "120mm", "150mm", "200mm", nullptr}},
};

int Side_Index(Nationality side)
{
    // Relies on the nationalities from NAT_GERMAN to NAT_BRITISH being consecutive values. The
    // index addresses OBA_LISTS and the flag tables, so that range must hold no more than four.
    // Any other nationality gives -1.
    if (side >= NAT_GERMAN && side <= NAT_BRITISH) return side - NAT_GERMAN;
    return -1;
}

int Posture_Index(Posture posture)
{
    // The indices follow the order of ATTITUDES; any other posture gives -1, and the caller keeps
    // its default.
    if (posture == NONE) return 0;
    if (posture == POSTURE_ADVANCE) return 1;
    if (posture == POSTURE_HOLD) return 2;
    return -1;
}

// Selects the line whose item data is `value`; none when no line carries it.
void Select_Data(QComboBox* combo, int value) { combo->setCurrentIndex(combo->findData(value)); }

void Select_Index(QComboBox* combo, int index)
{
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

} // namespace

XScenarioAttributes::XScenarioAttributes(const CQARVDoc& doc, const QString& programDir, QWidget* parent)
    : ModalDialog(parent), doc_(doc)
{
    setObjectName("XScenarioAttributes");
    setWindowTitle("Scenario Attributes...");
    setFixedSize(Dlu_To_Pixels_X(257), Dlu_To_Pixels_Y(477));

    // The members, from the game.
    const ScenarioRecord& s = doc.scenario;
    // strnlen stops at SCENARIO_TITLE_SIZE, so a title that fills the whole array without a
    // terminator is still read only up to the array's end.
    title = QString::fromLatin1(s.title, int(strnlen(s.title, SCENARIO_TITLE_SIZE)));
    startTurnIndex = s.startTurn;
    lengthIndex = s.lengthIndex;
    fogOfWar = s.fogOfWar == FOW_ON ? 1 : 0;
    if (const int a = Side_Index(s.sideA); a >= 0) sideAIndex = a;
    if (const int b = Side_Index(s.sideB); b >= 0) sideBIndex = b;
    lastTurnEndsEarly = s.lastTurnEndsEarly;
    // The seasons follow from the month, both ranges inclusive: months 6 to 9 for grain and 4 to
    // 10 for orchards, so month 5 ticks only the orchard box.
    grainInSeason = s.month >= 6 && s.month <= 9;
    orchardInSeason = s.month >= 4 && s.month <= 10;
    monthIndex = s.month - 1;
    dayIndex = s.day - 1;
    if (s.year >= 1939 && s.year <= 1945) yearIndex = s.year - 1939;
    variableEndTurn = s.variableEndTurn;
    variableEndDrIndex = s.variableEndDr - 1;
    sideAComputer = doc.controllerA == CTRL_COMPUTER;
    sideBComputer = doc.controllerB == CTRL_COMPUTER;
    if (const int p = Posture_Index(doc.postureA); p >= 0) attitudeIndex = p;
    if (const int p = Posture_Index(doc.postureB); p >= 0) attitudeIndex = p;
    difficulty = doc.difficulty;
    pathQuality = doc.pathQuality;
    campaignGame = s.campaignGame;
    randomVisibility = s.randomVisibility;

    // The controls, all but OK disabled.
    auto label = [this](const char* text, int x, int y, int width = 62) {
        auto* l = new QLabel(text, this);
        // The label sits 2 units below the given top so its text lines up with a 14-unit-high
        // combo at the same top.
        l->setGeometry(Dlu_To_Pixels(x, y + 2, width, 8));
        return l;
    };
    label("Scenario Name:", 7, 8);
    name_ = new QLineEdit(this);
    name_->setObjectName(QString::number(IDC_NAME));
    name_->setReadOnly(true);
    name_->setMaxLength(39);
    name_->setGeometry(Dlu_To_Pixels(73, 8, 175, 12));
    label("Scenario Length:", 7, 26);
    Add_Combo(IDC_LENGTH, 73, 26, 66);
    label("Start Turn:", 150, 25)->hide();
    // Built but hidden; OnInitDialog still fills and selects the start turn list.
    Add_Combo(IDC_START_TURN, 195, 25, 23)->hide();
    label("Day Visibility:", 7, 43);
    Add_Combo(IDC_DAY_VISIBILITY, 73, 43, 66);
    const int dayNight[2] = {IDC_SUN, IDC_MOON};
    const int dayNightBitmap[2] = {ui::PIC_SUN.id, ui::PIC_MOON.id};
    for (int i = 0; i < 2; ++i) {
        auto* picture = new QLabel(this);
        picture->setObjectName(QString::number(dayNight[i]));
        picture->setPixmap(Load_Ui_Picture(programDir, dayNightBitmap[i]));
        picture->setGeometry(Dlu_To_Pixels_X(172), Dlu_To_Pixels_Y(46), 50, 50);
        // Sun and moon share one spot; OnInitDialog shows at most one of them, and only for a
        // campaign game.
        picture->hide();
        pictures_[dayNight[i]] = picture;
    }
    label("Night Visibility:", 7, 61);
    Add_Combo(IDC_NIGHT_VISIBILITY, 73, 61, 66);
    label("AI Difficulty:", 7, 79);
    Add_Combo(IDC_DIFFICULTY, 73, 79, 66);
    // The two boxes of the right column end at the window's margin.
    Add_Check(IDC_CAMPAIGN, 172, 83, "Campaign Game", RIGHT_COLUMN_CHECK_WIDTH);
    label("AI Attitude:", 7, 97);
    Add_Combo(IDC_ATTITUDE, 73, 97, 66);
    Add_Check(IDC_RANDOM_VISIBILITY, 172, 100, "Random Visibility", RIGHT_COLUMN_CHECK_WIDTH);
    label("Path Quality:", 7, 116);
    Add_Combo(IDC_PATH_QUALITY, 73, 116, 66);
    label("LOS Quality:", 7, 135);
    Add_Combo(IDC_LOS_QUALITY, 73, 135, 66);

    auto* groupA = new QGroupBox("SIDE A", this);
    groupA->setGeometry(Dlu_To_Pixels(7, 154, 243, 57));
    // lower() puts the group box beneath the labels and combos drawn over it, which are children
    // of the dialog, not of the box.
    groupA->lower();
    label("SETS UP FIRST", 14, 167);
    Add_Combo(IDC_SIDE_A, 73, 167, 66);
    label("OBA 1:", 14, 188);
    Add_Combo(IDC_OBA_A1, 73, 188, 66);
    label("OBA 2:", 146, 188, 26);
    Add_Combo(IDC_OBA_A2, 174, 188, 66);
    auto* groupB = new QGroupBox("SIDE B", this);
    groupB->setGeometry(Dlu_To_Pixels(7, 218, 243, 57));
    groupB->lower();
    label("MOVES FIRST", 14, 232);
    Add_Combo(IDC_SIDE_B, 73, 232, 66);
    label("OBA 1:", 14, 253);
    Add_Combo(IDC_OBA_B1, 73, 253, 66);
    label("OBA 2:", 146, 252, 26);
    Add_Combo(IDC_OBA_B2, 174, 252, 66);
    // Each side gets four flags, all hidden at one spot per side; OnInitDialog shows the flag
    // matching the side's index.
    for (int n = 0; n < 4; ++n)
        for (const auto& [id, y, x] : {std::tuple{FLAGS_A[n], 165, 173}, std::tuple{FLAGS_B[n], 230, 174}}) {
            auto* flag = new QLabel(this);
            flag->setObjectName(QString::number(id));
            flag->setPixmap(Load_Ui_Picture(programDir, FLAG_BITMAPS[n]));
            flag->setGeometry(Dlu_To_Pixels_X(x), Dlu_To_Pixels_Y(y), 38, 25);
            flag->hide();
            pictures_[id] = flag;
        }
    Add_Check(IDC_LAST_TURN, 24, 283, "Only SIDE B goes on the last turn");
    auto* variableEnd = new QGroupBox("Scenario Variable End", this);
    variableEnd->setGeometry(Dlu_To_Pixels(7, 301, 243, 41));
    variableEnd->lower();
    Add_Combo(IDC_VARIABLE_END, 24, 321, 112);
    label("<= dr:", 140, 321, 20);
    Add_Combo(IDC_VARIABLE_END_DR, 160, 321, 30);
    Add_Check(IDC_GRAIN, 24, 349, "Grain is in Season ( June - September )");
    Add_Check(IDC_ORCHARD, 24, 361, "Orchard is in Season ( April - October )");
    Add_Check(IDC_FOG_OF_WAR, 24, 374, "Fog of War");
    Add_Check(IDC_RADIOLESS, 24, 387, "Russian Radioless AFV Rule in Effect");
    Add_Check(IDC_END_WHEN_ELIMINATED, 24, 400, "If a SIDE losses all units, a Scenario/CG ends");
    label("Scenario Date:", 23, 420);
    Add_Combo(IDC_MONTH, 23, 432, 70);
    Add_Combo(IDC_DAY, 97, 432, 45);
    Add_Combo(IDC_YEAR, 146, 432, 50);

    auto* ok = new QPushButton("&OK", this);
    ok->setObjectName("1");
    ok->setDefault(true);
    ok->setGeometry(Dlu_To_Pixels(7, 456, 243, 14));
    // Combo boxes and check boxes are all created disabled, so OK is the only control that acts.
    connect(ok, &QPushButton::clicked, this, [this] { EndDialog(QDialog::Accepted); });
}

QComboBox* XScenarioAttributes::Add_Combo(int id, int x, int y, int width)
{
    auto* combo = new QComboBox(this);
    combo->setObjectName(QString::number(id));
    combo->setGeometry(Dlu_To_Pixels(x, y, width, 14));
    combo->setEnabled(false);
    // Registered by id so that Combo can find it; a second combo with the same id would replace
    // the first in the map.
    combos_[id] = combo;
    return combo;
}

QCheckBox* XScenarioAttributes::Add_Check(int id, int x, int y, const char* text, int width)
{
    auto* check = new QCheckBox(text, this);
    check->setObjectName(QString::number(id));
    check->setGeometry(Dlu_To_Pixels(x, y, width, 10));
    check->setEnabled(false);
    checks_[id] = check;
    return check;
}

QComboBox* XScenarioAttributes::Combo(int id) const
{
    auto found = combos_.find(id);
    return found == combos_.end() ? nullptr : found->second;
}

QCheckBox* XScenarioAttributes::Check(int id) const
{
    auto found = checks_.find(id);
    return found == checks_.end() ? nullptr : found->second;
}

QLabel* XScenarioAttributes::Picture(int id) const
{
    auto found = pictures_.find(id);
    return found == pictures_.end() ? nullptr : found->second;
}

void XScenarioAttributes::Fill_Oba(int id, Nationality side, ObaModule module)
{
    // combo is used without a null check, so id must be one the constructor added. A side outside
    // the four nationalities leaves the list empty.
    QComboBox* combo = Combo(id);
    const int n = Side_Index(side);
    if (n < 0) return;
    const ObaList& list = OBA_LISTS[n];
    int lines = 0;
    // Adds names up to the nullptr that ends the list, each with data firstCode + line, then NOT
    // USED after them, so lines is the index of the NOT USED line.
    for (; list.names[lines]; ++lines) combo->addItem(list.names[lines], list.firstCode + lines);
    combo->addItem("NOT USED", 9000);
    if (module == NONE)
        combo->setCurrentIndex(lines);
    else
        Select_Index(combo, module.v - list.firstCode);
}

void XScenarioAttributes::OnInitDialog()
{
    const ScenarioRecord& s = doc_.scenario;
    // Cut to 39 characters, the same as the field's maximum length.
    name_->setText(title.left(39));
    Check(IDC_LAST_TURN)->setChecked(lastTurnEndsEarly != 0);
    Check(IDC_GRAIN)->setChecked(grainInSeason != 0);
    Check(IDC_ORCHARD)->setChecked(orchardInSeason != 0);
    Check(IDC_FOG_OF_WAR)->setChecked(fogOfWar != 0);
    Check(IDC_CAMPAIGN)->setChecked(campaignGame != 0);
    Check(IDC_RANDOM_VISIBILITY)->setChecked(randomVisibility != 0);

    for (int i = 0; i < TURN_LINES; ++i) {
        Combo(IDC_START_TURN)->addItem(QString::asprintf("Turn %d", i + 1), i);
        Combo(IDC_LENGTH)->addItem(i == 0 ? QString::asprintf("%d Turn", i + 1) : QString::asprintf("%d Turns", i + 1), i);
        Combo(IDC_VARIABLE_END)->addItem(i == 0 ? QString("Variable End Not Enabled")
                                                : QString::asprintf("Enabled from Turn  %d", i + 1),
                                         i);
    }
    Select_Index(Combo(IDC_START_TURN), startTurnIndex);
    Select_Index(Combo(IDC_LENGTH), lengthIndex);
    Select_Index(Combo(IDC_VARIABLE_END), variableEndTurn);
    Add_Lines(Combo(IDC_DAY_VISIBILITY), DAY_VISIBILITY);
    // findData gives -1 when the scenario's value is not in the table, which leaves the list with
    // no line selected.
    Select_Data(Combo(IDC_DAY_VISIBILITY), s.dayVisibility);
    Add_Lines(Combo(IDC_NIGHT_VISIBILITY), NIGHT_VISIBILITY);
    Select_Data(Combo(IDC_NIGHT_VISIBILITY), s.nightVisibility);

    for (const auto& [id, computer, index, flags] :
         {std::tuple{IDC_SIDE_A, sideAComputer, sideAIndex, FLAGS_A}, std::tuple{IDC_SIDE_B, sideBComputer, sideBIndex, FLAGS_B}}) {
        // Adds four lines with the controller's word and data 2000 to 2003. The line chosen is the
        // side index, and the flag beside the list shows the nationality.
        for (int n = 0; n < 4; ++n) Combo(id)->addItem(computer ? "COMPUTER" : "HUMAN", 2000 + n);
        Select_Index(Combo(id), index);
        // The bounds check keeps Picture from being asked for a flag that does not exist, which
        // would give nullptr.
        if (index >= 0 && index < 4) Picture(flags[index])->show();
    }
    // Slots 0 and 1 of the scenario's oba array belong to side A, and slots 2 and 3 to side B.
    Fill_Oba(IDC_OBA_A1, s.sideA, s.oba[0].moduleType);
    Fill_Oba(IDC_OBA_A2, s.sideA, s.oba[1].moduleType);
    Fill_Oba(IDC_OBA_B1, s.sideB, s.oba[2].moduleType);
    Fill_Oba(IDC_OBA_B2, s.sideB, s.oba[3].moduleType);

    for (int m = 0; m < 12; ++m) Combo(IDC_MONTH)->addItem(MONTHS[m], m);
    Select_Index(Combo(IDC_MONTH), monthIndex);
    // Days 1 to 9 get a leading space so they line up with two-digit days.
    for (int d = 0; d < 31; ++d) Combo(IDC_DAY)->addItem(QString::asprintf(d < 9 ? " %d" : "%d", d + 1), d);
    Select_Index(Combo(IDC_DAY), dayIndex);
    for (int y = 0; y < 7; ++y) Combo(IDC_YEAR)->addItem(QString::number(1939 + y), y);
    Select_Index(Combo(IDC_YEAR), yearIndex);
    for (int dr = 1; dr <= 6; ++dr) Combo(IDC_VARIABLE_END_DR)->addItem(QString::number(dr), dr);
    Select_Index(Combo(IDC_VARIABLE_END_DR), variableEndDrIndex);

    // Attitude and difficulty are filled only when a side is computer-controlled; otherwise each
    // list holds a single NOT USED line.
    if (sideAComputer || sideBComputer) {
        Add_Lines(Combo(IDC_ATTITUDE), ATTITUDES);
        Select_Index(Combo(IDC_ATTITUDE), attitudeIndex);
        Add_Lines(Combo(IDC_DIFFICULTY), DIFFICULTIES);
        const int line = difficulty == DIFF_VERY_HARD ? 3 : difficulty == DIFF_HARD ? 2 : difficulty == DIFF_NORMAL ? 1 : 0;
        Combo(IDC_DIFFICULTY)->setCurrentIndex(line);
    } else {
        for (int id : {IDC_ATTITUDE, IDC_DIFFICULTY}) {
            Combo(id)->addItem("NOT USED", 9000);
            Combo(id)->setCurrentIndex(0);
        }
    }
    Add_Lines(Combo(IDC_PATH_QUALITY), PATH_QUALITIES);
    Combo(IDC_PATH_QUALITY)->setCurrentIndex(pathQuality == PATH_LOW ? 0 : pathQuality.v == 4001 ? 1 : 2);
    Add_Lines(Combo(IDC_LOS_QUALITY), LOS_QUALITIES);
    Combo(IDC_LOS_QUALITY)->setCurrentIndex(doc_.losQuality == LOS_FINE ? 0 : doc_.losQuality.v == 9991 ? 1 : -1);

    Check(IDC_RADIOLESS)->setChecked(doc_.radiolessRule != 0);
    Check(IDC_END_WHEN_ELIMINATED)->setChecked(doc_.endWhenSideEliminated != 0);
    // The day or night picture appears only in a campaign game, chosen by the scenario's isDay.
    if (s.campaignGame) Picture(s.isDay ? IDC_SUN : IDC_MOON)->show();
}

// --- the description

std::string Read_Scenario_Description(const std::string& scenarioFile)
{
    // The same 8000 that XDescription keeps of the text it is given.
    constexpr size_t LIMIT = 8000;
    const size_t dot = scenarioFile.rfind('.');
    // The part after the last dot is replaced by ".txt", or ".txt" is appended when there is no
    // dot: scenarios/s12.scn gives scenarios/s12.txt.
    const std::string path = (dot == std::string::npos ? scenarioFile : scenarioFile.substr(0, dot)) + ".txt";
    return Read_Description_File(path, LIMIT);
}

XDescription::XDescription(const QString& title, const QString& text, QWidget* parent) : ModalDialog(parent)
{
    setObjectName("XDescription");
    setWindowTitle("Scenario Description...");
    setFixedSize(Dlu_To_Pixels_X(445), Dlu_To_Pixels_Y(269));
    auto* label = new QLabel("Scenario Name:", this);
    label->setGeometry(Dlu_To_Pixels(13, 10, 56, 8));
    // Cut to 39 characters, like the name field of XScenarioAttributes.
    title_ = new QLineEdit(title.left(39), this);
    title_->setObjectName("1002");
    title_->setReadOnly(true);
    title_->setGeometry(Dlu_To_Pixels(69, 8, 369, 12));
    text_ = new QPlainTextEdit(this);
    text_->setObjectName("1023");
    text_->setReadOnly(true);
    text_->setPlainText(text.left(8000));
    text_->setGeometry(Dlu_To_Pixels(7, 27, 431, 212));
    auto* ok = new QPushButton("&OK", this);
    ok->setObjectName("1");
    ok->setDefault(true);
    ok->setGeometry(Dlu_To_Pixels(7, 248, 431, 14));
    connect(ok, &QPushButton::clicked, this, [this] { EndDialog(QDialog::Accepted); });
}

} // namespace gh
