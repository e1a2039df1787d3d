/*
 * Builds and fills the read-only "Scenario Outcome..." window. The constructor lays out everything
 * in dialog units: an objectives table, one group box of count and point edits per side, the
 * victory-level rows, the outcome line and four hidden flag pictures per side. It files each edit
 * and flag under its control id. OnInitDialog then writes the document's counters straight into
 * those edits and shows each side's own flag. It takes the objective rows, location counts, totals
 * and outcome text from Victory_Summary. The constructor must run first, since the fill finds
 * every control through the two id maps.
 */
#include "dialogs/victory_dialog.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "dialogs/side_flags.h"
#include "platform/dialog_units.h"
#include "platform/ui_picture_files.h"
#include "state/document.h"

namespace gh {
namespace {

// Height of every edit in dialog units; Add_Label sets the labels beside them 2 units lower.
constexpr int EDIT_HEIGHT = 12;
constexpr int NUMBER_WIDTH = 30;

// The five kinds of a side's columns (SQUAD, HS, LEADER, CREW, AFV), loss rows then exit rows.
constexpr const char* KIND_LABELS[VICTORY_KINDS] = {"SQUAD", "HS", "LEADER", "CREW", "AFV"};
// Dialog-unit y of each kind's row, in KIND_LABELS order, for the losses block and then the exits
// block.
constexpr int LOSS_ROWS_Y[VICTORY_KINDS] = {51, 70, 89, 107, 125};
constexpr int EXIT_ROWS_Y[VICTORY_KINDS] = {159, 178, 197, 216, 234};

// The edits of one side's group box.
struct SideColumns {
    int groupX;
    const char* title;
    const char* lossTitle;
    const char* exitTitle;
    int lossCount[VICTORY_KINDS];
    int lossPoints[VICTORY_KINDS];
    int exitCount[VICTORY_KINDS];
    int exitPoints[VICTORY_KINDS];
    int locations, total;
    // Flag picture ids per nation, with the same order and values as FLAGS_A and FLAGS_B.
    int flags[4];
    // Left edge in dialog units of the spot where the side's shown flag appears.
    int flagX;
};
// Side A's loss rows are titled after side B, because side A scores for the enemy's losses and for
// its own exits.
constexpr SideColumns SIDE_A{251, "Side A Victory Points", "Side B - KIA", "Side A - Exited",
                             {1171, 1172, 1173, 1174, 1176}, {1184, 1186, 1187, 1188, 1190},
                             {1156, 1157, 1160, 1161, 1192}, {1148, 1149, 1150, 1151, 1191},
                             XVictory::IDC_LOCATIONS_A, XVictory::IDC_TOTAL_A,
                             {1022, 1024, 1036, 1042}, 331};
constexpr SideColumns SIDE_B{372, "Side B Victory Points", "Side A - KIA", "Side B - Exited",
                             {1167, 1168, 1169, 1170, 1175}, {1178, 1179, 1180, 1182, 1189},
                             {1152, 1153, 1154, 1155, 1195}, {1163, 1164, 1165, 1166, 1198},
                             XVictory::IDC_LOCATIONS_B, XVictory::IDC_TOTAL_B,
                             {1026, 1028, 1048, 1052}, 456};

// The levels of victory: row label, its y, side A's and side B's edit.
struct LevelRow {
    const char* label;
    // Text after the two edits; it is empty for the middle rows, which then get no such label.
    const char* after;
    int y;
    int idA, idB;
};
// Ordered from the worst level to the best, the same index used for outcomeA and outcomeB.
constexpr LevelRow LEVEL_ROWS[OUTCOME_LEVELS] = {
    {"Major Defeat", "or Less", 262, 1098, 1102},
    {"Minor Defeat", "", 281, 1115, 1119},
    {"Draw", "", 300, 1125, 1129},
    {"Minor Victory", "", 319, 1132, 1135},
    {"Major Victory", "or More", 338, 1146, 1159},
};

QLabel* Add_Label(QWidget* parent, const char* text, int x, int y, int width = 60)
{
    auto* label = new QLabel(text, parent);
    // The label sits 2 units lower and is 8 tall, so its text lines up inside a 12-unit edit on
    // the same row.
    label->setGeometry(Dlu_To_Pixels(x, y + 2, width, 8));
    return label;
}

} // namespace

XVictory::XVictory(const CQARVDoc& doc, const QString& programDir, QWidget* parent)
    : ModalDialog(parent), doc_(doc)
{
    setObjectName("XVictory");
    setWindowTitle("Scenario Outcome...");
    setFixedSize(Dlu_To_Pixels_X(497), Dlu_To_Pixels_Y(367));

    // Starts with no rows; OnInitDialog sets one row per objective.
    objectives_ = new QTableWidget(0, 4, this);
    objectives_->setObjectName(QString::number(IDC_OBJECTIVES));
    objectives_->setGeometry(Dlu_To_Pixels(7, 7, 233, 216));
    objectives_->setHorizontalHeaderLabels({"Hex", "Value", "Ownership", "Side"});
    objectives_->horizontalHeader()->setSectionsClickable(false);
    objectives_->verticalHeader()->hide();
    objectives_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    objectives_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Column widths are in pixels, unlike the dialog-unit geometry around them.
    const int widths[4] = {60, 50, 110, 110};
    for (int c = 0; c < 4; ++c) objectives_->setColumnWidth(c, widths[c]);

    for (const SideColumns* side : {&SIDE_A, &SIDE_B}) {
        auto* group = new QGroupBox(side->title, this);
        group->setGeometry(Dlu_To_Pixels(side->groupX, 7, side == &SIDE_A ? 117 : 119, 281));
        // Labels and edits are children of the dialog, not of the box, so the box is lowered
        // beneath them to keep them visible.
        group->lower();
        // Example for side A at 251: labels at 257, counts at 299, points at 333.
        const int labelX = side->groupX + 6;
        const int countX = side->groupX + 48;
        const int pointsX = side->groupX + 82;
        Add_Label(this, "Locations", labelX, 21, 40);
        Add_Edit(side->locations, countX, 21, NUMBER_WIDTH);
        Add_Label(this, side->lossTitle, labelX, 37, 70);
        Add_Label(this, "VP", pointsX + 6, 37, 20);
        Add_Label(this, side->exitTitle, labelX, 145, 70);
        Add_Label(this, "VP", pointsX + 6, 145, 20);
        for (int k = 0; k < VICTORY_KINDS; ++k) {
            Add_Label(this, KIND_LABELS[k], labelX, LOSS_ROWS_Y[k], 40);
            Add_Edit(side->lossCount[k], countX, LOSS_ROWS_Y[k], NUMBER_WIDTH);
            Add_Edit(side->lossPoints[k], pointsX, LOSS_ROWS_Y[k], NUMBER_WIDTH);
            Add_Label(this, KIND_LABELS[k], labelX, EXIT_ROWS_Y[k], 40);
            Add_Edit(side->exitCount[k], countX, EXIT_ROWS_Y[k], NUMBER_WIDTH);
            Add_Edit(side->exitPoints[k], pointsX, EXIT_ROWS_Y[k], NUMBER_WIDTH);
        }
        Add_Label(this, "Total VP", labelX, 262, 40);
        // The total edit is 8 units wider and starts 8 units further left, e.g. from 291 to 329
        // for side A.
        Add_Edit(side->total, countX - 8 + (side == &SIDE_A ? 0 : 0), 262, NUMBER_WIDTH + 8);
        for (int n = 0; n < 4; ++n) {
            auto* flag = new QLabel(this);
            flag->setObjectName(QString::number(side->flags[n]));
            flag->setPixmap(Load_Ui_Picture(programDir, FLAG_BITMAPS[n]));
            // All four flags share one spot and start hidden; OnInitDialog shows only the side's
            // nation.
            flag->setGeometry(QRect(Dlu_To_Pixels_X(side->flagX), Dlu_To_Pixels_Y(261), 38, 25));
            flag->hide();
            flags_[side->flags[n]] = flag;
        }
    }

    auto* levels = new QGroupBox("Level of Victory", this);
    levels->setGeometry(Dlu_To_Pixels(7, 230, 233, 130));
    levels->lower();
    Add_Label(this, "SIDE A:", 90, 246, 40);
    Add_Label(this, "SIDE B:", 150, 246, 40);
    for (const LevelRow& row : LEVEL_ROWS) {
        Add_Label(this, row.label, 14, row.y, 60);
        Add_Edit(row.idA, 90, row.y, 40);
        Add_Edit(row.idB, 150, row.y, 40);
        if (*row.after) Add_Label(this, row.after, 196, row.y, 36);
    }

    auto* outcome = new QGroupBox("Scenario Outcome", this);
    outcome->setGeometry(Dlu_To_Pixels(252, 298, 238, 34));
    outcome->lower();
    Add_Edit(IDC_OUTCOME, 260, 311, 222);

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("1");
    ok->setGeometry(Dlu_To_Pixels(260, 346, 230, 14));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { EndDialog(QDialog::Accepted); });
}

