// The main view's construction and first update: its controls, their places for the screen
// size, the options read from Configuration.ini, and the resources it loads.

#include <QTextEdit>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "data/png_image.h"
#include "support/decoded_sheet_cache.h"
#include "view/sheet_decode.h"
#include "dialogs/skin_button.h"
#include "view/view_layout.h"
#include "view/info_windows.h"
#include "view/view_fixture.h"
#include "support/build_paths.h"

namespace gh {
namespace {

using test::ViewFixture;
using test::Windowed;

// Builds a 1280x1024 windowed view and expects no message box to be recorded. It then asks the
// view for every FORM_TEMPLATE id and counts the controls by class, expecting 21 skin buttons, 4
// trees and 1 rich edit. Finally, one check box, one radio button and one push button confirm
// their button kind.
TEST(MainView, BuildsEveryControlOfItsFormNamedByItsId)
{
    ViewFixture f(Windowed(1280, 1024));
    EXPECT_TRUE(f.boxes.boxes.empty());
    int buttons = 0, trees = 0, logs = 0;
    for (const FormControl& c : FORM_TEMPLATE) {
        QWidget* control = f.view->Control(c.id);
        ASSERT_NE(control, nullptr) << c.id;
        // qobject_cast yields null for a widget of another class, and the bool adds 1 or 0, so a
        // control counts toward a total only when its class matches.
        buttons += qobject_cast<CxSkinButton*>(control) != nullptr;
        trees += qobject_cast<QTreeWidget*>(control) != nullptr;
        logs += qobject_cast<QTextEdit*>(control) != nullptr;
    }
    EXPECT_EQ(buttons, 21);
    EXPECT_EQ(trees, 4);
    EXPECT_EQ(logs, 1);
    EXPECT_EQ(f.view->checkMoveKindRun->ButtonKind(), CxSkinButton::CHECK_BOX);
    EXPECT_EQ(f.view->buttonRadioOba->ButtonKind(), CxSkinButton::RADIO_BUTTON);
    EXPECT_EQ(f.view->buttonNextSegment->ButtonKind(), CxSkinButton::PUSH_BUTTON);
}

// Checks the state right after construction: both hexes at {0, 0}, no target facing, the
// close-combat record reset, 21 tree images, a non-null terrain bitmap and a filled sound slot for
// every sound. Of the two slots checked, only slot 1 repeats.
TEST(MainView, ConstructionLeavesTheStartingInterfaceState)
{
    ViewFixture f(Windowed(1280, 1024));
    const InterfaceState& ui = f.view->game().ui;
    EXPECT_EQ(ui.selectedHex, (HexPair{0, 0}));
    EXPECT_EQ(ui.targetHex, (HexPair{0, 0}));
    EXPECT_EQ(f.view->game().ui.targetFacing, NONE);
    EXPECT_EQ(f.view->fireAnimationKind, 7770);
    // The close-combat work record starts reset: sides NONE, flags 0.
    EXPECT_EQ(f.view->game().closeCombatWork.ccFirstElimSide, NONE);
    EXPECT_EQ(f.view->game().closeCombatWork.ccFirstReduceSide, NONE);
    EXPECT_EQ(f.view->game().closeCombatWork.meleeFirstElimSide, NONE);
    EXPECT_EQ(f.view->game().closeCombatWork.meleeSecondReduce, 0);
    EXPECT_EQ(f.view->resources.treeImages.size(), 21u);
    EXPECT_FALSE(f.view->resources.terrainBitmap.isNull());
    // Every slot already holds an object here, even though no sound has been decoded yet, as the
    // next test shows.
    for (const auto& sound : f.view->resources.sounds) EXPECT_NE(sound, nullptr);
    EXPECT_TRUE(f.view->resources.sounds[1]->Repeats());
    EXPECT_FALSE(f.view->resources.sounds[0]->Repeats());
}

// Sounds are decoded on first use. After construction, no slot but the background one reports
// Decoded, and one Play_Sound call with effects switched on decodes exactly one slot. The
// background slot is left out of both checks.
TEST(MainView, DecodesNoSoundUntilItFirstPlays)
{
    ViewFixture f(Windowed(1280, 1024));
    for (int slot = 0; slot < sounds::SOUND_SLOT_COUNT; ++slot) {
        if (slot != sounds::SOUND_SLOT_BACKGROUND) {
            EXPECT_FALSE(f.view->resources.sounds[slot]->Decoded()) << slot;
        }
    }
    // The effects option is switched on before the play, so the count below measures a play with
    // sound enabled.
    f.view->game().ui.optSoundFx = true;
    f.view->Play_Sound("RIFLE");
    int decoded = 0;
    for (int slot = 0; slot < sounds::SOUND_SLOT_COUNT; ++slot)
        decoded += slot != sounds::SOUND_SLOT_BACKGROUND && f.view->resources.sounds[slot]->Decoded();
    EXPECT_EQ(decoded, 1);
}

// Session_Sheet must return the address of the view's own terrainSheet, not another copy. Its
// width, height and pixel vector must equal a fresh Load_Png_Raster of the same file.
TEST(MainView, TheEnginePaintsFromTheSpriteSheetTheViewDecoded)
{
    // One decode of Terrain.png serves both: its colours must be those the PNG reader gives.
    ViewFixture f(Windowed(1280, 1024));
    Raster read;
    std::string error;
    ASSERT_TRUE(Load_Png_Raster(std::string(GRIMHOLLOW_RUNTIME_DIR) + "/" + TERRAIN_FILE, read, error)) << error;
    const Raster* sheet = f.view->Session_Sheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet, &f.view->resources.terrainSheet);
    EXPECT_EQ(sheet->width, read.width);
    EXPECT_EQ(sheet->height, read.height);
    EXPECT_TRUE(sheet->pixels == read.pixels);
}

// Runs the game's own decoder by clearing the tests' cached decoder for one Decode_Sheet call. The
// bitmap must equal Qt's own load of the file converted to premultiplied ARGB32, and the colours
// must equal the PNG reader's pixels.
TEST(MainView, TheSheetIsDecodedOnceIntoThePaintersPictureAndTheEnginesColours)
{
    // The game's own decoder (the tests' decoded copy stands aside): the painter's picture is the
    // one Qt reads from the file, premultiplied; the colours are the PNG reader's.
    const std::string path = std::string(GRIMHOLLOW_RUNTIME_DIR) + "/" + TERRAIN_FILE;
    Set_Sheet_Decoder(nullptr);
    DecodedSheet decoded = Decode_Sheet(path);
    // The cached decoder is put back before the first ASSERT, because a failed ASSERT returns from
    // the test and would leave the game's decoder in place for every later test.
    Set_Sheet_Decoder([](const std::string& p, Raster& rgba, std::string& e) { return test::Load_Png_Rgba_Cached(p, rgba, e); });
    ASSERT_TRUE(decoded.decoded) << decoded.error;
    const QImage qt = QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_EQ(decoded.bitmap.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_TRUE(decoded.bitmap == qt);
    Raster read;
    std::string error;
    ASSERT_TRUE(Load_Png_Raster(path, read, error)) << error;
    EXPECT_TRUE(decoded.colours.pixels == read.pixels);

    // The view's pixmap keeps the decode's pixels rather than a copy of them.
    const uchar* pixels = decoded.bitmap.constBits();
    // The buffer's address is taken before the move; the test expects fromImage, given an rvalue,
    // to adopt that buffer, so the pixmap's image reports the same address.
    const QPixmap pixmap = QPixmap::fromImage(std::move(decoded.bitmap));
    EXPECT_EQ(pixmap.toImage().constBits(), pixels);
}

// After the first update, each button in BUTTON_PICTURES is hidden yet holds both bitmaps, and the
// four trees and the log are hidden too. Of the four movement checks only Move is set, the trees
// and the log get a dark base with white text, and the jump-map window exists but is not shown.
TEST(MainView, FirstUpdateDressesThePanelAndHidesIt)
{
    ViewFixture f(Windowed(1280, 1024));
    CQARVView& v = *f.view;
    for (const ButtonPictures& pictures : BUTTON_PICTURES) {
        SCOPED_TRACE(pictures.id);
        CxSkinButton* button = v.Button(pictures.id);
        // isVisibleTo asks whether the button would show once the view is shown, so the check
        // holds although the test never shows the window.
        EXPECT_FALSE(button->isVisibleTo(&v));
        EXPECT_FALSE(button->Normal_Bitmap().isNull());
        EXPECT_FALSE(button->Pressed_Bitmap().isNull());
    }
    // The casts give the initializer list one element type, QWidget*, so the trees and the rich
    // edit share one loop.
    for (QWidget* panel : {static_cast<QWidget*>(v.unitTree), static_cast<QWidget*>(v.setupTree),
                           static_cast<QWidget*>(v.oobTree), static_cast<QWidget*>(v.spareTree),
                           static_cast<QWidget*>(v.logEdit)})
        EXPECT_FALSE(panel->isVisibleTo(&v)) << panel->objectName().toStdString();
    EXPECT_EQ(v.checkMoveKindMove->GetCheck(), 1);
    EXPECT_EQ(v.checkMoveKindAssault->GetCheck(), 0);
    EXPECT_EQ(v.checkMoveKindRun->GetCheck(), 0);
    EXPECT_EQ(v.checkLowCrawl->GetCheck(), 0);
    EXPECT_EQ(v.unitTree->palette().color(QPalette::Base), QColor(50, 50, 61));
    EXPECT_EQ(v.unitTree->palette().color(QPalette::Text), QColor(255, 255, 255));
    EXPECT_EQ(v.logEdit->palette().color(QPalette::Base), QColor(50, 50, 61));
    EXPECT_NE(v.jumpMapWindow, nullptr);
    EXPECT_FALSE(v.jumpMapWindow->isVisible());
}

// One layout case holds a name for the test and its printout, a screen size, and pairs of control
// id and expected geometry; only the listed controls are checked.
struct LayoutCase {
    const char* name;
    QSize size;
    std::vector<std::pair<int, QRect>> places;
};
// Prints the case by its name, so a failure reports the screen size rather than the struct's
// bytes.
std::ostream& operator<<(std::ostream& out, const LayoutCase& c) { return out << c.name; }

class PanelLayout : public testing::TestWithParam<LayoutCase> {};

// The view must record the case's size both in screenSize and in the game's interface state. Each
// listed control's geometry must then match exactly.
TEST_P(PanelLayout, ControlsStandWhereTheScreenSizePutsThem)
{
    const LayoutCase& c = GetParam();
    ViewFixture f(Windowed(c.size.width(), c.size.height()));
    EXPECT_EQ(f.view->screenSize, c.size);
    EXPECT_EQ(f.view->game().ui.screenWidth, c.size.width());
    EXPECT_EQ(f.view->game().ui.screenHeight, c.size.height());
    for (const auto& [id, place] : c.places) EXPECT_EQ(f.view->Control(id)->geometry(), place) << id;
}

// The last argument names each instance after its case, so a failure reads as
// MainView/PanelLayout.ControlsStandWhereTheScreenSizePutsThem/Screen1024x768.
INSTANTIATE_TEST_SUITE_P(
    MainView, PanelLayout,
    testing::Values(
        LayoutCase{"Screen1280x1024",
                   {1280, 1024},
                   {{ctl::UNIT_TREE, {2, 824, 800, 148}},
                    {ctl::LOG_EDIT, {810, 824, 462, 148}},
                    {ctl::SETUP_TREE, {810, 824, 462, 148}},
                    {ctl::REMOVE_UNIT, {1094, 788, 90, 30}},
                    {ctl::AUTO_SETUP, {1186, 788, 90, 30}},
                    {ctl::NEXT_SEGMENT, {1094, 6, 51, 51}},
                    {ctl::ROTATE_CA_D, {1139, 508, 45, 30}},
                    {ctl::BOG_REMOVAL, {1186, 644, 90, 30}},
                    {ctl::LOW_CRAWL, {1094, 270, 90, 30}}}},
        LayoutCase{"Screen1024x768",
                   {1024, 768},
                   {{ctl::UNIT_TREE, {0, 550, 540, 166}},
                    {ctl::LOG_EDIT, {550, 550, 286, 166}},
                    {ctl::REMOVE_UNIT, {930, 508, 90, 30}},
                    {ctl::AUTO_SETUP, {930, 542, 90, 30}}}},
        // The set-up tree has a place of its own beside the log on the widest screens, and at
        // 3840 the button column stands 1084 pixels further left.
        LayoutCase{"Screen2560x1440",
                   {2560, 1440},
                   {{ctl::LOG_EDIT, {810, 1220, 1102, 168}},
                    {ctl::SETUP_TREE, {1450, 1220, 1102, 168}},
                    {ctl::NEXT_SEGMENT, {2374, 6, 51, 51}}}},
        LayoutCase{"Screen3840x2160",
                   {3840, 2160},
                   {{ctl::UNIT_TREE, {2, 1940, 800, 168}},
                    {ctl::NEXT_SEGMENT, {2570, 6, 51, 51}},
                    {ctl::ROTATE_CA_D, {2619, 508, 45, 30}},
                    {ctl::CREW_EXPOSED, {2664, 610, 90, 30}},
                    {ctl::REMOVE_UNIT, {2570, 1904, 90, 30}},
                    {ctl::AUTO_SETUP, {2664, 1904, 90, 30}}}}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

// With Windowed set to No and a 1920x1080 screen, optWindowed is 0 and the layout follows the
// screen. The unit tree then sits at y 870, 154 high, against 824 and 148 at 1280x1024.
TEST(MainView, FullScreenLaysOutForTheScreen)
{
    ViewFixture f({{"Windowed", "No"}}, QSize(1920, 1080));
    EXPECT_EQ(f.view->optWindowed, 0);
    EXPECT_EQ(f.view->screenSize, QSize(1920, 1080));
    EXPECT_EQ(f.view->unitTree->geometry(), QRect(2, 870, 800, 154));
}

// Points SDL at a driver that does not exist, only while the view is built, then restores the
// earlier value so later tests open audio normally. With no device, 61 boxes are recorded: the
// device failure first, then one "was not found" per sound file from click.ogg to AFV_MOVE6.ogg,
// and the view asks to close.
TEST(MainView, WithoutAudioOutputTheDeviceIsReportedFirstThenEverySound)
{
    const std::string driver = qEnvironmentVariable("SDL_AUDIODRIVER").toStdString();
    qputenv("SDL_AUDIODRIVER", "no-such-driver");
    ViewFixture f(Windowed(1280, 1024));
    qputenv("SDL_AUDIODRIVER", driver.c_str());

    const std::vector<std::string> texts = f.boxes.Texts();
    ASSERT_EQ(texts.size(), 61u);
    EXPECT_EQ(texts[0], "Failed to open Audiere Sound Device");
    EXPECT_EQ(texts[1], f.folder.Path_String() + "/Sound/click.ogg was not found");
    EXPECT_EQ(texts[60], f.folder.Path_String() + "/Sound/AFV_MOVE6.ogg was not found");
    EXPECT_TRUE(f.view->Close_Requested());
}

// This is the counterpart of the previous test: with every resource loaded, no box is recorded and
// no close is requested.
TEST(MainView, AllResourcesLoadedAsksNoClose)
{
    ViewFixture f(Windowed(1280, 1024));
    EXPECT_TRUE(f.boxes.boxes.empty());
    EXPECT_FALSE(f.view->Close_Requested());
}

} // namespace
} // namespace gh
