// The view's first update (controls dressed and placed for the screen size, timers started)
// and the reading of the display options from "Configuration.ini".

#include "view/qarv_view.h"

#include <QTextEdit>
#include <QTreeWidget>

#include "dialogs/skin_button.h"
#include "platform/profile_file.h"
#include "platform/ui_pictures.h"
#include "view/info_windows.h"
#include "view/view_layout.h"

namespace gh {
namespace {

constexpr const char* OPTIONS = "Options";
constexpr size_t FLAG_CHARS = 3;  // "Yes" or "No": at most three characters are read

const QColor PANEL_TEXT(255, 255, 255);
const QColor PANEL_BACKGROUND(50, 50, 61);

// "Yes" sets the flag, "No" clears it, anything else leaves it as it is.
template <typename Flag>
void Read_Flag(const ProfileFile& file, const char* key, const char* defaultValue, Flag& flag)
{
    const std::string value = file.Get_String(OPTIONS, key, defaultValue, FLAG_CHARS);
    if (value == PROFILE_YES) flag = 1;
    else if (value == PROFILE_NO) flag = 0;
}

void Dress_Panel_Tree(QTreeWidget* tree)
{
    tree->hide();
    QPalette palette = tree->palette();
    palette.setColor(QPalette::Text, PANEL_TEXT);
    palette.setColor(QPalette::Base, PANEL_BACKGROUND);
    palette.setColor(QPalette::Window, PANEL_BACKGROUND);
    tree->setPalette(palette);
    tree->setIconSize(QSize(ui::TREE_ICON_WIDTH, ui::TREE_ICON_HEIGHT));
    tree->clear();
    tree->update();
}

} // namespace

void CQARVView::OnInitialUpdate()
{
    DoDataExchange();
    Load_Options();
    buttonNextSegment->Set_Bitmaps(programDir, BUTTON_PICTURES[0].normal, BUTTON_PICTURES[0].pressed);
    oobTree->hide();
    spareTree->hide();
    timer1_.start(20, this);
    timer2_.start(50, this);

    Dress_Panel_Tree(unitTree);
    Dress_Panel_Tree(setupTree);

    checkMoveKindMove->SetCheck(1);
    checkMoveKindAssault->SetCheck(0);
    checkMoveKindRun->SetCheck(0);
    checkLowCrawl->SetCheck(0);

    for (const ButtonPictures& pictures : BUTTON_PICTURES)
        if (pictures.id != ctl::NEXT_SEGMENT)
            Button(pictures.id)->Set_Bitmaps(programDir, pictures.normal, pictures.pressed);

    logEdit->hide();
    QPalette logPalette = logEdit->palette();
    logPalette.setColor(QPalette::Base, PANEL_BACKGROUND);
    logPalette.setColor(QPalette::Text, PANEL_TEXT);
    logEdit->setPalette(logPalette);

    // The size the panel is laid out for: the screen, or the configured window.
    const ProfileFile configuration(Configuration_Path().toStdString());
    screenSize = primaryScreen_;
    optWindowed = 0;
    Read_Flag(configuration, "Windowed", PROFILE_YES, optWindowed);
    if (optWindowed)
        screenSize = QSize(configuration.Get_Int(OPTIONS, "Sizex", 0),
                           configuration.Get_Int(OPTIONS, "Sizey", 0));
    game_->ui.screenWidth = screenSize.width();
    game_->ui.screenHeight = screenSize.height();

    Lay_Out_Panel();

    for (const ButtonPictures& pictures : BUTTON_PICTURES) Button(pictures.id)->hide();

    doc_.lowCrawlBox = 0;
    doc_.demoChargeBox = 0;

    if (hexDisplayWindow) {
        hexDisplayWindow->hide();
        hexDisplayShown = 0;
    }
    if (targetInfoWindow) {
        targetInfoWindow->hide();
        targetInfoShown = 0;
        odds.fill(0.0f);
        targetFacing = NONE;
    }

    jumpMapWindow = std::make_unique<JumpStart>(this, mapCursor_);
    jumpMapWindow->hide();
}

void CQARVView::Lay_Out_Panel()
{
    const int w = screenSize.width(), h = screenSize.height();
    const bool wide = w == WIDE_SCREEN_WIDTH && h == WIDE_SCREEN_HEIGHT;
    if (const PanelLayoutRow* row = Find_Panel_Layout(w, h)) {
        const Placement& setup = row->setupTree.width ? row->setupTree : row->logEdit;
        unitTree->setGeometry(row->unitTree.At(w, h));
        logEdit->setGeometry(row->logEdit.At(w, h));
        setupTree->setGeometry(setup.At(w, h));
        buttonRemoveUnit->setGeometry(row->removeX.At(w), row->removeY.At(h), SETUP_BUTTON_WIDTH,
                                      SETUP_BUTTON_HEIGHT);
        buttonAutoSetup->setGeometry(row->autoX.At(w), row->autoY.At(h), SETUP_BUTTON_WIDTH,
                                     SETUP_BUTTON_HEIGHT);
    }
    for (const ButtonColumnRow& row : BUTTON_COLUMN) {
        Placement place = row.place;
        if (wide)
            for (const WideScreenColumn& column : WIDE_SCREEN_COLUMNS)
                if (place.x.fromFar && place.x.value == column.fromRight)
                    place.x = Far(column.wideFromRight);
        Button(row.id)->setGeometry(place.At(w, h));
    }
}

void CQARVView::Load_Options()
{
    InterfaceState& ui = game_->ui;
    ui.unitsOn = true;
    firstRowEven = 1;
    oobPanelShown = 0;
    ui.gameRunning = false;
    ui.optExitHexes = true;
    ui.optCoveredArc = false;
    ui.optFireRange = false;
    ui.optLosTool = false;
    ui.optRoutTool = false;
    ui.optMarkers = false;
    ui.optHexDot = false;
    ui.optTextLabels = true;
    optColorUnitPanel = 1;
    optColorLog = 1;
    ui.optFireInterruption = true;

    const ProfileFile file(Configuration_Path().toStdString());
    Read_Flag(file, "Objectives", PROFILE_YES, ui.optObjectives);
    Read_Flag(file, "SoundBackground", PROFILE_NO, optSoundBackground);
    if (optSoundBackground) Play_Slot(sounds::SOUND_SLOT_BACKGROUND);
    const std::string level = file.Get_String(OPTIONS, "ScenarioDifficulty", "1", FLAG_CHARS);
    if (level.size() == 1 && level[0] >= '0' && level[0] <= '3') difficulty = int16_t(level[0] - '0');
    Read_Flag(file, "CoveredArc", PROFILE_YES, ui.optCoveredArc);
    Read_Flag(file, "ExitHex", PROFILE_YES, ui.optExitHexes);
    Read_Flag(file, "FireRange", PROFILE_YES, ui.optFireRange);
    Read_Flag(file, "LOSTool", PROFILE_YES, ui.optLosTool);
    Read_Flag(file, "FireInterruption", PROFILE_YES, ui.optFireInterruption);
    Read_Flag(file, "DisplayRoutTool", PROFILE_YES, ui.optRoutTool);
    Read_Flag(file, "DisplayMarkers", PROFILE_YES, ui.optMarkers);
    Read_Flag(file, "SoundFX", PROFILE_NO, ui.optSoundFx);
    Read_Flag(file, "HexDot", PROFILE_NO, ui.optHexDot);
    Read_Flag(file, "TextLabels", PROFILE_YES, ui.optTextLabels);
    Read_Flag(file, "ColorUnitControlPanel", PROFILE_YES, optColorUnitPanel);
    Read_Flag(file, "ColorLogWindow", PROFILE_YES, optColorLog);

    ui.selectedHex = {0, 0};
    QSize size = primaryScreen_;
    Read_Flag(file, "Windowed", PROFILE_YES, optWindowed);
    if (optWindowed) size = QSize(file.Get_Int(OPTIONS, "Sizex", 0), file.Get_Int(OPTIONS, "Sizey", 0));
    screenSize = size;
    ui.screenWidth = size.width();
    ui.screenHeight = size.height();
    Set_Map_Geometry(hexMetrics, size.width(), size.height(), doc_.scenario.boardRows,
                     doc_.scenario.boardColumns);
    Draw_Map();
}

void CQARVView::Select_Moving_Stack_Hex()
{
    for (int y = 0; y < MAP_ROWS; ++y)
        for (int x = 0; x < MAP_COLUMNS; ++x)
            if (doc_.hex(x, y).moveMark != 0) {
                game_->ui.selectedHex = {x, y};
                doc_.areaDisplay = 1;
                break;
            }
}

void CQARVView::Start_Session()
{
    // The scenario manager and the game start come with their own work; until then the start
    // is only counted, so that the start-up sequence can be followed.
    ++sessionStarts_;
}

} // namespace gh
