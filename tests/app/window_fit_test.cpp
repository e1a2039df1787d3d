// The windows of the game hold what they show, at every screen size the game supports: the main
// window keeps the size its form is laid out for (the window system may not resize it), every
// control of the form lies inside it, and the turn header, the menu and the toolbar are whole;
// every dialog and message window shows each of its texts in full (the text's width against its
// control's) and fits on the screen.

#include <QApplication>
#include <QFontMetrics>
#include <QMenuBar>
#include <QWindow>
#include <QToolBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "app/main_frame.h"
#include "app/message_recorder.h"
#include "app/qarv_app.h"
#include "app/runtime_folder.h"
#include "app/screen_sizes.h"
#include "dialogs/fire_choice_dialog.h"
#include "dialogs/message_windows.h"
#include "dialogs/player_configuration_dialog.h"
#include "dialogs/reference_dialogs.h"
#include "dialogs/scenario_attributes_dialog.h"
#include "dialogs/scenario_manager.h"
#include "dialogs/skin_button.h"
#include "dialogs/window_fit.h"
#include "dialogs/victory_dialog.h"
#include "render/sprite_painter.h"
#include "render/view_header.h"
#include "state/document.h"
#include "view/qarv_view.h"
#include "view/view_layout.h"
#include "support/build_paths.h"

namespace gh {
namespace {

std::string Name_Of(const QWidget& w)
{
    const QString name = w.objectName().isEmpty() ? w.metaObject()->className() : w.objectName();
    return name.toStdString();
}

// Every shown control whose text is cut, or that reaches past its window's edge.
std::vector<std::string> Cut_Texts(QWidget& window)
{
    std::vector<std::string> cut;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisibleTo(&window)) continue;
        const TextRoom room = Text_Room(*w);
        if (!room.text.isEmpty() && room.needed > room.available)
            cut.push_back(Name_Of(window) + ": \"" + room.text.toStdString() + "\" needs " +
                          std::to_string(room.needed) + " of " + std::to_string(room.available));
        const QRect inWindow(w->mapTo(&window, QPoint(0, 0)), w->size());
        if (!window.rect().contains(inWindow))
            cut.push_back(Name_Of(window) + ": " + Name_Of(*w) + " reaches past the window");
    }
    return cut;
}

struct FitRecord {
    std::unique_ptr<CQARVDoc> doc = std::make_unique<CQARVDoc>();
    FitRecord()
    {
        doc->OnNewDocument();
        doc->scenario.sideA = NAT_GERMAN;
        doc->scenario.sideB = NAT_AMERICAN;
        doc->postureA = POSTURE_HOLD;
        doc->postureB = POSTURE_ADVANCE;
        std::snprintf(doc->scenario.title, sizeof doc->scenario.title, "%s", "First Light at Hollin Cross");
    }
};

