// The app tests drive real widgets: one QApplication for the whole run, on Qt's offscreen
// platform and SDL's dummy audio driver unless the environment names others (ctest sets both;
// listing the tests at build time runs without them). Each view decodes its sprite sheet from
// the suite's decoded copy (support/decoded_sheet_cache.h) rather than from the PNG.

#include <QApplication>
#include <gtest/gtest.h>

#include "support/decoded_sheet_cache.h"
#include "view/sheet_decode.h"

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    gh::Set_Sheet_Decoder([](const std::string& path, gh::Raster& rgba, std::string& error) {
        return gh::test::Load_Png_Rgba_Cached(path, rgba, error);
    });
    return RUN_ALL_TESTS();
}
