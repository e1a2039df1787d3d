// The one reading of the window settings that the start-up, the view and the About box share.

#include <fstream>

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/window_settings.h"

namespace gh {
namespace {

struct Case {
    const char* ini;  // the [Options] lines
    WindowSettings expected;
    QSize gameSizeOn1920x1080;
};

class WindowSettingsRead : public testing::TestWithParam<Case> {};

TEST_P(WindowSettingsRead, AsTheStartUpLaysOutTheWindow)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("Configuration.ini").toStdString();
    std::ofstream(path) << "[Options]\n" << GetParam().ini;
    const WindowSettings read = Read_Window_Settings(ProfileFile(path));
    EXPECT_EQ(read, GetParam().expected);
    EXPECT_EQ(read.Game_Size(QSize(1920, 1080)), GetParam().gameSizeOn1920x1080);
}

INSTANTIATE_TEST_SUITE_P(
    Options, WindowSettingsRead,
    testing::Values(Case{"Windowed=Yes\nSizex=1280\nSizey=800\n", {.windowed = true, .width = 1280, .height = 800}, QSize(1280, 800)},
                    Case{"Windowed=No\nSizex=1280\nSizey=800\n", {.windowed = false, .width = 1280, .height = 800}, QSize(1920, 1080)},
                    // Three characters are read, and only exactly "Yes" is a window.
                    Case{"Windowed=Yes, please\nSizex=1024\nSizey=768\n", {.windowed = true, .width = 1024, .height = 768}, QSize(1024, 768)},
                    Case{"Windowed=yes\nSizex=1024\nSizey=768\n", {.windowed = false, .width = 1024, .height = 768}, QSize(1920, 1080)},
                    // A missing Windowed means a window; missing sizes read 0.
                    Case{"Sizex=1600\n", {.windowed = true, .width = 1600, .height = 0}, QSize(1600, 0)},
                    Case{"", {.windowed = true, .width = 0, .height = 0}, QSize(0, 0)}));

} // namespace
} // namespace gh