// Each dialog of the game, filled as it opens.
std::vector<std::unique_ptr<ModalDialog>> Every_Dialog(const CQARVDoc& doc)
{
    const QString dir = GRIMHOLLOW_RUNTIME_DIR;
    std::vector<std::unique_ptr<ModalDialog>> dialogs;
    dialogs.push_back(std::make_unique<XScenarioManager>(dir, QPixmap(), QCursor()));
    auto config = std::make_unique<XAI_Config>(doc, 1, dir, QCursor());
    config->Set_Scenario(doc, 3, 4);
    dialogs.push_back(std::move(config));
    dialogs.push_back(std::make_unique<XScenarioAttributes>(doc, dir));
    dialogs.push_back(std::make_unique<XDescription>("First Light at Hollin Cross", "Hollin Cross is eight houses."));
    dialogs.push_back(std::make_unique<XVictory>(doc, dir));
    dialogs.push_back(std::make_unique<XAboutDialog>(dir, WindowSettings{.windowed = true, .width = 1280, .height = 960}, QSize(1920, 1080)));
    dialogs.push_back(std::make_unique<xTerrainEffectChart>());
    dialogs.push_back(std::make_unique<XLOSCheck>([] { return 0; }));
    // The choice dialogs with the widest captions each can show.
    const std::pair<ChoiceDialog, std::vector<std::string>> choices[] = {
        {ChoiceDialog::VehicleWeapon, {"MA", "BOW", "COAX", "AAMG"}},
        {ChoiceDialog::FireTargetType, {"INFANTRY", "AFV", "AREA", "SMOKE", "WP"}},
        {ChoiceDialog::MortarTargetType, {"AREA", "SMOKE", "WP"}},
        {ChoiceDialog::Ammunition, {"AP", "APCR", "APDS", "HEAT"}},
        {ChoiceDialog::ObaModule, {"Text for OBA 1", "70mm MTR"}},
    };
    for (const auto& [kind, captions] : choices) {
        std::vector<ChoiceButton> buttons;
        for (size_t i = 0; i < captions.size(); ++i) buttons.push_back({int(1000 + i), captions[i], true});
        dialogs.push_back(std::make_unique<XFireChoiceDialog>(kind, buttons, QPixmap()));
    }
    dialogs.push_back(std::make_unique<MessageDlg>(98, QPixmap(), dir, QCursor()));
    for (auto& dialog : dialogs) dialog->Init_Dialog();
    return dialogs;
}

TEST(WindowTexts, EveryDialogShowsEachOfItsTextsInFullAndFitsOnEverySupportedScreen)
{
    FitRecord r;
    test::MessageRecorder boxes;
    std::vector<std::string> cut;
    for (const ScreenSize& screen : SUPPORTED_SCREEN_SIZES) {
        Set_Dialog_Screen(QSize(screen.width, screen.height));
        auto dialogs = Every_Dialog(*r.doc);
        ASSERT_GE(dialogs.size(), 14u);
        const std::string at = " on " + std::to_string(screen.width) + " x " + std::to_string(screen.height);
        for (auto& dialog : dialogs) {
            for (const std::string& line : Cut_Texts(*dialog)) cut.push_back(line + at);
            const int titleBar = dialog->windowFlags().testFlag(Qt::FramelessWindowHint) ? 0 : 32;
            if (dialog->width() > screen.width || dialog->height() + titleBar > screen.height)
                cut.push_back(Name_Of(*dialog) + " is larger than the screen" + at);
        }
    }
    Set_Dialog_Screen(QSize());
    EXPECT_EQ(cut, std::vector<std::string>{});
}

TEST(WindowTexts, ADialogTallerThanTheScreenDrawsItsRowsCloser)
{
    FitRecord r;
    Set_Dialog_Screen(QSize(1366, 768));
    XScenarioAttributes squeezed(*r.doc, GRIMHOLLOW_RUNTIME_DIR);
    squeezed.Init_Dialog();
    Set_Dialog_Screen(QSize());
    XScenarioAttributes tall(*r.doc, GRIMHOLLOW_RUNTIME_DIR);
    tall.Init_Dialog();
    EXPECT_EQ(tall.height(), 775) << "477 dialog units";
    EXPECT_EQ(squeezed.height(), 768 - 32) << "room for the title bar";
    QWidget* ok = squeezed.findChild<QWidget*>("1");
    ASSERT_NE(ok, nullptr);
    EXPECT_LE(ok->geometry().bottom(), squeezed.height());
    EXPECT_EQ(ok->height(), tall.findChild<QWidget*>("1")->height()) << "the controls keep their height";
}

