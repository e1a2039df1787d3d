/*
 * Runs the scenario manager window. The constructor places the controls in dialog units and
 * connects the list and buttons. OnInitDialog lists and sorts the folder's ".scn" names, selects
 * the first row and sets up the skinned buttons. Each selection change sets selectedPath and loads
 * the matching ".txt" into the read-only pane. Every way out ends through EndDialog, with a result
 * code the caller reads alongside selectedPath.
 */
#include "dialogs/scenario_manager.h"

#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>

#include "dialogs/scenario_description.h"
#include "dialogs/skin_button.h"
#include "platform/dialog_units.h"
#include "platform/message_box.h"
#include "platform/ui_picture_files.h"
#include "platform/ui_pictures.h"

namespace gh {
namespace {

constexpr const char* SCENARIO_FOLDER = "/Scenarios/";
constexpr int BUTTON_BOTTOM_GAP = 42;
// With 256-pixel tiles, each axis gets tiles at 0, 256, 512 and 768; the last reaches 1024 and is
// clipped at 900.
constexpr int PAPER_SIZE = 900;    // the papered square; what lies outside it is clipped
constexpr int PAPER_TILE = 256;

struct ManagerButton {
    int id;
    int normalBitmap;
    int pressedBitmap;
    int x;
};
// Each skinned button's id, its normal and pressed picture ids, and its left edge in pixels;
// OnInitDialog uses these to replace the constructor's dialog-unit geometry.
constexpr ManagerButton MANAGER_BUTTONS[] = {
    {XScenarioManager::IDC_START_SCENARIO, 204, 203, 11},   // New Game
    {XScenarioManager::IDC_LOAD_GAME, 206, 205, 114},       // Saved Game
    {XScenarioManager::IDCANCEL, 209, 208, 611},            // EXIT GAME
};

template <class Control>
Control* Place(Control* control, int id, int x, int y, int width, int height)
{
    // Naming the control by its id as decimal text lets OnInitDialog find the button again with
    // findChild.
    control->setObjectName(QString::number(id));
    control->setGeometry(Dlu_To_Pixels(x, y, width, height));
    return control;
}

} // namespace

XScenarioManager::XScenarioManager(const QString& programDir, const QPixmap& backgroundTile,
                                   const QCursor& cursor)
    : ModalDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint),
      programDir(programDir),
      backgroundTile_(backgroundTile)
{
    setObjectName("XScenarioManager");
    setWindowTitle("Scenario Manager");
    setFixedSize(Dlu_To_Pixels_X(474), Dlu_To_Pixels_Y(414));
    setCursor(cursor);

    scenarioList = Place(new QListWidget(this), IDC_SCENARIO_LIST, 285, 7, 182, 180);
    // Rows must stay in scenarioNames order, since OnSelchangeScenarioList indexes that vector by
    // the row number.
    scenarioList->setSortingEnabled(false);
    scenarioList->setSelectionMode(QAbstractItemView::SingleSelection);
    scenarioList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    buttonNewGame = Place(new CxSkinButton(this), IDC_START_SCENARIO, 7, 388, 60, 14);
    buttonSavedGame = Place(new CxSkinButton(this), IDC_LOAD_GAME, 71, 388, 55, 14);
    buttonExitGame = Place(new CxSkinButton(this), IDCANCEL, 416, 388, 51, 14);

    scenarioText = Place(new QPlainTextEdit(this), IDC_SCENARIO_TEXT, 7, 194, 460, 189);
    scenarioText->setReadOnly(true);
    scenarioText->setLineWrapMode(QPlainTextEdit::NoWrap);
    scenarioText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    titlePicture = Place(new QLabel(this), IDC_TITLE_PICTURE, 7, 7, 269, 180);
    titlePicture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    titlePicture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    titlePicture->setPixmap(Load_Ui_Picture(programDir, ui::PIC_ABOUT.id));

    connect(scenarioList, &QListWidget::currentRowChanged, this,
            &XScenarioManager::OnSelchangeScenarioList);
    connect(buttonNewGame, &QAbstractButton::clicked, this, &XScenarioManager::OnStartScenario);
    connect(buttonSavedGame, &QAbstractButton::clicked, this, &XScenarioManager::OnLoadGame);
    connect(buttonExitGame, &QAbstractButton::clicked, this, [this] { EndDialog(IDCANCEL); });
}

XScenarioManager::~XScenarioManager() = default;

