// The sprite sheet generator.
//
//   sprite_sheet_generator <Terrain.png>                      writes the sprite sheet
//   sprite_sheet_generator --contact-sheet <out.png>          writes a contact sheet of the art
//   sprite_sheet_generator --board <out.png>                  writes the sample board alone
//   sprite_sheet_generator --region x y w h scale <out.png>   writes one region, enlarged
//   sprite_sheet_generator --counters <out.png>               writes every counter, enlarged
//
// All run without a display (Qt's offscreen platform is chosen when none is set).

#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "sheet_art.h"

namespace {

int Usage(const char* program) {
    std::fprintf(stderr,
                 "usage: %s <Terrain.png>\n"
                 "       %s --contact-sheet <out.png>\n"
                 "       %s --board <out.png>\n"
                 "       %s --region x y w h scale <out.png>\n"
                 "       %s --counters <out.png>\n",
                 program, program, program, program, program);
    return 2;
}

bool Save(const QImage& picture, const char* path) {
    // Quality 0 asks the PNG writer for its strongest compression.
    if (!picture.convertToFormat(QImage::Format_ARGB32).save(QString::fromLocal8Bit(path), "PNG", 0)) {
        std::fprintf(stderr, "cannot write %s\n", path);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (argc < 2) {
        return Usage(argv[0]);
    }
    const bool plain = argc == 2 && argv[1][0] != '-';
    const bool contact = argc == 3 && std::strcmp(argv[1], "--contact-sheet") == 0;
    const bool board = argc == 3 && std::strcmp(argv[1], "--board") == 0;
    const bool region = argc == 8 && std::strcmp(argv[1], "--region") == 0;
    const bool counters = argc == 3 && std::strcmp(argv[1], "--counters") == 0;
    if (!plain && !contact && !board && !region && !counters) {
        return Usage(argv[0]);
    }
    QGuiApplication app(argc, argv);
    const QImage sheet = gh::art::Draw_Sprite_Sheet();
    QImage picture = sheet;
    if (contact) {
        picture = gh::art::Draw_Contact_Sheet(sheet);
    } else if (board) {
        picture = gh::art::Draw_Sample_Board(sheet);
    } else if (counters) {
        picture = gh::art::Draw_Counter_Sheet(sheet);
    } else if (region) {
        const QRect source(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]));
        picture = gh::art::Draw_Region(sheet, source, std::max(1, std::atoi(argv[6])));
    }
    return Save(picture, argv[argc - 1]) ? 0 : 1;
}