TEST(WindowTexts, TheComputersBandHoldsEachSegmentsLineAndTheTurnMessageItsTurn)
{
    const char* lines[] = {
        "Pre-Game Setup Segment: Computer Opponent Processing completed...",
        "Reinforcements Segment: Computer Opponent Processing completed...",
        "Administrative Segment: Computer Opponent Processing completed...",
        "Fire Segment: Computer Opponent Processing completed...",
        "Movement Segment: Computer Opponent Processing completed...",
        "Defensive Fire Segment: Computer Opponent Processing completed...",
        "Advancing Fire Segment: Computer Opponent Processing completed...",
        "Rout Segment: Computer Opponent Processing completed...",
        "Advance Segment: Computer Opponent Processing completed...",
        "Close Combat Segment: Computer Opponent Processing completed...",
    };
    QFont arial("Arial");
    arial.setPixelSize(20);
    arial.setWeight(QFont::Bold);
    const QFontMetrics metrics(arial);
    for (const char* line : lines) {
        XProcessingDlg band(line);
        band.Init_Dialog();
        EXPECT_LE(20 + metrics.horizontalAdvance(line), band.width()) << line;
        for (const ScreenSize& screen : SUPPORTED_SCREEN_SIZES) EXPECT_LE(band.width(), screen.width) << line;
    }
    if (const QString dir = qEnvironmentVariable("GRIMHOLLOW_SHOT_DIR"); !dir.isEmpty()) {
        XProcessingDlg band(lines[2]);
        band.Init_Dialog();
        band.show();
        band.grab().save(dir + "/processing_band.png");
        band.hide();
    }
    XProcessingDlg empty("");
    empty.Init_Dialog();
    EXPECT_EQ(empty.width(), 617) << "the template's width when the line is short";

    QFont turnFont("Arial");
    turnFont.setPixelSize(18);
    turnFont.setWeight(QFont::Bold);
    MessageDlg turn(98, QPixmap(), GRIMHOLLOW_RUNTIME_DIR, QCursor());
    EXPECT_LE(180 + QFontMetrics(turnFont).horizontalAdvance(turn.Turn_Text()), turn.width());
}

class MainWindowAt : public testing::TestWithParam<ScreenSize> {};

TEST_P(MainWindowAt, KeepsItsSizeAndHoldsEveryControlTheHeaderTheMenuAndTheToolbar)
{
    const ScreenSize s = GetParam();
    const QSize size(s.width, s.height);
    test::RuntimeFolder folder(test::Windowed(s.width, s.height));
    test::MessageRecorder boxes;
    CQARVApp app({.programDir = folder.Path(), .screenSize = QSize(3840, 2160)});
    ASSERT_TRUE(app.InitInstance());
    CMainFrame& frame = *app.Frame();
    QApplication::processEvents();

    // Fixed: the window system is told the one size, and a resize does not change it.
    EXPECT_EQ(frame.minimumSize(), size);
    EXPECT_EQ(frame.maximumSize(), size);
    frame.resize(1000, 700);
    EXPECT_EQ(frame.size(), size);
    frame.resize(s.width + 320, s.height + 300);
    EXPECT_EQ(frame.size(), size);
    // A window system that resizes the window anyway (no window manager to honour the hints)
    // gets the window back at its size.
    frame.windowHandle()->resize(1000, 700);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(frame.size(), size);

    CQARVView& view = *app.View();
    const QRect client = view.rect();
    std::vector<std::string> cut;
    // Every control of the form at its place, as the segments show them.
    for (const FormControl& control : FORM_TEMPLATE) {
        if (control.id == ctl::OOB_TREE || control.id == ctl::SPARE_TREE) continue;  // over the map / never shown
        QWidget* w = view.Control(control.id);
        ASSERT_NE(w, nullptr) << control.id;
        if (!client.contains(w->geometry()))
            cut.push_back("control " + std::to_string(control.id) + " at (" + std::to_string(w->x()) + ", " +
                          std::to_string(w->y()) + ", " + std::to_string(w->width()) + " x " +
                          std::to_string(w->height()) + ")");
    }
    // The set-up buttons stand clear of the set-up tree they serve.
    for (QWidget* button : {static_cast<QWidget*>(view.buttonRemoveUnit), static_cast<QWidget*>(view.buttonAutoSetup)})
        if (button->geometry().intersects(view.setupTree->geometry()))
            cut.push_back("set-up button " + std::to_string(button->y()) + " over the set-up tree at " +
                          std::to_string(view.setupTree->y()));
    // The turn header: the turn counter and the longest segment name.
    const HeaderPlaces at = Header_Places(view.screenSize);
    const QFontMetrics name(Cell_Font("Times New Roman", 18, 700));
    for (const char* heading : {"Pre-Game Setup Segment", "Defensive Fire Segment", "Advancing Fire Segment",
                                "Administrative Segment", "Reinforcements Segment"})
        if (at.nameX + name.horizontalAdvance(heading) > client.width())
            cut.push_back(std::string("header: ") + heading);
    // The menu's titles and the toolbar's buttons.
    for (QAction* menu : frame.menuBar()->actions())
        if (!frame.menuBar()->rect().contains(frame.menuBar()->actionGeometry(menu)))
            cut.push_back("menu: " + menu->text().toStdString());
    for (QToolBar* bar : frame.findChildren<QToolBar*>())
        for (QAction* action : bar->actions())
            if (QWidget* button = bar->widgetForAction(action); button && !button->isVisible())
                cut.push_back("toolbar: " + action->toolTip().toStdString());
    EXPECT_EQ(cut, std::vector<std::string>{}) << "view " << client.width() << " x " << client.height();
}

