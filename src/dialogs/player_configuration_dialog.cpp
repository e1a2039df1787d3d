/*
 * Builds the scenario configuration dialog from placement tables. The constructor creates every
 * control and names it with its numeric id, and Combo, Check and Picture find the controls again
 * by that name. Set_Scenario must be called before DoModal, because OnInitDialog fills the lists
 * from the values it stores. OnOK reads each list's item data into members, refuses computer
 * against computer, and accepts. Choices packs the stored values into a PlayerConfiguration.
 */
#include "dialogs/player_configuration_dialog.h"

#include <algorithm>

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "dialogs/combo_lines.h"
#include "dialogs/side_flags.h"
#include "platform/dialog_units.h"
#include "platform/message_box.h"
#include "platform/ui_picture_files.h"
#include "session/configuration_preselection.h"
#include "game/codes.h"
#include "state/document.h"

namespace gh {
namespace {

// Heights are in dialog units and are converted through Dlu_To_Pixels, just like the positions in
// the tables below.
constexpr int COMBO_HEIGHT = 14;   // dialog units of a closed drop-down list
constexpr int CHECK_HEIGHT = 10;
constexpr int CHECK_WIDTH = 170;
constexpr int LABEL_HEIGHT = 8;

struct ComboPlace {
    int id, x, y, width;
    bool enabled, visible;
};
// enabled and visible are only starting states. The posture lists start disabled, the activation
// lists start hidden along with their labels, and the LOS list is shown but disabled.
constexpr ComboPlace COMBOS[] = {
    {XAI_Config::IDC_PLAYER_A, 15, 41, 86, true, true},
    {XAI_Config::IDC_PLAYER_B, 148, 41, 86, true, true},
    {XAI_Config::IDC_POSTURE_A, 15, 58, 62, false, true},
    {XAI_Config::IDC_POSTURE_B, 148, 58, 62, false, true},
    {XAI_Config::IDC_ACTIVATION_A, 15, 107, 31, false, false},
    {XAI_Config::IDC_ACTIVATION_B, 183, 107, 31, false, false},
    {XAI_Config::IDC_DIFFICULTY, 75, 86, 103, true, true},
    {XAI_Config::IDC_FOG_OF_WAR, 75, 107, 103, true, true},
    {XAI_Config::IDC_PATH_QUALITY, 75, 128, 103, true, true},
    {XAI_Config::IDC_LOS_QUALITY, 76, 148, 103, false, true},
};

struct CheckPlace {
    int id, x, y;
    const char* text;
};
constexpr CheckPlace CHECKS[] = {
    {XAI_Config::IDC_RADIOLESS, 76, 178, "Russian Radioless AFV Rule in Effect"},
    {XAI_Config::IDC_RANDOM_VISIBILITY, 76, 192, "Random Visibility in Campaign Game"},
    {XAI_Config::IDC_END_WHEN_ELIMINATED, 75, 207, "If a SIDE loses all units, a Scenario/CG ends"},
};

struct LabelPlace {
    int x, y;
    const char* text;
    bool visible;
};
constexpr LabelPlace LABELS[] = {
    {120, 43, "VS.", true},
    {85, 60, "AI", true},
    {218, 60, "AI", true},
    {50, 109, "ENEMY Activation Number", false},
    {219, 109, "ENEMY Activation Number", false},
};

constexpr ComboLine HUMAN_LINE{"HUMAN PLAYER   ", CTRL_HUMAN.v};
constexpr ComboLine COMPUTER_LINE{"COMPUTER PLAYER", CTRL_COMPUTER.v};
constexpr ComboLine DIFFICULTY_LINES[] = {
    {"DIFFICULTY:  EASY", DIFF_EASY.v}, {"DIFFICULTY:  NORMAL", DIFF_NORMAL.v},
    {"DIFFICULTY:  HARD", DIFF_HARD.v}, {"DIFFICULTY:  VERY HARD", DIFF_VERY_HARD.v},
};
constexpr ComboLine FOG_LINES[] = {{"Fog of War:   DISABLED", FOW_OFF.v}, {"Fog of War:   ENABLED", FOW_ON.v}};
constexpr ComboLine PATH_LINES[] = {
    {"Path Quality:   LOW", PATH_LOW.v}, {"Path Quality:   MEDIUM", PATH_MEDIUM.v}, {"Path Quality:   HIGH", PATH_HIGH.v},
};
// The order of the lines is the index mapping Fill_Side uses: 0 is Not Defined (data NONE), 1 is
// Advance, 2 is Hold.
constexpr ComboLine POSTURE_LINES[] = {{"Not Defined", NONE}, {"Advance", POSTURE_ADVANCE.v}, {"Hold", POSTURE_HOLD.v}};
// Indices 0 to 3 carry the activation numbers 2 to 5 as their data.
constexpr ComboLine ACTIVATION_LINES[] = {{"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}};
constexpr ComboLine LOS_LINES[] = {{"LOS Quality:   FINE", LOS_FINE.v}, {"LOS Quality:   QUICK", LOS_QUICK.v}};

// A list with no current item has invalid data, which converts to 0.
int Selected_Data(const QComboBox* combo) { return combo->currentData().toInt(); }

} // namespace

XAI_Config::XAI_Config(const CQARVDoc& doc, int viewDifficulty, const QString& programDir,
                       const QCursor& cursor)
    : ModalDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      doc_(doc),
      viewDifficulty_(viewDifficulty)
{
    setObjectName("XAI_Config");
    setWindowTitle("Scenario Configuration");
    setFixedSize(Dlu_To_Pixels_X(251), Dlu_To_Pixels_Y(253));
    setCursor(cursor);
    // The controls exist from construction on, but they stay empty until OnInitDialog.
    Build_Controls(programDir);
}

XAI_Config::~XAI_Config() = default;

void XAI_Config::Build_Controls(const QString& programDir)
{
    auto* groupA = new QGroupBox("SIDE A - SETS UP FIRST", this);
    groupA->setGeometry(Dlu_To_Pixels(7, 7, 104, 71));
    auto* groupB = new QGroupBox("SIDE B - MOVES FIRST", this);
    groupB->setGeometry(Dlu_To_Pixels(140, 7, 104, 71));
    for (const LabelPlace& l : LABELS) {
        auto* label = new QLabel(l.text, this);
        // The width follows the text: 4 dialog units per character plus 4. "VS." gets 16 and
        // "ENEMY Activation Number" gets 96.
        label->setGeometry(Dlu_To_Pixels(l.x, l.y, int(std::char_traits<char>::length(l.text)) * 4 + 4,
                                         LABEL_HEIGHT));
        label->setVisible(l.visible);
    }
    // Eight flag pictures are built, four per side and all hidden. Fill_Side shows at most one per
    // side. Their place is in dialog units, but their size of 38 x 25 is in pixels.
    for (int i = 0; i < 4; ++i) {
        for (const auto& [ids, x] : {std::pair{FLAGS_A, 43}, std::pair{FLAGS_B, 177}}) {
            auto* flag = new QLabel(this);
            flag->setObjectName(QString::number(ids[i]));
            flag->setPixmap(Load_Ui_Picture(programDir, FLAG_BITMAPS[i]));
            flag->setGeometry(Dlu_To_Pixels_X(x), Dlu_To_Pixels_Y(19), 38, 25);
            flag->hide();
        }
    }
    for (const ComboPlace& c : COMBOS) {
        auto* combo = new QComboBox(this);
        // The id, as decimal text, is the name Combo, Check and Picture look up. findChild returns
        // the first match, or nullptr when there is none.
        combo->setObjectName(QString::number(c.id));
        combo->setGeometry(Dlu_To_Pixels(c.x, c.y, c.width, COMBO_HEIGHT));
        combo->setEnabled(c.enabled);
        combo->setVisible(c.visible);
    }
    for (const CheckPlace& c : CHECKS) {
        auto* check = new QCheckBox(c.text, this);
        check->setObjectName(QString::number(c.id));
        check->setGeometry(Dlu_To_Pixels(c.x, c.y, CHECK_WIDTH, CHECK_HEIGHT));
    }
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName(QString::number(IDOK));
    ok->setGeometry(Dlu_To_Pixels(7, 232, 237, 14));
    ok->setDefault(true);
    ok->setAutoDefault(true);
    // OK goes through OnOK rather than straight to accept, so the computer-against-computer check
    // runs first.
    connect(ok, &QPushButton::clicked, this, &XAI_Config::OnOK);
}

// Every id passed to these lookups below is one created in Build_Controls, so the results are used
// without a null check.
QComboBox* XAI_Config::Combo(int id) const { return findChild<QComboBox*>(QString::number(id)); }
QCheckBox* XAI_Config::Check(int id) const { return findChild<QCheckBox*>(QString::number(id)); }
QLabel* XAI_Config::Picture(int id) const { return findChild<QLabel*>(QString::number(id)); }

void XAI_Config::Set_Scenario(const CQARVDoc& doc, int rollA, int rollB)
{
    // The rolls are not shown in the dialog. They pass unchanged into Choices.
    rollA_ = rollA;
    rollB_ = rollB;
    activationIndexA = Activation_Line(rollA, activationIndexA);
    activationIndexB = Activation_Line(rollB, activationIndexB);
    postureA = doc.postureA;
    postureB = doc.postureB;
    sideA = doc.scenario.sideA;
    sideB = doc.scenario.sideB;
    difficulty = doc.difficulty;
}

void XAI_Config::Fill_Side(int playerId, Posture posture, Nationality side, const int flagIds[4],
                           int postureId, int activationId, int activationIndex)
{
    QComboBox* player = Combo(playerId);
    player->addItem(HUMAN_LINE.text, HUMAN_LINE.data);
    // HUMAN PLAYER is always offered. COMPUTER PLAYER is offered only when the side has a posture,
    // so a side without one can only be played by a person.
    if (!(posture == NONE)) player->addItem(COMPUTER_LINE.text, COMPUTER_LINE.data);
    // A negative flag index shows no flag.
    if (const int flag = Flag_Index(side); flag >= 0) Picture(flagIds[flag])->show();
    player->setCurrentIndex(0);

    QComboBox* postureCombo = Combo(postureId);
    Add_Lines(postureCombo, POSTURE_LINES);
    // Any posture other than advance or hold selects Not Defined.
    postureCombo->setCurrentIndex(posture == POSTURE_ADVANCE ? 1 : posture == POSTURE_HOLD ? 2 : 0);
    QComboBox* activation = Combo(activationId);
    Add_Lines(activation, ACTIVATION_LINES);
    activation->setCurrentIndex(activationIndex);
}

void XAI_Config::OnInitDialog()
{
    Fill_Side(IDC_PLAYER_A, postureA, sideA, FLAGS_A, IDC_POSTURE_A, IDC_ACTIVATION_A,
              activationIndexA);
    Fill_Side(IDC_PLAYER_B, postureB, sideB, FLAGS_B, IDC_POSTURE_B, IDC_ACTIVATION_B,
              activationIndexB);

    QComboBox* level = Combo(IDC_DIFFICULTY);
    Add_Lines(level, DIFFICULTY_LINES);
    // viewDifficulty_ is used as a list index, so it must be 0 to 3 in the order of
    // DIFFICULTY_LINES.
    level->setCurrentIndex(viewDifficulty_);
    // The list is disabled when neither side has a posture, that is, when no side can be
    // computer-played.
    level->setEnabled(!(postureA == NONE && postureB == NONE));

    Add_Lines(Combo(IDC_FOG_OF_WAR), FOG_LINES);
    // Defaults: fog of war enabled (index 1), path quality high (index 2) and LOS fine (index 0).
    Combo(IDC_FOG_OF_WAR)->setCurrentIndex(1);
    Add_Lines(Combo(IDC_PATH_QUALITY), PATH_LINES);
    Combo(IDC_PATH_QUALITY)->setCurrentIndex(2);
    Add_Lines(Combo(IDC_LOS_QUALITY), LOS_LINES);
    Combo(IDC_LOS_QUALITY)->setCurrentIndex(0);

    // When the rule is offered the box is enabled and checked; otherwise it is disabled and
    // unchecked.
    const bool radioless = Radioless_Rule_Offered(doc_);
    Check(IDC_RADIOLESS)->setEnabled(radioless);
    Check(IDC_RADIOLESS)->setChecked(radioless);
    // Random visibility can be chosen only in a campaign game, and it always starts unchecked. The
    // end-when-eliminated box is not set here, so it keeps a new check box's unchecked state.
    Check(IDC_RANDOM_VISIBILITY)->setEnabled(doc_.scenario.campaignGame != 0);
    Check(IDC_RANDOM_VISIBILITY)->setChecked(false);

    // A line wider than its box (the desktop's font is wider than the template's) widens the box
    // rather than being cut ("COMPUTER PLAYER", "Fog of War:   ENABLED"): the dialog's start
    // does that for every control (dialogs/window_fit.h).
}

void XAI_Config::OnOK()
{
    controllerA = Controller{int16_t(Selected_Data(Combo(IDC_PLAYER_A)))};
    controllerB = Controller{int16_t(Selected_Data(Combo(IDC_PLAYER_B)))};
    fogOfWar = FogOfWar{int16_t(Selected_Data(Combo(IDC_FOG_OF_WAR)))};
    // On refusal the dialog stays open. Only the two controllers and fogOfWar have been
    // overwritten at this point; the other values keep what they had.
    if (controllerA == CTRL_COMPUTER && controllerB == CTRL_COMPUTER) {
        Show_Message_Box("Sorry, COMPUTER vs COMPUTER player is not allowed");
        return;
    }
    activationA = Selected_Data(Combo(IDC_ACTIVATION_A));
    activationB = Selected_Data(Combo(IDC_ACTIVATION_B));
    difficulty = Difficulty{int16_t(Selected_Data(Combo(IDC_DIFFICULTY)))};
    pathQuality = PathQuality{int16_t(Selected_Data(Combo(IDC_PATH_QUALITY)))};
    losQuality_ = LosQuality{int16_t(Selected_Data(Combo(IDC_LOS_QUALITY)))};
    // An unchecked box leaves radiolessRule as it was.
    if (Check(IDC_RADIOLESS)->isChecked()) radiolessRule = 1;
    // This is kept in viewDifficulty_, which OnInitDialog uses as the difficulty list's index.
    viewDifficulty_ = Difficulty_Level(difficulty);
    randomVisibility_ = Check(IDC_RANDOM_VISIBILITY)->isChecked();
    endWhenSideEliminated_ = Check(IDC_END_WHEN_ELIMINATED)->isChecked();
    accept();
}

// The values are the ones set by the last successful OK. The rolls come from Set_Scenario.
PlayerConfiguration XAI_Config::Choices() const
{
    PlayerConfiguration c;
    c.rollA = rollA_;
    c.rollB = rollB_;
    c.controllerA = controllerA;
    c.controllerB = controllerB;
    c.activationA = int16_t(activationA);
    c.activationB = int16_t(activationB);
    c.difficulty = difficulty;
    c.fogOfWar = fogOfWar;
    c.radiolessRule = radiolessRule;
    c.pathQuality = pathQuality;
    c.losQuality = losQuality_;
    c.randomVisibility = randomVisibility_;
    c.endWhenSideEliminated = endWhenSideEliminated_;
    return c;
}

// The dialog ends only through OK, so that the choices are always set.
void XAI_Config::reject() {}

// The window's close request is refused as well.
void XAI_Config::closeEvent(QCloseEvent* event) { event->ignore(); }

} // namespace gh
