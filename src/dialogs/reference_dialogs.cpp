/*
 * Builds three dialogs that only show information. Each one places its controls at dialog-unit
 * positions converted to pixels and names them by numeric id strings. The constructors lay out the
 * widgets, and OnInitDialog, run as the dialog opens, fills in the data: the version line and
 * window mode for the About box, the rows of TERRAIN_EFFECT_CHART for the chart, and the
 * coordinate lists and a timed recompute for the line-of-sight check. Each dialog ends through
 * EndDialog with Accepted from OK; only the line-of-sight check also has Cancel, which ends with
 * Rejected.
 */
#include "dialogs/reference_dialogs.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "platform/dialog_units.h"
#include "platform/profile_file.h"
#include "platform/ui_picture_files.h"
#include "platform/ui_pictures.h"

namespace gh {

// --- About

XAboutDialog::XAboutDialog(const QString& programDir, const WindowSettings& window, QSize screen,
                           QWidget* parent)
    : ModalDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), window_(window), screen_(screen)
{
    setObjectName("XAboutDialog");
    // The size and every position below are in dialog units and converted to pixels, so the
    // controls stay in proportion to each other.
    setFixedSize(Dlu_To_Pixels_X(283), Dlu_To_Pixels_Y(270));
    auto* picture = new QLabel(this);
    picture->setObjectName("1177");
    picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    const QRect place = Dlu_To_Pixels(7, 7, 269, 180);
    picture->setGeometry(place);
    // The picture is scaled to the frame's exact pixel size, ignoring its aspect ratio, so it
    // always fills the 269 by 180 unit panel.
    picture->setPixmap(Load_Ui_Picture(programDir, ui::PIC_ABOUT.id)
                           .scaled(place.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    // Read-only and empty here; OnInitDialog writes the version line once the dialog opens.
    version_ = new QLineEdit(this);
    version_->setObjectName(QString::number(IDC_VERSION));
    version_->setReadOnly(true);
    version_->setGeometry(Dlu_To_Pixels(7, 197, 191, 12));
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("1");
    ok->setGeometry(Dlu_To_Pixels(222, 195, 54, 12));
    ok->setDefault(true);
    // The window is frameless and has no title bar, so this button is the visible way to close it;
    // it ends with Accepted.
    connect(ok, &QPushButton::clicked, this, [this] { EndDialog(QDialog::Accepted); });
    auto* thanks = new QGroupBox(this);
    thanks->setGeometry(Dlu_To_Pixels(7, 213, 269, 50));
    auto* label = new QLabel("Special Thanks to:", thanks);
    label->setGeometry(Dlu_To_Pixels(8, 6, 120, 10));
    auto* author = new QLabel("Grimhollow, written by its developers, 2026", thanks);
    author->setGeometry(Dlu_To_Pixels(8, 20, 250, 10));
    auto* thanked = new QLabel("Every player who tried the first turns and told us where they stumbled", thanks);
    thanked->setGeometry(Dlu_To_Pixels(8, 32, 250, 10));
}

void XAboutDialog::OnInitDialog()
{
    // When windowed, shows the width and height from the stored window settings; otherwise shows
    // the screen size passed to the constructor. For example, a 1024 by 768 window ends the line
    // with "Windowed: 1024 x 768".
    if (window_.windowed)
        version_->setText(QString::asprintf("Version 1.1.21                        Windowed: %d x %d",
                                            window_.width, window_.height));
    else
        version_->setText(QString::asprintf("Version 1.1.21                        FullScreen: %d x %d",
                                            screen_.width(), screen_.height()));
}

// --- the terrain effect chart

const TerrainChartLine TERRAIN_EFFECT_CHART[TERRAIN_CHART_LINES] = {
    {"Open Ground / Hill", "None", "Clear", "       Y", "       Y", "       Y", "       Y"},
    {"Grain", "None", "Hindrance*", "       Y", "       Y", "       Y", "       Y"},
    {"Brush", "None", "Hindrance", "       Y", "       Y", "       Y", "       Y"},
    {"Orchard", "None", "Hindrance", "       Y", "       Y", "       Y", "       Y"},
    {"Woods+", "Low", "Obstacle", "       Y", "       Y**", "       Y**", "       Y**"},
    {"Wood Building+", "Medium", "Obstacle", "       Y", "       N", "       Y**", "       N"},
    {"Stone Building+", "High", "Obstacle", "       Y", "       N", "       Y**", "       N"},
    {"Dirt Road", "None", "Clear", "       Y", "       Y", "       Y", "       Y"},
    {"Paved Road", "None", "Clear", "       Y", "       Y", "       Y", "       Y"},
    {"Wood Rubble+", "Medium", "Obstacle", "       Y", "       N", "       Y**", "       N"},
    {"Stone Rubble+", "High", "Obstacle", "       Y", "       N", "       Y**", "       N"},
    {"Crag", "Low", "Hindrance", "       Y", "       N", "       N", "       N"},
    {"Shell Holes", "Low", "Clear", "       Y", "       Y", "       Y", "       Y"},
    {"Trench", "Medium", "Clear", "       Y", "       N", "       Y**", "       N"},
    {"Debris", "Low", "Hindrance", "       Y", "       N", "       Y**", "       N"},
    {"Lumberyard", "Medium", "Obstacle", "       Y", "       N", "       N", "       N"},
    {"Bridge", "None", "Clear", "       Y", "       Y", "       Y", "       Y"},
    {"Wreck", "Low", "Hindrance", "       Y", "       Y", "       Y", "       Y"},
};

namespace {

struct ChartColumn {
    const char* header;
    int width;
};
// Widths are in pixels, passed straight to setColumnWidth, unlike the dialog-unit geometry
// elsewhere; together they come to 640 pixels.
constexpr ChartColumn CHART_COLUMNS[] = {
    {"TERRAIN", 110}, {"DEF", 60}, {"LOS", 80}, {"PERSONNEL", 80},
    {"ARMOURED CAR", 100}, {"FULLY TRACKED (TANK)", 130}, {"HALF-TRACK", 80},
};

// One explanatory line under the chart: its numeric object id and its top edge in dialog units.
struct ChartNote {
    int id, y;
    const char* text;
};
// The notes sit 12 units apart, from 182 to 230, just below the chart, which ends at 7 + 169 =
// 176.
constexpr ChartNote CHART_NOTES[] = {
    {1009, 182, "DEF - Defensive Bonus for Personnel Units"},
    {1010, 194, "LOS - Line of Sight"},
    {1011, 206, "* - Only if Grain is in season, otherwise the LOS is clear"},
    {1012, 218, "** - AFV can possibly get bogged down in the Terrain"},
    {1013, 230, "+ - Rally Bonus Terrain for Personnel Units"},
};

} // namespace

xTerrainEffectChart::xTerrainEffectChart(QWidget* parent) : ModalDialog(parent)
{
    setObjectName("xTerrainEffectChart");
    setWindowTitle("APPENDIX C: Terrain Effect Chart");
    setFixedSize(Dlu_To_Pixels_X(447), Dlu_To_Pixels_Y(266));
    // Created empty; OnInitDialog adds the columns and rows.
    chart_ = new QTableWidget(this);
    chart_->setObjectName(QString::number(IDC_CHART));
    chart_->setGeometry(Dlu_To_Pixels(7, 7, 433, 169));
    chart_->verticalHeader()->hide();
    chart_->horizontalHeader()->setSectionsClickable(false);
    // The table is reference only: cells cannot be edited, header clicks do nothing, and a click
    // selects a whole row.
    chart_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    chart_->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (const ChartNote& note : CHART_NOTES) {
        auto* label = new QLabel(note.text, this);
        label->setObjectName(QString::number(note.id));
        label->setGeometry(Dlu_To_Pixels(7, note.y, 433, 10));
    }
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("1");
    ok->setGeometry(Dlu_To_Pixels(7, 245, 433, 14));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { EndDialog(QDialog::Accepted); });
}

void xTerrainEffectChart::OnInitDialog()
{
    // The column count comes from CHART_COLUMNS, so a new column there also needs a matching field
    // in TerrainChartLine and an entry in the cells array below.
    chart_->setColumnCount(int(std::size(CHART_COLUMNS)));
    for (int c = 0; c < int(std::size(CHART_COLUMNS)); ++c) {
        chart_->setHorizontalHeaderItem(c, new QTableWidgetItem(CHART_COLUMNS[c].header));
        chart_->horizontalHeaderItem(c)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        chart_->setColumnWidth(c, CHART_COLUMNS[c].width);
    }
    chart_->setRowCount(TERRAIN_CHART_LINES);
    for (int r = 0; r < TERRAIN_CHART_LINES; ++r) {
        const TerrainChartLine& line = TERRAIN_EFFECT_CHART[r];
        // The cells are in CHART_COLUMNS order; the inner loop's 7 equals both this array's length
        // and the column count.
        const char* cells[] = {line.terrain, line.def, line.los, line.personnel,
                               line.armouredCar, line.fullyTracked, line.halfTrack};
        for (int c = 0; c < 7; ++c) chart_->setItem(r, c, new QTableWidgetItem(cells[c]));
        // A fixed row height in pixels, the same for all 18 rows.
        chart_->setRowHeight(r, 18);
    }
}

// --- the line-of-sight check

XLOSCheck::XLOSCheck(std::function<int()> recompute, QWidget* parent)
    : ModalDialog(parent), recompute_(std::move(recompute))
{
    setObjectName("XLOSCheck");
    setWindowTitle("LOS Check...");
    setFixedSize(Dlu_To_Pixels_X(279), Dlu_To_Pixels_Y(65));
    auto* source = new QGroupBox("Source [ X, Y ]", this);
    source->setGeometry(Dlu_To_Pixels(7, 4, 90, 34));
    auto* dest = new QGroupBox("Destination [ X, Y ]", this);
    dest->setGeometry(Dlu_To_Pixels(130, 4, 90, 34));
    auto* arrow = new QLabel("< ----- >", this);
    arrow->setGeometry(Dlu_To_Pixels(100, 18, 30, 10));
    // ids and xs are parallel arrays, entry i giving the id and left edge of lists_[i]. So lists_
    // holds source X, source Y, destination X and destination Y in that order, which OnOK relies
    // on.
    const int ids[4] = {IDC_SOURCE_X, IDC_SOURCE_Y, IDC_DEST_X, IDC_DEST_Y};
    const int xs[4] = {13, 53, 136, 176};
    for (int i = 0; i < 4; ++i) {
        lists_[i] = new QComboBox(this);
        lists_[i]->setObjectName(QString::number(ids[i]));
        lists_[i]->setGeometry(Dlu_To_Pixels(xs[i], 16, 38, 14));
    }
    auto* ok = new QPushButton("&OK", this);
    ok->setObjectName("1");
    ok->setGeometry(Dlu_To_Pixels(226, 7, 46, 14));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &XLOSCheck::OnOK);
    auto* cancel = new QPushButton("&Cancel", this);
    cancel->setObjectName("2");
    cancel->setGeometry(Dlu_To_Pixels(226, 24, 46, 14));
    // Cancel ends with Rejected and leaves the public coordinates at -1.
    connect(cancel, &QPushButton::clicked, this, [this] { EndDialog(QDialog::Rejected); });
    timing_ = new QLineEdit(this);
    timing_->setObjectName(QString::number(IDC_TIMING));
    timing_->setReadOnly(true);
    timing_->setGeometry(Dlu_To_Pixels(7, 45, 265, 12));
}