// Every paint a widget of the window receives, with the window's size and the widget's place
// at that moment.
class PaintWatch : public QObject {
public:
    struct Paint {
        QWidget* widget;
        QSize window;
        QRect place;
        bool visible;
    };
    explicit PaintWatch(QWidget& window) : window_(window) { QApplication::instance()->installEventFilter(this); }
    ~PaintWatch() override { QApplication::instance()->removeEventFilter(this); }
    std::vector<Paint> paints;

    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(object);
        if (event->type() == QEvent::Paint && widget && widget->window() == &window_)
            paints.push_back({widget, window_.size(), widget->geometry(), widget->isVisible()});
        return false;
    }

private:
    QWidget& window_;
};

// A window system that resizes the window against its fixed size (no window manager to honour
// it) gets the window back before anything is painted: the player never sees the controls laid
// out for the refused size, nor the computer's resume button gone from its place.
TEST(MainWindow, ARefusedResizeChangesNothingOnScreen)
{
    const QSize size(1280, 960);
    test::RuntimeFolder folder(test::Windowed(size.width(), size.height()));
    test::MessageRecorder boxes;
    CQARVApp app({.programDir = folder.Path(), .screenSize = QSize(1920, 1200)});
    ASSERT_TRUE(app.InitInstance());
    CMainFrame& frame = *app.Frame();
    CQARVView& view = *app.View();
    view.buttonNextSegment->hide();
    view.buttonComputerStep->show();
    QApplication::processEvents();
    const QRect resumeAt = view.buttonComputerStep->geometry();
    ASSERT_TRUE(view.buttonComputerStep->isVisible());

    for (const QSize refused : {QSize(1000, 700), QSize(1600, 1100), QSize(1280, 900)}) {
        PaintWatch watch(frame);
        frame.windowHandle()->resize(refused);
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        EXPECT_EQ(frame.size(), size) << refused.width() << " x " << refused.height();
        EXPECT_EQ(view.buttonComputerStep->geometry(), resumeAt);
        for (const PaintWatch::Paint& paint : watch.paints) {
            EXPECT_EQ(paint.window, size) << Name_Of(*paint.widget) << " painted in a window of " << paint.window.width()
                                          << " x " << paint.window.height();
            if (paint.widget == view.buttonComputerStep) {
                EXPECT_EQ(paint.place, resumeAt) << "the resume button painted elsewhere";
                EXPECT_TRUE(paint.visible);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EverySupportedSize, MainWindowAt, testing::ValuesIn(SUPPORTED_SCREEN_SIZES),
                         [](const testing::TestParamInfo<ScreenSize>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

} // namespace
} // namespace gh
