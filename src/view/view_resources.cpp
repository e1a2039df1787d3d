#include "view/view_resources.h"

#include <cstdio>

#include <QImage>

#include "data/png_image.h"
#include "platform/ui_picture_files.h"
#include "platform/ui_pictures.h"

namespace gh {
namespace {

std::string Format(const char* format, const std::string& a, const std::string& b = {},
                   const std::string& c = {})
{
    std::vector<char> text(std::string(format).size() + a.size() + b.size() + c.size() + 1);
    std::snprintf(text.data(), text.size(), format, a.c_str(), b.c_str(), c.c_str());
    return text.data();
}

} // namespace

std::string Terrain_Sheet_Failure(const QString& programDir)
{
    return Format("Sorry, %s/Graphics/Terrain.png cannot be located.", programDir.toStdString());
}

Raster Raster_From_Image(const QImage& image)
{
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    Raster raster(rgba.width(), rgba.height());
    for (int y = 0; y < rgba.height(); ++y) {
        const uchar* line = rgba.constScanLine(y);
        uint32_t* out = &raster.pixels[size_t(y) * raster.width];
        for (int x = 0; x < rgba.width(); ++x) out[x] = Rgb_Colour(line[4 * x], line[4 * x + 1], line[4 * x + 2]);
    }
    return raster;
}

void ViewResources::Release_Sounds()
{
    for (auto slot = sounds.rbegin(); slot != sounds.rend(); ++slot) slot->reset();
    soundDevice.reset();
}

bool Take_Terrain_Sheet(ViewResources& r)
{
    if (!r.terrainLoad.Pending()) return !r.terrainBitmap.isNull();
    DecodedSheet sheet = r.terrainLoad.Take();
    if (!sheet.decoded) return false;
    // The painter's picture keeps the decode's memory (no copy is made).
    r.terrainBitmap = QPixmap::fromImage(std::move(sheet.bitmap));
    r.terrainSheet = std::move(sheet.colours);
    return true;
}

int Load_View_Resources(ViewResources& r, const QString& programDir,
                        const ResourceFailure& failed, std::function<void()> sheetDecoded)
{
    int failures = 0;
    auto fail = [&](const std::string& message, MessageIcon icon) {
        ++failures;
        failed(message, icon);
    };
    const std::string dir = programDir.toStdString();

    // The sprite sheet, decoded once: the painter blends every sprite by its alpha, the engine
    // paints the line-of-sight picture from its colours. Only its header is read here.
    const std::string sheetPath = dir + "/" + TERRAIN_FILE;
    int sheetWidth = 0, sheetHeight = 0;
    std::string sheetError;
    if (!Read_Png_Size(sheetPath, sheetWidth, sheetHeight, sheetError))
        fail(Terrain_Sheet_Failure(programDir), MessageIcon::Error);
    else
        r.terrainLoad.Start(sheetPath, std::move(sheetDecoded));

    r.jumpMapBitmap = QPixmap(programDir + "/" + ui::JUMP_MAP_FILE);
    if (r.jumpMapBitmap.isNull())
        fail(Format("Sorry, %s/Graphics/JumMap.bmp cannot be located.", dir), MessageIcon::Error);

    // The window pictures (splash, buttons, flags, icons, cursors): one message names the first
    // that does not load and how many more are missing.
    if (const QStringList missing = Missing_Ui_Pictures(programDir); !missing.isEmpty()) {
        const std::string first = missing.front().toStdString();
        if (missing.size() == 1) {
            fail(Format("Sorry, %s/%s cannot be located.", dir, first), MessageIcon::Error);
        } else {
            fail(Format("Sorry, %s/%s and %s other window pictures cannot be located.", dir, first,
                        std::to_string(missing.size() - 1)),
                 MessageIcon::Error);
        }
    }

    // Tree icons (every one was looked for above).
    r.treeImages.clear();
    for (int id : ui::TREE_ICON_BITMAPS) r.treeImages.push_back(Load_Ui_Picture(programDir, id));

    r.soundDevice = SoundDevice::Open_Default();
    if (!r.soundDevice) fail("Failed to open Audiere Sound Device", MessageIcon::None);

    for (int slot = 0; slot < sounds::SOUND_SLOT_COUNT; ++slot) {
        const char* file = sounds::SOUND_SLOT_FILES[slot];
        const bool streamed = slot == sounds::SOUND_SLOT_BACKGROUND;
        if (r.soundDevice)
            r.sounds[slot] = r.soundDevice->Open_Sound(dir + "/" + SOUND_DIR + "/" + file, streamed);
        if (!r.sounds[slot]) {
            fail(Format("%s/Sound/%s was not found", dir, file), MessageIcon::None);
            continue;
        }
        if (streamed) r.sounds[slot]->Set_Repeat(true);
    }
    return failures;
}

} // namespace gh