QComboBox* XLOSCheck::List(int id) const
{
    // Finds the list by its object name, the id as a decimal string; an id that is not one of the
    // four gives nullptr.
    for (QComboBox* list : lists_)
        if (list->objectName() == QString::number(id)) return list;
    return nullptr;
}

void XLOSCheck::OnInitDialog()
{
    // The X lists get 40 entries and the Y lists 97. Entry n shows n and carries n as data, so an
    // entry's index is the coordinate itself.
    const int counts[4] = {40, 97, 40, 97};
    for (int i = 0; i < 4; ++i) {
        for (int n = 0; n < counts[i]; ++n) lists_[i]->addItem(QString::number(n), n);
        lists_[i]->setCurrentIndex(0);
    }
    QElapsedTimer clock;
    clock.start();
    // Times the recompute given to the constructor as the dialog opens; when none was given, the
    // count shown is 0.
    const int tests = recompute_ ? recompute_() : 0;
    // Milliseconds are turned into seconds for the two-decimal display: 1234 ms shows as 1.23
    // seconds.
    const double seconds = double(clock.elapsed()) / 1000.0;
    timing_->setText(QString::asprintf("%2.2f seconds, Check_LOS_FOW() executed: %d times", seconds, tests));
}

void XLOSCheck::OnOK()
{
    // currentIndex equals the number shown because each list starts at 0 with one entry per step.
    sourceX = lists_[0]->currentIndex();
    sourceY = lists_[1]->currentIndex();
    destX = lists_[2]->currentIndex();
    destY = lists_[3]->currentIndex();
    EndDialog(QDialog::Accepted);
}

} // namespace gh