void XScenarioManager::Bubble_Sort(std::vector<std::string>& names)
{
    // Empty or one-name input skips the loop. Example: "b","a","c" swaps once in the first pass,
    // then a pass with no swap ends the sort. std::string compares bytes, so "Zulu" sorts before
    // "alpha".
    bool swapped = names.size() > 1;
    while (swapped) {
        swapped = false;
        for (size_t i = 1; i < names.size(); ++i)
            if (names[i - 1].compare(names[i]) > 0) {
                std::swap(names[i - 1], names[i]);
                swapped = true;
            }
    }
}

QString XScenarioManager::Scenario_File(const std::string& name, const char* extension) const
{
    return programDir + SCENARIO_FOLDER + QString::fromLocal8Bit(name.c_str()) + extension;
}

void XScenarioManager::OnInitDialog()
{
    // The ".scn" files in the order the folder gives them, each cut before its last ".".
    scenarioNames.clear();
    const QDir folder(programDir + SCENARIO_FOLDER);
    // Hidden files count too, and the folder's own order is kept, so the MAX_SCENARIOS cap keeps
    // the first names listed, before sorting.
    const QStringList files =
        folder.entryList({"*.scn"}, QDir::Files | QDir::Hidden, QDir::Unsorted);
    for (const QString& file : files) {
        if (int(scenarioNames.size()) == MAX_SCENARIOS) break;
        const QByteArray bytes = file.toLocal8Bit();
        // Everything before the last dot is kept: "Hill.2.scn" becomes "Hill.2".
        scenarioNames.push_back(bytes.left(bytes.lastIndexOf('.')).toStdString());
    }
    Bubble_Sort(scenarioNames);

    scenarioList->clear();
    for (const std::string& name : scenarioNames) {
        // Adding stops at the first empty name, so rows match scenarioNames from index 0 up to
        // there.
        if (name.empty()) break;
        scenarioList->addItem(QString::fromLocal8Bit(name.c_str()));
    }

    {
        // The row is set with signals blocked and the handler is called once by hand, so it also
        // runs for an empty list, whose row stays -1.
        const QSignalBlocker quiet(scenarioList);
        scenarioList->setCurrentRow(0);
    }
    OnSelchangeScenarioList();

    // Buttons sit 42 pixels above the dialog's bottom edge, at the skin's fixed button size.
    const int buttonY = height() - BUTTON_BOTTOM_GAP;
    for (const ManagerButton& b : MANAGER_BUTTONS) {
        auto* button = findChild<CxSkinButton*>(QString::number(b.id));
        button->Set_Bitmaps(programDir, b.normalBitmap, b.pressedBitmap);
        button->setGeometry(b.x, buttonY, ui::BUTTON_WIDTH, ui::BUTTON_HEIGHT);
        button->update();
    }
}

void XScenarioManager::OnSelchangeScenarioList()
{
    const int line = scenarioList->currentRow();
    // A negative row means the list is empty: the message names the folder and the dialog ends
    // with IDCANCEL.
    if (line < 0) {
        Show_Message_Box("Sorry, no scenario files are present in " +
                             (programDir + SCENARIO_FOLDER).toStdString(),
                         MessageIcon::Error);
        EndDialog(IDCANCEL);
        return;
    }
    const std::string& name = scenarioNames[size_t(line)];
    selectedPath = Scenario_File(name, ".scn");

    // The path is passed in the local 8-bit encoding, and at most DESCRIPTION_BYTES (7999) bytes
    // are read.
    const std::string description =
        Read_Description_File(Scenario_File(name, ".txt").toLocal8Bit().toStdString(), DESCRIPTION_BYTES);
    scenarioText->setPlainText(QString::fromLocal8Bit(description.c_str()));
}

void XScenarioManager::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setClipRect(QRect(0, 0, PAPER_SIZE, PAPER_SIZE));
    // Without a tile, the papered square is filled black instead.
    if (backgroundTile_.isNull()) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    for (int y = 0; y < PAPER_SIZE; y += PAPER_TILE)
        for (int x = 0; x < PAPER_SIZE; x += PAPER_TILE) painter.drawPixmap(x, y, backgroundTile_);
}

void XScenarioManager::keyPressEvent(QKeyEvent* event)
{
    // Enter is the dialog's OK: the selected scenario starts as with New Game.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Ends with IDOK (1) rather than IDC_START_SCENARIO (1063).
        EndDialog(IDOK);
        return;
    }
    QDialog::keyPressEvent(event);
}

// Escape reaches here through QDialog's key handling and ends the dialog with IDCANCEL (2), the
// same result as Exit Game.
void XScenarioManager::reject() { EndDialog(IDCANCEL); }

} // namespace gh