// Makes a read-only edit and files it under its id; a second edit with the same id would replace
// the first in edits_.
QLineEdit* XVictory::Add_Edit(int id, int x, int y, int width)
{
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::number(id));
    edit->setReadOnly(true);
    edit->setGeometry(Dlu_To_Pixels(x, y, width, EDIT_HEIGHT));
    edits_[id] = edit;
    return edit;
}

// Null for an id that Add_Edit never registered.
QLineEdit* XVictory::Edit(int id) const
{
    auto found = edits_.find(id);
    return found == edits_.end() ? nullptr : found->second;
}

QLabel* XVictory::Flag(int id) const
{
    auto found = flags_.find(id);
    return found == flags_.end() ? nullptr : found->second;
}

void XVictory::Set_Number(int id, int value)
{
    // Unknown ids are skipped without error.
    if (QLineEdit* edit = Edit(id)) edit->setText(QString::number(value));
}

void XVictory::OnInitDialog()
{
    // The counters of the victory block: the enemy's losses and their points under each side,
    // its own exits and the points per exited piece, and the two sides' levels.
    for (int k = 0; k < VICTORY_KINDS; ++k) {
        // Side A's loss rows show side B's casualties and the kill points for them, and side B's
        // rows the reverse; both sides show the same exit points per kind.
        Set_Number(SIDE_A.lossCount[k], doc_.casualtiesB[k]);
        Set_Number(SIDE_A.lossPoints[k], doc_.killPointsB[k]);
        Set_Number(SIDE_A.exitCount[k], doc_.exitedA[k]);
        Set_Number(SIDE_A.exitPoints[k], doc_.exitPoints[k]);
        Set_Number(SIDE_B.lossCount[k], doc_.casualtiesA[k]);
        Set_Number(SIDE_B.lossPoints[k], doc_.killPointsA[k]);
        Set_Number(SIDE_B.exitCount[k], doc_.exitedB[k]);
        Set_Number(SIDE_B.exitPoints[k], doc_.exitPoints[k]);
    }
    for (int level = 0; level < OUTCOME_LEVELS; ++level) {
        Set_Number(LEVEL_ROWS[level].idA, doc_.outcomeA[level]);
        Set_Number(LEVEL_ROWS[level].idB, doc_.outcomeB[level]);
    }

    // Flag_Index gives -1 outside the four nations, and then no flag shows; any index 0-3 names an
    // id the constructor put into flags_.
    if (const int a = Flag_Index(doc_.scenario.sideA); a >= 0) flags_[SIDE_A.flags[a]]->show();
    if (const int b = Flag_Index(doc_.scenario.sideB); b >= 0) flags_[SIDE_B.flags[b]]->show();

    const VictorySummary summary = Victory_Summary(doc_);
    objectives_->setRowCount(int(summary.objectives.size()));
    // Each cell begins with a space, so the hex cell reads like " 12, 5".
    for (int r = 0; r < int(summary.objectives.size()); ++r) {
        const ObjectiveRow& row = summary.objectives[r];
        const QString cells[4] = {QString::asprintf(" %d, %d", row.x, row.y), QString::asprintf(" %d", row.value),
                                  QString::asprintf(" %s", row.ownership.c_str()),
                                  QString::asprintf(" %s", row.side.c_str())};
        for (int c = 0; c < 4; ++c) objectives_->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    Set_Number(IDC_LOCATIONS_A, summary.locationsA);
    Set_Number(IDC_LOCATIONS_B, summary.locationsB);
    Set_Number(IDC_TOTAL_A, summary.totalA);
    Set_Number(IDC_TOTAL_B, summary.totalB);
    // IDC_OUTCOME was registered in the constructor, so Edit returns it here.
    Edit(IDC_OUTCOME)->setText(QString::fromStdString(summary.outcome));
}

} // namespace gh
